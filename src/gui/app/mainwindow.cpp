#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <memory>

#include "app/centralwidget.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "ipcam/ipcwindow.h"
#include "preferences/liveoptions.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "common/prompter.h"
#include "app/sessionpassworddialog.h"
#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "app/startup.h"
#include "app/startupdialog.h"
#include "app/zveventfilter.h"

static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

MainWindow* mW = nullptr;

Preferences* MainWindow::systemPrefs = nullptr;
ZVEventFilter* MainWindow::eventFilter = nullptr;
bool MainWindow::underConstruction = false;
bool MainWindow::isSessionModified = false;
int MainWindow::desktopWidth = 1024;
int MainWindow::desktopHeight = 768;
int MainWindow::idleMsPerMinute = 60000;

namespace {
// Restoring or clearing a session is not a user change.
int quietDepth = 0;
struct Quiet {
    Quiet() { ++quietDepth; }
    ~Quiet() { --quietDepth; }
};

const char* const SessionFilter = QT_TRANSLATE_NOOP("MainWindow", "Session Data Files (*.zelo);;All Files(*)");
} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    initAppResources();
    LiveOptions::initResources();
    IPCWindow::installAsViewer();

    systemPrefs = new Preferences(this);
    prefsDialog = new PreferenceDialog(*systemPrefs, this);
    connect(prefsDialog, &PreferenceDialog::restartRequested, this, &MainWindow::restartForPreferences,
            Qt::QueuedConnection);

    delete eventFilter;
    eventFilter = new ZVEventFilter(ZVEventFilter::IdleMinutesSource(), idleMsPerMinute);
    connect(eventFilter, &ZVEventFilter::inactivityDetected, this, &MainWindow::inactivityDetected);

    defaultMode = systemPrefs->getStartupConfigType() == 0;
    setCurrentFile(QString());

    central = new CentralWidget(this);
    setCentralWidget(central);

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();

    isSessionModified = false;
    setWindowIcon(QIcon(QStringLiteral(":/logo.png")));
    central->hide();
    connect(central, &CentralWidget::showBackupDownloadWindowsIcon, this, &MainWindow::showBackupDownloadWindowIcon);

    LiveOptions::setSessionModifiedHook([] { MainWindow::markSessionModified(); });
    mW = this;
}

MainWindow::~MainWindow()
{
    LiveOptions::setSessionModifiedHook(nullptr);
    if (mW == this)
        mW = nullptr;
    // The filter outlives the window only as an object installed on the
    // application; it must not call into a destroyed window.
    if (eventFilter)
        disconnect(eventFilter, nullptr, this, nullptr);
    // The central widget (recorders, streams, ticker) goes while the
    // preferences it reads still exist.
    delete central;
    central = nullptr;
    systemPrefs = nullptr;
}

Preferences* MainWindow::getPreferences()
{
    return systemPrefs;
}

ZVEventFilter* MainWindow::getEventFilter()
{
    return eventFilter;
}

void MainWindow::setIdleMillisecondsPerMinute(int ms)
{
    idleMsPerMinute = ms > 0 ? ms : 60000;
}

QAction* MainWindow::findAction(const QString& text) const
{
    for (QAction* action : findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// --- actions, menus, tool bar -------------------------------------------------

void MainWindow::createActions()
{
    const bool sessions = systemPrefs->getSessionsEnabled();
    auto make = [this](const char* text, const char* icon, const char* tip) {
        auto* action = new QAction(tr(text), this);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        action->setStatusTip(tr(tip));
        return action;
    };

    newSessionAction = make(QT_TR_NOOP("New Session"), ":/new.png", QT_TR_NOOP("Create a new session"));
    newSessionAction->setIconText(tr("New Session"));
    newSessionAction->setShortcut(QKeySequence::New);
    newSessionAction->setVisible(sessions);
    connect(newSessionAction, &QAction::triggered, this, &MainWindow::newSession);

    openSessionAction = make(QT_TR_NOOP("Open Session"), ":/open.png", QT_TR_NOOP("Open an existing session"));
    openSessionAction->setIconText(tr("Open Session"));
    openSessionAction->setShortcut(QKeySequence::Open);
    openSessionAction->setVisible(sessions);
    connect(openSessionAction, &QAction::triggered, this, &MainWindow::openSession);

    saveSessionAction = make(QT_TR_NOOP("Save Session"), ":/save.png", QT_TR_NOOP("Save the current session"));
    saveSessionAction->setIconText(tr("Save Session"));
    saveSessionAction->setShortcut(QKeySequence::Save);
    saveSessionAction->setVisible(sessions);
    connect(saveSessionAction, &QAction::triggered, this, &MainWindow::saveSession);

    saveSessionAsAction = make(QT_TR_NOOP("Save Session As..."), ":/save.png", QT_TR_NOOP("Save the current session as a new session"));
    saveSessionAsAction->setShortcut(QKeySequence::SaveAs);
    saveSessionAsAction->setVisible(sessions);
    connect(saveSessionAsAction, &QAction::triggered, this, &MainWindow::saveSessionAs);

    quitAction = make(QT_TR_NOOP("Quit"), ":/logo.png", QT_TR_NOOP("Exit the application"));
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    quitAction->setMenuRole(QAction::QuitRole);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quit);

    for (QAction*& entry : recentSessionActions) {
        entry = new QAction(this);
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, &MainWindow::openRecentSession);
    }

    selectAllAction = make(QT_TR_NOOP("Select All"), nullptr, QT_TR_NOOP("Select all tiles"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    connect(selectAllAction, &QAction::triggered, central, &CentralWidget::selectAll);
    unselectAllAction = make(QT_TR_NOOP("Unselect All"), nullptr, QT_TR_NOOP("Unselect all tiles"));
    unselectAllAction->setShortcut(QKeySequence::Undo);
    connect(unselectAllAction, &QAction::triggered, central, &CentralWidget::unselectAll);

    addDvrAction = make(QT_TR_NOOP("Add NVR"), ":/addDvr.png", QT_TR_NOOP("Add a NVR to the current session"));
    addDvrAction->setIconText(tr("Add NVR", "tool bar"));
    connect(addDvrAction, &QAction::triggered, this, &MainWindow::addDvr);
    editDvrAction = make(QT_TR_NOOP("Edit NVR"), ":/removeDvr.png", QT_TR_NOOP("Edit NVR information"));
    editDvrAction->setIconText(tr("Edit NVR"));
    connect(editDvrAction, &QAction::triggered, this, &MainWindow::editDvr);
    removeDvrAction = make(QT_TR_NOOP("Remove NVR"), ":/removeDvr.png", QT_TR_NOOP("Remove a NVR from the current session"));
    removeDvrAction->setIconText(tr("Remove NVR", "tool bar"));
    connect(removeDvrAction, &QAction::triggered, this, &MainWindow::removeDvr);

    preferencesAction = make(QT_TR_NOOP("Preferences..."), ":/logo.png", QT_TR_NOOP("Examine and set preferences"));
    preferencesAction->setMenuRole(QAction::PreferencesRole);
    connect(preferencesAction, &QAction::triggered, this, &MainWindow::setPreferences);
    settingsAction = make(QT_TR_NOOP("NVR Settings"), ":/settings.png", QT_TR_NOOP("Open NVR settings window"));
    settingsAction->setIconText(tr("NVR Settings", "tool bar"));
    connect(settingsAction, &QAction::triggered, this, &MainWindow::openSettings);

    showToolbarAction = make(QT_TR_NOOP("Show Tool Bar"), nullptr, QT_TR_NOOP("Show or hide the tool bar"));
    showToolbarAction->setCheckable(true);
    showToolbarAction->setChecked(true);
    connect(showToolbarAction, &QAction::triggered, this, &MainWindow::showToolbar);
    showStatusbarAction = make(QT_TR_NOOP("Show Status Bar"), nullptr, QT_TR_NOOP("Show or hide the status bar"));
    showStatusbarAction->setCheckable(true);
    showStatusbarAction->setChecked(true);
    connect(showStatusbarAction, &QAction::triggered, this, &MainWindow::showStatusBar);
    showDvrsAction = make(QT_TR_NOOP("Show Devices"), nullptr, QT_TR_NOOP("Show or hide the device information pane"));
    showDvrsAction->setCheckable(true);
    showDvrsAction->setChecked(true);
    connect(showDvrsAction, &QAction::triggered, central, &CentralWidget::setLeftPaneVisibility);

    // The tool bar's labels are translated on their own ("tool bar"), shorter
    // where a language needs it to keep every button in view.
    auto withTip = [](QAction* action, const QString& label) {
        action->setIconText(label);
        action->setToolTip(action->text());
        return action;
    };
    showSelectedAction = withTip(make(QT_TR_NOOP("Show Selected"), ":/showSelected.png", QT_TR_NOOP("Show selected cameras in a layout")),
                                 tr("Show Selected", "tool bar"));
    connect(showSelectedAction, &QAction::triggered, central, &CentralWidget::showSelectedCameras);
    showAllAction = withTip(make(QT_TR_NOOP("Show All"), ":/showAll.png", QT_TR_NOOP("Show all cameras in a new layout")),
                            tr("Show All", "tool bar"));
    connect(showAllAction, &QAction::triggered, central, &CentralWidget::showAllCameras);
    sequenceAction = withTip(
        make(QT_TR_NOOP("Sequence"), ":/sequenceLayout.png", QT_TR_NOOP("Show a sequence of all selected cameras in fullscreen")),
        tr("Sequence", "tool bar"));
    connect(sequenceAction, &QAction::triggered, central, &CentralWidget::fullscreen);
    sequenceAllAction = withTip(make(QT_TR_NOOP("Sequence All"), ":/sequenceAll.png", QT_TR_NOOP("Show a sequence of all cameras in fullscreen")),
                                tr("Sequence All", "tool bar"));
    connect(sequenceAllAction, &QAction::triggered, central, &CentralWidget::tourAll);
    playbackToolAction = withTip(make(QT_TR_NOOP("Playback Tool"), ":/pbtool.png", QT_TR_NOOP("Show the Playback Controls")),
                                 tr("Playback Tool", "tool bar"));
    connect(playbackToolAction, &QAction::triggered, this, &MainWindow::showPlaybackTool);
    ipcToolAction = withTip(make(QT_TR_NOOP("IP Camera Tool"), ":/highResCam.png", QT_TR_NOOP("Open IP Camera Viewer Tool")),
                            tr("IP Camera Tool", "tool bar"));
    connect(ipcToolAction, &QAction::triggered, this, &MainWindow::showIPCViewer);
    backupDownloadAction = make(QT_TR_NOOP("Backup Download Progress"), ":/backup.png", QT_TR_NOOP("Backup download progress window"));
    backupDownloadAction->setVisible(false);
    connect(backupDownloadAction, &QAction::triggered, this, &MainWindow::showBackupDownloadWindow);
    aboutAction = make(QT_TR_NOOP("About"), nullptr, QT_TR_NOOP("About Zelo Viewer..."));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::about);
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("File"));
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

    editMenu = menuBar()->addMenu(tr("Edit"));
    editMenu->addAction(selectAllAction);
    editMenu->addAction(unselectAllAction);
    editMenu->addSeparator();
    editMenu->addAction(addDvrAction);
    editMenu->addAction(editDvrAction);
    editMenu->addAction(removeDvrAction);
    editMenu->addAction(settingsAction);
    editMenu->addSeparator();
    editMenu->addAction(preferencesAction);

    viewMenu = menuBar()->addMenu(tr("View"));
    viewMenu->addAction(showToolbarAction);
    viewMenu->addAction(showStatusbarAction);
    viewMenu->addAction(showDvrsAction);
    viewMenu->addSeparator();
    viewMenu->addAction(showSelectedAction);
    viewMenu->addAction(showAllAction);
    viewMenu->addSeparator();
    viewMenu->addAction(sequenceAction);
    viewMenu->addAction(sequenceAllAction);

    toolsMenu = menuBar()->addMenu(tr("Tools"));
    toolsMenu->addAction(playbackToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(ipcToolAction);
    toolsMenu->addSeparator();
    toolsMenu->addAction(backupDownloadAction);

    helpMenu = menuBar()->addMenu(tr("Help"));
    helpMenu->addAction(aboutAction);
}

void MainWindow::createToolBars()
{
    toolBar = addToolBar(tr("Zelo Viewer Tool Bar"));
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
    sessionToolBarSeparator->setVisible(systemPrefs->getSessionsEnabled());
    toolBar->addAction(newSessionAction);
    toolBar->addAction(openSessionAction);
    toolBar->addAction(saveSessionAction);
}

void MainWindow::createStatusBar()
{
    statusBar()->showMessage(tr("Welcome!"), 2000);
}

void MainWindow::updateMenusAndToolbars()
{
    const bool sessions = systemPrefs->getSessionsEnabled();
    sessionToolBarSeparator->setVisible(sessions);
    newSessionAction->setVisible(sessions);
    openSessionAction->setVisible(sessions);
    saveSessionAction->setVisible(sessions);
    saveSessionAsAction->setVisible(sessions);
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
    prefsDialog->exec();
    updateMenusAndToolbars();
}

void MainWindow::showToolbar(bool showOrHide)
{
    toolBar->setVisible(showOrHide);
    markSessionModified();
}

void MainWindow::showStatusBar(bool showOrHide)
{
    statusBar()->setVisible(showOrHide);
    markSessionModified();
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

void MainWindow::showBackupDownloadWindowIcon()
{
    if (backupDownloadAction)
        backupDownloadAction->setVisible(true);
}

void MainWindow::showBackupDownloadWindow()
{
    central->showBackupDownloadWindow();
}

void MainWindow::about()
{
    const QString text =
        tr("<H2>Zelo Viewer %1.%2.%3 </H2>"
           "<p>Copyright &copy; Zelo Labs. All rights reserved.</p>"
           "<p>This program is provided as is, without warranty of any kind.</p>")
            .arg(Startup::versionMajor)
            .arg(Startup::versionMinor)
            .arg(Startup::versionBuild);
    Prompter::instance().message(this, QMessageBox::Information, tr("About Zelo Viewer"), text);
}

void MainWindow::inactivityDetected()
{
    central->userInactivityDetected();
}

void MainWindow::enableIdleTimer(bool on)
{
    if (eventFilter)
        eventFilter->enableTimer(on);
}

void MainWindow::restartForPreferences()
{
    restartPending = true;
    if (close())
        QCoreApplication::exit(Preferences::RestartExitCode);
    restartPending = false;
}

// --- session model ---------------------------------------------------------------

void MainWindow::markSessionModified()
{
    if (underConstruction || quietDepth > 0)
        return;
    isSessionModified = true;
    if (!mW)
        return;
    if (mW->defaultMode) {
        mW->saveDefaultConfig();
        isSessionModified = false;
    } else {
        mW->setWindowModified(true);
    }
}

QString MainWindow::strippedName(const QString& fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

void MainWindow::setCurrentFile(const QString& fileName)
{
    currentFile = fileName;
    setWindowModified(false);
    QString shown;
    if (defaultMode) {
        shown = tr("Default");
    } else {
        shown = tr("New session");
        if (!fileName.isEmpty()) {
            shown = strippedName(fileName);
            recentFiles.removeAll(fileName);
            recentFiles.prepend(fileName);
            updateRecentSessionsActions();
        }
    }
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(QStringLiteral("Zelo Viewer"), shown));
}

void MainWindow::updateRecentSessionsActions()
{
    for (auto it = recentFiles.begin(); it != recentFiles.end();) {
        if (QFile::exists(*it))
            ++it;
        else
            it = recentFiles.erase(it);
    }
    const bool sessions = systemPrefs && systemPrefs->getSessionsEnabled();
    for (int j = 0; j < MaxRecentShown; ++j) {
        if (j < recentFiles.size()) {
            recentSessionActions[j]->setText(QStringLiteral("%1 %2").arg(j + 1).arg(strippedName(recentFiles[j])));
            recentSessionActions[j]->setData(recentFiles[j]);
            recentSessionActions[j]->setVisible(sessions);
        } else {
            recentSessionActions[j]->setVisible(false);
        }
    }
    if (recentSessionsSeparator)
        recentSessionsSeparator->setVisible(!recentFiles.isEmpty());
}

bool MainWindow::sessionLocked()
{
    if (!central->isModalToolRunning())
        return false;
    Prompter::instance().information(this, tr("Zelo Viewer"),
                                     tr("Please close the playback viewer before changing the session."));
    return true;
}

bool MainWindow::okToContinue()
{
    if (sessionLocked())
        return false;
    if (central->isBackupDownloadInProgress()) {
        central->pauseAllBackupDownload(true);
        const auto answer = Prompter::instance().question(
            nullptr, tr("Backup Download In Progress"),
            tr("Do you really want to Cancel backup and any pending download(s)?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            // The downloads hold rows of the recorders that are about to go.
            central->cancelAllBackupDownload();
            return true;
        }
        central->pauseAllBackupDownload(false);
        return false;
    }
    if (!isSessionModified) {
        if (storedGeometry.isEmpty() || saveGeometry() == storedGeometry)
            return true;
    }
    if (defaultMode) {
        saveDefaultConfig();
        return true;
    }
    if (systemPrefs->getAlwaysSaveOnExit())
        return saveSession();
    if (!systemPrefs->getWarnUnsavedOnExit())
        return true;
    const auto answer = Prompter::instance().warning(
        this, tr("Zelo Viewer"),
        tr("The session settings have been modified.\nDo you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        return saveSession();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (okToContinue()) {
        underConstruction = true;
        hide();
        {
            Quiet quiet;
            central->clear();
        }
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::quit()
{
    close();
}

void MainWindow::newSession()
{
    if (!okToContinue())
        return;
    defaultMode = false;
    {
        Quiet quiet;
        central->clear();
    }
    isSessionModified = false;
    setWindowModified(false);
    setCurrentFile(QString());
    central->show();
    statusBar()->showMessage(tr("New session"), 1000);
    addDvr();
}

void MainWindow::openSession()
{
    if (!okToContinue())
        return;
    const QString file = Prompter::instance().getOpenFileName(this, tr("Select Session File to Open"),
                                                              QStringLiteral("."), tr(SessionFilter));
    if (file.isEmpty())
        return;
    openSessionFile(file);
}

void MainWindow::openRecentSession()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !okToContinue())
        return;
    openSessionFile(action->data().toString());
}

void MainWindow::openSessionFile(const QString& file)
{
    defaultMode = false;
    {
        Quiet quiet;
        central->clear();
    }
    setWindowModified(false);
    setCurrentFile(QString());
    central->show();
    if (loadConfiguration(file)) {
        isSessionModified = false;
        setWindowModified(false);
        setCurrentFile(file);
        statusBar()->showMessage(tr("Session opened"), 2000);
    } else {
        Prompter::instance().information(this, tr("Zelo Viewer"),
                                         tr("Error reading session data. The file is probably corrupted."));
    }
}

bool MainWindow::saveSession()
{
    if (defaultMode)
        return saveDefaultConfig();
    if (currentFile.isEmpty())
        return saveSessionAs();
    if (saveConfiguration(currentFile, sessionPassword)) {
        isSessionModified = false;
        setWindowModified(false);
        statusBar()->showMessage(tr("Session saved"), 2000);
        return true;
    }
    Prompter::instance().information(this, tr("Zelo Viewer"),
                                     tr("Error writing session data. Please check filesystem permissions."));
    return false;
}

bool MainWindow::saveSessionAs()
{
    QString file = Prompter::instance().getSaveFileName(this, tr("Specify File to Save Session Information"),
                                                        QStringLiteral("."), tr(SessionFilter));
    if (file.isEmpty())
        return false;
    if (!file.endsWith(QLatin1String(".zelo"), Qt::CaseInsensitive))
        file += QLatin1String(".zelo");
    SessionPasswordDialog dialog(this);
    Prompter::instance().exec(&dialog);
    const QString password = dialog.getPassword();
    if (saveConfiguration(file, password)) {
        defaultMode = false;
        isSessionModified = false;
        setWindowModified(false);
        setCurrentFile(file);
        statusBar()->showMessage(tr("Session saved"), 2000);
        return true;
    }
    Prompter::instance().information(this, tr("Zelo Viewer"),
                                     tr("Error writing session data. Please check filesystem permissions."));
    return false;
}

void MainWindow::setDefaultGeometry()
{
    setGeometry(50, 50, desktopWidth - 100, desktopHeight - 100);
}

void MainWindow::loadPreviousSession()
{
    const int type = systemPrefs->getStartupConfigType();
    const QString name = systemPrefs->getStartupConfigName();
    if (type == 1 && !name.isEmpty()) {
        if (!loadConfiguration(name)) {
            setDefaultGeometry();
            setWindowModified(false);
        }
        central->show();
    } else if (type == 0) {
        loadDefaultConfig();
        central->show();
    } else {
        setDefaultGeometry();
        promptLater(&MainWindow::startupDialog);
    }
}

void MainWindow::promptLater(void (MainWindow::*prompt)())
{
    // A short pause lets the window settle; a box still up then (the user
    // opened one meanwhile) is closed first.
    QTimer::singleShot(300, this, [this, prompt] { Prompter::whenIdle(this, [this, prompt] { (this->*prompt)(); }); });
}

void MainWindow::startupDialog()
{
    auto* dialog = new StartupDialog(this);
    connect(dialog, &StartupDialog::newSession, this, &MainWindow::delayedNewSession);
    connect(dialog, &StartupDialog::openSession, this, &MainWindow::delayedOpenSession);
    Prompter::instance().exec(dialog);
    disconnect(dialog, nullptr, this, nullptr);
    dialog->deleteLater();
    central->show();
}

void MainWindow::delayedNewSession()
{
    promptLater(&MainWindow::newSession);
}

void MainWindow::delayedOpenSession()
{
    promptLater(&MainWindow::openSession);
}

void MainWindow::storeGeometry()
{
    storedGeometry = saveGeometry();
}

// --- session stores ----------------------------------------------------------------

quint64 MainWindow::sessionKey()
{
    const quint64 key = Preferences::sessionKey();
    return key != 0 ? key : DefaultSessionKey;
}

static SimpleCrypt* makeCipher(quint64 key)
{
    auto* cipher = new SimpleCrypt(key);
    cipher->setCompressionPolicy(SimpleCrypt::CompressNever);
    cipher->setIntegrityCheck(SimpleCrypt::IntegritySha1);
    cipher->setMaxPlainSize(SessionEntries::MaxValueBytes);
    return cipher;
}

SimpleCrypt* MainWindow::builtInEncryptionEngine()
{
    return makeCipher(sessionKey());
}

SimpleCrypt* MainWindow::passwordEncryptionEngine(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    quint64 key = 0;
    for (int i = 0; i < bytes.size() && i < 8; ++i)
        key = (key << 8) | static_cast<quint64>(static_cast<qint64>(static_cast<qint8>(bytes[i])));
    return makeCipher(key);
}

QString MainWindow::defaultConfigPath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where the native (INI) store of the application name "default" lives,
    // worked out without a settings object: making one reads the file at
    // once, before it could be checked to be a regular file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + Preferences::settingsOrganisation() + QStringLiteral("/default.conf");
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                     QStringLiteral("default"))
        .fileName();
#endif
}

bool MainWindow::saveSettingsToFile(QSettings& settings, SimpleCrypt* cipher)
{
    settings.clear();
    settings.setValue(QStringLiteral("version"), 1);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("recentFiles"), recentFiles);
    settings.setValue(QStringLiteral("showToolbar"), showToolbarAction->isChecked());
    settings.setValue(QStringLiteral("showStatusbar"), showStatusbarAction->isChecked());
    settings.setValue(QStringLiteral("showDvrs"), showDvrsAction->isChecked());
    return central->saveSettings(settings, cipher);
}

bool MainWindow::readSettingsFromFile(QSettings& settings, SimpleCrypt* cipher)
{
    Quiet quiet;
    if (!settings.contains(QStringLiteral("version"))) {
        setDefaultGeometry();
        return false;
    }
    if (settings.value(QStringLiteral("version")).toInt() != 1) {
        Prompter::instance().information(
            this, tr("Configuration Version Not Supported"),
            tr("The format version of the configuration file is not supported by this version of Zelo Viewer."));
        return false;
    }
    if (settings.contains(QStringLiteral("geometry"))) {
        storedGeometry = settings.value(QStringLiteral("geometry")).toByteArray();
        restoreGeometry(storedGeometry);
        if (isMaximized()) {
            const QRect normal = normalGeometry();
            const QList<QScreen*> screens = QGuiApplication::screens();
            QScreen* best = nullptr;
            qint64 bestArea = 0;
            for (QScreen* screen : screens) {
                const QRect overlap = screen->geometry().intersected(normal);
                const qint64 area = qint64(overlap.width()) * overlap.height();
                if (!overlap.isEmpty() && area > bestArea) {
                    best = screen;
                    bestArea = area;
                }
            }
            if (best && best != QGuiApplication::primaryScreen()) {
                showNormal();
                move(best->geometry().topLeft());
                showMaximized();
            }
        }
    } else {
        setDefaultGeometry();
    }
    if (settings.contains(QStringLiteral("recentFiles"))) {
        recentFiles = settings.value(QStringLiteral("recentFiles")).toStringList();
        updateRecentSessionsActions();
    }
    if (settings.contains(QStringLiteral("showToolbar"))) {
        const bool on = settings.value(QStringLiteral("showToolbar")).toBool();
        showToolbarAction->setChecked(on);
        showToolbar(on);
    }
    if (settings.contains(QStringLiteral("showStatusbar"))) {
        const bool on = settings.value(QStringLiteral("showStatusbar")).toBool();
        showStatusbarAction->setChecked(on);
        showStatusBar(on);
    }
    if (settings.contains(QStringLiteral("showDvrs"))) {
        const bool on = settings.value(QStringLiteral("showDvrs")).toBool();
        showDvrsAction->setChecked(on);
        central->setLeftPaneVisibility(on);
    }
    return central->restoreFromSettings(settings, cipher);
}

bool MainWindow::writeStore(const QString& target, SimpleCrypt* cipher)
{
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
    temp.close();
    bool ok = false;
    {
        QSettings settings(temp.fileName(), QSettings::IniFormat);
        ok = saveSettingsToFile(settings, cipher);
        settings.sync();
        ok = ok && settings.status() == QSettings::NoError;
    }
    // The store holds recorder credentials: the user's eyes only.
    ok = ok && QFile::setPermissions(temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!ok)
        return false;
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

MainWindow::StoreRead MainWindow::readStore(const QString& fileName, SimpleCrypt* cipher)
{
    // A pipe or a device would block the read for ever; a huge file is not
    // one this program wrote.
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > SessionEntries::MaxStoreBytes) {
        Quiet quiet;
        setDefaultGeometry();
        return StoreRead::Unusable;
    }
    QSettings settings(fileName, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError || !settings.contains(QStringLiteral("version"))) {
        Quiet quiet;
        setDefaultGeometry();
        return StoreRead::Unusable;
    }
    if (settings.value(QStringLiteral("version")).toInt() != 1) {
        Prompter::instance().information(
            this, tr("Configuration Version Not Supported"),
            tr("The format version of the configuration file is not supported by this version of Zelo Viewer."));
        return StoreRead::Unusable;
    }
    // Nothing is applied unless the cipher opens the stored values.
    if (!CentralWidget::checkSettings(settings, cipher))
        return StoreRead::Refused;
    // Lines the INI reader could not make sense of count as damage too.
    const bool whole = settings.status() == QSettings::NoError;
    return readSettingsFromFile(settings, cipher) && whole ? StoreRead::Complete : StoreRead::Damaged;
}

bool MainWindow::saveConfiguration(const QString& fileName, const QString& password)
{
    std::unique_ptr<SimpleCrypt> cipher(password.isEmpty() ? builtInEncryptionEngine()
                                                           : passwordEncryptionEngine(password));
    if (!writeStore(fileName, cipher.get()))
        return false;
    sessionPassword = password;
    return true;
}

bool MainWindow::loadConfiguration(const QString& fileName)
{
    if (!QFile::exists(fileName)) {
        Prompter::instance().warning(this, tr("Session File Does Not Exist"),
                                     tr("The session file '%1' does not exist").arg(fileName));
        return false;
    }
    {
        std::unique_ptr<SimpleCrypt> cipher(builtInEncryptionEngine());
        const StoreRead read = readStore(fileName, cipher.get());
        if (read == StoreRead::Complete || read == StoreRead::Damaged) {
            sessionPassword.clear();
            setCurrentFile(fileName);
            return true;
        }
        if (read == StoreRead::Unusable)
            return false;
    }
    for (;;) {
        bool ok = false;
        const QString password = Prompter::instance().getText(
            this, tr("Session Password"),
            tr("Please enter the password that was used to save session %1").arg(strippedName(fileName)),
            QLineEdit::Password, QString(), &ok);
        if (!ok || password.isEmpty())
            return false;
        std::unique_ptr<SimpleCrypt> cipher(passwordEncryptionEngine(password));
        const StoreRead read = readStore(fileName, cipher.get());
        if (read == StoreRead::Complete || read == StoreRead::Damaged) {
            sessionPassword = password;
            setCurrentFile(fileName);
            return true;
        }
        const auto answer = Prompter::instance().warning(
            this, tr("Error reading session data"),
            tr("There was an error reading the session data. Either the file is corrupted or the password is "
               "wrong. Do you want to try again?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
}

bool MainWindow::saveDefaultConfig()
{
    sessionPassword.clear();
    setWindowModified(false);
    if (defaultConfigLocked)
        return false;
    std::unique_ptr<SimpleCrypt> cipher(builtInEncryptionEngine());
    return writeStore(defaultConfigPath(), cipher.get());
}

bool MainWindow::loadDefaultConfig()
{
    sessionPassword.clear();
    const QString path = defaultConfigPath();
    bool ok = false;
    if (QFileInfo::exists(path)) {
        std::unique_ptr<SimpleCrypt> cipher(builtInEncryptionEngine());
        ok = readStore(path, cipher.get()) == StoreRead::Complete;
        if (!ok)
            setAsideDefaultConfig(path);
    } else {
        setDefaultGeometry();
    }
    if (central->manager()->numDvrs() == 0)
        promptLater(&MainWindow::addDvr);
    isSessionModified = false;
    setWindowModified(false);
    return ok;
}

QString MainWindow::keptConfigPath(const QString& path, const QDateTime& when)
{
    return path + QStringLiteral(".damaged-") + when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

void MainWindow::setAsideDefaultConfig(const QString& path)
{
    const QString base = keptConfigPath(path, QDateTime::currentDateTimeUtc());
    QString kept = base;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QStringLiteral("-%1").arg(n);
    // A readable file is copied, so that it stays in place until a save
    // replaces it; anything else (a pipe, a file we may not read, one too
    // large to have been read) is moved aside without being opened.
    const QFileInfo info(path);
    bool keptOk = info.isFile() && info.size() <= SessionEntries::MaxStoreBytes && QFile::copy(path, kept);
    if (!keptOk)
        keptOk = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0;
    if (keptOk && QFileInfo(kept).isFile())
        QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    defaultConfigLocked = !keptOk;
    const QString text =
        keptOk ? tr("The configuration file could not be read completely; what could be read was loaded. The "
                    "original file was kept as %1.")
                     .arg(QDir::toNativeSeparators(kept))
               : tr("The configuration file %1 could not be read and could not be set aside. It is left unchanged, "
                    "and changes are not saved to it.")
                     .arg(QDir::toNativeSeparators(path));
    Prompter::instance().information(this, tr("Configuration File Corruputed"),
                                     Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}
