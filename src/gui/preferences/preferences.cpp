#include "preferences/preferences.h"

#include <QSettings>

#include "QsLog.h"
#include "preferences/displaypage.h"
#include "preferences/languagepage.h"
#include "preferences/layoutpage.h"
#include "common/prompter.h"
#include "preferences/sessionspage.h"
#include "preferences/thumbnailpage.h"
#include "preferences/tourpage.h"
#include "preferences/vpnpage.h"
#include "streams/zelostreambase.h"

namespace {
Preferences* liveInstance = nullptr;

constexpr int storeVersion = 1;

// The ranges the dialog's pages offer; loaded values are brought into them so
// that no reader sees a value the dialog could not have written.
constexpr int minTourTime = 5;
constexpr int maxTourTime = 120;
constexpr int maxUpdateTime = 120;
constexpr int maxDisplayDisableTime = 5000;

qlonglong readNumber(const QSettings& store, const QString& key, qlonglong fallback)
{
    if (!store.contains(key))
        return fallback;
    bool ok = false;
    const qlonglong value = store.value(key).toLongLong(&ok);
    return ok ? value : 0;
}
} // namespace

Preferences::Preferences(QWidget* parent)
    : PreferenceDialog(parent)
{
    liveInstance = this;
    loadPreferences();
    fillPages();
}

Preferences::~Preferences()
{
    if (liveInstance == this)
        liveInstance = nullptr;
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

void Preferences::setDefaults()
{
    showCameraNames = false;
    newLayoutIfNeeded = false;
    warnDeleteLayout = true;
    tourSelected = false;
    tourTime = 10;
    updateTime.store(30, std::memory_order_relaxed);
    sessionsEnabled = false;
    alwaysSaveOnExit = false;
    warnUnsavedOnExit = true;
    startupConfigType = 0;
    startupConfigName.clear();
    playbackSelected = true;
    useWANonLAN = true;
    displayDisableTime = -1;
    currentLanguage = QStringLiteral("English");
}

void Preferences::loadPreferences()
{
    setDefaults();
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, settingsOrganisation(), settingsApplication());
    if (store.contains(QStringLiteral("version")) && store.value(QStringLiteral("version")).toInt() != storeVersion)
        return;

    auto readBool = [&store](const char* key, bool& member) {
        if (store.contains(QLatin1String(key)))
            member = store.value(QLatin1String(key)).toBool();
    };

    store.beginGroup(QStringLiteral("Layout"));
    readBool("showCameraNames", showCameraNames);
    readBool("newLayoutIfNeeded", newLayoutIfNeeded);
    readBool("warnDeleteLayout", warnDeleteLayout);
    store.endGroup();

    store.beginGroup(QStringLiteral("Tour"));
    readBool("tourSelected", tourSelected);
    tourTime = int(qBound<qlonglong>(minTourTime, readNumber(store, QStringLiteral("tourTime"), tourTime),
                                     maxTourTime));
    store.endGroup();

    store.beginGroup(QStringLiteral("Thumbnails"));
    {
        // As the Thumbnails slider shows it: -1 and anything past its range
        // mean never, anything below one minute is one minute.
        const qlonglong v = readNumber(store, QStringLiteral("updateTime"), getUpdateTime());
        updateTime.store(v == -1 || v > maxUpdateTime ? -1 : int(qMax<qlonglong>(1, v)), std::memory_order_relaxed);
    }
    store.endGroup();

    store.beginGroup(QStringLiteral("Bandwidth"));
    readBool("useWANonLAN", useWANonLAN);
    // The Bandwidth page cannot turn low-bandwidth mode off without hardware
    // decoding; a stored false would otherwise count as a change at the first
    // Apply and end the application.
    if (!ZeloStreamBase::isHardwareDecodingSupported())
        useWANonLAN = true;
    store.endGroup();

    store.beginGroup(QStringLiteral("Sessions"));
    readBool("sessionsEnabled", sessionsEnabled);
    readBool("alwaysSaveOnExit", alwaysSaveOnExit);
    readBool("warnUnsavedOnExit", warnUnsavedOnExit);
    {
        const qlonglong type = readNumber(store, QStringLiteral("startupConfigType"), startupConfigType);
        startupConfigType = type == 0 || type == 1 ? int(type) : 2;
    }
    if (store.contains(QStringLiteral("startupConfigName")))
        startupConfigName = store.value(QStringLiteral("startupConfigName")).toString();
    store.endGroup();

    store.beginGroup(QStringLiteral("Display"));
    {
        // Negative means never; 0 (an empty field) is kept; the top is the
        // page's, so minutes x 60000 always fits the idle timer.
        const qlonglong v = readNumber(store, QStringLiteral("displayDisableTime"), displayDisableTime);
        displayDisableTime = v < 0 ? -1 : int(qMin<qlonglong>(v, maxDisplayDisableTime));
    }
    store.endGroup();

    store.beginGroup(QStringLiteral("Language"));
    if (store.contains(QStringLiteral("currentLanguage")))
        currentLanguage = store.value(QStringLiteral("currentLanguage")).toString();
    store.endGroup();
}

bool Preferences::savePreferences()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, settingsOrganisation(), settingsApplication());
    store.clear();
    store.setValue(QStringLiteral("version"), storeVersion);

    store.beginGroup(QStringLiteral("Layout"));
    store.setValue(QStringLiteral("showCameraNames"), showCameraNames);
    store.setValue(QStringLiteral("newLayoutIfNeeded"), newLayoutIfNeeded);
    store.setValue(QStringLiteral("warnDeleteLayout"), warnDeleteLayout);
    store.endGroup();

    store.beginGroup(QStringLiteral("Tour"));
    store.setValue(QStringLiteral("tourSelected"), tourSelected);
    store.setValue(QStringLiteral("tourTime"), tourTime);
    store.endGroup();

    store.beginGroup(QStringLiteral("Thumbnails"));
    store.setValue(QStringLiteral("updateTime"), getUpdateTime());
    store.endGroup();

    store.beginGroup(QStringLiteral("Bandwidth"));
    store.setValue(QStringLiteral("useWANonLAN"), useWANonLAN);
    store.endGroup();

    store.beginGroup(QStringLiteral("Sessions"));
    store.setValue(QStringLiteral("sessionsEnabled"), sessionsEnabled);
    store.setValue(QStringLiteral("alwaysSaveOnExit"), alwaysSaveOnExit);
    store.setValue(QStringLiteral("warnUnsavedOnExit"), warnUnsavedOnExit);
    store.setValue(QStringLiteral("startupConfigType"), startupConfigType);
    store.setValue(QStringLiteral("startupConfigName"), startupConfigName);
    store.endGroup();

    store.beginGroup(QStringLiteral("Display"));
    store.setValue(QStringLiteral("displayDisableTime"), displayDisableTime);
    store.endGroup();

    store.beginGroup(QStringLiteral("Language"));
    store.setValue(QStringLiteral("currentLanguage"), currentLanguage);
    store.endGroup();

    store.sync();
    if (store.status() != QSettings::NoError) {
        QLOG_WARN() << "Preferences could not be saved to" << store.fileName();
        return false;
    }
    return true;
}

bool Preferences::getUseWANonLAN() const
{
    return !ZeloStreamBase::isHardwareDecodingSupported() || useWANonLAN;
}

int Preferences::exec()
{
    // The real prompter runs the modal loop through this very function.
    if (inModalLoop)
        return PreferenceDialog::exec();
    loadPreferences();
    fillPages();
    inModalLoop = true;
    const int result = Prompter::instance().exec(this);
    inModalLoop = false;
    return result;
}

void Preferences::fillPages()
{
    layoutPage->setEnableNames(showCameraNames);
    layoutPage->setOpenLayoutWhenNeeded(newLayoutIfNeeded);
    layoutPage->setWarnDeleteLayout(warnDeleteLayout);

    tourPage->setTourAll(!tourSelected);
    tourPage->setTourSelected(tourSelected);
    tourPage->setTourTime(tourTime);

    thumbnailPage->setUpdateTime(getUpdateTime());

    vpnPage->setVPNMode(useWANonLAN);

    sessionsPage->setSessionsEnabled(sessionsEnabled);
    sessionsPage->setSaveOnExit(alwaysSaveOnExit);
    sessionsPage->setWarnOnExit(warnUnsavedOnExit);
    sessionsPage->setDontWarnOnExit(!alwaysSaveOnExit && !warnUnsavedOnExit);
    if (startupConfigType == 1)
        sessionsPage->setStartupConfigType(tr("Custom"));
    else if (startupConfigType == 0)
        sessionsPage->setStartupConfigType(tr("Default"));
    else
        sessionsPage->setStartupConfigType(tr("None"));
    sessionsPage->setStartupConfigFilename(startupConfigName);
    sessionsPage->sessionChecked();

    displayPage->setDisplayDisableTime(displayDisableTime);

    languagePage->setCurrentLanguage(currentLanguage);
}

void Preferences::accept()
{
    apply();
    QDialog::accept();
}

void Preferences::apply()
{
    showCameraNames = layoutPage->getEnableNames();
    newLayoutIfNeeded = layoutPage->getOpenLayoutWhenNeeded();
    warnDeleteLayout = layoutPage->getWarnDeleteLayout();

    tourSelected = !tourPage->getTourAll();
    tourTime = tourPage->getTourTime();

    updateTime.store(thumbnailPage->getUpdateTime(), std::memory_order_relaxed);

    playbackSelected = true;

    const bool previousBandwidth = useWANonLAN;
    useWANonLAN = vpnPage->getVPNMode();

    sessionsEnabled = sessionsPage->getSessionsEnabled();
    if (!sessionsEnabled) {
        sessionsPage->setStartupConfigType(tr("Default"));
        sessionsPage->setStartupConfigFilename(QString());
    }
    alwaysSaveOnExit = sessionsPage->getSaveOnExit();
    warnUnsavedOnExit = sessionsPage->getWarnOnExit();
    const QString type = sessionsPage->getStartupConfigType();
    if (type == tr("Default"))
        startupConfigType = 0;
    else if (type == tr("Custom"))
        startupConfigType = 1;
    else
        startupConfigType = 2;
    startupConfigName = sessionsPage->getStartupConfigFilename();

    displayDisableTime = displayPage->getDisplayDisableTime();

    // A stored language the page does not offer stays until the user picks
    // an entry; the entry the page fell back to is no choice of the user's.
    const QString previousLanguage = currentLanguage;
    if (languagePage->offersLanguage(currentLanguage) || languagePage->languageChosen())
        currentLanguage = languagePage->currentLanguage;

    savePreferences();
    emit preferencesApplied();

    bool restart = false;
    if (useWANonLAN != previousBandwidth) {
        Prompter::instance().information(
            this, tr("Exiting Zelo Viewer"),
            tr("Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually."));
        QDialog::accept();
        restart = true;
    }
    if (currentLanguage != previousLanguage) {
        Prompter::instance().information(
            this, tr("Exiting Zelo Viewer"),
            tr("Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually."));
        QDialog::accept();
        restart = true;
    }
    if (restart)
        emit restartRequested();
}
