#ifndef MAINMENUS_H
#define MAINMENUS_H

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's actions, its menus (File, Edit, View, Tools, Help) and
// its tool bar, built once into the window it is given (which owns them as
// Qt children). It connects nothing: the window wires the actions to its own
// slots and to the central widget's. The session actions show only while
// sessions are enabled.
//
// GUI thread only.
class MainMenus
{
public:
    static constexpr int MaxRecentShown = 7;

    MainMenus(QMainWindow* owner, bool sessionsEnabled);
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    void setSessionsVisible(bool sessions);

    // The actions the window wires to its slots, created once with the
    // menus; handed out read-only, their pointers never change.
    struct Actions {
        QAction* newSessionAction = nullptr;
        QAction* openSessionAction = nullptr;
        QAction* saveSessionAction = nullptr;
        QAction* saveSessionAsAction = nullptr;
        QAction* quitAction = nullptr;
        QAction* recentSessionActions[MaxRecentShown] = {};
        QAction* recentSessionsSeparator = nullptr;
        QAction* selectAllAction = nullptr;
        QAction* unselectAllAction = nullptr;
        QAction* addDvrAction = nullptr;
        QAction* editDvrAction = nullptr;
        QAction* removeDvrAction = nullptr;
        QAction* preferencesAction = nullptr;
        QAction* settingsAction = nullptr;
        QAction* showToolbarAction = nullptr;
        QAction* showStatusbarAction = nullptr;
        QAction* showDvrsAction = nullptr;
        QAction* showSelectedAction = nullptr;
        QAction* showAllAction = nullptr;
        QAction* sequenceAction = nullptr;
        QAction* sequenceAllAction = nullptr;
        QAction* playbackToolAction = nullptr;
        QAction* ipcToolAction = nullptr;
        QAction* backupDownloadAction = nullptr;
        QAction* aboutAction = nullptr;
    };
    const Actions& actions() const { return acts; }
    QToolBar* toolBar() const { return mainToolBar; }

private:
    void createActions(QMainWindow* owner, bool sessions);
    void createMenus(QMainWindow* owner);
    void createToolBar(QMainWindow* owner, bool sessions);

    Actions acts;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QToolBar* mainToolBar = nullptr;
    QAction* sessionToolBarSeparator = nullptr;
};

#endif // MAINMENUS_H
