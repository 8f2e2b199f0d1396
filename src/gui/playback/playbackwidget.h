#ifndef PLAYBACKWIDGET_H
#define PLAYBACKWIDGET_H

#include <QDialog>
#include <QString>

class DvrTreeWidgetManager;
class PlaybackManager;

// The playback viewer window. Built hidden; takes the playback device tree
// of the device list into its right pane, which owns it from then on.
class PlaybackWidget : public QDialog
{
    Q_OBJECT
public:
    PlaybackWidget(DvrTreeWidgetManager* manager, QWidget* parent = nullptr);
    ~PlaybackWidget() override;

    // Resets the panes, creates the playback manager on first use and
    // clears viewerClosed; called after each show().
    void setInitialState();
    void instantPlayback(int camera, QString camName, int minutes);
    bool isVideoDisplayed();
    void stopVideoDisplay(bool stop);

    PlaybackManager* playbackManager() const { return pbManager; }

    bool viewerClosed = false;

private:
    DvrTreeWidgetManager* manager;
    PlaybackManager* pbManager = nullptr;
};

#endif // PLAYBACKWIDGET_H
