#include "app/mainmenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

// Texts keep the window's translation context ("MainWindow").

MainMenus::MainMenus(QMainWindow* owner, bool sessions)
{
    createActions(owner, sessions);
    createMenus(owner);
    createToolBar(owner, sessions);
}

void MainMenus::setSessionsVisible(bool sessions)
{
    sessionToolBarSeparator->setVisible(sessions);
    newSessionAction->setVisible(sessions);
    openSessionAction->setVisible(sessions);
    saveSessionAction->setVisible(sessions);
    saveSessionAsAction->setVisible(sessions);
}

void MainMenus::createActions(QMainWindow* owner, bool sessions)
{
    auto make = [owner](const char* text, const char* icon, const char* tip) {
        auto* action = new QAction(QCoreApplication::translate("MainWindow", text), owner);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        action->setStatusTip(QCoreApplication::translate("MainWindow", tip));
        return action;
    };

    newSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "New Session"), ":/new.png",
                            QT_TRANSLATE_NOOP("MainWindow", "Create a new session"));
    newSessionAction->setIconText(QCoreApplication::translate("MainWindow", "New Session"));
    newSessionAction->setShortcut(QKeySequence::New);
    newSessionAction->setVisible(sessions);

    openSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "Open Session"), ":/open.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Open an existing session"));
    openSessionAction->setIconText(QCoreApplication::translate("MainWindow", "Open Session"));
    openSessionAction->setShortcut(QKeySequence::Open);
    openSessionAction->setVisible(sessions);

    saveSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "Save Session"), ":/save.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Save the current session"));
    saveSessionAction->setIconText(QCoreApplication::translate("MainWindow", "Save Session"));
    saveSessionAction->setShortcut(QKeySequence::Save);
    saveSessionAction->setVisible(sessions);

    saveSessionAsAction = make(QT_TRANSLATE_NOOP("MainWindow", "Save Session As..."), ":/save.png",
                               QT_TRANSLATE_NOOP("MainWindow", "Save the current session as a new session"));
    saveSessionAsAction->setShortcut(QKeySequence::SaveAs);
    saveSessionAsAction->setVisible(sessions);

    quitAction = make(QT_TRANSLATE_NOOP("MainWindow", "Quit"), ":/logo.png",
                      QT_TRANSLATE_NOOP("MainWindow", "Exit the application"));
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    quitAction->setMenuRole(QAction::QuitRole);

    for (QAction*& entry : recentSessionActions) {
        entry = new QAction(owner);
        entry->setVisible(false);
    }

    selectAllAction = make(QT_TRANSLATE_NOOP("MainWindow", "Select All"), nullptr,
                           QT_TRANSLATE_NOOP("MainWindow", "Select all tiles"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    unselectAllAction = make(QT_TRANSLATE_NOOP("MainWindow", "Unselect All"), nullptr,
                             QT_TRANSLATE_NOOP("MainWindow", "Unselect all tiles"));
    unselectAllAction->setShortcut(QKeySequence::Undo);

    addDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Add NVR"), ":/addDvr.png",
                        QT_TRANSLATE_NOOP("MainWindow", "Add a NVR to the current session"));
    addDvrAction->setIconText(QCoreApplication::translate("MainWindow", "Add NVR", "tool bar"));
    editDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Edit NVR"), ":/removeDvr.png",
                         QT_TRANSLATE_NOOP("MainWindow", "Edit NVR information"));
    editDvrAction->setIconText(QCoreApplication::translate("MainWindow", "Edit NVR"));
    removeDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Remove NVR"), ":/removeDvr.png",
                           QT_TRANSLATE_NOOP("MainWindow", "Remove a NVR from the current session"));
    removeDvrAction->setIconText(QCoreApplication::translate("MainWindow", "Remove NVR", "tool bar"));

    preferencesAction = make(QT_TRANSLATE_NOOP("MainWindow", "Preferences..."), ":/logo.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Examine and set preferences"));
    preferencesAction->setMenuRole(QAction::PreferencesRole);
    settingsAction = make(QT_TRANSLATE_NOOP("MainWindow", "NVR Settings"), ":/settings.png",
                          QT_TRANSLATE_NOOP("MainWindow", "Open NVR settings window"));
    settingsAction->setIconText(QCoreApplication::translate("MainWindow", "NVR Settings", "tool bar"));

    showToolbarAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Tool Bar"), nullptr,
                             QT_TRANSLATE_NOOP("MainWindow", "Show or hide the tool bar"));
    showToolbarAction->setCheckable(true);
    showToolbarAction->setChecked(true);
    showStatusbarAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Status Bar"), nullptr,
                               QT_TRANSLATE_NOOP("MainWindow", "Show or hide the status bar"));
    showStatusbarAction->setCheckable(true);
    showStatusbarAction->setChecked(true);
    showDvrsAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Devices"), nullptr,
                          QT_TRANSLATE_NOOP("MainWindow", "Show or hide the device information pane"));
    showDvrsAction->setCheckable(true);
    showDvrsAction->setChecked(true);

    // The tool bar's labels are translated on their own ("tool bar"), shorter
    // where a language needs it to keep every button in view.
    auto withTip = [](QAction* action, const QString& label) {
        action->setIconText(label);
        action->setToolTip(action->text());
        return action;
    };
    showSelectedAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Show Selected"), ":/showSelected.png",
                                      QT_TRANSLATE_NOOP("MainWindow", "Show selected cameras in a layout")),
                                 QCoreApplication::translate("MainWindow", "Show Selected", "tool bar"));
    showAllAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Show All"), ":/showAll.png",
                                 QT_TRANSLATE_NOOP("MainWindow", "Show all cameras in a new layout")),
                            QCoreApplication::translate("MainWindow", "Show All", "tool bar"));
    sequenceAction
        = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Sequence"), ":/sequenceLayout.png",
                       QT_TRANSLATE_NOOP("MainWindow", "Show a sequence of all selected cameras in fullscreen")),
                  QCoreApplication::translate("MainWindow", "Sequence", "tool bar"));
    sequenceAllAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Sequence All"), ":/sequenceAll.png",
                                     QT_TRANSLATE_NOOP("MainWindow", "Show a sequence of all cameras in fullscreen")),
                                QCoreApplication::translate("MainWindow", "Sequence All", "tool bar"));
    playbackToolAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Playback Tool"), ":/pbtool.png",
                                      QT_TRANSLATE_NOOP("MainWindow", "Show the Playback Controls")),
                                 QCoreApplication::translate("MainWindow", "Playback Tool", "tool bar"));
    ipcToolAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "IP Camera Tool"), ":/highResCam.png",
                                 QT_TRANSLATE_NOOP("MainWindow", "Open IP Camera Viewer Tool")),
                            QCoreApplication::translate("MainWindow", "IP Camera Tool", "tool bar"));
    backupDownloadAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Backup Download Progress"), ":/backup.png",
                                        QT_TRANSLATE_NOOP("MainWindow", "Backup download progress window")),
                                   QCoreApplication::translate("MainWindow", "Downloads", "tool bar"));
    backupDownloadAction->setVisible(false);
    aboutAction = make(QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr,
                       QT_TRANSLATE_NOOP("MainWindow", "About Zelo Viewer..."));
    aboutAction->setMenuRole(QAction::AboutRole);
}

void MainMenus::createMenus(QMainWindow* owner)
{
    fileMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "File"));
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

    editMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "Edit"));
    editMenu->addAction(selectAllAction);
    editMenu->addAction(unselectAllAction);
    editMenu->addSeparator();
    editMenu->addAction(addDvrAction);
    editMenu->addAction(editDvrAction);
    editMenu->addAction(removeDvrAction);
    editMenu->addAction(settingsAction);
    editMenu->addSeparator();
    editMenu->addAction(preferencesAction);

    viewMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "View"));
    viewMenu->addAction(showToolbarAction);
    viewMenu->addAction(showStatusbarAction);
    viewMenu->addAction(showDvrsAction);
    viewMenu->addSeparator();
    viewMenu->addAction(showSelectedAction);
    viewMenu->addAction(showAllAction);
    viewMenu->addSeparator();
    viewMenu->addAction(sequenceAction);
    viewMenu->addAction(sequenceAllAction);

    toolsMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "Tools"));
    toolsMenu->addAction(playbackToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(ipcToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(backupDownloadAction);

    helpMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "Help"));
    helpMenu->addAction(aboutAction);
}

void MainMenus::createToolBar(QMainWindow* owner, bool sessions)
{
    toolBar = owner->addToolBar(QCoreApplication::translate("MainWindow", "Zelo Viewer Tool Bar"));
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
