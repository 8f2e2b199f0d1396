#ifndef VIDEODISPLAYWIDGET_H
#define VIDEODISPLAYWIDGET_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QTabWidget>

#include <functional>

#include "live/fullscreenwidget.h"
#include "common/camerakey.h"
#include "live/tilemenu.h"

class DvrProxy;
class DvrTreeWidgetManager;
class FullscreenWidget;
class Layout;
class NewTab;
class Preferences;
class QAction;
class QMenu;
class SimpleCrypt;
class TileWidget;
class ToolContainerWidget;

// The live view: a tab widget whose tabs are live layouts plus the fixed
// "Create New Layout" page. It turns the main window's commands, the device
// tree's double clicks and drops and the tiles' context menu into layout
// operations, runs the Sequence of all cameras and answers the shell's idle
// suspension and recorder-removal questions. It reads the preferences it is
// handed, which outlive it. Its tiles' menu (TileMenu) acts on the current
// layout; the view adds Instant Playback for the camera, and Change Tab Title
// and Show Camera Name.
//
// GUI thread only.
class VideoDisplayWidget : public QTabWidget, private TileMenu::Host
{
    Q_OBJECT
public:
    explicit VideoDisplayWidget(const Preferences& prefs, QWidget* parent = nullptr);
    ~VideoDisplayWidget() override;

    void setDvrWidgetManager(DvrTreeWidgetManager* manager);
    void setToolContainer(ToolContainerWidget* container);

    // False while a tile of a layout tab (or the Sequence window) has a
    // stream under construction on that recorder; true otherwise, also for
    // a null proxy.
    bool canRemoveDvr(DvrProxy* proxy);
    // Removes every layout tab except "Create New Layout"; their streams
    // are given back first.
    void clear();

    void showSelectedCameras();
    void showAllCameras();
    // Stops the current layout's streams and shows the IP camera tool
    // without waiting for it; the streams start again once the tool is
    // hidden or gone. While it is up, a further call only raises it.
    void showIPCViewer(QByteArray& geometry);
    bool isIPCViewerOpen() const { return !ipcWindow.isNull(); }
    void suspendTopLayoutStreams();
    void resumeTopLayoutStreams();
    bool isVideoDisplayed();
    void stopVideoDisplay(bool stop);
    bool saveSettings(QSettings& settings, SimpleCrypt* cipher);
    // Restores every layout entry that reads correctly (at most
    // SessionEntries::MaxStoredTabs); false when something was left out (an
    // entry that does not read or is missing, a key that is no entry). Tells
    // nobody: the caller tells the user.
    bool restoreFromSettings(QSettings& settings, SimpleCrypt* cipher);

    Layout* createNewTabForCountWithTitle(int count, QString title, int index, int showNames);
    QString determineTabTitle();
    void handleShowSelectedCameras(int tile);
    // The layout of the current tab, null on "Create New Layout".
    Layout* currentLayout() const;
    NewTab* newTab() const { return newLayoutTab; }
    bool isSequenceOpen() const { return sequenceOpen; }
    FullscreenWidget* sequenceWindowWidget() const { return sequenceWindow; }

    // The IP camera tool window, made by the tool's own code (the window is
    // done once it hides or goes away).
    using IPCViewerFactory = std::function<QWidget*(QWidget* parent, QByteArray& geometry)>;
    static void setIPCViewerFactory(IPCViewerFactory factory);

signals:
    void showNameBar(bool show);
    void instantPlayback(CameraKey camera, QString camName, int minutes);
    // The user changed what a session keeps of the live view: its tabs,
    // their titles and names, the cameras in their layouts.
    void sessionModified();

public slots:
    void makeFullscreen();
    void tourAll();
    void showNames(bool show);
    void selectAll();
    void unselectAll();
    bool takeDrop(QString dropData, int tileNumber);
    // Shows the cameras selected in the live device tree.
    void doubleClick();
    void pbToolShown() {}
    void pbToolHidden() {}

private slots:
    void handleTabClose(int index);
    void changeTitle();
    void tab1x1();
    void tab2x2();
    void tab3x3();
    void tab4x4();
    void tab5x5();
    void tab6x6();
    void currentTabChanged(int index);
    void tileVideoRemoved(int tilenum);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Layout* newLayout(int dimension, const QString& title, int index, bool names);
    void newTabOfDimension(int dimension);
    // TileMenu::Host: the current layout, Instant Playback, the tab's entries.
    TileMenu::Grid* menuGrid() const override;
    void addCameraEntries(QMenu* menu, TileWidget* tile) override;
    void addWindowEntries(QMenu* menu) override;
    // Closes the layout's tab (its streams first) and releases it.
    void removeLayout(Layout* layout);
    // Add NVR, once the notice that there is none was dismissed.
    void addDvrAfterNotice();

    const Preferences& prefs;
    NewTab* newLayoutTab = nullptr;
    DvrTreeWidgetManager* treeManager = nullptr;
    ToolContainerWidget* toolContainer = nullptr;
    QPointer<Layout> nameBarLayout;
    QMetaObject::Connection nameBarConnection;
    bool sequenceOpen = false;
    bool sequenceSuspended = false;
    QPointer<FullscreenWidget> sequenceWindow;
    QPointer<QWidget> ipcWindow;

    TileMenu* tileMenu = nullptr;
    QAction* changeTitleAction = nullptr;
    QAction* showNamesAction = nullptr;
};

#endif // VIDEODISPLAYWIDGET_H
