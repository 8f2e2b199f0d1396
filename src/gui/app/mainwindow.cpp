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
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include "app/centralwidget.h"
#include "app/mainmenus.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "ipcam/ipcwindow.h"
#include "preferences/liveoptions.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "common/prompter.h"
#include "app/sessionpassworddialog.h"
#include "common/sessionentries.h"
#include "app/sessionfiles.h"
#include "common/simplecrypt.h"
#include "app/startup.h"
#include "app/startupdialog.h"
#include "app/zveventfilter.h"

static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

MainWindow* mW = nullptr;
static_assert(MainWindow::MaxRecentShown == MainMenus::MaxRecentShown, "one count of recent sessions");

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

    menus = std::make_unique<MainMenus>(this, central, systemPrefs->getSessionsEnabled());
    statusBar()->showMessage(tr("Welcome!"), 2000);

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

QToolBar* MainWindow::getToolBar() const
{
    return menus->toolBar;
}

QAction* MainWindow::recentAction(int i) const
{
    return i >= 0 && i < MaxRecentShown ? menus->recentSessionActions[i] : nullptr;
}

QAction* MainWindow::findAction(const QString& text) const
{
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
    prefsDialog->exec();
    menus->setSessionsVisible(systemPrefs->getSessionsEnabled());
}

void MainWindow::showToolbar(bool showOrHide)
{
    menus->toolBar->setVisible(showOrHide);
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
    if (menus->backupDownloadAction)
        menus->backupDownloadAction->setVisible(true);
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
        // A change that could not be saved stays pending until one is.
        isSessionModified = !mW->saveDefaultConfig() && !mW->defaultConfigLocked;
    } else {
        mW->setWindowModified(true);
    }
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
            shown = SessionFiles::strippedName(fileName);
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
    if (!menus)
        return;   // still being built
    const bool sessions = systemPrefs && systemPrefs->getSessionsEnabled();
    for (int j = 0; j < MaxRecentShown; ++j) {
        if (j < recentFiles.size()) {
            const QString shown = SessionFiles::strippedName(recentFiles[j]);
            menus->recentSessionActions[j]->setText(QStringLiteral("%1 %2").arg(j + 1).arg(shown));
            menus->recentSessionActions[j]->setData(recentFiles[j]);
            menus->recentSessionActions[j]->setVisible(sessions);
        } else {
            menus->recentSessionActions[j]->setVisible(false);
        }
    }
    if (menus->recentSessionsSeparator)
        menus->recentSessionsSeparator->setVisible(!recentFiles.isEmpty());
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
        if (saveDefaultConfig() || defaultConfigLocked)
            return true;
        const auto answer = Prompter::instance().warning(
            this, tr("Configuration Not Saved"),
            tr("The configuration could not be saved to %1. Quit anyway? The changes since the last save will be "
               "lost.")
                .arg(QDir::toNativeSeparators(SessionFiles::defaultConfigPath())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        return answer == QMessageBox::Yes;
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
    // The open session goes only once the file is known to read.
    const bool opened = loadConfiguration(file, [this] {
        defaultMode = false;
        {
            Quiet quiet;
            central->clear();
        }
        setWindowModified(false);
        setCurrentFile(QString());
        central->show();
    });
    if (opened) {
        isSessionModified = false;
        setWindowModified(false);
        setCurrentFile(file);
        statusBar()->showMessage(tr("Session opened"), 2000);
    } else if (!loadExplained) {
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
    // Temporary copies of a save that a crash interrupted hold the whole
    // store, credentials included.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    SessionFiles::removeStaleTemporaries(SessionFiles::defaultConfigPath(), now);
    if (type == 1 && !name.isEmpty())
        SessionFiles::removeStaleTemporaries(name, now);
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

bool MainWindow::saveSettingsToFile(QSettings& settings, SimpleCrypt* cipher)
{
    settings.clear();
    settings.setValue(QStringLiteral("version"), 1);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("recentFiles"), recentFiles);
    settings.setValue(QStringLiteral("showToolbar"), menus->showToolbarAction->isChecked());
    settings.setValue(QStringLiteral("showStatusbar"), menus->showStatusbarAction->isChecked());
    settings.setValue(QStringLiteral("showDvrs"), menus->showDvrsAction->isChecked());
    return central->saveSettings(settings, cipher);
}

SessionEntries::Losses MainWindow::readSettingsFromFile(QSettings& settings, SimpleCrypt* cipher)
{
    Quiet quiet;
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
        menus->showToolbarAction->setChecked(on);
        showToolbar(on);
    }
    if (settings.contains(QStringLiteral("showStatusbar"))) {
        const bool on = settings.value(QStringLiteral("showStatusbar")).toBool();
        menus->showStatusbarAction->setChecked(on);
        showStatusBar(on);
    }
    if (settings.contains(QStringLiteral("showDvrs"))) {
        const bool on = settings.value(QStringLiteral("showDvrs")).toBool();
        menus->showDvrsAction->setChecked(on);
        central->setLeftPaneVisibility(on);
    }
    return central->restoreFromSettings(settings, cipher);
}

bool MainWindow::writeStore(const QString& target, SimpleCrypt* cipher)
{
    return SessionFiles::replaceStore(
        target, [this, cipher](QSettings& settings) { return saveSettingsToFile(settings, cipher); });
}

std::unique_ptr<QSettings> MainWindow::openStore(const QString& fileName, SimpleCrypt* cipher, StoreRead& read,
                                                 bool& lines)
{
    read = StoreRead::Unusable;
    lines = true;
    // A pipe or a device would block the read for ever; a huge file is not
    // one this program wrote.
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > SessionEntries::MaxStoreBytes)
        return nullptr;
    auto settings = SessionFiles::readStore(fileName, lines);
    if (!settings || settings->status() == QSettings::AccessError || !settings->contains(QStringLiteral("version")))
        return nullptr;
    if (settings->value(QStringLiteral("version")).toInt() != 1) {
        read = StoreRead::OtherVersion;
        return nullptr;
    }
    // Nothing is applied unless the cipher opens the stored values.
    if (!CentralWidget::checkSettings(*settings, cipher)) {
        read = StoreRead::Refused;
        return nullptr;
    }
    read = StoreRead::Readable;
    return settings;
}

void MainWindow::tellOtherVersion()
{
    Prompter::instance().information(
        this, tr("Configuration Version Not Supported"),
        tr("The format version of the configuration file is not supported by this version of Zelo Viewer."));
}

void MainWindow::tellLosses(const SessionEntries::Losses& losses, bool otherVersion, const QString& kept)
{
    // The parts' own texts, in their own translation contexts.
    const QString damagedText = QCoreApplication::translate(
        "DvrTreeWidgetManager", "The configuration file is corrupted and all NVRs and layouts may not load properly.");
    const QString cutText =
        QCoreApplication::translate("DvrTreeWidgetManager",
                                    "The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only "
                                    "the first %1 were loaded.")
            .arg(SessionEntries::MaxRecorders);
    QStringList paragraphs;
    QString title = tr("Configuration File Corrupted");
    if (otherVersion) {
        title = tr("Configuration Version Not Supported");
        paragraphs << tr("The format version of the configuration file is not supported by this version of Zelo "
                         "Viewer.");
    }
    if (!kept.isEmpty()) {
        paragraphs << tr("The configuration file could not be read completely; what could be read was loaded. The "
                         "original file was kept as %1.")
                          .arg(QDir::toNativeSeparators(kept));
    } else if (losses.damaged) {
        paragraphs << damagedText;
    }
    if (losses.recordersCut) {
        if (!losses.damaged && kept.isEmpty() && !otherVersion)
            title = QCoreApplication::translate("DvrTreeWidgetManager", "Too Many NVRs");
        paragraphs << cutText;
    }
    Prompter::instance().information(this, title,
                                     Qt::convertFromPlainText(paragraphs.join(QStringLiteral("\n\n")),
                                                              Qt::WhiteSpaceNormal));
}

bool MainWindow::saveConfiguration(const QString& fileName, const QString& password)
{
    std::unique_ptr<SimpleCrypt> cipher(password.isEmpty() ? SessionFiles::builtInEncryptionEngine()
                                                           : SessionFiles::passwordEncryptionEngine(password));
    if (!writeStore(fileName, cipher.get()))
        return false;
    sessionPassword = password;
    return true;
}

bool MainWindow::loadConfiguration(const QString& fileName, const std::function<void()>& replacing)
{
    loadExplained = false;
    if (!QFile::exists(fileName)) {
        loadExplained = true;
        Prompter::instance().warning(this, tr("Session File Does Not Exist"),
                                     tr("The session file '%1' does not exist").arg(fileName));
        return false;
    }
    // Applies the store once a cipher opens it; one box for what it left out.
    auto apply = [&](QSettings& settings, SimpleCrypt* cipher, bool lines, const QString& password) {
        if (replacing)
            replacing();
        SessionEntries::Losses losses = readSettingsFromFile(settings, cipher);
        // Lines the INI reader could not make sense of count as damage too.
        losses.damaged = losses.damaged || !lines;
        if (losses.any())
            tellLosses(losses, false, QString());
        sessionPassword = password;
        setCurrentFile(fileName);
    };
    {
        std::unique_ptr<SimpleCrypt> cipher(SessionFiles::builtInEncryptionEngine());
        StoreRead read = StoreRead::Unusable;
        bool lines = true;
        const auto settings = openStore(fileName, cipher.get(), read, lines);
        if (settings) {
            apply(*settings, cipher.get(), lines, QString());
            return true;
        }
        if (read == StoreRead::OtherVersion) {
            loadExplained = true;
            tellOtherVersion();
        }
        if (read != StoreRead::Refused)
            return false;
    }
    for (;;) {
        bool ok = false;
        const QString password = Prompter::instance().getText(
            this, tr("Session Password"),
            tr("Please enter the password that was used to save session %1")
                .arg(SessionFiles::strippedName(fileName)),
            QLineEdit::Password, QString(), &ok);
        if (!ok || password.isEmpty())
            return false;
        std::unique_ptr<SimpleCrypt> cipher(SessionFiles::passwordEncryptionEngine(password));
        StoreRead read = StoreRead::Unusable;
        bool lines = true;
        const auto settings = openStore(fileName, cipher.get(), read, lines);
        if (settings) {
            apply(*settings, cipher.get(), lines, password);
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
    std::unique_ptr<SimpleCrypt> cipher(SessionFiles::builtInEncryptionEngine());
    const QString path = SessionFiles::defaultConfigPath();
    if (writeStore(path, cipher.get())) {
        saveFailureTold = false;
        return true;
    }
    // Said once per run of failures, without waiting for an answer: the
    // change stays pending and every change and the end try again.
    if (!saveFailureTold) {
        saveFailureTold = true;
        Prompter::instance().warn(
            this, tr("Configuration Not Saved"),
            tr("Changes to the configuration could not be saved to %1. They are kept and saved again at the next "
               "change and when Zelo Viewer ends.")
                .arg(QDir::toNativeSeparators(path)));
    }
    return false;
}

bool MainWindow::loadDefaultConfig()
{
    sessionPassword.clear();
    const QString path = SessionFiles::defaultConfigPath();
    bool ok = false;
    if (QFileInfo::exists(path)) {
        std::unique_ptr<SimpleCrypt> cipher(SessionFiles::builtInEncryptionEngine());
        StoreRead read = StoreRead::Unusable;
        bool lines = true;
        SessionEntries::Losses losses;
        if (const auto settings = openStore(path, cipher.get(), read, lines)) {
            losses = readSettingsFromFile(*settings, cipher.get());
            ok = lines && !losses.any();
        } else {
            Quiet quiet;
            setDefaultGeometry();
        }
        if (!ok)
            setAsideDefaultConfig(path, losses, read == StoreRead::OtherVersion);
    } else {
        setDefaultGeometry();
    }
    if (central->manager()->numDvrs() == 0)
        promptLater(&MainWindow::addDvr);
    isSessionModified = false;
    setWindowModified(false);
    return ok;
}

void MainWindow::setAsideDefaultConfig(const QString& path, const SessionEntries::Losses& losses, bool otherVersion)
{
    const QString kept = SessionFiles::keepAside(path);
    defaultConfigLocked = kept.isEmpty();
    if (!defaultConfigLocked) {
        tellLosses(losses, otherVersion, kept);
        return;
    }
    const QString text = tr("The configuration file %1 could not be read and could not be set aside. It is left "
                            "unchanged, and changes are not saved to it.")
                             .arg(QDir::toNativeSeparators(path));
    Prompter::instance().information(this, tr("Configuration File Corrupted"),
                                     Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}
