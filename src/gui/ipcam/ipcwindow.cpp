/*
 * Builds the IP camera viewer dialog from a search panel and a single video tile, and wires them
 * together. installAsViewer registers a factory so the live view creates this window on demand.
 * The panel's controlsEnabled drives Dismiss, a tile dragged away reaches the panel's clearTile,
 * and a search row dropped on the tile makes the panel display its selected camera. Dismiss and
 * rejection both end in buttonClicked, which closes the panel's streams once and accepts.
 */
#include "ipcam/ipcwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ipcam/ipcpanel.h"
#include "ipcam/ipctilewidget.h"
#include "live/videodisplaywidget.h"

void IPCWindow::installAsViewer()
{
    // Each call makes a new window. The geometry is taken by reference but is only read, for
    // restoreGeometry.
    VideoDisplayWidget::setIPCViewerFactory(
        [](QWidget* parent, QByteArray& geometry) -> QWidget* { return new IPCWindow(parent, geometry); });
}

IPCWindow::IPCWindow(QWidget* parent, QByteArray& geometry)
    : QDialog(parent)
{
    setWindowTitle(tr("IP Camera Viewer"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    ipcTile = new IPCTileWidget(this);

    dismissBtn = new QPushButton(tr("Dismiss"), this);
    dismissBtn->setDefault(false);
    dismissBtn->setAutoDefault(false);

    // The tile is created first because the panel is given it.
    ipcPanel = new IPCPanel(this, ipcTile);
    ipcPanel->setVisible(true);
    connect(ipcTile, &IPCTileWidget::clearTile, ipcPanel, &IPCPanel::clearTile);
    connect(ipcPanel, &IPCPanel::controlsEnabled, this, &IPCWindow::enableDismissButton);

    auto* row = new QHBoxLayout;
    row->addWidget(ipcPanel);
    row->addWidget(ipcTile, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(row, 1);
    box->addWidget(dismissBtn);

    setModal(true);
    setSizeGripEnabled(true);
    // Saved geometry wins. Otherwise the screen's area is inset: for an available 1920x1040 at
    // (0,0), the window spans (10,10) to (1909,1009), and the 800x700 minimum below still applies.
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        setGeometry(QRect(QPoint(10, 10), QPoint(a.right() - a.left() - 10, a.bottom() - a.top() - 30)));
    }
    setMinimumSize(800, 700);

    connect(dismissBtn, &QPushButton::clicked, this, &IPCWindow::buttonClicked);
    // Escape and the close button come here too; the dismissed flag makes the close-down run once.
    connect(this, &QDialog::rejected, this, &IPCWindow::buttonClicked);
    connect(ipcTile, &IPCTileWidget::dropReceived, this, &IPCWindow::takeDrop);
}

void IPCWindow::enableDismissButton(bool enable)
{
    dismissBtn->setEnabled(enable);
}

void IPCWindow::buttonClicked()
{
    if (dismissed)
        return;   // accept() below reports no rejection, but stay safe
    // The streams are closed before accept, so they are released while the window is still up.
    ipcPanel->closeStreams();
    dismissed = true;
    accept();
}

void IPCWindow::takeDrop(QString, int)
{
    // The drop text and tile number are ignored; the panel acts on its own selected row.
    ipcPanel->displayIPC();
}
