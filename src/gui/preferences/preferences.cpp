#include "preferences/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include "QsLog.h"
#include "streams/zelostreambase.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

namespace {
Preferences* liveInstance = nullptr;

constexpr int storeVersion = 1;
const QString versionKey = QStringLiteral("version");
// Set by hand, kept by saving: the key of session files saved without a
// password.
const QString sessionKeyKey = QStringLiteral("Sessions/key");
// Of the application's own store and the built-in defaults resource.
const QString defaultPasswordKey = QStringLiteral("Devices/DefaultPassword");

// The ranges the dialog's pages offer.
constexpr int minTourTime = 5;
constexpr int maxTourTime = 120;
constexpr int maxUpdateTime = 120;
constexpr int maxDisplayDisableTime = 5000;

int boundTourTime(qlonglong seconds)
{
    return int(std::clamp<qlonglong>(seconds, minTourTime, maxTourTime));
}

// As the Thumbnails slider shows it: -1 and anything past its range mean
// never, anything below one minute is one minute.
int boundUpdateTime(qlonglong minutes)
{
    return minutes == -1 || minutes > maxUpdateTime ? -1 : int(qMax<qlonglong>(1, minutes));
}

int boundStartupConfigType(qlonglong type)
{
    return type == 0 || type == 1 ? int(type) : 2;
}

// Negative means never; 0 (an empty field) is kept; the top is the page's, so
// minutes x 60000 always fits the idle timer.
int boundDisplayDisableTime(qlonglong minutes)
{
    return minutes < 0 ? -1 : int(qMin<qlonglong>(minutes, maxDisplayDisableTime));
}

// The Bandwidth page cannot turn low-bandwidth mode off without hardware
// decoding; a stored false would otherwise count as a change at the first
// Apply and end the application.
bool boundUseWANonLAN(bool on)
{
    return on || !ZeloStreamBase::isHardwareDecodingSupported();
}

// What a value is read as before its bound: numbers as wide as the store may
// hold them, so that a bound sees them unclipped.
template <typename T> struct Wide {
    using Type = T;
};
template <> struct Wide<int> {
    using Type = qlonglong;
};

// A stored or typed-in value as its type: the variant's conversions, and 0
// for a number that does not read.
template <typename T> typename Wide<T>::Type convert(const QVariant& value);
template <> bool convert<bool>(const QVariant& value)
{
    return value.toBool();
}
template <> qlonglong convert<int>(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? number : 0;
}
template <> QString convert<QString>(const QVariant& value)
{
    return value.toString();
}

// Store files found not to parse in this run. QSettings reports a format
// error only to the object that first reads a file: later objects share its
// cached, partial reading and report none, and writing through them would
// replace the file with that part. Every store is opened here, so the first
// reading is always seen. GUI thread only.
QSet<QString>& damagedStores()
{
    static QSet<QString> files;
    return files;
}

std::unique_ptr<QSettings> openStore(const QString& file)
{
    std::unique_ptr<QSettings> store;
    if (file.isEmpty())
        store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            Preferences::settingsOrganisation(), Preferences::settingsApplication());
    else
        store = std::make_unique<QSettings>(file, QSettings::IniFormat);
    if (store->status() == QSettings::FormatError)
        damagedStores().insert(store->fileName());
    return store;
}

// The keys a store without a version may hold and still count as ours: the
// stored values and the session key set by hand.
const QSet<QString>& knownKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> known{sessionKeyKey};
        for (const QString& key : Preferences::storedKeys())
            known.insert(key);
        return known;
    }();
    return keys;
}

// A store this program may read and write: it parsed, and it is
// recognisably ours: it carries our version, or (written before versions
// were) holds none but keys of ours. An empty or absent store is ours to
// create. Anything else, such as a file of random bytes the INI reader
// happens to take, is left as it is.
bool isOwnFormat(const QSettings& store)
{
    if (store.status() == QSettings::FormatError || damagedStores().contains(store.fileName()))
        return false;
    if (store.contains(versionKey))
        return store.value(versionKey).toInt() == storeVersion;
    const QStringList keys = store.allKeys();
    return std::all_of(keys.cbegin(), keys.cend(), [](const QString& key) { return knownKeys().contains(key); });
}

// The store holds the session key: a file it creates is the user's eyes
// only. The settings writer keeps the mode of a file that exists.
void createPrivately(const QString& file)
{
    if (QFileInfo::exists(file))
        return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}
} // namespace

// One stored value: its key ("Group/name"), its member, its default and the
// bound that brings a value read or set into the range the dialog offers.
// Each is stored as a boolean, an integer or a string variant.
struct Preferences::Entry {
    template <typename T> struct Field {
        using Bound = T (*)(typename Wide<T>::Type);
        // A constructor rather than aggregate initialisation: clang 14 cannot
        // build a defaulted member of an aggregate in a static initialiser.
        Field(T Values::*member, T fallback, Bound bound = nullptr)
            : member(member), fallback(std::move(fallback)), bound(bound)
        {
        }

        T Values::*member;
        T fallback;
        Bound bound;

        T from(const QVariant& value) const
        {
            const typename Wide<T>::Type wide = convert<T>(value);
            if (bound)
                return bound(wide);
            if constexpr (std::is_same_v<T, int>)
                return int(std::clamp<qlonglong>(wide, INT_MIN, INT_MAX));
            else
                return wide;
        }
    };
    using AnyField = std::variant<Field<bool>, Field<int>, Field<QString>>;

    Entry(const char* key, AnyField field) : key(QString::fromLatin1(key)), field(std::move(field)) {}

    // The key without its group.
    QString name() const { return key.mid(key.indexOf(QLatin1Char('/')) + 1); }
    QVariant get(const Values& values) const
    {
        return std::visit([&values](const auto& f) { return QVariant::fromValue(values.*f.member); }, field);
    }
    void set(Values& values, const QVariant& value) const
    {
        std::visit([&values, &value](const auto& f) { values.*f.member = f.from(value); }, field);
    }
    void reset(Values& values) const
    {
        std::visit([&values](const auto& f) { values.*f.member = f.fallback; }, field);
    }
    bool same(const Values& a, const Values& b) const
    {
        return std::visit([&a, &b](const auto& f) { return a.*f.member == b.*f.member; }, field);
    }
    template <typename T> bool holds(T Values::*member) const
    {
        const auto* f = std::get_if<Field<T>>(&field);
        return f && f->member == member;
    }

    QString key;
    AnyField field;
};

const std::vector<Preferences::Entry>& Preferences::table()
{
    using Flag = Entry::Field<bool>;
    using Number = Entry::Field<int>;
    using Text = Entry::Field<QString>;
    // Every stored value once, in the order of the dialog's pages.
    static const std::vector<Entry> entries{
        {"Layout/showCameraNames", Flag{&Values::showCameraNames, false}},
        {"Layout/newLayoutIfNeeded", Flag{&Values::newLayoutIfNeeded, false}},
        {"Layout/warnDeleteLayout", Flag{&Values::warnDeleteLayout, true}},
        {"Tour/tourSelected", Flag{&Values::tourSelected, false}},
        {"Tour/tourTime", Number{&Values::tourTime, 10, boundTourTime}},
        {"Thumbnails/updateTime", Number{&Values::updateTime, 30, boundUpdateTime}},
        {"Bandwidth/useWANonLAN", Flag{&Values::useWANonLAN, true, boundUseWANonLAN}},
        {"Sessions/sessionsEnabled", Flag{&Values::sessionsEnabled, false}},
        {"Sessions/alwaysSaveOnExit", Flag{&Values::alwaysSaveOnExit, false}},
        {"Sessions/warnUnsavedOnExit", Flag{&Values::warnUnsavedOnExit, true}},
        {"Sessions/startupConfigType", Number{&Values::startupConfigType, 0, boundStartupConfigType}},
        {"Sessions/startupConfigName", Text{&Values::startupConfigName, QString()}},
        {"Display/displayDisableTime", Number{&Values::displayDisableTime, -1, boundDisplayDisableTime}},
        {"Language/currentLanguage", Text{&Values::currentLanguage, QStringLiteral("English")}},
    };
    return entries;
}

const Preferences::Entry* Preferences::entryNamed(const QString& name)
{
    for (const Entry& entry : table()) {
        if (entry.name() == name)
            return &entry;
    }
    return nullptr;
}

template <typename T> const Preferences::Entry* Preferences::entryHolding(T Values::*member)
{
    for (const Entry& entry : table()) {
        if (entry.holds(member))
            return &entry;
    }
    return nullptr;
}

Preferences::Values Preferences::defaults()
{
    Values values;
    for (const Entry& entry : table())
        entry.reset(values);
    return values;
}

bool Preferences::sameValues(const Values& a, const Values& b)
{
    const auto& entries = table();
    return std::all_of(entries.cbegin(), entries.cend(), [&a, &b](const Entry& e) { return e.same(a, b); });
}

std::atomic<int>& Preferences::liveThumbnailMinutes()
{
    static std::atomic<int> minutes{defaults().updateTime};
    return minutes;
}

QStringList Preferences::storedKeys()
{
    QStringList keys;
    for (const Entry& entry : table())
        keys << entry.key;
    return keys;
}

QVariant Preferences::value(const QString& name) const
{
    const Entry* entry = entryNamed(name);
    return entry ? entry->get(values) : QVariant();
}

bool Preferences::setValue(const QString& name, const QVariant& value)
{
    const Entry* entry = entryNamed(name);
    if (!entry)
        return false;
    const Values before = values;
    entry->set(values, value);
    publish(before);
    return true;
}

Preferences::Preferences(QObject* parent, const QString& storeFile)
    : QObject(parent), values(defaults()), storeFile(storeFile)
{
    liveInstance = this;
    liveThumbnailMinutes().store(values.updateTime);
    loadPreferences();
}

Preferences::~Preferences()
{
    if (liveInstance == this) {
        liveInstance = nullptr;
        liveThumbnailMinutes().store(defaults().updateTime);
    }
}

Preferences* Preferences::instance()
{
    return liveInstance;
}

QString Preferences::settingsOrganisation()
{
    return QStringLiteral("Zelo Labs");
}

QString Preferences::settingsApplication()
{
    return QStringLiteral("preferences");
}

QString Preferences::storeFileName() const
{
    return storeFile.isEmpty() ? openStore(storeFile)->fileName() : storeFile;
}

void Preferences::publish(const Values& before)
{
    if (sameValues(values, before))
        return;
    if (liveInstance == this)
        liveThumbnailMinutes().store(values.updateTime);
    emit changed();
}

template <typename T> void Preferences::set(T Values::*member, const T& value)
{
    const Entry* entry = entryHolding(member);
    if (!entry)
        return;
    const Values before = values;
    entry->set(values, QVariant::fromValue(value));
    publish(before);
}

void Preferences::setDefaults()
{
    const Values before = values;
    values = defaults();
    publish(before);
}

bool Preferences::loadPreferences()
{
    const Values before = values;
    values = defaults();
    const auto store = openStore(storeFile);
    storeReadable = isOwnFormat(*store);
    if (!storeReadable) {
        QLOG_WARN() << "Preferences store" << store->fileName() << "is not one of this version; using the defaults";
        publish(before);
        return false;
    }
    for (const Entry& entry : table()) {
        if (store->contains(entry.key))
            entry.set(values, store->value(entry.key));
    }
    publish(before);
    return true;
}

bool Preferences::savePreferences()
{
    const auto store = openStore(storeFile);
    // Checked again here: the store may have changed since it was loaded.
    if (!storeReadable || !isOwnFormat(*store)) {
        QLOG_WARN() << "Preferences not saved: the store" << store->fileName() << "is not of this version";
        return false;
    }
    createPrivately(store->fileName());
    store->setValue(versionKey, storeVersion);
    for (const Entry& entry : table())
        store->setValue(entry.key, entry.get(values));
    store->sync();
    if (store->status() != QSettings::NoError) {
        QLOG_WARN() << "Preferences could not be saved to" << store->fileName();
        return false;
    }
    return true;
}

bool Preferences::getUseWANonLAN() const
{
    return boundUseWANonLAN(values.useWANonLAN);
}

void Preferences::setSessionsEnabled(bool on)
{
    set(&Values::sessionsEnabled, on);
}

void Preferences::setAlwaysSaveOnExit(bool on)
{
    set(&Values::alwaysSaveOnExit, on);
}

void Preferences::setWarnUnsavedOnExit(bool on)
{
    set(&Values::warnUnsavedOnExit, on);
}

void Preferences::setStartupConfigType(int type)
{
    set(&Values::startupConfigType, type);
}

void Preferences::setStartupConfigName(const QString& fileName)
{
    set(&Values::startupConfigName, fileName);
}

void Preferences::setCurrentLanguage(const QString& language)
{
    set(&Values::currentLanguage, language);
}

quint64 Preferences::sessionKey()
{
    const auto store = openStore(QString());
    bool ok = false;
    const quint64 key = store->value(sessionKeyKey).toString().toULongLong(&ok, 0);
    return ok ? key : 0;
}

int Preferences::thumbnailUpdateMinutes()
{
    return liveThumbnailMinutes().load();
}

QString Preferences::storedLanguage()
{
    const auto store = openStore(QString());
    Values stored = defaults();
    const Entry* entry = entryHolding(&Values::currentLanguage);
    if (entry && store->contains(entry->key))
        entry->set(stored, store->value(entry->key));
    return stored.currentLanguage;
}

QString Preferences::defaultRecorderPassword()
{
    const QSettings builtIn(QStringLiteral(":/devicelist-defaults.ini"), QSettings::IniFormat);
    const QString fallback = builtIn.value(defaultPasswordKey).toString();
    const QSettings store;
    return store.value(defaultPasswordKey, fallback).toString();
}
