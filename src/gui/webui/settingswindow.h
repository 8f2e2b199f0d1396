#ifndef SETTINGSWINDOW_H
#define SETTINGSWINDOW_H

#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWebEngineView>

#include <memory>

#include "webui/settingswebpage.h"
#include "webui/webenginecompat.h"

class DvrProxy;

// A small embedded browser on a recorder's own web interface: a top-level
// window per page (the main one and every pop-up the pages open), the
// recorder's pages with their scripts, and one file download at a time.
// Navigation and downloads stay on the recorder's origin. Every window,
// pop-up and download shares the settings browser's one profile
// (SettingsBrowserEngine). GUI thread.
//
// A window made with the public constructor is a main window; it and the
// pop-ups its pages open (pop-ups of pop-ups included) are one recorder's
// windows, of which at most kMaxWindows are open at once.
class SettingsWindow : public QWebEngineView
{
    Q_OBJECT
public:
    SettingsWindow(QWidget* parent, QString name);
    ~SettingsWindow() override;

    // A recorder's pages open a pop-up per task (a camera, a schedule, a
    // help page), now and then a pop-up of a pop-up; five pop-ups beside the
    // main window are more than anyone works with, while each window holds a
    // page of the engine (its memory, its place on the screen: they all
    // open at the screen's corner). Further pop-ups are refused.
    static constexpr int kMaxWindows = 6;

    // Asks the recorder for its web port; the page loads when it answers.
    void loadDVRLoginPage(DvrProxy* proxy);

    SettingsWebPage* settingsPage() { return webPage; }
    bool isDownloadRunning() const { return !noDownloadRunning; }
    // The override cursors this window holds (load, port question, download).
    int heldCursors() const { return int(portCursor) + int(loadCursor) + int(downloadCursor); }

    // The recorder's URL from its address and the web port text; invalid
    // when the port is not a number 1-65535 or the address is no host.
    static QUrl recorderUrl(const QString& address, const QString& port);
    // The file name proposed for a download of `url`: a plain name (never a
    // path) inside `folder`.
    static QString proposedDownloadPath(const QUrl& url, const QString& folder);

signals:
    void settingsWindowCreated(QWidget* window);
    void settingsWindowDestroyed(QWidget* window);

public slots:
    void serverHTTPPortRecieved(QString sHTTPPort);
    void warnAboutHttpPortDefault(QString ipAddress, QString httpPort);
    void warnAboutHttpPortNone(QString ipAddress, QString httpPort);
    void loadStarted();
    void loadFinished(bool isPageLoadSuccess);
    void windowTitleChanged(QString title);
    void geometryChangeRequested(QRect geom);
    void windowCloseRequested();
    // A download the profile was asked for; this window takes those its own
    // page started.
    void downloadRequested(WebDownload* download);

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    // The windows of one recorder: how many are open, whether the refusal
    // of a pop-up over the limit was logged since the last one closed (one
    // line per run of refusals), and the run their pages' script dialogs
    // share.
    struct Family {
        int open = 0;
        bool refusalLogged = false;
        std::shared_ptr<ScriptDialogRun> dialogs = std::make_shared<ScriptDialogRun>();
    };

    SettingsWindow(QWidget* parent, QString name, std::shared_ptr<Family> family);
    // This window no longer counts as open (an accepted close, the end).
    void leaveFamily();
    // The window that takes `item`: the one whose page asked for it, or the
    // window that opened it when that page is a pop-up showing nothing of
    // the recorder (opened for the file itself).
    static SettingsWindow* downloadTaker(WebDownload* item);
    bool showsRecorderPage() const;

    QString loadingHtml;
    QString errorHtml;

    void setCursorHeld(bool& held, bool on);
    // A box that says why the page's request was not done (its close or a
    // download while one runs, a file from elsewhere): a page can ask as
    // often as it likes, so the window shows one such box at a time and
    // drops the rest while it is up.
    void informOfRefusal(QMessageBox::Icon icon, const QString& title, const QString& text);
    void showDownloadInProgress();
    void downloadStateChanged();
    // Follows `download` as this window's one running download.
    void follow(WebDownload* download);
    // The download is over: the cursor goes, a new one may start.
    void endDownload();
    // Ends the download as failed (the engine's reason): what arrived
    // stays under the chosen name, the user is told.
    void downloadFailed(int reason, const QString& why);

    bool noDownloadRunning = true;
    std::shared_ptr<Family> family;
    bool inFamily = true;
    QPointer<SettingsWindow> opener;   // the window whose page opened this pop-up
    QString dvrName;
    QString recorderAddress;
    SettingsWebPage* webPage = nullptr;   // child of the view
    QRect screenArea;
    bool closing = false;
    bool refusalBoxUp = false;
    bool portCursor = false;
    bool loadCursor = false;
    bool downloadCursor = false;
    // The running download (the profile owns it), its id (the engine asks
    // again under the same id when it resumes a broken transfer) and the
    // file the user chose.
    QPointer<WebDownload> download;
    quint32 downloadId = 0;
    QString downloadTarget;
};

#endif // SETTINGSWINDOW_H
