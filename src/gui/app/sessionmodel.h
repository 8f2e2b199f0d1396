#ifndef SESSIONMODEL_H
#define SESSIONMODEL_H

#include <QByteArray>
#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "common/sessionentries.h"

class CentralWidget;
class Preferences;
class QSettings;
class QWidget;
class SimpleCrypt;

// The session model of the main window: which store holds the session (the
// default configuration or a session file), when it counts as modified and
// what happens to unsaved changes, New, Open, Save, Save As, the recent
// sessions, the start-up choice between the default configuration, a
// session file and the welcome dialog, and the reading and writing of
// stores. What a session holds of the window it reaches through a narrow
// face (Window); the recorders and layouts are the central widget's.
//
// How stores are written, kept aside and enciphered: SessionFiles.
// Its texts are the window's: they keep the MainWindow translation context.
//
// GUI thread only.
class SessionModel
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // What the session needs of the window it is shown in.
    class Window
    {
    public:
        virtual ~Window();
        // The top-level widget: its geometry, title and modified mark belong
        // to the session; boxes are shown over it and their answers are
        // dropped once it is gone.
        virtual QWidget* widget() = 0;
        // The parts of the window a session shows or hides (the View toggles).
        enum class Pane { ToolBar, StatusBar, Devices };
        virtual bool isPaneShown(Pane pane) const = 0;
        // Checks or unchecks the toggle and shows or hides the part.
        virtual void showPane(Pane pane, bool shown) = 0;
        // The recent sessions, most recent first (the File menu shows the
        // first few).
        virtual void showRecentSessions(const QStringList& files) = 0;
        virtual void showStatus(const QString& text, int milliseconds) = 0;
    };

    // Starts under construction (nothing counts as a change until
    // setUnderConstruction(false)), unmodified, in default mode when the
    // stored start-up type is the default configuration.
    SessionModel(Window& window, CentralWidget& content, Preferences& preferences);
    ~SessionModel();
    SessionModel(const SessionModel&) = delete;
    SessionModel& operator=(const SessionModel&) = delete;

    // While set (building the window and loading the first session, and
    // from the moment the window closes) changes are not the user's.
    void setUnderConstruction(bool on) { underConstruction = on; }
    // The available area of the primary screen: the default geometry leaves
    // a margin of 50 inside it.
    void setDesktopSize(const QSize& size) { desktop = size; }

    // A user change of the session: saved at once in default mode, else the
    // window is marked modified.
    void markSessionModified();
    bool isSessionModified() const { return modified; }

    bool isDefaultMode() const { return defaultMode; }
    QString getCurrentFile() const { return currentFile; }
    QStringList getRecentFiles() const { return recentFiles; }

    // Once at start: the default configuration, the start-up session file or
    // the welcome dialog, by the preferences.
    void loadPreviousSession();
    // Where the window is now: a later close that finds it elsewhere counts
    // that as a change. Every read and every save of a store stores it too,
    // and so does a geometry read before the window was on screen, once it
    // is.
    void storeGeometry();
    // Runs `then` once the session may be left: asks about running backups
    // and unsaved changes first, and saves when the user (or the
    // preferences) say so. `then` runs at once when nothing needs asking,
    // else from the event loop once answered; not at all when the user
    // cancels or the save fails.
    void whenOkToContinue(std::function<void()> then);
    // The window goes: from now on nothing is a change; it is hidden and
    // its recorders and layouts cleared.
    void leave();
    void setCurrentFile(const QString& fileName);
    void updateRecentSessionsActions();

    // The File menu's operations.
    void newSession();
    void openSession();
    void saveSession();
    void saveSessionAs();
    void openRecentSession(const QString& file);
    void startupDialog();
    void delayedNewSession();
    void delayedOpenSession();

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

private:
    // Restoring or clearing a session is not a user change.
    class Quiet
    {
    public:
        explicit Quiet(SessionModel& model) : depth(model.quietDepth) { ++depth; }
        ~Quiet() { --depth; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        int& depth;
    };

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
    // Runs `prompt` a little later, once no other box is up.
    void promptLater(std::function<void()> prompt);
    void setDefaultGeometry();
    // Where the user has put the window: its place and size, or, while it
    // is maximised or full screen, that state and the place and size it
    // returns to. Its frame is left out: a window manager draws it in its
    // own time after the window is shown (and may draw it anew), which is
    // no change of the session.
    struct Placement
    {
        Qt::WindowStates state;
        QRect geometry;
        bool operator==(const Placement& other) const { return state == other.state && geometry == other.geometry; }
    };
    static Placement placementOf(const QWidget& widget);
    // Restores a stored window geometry; a maximised window goes back to
    // the screen it overlaps most. A window that is shown but not on screen
    // yet (the start on Qt 6) gets it once it is: a window manager first
    // reports a shown window as it was shown, and a state asked for before
    // that (maximised) would have Qt take that first place for the one the
    // window returns to.
    void restoreWindowGeometry(const QByteArray& geometry);
    void applyWindowGeometry(const QByteArray& geometry);
    // The window is on screen: the geometry read meanwhile is applied.
    void placePendingGeometry();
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

    Window& window;
    CentralWidget& content;
    Preferences& prefs;

    bool defaultMode = true;
    QString currentFile;
    QString sessionPassword;
    QStringList recentFiles;
    std::optional<Placement> storedGeometry;   // none before the start has stored it
    QByteArray pendingGeometry;                // read before the window was on screen
    std::unique_ptr<QObject> onScreenWatch;    // waits for the window to be on screen
    QSize desktop{1024, 768};

    bool underConstruction = true;
    bool modified = false;
    int quietDepth = 0;
    bool defaultConfigLocked = false;   // the unreadable original could not be kept
    bool saveFailureTold = false;       // this run of failed saves was said
    QString blockedFolder;              // the folder the last failed save could not write
    bool loadExplained = false;         // the last failed load said why itself
};

#endif // SESSIONMODEL_H
