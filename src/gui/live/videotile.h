#ifndef VIDEOTILE_H
#define VIDEOTILE_H

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "live/tilestate.h"

class QMimeData;

// What every video tile shares: its 16:9 shape, its state (TileState), and
// how it takes the mouse, drags and drops, its showing and hiding, and the
// right click. A left press selects the tile; a left drag takes the
// selection back and moves the tile; a right click asks for the tile's menu;
// what differs between the recorder tile (TileWidget) and the IP camera
// tile (IPCTileWidget) is in the hooks below.
//
// GUI thread only.
class VideoTile : public QWidget
{
    Q_OBJECT
public:
    // What opens a tile's menu (TileMenu).
    class Menu
    {
    public:
        // Shows the menu for a right click at `globalPos` on `tile`;
        // returns once it is closed.
        virtual void popUp(QWidget* tile, const QPoint& globalPos) = 0;

    protected:
        ~Menu() = default;
    };

    explicit VideoTile(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(48, 27); }
    QSize minimumSizeHint() const override { return QSize(16, 9); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * 9 / 16; }

    bool isOccupied() const { return st.cameraNumber != -1; }
    int getCameraNumber() const { return st.cameraNumber; }
    int getTileState() const { return st.tileState; }
    bool isPictureShown() const { return st.pictureShown; }
    bool isSelected() const { return st.selected; }
    // Sets the selection and its colours.
    virtual void setSelected(bool select) = 0;
    void toggleSelection() { setSelected(!st.selected); }

protected:
    void mousePressEvent(QMouseEvent* event) final;
    void mouseDoubleClickEvent(QMouseEvent* event) final;
    void mouseMoveEvent(QMouseEvent* event) final;
    void dragEnterEvent(QDragEnterEvent* event) final;
    void dragMoveEvent(QDragMoveEvent* event) final;
    void dropEvent(QDropEvent* event) final;
    void showEvent(QShowEvent* event) final;
    void hideEvent(QHideEvent* event) final;
    void contextMenuEvent(QContextMenuEvent* event) final;

    // --- what each tile does with them -----------------------------------------
    // A press the tile takes itself, before the shared handling (true: taken).
    virtual bool takePress(QMouseEvent* event);
    // Whether the left button selects, double-clicks and drags the tile.
    virtual bool selectable() const { return true; }
    virtual void leftDoubleClicked() {}
    // The tile's drag: its data, its picture, and what a drag that no
    // target took does.
    virtual QMimeData* dragData() const = 0;
    virtual QPixmap dragPicture() const = 0;
    virtual void droppedNowhere() = 0;
    // Whether the tile takes this drag (entry, move and drop alike), and the
    // drop it took.
    virtual bool acceptsDrag(const QDropEvent* event) const = 0;
    virtual void dropped(const QDropEvent* event) = 0;
    // After the tile was shown or hidden (state().tileVisible says which).
    virtual void shown() {}
    virtual void hidden() {}
    // Opens the tile's menu for a right click at `globalPos` and returns once
    // it is closed; false when the tile has none (the click goes on to the
    // parent).
    virtual bool showMenu(const QPoint& globalPos) = 0;

    // The tile's state, which the tile hands to its parts.
    TileState& state() { return st; }
    const TileState& state() const { return st; }

private:
    void answerDrag(QDragMoveEvent* event);
    void performDrag();

    TileState st;
    QPoint pressPosition;
};

#endif // VIDEOTILE_H
