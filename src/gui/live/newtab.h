#ifndef NEWTAB_H
#define NEWTAB_H

#include <QWidget>

class QToolButton;

// The page of the fixed "Create New Layout" tab: six buttons that open an
// empty layout of 1x1 to 6x6 tiles, and a drop target for cameras dragged
// from the live device tree.
class NewTab : public QWidget
{
    Q_OBJECT
public:
    explicit NewTab(QWidget* parent = nullptr);

    QToolButton* button(int dimension) const;

    // Whether a drag may be dropped here: rows of the live device tree only.
    // Until a tree is set every drag is refused.
    void setDeviceTree(QWidget* tree) { deviceTree = tree; }

signals:
    void button1x1Triggered();
    void button2x2Triggered();
    void button3x3Triggered();
    void button4x4Triggered();
    void button5x5Triggered();
    void button6x6Triggered();
    void dropReceived(QString dropData, int tileNumber);

public slots:
    void button1x1Slot();
    void button2x2Slot();
    void button3x3Slot();
    void button4x4Slot();
    void button5x5Slot();
    void button6x6Slot();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QToolButton* buttons[6] = {};
    QWidget* deviceTree = nullptr;
};

#endif // NEWTAB_H
