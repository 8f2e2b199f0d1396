#ifndef SCRIPTDIALOGRUN_H
#define SCRIPTDIALOGRUN_H

#include <QtGlobal>

// How the script dialogs (alert, confirm, prompt) of one recorder's windows
// are let through: the first window and every pop-up opened from it, pop-ups
// of pop-ups included, share one, so that a page cannot start afresh by
// raising its dialogs through a new pop-up.
//
// Dialogs that come each within kGapMs of the end of the one before make a
// run. Once a run is longer than kRunLength, every further dialog of the
// windows is suppressed (answered at once, as browsers offer to do) until
// none has been asked for during kGapMs; the next one then starts a new
// run. A page that loops its dialogs stays suppressed however slowly the
// user read the ones shown. One dialog of the windows is up at a time: one
// asked for while another is up is answered at once.
//
// Shared by the windows' pages; GUI thread. Times are the caller's clock,
// in ms.
class ScriptDialogRun
{
public:
    static constexpr qint64 kGapMs = 3000;
    static constexpr int kRunLength = 3;

    enum class Verdict {
        Show,              // show it, then call ended()
        Refuse,            // answer at once: another is up, or they are suppressed
        StartSuppression   // answer at once: this one made the run too long
    };
    // A page asks for a dialog at `nowMs`.
    Verdict ask(qint64 nowMs);
    // The dialog shown after Show has been answered, at `nowMs`.
    void ended(qint64 nowMs);

private:
    qint64 lastMs = -1;   // end of the last dialog, or the last suppressed ask; -1: none yet
    int run = 0;          // dialogs before this one that came quickly
    bool suppressed = false;
    bool up = false;
};

#endif // SCRIPTDIALOGRUN_H
