#ifndef SETTINGSWEBPAGE_H
#define SETTINGSWEBPAGE_H

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

#include "common/prompter.h"

// The page of every recorder settings window, on the one profile of the
// settings browser (which fixes the user agent and the web attributes). It
// keeps navigation on the recorder: a link to any other scheme, host or
// port goes to the desktop's browser instead. Its parent is its window.
//
// Its script dialogs (alert, confirm, prompt) are the prompter's, modal to
// that window only. The engine takes their answers only as the return
// values of its hooks, so each is waited for (Prompter::pageDialog). A page
// that raises them in a run, each within kDialogGapMs of the answer to the
// one before, has its dialogs suppressed once the run is longer than
// kDialogRun (answered at once: no alert, confirm false, prompt cancelled),
// for the rest of its window's life, as browsers offer to do: a page that
// loops them cannot keep the user answering, however slowly they read.
//
// GUI thread.
class SettingsWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit SettingsWebPage(QObject* parent);

    static const char* const kUserAgent;
    static constexpr qint64 kDialogGapMs = 3000;
    static constexpr int kDialogRun = 3;
    // A page's text in a dialog is cut to this many characters.
    static constexpr int kDialogTextMax = 2000;

    // The recorder's origin (scheme, host, port); empty: nothing is
    // accepted but local content (the window's own texts).
    void setOrigin(const QUrl& url);
    QUrl origin() const { return originUrl; }
    bool isSameOrigin(const QUrl& url) const;
    // Called as each main-frame load ends: true when it was the page this
    // page last accepted and it failed (the engine committed its failure).
    // A navigation that was refused (by this page, or by the engine: a
    // scheme it does not load, such as rtsp:) or became a download ends as
    // failed too, but leaves the page as it was: false.
    bool acceptedLoadFailed(bool ok);
    // The window goes: while a script dialog is up the engine is inside
    // this page, which then stays (without a parent) until the dialog has
    // ended and goes after it.
    void releaseWithWindow();

    // Where links that leave the recorder go (QDesktopServices::openUrl by
    // default); tests replace it. Empty restores the default.
    static void setExternalOpener(std::function<void(const QUrl&)> opener);
    // The monotonic clock of the dialog rule, in ms; tests replace it.
    // Empty restores the default.
    static void setClock(std::function<qint64()> msClock);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    bool scriptDialog(Prompter::PageDialog kind, const QString& text, QString* value);

    QUrl originUrl;
    // The main-frame page last accepted, until its load is over.
    QUrl acceptedUrl;
    bool dialogUp = false;
    bool windowGone = false;
    bool dialogsSuppressed = false;
    qint64 lastAnswerMs = -1;   // -1: no dialog answered yet
    int dialogRun = 0;          // dialogs in a row that came quickly
};

#endif // SETTINGSWEBPAGE_H
