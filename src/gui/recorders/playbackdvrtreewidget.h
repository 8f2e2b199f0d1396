#ifndef PLAYBACKDVRTREEWIDGET_H
#define PLAYBACKDVRTREEWIDGET_H

#include <QTreeWidget>

// The playback device tree: recorders with the cameras that may be
// played back. A left double-click emits doubleClick()
// instead of expanding or editing the row.
class PlaybackDvrTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PlaybackDvrTreeWidget(QWidget* parent = nullptr);

signals:
    void doubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

#endif // PLAYBACKDVRTREEWIDGET_H
