/*
 * Shows a recorder's web settings in browser windows and their pop-ups, which share a Family that
 * counts open windows and holds one script-dialog run. Loading asks the recorder's proxy for its
 * web port, builds the address with recorderUrl, sets the page's origin and then loads it; a
 * failed load of an accepted page shows the error page. Downloads arrive on the shared profile and
 * are taken by a single window: a pop-up's download goes to its opener when the pop-up shows no
 * recorder page. Each download must come from the recorder's origin, is saved where the user
 * chooses and is followed until it ends, and a failed one keeps its partial data under the chosen
 * name. Busy cursors are tracked as flags, so each override is restored exactly once.
 */
#include "webui/settingswindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineHistoryItem>
#include <QWebEngineProfile>
#include <QWindow>

#include <algorithm>
#include <cerrno>

#include "QsLog.h"
#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "common/prompter.h"
#include "webui/settingsbrowserengine.h"

namespace {

// A recorder-supplied text shown in a plain message box: printable, no
// markup that would switch the box to rich text, bounded.
QString shown(const QString& value)
{
    QString out;
    // Cut to 64 characters first, then characters that are not printable and angle brackets are
    // dropped; for example "<b>NVR</b>" becomes "bNVR/b".
    for (const QChar c : value.left(64)) {
        if (c.isPrint() && c != QLatin1Char('<') && c != QLatin1Char('>'))
            out += c;
    }
    return out;
}

// Where the engine writes a download until it is complete.
QString unfinishedPath(const QString& target)
{
    // downloadFailed looks for this name to keep what arrived before a failure.
    return target + QStringLiteral(".download");
}

} // namespace

QUrl SettingsWindow::recorderUrl(const QString& address, const QString& port)
{
    // Both the digit pattern and the 1..65535 range must hold: "70000" matches the pattern but
    // fails the range, and "8a" fails the pattern.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,5}$"));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // StrictMode refuses host text that is not a valid host; an invalid or empty host gives an
    // empty QUrl, which serverHTTPPortRecieved treats as unusable.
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
    // A decoded name may still hold '/' or '\\' (from %2F or %5C), so the text after the last of
    // either is kept; with neither, lastIndexOf gives -1 and mid(0) keeps the whole name.
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = shown(name.mid(slash + 1)).trimmed();
    // An empty, "." or ".." name would name the folder or its parent, so "download" is used
    // instead; a URL ending in "/" proposes folder/download.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    return QDir(folder).filePath(name);
}

// A window made without a family starts its own, and so counts as the first of its recorder's
// windows.
SettingsWindow::SettingsWindow(QWidget* parent, QString name)
    : SettingsWindow(parent, std::move(name), std::make_shared<Family>())
{
}

// The view itself has no parent, so every settings window is top-level; parent is used only to
// choose the screen.
SettingsWindow::SettingsWindow(QWidget* parent, QString name, std::shared_ptr<Family> windows)
    : QWebEngineView(static_cast<QWidget*>(nullptr))
    , family(std::move(windows))
    , dvrName(std::move(name))
{
    // Counted as soon as it is built; leaveFamily takes it off once, in closeEvent or in the
    // destructor, whichever runs first.
    ++family->open;
    // The page is the window's child and shares the family's dialog run, so all windows of one
    // recorder are throttled together.
    webPage = new SettingsWebPage(this, family->dialogs);
    loadingHtml = tr("<html><body><h3>Loading...</h3></body></html>");
    errorHtml = tr("<html><body><h1>Network connection with NVR has failed</h1><h3>Make sure your NVR or Network "
                   "connection is online<br>Close this window and re-launch for retry</h3></body></html>");

    // The screen of the parent's top-level window is preferred, then the primary screen; with
    // neither, screenArea is empty and positions stay relative to (0,0).
    QScreen* screen = nullptr;
    if (parent && parent->window()->windowHandle())
        screen = parent->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    screenArea = screen ? screen->geometry() : QRect();

    setWindowTitle(dvrName.isEmpty() ? tr("Zelo Labs NVR") : tr("Zelo Labs NVR -") + dvrName);
    setPage(webPage);

    connect(this, &QWebEngineView::titleChanged, this, &SettingsWindow::windowTitleChanged);
    connect(this, &QWebEngineView::loadStarted, this, &SettingsWindow::loadStarted);
    connect(this, &QWebEngineView::loadFinished, this, &SettingsWindow::loadFinished);
    connect(webPage, &QWebEnginePage::windowCloseRequested, this, &SettingsWindow::windowCloseRequested);
    connect(webPage, &QWebEnginePage::geometryChangeRequested, this, &SettingsWindow::geometryChangeRequested);
    // One profile for all windows: each takes the downloads of its own page.
    connect(webPage->profile(), &QWebEngineProfile::downloadRequested, this, &SettingsWindow::downloadRequested);

    // Starts at the screen's top-left with its current size fixed; geometryChangeRequested later
    // applies the size the page asks for.
    move(screenArea.topLeft());
    setFixedSize(size());
    // The loading text stays until the port answer arrives and serverHTTPPortRecieved loads a real
    // address or shows the error page.
    setHtml(loadingHtml);
}

SettingsWindow::~SettingsWindow()
{
    // Set first so that loadFinished can no longer swap in the error page while the view is torn
    // down.
    closing = true;
    // The page goes with the view and reports its unfinished load as it
    // goes: no slot of this half-destroyed window may run then.
    disconnect(webPage, nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
    // Unless the engine is inside it, waiting for a script dialog's answer.
    webPage->releaseWithWindow();
    if (download) {
        // Released with its window (the container's cleanup): the engine
        // drops what it wrote.
        disconnect(download, nullptr, this, nullptr);
        // The download's signals are cut first, so the cancellation does not call back into this
        // half-destroyed window.
        download->cancel();
    }
    // A window destroyed without a closeEvent still holds its overrides; each held flag is
    // released here, and flags already clear are skipped.
    setCursorHeld(portCursor, false);
    setCursorHeld(loadCursor, false);
    setCursorHeld(downloadCursor, false);
    // leaveFamily is guarded by inFamily, so a window that already closed is not subtracted a
    // second time.
    leaveFamily();
}

void SettingsWindow::leaveFamily()
{
    if (!inFamily)
        return;
    inFamily = false;
    // Falling below kMaxWindows re-arms the refusal log line in createWindow, so the next refusal
    // is logged again.
    if (--family->open < kMaxWindows)
        family->refusalLogged = false;
}

void SettingsWindow::setCursorHeld(bool& held, bool on)
{
    // Each flag mirrors one override pushed on the application's cursor stack; the equality check
    // keeps pushes and restores paired, so holding three flags pushes three times and releasing
    // them restores all three.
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
    // Kept before the port question, so the callback can build the URL from it.
    recorderAddress = proxy->ipAddress();
    // The port cursor is released in serverHTTPPortRecieved once the answer arrives.
    setCursorHeld(portCursor, true);
    ZeloDvrProxy* core = proxy->coreProxy();
    if (!core)
        return;   // not connected: no answer comes
    using WebPort = ZeloRecorderQueries::WebPort;
    // The answer comes back with this window as context; the warnings name the reported port,
    // while answer.port is the one that is loaded.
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
    // An unusable host or port gives an invalid URL, and the error page replaces the loading text.
    const QUrl url = recorderUrl(recorderAddress, sHTTPPort);
    if (url.isValid()) {
        // The origin is set before the load so that acceptNavigationRequest admits the recorder's
        // own address and keeps later navigation on it.
        webPage->setOrigin(url);
        load(url);
    } else {
        QLOG_WARN() << "Network error: web engine (Setting Window) unusable web port" << shown(sHTTPPort)
                    << "of NVR" << recorderAddress;
        setHtml(errorHtml);
    }
    setCursorHeld(portCursor, false);
}

void SettingsWindow::warnAboutHttpPortDefault(QString ipAddress, QString httpPort)
{
    // Recorder-supplied texts go through shown(), so they cannot switch the box to rich text or
    // make it overlong.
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
    // Released on every load end, matching the hold taken in loadStarted.
    setCursorHeld(loadCursor, false);
    // The engine also ends a navigation it refused or that became a
    // download as failed; those leave the page as it is.
    if (webPage->acceptedLoadFailed(isPageLoadSuccess) && !closing) {
        QLOG_WARN() << "Network error: web engine (Setting Window) Page load error URL: "
                    << QStringLiteral("\"%1\"").arg(url().toString(QUrl::RemoveUserInfo));
        setHtml(errorHtml);
    }
}

void SettingsWindow::windowTitleChanged(QString title)
{
    // The engine names a page without a title by its address.
    if (title == url().toString() || title == QLatin1String("about:blank") || title.startsWith(QLatin1String("data:")))
        title.clear();
    // Example: page title "Setup" with dvrName "Lab" gives "Setup - Lab"; with no name the title
    // is followed directly by the product name.
    if (!title.isEmpty())
        setWindowTitle(dvrName.isEmpty() ? title + tr("Zelo Labs NVR") : title + QStringLiteral(" - ") + dvrName);
    else
        setWindowTitle(dvrName.isEmpty() ? tr("Zelo Labs NVR") : tr("Zelo Labs NVR -") + dvrName);
}

void SettingsWindow::geometryChangeRequested(QRect geom)
{
    // Page coordinates are taken relative to the top-left of the window's screen.
    const QRect target = geom.translated(screenArea.topLeft());
    // Positive x and y place and size the window; otherwise only its position moves. Either way
    // the size is then fixed: a request for (0,0,800,600) on a screen at (1920,0) moves the window
    // to (1920,0) and fixes it at 800x600.
    if (geom.x() > 0 && geom.y() > 0)
        setGeometry(target);
    else
        move(target.topLeft());
    setFixedSize(geom.size());
}

void SettingsWindow::windowCloseRequested()
{
    // A close refused (a download runs: the box says why) leaves the window
    // as it was: a load that fails later still shows the error page.
    if (close())
        closing = true;
}

// --- windows ------------------------------------------------------------------------

QWebEngineView* SettingsWindow::createWindow(QWebEnginePage::WebWindowType type)
{
    switch (type) {
    case QWebEnginePage::WebBrowserWindow:
    case QWebEnginePage::WebBrowserTab:
    case QWebEnginePage::WebBrowserBackgroundTab:
    case QWebEnginePage::WebDialog:
        break;
    // Any other window type is refused with a null view, so no window is created.
    default:
        QLOG_ERROR() << "Web engine error: unsupported pop-up window creation type" << int(type) << "is requested";
        return nullptr;
    }
    // The family counts every open window of the recorder, the first one included, so pop-ups of
    // pop-ups share one limit; the refusal is logged only once until the count falls below
    // kMaxWindows again.
    if (family->open >= kMaxWindows) {
        if (!family->refusalLogged) {
            family->refusalLogged = true;
            QLOG_WARN() << "Settings window: the pages of NVR" << shown(dvrName) << "have" << family->open
                        << "windows open; further pop-up windows are refused until one closes";
        }
        return nullptr;
    }
    // The new window shares the family, and its constructor adds it to the count; it is top-level
    // and uses this window only to choose its screen.
    auto* popup = new SettingsWindow(this, dvrName, family);
    popup->setWindowFlags(Qt::WindowFlags(int(popup->windowFlags()) & 0x0FFFFFFF));
    // downloadTaker follows opener to hand the pop-up's downloads back to this window.
    popup->opener = this;
    popup->recorderAddress = recorderAddress;
    // The pop-up never receives a port answer, so it inherits the origin and its navigation and
    // downloads stay on the same recorder.
    popup->webPage->setOrigin(webPage->origin());
    popup->show();
    emit settingsWindowCreated(popup);
    return popup;
}

void SettingsWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QWebEngineView::contextMenuEvent(event);
}

void SettingsWindow::informOfRefusal(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Only one refusal box per window: while one is up, further refusals are dropped rather than
    // stacked, and answering the box clears the flag.
    if (refusalBoxUp)
        return;
    refusalBoxUp = true;
    Prompter::instance().ask(this, icon, title, text, QMessageBox::Ok, QMessageBox::Ok, this,
                             [this](QMessageBox::StandardButton) { refusalBoxUp = false; });
}

void SettingsWindow::showDownloadInProgress()
{
    informOfRefusal(QMessageBox::Information, tr("Download In Progress"),
                    tr("One of the backup files are getting downloaded, please wait till it gets complete"));
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // While a download runs the close is ignored, so close() returns false and
    // windowCloseRequested leaves closing unset.
    if (!noDownloadRunning) {
        showDownloadInProgress();
        event->ignore();
        return;
    }
    // The slot is given back here, so a closed window no longer counts against kMaxWindows even
    // before it is destroyed.
    emit settingsWindowDestroyed(this);
    setCursorHeld(portCursor, false);
    setCursorHeld(loadCursor, false);
    leaveFamily();
    event->accept();
}

// --- downloads ----------------------------------------------------------------------

bool SettingsWindow::showsRecorderPage() const
{
    // True only when the current history entry is on the recorder's origin; a local page such as
    // about:blank, or any page when no origin is set, gives false.
    return webPage->isSameOrigin(webPage->history()->currentItem().url());
}

SettingsWindow* SettingsWindow::downloadTaker(WebDownload* item)
{
    // Every window hears each download of the shared profile, so the window that is the page's
    // parent decides who takes it.
    auto* source = item->page() ? qobject_cast<SettingsWindow*>(item->page()->parent()) : nullptr;
    // A pop-up that shows no recorder page hands its download to its opener, if the opener is
    // visible; only one level of opener is followed.
    if (source && source->opener && source->opener->isVisible() && !source->showsRecorderPage())
        return source->opener;
    return source;
}

void SettingsWindow::downloadRequested(WebDownload* item)
{
    if (!item || item->state() != WebDownload::DownloadRequested || downloadTaker(item) != this)
        return;   // another window's
    // A pop-up opened for the file itself (a link with a target, the
    // page's window.open of the file) shows nothing: the download is this
    // window's, and the empty pop-up closes, as browsers do, once the
    // engine is done asking (after the file chooser).
    QPointer<SettingsWindow> emptyPopup = qobject_cast<SettingsWindow*>(item->page()->parent());
    // When the request comes from this window's own page, there is no pop-up to close.
    if (emptyPopup == this)
        emptyPopup = nullptr;
    else
        QLOG_INFO() << "Settings window: a pop-up's download is taken by the window that opened it";
    // The guard runs on every return below, and the close is posted to the event loop so the
    // engine finishes with the request first; the QPointer skips the close if the pop-up has
    // already gone.
    const auto closeEmptyPopup = qScopeGuard([emptyPopup] {
        if (emptyPopup)
            QTimer::singleShot(0, emptyPopup, [emptyPopup] { emptyPopup->close(); });
    });
    if (!noDownloadRunning && item->id() == downloadId) {
        // The engine would start this window's broken transfer again (and
        // drop what arrived): it failed, what arrived stays.
        item->cancel();
        if (download)
            downloadFailed(int(download->interruptReason()), download->interruptReasonString());
        else
            downloadFailed(0, QStringLiteral("transfer broken"));
        return;
    }
    // One download per window: a second request is cancelled and the user is told why.
    if (!noDownloadRunning) {
        item->cancel();
        showDownloadInProgress();
        return;
    }
    const QUrl url = item->url();
    // The file must come from the recorder's own origin; anything else is cancelled and refused.
    if (!webPage->isSameOrigin(url)) {
        item->cancel();
        QLOG_WARN() << "Settings window: download from outside the NVR refused:" << url.toString(QUrl::RemoveUserInfo);
        informOfRefusal(QMessageBox::Warning, tr("Download Manager Error"),
                        tr("Only files offered by the NVR can be downloaded here."));
        return;
    }
    // Example: a URL ending in cam1.avi proposes ~/Downloads/cam1.avi with the filter "*.avi"; a
    // name without a suffix gives the filter "*.".
    const QString proposal = proposedDownloadPath(url, QDir::homePath() + QStringLiteral("/Downloads"));
    const QString suffix = QFileInfo(proposal).suffix();
    const QPointer<SettingsWindow> self(this);
    const QPointer<WebDownload> asked(item);
    const QString target = Prompter::instance().getSaveFileName(this, tr("Select a file name to Download"), proposal,
                                                                QStringLiteral("*.") + suffix);
    // The chooser may have let events run: the window may have closed (its
    // recorder removed) or started another download meanwhile.
    if (!self || !asked) {
        if (asked)
            asked->cancel();
        return;
    }
    // An empty target means the chooser was cancelled, and a download started meanwhile by another
    // request keeps its place.
    if (target.isEmpty() || !noDownloadRunning) {
        item->cancel();
        return;
    }
    const QFileInfo file(target);
    const QFileInfo folder(file.absolutePath());
    // The folder is checked before the download is accepted; the message uses ENOENT's text for a
    // missing folder and EACCES's for one that cannot be written.
    if (!folder.isDir() || !folder.isWritable()) {
        item->cancel();
        QLOG_ERROR() << "Download Manager: cannot write" << target << "(no writable folder)";
        Prompter::instance().warn(this, tr("Download Manager Error"),
                                  tr("The file %1 could not be written: %2")
                                      .arg(target, qt_error_string(folder.isDir() ? EACCES : ENOENT)));
        return;
    }
    // Written beside the target and renamed to it when complete: a file of
    // that name stays until then.
    item->setDownloadDirectory(file.absolutePath());
    item->setDownloadFileName(file.fileName());
    item->accept();
    // The id lets a later request for the same broken transfer be recognised, and the target names
    // the file that downloadFailed fills with what arrived.
    downloadTarget = file.absoluteFilePath();
    downloadId = item->id();
    noDownloadRunning = false;
    setCursorHeld(downloadCursor, true);
    follow(item);
}

void SettingsWindow::follow(WebDownload* item)
{
    // Signals of any previous item are cut, so only the followed item drives downloadStateChanged.
    if (download)
        disconnect(download, nullptr, this, nullptr);
    download = item;
    connect(item, &WebDownload::stateChanged, this, &SettingsWindow::downloadStateChanged);
    downloadStateChanged();   // it may be over already
}

void SettingsWindow::downloadStateChanged()
{
    WebDownload* item = download;
    if (!item)
        return;
    // Completed and cancelled both just end the download; an interruption also keeps the partial
    // data; other states wait for the next change.
    switch (item->state()) {
    case WebDownload::DownloadCompleted:
        endDownload();
        break;
    case WebDownload::DownloadInterrupted:
        downloadFailed(int(item->interruptReason()), item->interruptReasonString());
        break;
    case WebDownload::DownloadCancelled:
        QLOG_WARN() << "Download Manager: the web engine cancelled the download of" << downloadTarget;
        endDownload();
        break;
    default:
        break;
    }
}

void SettingsWindow::endDownload()
{
    // Every download field is cleared together, so noDownloadRunning, the id and the cursor stay
    // in agreement; a second call changes nothing more.
    if (download)
        disconnect(download, nullptr, this, nullptr);
    download = nullptr;
    downloadId = 0;
    noDownloadRunning = true;
    setCursorHeld(downloadCursor, false);
}

void SettingsWindow::downloadFailed(int reason, const QString& why)
{
    const QString target = downloadTarget;
    endDownload();
    // What arrived stays, under the chosen name (the engine removes its
    // unfinished file when it gives the download up).
    QFile partial(unfinishedPath(target));
    // A partial file with data replaces any file at the target; an empty one is deleted; if the
    // rename fails, the data stays under the unfinished name.
    if (partial.exists()) {
        if (partial.size() > 0) {
            QFile::remove(target);
            if (!partial.rename(target))
                QLOG_ERROR() << "Download Manager: the partial file stays as" << partial.fileName();
        } else {
            partial.remove();
        }
    }
    // The engine's reasons below 20 are the file's, the others the
    // network's or the server's.
    const bool fileProblem = reason > 0 && reason < 20;
    // Example: a reason of 3 is logged and shown as a write error naming the target, while 0 or
    // anything from 20 up is shown as a network failure.
    QLOG_ERROR() << (fileProblem ? "Download Manager: write error" : "Network error: web engine (Backup Download "
                                                                     "Manager) Network error: ")
                 << QStringLiteral("\"%1\"").arg(why) << " Error code: " << reason << target;
    Prompter::instance().warn(
        this, tr("Download Manager Error"),
        fileProblem ? tr("The file %1 could not be written: %2").arg(target, why)
                    : tr("Failed to download selected backup video due to network error. Please try again..."));
}
