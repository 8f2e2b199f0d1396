#ifndef PREFERENCES_H
#define PREFERENCES_H

#include <QString>

#include <atomic>

#include "preferences/preferencedialog.h"

// The application's one set of user preferences, and at the same time the
// preferences dialog that edits them.
//
// Values are loaded from the native settings store (organisation
// settingsOrganisation(), application "preferences") by the constructor and by
// every exec(); Apply and OK copy the pages back and save. Nothing else changes
// a preference: there are no setters.
//
// Reaching the object: the main window creates the one instance (with itself
// as parent) and hands it out; until then, and for code that has no main
// window at hand, instance() answers the live object (null when none exists).
//
// Threads: GUI thread, except getUpdateTime(), which the device-list ticker
// thread may call at any time.
class Preferences : public PreferenceDialog
{
    Q_OBJECT

public:
    // Exit code with which the application ends when a changed preference
    // needs a restart; main turns it into exit status 0.
    static constexpr int RestartExitCode = 10298;

    explicit Preferences(QWidget* parent = nullptr);
    ~Preferences() override;

    // The live Preferences object (the one created last), or null.
    static Preferences* instance();

    // Where the store lives: QSettings(NativeFormat, UserScope,
    // settingsOrganisation(), settingsApplication()).
    static QString settingsOrganisation();
    static QString settingsApplication();

    void setDefaults();
    void loadPreferences();
    // Replaces the whole store by the current values; false when the store
    // could not be written.
    bool savePreferences();

    // Reloads the store, fills the pages and runs the dialog modally (through
    // the prompter); returns the dialog's result.
    int exec() override;

    bool getShowCameraNames() const { return showCameraNames; }
    bool getNewLayoutIfNeeded() const { return newLayoutIfNeeded; }
    bool getWarnDeleteLayout() const { return warnDeleteLayout; }
    bool getTourSelected() const { return tourSelected; }
    int getTourTime() const { return tourTime; }
    // Minutes between thumbnail refreshes, -1 for never. Any thread.
    int getUpdateTime() const { return updateTime.load(std::memory_order_relaxed); }
    bool getSessionsEnabled() const { return sessionsEnabled; }
    bool getAlwaysSaveOnExit() const { return alwaysSaveOnExit; }
    bool getWarnUnsavedOnExit() const { return warnUnsavedOnExit; }
    // 0 default configuration, 1 the session file getStartupConfigName(), 2 none.
    int getStartupConfigType() const { return startupConfigType; }
    QString getStartupConfigName() const { return startupConfigName; }
    // Idle minutes after which video is suspended; 0 or less: never.
    int getDisplayDisableTime() const { return displayDisableTime; }
    QString getCurrentLanguage() const { return currentLanguage; }
    bool getPlaybackSelected() const { return playbackSelected; }
    // Low-bandwidth mode for recorder connections; always true while the
    // streams cannot decode in hardware.
    bool getUseWANonLAN() const;

signals:
    // Apply or OK changed a preference that takes effect only at the next
    // start (bandwidth or language). The preferences are saved and the dialog
    // is closed when this is emitted; the receiver (the main window) ends the
    // application through its own close handling with RestartExitCode.
    // Connect it queued so the dialog's modal loop unwinds first.
    void restartRequested();
    // Apply or OK stored new values (emitted after the save, before a
    // restartRequested()).
    void preferencesApplied();

private slots:
    void accept() override;
    void apply() override;

private:
    void fillPages();

    bool showCameraNames;
    bool newLayoutIfNeeded;
    bool warnDeleteLayout;
    bool tourSelected;
    int tourTime;
    std::atomic<int> updateTime{30};
    bool sessionsEnabled;
    bool alwaysSaveOnExit;
    bool warnUnsavedOnExit;
    int startupConfigType;
    QString startupConfigName;
    bool playbackSelected;
    bool useWANonLAN;
    int displayDisableTime;
    QString currentLanguage;

    bool inModalLoop = false;
};

#endif // PREFERENCES_H
