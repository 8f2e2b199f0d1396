#ifndef CENTRALWIDGET_H
#define CENTRALWIDGET_H

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>

#include "app/videosuspension.h"
#include "common/sessionentries.h"
#include "common/camerakey.h"

class BackupDownloadManager;
class DvrTreeWidgetManager;
class LeftPaneWidget;
class PlaybackWidget;
class Preferences;
class RecorderSettingsLauncher;
class QSettings;
class QSplitter;
class SimpleCrypt;
class VideoDisplayWidget;

// The main window's central widget: the left pane (device tree and live
// playback tool) beside the live view in a splitter. Owns the recorder
// registry and the playback viewer, relays the window's commands to them and
// is what a session stores.
//
// GUI thread only.
class CentralWidget : public QWidget, public VideoSuspension
{
    Q_OBJECT
public:
    // The live view reads `prefs`, which must outlive this widget.
    explicit CentralWidget(const Preferences& prefs, QWidget* parent = nullptr);
    ~CentralWidget() override;

    void addDvr();
    void editDvr();
    void removeDvr();
    void openSettings();
    void showBackupDownloadWindow();
    bool isBackupDownloadInProgress();
    void pauseAllBackupDownload(bool pause);
    void cancelAllBackupDownload();
    // Every recorder and every layout tab gone, without questions.
    void clear();
    bool saveSettings(QSettings& settings, SimpleCrypt* cipher);
    // The recorders, then the layouts, each entry that reads correctly; what
    // was left out (nobody was told yet).
    SessionEntries::Losses restoreFromSettings(QSettings& settings, SimpleCrypt* cipher);
    // Whether `cipher` opens the stored recorder and layout values, without
    // applying any: true when one of them deciphers or there is none. A wrong
    // key opens none; a damaged value among good ones is left to the reader.
    static bool checkSettings(QSettings& settings, SimpleCrypt* cipher);
    void userInactivityDetected();

    // True while the playback viewer or the IP camera tool is open: nothing
    // may remove the recorders under it, nor change the session.
    bool isModalToolRunning() const;

    DvrTreeWidgetManager* manager() const { return dvrManager; }
    // Owned by the device list, which hands it the playback viewer's orders.
    BackupDownloadManager* backupDownloads() const { return backups; }
    VideoDisplayWidget* liveView() const { return videoDisplay; }
    PlaybackWidget* playbackViewer() const { return playbackWidget; }

signals:
    void showBackupDownloadWindowsIcon();
    // The layouts, the recorders or the pane's arrangement changed: the
    // session has something new to save.
    void sessionModified();
    // The idle timer stops while video is suspended for inactivity and
    // starts again once it resumes.
    void idleTimerWanted(bool on);

public slots:
    void setLeftPaneVisibility(bool visible);
    void showPlaybackTool(QByteArray& geometry);
    void fullscreen();
    void tourAll();
    void showSelectedCameras();
    void showAllCameras();
    void selectAll();
    void unselectAll();
    void splitterMoved(int pos, int index);
    void showIPCViewer(QByteArray& geometry);
    void instantPlayback(CameraKey camera, QString camName, int minutes);

protected:
    // VideoSuspension
    bool isLiveVideoDisplayed() override;
    void stopLiveVideoDisplay(bool stop) override;
    bool isPlaybackVideoDisplayed() override;
    void stopPlaybackVideoDisplay(bool stop) override;
    void disableProxies(bool disable) override;
    void enableIdleTimer(bool on) override;

private:
    // Shows the viewer with the live view suspended and returns; the live
    // view resumes when the viewer reports its end (playbackViewerFinished).
    void runPlaybackViewer(CameraKey camera, const QString& camName, int minutes);
    void playbackViewerFinished();

    QSplitter* mainSplitter = nullptr;
    DvrTreeWidgetManager* dvrManager = nullptr;
    BackupDownloadManager* backups = nullptr;
    LeftPaneWidget* leftPane = nullptr;
    VideoDisplayWidget* videoDisplay = nullptr;
    PlaybackWidget* playbackWidget = nullptr;
    std::unique_ptr<RecorderSettingsLauncher> settingsLauncher;
    bool playbackOpen = false;
};

#endif // CENTRALWIDGET_H
