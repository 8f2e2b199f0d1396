#include "app/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/centralwidget.h"
#include "app/mainwindow.h"

// Texts keep the window's translation context ("MainWindow").

MainMenus::MainMenus(MainWindow* window, CentralWidget* central, bool sessions)
    : window(window)
    , central(central)
{
    createActions(sessions);
    createMenus();
    createToolBar(sessions);
}

void MainMenus::setSessionsVisible(bool sessions)
{
    sessionToolBarSeparator->setVisible(sessions);
    newSessionAction->setVisible(sessions);
    openSessionAction->setVisible(sessions);
    saveSessionAction->setVisible(sessions);
    saveSessionAsAction->setVisible(sessions);
}

void MainMenus::createActions(bool sessions)
{
    QMainWindow* owner = window;
    auto make = [owner](const char* text, const char* icon, const char* tip) {
        auto* action = new QAction(MainWindow::tr(text), owner);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        action->setStatusTip(MainWindow::tr(tip));
        return action;
    };

    newSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "New Session"), ":/new.png",
                            QT_TRANSLATE_NOOP("MainWindow", "Create a new session"));
    newSessionAction->setIconText(MainWindow::tr("New Session"));
    newSessionAction->setShortcut(QKeySequence::New);
    newSessionAction->setVisible(sessions);
    QObject::connect(newSessionAction, &QAction::triggered, window, &MainWindow::newSession);

    openSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "Open Session"), ":/open.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Open an existing session"));
    openSessionAction->setIconText(MainWindow::tr("Open Session"));
    openSessionAction->setShortcut(QKeySequence::Open);
    openSessionAction->setVisible(sessions);
    QObject::connect(openSessionAction, &QAction::triggered, window, &MainWindow::openSession);

    saveSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "Save Session"), ":/save.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Save the current session"));
    saveSessionAction->setIconText(MainWindow::tr("Save Session"));
    saveSessionAction->setShortcut(QKeySequence::Save);
    saveSessionAction->setVisible(sessions);
    QObject::connect(saveSessionAction, &QAction::triggered, window, &MainWindow::saveSession);

    saveSessionAsAction = make(QT_TRANSLATE_NOOP("MainWindow", "Save Session As..."), ":/save.png",
                               QT_TRANSLATE_NOOP("MainWindow", "Save the current session as a new session"));
    saveSessionAsAction->setShortcut(QKeySequence::SaveAs);
    saveSessionAsAction->setVisible(sessions);
    QObject::connect(saveSessionAsAction, &QAction::triggered, window, &MainWindow::saveSessionAs);

    quitAction = make(QT_TRANSLATE_NOOP("MainWindow", "Quit"), ":/logo.png",
                      QT_TRANSLATE_NOOP("MainWindow", "Exit the application"));
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    quitAction->setMenuRole(QAction::QuitRole);
    QObject::connect(quitAction, &QAction::triggered, window, &MainWindow::quit);

    for (QAction*& entry : recentSessionActions) {
        entry = new QAction(owner);
        entry->setVisible(false);
        QObject::connect(entry, &QAction::triggered, window, &MainWindow::openRecentSession);
    }

    selectAllAction = make(QT_TRANSLATE_NOOP("MainWindow", "Select All"), nullptr,
                           QT_TRANSLATE_NOOP("MainWindow", "Select all tiles"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    QObject::connect(selectAllAction, &QAction::triggered, central, &CentralWidget::selectAll);
    unselectAllAction = make(QT_TRANSLATE_NOOP("MainWindow", "Unselect All"), nullptr,
                             QT_TRANSLATE_NOOP("MainWindow", "Unselect all tiles"));
    unselectAllAction->setShortcut(QKeySequence::Undo);
    QObject::connect(unselectAllAction, &QAction::triggered, central, &CentralWidget::unselectAll);

    addDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Add NVR"), ":/addDvr.png",
                        QT_TRANSLATE_NOOP("MainWindow", "Add a NVR to the current session"));
    addDvrAction->setIconText(MainWindow::tr("Add NVR", "tool bar"));
    QObject::connect(addDvrAction, &QAction::triggered, window, &MainWindow::addDvr);
    editDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Edit NVR"), ":/removeDvr.png",
                         QT_TRANSLATE_NOOP("MainWindow", "Edit NVR information"));
    editDvrAction->setIconText(MainWindow::tr("Edit NVR"));
    QObject::connect(editDvrAction, &QAction::triggered, window, &MainWindow::editDvr);
    removeDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Remove NVR"), ":/removeDvr.png",
                           QT_TRANSLATE_NOOP("MainWindow", "Remove a NVR from the current session"));
    removeDvrAction->setIconText(MainWindow::tr("Remove NVR", "tool bar"));
    QObject::connect(removeDvrAction, &QAction::triggered, window, &MainWindow::removeDvr);

    preferencesAction = make(QT_TRANSLATE_NOOP("MainWindow", "Preferences..."), ":/logo.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Examine and set preferences"));
    preferencesAction->setMenuRole(QAction::PreferencesRole);
    QObject::connect(preferencesAction, &QAction::triggered, window, &MainWindow::setPreferences);
    settingsAction = make(QT_TRANSLATE_NOOP("MainWindow", "NVR Settings"), ":/settings.png",
                          QT_TRANSLATE_NOOP("MainWindow", "Open NVR settings window"));
    settingsAction->setIconText(MainWindow::tr("NVR Settings", "tool bar"));
    QObject::connect(settingsAction, &QAction::triggered, window, &MainWindow::openSettings);

    showToolbarAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Tool Bar"), nullptr,
                             QT_TRANSLATE_NOOP("MainWindow", "Show or hide the tool bar"));
    showToolbarAction->setCheckable(true);
    showToolbarAction->setChecked(true);
    QObject::connect(showToolbarAction, &QAction::triggered, window, &MainWindow::showToolbar);
    showStatusbarAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Status Bar"), nullptr,
                               QT_TRANSLATE_NOOP("MainWindow", "Show or hide the status bar"));
    showStatusbarAction->setCheckable(true);
    showStatusbarAction->setChecked(true);
    QObject::connect(showStatusbarAction, &QAction::triggered, window, &MainWindow::showStatusBar);
    showDvrsAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Devices"), nullptr,
                          QT_TRANSLATE_NOOP("MainWindow", "Show or hide the device information pane"));
    showDvrsAction->setCheckable(true);
    showDvrsAction->setChecked(true);
    QObject::connect(showDvrsAction, &QAction::triggered, central, &CentralWidget::setLeftPaneVisibility);

    // The tool bar's labels are translated on their own ("tool bar"), shorter
    // where a language needs it to keep every button in view.
    auto withTip = [](QAction* action, const QString& label) {
        action->setIconText(label);
        action->setToolTip(action->text());
        return action;
    };
    showSelectedAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Show Selected"), ":/showSelected.png",
                                      QT_TRANSLATE_NOOP("MainWindow", "Show selected cameras in a layout")),
                                 MainWindow::tr("Show Selected", "tool bar"));
    QObject::connect(showSelectedAction, &QAction::triggered, central, &CentralWidget::showSelectedCameras);
    showAllAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Show All"), ":/showAll.png",
                                 QT_TRANSLATE_NOOP("MainWindow", "Show all cameras in a new layout")),
                            MainWindow::tr("Show All", "tool bar"));
    QObject::connect(showAllAction, &QAction::triggered, central, &CentralWidget::showAllCameras);
    sequenceAction
        = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Sequence"), ":/sequenceLayout.png",
                       QT_TRANSLATE_NOOP("MainWindow", "Show a sequence of all selected cameras in fullscreen")),
                  MainWindow::tr("Sequence", "tool bar"));
    QObject::connect(sequenceAction, &QAction::triggered, central, &CentralWidget::fullscreen);
    sequenceAllAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Sequence All"), ":/sequenceAll.png",
                                     QT_TRANSLATE_NOOP("MainWindow", "Show a sequence of all cameras in fullscreen")),
                                MainWindow::tr("Sequence All", "tool bar"));
    QObject::connect(sequenceAllAction, &QAction::triggered, central, &CentralWidget::tourAll);
    playbackToolAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Playback Tool"), ":/pbtool.png",
                                      QT_TRANSLATE_NOOP("MainWindow", "Show the Playback Controls")),
                                 MainWindow::tr("Playback Tool", "tool bar"));
    QObject::connect(playbackToolAction, &QAction::triggered, window, &MainWindow::showPlaybackTool);
    ipcToolAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "IP Camera Tool"), ":/highResCam.png",
                                 QT_TRANSLATE_NOOP("MainWindow", "Open IP Camera Viewer Tool")),
                            MainWindow::tr("IP Camera Tool", "tool bar"));
    QObject::connect(ipcToolAction, &QAction::triggered, window, &MainWindow::showIPCViewer);
    backupDownloadAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Backup Download Progress"), ":/backup.png",
                                        QT_TRANSLATE_NOOP("MainWindow", "Backup download progress window")),
                                   MainWindow::tr("Downloads", "tool bar"));
    backupDownloadAction->setVisible(false);
    QObject::connect(backupDownloadAction, &QAction::triggered, window, &MainWindow::showBackupDownloadWindow);
    aboutAction = make(QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr,
                       QT_TRANSLATE_NOOP("MainWindow", "About Zelo Viewer..."));
    aboutAction->setMenuRole(QAction::AboutRole);
    QObject::connect(aboutAction, &QAction::triggered, window, &MainWindow::about);
}

void MainMenus::createMenus()
{
    fileMenu = window->menuBar()->addMenu(MainWindow::tr("File"));
    fileMenu->addAction(newSessionAction);
    fileMenu->addAction(openSessionAction);
    fileMenu->addAction(saveSessionAction);
    fileMenu->addAction(saveSessionAsAction);
    recentSessionsSeparator = fileMenu->addSeparator();
    recentSessionsSeparator->setVisible(false);
    for (QAction* entry : recentSessionActions)
        fileMenu->addAction(entry);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    editMenu = window->menuBar()->addMenu(MainWindow::tr("Edit"));
    editMenu->addAction(selectAllAction);
    editMenu->addAction(unselectAllAction);
    editMenu->addSeparator();
    editMenu->addAction(addDvrAction);
    editMenu->addAction(editDvrAction);
    editMenu->addAction(removeDvrAction);
    editMenu->addAction(settingsAction);
    editMenu->addSeparator();
    editMenu->addAction(preferencesAction);

    viewMenu = window->menuBar()->addMenu(MainWindow::tr("View"));
    viewMenu->addAction(showToolbarAction);
    viewMenu->addAction(showStatusbarAction);
    viewMenu->addAction(showDvrsAction);
    viewMenu->addSeparator();
    viewMenu->addAction(showSelectedAction);
    viewMenu->addAction(showAllAction);
    viewMenu->addSeparator();
    viewMenu->addAction(sequenceAction);
    viewMenu->addAction(sequenceAllAction);

    toolsMenu = window->menuBar()->addMenu(MainWindow::tr("Tools"));
    toolsMenu->addAction(playbackToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(ipcToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(backupDownloadAction);

    helpMenu = window->menuBar()->addMenu(MainWindow::tr("Help"));
    helpMenu->addAction(aboutAction);
}

void MainMenus::createToolBar(bool sessions)
{
    toolBar = window->addToolBar(MainWindow::tr("Zelo Viewer Tool Bar"));
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    toolBar->setFloatable(false);
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar->addAction(addDvrAction);
    toolBar->addAction(removeDvrAction);
    toolBar->addSeparator();
    toolBar->addAction(showSelectedAction);
    toolBar->addAction(showAllAction);
    toolBar->addSeparator();
    toolBar->addAction(sequenceAction);
    toolBar->addAction(sequenceAllAction);
    toolBar->addSeparator();
    toolBar->addAction(playbackToolAction);
    toolBar->addAction(ipcToolAction);
    toolBar->addSeparator();
    toolBar->addAction(settingsAction);
    toolBar->addAction(backupDownloadAction);
    sessionToolBarSeparator = toolBar->addSeparator();
    sessionToolBarSeparator->setVisible(sessions);
    toolBar->addAction(newSessionAction);
    toolBar->addAction(openSessionAction);
    toolBar->addAction(saveSessionAction);
}
