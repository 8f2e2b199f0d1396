/*
 * Ties the session shown in the window (placement, panes, recent files and the recorders held by
 * the central widget) to store files on disk, in one of two modes. In default mode each change is
 * written at once to the default configuration; otherwise changes only mark the window modified
 * until the user saves to a session file. Actions that would replace the session go through
 * whenOkToContinue(), which saves or asks first and then runs a continuation, sometimes at once
 * and sometimes from a dialog's answer. Loading goes loadConfiguration() to openStore() to
 * applyStore(), with a password prompt when the built-in key is refused. The flags modified,
 * defaultMode, defaultConfigLocked and saveFailureTold, with storedGeometry and pendingGeometry,
 * are shared by all these paths.
 */
#include "app/sessionmodel.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "app/centralwidget.h"
#include "app/sessionfiles.h"
#include "app/sessionpassworddialog.h"
#include "app/startupdialog.h"
#include "common/prompter.h"
#include "common/simplecrypt.h"
#include "preferences/preferences.h"
#include "recorders/dvrtreewidgetmanager.h"

namespace {
// Only marked for translation here; each use passes it through tr().
const char* const SessionFilter = QT_TRANSLATE_NOOP("MainWindow", "Session Data Files (*.zelo);;All Files(*)");
} // namespace

SessionModel::Window::~Window() = default;

namespace {
// Calls `onScreen` once, after the event that puts `window` on screen.
class OnScreenWatch : public QObject
{
public:
    // The watch filters the window's events from construction; the model keeps it in
    // onScreenWatch, and a later restore replaces it.
    OnScreenWatch(QWindow* window, std::function<void()> onScreen) : onScreen(std::move(onScreen))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        // Expose events also arrive when a window stops being visible (isExposed() false), so only
        // an exposing one counts; the filter is removed first so onScreen runs once, and it is
        // queued so it runs after this event has been handled. Returning false lets the window
        // still get the event.
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(this, onScreen, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> onScreen;
};
} // namespace

// Startup type 0 means the default configuration; loadPreviousSession() treats 1 with a name as a
// session file and anything else as the startup dialog.
SessionModel::SessionModel(Window& window, CentralWidget& content, Preferences& preferences)
    : window(window)
    , content(content)
    , prefs(preferences)
    , defaultMode(preferences.getStartupConfigType() == 0)
{
}

SessionModel::~SessionModel() = default;

// Changes made while the model itself rebuilds the content (under construction or inside a Quiet
// scope) are not the user's and are ignored. In default mode the flag stays set only while saving
// fails and the file is not locked: a failed save with no lock gives modified = !false && !false =
// true; a locked file gives false, since it is never written.
void SessionModel::markSessionModified()
{
    if (underConstruction || quietDepth > 0)
        return;
    modified = true;
    if (defaultMode) {
        // A change that could not be saved stays pending until one is.
        modified = !saveDefaultConfig() && !defaultConfigLocked;
    } else {
        window.widget()->setWindowModified(true);
    }
}

// The "[*]" in the title shows the window's modified mark. A session file moves to the front of
// the recent list, with any earlier copy of it removed; the default configuration and a new
// session leave the list as it is.
void SessionModel::setCurrentFile(const QString& fileName)
{
    currentFile = fileName;
    window.widget()->setWindowModified(false);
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
    window.widget()->setWindowTitle(QStringLiteral("%1 - %2[*]").arg(QStringLiteral("Zelo Viewer"), shown));
}

void SessionModel::updateRecentSessionsActions()
{
    // Files that no longer exist are dropped before the list is shown, so a recent entry always
    // pointed at a file when listed.
    for (auto it = recentFiles.begin(); it != recentFiles.end();) {
        if (QFile::exists(*it))
            ++it;
        else
            it = recentFiles.erase(it);
    }
    window.showRecentSessions(recentFiles);
}

bool SessionModel::sessionLocked()
{
    // While a modal tool such as the playback viewer runs, no session action may start; the user
    // is told why and the caller gets true.
    if (!content.isModalToolRunning())
        return false;
    Prompter::instance().inform(window.widget(), tr("Zelo Viewer"),
                                tr("Please close the playback viewer before changing the session."));
    return true;
}

// Runs `then` only after pending work is settled, in this order: a running modal tool refuses,
// backup downloads need the user's consent, an unchanged session continues, default mode saves,
// and a session file is saved or asked about as the preferences say. `then` may run before this
// returns or later from an answer, and not at all on refusal.
void SessionModel::whenOkToContinue(std::function<void()> then)
{
    if (sessionLocked())
        return;
    if (content.isBackupDownloadInProgress()) {
        // Downloads are paused while the question is up and resumed when the answer is No.
        content.pauseAllBackupDownload(true);
        Prompter::instance().ask(nullptr, QMessageBox::Question, tr("Backup Download In Progress"),
                                 tr("Do you really want to Cancel backup and any pending download(s)?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, window.widget(),
                                 [this, then](QMessageBox::StandardButton answer) {
                                     if (answer == QMessageBox::Yes) {
                                         // The downloads hold rows of the recorders that are about to go.
                                         content.cancelAllBackupDownload();
                                         then();
                                         return;
                                     }
                                     content.pauseAllBackupDownload(false);
                                 });
        return;
    }
    if (!modified) {
        // An unchanged session still needs a save when the window was moved since the store was
        // read or written. Nothing is compared when no placement was stored yet or a stored one
        // waits to be applied, because the window's present placement is then not the stored one.
        if (!storedGeometry || !pendingGeometry.isEmpty() || placementOf(*window.widget()) == *storedGeometry) {
            then();
            return;
        }
    }
    if (defaultMode) {
        // A locked default configuration is never written, so its state lets the action go on
        // without a save.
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
            window.widget(), QMessageBox::Warning, tr("Configuration Not Saved"),
            Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
            window.widget(),
            [then](QMessageBox::StandardButton answer) {
                if (answer == QMessageBox::Yes)
                    then();
            });
        return;
    }
    // With this preference on, the save can go through the Save As dialog, and `then` runs only
    // when the save succeeded.
    if (prefs.getAlwaysSaveOnExit()) {
        saveSessionThen(std::move(then));
        return;
    }
    if (!prefs.getWarnUnsavedOnExit()) {
        then();
        return;
    }
    Prompter::instance().ask(window.widget(), QMessageBox::Warning, tr("Zelo Viewer"),
                             tr("The session settings have been modified.\nDo you want to save your changes?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton,
                             window.widget(),
                             [this, then](QMessageBox::StandardButton answer) {
                                 if (answer == QMessageBox::Cancel)
                                     return;
                                 if (answer == QMessageBox::Yes)
                                     saveSessionThen(then);
                                 else
                                     then();
                             });
}

void SessionModel::leave()
{
    // Set before the content is cleared and never reset here, so in default mode the emptied
    // session is not saved over the store.
    underConstruction = true;
    window.widget()->hide();
    Quiet quiet(*this);
    content.clear();
}

void SessionModel::newSession()
{
    whenOkToContinue([this] { startNewSession(); });
}

void SessionModel::startNewSession()
{
    // Leaving default mode first makes later changes mark the window instead of overwriting the
    // default configuration.
    defaultMode = false;
    {
        Quiet quiet(*this);
        content.clear();
    }
    modified = false;
    window.widget()->setWindowModified(false);
    setCurrentFile(QString());
    content.show();
    window.showStatus(tr("New session"), 1000);
    content.addDvr();
}

void SessionModel::openSession()
{
    whenOkToContinue([this] {
        // The dialog starts in the working folder.
        const QString file = Prompter::instance().getOpenFileName(window.widget(), tr("Select Session File to Open"),
                                                                  QStringLiteral("."), tr(SessionFilter));
        if (!file.isEmpty())
            openSessionFile(file);
    });
}

void SessionModel::openRecentSession(const QString& file)
{
    whenOkToContinue([this, file] { openSessionFile(file); });
}

void SessionModel::openSessionFile(const QString& file)
{
    // The open session goes only once the file is known to read.
    loadConfiguration(
        file,
        [this, file](bool opened) {
            if (opened) {
                modified = false;
                window.widget()->setWindowModified(false);
                setCurrentFile(file);
                window.showStatus(tr("Session opened"), 2000);
            } else if (!loadExplained) {
                Prompter::instance().inform(window.widget(), tr("Zelo Viewer"),
                                            tr("Error reading session data. The file is probably corrupted."));
            }
        },
        [this] {
            defaultMode = false;
            {
                Quiet quiet(*this);
                content.clear();
            }
            window.widget()->setWindowModified(false);
            setCurrentFile(QString());
            content.show();
        });
}

void SessionModel::saveSession()
{
    saveSessionThen([] {});
}

void SessionModel::saveSessionAs()
{
    saveSessionAsThen([] {});
}

// `saved` runs only on success; on a failure it is dropped, so a continuation from
// whenOkToContinue() does not happen. In default mode saveDefaultConfig() reports its own
// failures; a session without a file goes through Save As.
void SessionModel::saveSessionThen(std::function<void()> saved)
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
        modified = false;
        window.widget()->setWindowModified(false);
        window.showStatus(tr("Session saved"), 2000);
        saved();
        return;
    }
    Prompter::instance().inform(window.widget(), tr("Zelo Viewer"),
                                tr("Error writing session data. Please check filesystem permissions."));
}

// A name without the extension gets it, compared case-insensitively: "a" becomes "a.zelo",
// "a.ZELO" is kept. The guard yields null when the password dialog is gone by the time it answers,
// which saves with the built-in key. A successful save leaves default mode.
void SessionModel::saveSessionAsThen(std::function<void()> saved)
{
    QString file = Prompter::instance().getSaveFileName(window.widget(), tr("Specify File to Save Session Information"),
                                                        QStringLiteral("."), tr(SessionFilter));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".zelo"), Qt::CaseInsensitive))
        file += QLatin1String(".zelo");
    // The password (empty: the built-in key) is read once the dialog closes.
    auto* dialog = new SessionPasswordDialog(window.widget());
    const QPointer<SessionPasswordDialog> guard(dialog);
    Prompter::instance().open(dialog, window.widget(), [this, guard, file, saved](int) {
        const QString password = guard ? guard->getPassword() : QString();
        if (guard)
            guard->deleteLater();
        if (saveConfiguration(file, password)) {
            defaultMode = false;
            modified = false;
            window.widget()->setWindowModified(false);
            setCurrentFile(file);
            window.showStatus(tr("Session saved"), 2000);
            saved();
            return;
        }
        Prompter::instance().inform(window.widget(), tr("Zelo Viewer"),
                                    tr("Error writing session data. Please check filesystem permissions."));
    });
}

void SessionModel::setDefaultGeometry()
{
    // Cleared so that a later exposure of the window does not apply an old stored placement over
    // this one. The window keeps 50 pixels on each side: a 1920x1080 desktop gives 50,50 with size
    // 1820x980.
    pendingGeometry.clear();
    window.widget()->setGeometry(50, 50, desktop.width() - 100, desktop.height() - 100);
}

SessionModel::Placement SessionModel::placementOf(const QWidget& widget)
{
    // Only maximized and full-screen states are kept; for them the normal geometry is compared, so
    // a maximized window whose normal rectangle changed still counts as moved, while minimizing
    // does not.
    const Qt::WindowStates state = widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    return {state, state ? widget.normalGeometry() : widget.geometry()};
}

void SessionModel::restoreWindowGeometry(const QByteArray& geometry)
{
    QWidget* w = window.widget();
    QWindow* handle = w->windowHandle();
    // A window that is visible but not yet exposed keeps the placement in pendingGeometry until
    // its first exposure; saves made meanwhile write the pending bytes instead of the unplaced
    // window.
    if (w->isVisible() && handle && !handle->isExposed()) {
        pendingGeometry = geometry;
        onScreenWatch = std::make_unique<OnScreenWatch>(handle, [this] { placePendingGeometry(); });
        return;
    }
    pendingGeometry.clear();
    applyWindowGeometry(geometry);
}

void SessionModel::placePendingGeometry()
{
    if (pendingGeometry.isEmpty())
        return;
    // Taking the bytes out first makes a second call do nothing; the placement is then recorded as
    // the one the store holds.
    applyWindowGeometry(std::exchange(pendingGeometry, QByteArray()));
    storeGeometry();
}

void SessionModel::applyWindowGeometry(const QByteArray& geometry)
{
    QWidget* w = window.widget();
    // A maximized window is moved to the screen that overlaps its normal rectangle most: with
    // 200x800 of it on one screen and 800x800 on another, the second wins. The strict comparison
    // leaves ties to the screen listed first, and nothing moves when the winner is the primary
    // screen.
    w->restoreGeometry(geometry);
    if (!w->isMaximized())
        return;
    const QRect normal = w->normalGeometry();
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
        w->showNormal();
        w->move(best->geometry().topLeft());
        w->showMaximized();
    }
}

// Stale temporaries are removed before any store is read, beside the default configuration always
// and beside the named file when it is the one to open. A failed open of the named file still
// shows the content, with the default placement.
void SessionModel::loadPreviousSession()
{
    const int type = prefs.getStartupConfigType();
    const QString name = prefs.getStartupConfigName();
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
                window.widget()->setWindowModified(false);
            }
            content.show();
        });
    } else if (type == 0) {
        loadDefaultConfig();
        content.show();
    } else {
        setDefaultGeometry();
        promptLater([this] { startupDialog(); });
    }
}

void SessionModel::promptLater(std::function<void()> prompt)
{
    // A short pause lets the window settle; a box still up then (the user
    // opened one meanwhile) is closed first.
    QWidget* context = window.widget();
    // The timer has the window as context, so the prompt is dropped when the window is destroyed
    // first.
    QTimer::singleShot(300, context, [context, prompt] { Prompter::whenIdle(context, prompt); });
}

void SessionModel::startupDialog()
{
    QWidget* context = window.widget();
    // The dialog's signals are connected with the window as context and disconnected once it
    // closes, so a closed dialog can no longer start a session; the content is shown however the
    // dialog ended.
    auto* dialog = new StartupDialog(context);
    QObject::connect(dialog, &StartupDialog::newSession, context, [this] { delayedNewSession(); });
    QObject::connect(dialog, &StartupDialog::openSession, context, [this] { delayedOpenSession(); });
    const QPointer<StartupDialog> guard(dialog);
    Prompter::instance().open(dialog, context, [this, context, guard](int) {
        if (guard) {
            QObject::disconnect(guard, nullptr, context, nullptr);
            guard->deleteLater();
        }
        content.show();
    });
}

void SessionModel::delayedNewSession()
{
    promptLater([this] { newSession(); });
}

void SessionModel::delayedOpenSession()
{
    promptLater([this] { openSession(); });
}

void SessionModel::storeGeometry()
{
    // Records the placement the store on disk holds, for whenOkToContinue() to compare with.
    storedGeometry = placementOf(*window.widget());
}

// --- session stores ----------------------------------------------------------------

bool SessionModel::saveSettingsToFile(QSettings& settings, SimpleCrypt* cipher)
{
    // Everything is cleared so only the keys written here and the content's end up in the store.
    // Version 1 is the one openStore() accepts. The result is the content's alone; the window keys
    // do not fail here.
    settings.clear();
    settings.setValue(QStringLiteral("version"), 1);
    settings.setValue(QStringLiteral("geometry"),
                      pendingGeometry.isEmpty() ? window.widget()->saveGeometry() : pendingGeometry);
    settings.setValue(QStringLiteral("recentFiles"), recentFiles);
    settings.setValue(QStringLiteral("showToolbar"), window.isPaneShown(Window::Pane::ToolBar));
    settings.setValue(QStringLiteral("showStatusbar"), window.isPaneShown(Window::Pane::StatusBar));
    settings.setValue(QStringLiteral("showDvrs"), window.isPaneShown(Window::Pane::Devices));
    return content.saveSettings(settings, cipher);
}

SessionEntries::Losses SessionModel::readSettingsFromFile(QSettings& settings, SimpleCrypt* cipher)
{
    // The Quiet scope keeps restoring panes and recorders from counting as user changes, so
    // default mode does not save while the store is still being read. A missing key leaves that
    // pane or list as it is.
    Quiet quiet(*this);
    if (settings.contains(QStringLiteral("geometry")))
        restoreWindowGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    else
        setDefaultGeometry();
    storeGeometry();
    if (settings.contains(QStringLiteral("recentFiles"))) {
        recentFiles = settings.value(QStringLiteral("recentFiles")).toStringList();
        updateRecentSessionsActions();
    }
    if (settings.contains(QStringLiteral("showToolbar"))) {
        const bool on = settings.value(QStringLiteral("showToolbar")).toBool();
        window.showPane(Window::Pane::ToolBar, on);
    }
    if (settings.contains(QStringLiteral("showStatusbar"))) {
        const bool on = settings.value(QStringLiteral("showStatusbar")).toBool();
        window.showPane(Window::Pane::StatusBar, on);
    }
    if (settings.contains(QStringLiteral("showDvrs"))) {
        const bool on = settings.value(QStringLiteral("showDvrs")).toBool();
        window.showPane(Window::Pane::Devices, on);
    }
    return content.restoreFromSettings(settings, cipher);
}

bool SessionModel::writeStore(const QString& target, SimpleCrypt* cipher, QString* blockedFolder)
{
    // The stored placement moves on only after the file was replaced, so a failed write keeps the
    // unplaced window counting as a change.
    if (!SessionFiles::replaceStore(
            target, [this, cipher](QSettings& settings) { return saveSettingsToFile(settings, cipher); },
            blockedFolder))
        return false;
    // The store holds the window where it is now.
    storeGeometry();
    return true;
}

std::unique_ptr<QSettings> SessionModel::openStore(const QString& fileName, SimpleCrypt* cipher, StoreRead& read,
                                                 bool& lines)
{
    // Outcomes: Unusable for anything not a regular file within the size bound, unreadable, or
    // without a "version" key; OtherVersion for a version other than 1; Refused when the cipher
    // cannot open the stored values; Readable otherwise. Only Readable returns settings. `lines`
    // reports lines the reader could not parse.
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

QString SessionModel::folderNotWritableText() const
{
    return tr("The folder %1, where the configuration file is, cannot be written: allow writing there, or make "
              "the configuration file a regular file.")
        .arg(QDir::toNativeSeparators(blockedFolder));
}

void SessionModel::tellOtherVersion()
{
    Prompter::instance().inform(
        window.widget(), tr("Configuration Version Not Supported"),
        tr("The format version of the configuration file is not supported by this version of Zelo Viewer."));
}

void SessionModel::tellLosses(const SessionEntries::Losses& losses, bool otherVersion, const QString& kept)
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
    Prompter::instance().inform(window.widget(), title,
                                Qt::convertFromPlainText(paragraphs.join(QStringLiteral("\n\n")),
                                                         Qt::WhiteSpaceNormal));
}

bool SessionModel::saveConfiguration(const QString& fileName, const QString& password)
{
    // An empty password selects the built-in key. The password is remembered only after the write
    // succeeded, so a later plain save uses the key of the file last written.
    std::unique_ptr<SimpleCrypt> cipher(password.isEmpty() ? SessionFiles::builtInEncryptionEngine()
                                                           : SessionFiles::passwordEncryptionEngine(password));
    if (!writeStore(fileName, cipher.get()))
        return false;
    sessionPassword = password;
    return true;
}

void SessionModel::applyStore(QSettings& settings, SimpleCrypt* cipher, bool lines, const QString& password,
                            const QString& fileName, const std::function<void()>& replacing)
{
    // Runs before anything is read, so the old session is cleared only once the store is known to
    // open.
    if (replacing)
        replacing();
    // Losses are shown but do not stop the load; the file becomes the current one either way.
    SessionEntries::Losses losses = readSettingsFromFile(settings, cipher);
    // Lines the INI reader could not make sense of count as damage too.
    losses.damaged = losses.damaged || !lines;
    if (losses.any())
        tellLosses(losses, false, QString());
    sessionPassword = password;
    setCurrentFile(fileName);
}

void SessionModel::loadConfiguration(const QString& fileName, std::function<void(bool)> loaded,
                                   std::function<void()> replacing)
{
    // Each branch ends in one call of `loaded`, from here or from a later answer in
    // askSessionPassword().
    loadExplained = false;
    if (!QFile::exists(fileName)) {
        loadExplained = true;
        Prompter::instance().warn(window.widget(), tr("Session File Does Not Exist"),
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
    // Only a store the built-in key could not open is worth a password; Unusable and OtherVersion
    // end here.
    if (read != StoreRead::Refused) {
        loaded(false);
        return;
    }
    askSessionPassword(fileName, std::move(loaded), std::move(replacing));
}

void SessionModel::askSessionPassword(const QString& fileName, std::function<void(bool)> loaded,
                                    std::function<void()> replacing)
{
    Prompter::instance().askText(
        window.widget(), tr("Session Password"),
        tr("Please enter the password that was used to save session %1").arg(SessionFiles::strippedName(fileName)),
        QLineEdit::Password, QString(), window.widget(),
        [this, fileName, loaded, replacing](bool ok, const QString& password) {
            // An empty password would mean the built-in key, which has already failed.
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
                window.widget(), QMessageBox::Warning, tr("Error reading session data"),
                tr("There was an error reading the session data. Either the file is corrupted or the password is "
                   "wrong. Do you want to try again?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, window.widget(),
                [this, fileName, loaded, replacing](QMessageBox::StandardButton answer) {
                    // Retrying starts a fresh prompt with the same callbacks, so `loaded` is
                    // called once, whenever the user stops.
                    if (answer == QMessageBox::Yes)
                        askSessionPassword(fileName, loaded, replacing);
                    else
                        loaded(false);
                });
        });
}

bool SessionModel::writeDefaultConfig()
{
    // The default configuration is always written with the built-in key, and the modified mark is
    // cleared even when the write then fails or is refused.
    sessionPassword.clear();
    window.widget()->setWindowModified(false);
    if (defaultConfigLocked)
        return false;
    std::unique_ptr<SimpleCrypt> cipher(SessionFiles::builtInEncryptionEngine());
    // Cleared so a message names the folder only when this write found it blocked.
    blockedFolder.clear();
    if (!writeStore(SessionFiles::defaultConfigPath(), cipher.get(), &blockedFolder))
        return false;
    // After a success the next failure is reported again.
    saveFailureTold = false;
    return true;
}

bool SessionModel::saveDefaultConfig()
{
    // Unlike writeDefaultConfig(), reports a failure to the user, once until a save succeeds
    // again; a locked configuration fails silently because the user was already told.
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
        Prompter::instance().warn(window.widget(), tr("Configuration Not Saved"),
                                  Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    }
    return false;
}

bool SessionModel::loadDefaultConfig()
{
    // Three cases: a file at the path is read and set aside unless it read whole with no losses; a
    // loop of links is reported; nothing there offers a kept copy if one exists. A store that
    // opens but has unparsed lines is applied and still set aside.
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
            Quiet quiet(*this);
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
        Prompter::instance().warn(window.widget(), tr("Configuration Not Read"),
                                  Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    } else {
        setDefaultGeometry();
        const QString kept = SessionFiles::keptCopyWithoutStore(path);
        if (!kept.isEmpty()) {
            offerKeptConfig(path, kept);
            modified = false;
            window.widget()->setWindowModified(false);
            // The answer to the offer decides whether a recorder is asked for, so this returns
            // before that prompt.
            return false;
        }
    }
    if (content.manager()->numDvrs() == 0)
        promptLater([this] { content.addDvr(); });
    modified = false;
    window.widget()->setWindowModified(false);
    return ok;
}

void SessionModel::setAsideDefaultConfig(const QString& path, const SessionEntries::Losses& losses, bool otherVersion)
{
    // When the file could not be kept aside it is locked: it is never written, saves are not
    // retried, and actions continue without asking, so the unreadable file stays as it was.
    const QString kept = SessionFiles::keepAside(path);
    defaultConfigLocked = kept.isEmpty();
    if (!defaultConfigLocked) {
        tellLosses(losses, otherVersion, kept);
        return;
    }
    const QString text = tr("The configuration file %1 could not be read and could not be set aside. It is left "
                            "unchanged, and changes are not saved to it.")
                             .arg(QDir::toNativeSeparators(path));
    Prompter::instance().inform(window.widget(), tr("Configuration File Corrupted"),
                                Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void SessionModel::offerKeptConfig(const QString& path, const QString& kept)
{
    const QString text = tr("There is no configuration file %1, but a copy of an earlier one that could not be read "
                            "completely was kept as %2. Restore the configuration from that copy?")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept));
    Prompter::instance().ask(window.widget(), QMessageBox::Question, tr("Restore Configuration"),
                             Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes, window.widget(), [this, path, kept](QMessageBox::StandardButton answer) {
                                 // No marks the copy so keptCopyWithoutStore() does not offer it
                                 // again.
                                 if (answer == QMessageBox::No)
                                     SessionFiles::declineKept(kept);   // asked once per copy
                                 QString failure;
                                 // Restoring happens only while no recorder is loaded; one added
                                 // while the question was up is not replaced.
                                 if (answer == QMessageBox::Yes && content.manager()->numDvrs() == 0) {
                                     // On success the restored file is read like any default
                                     // configuration, through the same checks.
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
                                 if (content.manager()->numDvrs() == 0)
                                     promptLater([this] { content.addDvr(); });
                             });
}

void SessionModel::tellNotRestored(const QString& path, const QString& kept, const QString& failure)
{
    // `failure` holds the system's words for the error from restoreKept(), such as the text for an
    // existing file when a store came back first.
    const QString text = tr("The configuration could not be restored to %1 (%2). The copy %3 is left as it is.")
                             .arg(QDir::toNativeSeparators(path), failure, QDir::toNativeSeparators(kept));
    Prompter::instance().warn(window.widget(), tr("Configuration Not Restored"),
                              Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}
