#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QSettings>
#include <QStringList>

#include <functional>
#include <memory>

#include "common/sessionentries.h"

class CentralWidget;
class MainMenus;
class PreferenceDialog;
class Preferences;
class QAction;
class QMenu;
class QToolBar;
class SimpleCrypt;
class ZVEventFilter;

// The application's one top-level window: actions, menus and tool bar
// (MainMenus), status bar and About box around the CentralWidget, and the session model (the
// default configuration or a session file, new/open/save/recent/close).
//
// How stores are written, kept aside and enciphered: SessionFiles.
//
// GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    static constexpr int MaxRecentShown = 7;

    // The preferences model (null before the first window).
    static Preferences* getPreferences();
    // The dialog of the Preferences action.
    PreferenceDialog* preferenceDialog() const { return prefsDialog; }
    static ZVEventFilter* getEventFilter();
    static void markSessionModified();

    static bool underConstruction;
    static bool isSessionModified;
    static int desktopWidth;
    static int desktopHeight;

    // Seam for tests: the length of a minute of the idle filter made by the
    // next MainWindow.
    static void setIdleMillisecondsPerMinute(int ms);

    void loadPreviousSession();
    void storeGeometry();
    // Runs `then` once the session may be left: asks about running backups
    // and unsaved changes first, and saves when the user (or the
    // preferences) say so. `then` runs at once when nothing needs asking,
    // else from the event loop once answered; not at all when the user
    // cancels or the save fails.
    void whenOkToContinue(std::function<void()> then);
    void setCurrentFile(const QString& fileName);
    void updateRecentSessionsActions();
    void enableIdleTimer(bool on);

    bool saveSettingsToFile(QSettings& settings, SimpleCrypt* cipher);
    // Applies a store the cipher was found to open; what it had to leave out.
    SessionEntries::Losses readSettingsFromFile(QSettings& settings, SimpleCrypt* cipher);
    bool saveConfiguration(const QString& fileName, const QString& password);
    // Reads the session file `fileName`, asking for its password when the
    // built-in key does not open it. `replacing` runs once the file is known
    // to read, before anything of it is applied: a file that does not read
    // leaves the session that was open as it is. `loaded(ok)` runs at once,
    // or after the password questions.
    void loadConfiguration(const QString& fileName, std::function<void(bool ok)> loaded,
                           std::function<void()> replacing = {});
    // Writes the default configuration. A failure is said once per run of
    // failures (a box that is not waited for) and the change stays pending:
    // the next change and quitting try again (quitting asks instead).
    bool saveDefaultConfig();
    // Reads the default configuration. When there is none but a copy that
    // was kept aside, the user is asked whether to take that copy back.
    bool loadDefaultConfig();
    // Tells the user, in one box that is not waited for, that the settings
    // stores `kept` (Startup::setAsideIrregularStores) were moved aside and
    // the defaults are used.
    void tellStoresSetAside(const QStringList& kept);

    // For tests and the start-up path.
    CentralWidget* centralPane() const { return central; }
    bool isDefaultMode() const { return defaultMode; }
    QString getCurrentFile() const { return currentFile; }
    QStringList getRecentFiles() const { return recentFiles; }
    QAction* recentAction(int i) const;
    QToolBar* getToolBar() const;
    QAction* findAction(const QString& text) const;

public slots:
    void newSession();
    void openSession();
    void saveSession();
    void saveSessionAs();
    void openRecentSession();
    void quit();
    void startupDialog();
    void delayedNewSession();
    void delayedOpenSession();
    void inactivityDetected();
    // A preference that needs a restart: the window closes through its close
    // handling and the event loop then ends with the restart code.
    void restartForPreferences();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void addDvr();
    void editDvr();
    void removeDvr();
    void setPreferences();
    void openSettings();
    void showToolbar(bool showOrHide);
    void showStatusBar(bool showOrHide);
    void showPlaybackTool();
    void showIPCViewer();
    void showBackupDownloadWindowIcon();
    void showBackupDownloadWindow();
    void about();

private:
    // Wires the menus' actions to the slots of this window and of the
    // central widget.
    void connectMenus();
    // Saves the session (asking for a file and a password when it has no
    // file); `saved` runs once it was saved.
    void saveSessionThen(std::function<void()> saved);
    void saveSessionAsThen(std::function<void()> saved);
    void startNewSession();
    // Asks for the password of a session file until it opens or the user
    // gives up.
    void askSessionPassword(const QString& fileName, std::function<void(bool ok)> loaded,
                            std::function<void()> replacing);
    // Applies a store a cipher opened (after `replacing`); one box for what
    // it left out.
    void applyStore(QSettings& settings, SimpleCrypt* cipher, bool lines, const QString& password,
                    const QString& fileName, const std::function<void()>& replacing);
    // The window goes: hidden, recorders cleared.
    void leave();
    // Calls `prompt` a little later, once no other box is up.
    void promptLater(void (MainWindow::*prompt)());
    void setDefaultGeometry();
    void openSessionFile(const QString& file);
    // Closing or replacing the session is refused while a modal tool runs.
    bool sessionLocked();
    // Writes the whole session into a temporary file beside `target`, then
    // replaces `target` with it. False (target untouched) on any failure.
    // `blockedFolder` (when given) names the folder that could not be
    // written, when that was the cause.
    bool writeStore(const QString& target, SimpleCrypt* cipher, QString* blockedFolder = nullptr);
    enum class StoreRead {
        Unusable,       // not a regular file, too large, unreadable, or not a session store
        OtherVersion,   // a session store of another format version
        Refused,        // the cipher opens none of its values (wrong key, or all damaged)
        Readable        // the cipher opens it: ready to apply
    };
    // Opens and checks `fileName` (an INI file) with `cipher`, applying
    // nothing: the opened store when it is Readable, else null. Only regular
    // files up to SessionEntries::MaxStoreBytes are opened. `lines` tells
    // whether every line of the file read.
    std::unique_ptr<QSettings> openStore(const QString& fileName, SimpleCrypt* cipher, StoreRead& read,
                                         bool& lines);
    // One box for what a load left out (`kept`: where the original was kept,
    // empty for a session file).
    void tellLosses(const SessionEntries::Losses& losses, bool otherVersion, const QString& kept);
    void tellOtherVersion();
    // The default configuration did not read whole: the original is kept
    // beside it ("<name>.damaged-<UTC time>") before anything replaces it,
    // and the user is told where, in one box with what was left out. When
    // it cannot be kept, it is not written for the rest of the run.
    void setAsideDefaultConfig(const QString& path, const SessionEntries::Losses& losses, bool otherVersion);
    // Writes the default configuration, telling nobody; true when written.
    bool writeDefaultConfig();
    // Asks whether the kept copy `kept` of the missing default configuration
    // `path` should be taken back; taken back, it is read.
    void offerKeptConfig(const QString& path, const QString& kept);
    // The kept copy could not be put back (`failure`: the system's words).
    void tellNotRestored(const QString& path, const QString& kept, const QString& failure);
    // What to do about blockedFolder, for the save failure boxes.
    QString folderNotWritableText() const;

    bool defaultMode = true;
    QString currentFile;
    QString sessionPassword;
    QStringList recentFiles;

    std::unique_ptr<MainMenus> menus;
    CentralWidget* central = nullptr;
    QByteArray storedGeometry;
    bool restartPending = false;
    bool closeSettled = false;   // the session was settled: the next close goes through
    bool defaultConfigLocked = false;   // the unreadable original could not be kept
    bool saveFailureTold = false;       // this run of failed saves was said
    QString blockedFolder;              // the folder the last failed save could not write
    bool loadExplained = false;         // the last failed load said why itself

    PreferenceDialog* prefsDialog = nullptr;

    static Preferences* systemPrefs;
    static ZVEventFilter* eventFilter;
    static int idleMsPerMinute;
};

#endif // MAINWINDOW_H
