/*
 * Builds every main-window action, then the File, Edit, View, Tools and Help menus and the single
 * top tool bar from those same actions, all parented to the given window. The constructor runs the
 * three builders in a fixed order because the menus and tool bar only add pointers that
 * createActions must already have filled. An action that appears both in a menu and on the tool
 * bar is one QAction, so showing, hiding or triggering it affects both places at once. After
 * construction, only visibility is managed, through setSessionsVisible for the session controls.
 */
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
    // Must run first; createMenus and createToolBar would otherwise add null actions.
    createActions(owner, sessions);
    createMenus(owner);
    createToolBar(owner, sessions);
}

// Toggles the four session actions and the tool-bar separator in front of them together, so
// switching sessions off leaves no stray separator at the tool bar's end. The recent-session
// entries and their menu separator are not touched here; they keep whatever visibility
// showRecentSessions last gave them.
void MainMenus::setSessionsVisible(bool sessions)
{
    sessionToolBarSeparator->setVisible(sessions);
    acts.newSessionAction->setVisible(sessions);
    acts.openSessionAction->setVisible(sessions);
    acts.saveSessionAction->setVisible(sessions);
    acts.saveSessionAsAction->setVisible(sessions);
}

void MainMenus::createActions(QMainWindow* owner, bool sessions)
{
    // Translates at run time in the "MainWindow" context; the QT_TRANSLATE_NOOP wrappers at the
    // call sites only mark the literals for extraction and pass them through unchanged. A null
    // icon path skips setIcon and leaves the action text-only. Parenting to owner makes the window
    // delete the action.
    auto make = [owner](const char* text, const char* icon, const char* tip) {
        auto* action = new QAction(QCoreApplication::translate("MainWindow", text), owner);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        action->setStatusTip(QCoreApplication::translate("MainWindow", tip));
        return action;
    };

    acts.newSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "New Session"), ":/new.png",
                                 QT_TRANSLATE_NOOP("MainWindow", "Create a new session"));
    // The tool bar shows text under each icon, so the icon text is the label that appears there.
    acts.newSessionAction->setIconText(QCoreApplication::translate("MainWindow", "New Session"));
    acts.newSessionAction->setShortcut(QKeySequence::New);
    acts.newSessionAction->setVisible(sessions);

    acts.openSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "Open Session"), ":/open.png",
                                  QT_TRANSLATE_NOOP("MainWindow", "Open an existing session"));
    acts.openSessionAction->setIconText(QCoreApplication::translate("MainWindow", "Open Session"));
    acts.openSessionAction->setShortcut(QKeySequence::Open);
    acts.openSessionAction->setVisible(sessions);

    acts.saveSessionAction = make(QT_TRANSLATE_NOOP("MainWindow", "Save Session"), ":/save.png",
                                  QT_TRANSLATE_NOOP("MainWindow", "Save the current session"));
    acts.saveSessionAction->setIconText(QCoreApplication::translate("MainWindow", "Save Session"));
    acts.saveSessionAction->setShortcut(QKeySequence::Save);
    acts.saveSessionAction->setVisible(sessions);

    // No icon text is set: this action is placed in the File menu only, never on the tool bar.
    acts.saveSessionAsAction = make(QT_TRANSLATE_NOOP("MainWindow", "Save Session As..."), ":/save.png",
                                    QT_TRANSLATE_NOOP("MainWindow", "Save the current session as a new session"));
    acts.saveSessionAsAction->setShortcut(QKeySequence::SaveAs);
    acts.saveSessionAsAction->setVisible(sessions);

    acts.quitAction = make(QT_TRANSLATE_NOOP("MainWindow", "Quit"), ":/logo.png",
                           QT_TRANSLATE_NOOP("MainWindow", "Exit the application"));
    acts.quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // The menu role lets platforms with an application menu move Quit there; Preferences and About
    // below use their roles the same way.
    acts.quitAction->setMenuRole(QAction::QuitRole);

    // Creates seven placeholder entries, hidden and without text; showRecentSessions in the window
    // later gives each a numbered label, a file path as data and a visibility. The loop variable
    // is a reference, so each new pointer is written back into the array.
    for (QAction*& entry : acts.recentSessionActions) {
        entry = new QAction(owner);
        entry->setVisible(false);
    }

    acts.selectAllAction = make(QT_TRANSLATE_NOOP("MainWindow", "Select All"), nullptr,
                                QT_TRANSLATE_NOOP("MainWindow", "Select all tiles"));
    acts.selectAllAction->setShortcut(QKeySequence::SelectAll);
    acts.unselectAllAction = make(QT_TRANSLATE_NOOP("MainWindow", "Unselect All"), nullptr,
                                  QT_TRANSLATE_NOOP("MainWindow", "Unselect all tiles"));
    acts.unselectAllAction->setShortcut(QKeySequence::Undo);

    acts.addDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Add NVR"), ":/addDvr.png",
                             QT_TRANSLATE_NOOP("MainWindow", "Add a NVR to the current session"));
    // The "tool bar" disambiguation lets translators give the tool-bar label its own, shorter
    // translation, separate from the menu text.
    acts.addDvrAction->setIconText(QCoreApplication::translate("MainWindow", "Add NVR", "tool bar"));
    acts.editDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Edit NVR"), ":/removeDvr.png",
                              QT_TRANSLATE_NOOP("MainWindow", "Edit NVR information"));
    acts.editDvrAction->setIconText(QCoreApplication::translate("MainWindow", "Edit NVR"));
    acts.removeDvrAction = make(QT_TRANSLATE_NOOP("MainWindow", "Remove NVR"), ":/removeDvr.png",
                                QT_TRANSLATE_NOOP("MainWindow", "Remove a NVR from the current session"));
    acts.removeDvrAction->setIconText(QCoreApplication::translate("MainWindow", "Remove NVR", "tool bar"));

    acts.preferencesAction = make(QT_TRANSLATE_NOOP("MainWindow", "Preferences..."), ":/logo.png",
                                  QT_TRANSLATE_NOOP("MainWindow", "Examine and set preferences"));
    acts.preferencesAction->setMenuRole(QAction::PreferencesRole);
    acts.settingsAction = make(QT_TRANSLATE_NOOP("MainWindow", "NVR Settings"), ":/settings.png",
                               QT_TRANSLATE_NOOP("MainWindow", "Open NVR settings window"));
    acts.settingsAction->setIconText(QCoreApplication::translate("MainWindow", "NVR Settings", "tool bar"));

    acts.showToolbarAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Tool Bar"), nullptr,
                                  QT_TRANSLATE_NOOP("MainWindow", "Show or hide the tool bar"));
    // These are checkable and checked from the start, to match the bars and pane shown when the
    // window opens. The window later reads these check states as its record of what is shown.
    acts.showToolbarAction->setCheckable(true);
    acts.showToolbarAction->setChecked(true);
    acts.showStatusbarAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Status Bar"), nullptr,
                                    QT_TRANSLATE_NOOP("MainWindow", "Show or hide the status bar"));
    acts.showStatusbarAction->setCheckable(true);
    acts.showStatusbarAction->setChecked(true);
    acts.showDvrsAction = make(QT_TRANSLATE_NOOP("MainWindow", "Show Devices"), nullptr,
                               QT_TRANSLATE_NOOP("MainWindow", "Show or hide the device information pane"));
    acts.showDvrsAction->setCheckable(true);
    acts.showDvrsAction->setChecked(true);

    // The tool bar's labels are translated on their own ("tool bar"), shorter
    // where a language needs it to keep every button in view.
    auto withTip = [](QAction* action, const QString& label) {
        // make has already set the full menu text by the time this runs, because arguments are
        // evaluated first. The tooltip therefore carries the full wording even when the tool-bar
        // label is shortened.
        action->setIconText(label);
        action->setToolTip(action->text());
        return action;
    };
    acts.showSelectedAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Show Selected"), ":/showSelected.png",
                                           QT_TRANSLATE_NOOP("MainWindow", "Show selected cameras in a layout")),
                                      QCoreApplication::translate("MainWindow", "Show Selected", "tool bar"));
    acts.showAllAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Show All"), ":/showAll.png",
                                      QT_TRANSLATE_NOOP("MainWindow", "Show all cameras in a new layout")),
                                 QCoreApplication::translate("MainWindow", "Show All", "tool bar"));
    acts.sequenceAction
        = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Sequence"), ":/sequenceLayout.png",
                       QT_TRANSLATE_NOOP("MainWindow", "Show a sequence of all selected cameras in fullscreen")),
                  QCoreApplication::translate("MainWindow", "Sequence", "tool bar"));
    acts.sequenceAllAction
        = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Sequence All"), ":/sequenceAll.png",
                       QT_TRANSLATE_NOOP("MainWindow", "Show a sequence of all cameras in fullscreen")),
                  QCoreApplication::translate("MainWindow", "Sequence All", "tool bar"));
    acts.playbackToolAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Playback Tool"), ":/pbtool.png",
                                           QT_TRANSLATE_NOOP("MainWindow", "Show the Playback Controls")),
                                      QCoreApplication::translate("MainWindow", "Playback Tool", "tool bar"));
    acts.ipcToolAction = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "IP Camera Tool"), ":/highResCam.png",
                                      QT_TRANSLATE_NOOP("MainWindow", "Open IP Camera Viewer Tool")),
                                 QCoreApplication::translate("MainWindow", "IP Camera Tool", "tool bar"));
    // Its tool-bar label, "Downloads", differs from the menu text; the tooltip still shows the
    // long name.
    acts.backupDownloadAction
        = withTip(make(QT_TRANSLATE_NOOP("MainWindow", "Backup Download Progress"), ":/backup.png",
                       QT_TRANSLATE_NOOP("MainWindow", "Backup download progress window")),
                  QCoreApplication::translate("MainWindow", "Downloads", "tool bar"));
    // Stays hidden in both the Tools menu and the tool bar until the window's
    // showBackupDownloadWindowIcon makes it visible.
    acts.backupDownloadAction->setVisible(false);
    acts.aboutAction = make(QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr,
                            QT_TRANSLATE_NOOP("MainWindow", "About Zelo Viewer..."));
    acts.aboutAction->setMenuRole(QAction::AboutRole);
}

void MainMenus::createMenus(QMainWindow* owner)
{
    // Menus appear on the menu bar in the order they are added.
    fileMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "File"));
    fileMenu->addAction(acts.newSessionAction);
    fileMenu->addAction(acts.openSessionAction);
    fileMenu->addAction(acts.saveSessionAction);
    fileMenu->addAction(acts.saveSessionAsAction);
    // Stored in the actions so the window can show it only while recent sessions exist; it starts
    // hidden because the list starts empty.
    acts.recentSessionsSeparator = fileMenu->addSeparator();
    acts.recentSessionsSeparator->setVisible(false);
    // The recent entries sit between that separator and the one before Quit, in array order, so
    // entry 0 is listed first.
    for (QAction* entry : acts.recentSessionActions)
        fileMenu->addAction(entry);
    fileMenu->addSeparator();
    fileMenu->addAction(acts.quitAction);

    editMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "Edit"));
    editMenu->addAction(acts.selectAllAction);
    editMenu->addAction(acts.unselectAllAction);
    editMenu->addSeparator();
    editMenu->addAction(acts.addDvrAction);
    editMenu->addAction(acts.editDvrAction);
    editMenu->addAction(acts.removeDvrAction);
    editMenu->addAction(acts.settingsAction);
    editMenu->addSeparator();
    editMenu->addAction(acts.preferencesAction);

    viewMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "View"));
    viewMenu->addAction(acts.showToolbarAction);
    viewMenu->addAction(acts.showStatusbarAction);
    viewMenu->addAction(acts.showDvrsAction);
    viewMenu->addSeparator();
    viewMenu->addAction(acts.showSelectedAction);
    viewMenu->addAction(acts.showAllAction);
    viewMenu->addSeparator();
    viewMenu->addAction(acts.sequenceAction);
    viewMenu->addAction(acts.sequenceAllAction);

    toolsMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "Tools"));
    toolsMenu->addAction(acts.playbackToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(acts.ipcToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(acts.backupDownloadAction);

    helpMenu = owner->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "Help"));
    helpMenu->addAction(acts.aboutAction);
}

void MainMenus::createToolBar(QMainWindow* owner, bool sessions)
{
    mainToolBar = owner->addToolBar(QCoreApplication::translate("MainWindow", "Zelo Viewer Tool Bar"));
    // The object name lets QMainWindow::saveState and restoreState identify this tool bar.
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    // With floating disabled and the top area as the only allowed place, the tool bar can only be
    // shown or hidden, never moved.
    mainToolBar->setFloatable(false);
    mainToolBar->setAllowedAreas(Qt::TopToolBarArea);
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Keeps right-clicks on the tool bar from opening the main window's tool-bar menu, so
    // showToolbarAction stays the only switch and its check state stays accurate.
    mainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    // These are the same action objects the menus hold: triggering either one runs the same slot,
    // and hiding one hides both.
    mainToolBar->addAction(acts.addDvrAction);
    mainToolBar->addAction(acts.removeDvrAction);
    mainToolBar->addSeparator();
    mainToolBar->addAction(acts.showSelectedAction);
    mainToolBar->addAction(acts.showAllAction);
    mainToolBar->addSeparator();
    mainToolBar->addAction(acts.sequenceAction);
    mainToolBar->addAction(acts.sequenceAllAction);
    mainToolBar->addSeparator();
    mainToolBar->addAction(acts.playbackToolAction);
    mainToolBar->addAction(acts.ipcToolAction);
    mainToolBar->addSeparator();
    mainToolBar->addAction(acts.settingsAction);
    mainToolBar->addAction(acts.backupDownloadAction);
    // Stored so setSessionsVisible can hide it along with the session buttons that follow it.
    sessionToolBarSeparator = mainToolBar->addSeparator();
    sessionToolBarSeparator->setVisible(sessions);
    // Only New, Open and Save go on the tool bar; Save As stays in the File menu.
    mainToolBar->addAction(acts.newSessionAction);
    mainToolBar->addAction(acts.openSessionAction);
    mainToolBar->addAction(acts.saveSessionAction);
}
