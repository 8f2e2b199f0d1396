#ifndef PLAYBACKWIDGET_H
#define PLAYBACKWIDGET_H

#include <QDialog>
#include <QPointer>
#include <QString>
#include "common/camerakey.h"

class BottomPaneWidget;
class DvrTreeWidgetManager;
class PlaybackDisplay;
class PlaybackManager;
class RightPaneWidget;

// The playback viewer window: the tile area, the right pane (layout
// selector, day calendar and the playback device tree, which it takes over)
// and the bottom pane (tool bar over the activity graph). Built hidden once;
// its PlaybackManager exists only while it is open.
//
// GUI thread only. The shell shows it and returns; it suspends the live view
// until the viewer announces its end (viewerFinished).
class PlaybackWidget : public QDialog
{
    Q_OBJECT
public:
    PlaybackWidget(DvrTreeWidgetManager* manager, QWidget* parent = nullptr);
    ~PlaybackWidget() override;

    // Resets both panes, creates the playback manager if there is none,
    // resets it and clears viewerClosed; called after each show().
    void setInitialState();
    void instantPlayback(CameraKey camera, QString camName, int minutes);
    bool isVideoDisplayed();
    bool stopVideoDisplay(bool stop);
    void setupManager();

    PlaybackManager* playbackManager() const { return manager; }
    PlaybackDisplay* playbackDisplay() const { return display; }
    RightPaneWidget* rightPaneWidget() const { return rightPane; }
    BottomPaneWidget* bottomPaneWidget() const { return bottomPane; }

    // True once the window has been closed, by any way.
    bool isViewerClosed() const { return viewerClosed; }

signals:
    // The window has closed and playback has ended.
    void viewerFinished();

public slots:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void endPlayback();

    bool viewerClosed = false;

    PlaybackDisplay* display;
    BottomPaneWidget* bottomPane;
    RightPaneWidget* rightPane;
    PlaybackManager* manager = nullptr;
    QPointer<DvrTreeWidgetManager> treeManager;
    QPointer<QWidget> tree;
};

#endif // PLAYBACKWIDGET_H
