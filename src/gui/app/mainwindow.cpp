/*
 * Builds the application's top-level window. Preferences and their dialog, the idle filter, the
 * central widget, the menus and the session model are created in that order, because each later
 * piece takes references to earlier ones. Menu actions are wired once to slots on the window, the
 * central widget or the session model. The window also serves the session model as its window
 * interface: it reports and sets pane visibility through the View actions' check states and fills
 * the recent-session entries. Closing goes through the session model's whenOkToContinue, and a
 * preferences restart rides on that same close.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>

#include <memory>

#include "app/centralwidget.h"
#include "app/mainmenus.h"
#include "ipcam/ipcwindow.h"
#include "common/liveresources.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "common/prompter.h"
#include "app/sessionfiles.h"
#include "app/startup.h"
#include "app/zveventfilter.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in a plain static function.
// It registers the "app" resources that the ":/..." icon paths load from.
static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

// recentAction and showRecentSessions index the menus' array up to the window's count, so the two
// counts must agree.
static_assert(MainWindow::MaxRecentShown == MainMenus::MaxRecentShown, "one count of recent sessions");

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    // Resources are registered before any icon below is loaded.
    initAppResources();
    LiveResources::init();
    IPCWindow::installAsViewer();

    prefs = new Preferences(this);
    prefsDialog = new PreferenceDialog(*prefs, this);
    // Queued, so the restart runs from the event loop after the dialog's emitting code has
    // returned, rather than closing the window from inside it.
    connect(prefsDialog, &PreferenceDialog::restartRequested, this, &MainWindow::restartForPreferences,
            Qt::QueuedConnection);

    idleFilter = std::make_unique<ZVEventFilter>();
    connect(idleFilter.get(), &ZVEventFilter::inactivityDetected, this, &MainWindow::inactivityDetected);

    central = new CentralWidget(*prefs, this);
    setCentralWidget(central);
    menus = std::make_unique<MainMenus>(this, prefs->getSessionsEnabled());
    // Binds the reference through the privately inherited base; only the window itself can make
    // this conversion.
    SessionModel::Window& face = *this;
    sessionModel = std::make_unique<SessionModel>(face, *central, *prefs);
    // An empty name starts the window with no session file.
    sessionModel->setCurrentFile(QString());
    connect(central, &CentralWidget::sessionModified, this, [this] { sessionModel->markSessionModified(); });
    connect(central, &CentralWidget::idleTimerWanted, this, &MainWindow::enableIdleTimer);

    // Runs only after the session model and central widget exist, since the connections capture
    // and target them.
    connectMenus();
    statusBar()->showMessage(tr("Welcome!"), 2000);

    setWindowIcon(QIcon(QStringLiteral(":/logo.png")));
    central->hide();
    connect(central, &CentralWidget::showBackupDownloadWindowsIcon, this, &MainWindow::showBackupDownloadWindowIcon);
}

MainWindow::~MainWindow()
{
    // Installed on the application, the filter may outlive the window's
    // slots by a moment; it must not call into a destroyed window.
    disconnect(idleFilter.get(), nullptr, this, nullptr);
    // The central widget (recorders, streams, ticker) goes while the
    // preferences it reads still exist; what it clears is no user change.
    sessionModel->setUnderConstruction(true);
    // The member unique_ptrs (session model, menus, idle filter) are destroyed after this body. Qt
    // children such as the preferences go later still, in the base destructor.
    delete central;
    central = nullptr;
}

void MainWindow::connectMenus()
{
    const MainMenus::Actions& a = menus->actions();
    SessionModel* s = sessionModel.get();
    connect(a.newSessionAction, &QAction::triggered, this, [s] { s->newSession(); });
    connect(a.openSessionAction, &QAction::triggered, this, [s] { s->openSession(); });
    connect(a.saveSessionAction, &QAction::triggered, this, [s] { s->saveSession(); });
    connect(a.saveSessionAsAction, &QAction::triggered, this, [s] { s->saveSessionAs(); });
    connect(a.quitAction, &QAction::triggered, this, &MainWindow::quit);
    for (QAction* entry : a.recentSessionActions)
        connect(entry, &QAction::triggered, this, [s, entry] { s->openRecentSession(entry->data().toString()); });
    connect(a.selectAllAction, &QAction::triggered, central, &CentralWidget::selectAll);
    connect(a.unselectAllAction, &QAction::triggered, central, &CentralWidget::unselectAll);
    connect(a.addDvrAction, &QAction::triggered, this, &MainWindow::addDvr);
    connect(a.editDvrAction, &QAction::triggered, this, &MainWindow::editDvr);
    connect(a.removeDvrAction, &QAction::triggered, this, &MainWindow::removeDvr);
    connect(a.preferencesAction, &QAction::triggered, this, &MainWindow::setPreferences);
    connect(a.settingsAction, &QAction::triggered, this, &MainWindow::openSettings);
    connect(a.showToolbarAction, &QAction::triggered, this, &MainWindow::showToolbar);
    connect(a.showStatusbarAction, &QAction::triggered, this, &MainWindow::showStatusBar);
    // triggered(bool) passes the new check state straight through as the visibility.
    connect(a.showDvrsAction, &QAction::triggered, central, &CentralWidget::setLeftPaneVisibility);
    connect(a.showSelectedAction, &QAction::triggered, central, &CentralWidget::showSelectedCameras);
    connect(a.showAllAction, &QAction::triggered, central, &CentralWidget::showAllCameras);
    connect(a.sequenceAction, &QAction::triggered, central, &CentralWidget::fullscreen);
    connect(a.sequenceAllAction, &QAction::triggered, central, &CentralWidget::tourAll);
    connect(a.playbackToolAction, &QAction::triggered, this, &MainWindow::showPlaybackTool);
    connect(a.ipcToolAction, &QAction::triggered, this, &MainWindow::showIPCViewer);
    connect(a.backupDownloadAction, &QAction::triggered, this, &MainWindow::showBackupDownloadWindow);
    connect(a.aboutAction, &QAction::triggered, this, &MainWindow::about);
}

QToolBar* MainWindow::getToolBar() const
{
    return menus->toolBar();
}

QAction* MainWindow::recentAction(int i) const
{
    // Any index outside 0..6 gives null; for example, recentAction(7) returns nullptr.
    return i >= 0 && i < MaxRecentShown ? menus->actions().recentSessionActions[i] : nullptr;
}

QAction* MainWindow::findAction(const QString& text) const
{
    // findChildren searches all descendants. Returns the first action whose displayed, translated
    // text matches exactly, or null if none does.
    for (QAction* action : findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// --- small slots ---------------------------------------------------------------

void MainWindow::addDvr()
{
    central->addDvr();
}

void MainWindow::editDvr()
{
    central->editDvr();
}

void MainWindow::removeDvr()
{
    central->removeDvr();
}

void MainWindow::openSettings()
{
    central->openSettings();
}

void MainWindow::setPreferences()
{
    // When the dialog finishes, whatever its result, the session controls are shown or hidden to
    // match the possibly changed preference.
    prefsDialog->start(this, [this](int) { menus->setSessionsVisible(prefs->getSessionsEnabled()); });
}

void MainWindow::showToolbar(bool showOrHide)
{
    menus->toolBar()->setVisible(showOrHide);
    // Bar visibility is part of the saved session, so changing it marks the session modified.
    sessionModel->markSessionModified();
}

void MainWindow::showStatusBar(bool showOrHide)
{
    statusBar()->setVisible(showOrHide);
    sessionModel->markSessionModified();
}

void MainWindow::showPlaybackTool()
{
    QByteArray geometry = saveGeometry();
    central->showPlaybackTool(geometry);
}

void MainWindow::showIPCViewer()
{
    QByteArray geometry = saveGeometry();
    central->showIPCViewer(geometry);
}

// Once shown, the action stays visible; nothing in this window hides it again.
void MainWindow::showBackupDownloadWindowIcon()
{
    if (menus->actions().backupDownloadAction)
        menus->actions().backupDownloadAction->setVisible(true);
}

void MainWindow::showBackupDownloadWindow()
{
    central->showBackupDownloadWindow();
}

void MainWindow::about()
{
    // After translation, the three version parts fill %1, %2 and %3 in order.
    const QString text =
        tr("<H2>Zelo Viewer %1.%2.%3 </H2>"
           "<p>Copyright &copy; Zelo Labs. All rights reserved.</p>"
           "<p>This program is provided as is, without warranty of any kind.</p>")
            .arg(Startup::versionMajor)
            .arg(Startup::versionMinor)
            .arg(Startup::versionBuild);
    Prompter::instance().inform(this, tr("About Zelo Viewer"), text);
}

void MainWindow::inactivityDetected()
{
    central->userInactivityDetected();
}

void MainWindow::enableIdleTimer(bool on)
{
    idleFilter->enableTimer(on);
}

void MainWindow::restartForPreferences()
{
    // A close that has to ask first ends the event loop itself once it goes
    // through (closeEvent).
    restartPending = true;
    // An immediate close returns true and exits here. A close that waits on a question returns
    // false; closeEvent's callback later exits, using the restart flag it captured.
    if (close())
        QCoreApplication::exit(Preferences::RestartExitCode);
    // Cleared at once, so a later ordinary close does not restart.
    restartPending = false;
}

// --- what the session model reaches of the window ----------------------------------

bool MainWindow::isPaneShown(Pane pane) const
{
    const MainMenus::Actions& a = menus->actions();
    switch (pane) {
    case Pane::ToolBar:
        // Check states, not widget visibility, are the record, so the answer holds even before the
        // window is shown.
        return a.showToolbarAction->isChecked();
    case Pane::StatusBar:
        return a.showStatusbarAction->isChecked();
    case Pane::Devices:
        return a.showDvrsAction->isChecked();
    }
    // Reached only for a Pane value outside the three cases.
    return false;
}

void MainWindow::showPane(Pane pane, bool shown)
{
    const MainMenus::Actions& a = menus->actions();
    switch (pane) {
    case Pane::ToolBar:
        // setChecked does not emit triggered, so the matching slot is called here to apply the
        // change. The tool-bar and status-bar paths also mark the session modified; the devices
        // path does not.
        a.showToolbarAction->setChecked(shown);
        showToolbar(shown);
        break;
    case Pane::StatusBar:
        a.showStatusbarAction->setChecked(shown);
        showStatusBar(shown);
        break;
    case Pane::Devices:
        a.showDvrsAction->setChecked(shown);
        central->setLeftPaneVisibility(shown);
        break;
    }
}

void MainWindow::showRecentSessions(const QStringList& files)
{
    const MainMenus::Actions& a = menus->actions();
    const bool sessions = prefs->getSessionsEnabled();
    // Example: three files with sessions enabled give visible entries "1 a", "2 b" and "3 c", with
    // the full paths as data, and entries 3 to 6 are hidden. Files beyond the seventh are not
    // shown.
    for (int j = 0; j < MaxRecentShown; ++j) {
        if (j < files.size()) {
            const QString shown = SessionFiles::strippedName(files[j]);
            a.recentSessionActions[j]->setText(QStringLiteral("%1 %2").arg(j + 1).arg(shown));
            a.recentSessionActions[j]->setData(files[j]);
            // Entries follow the sessions preference, but the separator below depends only on
            // whether the list is empty.
            a.recentSessionActions[j]->setVisible(sessions);
        } else {
            a.recentSessionActions[j]->setVisible(false);
        }
    }
    if (a.recentSessionsSeparator)
        a.recentSessionsSeparator->setVisible(!files.isEmpty());
}

void MainWindow::showStatus(const QString& text, int milliseconds)
{
    statusBar()->showMessage(text, milliseconds);
}

// --- closing ------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // This is the second pass, reached when the callback below calls close() again: the session is
    // settled, so it is left and the window closes.
    if (closeSettled) {
        sessionModel->leave();
        event->accept();
        return;
    }
    // Settled at once: the window goes now. Settled after a question: the
    // window closes again then (and a restart waiting for it follows).
    const bool restart = restartPending;
    // The flags are shared so the callback still has valid state if it runs after this handler
    // returns. While asking is true, the callback is running synchronously inside
    // whenOkToContinue.
    auto asking = std::make_shared<bool>(true);
    auto settledNow = std::make_shared<bool>(false);
    sessionModel->whenOkToContinue([this, asking, settledNow, restart] {
        if (*asking) {
            *settledNow = true;
            return;
        }
        // Calling close() re-enters closeEvent through the settled branch above; the flag is then
        // reset so a later close asks again.
        closeSettled = true;
        const bool closed = close();
        closeSettled = false;
        if (closed && restart)
            QCoreApplication::exit(Preferences::RestartExitCode);
    });
    *asking = false;
    // settledNow is true only if the callback already ran synchronously. Otherwise the close is
    // refused for now, and if the callback never runs, the window stays open.
    if (*settledNow) {
        sessionModel->leave();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::quit()
{
    // Goes through closeEvent, so the session model is consulted before the window closes.
    close();
}

void MainWindow::tellStoresSetAside(const QStringList& kept)
{
    QStringList paragraphs;
    for (const QString& file : kept) {
        // The store path is everything before the last ".damaged-"; for example,
        // "/p/a.ini.damaged-2" gives "/p/a.ini". Without the marker, lastIndexOf returns -1 and
        // left(-1) keeps the whole path.
        const QString store = file.left(file.lastIndexOf(QStringLiteral(".damaged-")));
        paragraphs << tr("The preferences file %1 was not a regular file and could not be read. It was moved to %2, "
                         "and the default preferences are used.")
                          .arg(QDir::toNativeSeparators(store), QDir::toNativeSeparators(file));
    }
    // An empty list shows nothing.
    if (paragraphs.isEmpty())
        return;
    // Escapes the plain text and turns its blank lines into paragraph breaks for the rich-text
    // box.
    const QString text = Qt::convertFromPlainText(paragraphs.join(QStringLiteral("\n\n")), Qt::WhiteSpaceNormal);
    Prompter::whenIdle(this, [this, text] { Prompter::instance().warn(this, tr("Preferences Not Read"), text); });
}
