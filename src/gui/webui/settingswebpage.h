#ifndef SETTINGSWEBPAGE_H
#define SETTINGSWEBPAGE_H

#include <QUrl>
#include <QWebEnginePage>

#include <functional>
#include <memory>

#include "common/prompter.h"
#include "webui/scriptdialogrun.h"

// The page of every recorder settings window, on the one profile of the
// settings browser (SettingsBrowserEngine: the user agent and the web
// attributes). It
// keeps navigation on the recorder: a link to any other scheme, host or
// port goes to the desktop's browser instead. Its parent is its window.
//
// Its script dialogs (alert, confirm, prompt) are the prompter's, modal to
// that window only. The engine takes their answers only as the return
// values of its hooks, so each is waited for (Prompter::pageDialog). They
// are let through by the run its window shares with the recorder's other
// windows (ScriptDialogRun): a run of them, each within kDialogGapMs of the
// answer to the one before, longer than kDialogRun has every page's
// dialogs suppressed (answered at once: no alert, confirm false, prompt
// cancelled) until the pages have asked for none during kDialogGapMs, as
// browsers offer to do: pages that loop them, through their pop-ups too,
// cannot keep the user answering, however slowly they read.
//
// GUI thread.
class SettingsWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    // `dialogs`: the run of the windows the page's window is one of.
    SettingsWebPage(QObject* parent, std::shared_ptr<ScriptDialogRun> dialogs);

    static constexpr qint64 kDialogGapMs = ScriptDialogRun::kGapMs;
    static constexpr int kDialogRun = ScriptDialogRun::kRunLength;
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
    const std::shared_ptr<ScriptDialogRun> dialogs;
    bool dialogUp = false;
    bool windowGone = false;
};

#endif // SETTINGSWEBPAGE_H
