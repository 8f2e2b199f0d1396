#ifndef TOOLCONTAINERWIDGET_H
#define TOOLCONTAINERWIDGET_H

#include <QWidget>

// The live playback tool container of the left pane, below the device
// tree. Starts hidden.
class ToolContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ToolContainerWidget(QWidget* parent = nullptr);

signals:
    void playbackControl();
    void pbToolShown();
    void pbToolHidden();
};

#endif // TOOLCONTAINERWIDGET_H
