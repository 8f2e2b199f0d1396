#include "preferences/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include "QsLog.h"
#include "streams/zelostreambase.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {
Preferences* liveInstance = nullptr;
std::atomic<int> liveThumbnailMinutes{30};

constexpr int storeVersion = 1;
constexpr int defaultThumbnailMinutes = 30;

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

qlonglong readNumber(const QSettings& store, const QString& key, qlonglong fallback)
{
    if (!store.contains(key))
        return fallback;
    bool ok = false;
    const qlonglong value = store.value(key).toLongLong(&ok);
    return ok ? value : 0;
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
// values of the dialog and the session key set by hand.
const QSet<QString>& knownKeys()
{
    static const QSet<QString> keys{
        QStringLiteral("Layout/showCameraNames"),    QStringLiteral("Layout/newLayoutIfNeeded"),
        QStringLiteral("Layout/warnDeleteLayout"),   QStringLiteral("Tour/tourSelected"),
        QStringLiteral("Tour/tourTime"),             QStringLiteral("Thumbnails/updateTime"),
        QStringLiteral("Bandwidth/useWANonLAN"),     QStringLiteral("Sessions/sessionsEnabled"),
        QStringLiteral("Sessions/alwaysSaveOnExit"), QStringLiteral("Sessions/warnUnsavedOnExit"),
        QStringLiteral("Sessions/startupConfigType"), QStringLiteral("Sessions/startupConfigName"),
        QStringLiteral("Sessions/key"),              QStringLiteral("Display/displayDisableTime"),
        QStringLiteral("Language/currentLanguage"),
    };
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
    if (store.contains(QStringLiteral("version")))
        return store.value(QStringLiteral("version")).toInt() == storeVersion;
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

bool Preferences::Values::operator==(const Values& o) const
{
    return showCameraNames == o.showCameraNames && newLayoutIfNeeded == o.newLayoutIfNeeded
           && warnDeleteLayout == o.warnDeleteLayout && tourSelected == o.tourSelected && tourTime == o.tourTime
           && updateTime == o.updateTime && sessionsEnabled == o.sessionsEnabled
           && alwaysSaveOnExit == o.alwaysSaveOnExit && warnUnsavedOnExit == o.warnUnsavedOnExit
           && startupConfigType == o.startupConfigType && startupConfigName == o.startupConfigName
           && useWANonLAN == o.useWANonLAN && displayDisableTime == o.displayDisableTime
           && currentLanguage == o.currentLanguage;
}

Preferences::Preferences(QObject* parent, const QString& storeFile)
    : QObject(parent), storeFile(storeFile)
{
    liveInstance = this;
    liveThumbnailMinutes.store(values.updateTime);
    loadPreferences();
}

Preferences::~Preferences()
{
    if (liveInstance == this) {
        liveInstance = nullptr;
        liveThumbnailMinutes.store(defaultThumbnailMinutes);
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
    if (values == before)
        return;
    if (liveInstance == this)
        liveThumbnailMinutes.store(values.updateTime);
    emit changed();
}

template <typename T> void Preferences::set(T Values::*member, const T& value)
{
    const Values before = values;
    values.*member = value;
    publish(before);
}

void Preferences::setDefaults()
{
    const Values before = values;
    values = Values();
    publish(before);
}

bool Preferences::loadPreferences()
{
    const Values before = values;
    values = Values();
    const auto store = openStore(storeFile);
    storeReadable = isOwnFormat(*store);
    if (!storeReadable) {
        QLOG_WARN() << "Preferences store" << store->fileName() << "is not one of this version; using the defaults";
        publish(before);
        return false;
    }

    auto readBool = [&store](const char* key, bool& member) {
        if (store->contains(QLatin1String(key)))
            member = store->value(QLatin1String(key)).toBool();
    };

    store->beginGroup(QStringLiteral("Layout"));
    readBool("showCameraNames", values.showCameraNames);
    readBool("newLayoutIfNeeded", values.newLayoutIfNeeded);
    readBool("warnDeleteLayout", values.warnDeleteLayout);
    store->endGroup();

    store->beginGroup(QStringLiteral("Tour"));
    readBool("tourSelected", values.tourSelected);
    values.tourTime = boundTourTime(readNumber(*store, QStringLiteral("tourTime"), values.tourTime));
    store->endGroup();

    store->beginGroup(QStringLiteral("Thumbnails"));
    values.updateTime = boundUpdateTime(readNumber(*store, QStringLiteral("updateTime"), values.updateTime));
    store->endGroup();

    store->beginGroup(QStringLiteral("Bandwidth"));
    readBool("useWANonLAN", values.useWANonLAN);
    values.useWANonLAN = boundUseWANonLAN(values.useWANonLAN);
    store->endGroup();

    store->beginGroup(QStringLiteral("Sessions"));
    readBool("sessionsEnabled", values.sessionsEnabled);
    readBool("alwaysSaveOnExit", values.alwaysSaveOnExit);
    readBool("warnUnsavedOnExit", values.warnUnsavedOnExit);
    values.startupConfigType =
        boundStartupConfigType(readNumber(*store, QStringLiteral("startupConfigType"), values.startupConfigType));
    if (store->contains(QStringLiteral("startupConfigName")))
        values.startupConfigName = store->value(QStringLiteral("startupConfigName")).toString();
    store->endGroup();

    store->beginGroup(QStringLiteral("Display"));
    values.displayDisableTime =
        boundDisplayDisableTime(readNumber(*store, QStringLiteral("displayDisableTime"), values.displayDisableTime));
    store->endGroup();

    store->beginGroup(QStringLiteral("Language"));
    if (store->contains(QStringLiteral("currentLanguage")))
        values.currentLanguage = store->value(QStringLiteral("currentLanguage")).toString();
    store->endGroup();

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
    store->setValue(QStringLiteral("version"), storeVersion);

    store->beginGroup(QStringLiteral("Layout"));
    store->setValue(QStringLiteral("showCameraNames"), values.showCameraNames);
    store->setValue(QStringLiteral("newLayoutIfNeeded"), values.newLayoutIfNeeded);
    store->setValue(QStringLiteral("warnDeleteLayout"), values.warnDeleteLayout);
    store->endGroup();

    store->beginGroup(QStringLiteral("Tour"));
    store->setValue(QStringLiteral("tourSelected"), values.tourSelected);
    store->setValue(QStringLiteral("tourTime"), values.tourTime);
    store->endGroup();

    store->beginGroup(QStringLiteral("Thumbnails"));
    store->setValue(QStringLiteral("updateTime"), values.updateTime);
    store->endGroup();

    store->beginGroup(QStringLiteral("Bandwidth"));
    store->setValue(QStringLiteral("useWANonLAN"), values.useWANonLAN);
    store->endGroup();

    store->beginGroup(QStringLiteral("Sessions"));
    store->setValue(QStringLiteral("sessionsEnabled"), values.sessionsEnabled);
    store->setValue(QStringLiteral("alwaysSaveOnExit"), values.alwaysSaveOnExit);
    store->setValue(QStringLiteral("warnUnsavedOnExit"), values.warnUnsavedOnExit);
    store->setValue(QStringLiteral("startupConfigType"), values.startupConfigType);
    store->setValue(QStringLiteral("startupConfigName"), values.startupConfigName);
    store->endGroup();

    store->beginGroup(QStringLiteral("Display"));
    store->setValue(QStringLiteral("displayDisableTime"), values.displayDisableTime);
    store->endGroup();

    store->beginGroup(QStringLiteral("Language"));
    store->setValue(QStringLiteral("currentLanguage"), values.currentLanguage);
    store->endGroup();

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

void Preferences::setShowCameraNames(bool on)
{
    set(&Values::showCameraNames, on);
}

void Preferences::setNewLayoutIfNeeded(bool on)
{
    set(&Values::newLayoutIfNeeded, on);
}

void Preferences::setWarnDeleteLayout(bool on)
{
    set(&Values::warnDeleteLayout, on);
}

void Preferences::setTourSelected(bool on)
{
    set(&Values::tourSelected, on);
}

void Preferences::setTourTime(int seconds)
{
    set(&Values::tourTime, boundTourTime(seconds));
}

void Preferences::setUpdateTime(int minutes)
{
    set(&Values::updateTime, boundUpdateTime(minutes));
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
    set(&Values::startupConfigType, boundStartupConfigType(type));
}

void Preferences::setStartupConfigName(const QString& fileName)
{
    set(&Values::startupConfigName, fileName);
}

void Preferences::setDisplayDisableTime(int minutes)
{
    set(&Values::displayDisableTime, boundDisplayDisableTime(minutes));
}

void Preferences::setCurrentLanguage(const QString& language)
{
    set(&Values::currentLanguage, language);
}

void Preferences::setUseWANonLAN(bool on)
{
    set(&Values::useWANonLAN, boundUseWANonLAN(on));
}

quint64 Preferences::sessionKey()
{
    const auto store = openStore(QString());
    bool ok = false;
    const quint64 key = store->value(QStringLiteral("Sessions/key")).toString().toULongLong(&ok, 0);
    return ok ? key : 0;
}

int Preferences::thumbnailUpdateMinutes()
{
    return liveThumbnailMinutes.load();
}

QString Preferences::storedLanguage()
{
    const auto store = openStore(QString());
    return store->value(QStringLiteral("Language/currentLanguage"), QStringLiteral("English")).toString();
}

QString Preferences::defaultRecorderPassword()
{
    const QSettings builtIn(QStringLiteral(":/devicelist-defaults.ini"), QSettings::IniFormat);
    const QString fallback = builtIn.value(QStringLiteral("Devices/DefaultPassword")).toString();
    const QSettings store;
    return store.value(QStringLiteral("Devices/DefaultPassword"), fallback).toString();
}
