#ifndef PREFERENCES_H
#define PREFERENCES_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <vector>

// The application's one set of user preferences: the values in memory, with
// typed getters and setters, over one store.
//
// The stored values are one table (preferences.cpp): each value's key, its
// member, its default and its bound. Loading, saving, the keys the store may
// hold and the comparison of values all walk that table, and the dialog's
// pages bind their fields to its entries by name (value(), setValue()). A new
// stored value is a member of Values, a getter and a row of the table.
//
// The store is the native settings store (organisation
// settingsOrganisation(), application settingsApplication()), or the INI file
// named at construction. The constructor loads it; loadPreferences() reads it
// again and savePreferences() writes the values back. Setters bring a value
// into the range the preferences dialog offers, as loading does, so no reader
// ever sees a value the dialog could not have written. Every change of a value
// (by a setter or by loading) emits changed().
//
// The store belongs to the user: keys this class does not know (such as the
// session key set by hand) are kept when it saves, and a store that is not
// recognisably this program's (another format version, a file that does not
// parse, one without a version holding keys that are not ours) is never
// written; savePreferences() then answers false. A store it creates is
// readable by the user only.
//
// Reaching the object: the main window creates the one instance (with itself
// as parent) and hands it to what reads it; until then, and for code that
// has no main window at hand, instance() answers the live object (null when
// none exists).
//
// Threads: the object belongs to the GUI thread. The static
// thumbnailUpdateMinutes() may be called from any thread at any time.
class Preferences : public QObject
{
    Q_OBJECT

public:
    // Exit code with which the application ends when a changed preference
    // needs a restart; main turns it into exit status 0.
    static constexpr int RestartExitCode = 10298;

    // The store: the native one with an empty storeFile, else that INI file.
    explicit Preferences(QObject* parent = nullptr, const QString& storeFile = QString());
    ~Preferences() override;

    // The live Preferences object (the one created last), or null.
    static Preferences* instance();

    // Where the native store lives: QSettings(NativeFormat, UserScope,
    // settingsOrganisation(), settingsApplication()).
    static QString settingsOrganisation();
    static QString settingsApplication();
    QString storeFileName() const;

    void setDefaults();
    // Replaces every value by the store's (the defaults for keys it lacks);
    // false when the store is of a kind this program does not read: the
    // values are then the defaults.
    bool loadPreferences();
    // Writes every value to the store; false when it was not written.
    bool savePreferences();

    // The keys of the stored values ("Group/name"), in the table's order.
    static QStringList storedKeys();
    // A stored value by its name, the key without its group
    // ("showCameraNames"): what the dialog's pages bind their fields to. An
    // invalid QVariant for a name that is none.
    QVariant value(const QString& name) const;
    // Sets the value of that name, brought into its range as by the typed
    // setters (converted as the store's value would be); false for a name
    // that is none.
    bool setValue(const QString& name, const QVariant& value);

    bool getShowCameraNames() const { return values.showCameraNames; }
    bool getNewLayoutIfNeeded() const { return values.newLayoutIfNeeded; }
    bool getWarnDeleteLayout() const { return values.warnDeleteLayout; }
    bool getTourSelected() const { return values.tourSelected; }
    // Seconds each camera is shown in a Sequence, 5 to 120.
    int getTourTime() const { return values.tourTime; }
    // Minutes between thumbnail refreshes, 1 to 120, or -1 for never.
    int getUpdateTime() const { return values.updateTime; }
    bool getSessionsEnabled() const { return values.sessionsEnabled; }
    bool getAlwaysSaveOnExit() const { return values.alwaysSaveOnExit; }
    bool getWarnUnsavedOnExit() const { return values.warnUnsavedOnExit; }
    // 0 default configuration, 1 the session file getStartupConfigName(), 2 none.
    int getStartupConfigType() const { return values.startupConfigType; }
    QString getStartupConfigName() const { return values.startupConfigName; }
    // Idle minutes after which video is suspended, at most 5000; 0 or less:
    // never (-1 for every negative value).
    int getDisplayDisableTime() const { return values.displayDisableTime; }
    QString getCurrentLanguage() const { return values.currentLanguage; }
    // Playback commands go only to the selected tiles of a grid: not stored,
    // no page changes it, always true. The one place that says so, for
    // readers with no Preferences at hand too.
    static constexpr bool getPlaybackSelected() { return true; }
    // Low-bandwidth mode for recorder connections; always true while the
    // streams cannot decode in hardware.
    bool getUseWANonLAN() const;

    void setSessionsEnabled(bool on);
    void setAlwaysSaveOnExit(bool on);
    void setWarnUnsavedOnExit(bool on);
    void setStartupConfigType(int type);
    void setStartupConfigName(const QString& fileName);
    void setCurrentLanguage(const QString& language);

    // The key of session files saved without a password: the session key of
    // the native store (group Sessions, key "key"), set by hand (decimal or
    // 0x hex); 0 when absent or not a number. Read at every call; not one of
    // the dialog's values.
    static quint64 sessionKey();

    // The thumbnail period of the live object (30 without one). Any thread:
    // a copy the GUI thread refreshes whenever the live object's value
    // changes, so a reader never reaches into an object that may be gone.
    static int thumbnailUpdateMinutes();

    // The interface language as the native store holds it ("English" when
    // absent), for the start of the program, before any object exists.
    static QString storedLanguage();

    // The recorders' factory password, used for an empty password field:
    // the default password of the application's own settings store
    // (organisation and application names of the running application), whose
    // default comes from the built-in defaults resource.
    static QString defaultRecorderPassword();

signals:
    // A value changed (a setter, or a load that found other values).
    void changed();

private:
    // The stored values, one member per row of the table in preferences.cpp,
    // which gives each its key, its default and its bound. Zero here: every
    // Values the class makes starts from the table's defaults().
    struct Values {
        bool showCameraNames{};
        bool newLayoutIfNeeded{};
        bool warnDeleteLayout{};
        bool tourSelected{};
        int tourTime{};
        int updateTime{};
        bool sessionsEnabled{};
        bool alwaysSaveOnExit{};
        bool warnUnsavedOnExit{};
        int startupConfigType{};
        QString startupConfigName;
        bool useWANonLAN{};
        int displayDisableTime{};
        QString currentLanguage;
    };
    // One row of the table.
    struct Entry;
    static const std::vector<Entry>& table();
    // The row of a name (see value()) or of a member; null for none.
    static const Entry* entryNamed(const QString& name);
    template <typename T> static const Entry* entryHolding(T Values::*member);
    static Values defaults();
    static bool sameValues(const Values& a, const Values& b);
    // The thumbnail period of the live object, for any thread.
    static std::atomic<int>& liveThumbnailMinutes();

    template <typename T> void set(T Values::*member, const T& value);
    void publish(const Values& before);

    Values values;
    QString storeFile;
    bool storeReadable = true;
};

#endif // PREFERENCES_H
