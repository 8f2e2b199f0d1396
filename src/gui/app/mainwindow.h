#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QSettings>
#include <QStringList>

class CentralWidget;
class QDateTime;
class PreferenceDialog;
class Preferences;
class QAction;
class QMenu;
class QToolBar;
class SimpleCrypt;
class ZVEventFilter;

// The application's one top-level window: actions, menus, tool bar, status
// bar and About box around the CentralWidget, and the session model (the
// default configuration or a session file, new/open/save/recent/close).
//
// Session stores are written to a temporary file in the target's folder that
// replaces the old file only after the write succeeded; files are readable by
// the user only. Values of recorders and layouts are enciphered with the
// session password or, without one, with the stored session key (an
// obfuscation against casual reading, not protection).
//
// GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    static constexpr int MaxRecentShown = 7;
    // The key of files saved without a password (settings "Sessions/key" of
    // the preferences store, this value when absent).
    static constexpr quint64 DefaultSessionKey = Q_UINT64_C(0x5A454C4F56494557);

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
    bool okToContinue();
    void setCurrentFile(const QString& fileName);
    void updateRecentSessionsActions();
    static QString strippedName(const QString& fullFileName);
    void enableIdleTimer(bool on);

    bool saveSettingsToFile(QSettings& settings, SimpleCrypt* cipher);
    bool readSettingsFromFile(QSettings& settings, SimpleCrypt* cipher);
    bool saveConfiguration(const QString& fileName, const QString& password);
    bool loadConfiguration(const QString& fileName);
    bool saveDefaultConfig();
    bool loadDefaultConfig();
    static SimpleCrypt* passwordEncryptionEngine(const QString& password);
    static SimpleCrypt* builtInEncryptionEngine();
    static quint64 sessionKey();
    // Where the default configuration lives.
    static QString defaultConfigPath();
    // The name a damaged default configuration is kept under at `when`.
    static QString keptConfigPath(const QString& path, const QDateTime& when);

    // For tests and the start-up path.
    CentralWidget* centralPane() const { return central; }
    bool isDefaultMode() const { return defaultMode; }
    QString getCurrentFile() const { return currentFile; }
    QStringList getRecentFiles() const { return recentFiles; }
    QAction* recentAction(int i) const { return recentSessionActions[i]; }
    QToolBar* getToolBar() const { return toolBar; }
    QAction* findAction(const QString& text) const;

public slots:
    void newSession();
    void openSession();
    bool saveSession();
    bool saveSessionAs();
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
    // Calls `prompt` a little later, once no other box is up.
    void promptLater(void (MainWindow::*prompt)());
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void updateMenusAndToolbars();
    void setDefaultGeometry();
    void openSessionFile(const QString& file);
    // Closing or replacing the session is refused while a modal tool runs.
    bool sessionLocked();
    // Writes the whole session into a temporary file beside `target`, then
    // replaces `target` with it. False (target untouched) on any failure.
    bool writeStore(const QString& target, SimpleCrypt* cipher);
    enum class StoreRead {
        Unusable,   // not a regular file, too large, unreadable, or not a session of this format
        Refused,    // the cipher opens none of its values (wrong key, or all damaged)
        Damaged,    // applied, with entries skipped (the user was told)
        Complete    // applied whole
    };
    // Reads and checks `fileName` (an INI file) with `cipher`, then applies
    // it. Only regular files up to SessionEntries::MaxStoreBytes are opened.
    StoreRead readStore(const QString& fileName, SimpleCrypt* cipher);
    // The default configuration did not read whole: the original is kept
    // beside it ("<name>.damaged-<UTC time>") before anything replaces it,
    // and the user is told where. When it cannot be kept, it is not written
    // for the rest of the run.
    void setAsideDefaultConfig(const QString& path);

    bool defaultMode = true;
    QString currentFile;
    QString sessionPassword;
    QStringList recentFiles;

    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QToolBar* toolBar = nullptr;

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
    QAction* sessionToolBarSeparator = nullptr;

    CentralWidget* central = nullptr;
    QByteArray storedGeometry;
    bool restartPending = false;
    bool defaultConfigLocked = false;   // the unreadable original could not be kept

    PreferenceDialog* prefsDialog = nullptr;

    static Preferences* systemPrefs;
    static ZVEventFilter* eventFilter;
    static int idleMsPerMinute;
};

#endif // MAINWINDOW_H
