#include "webui/settingswindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QWebFrame>
#include <QWindow>

#include <algorithm>

#include "QsLog.h"
#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "common/prompter.h"

namespace {

// A recorder-supplied text shown in a plain message box: printable, no
// markup that would switch the box to rich text, bounded.
QString shown(const QString& value)
{
    QString out;
    for (const QChar c : value.left(64)) {
        if (c.isPrint() && c != QLatin1Char('<') && c != QLatin1Char('>'))
            out += c;
    }
    return out;
}

} // namespace

QNetworkAccessManager* SettingsWindow::nwAccessManager()
{
    static QNetworkAccessManager* manager = new QNetworkAccessManager();
    return manager;
}

QUrl SettingsWindow::recorderUrl(const QString& address, const QString& port)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,5}$"));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    if (!port.isEmpty()) {
        const int p = port.toInt();
        if (!digits.match(port).hasMatch() || p < 1 || p > 65535)
            return QUrl();
        url.setPort(p);
    }
    return url;
}

QString SettingsWindow::proposedDownloadPath(const QUrl& url, const QString& folder)
{
    QString name = url.fileName(QUrl::FullyDecoded);
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = shown(name.mid(slash + 1)).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    return QDir(folder).filePath(name);
}

SettingsWindow::SettingsWindow(QWidget* parent, QString name)
    : QWebView(nullptr)
    , dvrName(std::move(name))
{
    webPage = new SettingsWebPage(this);
    loadingHtml = tr("<html><body><h3>Loading...</h3></body></html>");
    errorHtml = tr("<html><body><h1>Network connection with NVR has failed</h1><h3>Make sure your NVR or Network "
                   "connection is online<br>Close this window and re-launch for retry</h3></body></html>");

    QScreen* screen = nullptr;
    if (parent && parent->window()->windowHandle())
        screen = parent->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    screenArea = screen ? screen->geometry() : QRect();

    setWindowTitle(dvrName.isEmpty() ? tr("Zelo Labs NVR") : tr("Zelo Labs NVR -") + dvrName);
    webPage->setNetworkAccessManager(nwAccessManager());
    setPage(webPage);
    SettingsWebPage::applySettings(settings());

    connect(this, &QWebView::titleChanged, this, &SettingsWindow::windowTitleChanged);
    connect(this, &QWebView::loadStarted, this, &SettingsWindow::loadStarted);
    connect(this, &QWebView::loadFinished, this, &SettingsWindow::loadFinished);
    connect(webPage, &QWebPage::windowCloseRequested, this, &SettingsWindow::windowCloseRequested);
    connect(webPage, &QWebPage::geometryChangeRequested, this, &SettingsWindow::geometryChangeRequested);
    connect(webPage, &QWebPage::repaintRequested, this, &SettingsWindow::repaintRequested);
    connect(webPage, &QWebPage::downloadRequested, this, &SettingsWindow::downloadRequested);

    move(screenArea.topLeft());
    setFixedSize(size());
    setHtml(loadingHtml);
}

SettingsWindow::~SettingsWindow()
{
    closing = true;
    // The page goes with the view's base class and reports its unfinished
    // load as it goes: no slot of this half-destroyed window may run then.
    disconnect(webPage, nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
    endDownload();   // an unfinished download leaves no file
    setCursorHeld(portCursor, false);
    setCursorHeld(loadCursor, false);
    setCursorHeld(downloadCursor, false);
}

void SettingsWindow::setCursorHeld(bool& held, bool on)
{
    if (held == on)
        return;
    held = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// --- the recorder's page ----------------------------------------------------------

void SettingsWindow::loadDVRLoginPage(DvrProxy* proxy)
{
    if (!proxy)
        return;
    recorderAddress = proxy->ipAddress();
    setCursorHeld(portCursor, true);
    ZeloDvrProxy* core = proxy->coreProxy();
    if (!core)
        return;   // not connected: no answer comes
    using WebPort = ZeloRecorderQueries::WebPort;
    core->ask(&ZeloRecorderQueries::webPort, this, [this](const WebPort& answer) {
        if (answer.reach == WebPort::FallbackReachable)
            warnAboutHttpPortDefault(answer.host, answer.reportedPort);
        else if (answer.reach == WebPort::Unreachable)
            warnAboutHttpPortNone(answer.host, answer.reportedPort);
        serverHTTPPortRecieved(answer.port);
    });
}

void SettingsWindow::serverHTTPPortRecieved(QString sHTTPPort)
{
    const QUrl url = recorderUrl(recorderAddress, sHTTPPort);
    if (url.isValid()) {
        webPage->setOrigin(url);
        load(url);
    } else {
        QLOG_WARN() << "Network error: QtWebKit(Setting Window) unusable web port" << shown(sHTTPPort)
                    << "of NVR" << recorderAddress;
        setHtml(errorHtml);
    }
    setCursorHeld(portCursor, false);
}

void SettingsWindow::warnAboutHttpPortDefault(QString ipAddress, QString httpPort)
{
    Prompter::instance().inform(
        this, tr("Unable to Reach HTTP Port"),
        tr("WARNING: Unable to reach NVR '%1' at port '%2'.\n\nPlease change the NVR's HTTP port to be 80 \nor "
           "change the router to forward port '%3' to the NVR.\n(Port configuration is in Settings->Network->WAN "
           "Access...)\n")
            .arg(shown(ipAddress), shown(httpPort), shown(httpPort)));
}

void SettingsWindow::warnAboutHttpPortNone(QString ipAddress, QString httpPort)
{
    Prompter::instance().inform(
        this, tr("Unable to Reach HTTP Port"),
        tr("ERROR: Unable to reach NVR '%1' at port '%2'.\n\nPlease verify that the NVR's HTTP port was "
           "forwarded.\n(Port configuration is in Settings->Network->WAN Access...)\n")
            .arg(shown(ipAddress), shown(httpPort)));
}

void SettingsWindow::loadStarted()
{
    setCursorHeld(loadCursor, true);
}

void SettingsWindow::loadFinished(bool isPageLoadSuccess)
{
    setCursorHeld(loadCursor, false);
    if (!isPageLoadSuccess && !closing) {
        QLOG_WARN() << "Network error: QtWebKit(Setting Window) Page load error URL: "
                    << QStringLiteral("\"%1\"").arg(url().toString(QUrl::RemoveUserInfo));
        setHtml(errorHtml);
    }
}

void SettingsWindow::windowTitleChanged(QString title)
{
    if (!title.isEmpty())
        setWindowTitle(dvrName.isEmpty() ? title + tr("Zelo Labs NVR") : title + QStringLiteral(" - ") + dvrName);
    else
        setWindowTitle(dvrName.isEmpty() ? tr("Zelo Labs NVR") : tr("Zelo Labs NVR -") + dvrName);
}

void SettingsWindow::geometryChangeRequested(QRect geom)
{
    const QRect target = geom.translated(screenArea.topLeft());
    if (geom.x() > 0 && geom.y() > 0)
        setGeometry(target);
    else
        move(target.topLeft());
    setFixedSize(geom.size());
}

void SettingsWindow::repaintRequested(QRect dirtyRect)
{
    update(dirtyRect);
}

void SettingsWindow::windowCloseRequested()
{
    close();
    closing = true;
}

// --- windows ------------------------------------------------------------------------

QWebView* SettingsWindow::createWindow(QWebPage::WebWindowType type)
{
    if (type != QWebPage::WebBrowserWindow) {
        QLOG_ERROR() << "InBuilt WebKit Error: unsupported Pop-up window creation type WebModalDialog is requested";
        return nullptr;
    }
    auto* popup = new SettingsWindow(this, dvrName);
    popup->setWindowFlags(Qt::WindowFlags(int(popup->windowFlags()) & 0x0FFFFFFF));
    popup->recorderAddress = recorderAddress;
    popup->webPage->setOrigin(webPage->origin());
    popup->show();
    emit settingsWindowCreated(popup);
    return popup;
}

void SettingsWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QWebView::contextMenuEvent(event);
}

void SettingsWindow::showDownloadInProgress()
{
    Prompter::instance().inform(
        this, tr("Download In Progress"),
        tr("One of the backup files are getting downloaded, please wait till it gets complete"));
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    if (!noDownloadRunning) {
        showDownloadInProgress();
        event->ignore();
        return;
    }
    emit settingsWindowDestroyed(this);
    setCursorHeld(portCursor, false);
    setCursorHeld(loadCursor, false);
    event->accept();
}

// --- downloads ----------------------------------------------------------------------

void SettingsWindow::downloadRequested(QNetworkRequest request)
{
    if (!noDownloadRunning) {
        showDownloadInProgress();
        return;
    }
    const QUrl url = request.url();
    if (!webPage->isSameOrigin(url)) {
        QLOG_WARN() << "Settings window: download from outside the NVR refused:" << url.toString(QUrl::RemoveUserInfo);
        Prompter::instance().warn(this, tr("Download Manager Error"),
                                     tr("Only files offered by the NVR can be downloaded here."));
        return;
    }
    const QString proposal = proposedDownloadPath(url, QDir::homePath() + QStringLiteral("/Downloads"));
    const QString suffix = QFileInfo(proposal).suffix();
    const QString target = Prompter::instance().getSaveFileName(this, tr("Select a file name to Download"), proposal,
                                                                QStringLiteral("*.") + suffix);
    if (target.isEmpty())
        return;

    // Written to a temporary file next to the target, renamed on success.
    downloadFile.reset(new QSaveFile(target));
    if (!downloadFile->open(QIODevice::WriteOnly)) {
        const QString why = downloadFile->errorString();
        downloadFile.reset();
        QLOG_ERROR() << "Download Manager: cannot write" << target << why;
        Prompter::instance().warn(this, tr("Download Manager Error"),
                                     tr("The file %1 could not be written: %2").arg(target, why));
        return;
    }
    downloadFailed = false;
    QNetworkRequest r(request);
    r.setAttribute(QNetworkRequest::User, target);
    QNetworkReply* reply = nwAccessManager()->get(r);
    reply->setReadBufferSize(1048576);
    downloadReply = reply;
    noDownloadRunning = false;
    setCursorHeld(downloadCursor, true);
    connect(reply, &QNetworkReply::readyRead, this, &SettingsWindow::readDownloadData);
    connect(reply, &QNetworkReply::finished, this, &SettingsWindow::downloadFinished);
}

void SettingsWindow::endDownload()
{
    QNetworkReply* reply = downloadReply;
    downloadReply = nullptr;
    if (reply) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    downloadFile.reset();   // an uncommitted file is dropped
    noDownloadRunning = true;
    setCursorHeld(downloadCursor, false);
}

void SettingsWindow::readDownloadData()
{
    QNetworkReply* reply = downloadReply;
    if (!reply || !downloadFile)
        return;
    const QByteArray data = reply->readAll();
    if (downloadFailed || data.isEmpty())
        return;
    if (downloadFile->write(data) != data.size()) {
        downloadFailed = true;
        const QString name = downloadFile->fileName();
        const QString why = downloadFile->errorString();
        QLOG_ERROR() << "Download Manager: write error" << name << why;
        // Stopped before the user is told: the rest of the transfer is not
        // wanted.
        endDownload();
        Prompter::instance().warn(this, tr("Download Manager Error"),
                                     tr("The file %1 could not be written: %2").arg(name, why));
    }
}

void SettingsWindow::downloadFinished()
{
    QNetworkReply* reply = downloadReply;
    if (!reply)
        return;
    readDownloadData();   // may end the download (and say why)
    if (downloadReply != reply)
        return;
    QString problem;
    if (!downloadFailed && reply->error() != QNetworkReply::NoError) {
        QLOG_ERROR() << "Network error: QtWebKit(Backup Download Manager) Network error: "
                     << QStringLiteral("\"%1\"").arg(reply->errorString()) << " Error code: " << int(reply->error());
        downloadFailed = true;
        problem = tr("Failed to download selected backup video due to network error. Please try again...");
    }
    if (downloadFile && !downloadFailed && !downloadFile->commit()) {
        const QString why = downloadFile->errorString();
        QLOG_ERROR() << "Download Manager: cannot complete" << downloadFile->fileName() << why;
        problem = tr("The file %1 could not be written: %2").arg(downloadFile->fileName(), why);
    }
    // Everything settled before the user is told.
    endDownload();
    if (!problem.isEmpty())
        Prompter::instance().warn(this, tr("Download Manager Error"), problem);
}
