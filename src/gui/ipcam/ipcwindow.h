#ifndef IPCWINDOW_H
#define IPCWINDOW_H

#include <QByteArray>
#include <QDialog>

class IPCPanel;
class IPCTileWidget;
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

private slots:
    void buttonClicked();
    void takeDrop(QString dropData, int tilenum);

private:
    IPCTileWidget* ipcTile = nullptr;
    IPCPanel* ipcPanel = nullptr;
    QPushButton* dismissBtn = nullptr;
    bool dismissed = false;
};

#endif // IPCWINDOW_H
