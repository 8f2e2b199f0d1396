#ifndef LIVEDVRTREEWIDGET_H
#define LIVEDVRTREEWIDGET_H

#include <QTreeWidget>

// The live device tree: recorders with their cameras, dragged or
// double-clicked into live tiles. A left double-click emits doubleClick()
// instead of expanding or editing the row.
class LiveDvrTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit LiveDvrTreeWidget(QWidget* parent = nullptr);

signals:
    void doubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

#endif // LIVEDVRTREEWIDGET_H
