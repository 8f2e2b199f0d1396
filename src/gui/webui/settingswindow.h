#ifndef SETTINGSWINDOW_H
#define SETTINGSWINDOW_H

#include <QNetworkRequest>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWebView>

#include <memory>

#include "webui/settingswebpage.h"

class DvrProxy;
class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// A small embedded browser on a recorder's own web interface: a top-level
// window per page (the main one and every pop-up the pages open), the
// recorder's pages with their scripts, and one file download at a time.
// Navigation and downloads stay on the recorder's origin. GUI thread.
class SettingsWindow : public QWebView
{
    Q_OBJECT
public:
    SettingsWindow(QWidget* parent, QString name);
    ~SettingsWindow() override;

    // The one network access manager of all settings windows and downloads
    // (one cookie store, credentials cache and connection cache).
    static QNetworkAccessManager* nwAccessManager();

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
    void repaintRequested(QRect dirtyRect);
    void windowCloseRequested();
    void downloadRequested(QNetworkRequest request);
    void readDownloadData();
    void downloadFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QWebView* createWindow(QWebPage::WebWindowType type) override;

private:
    QString loadingHtml;
    QString errorHtml;

    void setCursorHeld(bool& held, bool on);
    void showDownloadInProgress();
    // Stops the running download, if any (an unfinished file is dropped).
    void endDownload();

    bool noDownloadRunning = true;
    QString dvrName;
    QString recorderAddress;
    SettingsWebPage* webPage = nullptr;   // child of the view
    QRect screenArea;
    bool closing = false;
    bool portCursor = false;
    bool loadCursor = false;
    bool downloadCursor = false;
    QPointer<QNetworkReply> downloadReply;
    std::unique_ptr<QSaveFile> downloadFile;
    bool downloadFailed = false;
};

#endif // SETTINGSWINDOW_H
