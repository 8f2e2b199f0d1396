/*
 * Runs the live view's tabs. Every tab except the fixed "Create New Layout" tab is a Layout grid,
 * and commands from the device tree, drops and menus pick or create a grid and hand it camera keys
 * taken from the tree's selection. One shared tile menu, the tree manager and the tool container
 * are given to each layout when it is created. The full-screen sequence window and the IP camera
 * tool each stop the current grid's streams while open and start them again when they end;
 * sequenceOpen, sequenceWindow and ipcWindow track them. Sessions are saved and restored as one
 * enciphered "Layouts" group holding one text entry per tab.
 */
#include "live/videodisplaywidget.h"

#include <QRegularExpression>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QSettings>
#include <QUrl>

#include <algorithm>

#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "live/fullscreenwidget.h"
#include "live/layout.h"
#include "common/liveresources.h"
#include "preferences/preferences.h"
#include "live/newtab.h"
#include "common/prompter.h"
#include "common/windowend.h"
#include "common/encipheredgroup.h"
#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "live/tilemenu.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "live/toolcontainerwidget.h"

namespace {
VideoDisplayWidget::IPCViewerFactory& ipcViewerFactory()
{
    // A function-local static, shared by every instance; it stays empty until setIPCViewerFactory
    // fills it, and showIPCViewer does nothing while it is empty.
    static VideoDisplayWidget::IPCViewerFactory f;
    return f;
}
// The largest count showAllCameras sizes a tab for; 36 fills the 6x6 grid, the largest that
// createNewTabForCountWithTitle makes.
const int kMaxShownCameras = 36;
// Minutes behind live for the Instant Playback entries, matched by index to the seven texts in
// addCameraEntries.
const int kInstantMinutes[7] = {1, 5, 10, 15, 20, 25, 30};
} // namespace

VideoDisplayWidget::VideoDisplayWidget(const Preferences& prefs, QWidget* parent)
    : QTabWidget(parent), prefs(prefs)
{
    LiveResources::init();
    setMinimumWidth(200);
    setTabsClosable(true);
    setMovable(true);

    auto action = [this](const QString& text, const QString& tip) {
        QAction* a = new QAction(text, this);
        if (!tip.isEmpty())
            a->setStatusTip(tip);
        return a;
    };
    // A single menu for the whole view; newLayout hands it to every layout, and contextMenuEvent
    // opens it for clicks outside the tiles.
    tileMenu = new TileMenu(TileMenu::LiveGrid, this, this);
    changeTitleAction = action(tr("Change Tab Title"), tr("Change the title of this tab"));
    connect(changeTitleAction, &QAction::triggered, this, &VideoDisplayWidget::changeTitle);
    // Its checked state follows the current tab's name bar: currentTabChanged resets it from each
    // layout that becomes current.
    showNamesAction = action(tr("Show Camera Name"), tr("Show or hide camera name in this tab"));
    showNamesAction->setCheckable(true);
    showNamesAction->setChecked(false);
    connect(showNamesAction, &QAction::triggered, this, &VideoDisplayWidget::showNames);

    newLayoutTab = new NewTab(this);
    connect(newLayoutTab, &NewTab::dropReceived, this, &VideoDisplayWidget::takeDrop);
    connect(newLayoutTab, &NewTab::button1x1Triggered, this, &VideoDisplayWidget::tab1x1);
    connect(newLayoutTab, &NewTab::button2x2Triggered, this, &VideoDisplayWidget::tab2x2);
    connect(newLayoutTab, &NewTab::button3x3Triggered, this, &VideoDisplayWidget::tab3x3);
    connect(newLayoutTab, &NewTab::button4x4Triggered, this, &VideoDisplayWidget::tab4x4);
    connect(newLayoutTab, &NewTab::button5x5Triggered, this, &VideoDisplayWidget::tab5x5);
    connect(newLayoutTab, &NewTab::button6x6Triggered, this, &VideoDisplayWidget::tab6x6);
    connect(this, &QTabWidget::tabCloseRequested, this, &VideoDisplayWidget::handleTabClose);
    connect(this, &QTabWidget::currentChanged, this, &VideoDisplayWidget::currentTabChanged);
    // The fixed tab is added first; later tabs are inserted at a given index, mostly 0, so they
    // land in front of it.
    addTab(newLayoutTab, tr("Create New Layout"));
}

VideoDisplayWidget::~VideoDisplayWidget()
{
    // The IP camera tool goes with this view; it has nothing to resume.
    if (QWidget* tool = ipcWindow.data()) {
        // Cleared before the delete so the end callback set up in showIPCViewer finds ipcWindow no
        // longer matching and returns without deleting again or starting streams.
        ipcWindow = nullptr;
        delete tool;
    }
    if (sequenceWindow)
        sequenceWindow->markFinished();
    // Disconnected so that tab changes while the base classes tear down their children no longer
    // reach currentTabChanged on this object.
    disconnect(this, &QTabWidget::currentChanged, this, &VideoDisplayWidget::currentTabChanged);
}

void VideoDisplayWidget::setDvrWidgetManager(DvrTreeWidgetManager* manager)
{
    treeManager = manager;
    // A null manager, or one without a live tree, leaves both the double-click link and the new
    // tab's device tree unset.
    if (manager && manager->liveTree()) {
        connect(manager->liveTree(), &DeviceTree::doubleClick, this, &VideoDisplayWidget::doubleClick);
        newLayoutTab->setDeviceTree(manager->liveTree());
    }
}

void VideoDisplayWidget::setToolContainer(ToolContainerWidget* container)
{
    toolContainer = container;
    if (!container)
        return;
    // The container's tool visibility signals reach this widget here; newLayout connects each
    // layout to the same signals.
    connect(container, &ToolContainerWidget::pbToolShown, this, &VideoDisplayWidget::pbToolShown);
    connect(container, &ToolContainerWidget::pbToolHidden, this, &VideoDisplayWidget::pbToolHidden);
}

Layout* VideoDisplayWidget::currentLayout() const
{
    return qobject_cast<Layout*>(currentWidget());
}

// --- tabs ----------------------------------------------------------------------

Layout* VideoDisplayWidget::newLayout(int dimension, const QString& title, int index, bool names)
{
    // Wires the new grid to this view, shows names when the caller asks or the preference says so,
    // then inserts it at index and makes it current; setCurrentWidget fires currentChanged when
    // the tab changes, which moves the name-bar link to it.
    Layout* layout = new Layout(this, dimension, false);
    connect(layout, &Layout::receivedDrop, this, &VideoDisplayWidget::takeDrop);
    layout->setTreeManager(treeManager);
    layout->setToolContainer(toolContainer);
    layout->setTileMenu(tileMenu);
    connect(layout, &Layout::tileVideoRemoved, this, &VideoDisplayWidget::tileVideoRemoved);
    connect(layout, &Layout::sessionModified, this, &VideoDisplayWidget::sessionModified);
    if (toolContainer) {
        connect(toolContainer, &ToolContainerWidget::pbToolShown, layout, &Layout::pbToolShown);
        connect(toolContainer, &ToolContainerWidget::pbToolHidden, layout, &Layout::pbToolHidden);
    }
    if (names || prefs.getShowCameraNames())
        layout->showNames(true);
    insertTab(index, layout, title);
    setCurrentWidget(layout);
    return layout;
}

void VideoDisplayWidget::newTabOfDimension(int dimension)
{
    // For dimension 3 the title is "3x3"; the tab goes to index 0, in front of every other tab,
    // and shows names only if the preference says so.
    newLayout(dimension, QStringLiteral("%1x%1").arg(dimension), 0, false);
    emit sessionModified();
}

void VideoDisplayWidget::tab1x1() { newTabOfDimension(1); }
void VideoDisplayWidget::tab2x2() { newTabOfDimension(2); }
void VideoDisplayWidget::tab3x3() { newTabOfDimension(3); }
void VideoDisplayWidget::tab4x4() { newTabOfDimension(4); }
void VideoDisplayWidget::tab5x5() { newTabOfDimension(5); }
void VideoDisplayWidget::tab6x6() { newTabOfDimension(6); }

Layout* VideoDisplayWidget::createNewTabForCountWithTitle(int count, QString title, int index, int showNames)
{
    // Picks the smallest square grid holding count tiles: 1 or less gives 1, 2 to 4 give 2, 5 to 9
    // give 3, up to 25 gives 5, and anything larger gives 6 (30 cameras get a 6x6 grid of 36
    // tiles).
    int dimension = 6;
    if (count <= 1)
        dimension = 1;
    else if (count <= 4)
        dimension = 2;
    else if (count <= 9)
        dimension = 3;
    else if (count <= 16)
        dimension = 4;
    else if (count <= 25)
        dimension = 5;
    // Only an empty title becomes "NxN"; a given one is kept as it is.
    if (title.isEmpty())
        title = QStringLiteral("%1x%1").arg(dimension);
    return newLayout(dimension, title, index, showNames != 0);
}

// A title from the tree selection, only when exactly one row is selected: a camera row gives the
// camera's name from its recorder once that recorder is ready, any other row gives the recorder's
// device name, and all other cases give an empty string.
QString VideoDisplayWidget::determineTabTitle()
{
    if (!treeManager || !treeManager->liveTree())
        return QString();
    QList<DeviceTreeRows::Row> rows;
    if (treeManager->getSelectedItems(treeManager->liveTree(), rows) != 1 || rows.size() != 1)
        return QString();
    const DeviceTreeRows::Row row = rows.first();
    if (const CameraKey camera = row.camera; camera.isValid()) {
        DvrProxy* proxy = qobject_cast<DvrProxy*>(treeManager->getDvrProxy(camera.recorderId()));
        return proxy && proxy->isReady() ? proxy->coreProxy()->cameras().cameraName(camera.cameraNumber()) : QString();
    }
    DvrProxy* proxy = qobject_cast<DvrProxy*>(treeManager->getDvrProxy(row.recorderId));
    return proxy ? proxy->deviceName() : QString();
}

void VideoDisplayWidget::handleTabClose(int index)
{
    Layout* layout = qobject_cast<Layout*>(widget(index));
    if (!layout)
        return;   // "Create New Layout" stays
    // The question is asked only for a layout with cameras and when the preference asks for it;
    // the answer comes later, so the callback checks the layout is still a tab before removing it.
    if (!layout->isEmpty() && prefs.getWarnDeleteLayout()) {
        Prompter::instance().ask(this, QMessageBox::Warning, tr("Remove Layout"),
                                 tr("Are you sure you want to remove the layout?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, layout,
                                 [this, layout](QMessageBox::StandardButton answer) {
                                     if (answer == QMessageBox::Yes && indexOf(layout) >= 0)
                                         removeLayout(layout);
                                 });
        return;
    }
    removeLayout(layout);
}

void VideoDisplayWidget::removeLayout(Layout* layout)
{
    // An empty layout has no streams to close; a non-empty one is hidden first, then its streams
    // closed.
    if (!layout->isEmpty()) {
        layout->hide();
        layout->closeAllStreams();
    }
    const int at = indexOf(layout);
    if (at >= 0)
        removeTab(at);
    // deleteLater defers destruction to the event loop, so the layout outlives the signal or
    // prompt callback that led here.
    layout->deleteLater();
    emit sessionModified();
}

void VideoDisplayWidget::changeTitle()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    // The answer comes later and renames whichever tab is current then; a cancelled or empty
    // answer changes nothing, and the text is trimmed after that check, so an answer of spaces
    // alone leaves an empty title.
    Prompter::instance().askText(this, tr("Enter Tab Title"), tr("Please enter title of tab:"), QLineEdit::Normal,
                                 tabText(index), this, [this](bool ok, const QString& text) {
                                     if (!ok || text.isEmpty())
                                         return;
                                     const int now = currentIndex();
                                     if (now < 0)
                                         return;
                                     setTabText(now, text.trimmed());
                                     emit sessionModified();
                                 });
}

void VideoDisplayWidget::currentTabChanged(int)
{
    // Only the current layout is linked to showNameBar, so Show Camera Name acts on the visible
    // grid alone; on the fixed tab no layout is linked.
    if (nameBarConnection)
        disconnect(nameBarConnection);
    nameBarLayout = nullptr;
    if (Layout* layout = currentLayout()) {
        nameBarConnection = connect(this, &VideoDisplayWidget::showNameBar, layout, &Layout::showNames);
        showNamesAction->setChecked(layout->nameBarVisible());
        nameBarLayout = layout;
    }
    // Emitted on every tab change, since a session stores which tab is current.
    emit sessionModified();
}

void VideoDisplayWidget::showNames(bool show)
{
    emit showNameBar(show);
    emit sessionModified();
}

void VideoDisplayWidget::clear()
{
    if (sequenceWindow)
        sequenceWindow->dismiss();
    // Walks from the last tab to the first so removeTab does not shift tabs still to visit; each
    // layout's full-screen window is dismissed and its streams closed, and the fixed tab stays.
    for (int i = count() - 1; i >= 0; --i) {
        Layout* layout = qobject_cast<Layout*>(widget(i));
        if (!layout)
            continue;
        if (FullscreenWidget* w = layout->fullscreenWindow())
            w->dismiss();
        layout->closeAllStreams();
        removeTab(i);
        layout->deleteLater();
    }
}

// --- commands --------------------------------------------------------------------

void VideoDisplayWidget::handleShowSelectedCameras(int tile)
{
    // tile is the tile to start from, -1 when called from a menu or double click. With cameras
    // selected: no current layout (fixed tab shown) gives a new tab sized to them; a layout that
    // can take them shows them; otherwise a new tab if the preference says so, a replacement on a
    // 1x1 tab for one camera, or else the user is asked.
    if (!treeManager || !treeManager->liveTree())
        return;
    QList<CameraKey> cameras;
    treeManager->getSelectedCameras(treeManager->liveTree(), cameras);
    if (cameras.isEmpty()) {
        const QString title = tr("Show Selected Cameras");
        const QString text = tr("No cameras selected. Please add a NVR or select cameras from an existing NVR.");
        // With recorders present a plain notice is enough; with none, dismissing the notice opens
        // the Add NVR step.
        if (treeManager->numDvrs() != 0) {
            Prompter::instance().inform(this, title, text);
            return;
        }
        // Add NVR opens once the notice is dismissed.
        Prompter::instance().ask(this, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok, this,
                                 [this](QMessageBox::StandardButton) { addDvrAfterNotice(); });
        return;
    }
    const int n = cameras.size();
    Layout* layout = currentLayout();
    if (!layout) {
        Layout* created = createNewTabForCountWithTitle(n, determineTabTitle(), 0, 0);
        created->displayAllCameras(cameras);
        return;
    }
    if (layout->canDisplayCameras(cameras)) {
        // The guard tells whether the layout still exists after showing the cameras, before it is
        // touched again.
        QPointer<Layout> guard(layout);
        layout->displaySelectedCamerasStartingWithTile(cameras, tile);
        // A 1x1 tab is renamed after the camera just shown.
        if (guard && layout->getDimension() == 1) {
            const int at = indexOf(layout);
            if (at >= 0)
                setTabText(at, determineTabTitle());
        }
        return;
    }
    if (prefs.getNewLayoutIfNeeded()) {
        createNewTabForCountWithTitle(n, determineTabTitle(), 0, 0)->displayAllCameras(cameras);
        return;
    }
    // A 1x1 tab already showing a camera: the old one is cleared, the new one shown, and the tab
    // renamed.
    if (layout->getDimension() == 1 && n == 1) {
        const QString title = determineTabTitle();
        layout->clearTile(0);
        layout->displaySelectedCamerasStartingWithTile(cameras, tile);
        const int at = indexOf(layout);
        if (at >= 0)
            setTabText(at, title);
        return;
    }
    // The layout may be gone before the answer, so the callback holds a guard and a copy of the
    // cameras: Yes opens a new tab with all of them, No shows what fits from tile in the old
    // layout, and any other answer does nothing.
    const QPointer<Layout> guard(layout);
    Prompter::instance().ask(
        this, QMessageBox::Warning, tr("Show Selected Cameras"),
        tr("There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If "
           "not, only a subset of cameras will be displayed."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this,
        [this, guard, cameras, n, tile](QMessageBox::StandardButton answer) {
            if (answer == QMessageBox::Yes)
                createNewTabForCountWithTitle(n, determineTabTitle(), 0, 0)->displayAllCameras(cameras);
            else if (answer == QMessageBox::No && guard)
                guard->displaySelectedCamerasStartingWithTile(cameras, tile);
        });
}

void VideoDisplayWidget::addDvrAfterNotice()
{
    if (treeManager)
        treeManager->addDvr();
}

void VideoDisplayWidget::showSelectedCameras()
{
    handleShowSelectedCameras(-1);
}

void VideoDisplayWidget::showAllCameras()
{
    if (!treeManager || !treeManager->liveTree())
        return;
    QList<CameraKey> cameras;
    treeManager->getAllCameras(treeManager->liveTree(), cameras);
    if (cameras.isEmpty()) {
        // Add NVR opens once the notice is dismissed.
        Prompter::instance().ask(this, QMessageBox::Information, tr("Show All Cameras"),
                                 tr("There are no NVRs. Please add a NVR first."), QMessageBox::Ok, QMessageBox::Ok,
                                 this, [this](QMessageBox::StandardButton) { addDvrAfterNotice(); });
        return;
    }
    int n = cameras.size();
    // For 40 cameras the user is told, the tab is sized for 36 (6x6), and the full list of 40 is
    // still passed on; n only sizes the tab.
    if (n > kMaxShownCameras) {
        Prompter::instance().inform(this, tr("Too Many Cameras"),
                                    tr("The number of cameras exceed the total number of cameras that can be "
                                       "displayed at one time. Only a subset of cameras will be displayed."));
        n = kMaxShownCameras;
    }
    createNewTabForCountWithTitle(n, tr("All Cameras"), 0, 0)->displayAllCameras(cameras);
}

void VideoDisplayWidget::doubleClick()
{
    handleShowSelectedCameras(-1);
    emit sessionModified();
}

bool VideoDisplayWidget::takeDrop(QString, int tileNumber)
{
    bool result = false;
    // Drops use the tree's selection, not the drop text. On the fixed tab a drop builds a layout;
    // on a layout an invalid tile returns false, an occupied tile with one selected camera is
    // replaced from that tile, several selected cameras go through the usual path from -1, and an
    // empty tile starts the cameras there.
    if (currentWidget() == newLayoutTab) {
        handleShowSelectedCameras(tileNumber);
        result = true;
    } else if (Layout* layout = currentLayout()) {
        if (!layout->isValidTile(tileNumber)) {
            result = false;
        } else if (layout->isTileOccupied(tileNumber) && treeManager && treeManager->liveTree()) {
            QList<CameraKey> cameras;
            treeManager->getSelectedCameras(treeManager->liveTree(), cameras);
            if (cameras.size() == 1) {
                if (layout->getDimension() == 1) {
                    const int at = indexOf(layout);
                    if (at >= 0)
                        setTabText(at, determineTabTitle());
                }
                result = layout->displaySelectedCamerasStartingWithTile(cameras, tileNumber);
            } else {
                handleShowSelectedCameras(-1);
                result = true;
            }
        } else {
            handleShowSelectedCameras(tileNumber);
            result = true;
        }
    }
    // Emitted for every drop, even one that returned false.
    emit sessionModified();
    return result;
}

void VideoDisplayWidget::makeFullscreen()
{
    Layout* layout = currentLayout();
    if (!layout) {
        Prompter::instance().inform(this, tr("Sequence"),
                                    tr("Please open a layout and populate it with video before using Sequence."));
        return;
    }
    // The turn time is passed as a function so a preference changed during the sequence applies
    // from the next time it is read.
    layout->runSequence(prefs.getTourSelected(), [this] { return prefs.getTourTime(); });
}

void VideoDisplayWidget::tourAll()
{
    // Only one sequence at a time; a second call while one runs does nothing.
    if (sequenceOpen || !treeManager || !treeManager->liveTree())
        return;
    QList<CameraKey> cameras;
    treeManager->getAllCameras(treeManager->liveTree(), cameras);
    const int total = cameras.size();
    if (total == 0) {
        Prompter::instance().inform(this, tr("Sequence"), tr("There are no cameras to Sequence."));
        return;
    }
    QPointer<Layout> layout = currentLayout();
    // The current grid's streams stop while the sequence window runs; finish starts them again if
    // the grid still exists.
    if (layout)
        layout->stopAllStreams();
    FullscreenWidget* window = new FullscreenWidget(this);
    sequenceWindow = window;
    sequenceOpen = true;
    sequenceSuspended = false;
    window->show();
    window->raise();
    window->activateWindow();
    window->setPlaybackToolVisible(false);
    window->setWindowTitle(tr("Sequence: 1 of 1"));

    // A single camera is shown at once with no turns, and the "1 of 1" title stays.
    if (total == 1) {
        window->windowTile()->streamControl()->displayCamera(cameras.first(), treeManager, true, false);
    } else {
        FullscreenWidget::Sequence sequence;
        sequence.manager = treeManager;
        sequence.count = total;
        DvrTreeWidgetManager* manager = treeManager;
        // The window asks for cameras by index; the list is copied into the closures, so it lives
        // as long as the sequence does.
        sequence.usable = [manager, cameras](int i) { return manager->cameraUsable(cameras.at(i)); };
        sequence.cameraAt = [cameras](int i) { return cameras.at(i); };
        // Read from this widget, so stopVideoDisplay can pause and resume the turns.
        sequence.suspended = [this] { return sequenceSuspended; };
        sequence.turnSeconds = [this] { return prefs.getTourTime(); };
        sequence.title = tr("Sequence: %1 of %2");
        sequence.total = total;
        sequence.offline = tr("ALL CAMERAS ARE OFFLINE");
        window->startSequence(std::move(sequence));
    }
    // Not waited for: the layout comes back when the window is done. The
    // window is this widget's child, so it never outlives it.
    QPointer<FullscreenWidget> guard(window);
    auto finish = [this, guard, layout] {
        // Does nothing unless the window still exists and is the current sequence window, so a
        // late or repeated windowDone is ignored after the reset below.
        if (!guard || guard != sequenceWindow)
            return;
        guard->windowTile()->streamControl()->clearDisplay();
        guard->hide();
        guard->deleteLater();
        if (layout)
            layout->startAllStreams();
        sequenceOpen = false;
        sequenceSuspended = false;
        sequenceWindow = nullptr;
    };
    connect(window, &FullscreenWidget::windowDone, this, finish);
    // A window that finished before the connection was made sent its windowDone unheard, so finish
    // runs at once.
    if (window->isFinished())
        finish();
}

void VideoDisplayWidget::selectAll()
{
    if (Layout* layout = currentLayout())
        layout->selectAll();
}

void VideoDisplayWidget::unselectAll()
{
    if (Layout* layout = currentLayout())
        layout->unselectAll();
}

void VideoDisplayWidget::suspendTopLayoutStreams()
{
    if (Layout* layout = currentLayout())
        layout->stopAllStreams();
}

void VideoDisplayWidget::resumeTopLayoutStreams()
{
    if (Layout* layout = currentLayout())
        layout->startAllStreams();
}

void VideoDisplayWidget::stopVideoDisplay(bool stop)
{
    // While a sequence runs, only its window's tile stops or starts, and the suspended flag the
    // sequence reads is set; the grid underneath is left as it is.
    if (sequenceOpen && sequenceWindow) {
        sequenceSuspended = stop;
        if (stop)
            sequenceWindow->windowTile()->streamControl()->stopStream();
        else
            sequenceWindow->windowTile()->streamControl()->startStream();
        return;
    }
    if (Layout* layout = currentLayout())
        layout->stopVideoDisplay(stop);
}

bool VideoDisplayWidget::isVideoDisplayed()
{
    // A running sequence counts as showing video even when the current tab is empty.
    if (sequenceOpen)
        return true;
    Layout* layout = currentLayout();
    return layout && layout->isVideoDisplayed();
}

bool VideoDisplayWidget::canRemoveDvr(DvrProxy* proxy)
{
    // A recorder cannot be removed while any layout's tile or the sequence tile is still setting
    // up a stream on it; a null proxy may always be removed.
    if (!proxy)
        return true;
    for (int i = 0; i < count(); ++i) {
        Layout* layout = qobject_cast<Layout*>(widget(i));
        if (layout && layout->tilesUnderConstruction(proxy))
            return false;
    }
    if (sequenceWindow && sequenceWindow->windowTile()->streamUnderConstruction(proxy))
        return false;
    return true;
}

void VideoDisplayWidget::setIPCViewerFactory(IPCViewerFactory factory)
{
    ipcViewerFactory() = std::move(factory);
}

void VideoDisplayWidget::showIPCViewer(QByteArray& geometry)
{
    if (!ipcViewerFactory())
        return;
    if (ipcWindow) {
        // One tool at a time: a second request brings it to the front.
        ipcWindow->raise();
        ipcWindow->activateWindow();
        return;
    }
    // The grid stops before the tool is made and starts again at once if the factory returns no
    // window.
    QPointer<Layout> layout = currentLayout();
    if (layout)
        layout->stopAllStreams();
    QPointer<QWidget> window = ipcViewerFactory()(this, geometry);
    if (!window) {
        if (layout)
            layout->startAllStreams();
        return;
    }
    ipcWindow = window;
    // Not waited for: the grid starts again once the tool is hidden or gone.
    whenWindowEnds(window, this, [this, window, layout] {
        // The destructor clears ipcWindow before deleting the tool, so this callback then returns
        // without touching the grid.
        if (!ipcWindow || ipcWindow != window)
            return;   // the live view is going: nothing to start again
        ipcWindow = nullptr;
        if (window)
            window->deleteLater();
        if (layout)
            layout->startAllStreams();
    });
    window->show();
    // window is a guard: showing it may lead to its deletion, so every later use checks it first.
    if (window) {
        window->raise();
        window->activateWindow();
    }
    // A tool dismissed while it was being shown is hidden now, which ends it through the callback
    // above.
    if (window && ipcWindow == window && window->property("dismissed").toBool())
        window->hide();
}

// Layouts in session files are written by the session code; these keep
// the entry points the shell calls.
// Layout entries of a session: "count" and one "layout<i>" per tab, each
// enciphered on its own (SessionEntries gives their plain text). Files written
// with percent-encoded titles hold "titles" = "Titles:percent" in the group.
namespace {
// Written into every saved group; restoring reads titles as percent-encoded only when this exact
// marker is found.
const QString TitlesMarker = QStringLiteral("Titles:percent");

QString layoutText(const Layout* layout)
{
    // Names count as shown only when the user set them, not when the tool forced them. A 2x2
    // layout with names gives ".d 2 .ni 4 .nb 1 .t " followed by "i key " for tiles 0 to 3.
    const int n = layout->getTileCount();
    const bool names = layout->nameBarVisible() && !layout->namesForcedByTool();
    QString text = QStringLiteral(".d %1 .ni %2 .nb %3 .t ").arg(layout->getDimension()).arg(n).arg(names ? 1 : 0);
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("%1 %2 ").arg(i).arg(layout->getCameraKey(i).toStored());
    return text;
}
} // namespace

bool VideoDisplayWidget::saveSettings(QSettings& settings, SimpleCrypt* cipher)
{
    EncipheredGroup group(settings, cipher, QStringLiteral("Layouts"));
    const int n = count();
    // The count and marker go first, then one entry per tab in tab order, the fixed tab included
    // as a token; the first failed store ends the loop and the result is false.
    bool ok = group.storeCount(n) && group.store(QStringLiteral("titles"), TitlesMarker);
    for (int i = 0; ok && i < n; ++i) {
        const auto* layout = qobject_cast<const Layout*>(widget(i));
        const QString title = layout ? SessionEntries::encodeTitle(tabText(i)) : SessionEntries::fixedTabToken();
        // For the current tab at index 2 this gives "<title> .i 2 .c 1 " followed by the layout
        // text.
        QString entry = title + QStringLiteral(" .i %1").arg(i) + (i == currentIndex() ? QStringLiteral(" .c 1 ")
                                                                                        : QStringLiteral(" .c 0 "));
        if (layout)
            entry += layoutText(layout);
        ok = group.store(QStringLiteral("layout%1").arg(i), entry);
    }
    return ok;
}

bool VideoDisplayWidget::restoreFromSettings(QSettings& settings, SimpleCrypt* cipher)
{
    const EncipheredGroup group(settings, cipher, QStringLiteral("Layouts"));
    int n = -1;
    bool damaged = false;
    // An unreadable count is inferred from the entry keys: with layout0 and layout3 present, n
    // becomes 4 and the missing layout1 and layout2 mark the session damaged below.
    if (!group.readCount(n) || n < 0) {
        // The entries are still read, as far as their keys go.
        damaged = true;
        n = 0;
        const QRegularExpression entryKey(QStringLiteral("^layout(\\d{1,6})$"));
        for (const QString& key : group.childKeys()) {
            const auto match = entryKey.match(key);
            if (match.hasMatch())
                n = std::max(n, match.captured(1).toInt() + 1);
        }
    }
    // At most MaxStoredTabs entries are read; a larger count marks damage.
    if (n > SessionEntries::MaxStoredTabs) {
        damaged = true;
        n = SessionEntries::MaxStoredTabs;
    }

    bool percent = false;
    if (group.contains(QStringLiteral("titles"))) {
        QString marker;
        if (group.read(QStringLiteral("titles"), marker)) {
            percent = marker == TitlesMarker;
        } else {
            damaged = true;
            // An unreadable marker is taken as the percent marker.
            percent = true;   // the only marker ever written
        }
    }

    // Keys other than the entries counted held something that cannot be used.
    for (const QString& key : group.childKeys()) {
        if (key == QLatin1String("count") || key == QLatin1String("titles"))
            continue;
        bool numeric = false;
        const int k = key.startsWith(QLatin1String("layout")) ? key.mid(6).toInt(&numeric) : -1;
        // Any key besides count, titles and a canonical layoutK with K below n marks damage;
        // "layout01" fails because it differs from "layout1".
        if (!numeric || k < 0 || k >= n || key != QStringLiteral("layout%1").arg(k))
            damaged = true;
    }

    // Entries are read last to first. Until the fixed tab's entry is met, each goes to index 1,
    // just after the fixed tab and before the ones already added, so saved order is kept; after
    // it, each goes to index 0, ahead of the fixed tab.
    int insertAt = 1;
    int current = -1;
    for (int k = n - 1; k >= 0; --k) {
        const QString key = QStringLiteral("layout%1").arg(k);
        QString plain;
        if (!group.contains(key)) {
            damaged = true;   // counted but gone
            continue;
        }
        SessionEntries::Layout entry;
        if (!group.read(key, plain) || !SessionEntries::parseLayoutEntry(plain, percent, entry)) {
            damaged = true;
            continue;
        }
        // The stored index is used as is, and only if it lies within the tabs restored.
        if (entry.current)
            current = entry.index;
        if (entry.fixedTab) {
            insertAt = 0;
            continue;
        }
        const QList<int>& cameras = entry.cameras;
        const QString title = entry.title;
        Layout* layout = createNewTabForCountWithTitle(entry.tiles, title, insertAt, entry.names);
        // createNewTabForCountWithTitle turns an empty title into "NxN", so the stored title is
        // set again here.
        setTabText(indexOf(layout), title);   // an empty title stays empty
        layout->showStoredCameras(cameras);
        // Only the first entry's layout keeps streaming, and only when it was the current tab;
        // every other restored layout is stopped.
        if (!(k == 0 && entry.current))
            layout->stopAllStreams();
    }
    if (current >= 0 && current < count())
        setCurrentIndex(current);
    // False when anything was skipped or looked wrong, though every entry that parsed is still
    // restored.
    return !damaged;
}

// --- tile context menu ---------------------------------------------------------------

// A right click outside the tiles: the tab's and the grid's entries (the
// tiles open the menu themselves).
void VideoDisplayWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens only on a layout tab, not on the fixed tab.
    if (currentLayout())
        tileMenu->popUp(this, event->globalPos());
}

TileMenu::Grid* VideoDisplayWidget::menuGrid() const
{
    // Null on the fixed tab, where the current widget is not a Layout.
    return currentLayout();
}

void VideoDisplayWidget::addCameraEntries(QMenu* menu, TileWidget* tile)
{
    const QString texts[7] = {tr("Playback this camera 1 minute ago"),   tr("Playback this camera 5 minutes ago"),
                              tr("Playback this camera 10 minutes ago"), tr("Playback this camera 15 minutes ago"),
                              tr("Playback this camera 20 minutes ago"), tr("Playback this camera 25 minutes ago"),
                              tr("Playback this camera 30 minutes ago")};
    QMenu* instant = menu->addMenu(tr("Instant Playback"));
    // Each entry keeps a guard on the tile and the camera it showed when the menu opened; when
    // triggered, it does nothing if the tile is gone or now shows another camera.
    const QPointer<TileWidget> guard(tile);
    const CameraKey camera = tile->streamControl()->key();
    for (int i = 0; i < 7; ++i) {
        const int minutes = kInstantMinutes[i];
        connect(instant->addAction(texts[i]), &QAction::triggered, this, [this, guard, camera, minutes] {
            if (guard && guard->streamControl()->key() == camera)
                emit instantPlayback(camera, guard->getCameraName(), minutes);
        });
    }
    menu->addSeparator();
}

void VideoDisplayWidget::addWindowEntries(QMenu* menu)
{
    menu->addAction(changeTitleAction);
    menu->addAction(showNamesAction);
    menu->addSeparator();
}

void VideoDisplayWidget::tileVideoRemoved(int tilenum)
{
    // The layout that sent the signal, or the current one when called directly.
    Layout* layout = qobject_cast<Layout*>(sender());
    if (!layout)
        layout = currentLayout();
    if (layout)
        layout->clearTile(tilenum);
}
