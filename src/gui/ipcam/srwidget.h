#ifndef SRWIDGET_H
#define SRWIDGET_H

#include <QPoint>
#include <QTreeWidget>

class QDrag;

// The search results of the IP camera panel: one camera row per camera
// found with its detail rows. A camera row can be dragged onto the tile.
class SRWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit SRWidget(QWidget* parent = nullptr);

    void performDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint dragStartPosition;
};

#endif // SRWIDGET_H
