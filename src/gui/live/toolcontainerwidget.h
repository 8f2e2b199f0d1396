#ifndef TOOLCONTAINERWIDGET_H
#define TOOLCONTAINERWIDGET_H

#include <QDate>
#include <QTime>
#include <QWidget>

class PlaybackTool;

// The live playback tool container of the left pane, below the device tree:
// one PlaybackTool whose signals it re-emits under the names the live tiles
// connect to. It starts hidden, with its tool hidden.
class ToolContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ToolContainerWidget(QWidget* parent = nullptr);

    PlaybackTool* tool() const { return playbackTool; }

public slots:
    // The container's own visibility only.
    void showPlaybackTool(bool visible);

signals:
    void playbackControl();
    void playClicked();
    void stopClicked();
    void ffClicked();
    void rewClicked();
    void gotoRelativeTime(int timeDelta);
    void gotoAbsoluteTime(QDate d, QTime t);
    void slowMotion();
    void goLive();
    void pbToolShown();
    void pbToolHidden();

private:
    PlaybackTool* playbackTool = nullptr;
};

#endif // TOOLCONTAINERWIDGET_H
