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
#include <QPointer>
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
    connect(central, &CentralWidget::sessionModified, this, &MainWindow::markSessionModified);
    connect(central, &CentralWidget::idleTimerWanted, this, &MainWindow::enableIdleTimer);

    menus = std::make_unique<MainMenus>(this, systemPrefs->getSessionsEnabled());
    connectMenus();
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

void MainWindow::connectMenus()
{
    const MainMenus::Actions& a = menus->actions();
    connect(a.newSessionAction, &QAction::triggered, this, &MainWindow::newSession);
    connect(a.openSessionAction, &QAction::triggered, this, &MainWindow::openSession);
    connect(a.saveSessionAction, &QAction::triggered, this, &MainWindow::saveSession);
    connect(a.saveSessionAsAction, &QAction::triggered, this, &MainWindow::saveSessionAs);
    connect(a.quitAction, &QAction::triggered, this, &MainWindow::quit);
    for (QAction* entry : a.recentSessionActions)
        connect(entry, &QAction::triggered, this, &MainWindow::openRecentSession);
    connect(a.selectAllAction, &QAction::triggered, central, &CentralWidget::selectAll);
    connect(a.unselectAllAction, &QAction::triggered, central, &CentralWidget::unselectAll);
    connect(a.addDvrAction, &QAction::triggered, this, &MainWindow::addDvr);
    connect(a.editDvrAction, &QAction::triggered, this, &MainWindow::editDvr);
    connect(a.removeDvrAction, &QAction::triggered, this, &MainWindow::removeDvr);
    connect(a.preferencesAction, &QAction::triggered, this, &MainWindow::setPreferences);
    connect(a.settingsAction, &QAction::triggered, this, &MainWindow::openSettings);
    connect(a.showToolbarAction, &QAction::triggered, this, &MainWindow::showToolbar);
    connect(a.showStatusbarAction, &QAction::triggered, this, &MainWindow::showStatusBar);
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
    return menus->toolBar();
}

QAction* MainWindow::recentAction(int i) const
{
    return i >= 0 && i < MaxRecentShown ? menus->actions().recentSessionActions[i] : nullptr;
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
    prefsDialog->start(this, [this](int) { menus->setSessionsVisible(systemPrefs->getSessionsEnabled()); });
}

void MainWindow::showToolbar(bool showOrHide)
{
    menus->toolBar()->setVisible(showOrHide);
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
    if (menus->actions().backupDownloadAction)
        menus->actions().backupDownloadAction->setVisible(true);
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
    Prompter::instance().inform(this, tr("About Zelo Viewer"), text);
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
    // A close that has to ask first ends the event loop itself once it goes
    // through (closeEvent).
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
            menus->actions().recentSessionActions[j]->setText(QStringLiteral("%1 %2").arg(j + 1).arg(shown));
            menus->actions().recentSessionActions[j]->setData(recentFiles[j]);
            menus->actions().recentSessionActions[j]->setVisible(sessions);
        } else {
            menus->actions().recentSessionActions[j]->setVisible(false);
        }
    }
    if (menus->actions().recentSessionsSeparator)
        menus->actions().recentSessionsSeparator->setVisible(!recentFiles.isEmpty());
}

bool MainWindow::sessionLocked()
{
    if (!central->isModalToolRunning())
        return false;
    Prompter::instance().inform(this, tr("Zelo Viewer"),
                                tr("Please close the playback viewer before changing the session."));
    return true;
}

void MainWindow::whenOkToContinue(std::function<void()> then)
{
    if (sessionLocked())
        return;
    if (central->isBackupDownloadInProgress()) {
        central->pauseAllBackupDownload(true);
        Prompter::instance().ask(nullptr, QMessageBox::Question, tr("Backup Download In Progress"),
                                 tr("Do you really want to Cancel backup and any pending download(s)?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this,
                                 [this, then](QMessageBox::StandardButton answer) {
                                     if (answer == QMessageBox::Yes) {
                                         // The downloads hold rows of the recorders that are about to go.
                                         central->cancelAllBackupDownload();
                                         then();
                                         return;
                                     }
                                     central->pauseAllBackupDownload(false);
                                 });
        return;
    }
    if (!isSessionModified) {
        if (storedGeometry.isEmpty() || saveGeometry() == storedGeometry) {
            then();
            return;
        }
    }
    if (defaultMode) {
        if (writeDefaultConfig() || defaultConfigLocked) {
            then();
            return;
        }
        // The question says it all: no notice beside it.
        saveFailureTold = true;
        QString text = tr("The configuration could not be saved to %1. Quit anyway? The changes since the last save "
                          "will be lost.")
                           .arg(QDir::toNativeSeparators(SessionFiles::defaultConfigPath()));
        if (!blockedFolder.isEmpty())
            text += QLatin1Char(' ') + folderNotWritableText();
        Prompter::instance().ask(
            this, QMessageBox::Warning, tr("Configuration Not Saved"), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this, [then](QMessageBox::StandardButton answer) {
                if (answer == QMessageBox::Yes)
                    then();
            });
        return;
    }
    if (systemPrefs->getAlwaysSaveOnExit()) {
        saveSessionThen(std::move(then));
        return;
    }
    if (!systemPrefs->getWarnUnsavedOnExit()) {
        then();
        return;
    }
    Prompter::instance().ask(this, QMessageBox::Warning, tr("Zelo Viewer"),
                             tr("The session settings have been modified.\nDo you want to save your changes?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton, this,
                             [this, then](QMessageBox::StandardButton answer) {
                                 if (answer == QMessageBox::Cancel)
                                     return;
                                 if (answer == QMessageBox::Yes)
                                     saveSessionThen(then);
                                 else
                                     then();
                             });
}

void MainWindow::leave()
{
    underConstruction = true;
    hide();
    Quiet quiet;
    central->clear();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closeSettled) {
        leave();
        event->accept();
        return;
    }
    // Settled at once: the window goes now. Settled after a question: the
    // window closes again then (and a restart waiting for it follows).
    const bool restart = restartPending;
    auto asking = std::make_shared<bool>(true);
    auto settledNow = std::make_shared<bool>(false);
    whenOkToContinue([this, asking, settledNow, restart] {
        if (*asking) {
            *settledNow = true;
            return;
        }
        closeSettled = true;
        const bool closed = close();
        closeSettled = false;
        if (closed && restart)
            QCoreApplication::exit(Preferences::RestartExitCode);
    });
    *asking = false;
    if (*settledNow) {
        leave();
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
    whenOkToContinue([this] { startNewSession(); });
}

void MainWindow::startNewSession()
{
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
    whenOkToContinue([this] {
        const QString file = Prompter::instance().getOpenFileName(this, tr("Select Session File to Open"),
                                                                  QStringLiteral("."), tr(SessionFilter));
        if (!file.isEmpty())
            openSessionFile(file);
    });
}

void MainWindow::openRecentSession()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString file = action->data().toString();
    whenOkToContinue([this, file] { openSessionFile(file); });
}

void MainWindow::openSessionFile(const QString& file)
{
    // The open session goes only once the file is known to read.
    loadConfiguration(
        file,
        [this, file](bool opened) {
            if (opened) {
                isSessionModified = false;
                setWindowModified(false);
                setCurrentFile(file);
                statusBar()->showMessage(tr("Session opened"), 2000);
            } else if (!loadExplained) {
                Prompter::instance().inform(this, tr("Zelo Viewer"),
                                            tr("Error reading session data. The file is probably corrupted."));
            }
        },
        [this] {
            defaultMode = false;
            {
                Quiet quiet;
                central->clear();
            }
            setWindowModified(false);
            setCurrentFile(QString());
            central->show();
        });
}

void MainWindow::saveSession()
{
    saveSessionThen([] {});
}

void MainWindow::saveSessionAs()
{
    saveSessionAsThen([] {});
}

void MainWindow::saveSessionThen(std::function<void()> saved)
{
    if (defaultMode) {
        if (saveDefaultConfig())
            saved();
        return;
    }
    if (currentFile.isEmpty()) {
        saveSessionAsThen(std::move(saved));
        return;
    }
    if (saveConfiguration(currentFile, sessionPassword)) {
        isSessionModified = false;
        setWindowModified(false);
        statusBar()->showMessage(tr("Session saved"), 2000);
        saved();
        return;
    }
    Prompter::instance().inform(this, tr("Zelo Viewer"),
                                tr("Error writing session data. Please check filesystem permissions."));
}

void MainWindow::saveSessionAsThen(std::function<void()> saved)
{
    QString file = Prompter::instance().getSaveFileName(this, tr("Specify File to Save Session Information"),
                                                        QStringLiteral("."), tr(SessionFilter));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".zelo"), Qt::CaseInsensitive))
        file += QLatin1String(".zelo");
    // The password (empty: the built-in key) is read once the dialog closes.
    auto* dialog = new SessionPasswordDialog(this);
    const QPointer<SessionPasswordDialog> guard(dialog);
    Prompter::instance().open(dialog, this, [this, guard, file, saved](int) {
        const QString password = guard ? guard->getPassword() : QString();
        if (guard)
            guard->deleteLater();
        if (saveConfiguration(file, password)) {
            defaultMode = false;
            isSessionModified = false;
            setWindowModified(false);
            setCurrentFile(file);
            statusBar()->showMessage(tr("Session saved"), 2000);
            saved();
            return;
        }
        Prompter::instance().inform(this, tr("Zelo Viewer"),
                                    tr("Error writing session data. Please check filesystem permissions."));
    });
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
        loadConfiguration(name, [this](bool ok) {
            if (!ok) {
                setDefaultGeometry();
                setWindowModified(false);
            }
            central->show();
        });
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
    const QPointer<StartupDialog> guard(dialog);
    Prompter::instance().open(dialog, this, [this, guard](int) {
        if (guard) {
            disconnect(guard, nullptr, this, nullptr);
            guard->deleteLater();
        }
        central->show();
    });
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
    settings.setValue(QStringLiteral("showToolbar"), menus->actions().showToolbarAction->isChecked());
    settings.setValue(QStringLiteral("showStatusbar"), menus->actions().showStatusbarAction->isChecked());
    settings.setValue(QStringLiteral("showDvrs"), menus->actions().showDvrsAction->isChecked());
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
        menus->actions().showToolbarAction->setChecked(on);
        showToolbar(on);
    }
    if (settings.contains(QStringLiteral("showStatusbar"))) {
        const bool on = settings.value(QStringLiteral("showStatusbar")).toBool();
        menus->actions().showStatusbarAction->setChecked(on);
        showStatusBar(on);
    }
    if (settings.contains(QStringLiteral("showDvrs"))) {
        const bool on = settings.value(QStringLiteral("showDvrs")).toBool();
        menus->actions().showDvrsAction->setChecked(on);
        central->setLeftPaneVisibility(on);
    }
    return central->restoreFromSettings(settings, cipher);
}

bool MainWindow::writeStore(const QString& target, SimpleCrypt* cipher, QString* blockedFolder)
{
    return SessionFiles::replaceStore(
        target, [this, cipher](QSettings& settings) { return saveSettingsToFile(settings, cipher); },
        blockedFolder);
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

QString MainWindow::folderNotWritableText() const
{
    return tr("The folder %1, where the configuration file is, cannot be written: allow writing there, or make "
              "the configuration file a regular file.")
        .arg(QDir::toNativeSeparators(blockedFolder));
}

void MainWindow::tellOtherVersion()
{
    Prompter::instance().inform(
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
    Prompter::instance().inform(this, title,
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

void MainWindow::applyStore(QSettings& settings, SimpleCrypt* cipher, bool lines, const QString& password,
                            const QString& fileName, const std::function<void()>& replacing)
{
    if (replacing)
        replacing();
    SessionEntries::Losses losses = readSettingsFromFile(settings, cipher);
    // Lines the INI reader could not make sense of count as damage too.
    losses.damaged = losses.damaged || !lines;
    if (losses.any())
        tellLosses(losses, false, QString());
    sessionPassword = password;
    setCurrentFile(fileName);
}

void MainWindow::loadConfiguration(const QString& fileName, std::function<void(bool)> loaded,
                                   std::function<void()> replacing)
{
    loadExplained = false;
    if (!QFile::exists(fileName)) {
        loadExplained = true;
        Prompter::instance().warn(this, tr("Session File Does Not Exist"),
                                  tr("The session file '%1' does not exist").arg(fileName));
        loaded(false);
        return;
    }
    std::unique_ptr<SimpleCrypt> cipher(SessionFiles::builtInEncryptionEngine());
    StoreRead read = StoreRead::Unusable;
    bool lines = true;
    const auto settings = openStore(fileName, cipher.get(), read, lines);
    if (settings) {
        applyStore(*settings, cipher.get(), lines, QString(), fileName, replacing);
        loaded(true);
        return;
    }
    if (read == StoreRead::OtherVersion) {
        loadExplained = true;
        tellOtherVersion();
    }
    if (read != StoreRead::Refused) {
        loaded(false);
        return;
    }
    askSessionPassword(fileName, std::move(loaded), std::move(replacing));
}

void MainWindow::askSessionPassword(const QString& fileName, std::function<void(bool)> loaded,
                                    std::function<void()> replacing)
{
    Prompter::instance().askText(
        this, tr("Session Password"),
        tr("Please enter the password that was used to save session %1").arg(SessionFiles::strippedName(fileName)),
        QLineEdit::Password, QString(), this,
        [this, fileName, loaded, replacing](bool ok, const QString& password) {
            if (!ok || password.isEmpty()) {
                loaded(false);
                return;
            }
            std::unique_ptr<SimpleCrypt> cipher(SessionFiles::passwordEncryptionEngine(password));
            StoreRead read = StoreRead::Unusable;
            bool lines = true;
            const auto settings = openStore(fileName, cipher.get(), read, lines);
            if (settings) {
                applyStore(*settings, cipher.get(), lines, password, fileName, replacing);
                loaded(true);
                return;
            }
            Prompter::instance().ask(
                this, QMessageBox::Warning, tr("Error reading session data"),
                tr("There was an error reading the session data. Either the file is corrupted or the password is "
                   "wrong. Do you want to try again?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this,
                [this, fileName, loaded, replacing](QMessageBox::StandardButton answer) {
                    if (answer == QMessageBox::Yes)
                        askSessionPassword(fileName, loaded, replacing);
                    else
                        loaded(false);
                });
        });
}

bool MainWindow::writeDefaultConfig()
{
    sessionPassword.clear();
    setWindowModified(false);
    if (defaultConfigLocked)
        return false;
    std::unique_ptr<SimpleCrypt> cipher(SessionFiles::builtInEncryptionEngine());
    blockedFolder.clear();
    if (!writeStore(SessionFiles::defaultConfigPath(), cipher.get(), &blockedFolder))
        return false;
    saveFailureTold = false;
    return true;
}

bool MainWindow::saveDefaultConfig()
{
    if (writeDefaultConfig())
        return true;
    if (defaultConfigLocked)
        return false;
    // Said once per run of failures, without waiting for an answer: the
    // change stays pending and every change and the end try again.
    const QString path = SessionFiles::defaultConfigPath();
    if (!saveFailureTold) {
        saveFailureTold = true;
        QString text = tr("Changes to the configuration could not be saved to %1. They are kept and saved again at "
                          "the next change and when Zelo Viewer ends.")
                           .arg(QDir::toNativeSeparators(path));
        if (!blockedFolder.isEmpty())
            text += QLatin1Char(' ') + folderNotWritableText();
        Prompter::instance().warn(this, tr("Configuration Not Saved"),
                                  Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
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
    } else if (SessionFiles::isLinkLoop(path)) {
        setDefaultGeometry();
        // Every save fails until the link is mended: said here, once.
        saveFailureTold = true;
        const QString text = tr("The configuration file %1 is a symbolic link that never ends in a file (a loop of "
                                "links). The configuration cannot be read or saved until the link is mended.")
                                 .arg(QDir::toNativeSeparators(path));
        Prompter::instance().warn(this, tr("Configuration Not Read"),
                                  Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    } else {
        setDefaultGeometry();
        const QString kept = SessionFiles::keptCopyWithoutStore(path);
        if (!kept.isEmpty()) {
            offerKeptConfig(path, kept);
            isSessionModified = false;
            setWindowModified(false);
            return false;
        }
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
    Prompter::instance().inform(this, tr("Configuration File Corrupted"),
                                Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void MainWindow::offerKeptConfig(const QString& path, const QString& kept)
{
    const QString text = tr("There is no configuration file %1, but a copy of an earlier one that could not be read "
                            "completely was kept as %2. Restore the configuration from that copy?")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept));
    Prompter::instance().ask(this, QMessageBox::Question, tr("Restore Configuration"),
                             Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes, this, [this, path, kept](QMessageBox::StandardButton answer) {
                                 if (answer == QMessageBox::No)
                                     SessionFiles::declineKept(kept);   // asked once per copy
                                 QString failure;
                                 if (answer == QMessageBox::Yes && central->manager()->numDvrs() == 0) {
                                     if (SessionFiles::restoreKept(kept, path, &failure)) {
                                         loadDefaultConfig();
                                         return;
                                     }
                                     tellNotRestored(path, kept, failure);
                                     // A store that came back meanwhile is the one to read.
                                     if (QFileInfo::exists(path)) {
                                         loadDefaultConfig();
                                         return;
                                     }
                                 }
                                 if (central->manager()->numDvrs() == 0)
                                     promptLater(&MainWindow::addDvr);
                             });
}

void MainWindow::tellNotRestored(const QString& path, const QString& kept, const QString& failure)
{
    const QString text = tr("The configuration could not be restored to %1 (%2). The copy %3 is left as it is.")
                             .arg(QDir::toNativeSeparators(path), failure, QDir::toNativeSeparators(kept));
    Prompter::instance().warn(this, tr("Configuration Not Restored"),
                              Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void MainWindow::tellStoresSetAside(const QStringList& kept)
{
    QStringList paragraphs;
    for (const QString& file : kept) {
        const QString store = file.left(file.lastIndexOf(QStringLiteral(".damaged-")));
        paragraphs << tr("The preferences file %1 was not a regular file and could not be read. It was moved to %2, "
                         "and the default preferences are used.")
                          .arg(QDir::toNativeSeparators(store), QDir::toNativeSeparators(file));
    }
    if (paragraphs.isEmpty())
        return;
    const QString text = Qt::convertFromPlainText(paragraphs.join(QStringLiteral("\n\n")), Qt::WhiteSpaceNormal);
    Prompter::whenIdle(this, [this, text] { Prompter::instance().warn(this, tr("Preferences Not Read"), text); });
}
