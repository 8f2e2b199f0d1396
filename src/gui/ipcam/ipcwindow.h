#ifndef IPCWINDOW_H
#define IPCWINDOW_H

#include <QByteArray>
#include <QDialog>

class IPCPanel;
class IPCTileWidget;
class QAction;
class QMenu;
class QPushButton;

// The IP camera tool, "IP Camera Viewer": the search panel on the left, the
// camera's tile on the right, Dismiss below. The live view shows it and
// does not wait: Dismiss (or Escape, or the close button) closes its
// streams, marks it dismissed and hides it, and the live view starts its grid
// again once the window is hidden or gone. GUI thread.
class IPCWindow : public QDialog
{
    Q_OBJECT
    // Read by the live view just after showing the tool: a tool dismissed
    // while it was being shown is hidden at once.
    Q_PROPERTY(bool dismissed READ isDismissed)
public:
    IPCWindow(QWidget* parent, QByteArray& geometry);

    // Makes this window the live view's IP camera tool
    // (VideoDisplayWidget::showIPCViewer). Called once at start-up.
    static void installAsViewer();

    void enableDismissButton(bool enable);

    IPCTileWidget* tile() const { return ipcTile; }
    IPCPanel* panel() const { return ipcPanel; }
    QPushButton* dismissButton() const { return dismissBtn; }
    bool isDismissed() const { return dismissed; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void buttonClicked();
    void showPTZ();
    void rightClickSlot(int tilenum, int camnum, int cntl, bool audio);
    void takeDrop(QString dropData, int tilenum);

private:
    IPCTileWidget* ipcTile = nullptr;
    IPCPanel* ipcPanel = nullptr;
    QPushButton* dismissBtn = nullptr;
    QAction* eptzControlsAction = nullptr;
    bool dismissed = false;
    int clickedCamera = -1;
    int clickedTile = -1;
    int clickedControl = -1;
};

#endif // IPCWINDOW_H
