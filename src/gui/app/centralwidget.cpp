/*
 * Builds the splitter with the left pane and the live view. It wires the live view, the playback
 * viewer, the recorder registry and the backup manager together, and most commands are forwarded
 * to one of them. Settings are saved as the splitter state, then the registry, then the live view,
 * and restored in the same order. playbackOpen tracks the playback viewer: the live view's top
 * layout streams are suspended while it runs and resumed when it reports viewerFinished.
 */
#include "app/centralwidget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSettings>
#include <QSplitter>

#include "backup/backupdownloadmanager.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "app/leftpanewidget.h"
#include "playback/playbackwidget.h"
#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "live/videodisplaywidget.h"
#include "webui/recordersettingslauncher.h"

CentralWidget::CentralWidget(const Preferences& prefs, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout;
    dvrManager = new DvrTreeWidgetManager(this);
    dvrManager->hide();
    mainSplitter = new QSplitter(Qt::Horizontal);
    // The pane and the live view are created without a parent. addWidget reparents them into the
    // splitter, which the layout places in this widget.
    leftPane = new LeftPaneWidget(dvrManager->liveTree(), nullptr);
    videoDisplay = new VideoDisplayWidget(prefs, nullptr);
    playbackWidget = new PlaybackWidget(dvrManager, this);
    mainSplitter->addWidget(leftPane);
    mainSplitter->addWidget(videoDisplay);
    mainSplitter->setStretchFactor(1, 1);
    layout->addWidget(mainSplitter);
    setLayout(layout);

    videoDisplay->setDvrWidgetManager(dvrManager);
    videoDisplay->setToolContainer(leftPane->getToolContainer());

    connect(mainSplitter, &QSplitter::splitterMoved, this, &CentralWidget::splitterMoved);
    connect(videoDisplay, &VideoDisplayWidget::instantPlayback, this, &CentralWidget::instantPlayback);
    connect(videoDisplay, &VideoDisplayWidget::sessionModified, this, &CentralWidget::sessionModified);
    connect(playbackWidget, &PlaybackWidget::viewerFinished, this, &CentralWidget::playbackViewerFinished);
    // The live view refuses the removal of a recorder whose streams it cannot let go yet.
    dvrManager->addRemovalGuard(videoDisplay, [live = videoDisplay](DvrProxy* proxy) { return live->canRemoveDvr(proxy); });
    settingsLauncher.reset(new RecorderSettingsLauncher(dvrManager));
    // The backup manager looks up proxies by row through the registry, and the registry is its
    // parent.
    backups = new BackupDownloadManager([manager = dvrManager](int row) { return manager->getDvrProxyFromDvrID(row); },
                                        dvrManager, dvrManager);
    dvrManager->setBackups(backups);
    connect(backups, &BackupDownloadManager::showBackupDownloadWindowsIcon, this,
            &CentralWidget::showBackupDownloadWindowsIcon);
    connect(dvrManager, &DvrTreeWidgetManager::sessionModified, this, &CentralWidget::sessionModified);
}

CentralWidget::~CentralWidget()
{
    // The playback viewer and the live view hold streams of the recorders:
    // they go before the registry stops its ticker and deletes the proxies.
    delete playbackWidget;
    playbackWidget = nullptr;
    delete videoDisplay;
    videoDisplay = nullptr;
    // Recorders still registered are closed and handed to deferred deletion
    // (the owner of the event loop flushes it).
    dvrManager->clear();
}

void CentralWidget::addDvr()
{
    // The registry reports its own changes (sessionModified).
    dvrManager->addDvr();
}

void CentralWidget::editDvr()
{
    dvrManager->editDvr();
}

void CentralWidget::removeDvr()
{
    // A removal is ignored while the playback viewer or the IP camera tool is open.
    if (isModalToolRunning())
        return;
    dvrManager->removeDvr();
}

void CentralWidget::openSettings()
{
    settingsLauncher->open();
}

void CentralWidget::showBackupDownloadWindow()
{
    dvrManager->showBackupDownloadWindow();
}

bool CentralWidget::isBackupDownloadInProgress()
{
    return dvrManager->isBackupDownloadInProgress();
}

void CentralWidget::pauseAllBackupDownload(bool pause)
{
    dvrManager->pauseAllBackupDownload(pause);
}

void CentralWidget::cancelAllBackupDownload()
{
    dvrManager->cancelAllBackupDownload();
}

void CentralWidget::clear()
{
    videoDisplay->clear();
    dvrManager->clear();
}

bool CentralWidget::saveSettings(QSettings& settings, SimpleCrypt* cipher)
{
    settings.setValue(QStringLiteral("mainSplitter"), mainSplitter->saveState());
    // Stops at the first failure, so the live view is not written after the registry has failed.
    if (!dvrManager->saveSettings(settings, cipher))
        return false;
    return videoDisplay->saveSettings(settings, cipher);
}

SessionEntries::Losses CentralWidget::restoreFromSettings(QSettings& settings, SimpleCrypt* cipher)
{
    if (settings.contains(QStringLiteral("mainSplitter")))
        mainSplitter->restoreState(settings.value(QStringLiteral("mainSplitter")).toByteArray());
    SessionEntries::Losses losses = dvrManager->restoreFromSettings(settings, cipher);
    // A live view that fails to restore is reported as damaged, alongside the registry's own
    // losses.
    if (!videoDisplay->restoreFromSettings(settings, cipher))
        losses.damaged = true;
    return losses;
}

bool CentralWidget::checkSettings(QSettings& settings, SimpleCrypt* cipher)
{
    // Normally the first value answers; the tries are bounded by what a
    // reader would decipher anyway.
    int tries = SessionEntries::MaxRecorders + SessionEntries::MaxStoredTabs + 4;
    bool seen = false;
    for (const QString& group : {QStringLiteral("Devices"), QStringLiteral("Layouts")}) {
        settings.beginGroup(group);
        const QStringList keys = settings.childKeys();
        for (const QString& key : keys) {
            if (tries-- <= 0)
                break;
            seen = true;
            cipher->decryptToString(settings.value(key).toString());
            if (cipher->lastErrorCode() == SimpleCrypt::CryptNoError) {
                settings.endGroup();
                return true;
            }
        }
        settings.endGroup();
    }
    // False only when values existed but none deciphered. An empty store counts as openable.
    return !seen;
}

void CentralWidget::setLeftPaneVisibility(bool visible)
{
    leftPane->setVisible(visible);
    // Showing or hiding the pane changes the saved session.
    emit sessionModified();
}

void CentralWidget::runPlaybackViewer(CameraKey camera, const QString& camName, int minutes)
{
    if (!playbackWidget)
        return;
    if (playbackOpen) {
        // Already up (a request that slipped past its modality): it only
        // comes to the front; the run in progress is not started again.
        playbackWidget->raise();
        playbackWidget->activateWindow();
        return;
    }
    playbackOpen = true;
    // Suspended before the viewer shows, so its streams never run next to the live view's.
    videoDisplay->suspendTopLayoutStreams();
    // The viewer reports its end through viewerFinished (playbackViewerFinished),
    // also when it closes while it is being set up here.
    QPointer<PlaybackWidget> viewer(playbackWidget);
    viewer->show();
    viewer->setInitialState();
    // The QPointer becomes null if the viewer is destroyed during show() or setInitialState(). An
    // invalid camera, as sent by showPlaybackTool, opens the viewer without starting playback.
    if (viewer && camera.isValid() && !viewer->isViewerClosed())
        viewer->instantPlayback(camera, camName, minutes);
}

void CentralWidget::playbackViewerFinished()
{
    // A second end report does nothing, so the streams are resumed only once for each run.
    if (!playbackOpen)
        return;
    playbackOpen = false;
    if (videoDisplay)
        videoDisplay->resumeTopLayoutStreams();
}

void CentralWidget::showPlaybackTool(QByteArray&)
{
    // The geometry is not used. An invalid CameraKey opens the viewer idle.
    runPlaybackViewer(CameraKey(), QString(), 0);
}

void CentralWidget::instantPlayback(CameraKey camera, QString camName, int minutes)
{
    runPlaybackViewer(camera, camName, minutes);
}

void CentralWidget::fullscreen()
{
    videoDisplay->makeFullscreen();
}

void CentralWidget::tourAll()
{
    videoDisplay->tourAll();
}

void CentralWidget::showSelectedCameras()
{
    videoDisplay->showSelectedCameras();
    emit sessionModified();
}

void CentralWidget::showAllCameras()
{
    videoDisplay->showAllCameras();
    emit sessionModified();
}

void CentralWidget::selectAll()
{
    videoDisplay->selectAll();
}

void CentralWidget::unselectAll()
{
    videoDisplay->unselectAll();
}

void CentralWidget::splitterMoved(int, int)
{
    emit sessionModified();
}

void CentralWidget::showIPCViewer(QByteArray& geometry)
{
    videoDisplay->showIPCViewer(geometry);
}

bool CentralWidget::isModalToolRunning() const
{
    // videoDisplay is tested because the destructor sets it to null.
    return playbackOpen || (videoDisplay && videoDisplay->isIPCViewerOpen());
}

void CentralWidget::userInactivityDetected()
{
    // The overrides below are this widget's VideoSuspension interface, and this hands the widget
    // to suspendUntilResumed.
    suspendUntilResumed(this);
}

bool CentralWidget::isLiveVideoDisplayed()
{
    return videoDisplay->isVideoDisplayed();
}

void CentralWidget::stopLiveVideoDisplay(bool stop)
{
    videoDisplay->stopVideoDisplay(stop);
}

bool CentralWidget::isPlaybackVideoDisplayed()
{
    // Hidden playback counts as not displayed, even if the viewer still has video.
    return playbackWidget && playbackWidget->isVisible() && playbackWidget->isVideoDisplayed();
}

void CentralWidget::stopPlaybackVideoDisplay(bool stop)
{
    if (playbackWidget)
        playbackWidget->stopVideoDisplay(stop);
}

void CentralWidget::disableProxies(bool disable)
{
    dvrManager->disableProxies(disable);
}

void CentralWidget::enableIdleTimer(bool on)
{
    // The main window owns the idle timer, so the request is relayed as a signal.
    emit idleTimerWanted(on);
}
