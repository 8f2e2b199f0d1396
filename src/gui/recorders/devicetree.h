#ifndef DEVICETREE_H
#define DEVICETREE_H

#include <QTreeWidget>

// A device tree: recorders with their cameras, dragged or double-clicked
// into tiles. The live and the playback list are both one of these. A left
// double-click emits doubleClick() instead of expanding or editing the row.
class DeviceTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DeviceTree(QWidget* parent = nullptr);

signals:
    void doubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

#endif // DEVICETREE_H
