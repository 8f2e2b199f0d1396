/*
 * Gathers the steps of program start and exit: the application identity, the plugin folder beside
 * the executable, moving aside unusable settings stores, reading the stored language and
 * installing up to three translators for it, file logging, meta-type registration and the mapping
 * of the event loop's exit code. The language table ties each stored language name to an optional
 * Qt library catalogue, the base name of the program's own catalogue and a word used in messages.
 */
#include "startup.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

#include "QsLog.h"
#include "QsLogDest.h"
#include "preferences.h"
#include "dvrproxy.h"
#include "zeloenum.h"
#include "zeloframe.h"

namespace Startup {

namespace {
struct LanguageRow {
    const char* stored;      // UTF-8, compared exactly
    const char* qtCatalogue; // nullptr: none
    const char* baseName;
    const char* word;
};

const LanguageRow languageTable[] = {
    {"Fran\xc3\xa7" "ais", "qt_fr.qm", "french", "French"},
    {"Italiano", "qt_it.qm", "italian", "Italian"},
    {"J\xc4\x99zyk Polski", "qt_pl.qm", "polish", "Polish"},
    {"Portugu\xc3\xaas", "qt_pt.qm", "portuguese", "Portuguese"},
    {"Espa\xc3\xb1ol", "qt_es.qm", "spanish", "Spanish"},
    {"Deutsch", "qt_de.qm", "german", "German"},
    {"\xd1\x80\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", "qt_ru.qm", "russian", "Russian"},
    {"\xe4\xb8\xad\xe5\x9c\x8b", "qt_zh_CN.qm", "chinese", "Chinese"},
    {"pseudo", nullptr, "pseudo", "pseudo"},
};

// The log file, kept for the rest of the process (the logger only borrows it).
QsLogging::Destination* logFile = nullptr;
} // namespace

QString versionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(versionMajor).arg(versionMinor).arg(versionBuild);
}

QString executablePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString pluginFolderFor(const QString& executable)
{
    if (executable.isEmpty())
        return QString();
    QDir dir(executable);
    // From /opt/app/bin/viewer the two cdUp calls reach /opt/app and the result is
    // /opt/app/PlugIns; each step fails, and an empty string is returned, when the directory it
    // would reach does not exist.
    if (dir.cdUp() && dir.cdUp() && dir.cd(QStringLiteral("PlugIns")))
        return dir.absolutePath();
    return QString();
}

QString applyPluginFolder()
{
    const QString folder = pluginFolderFor(executablePath());
    // Only a folder that was found replaces Qt's library paths; otherwise the default plugin
    // lookup stays.
    if (!folder.isEmpty())
        QCoreApplication::setLibraryPaths(QStringList{folder});
    return folder;
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QObject::tr("Zelo Viewer"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zelo Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zelolabs.example"));
}

QStringList setAsideIrregularStores()
{
    // Where Qt keeps the user's INI stores of this organisation.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString organisation = Preferences::settingsOrganisation();
    const QStringList stores{folder + QLatin1Char('/') + organisation + QLatin1Char('/')
                                 + Preferences::settingsApplication() + QStringLiteral(".conf"),
                             folder + QLatin1Char('/') + organisation + QStringLiteral(".conf")};
    // The UTC stamp is taken once, so every store moved in this call shares it.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QStringList moved;
    for (const QString& store : stores) {
        const QFileInfo info(store);
        // Only an entry at a store path that is not a regular file, such as a directory, is moved;
        // a missing store or an ordinary file is left alone.
        if (!info.exists() || info.isFile())
            continue;
        QString kept = store + QStringLiteral(".damaged-") + stamp;
        // Suffixes -2, -3 and so on are tried until the name is free; a dangling symlink counts as
        // taken because exists() follows links and would call it absent.
        for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
            kept = store + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
        // A failed rename leaves the store where it was and out of the returned list.
        if (std::rename(QFile::encodeName(store).constData(), QFile::encodeName(kept).constData()) == 0)
            moved << kept;
    }
    return moved;
}

QString storedLanguage()
{
    QString language = QStringLiteral("English");
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                    Preferences::settingsApplication());
    store.beginGroup(QStringLiteral("Language"));
    // A missing key leaves the English default.
    if (store.contains(QStringLiteral("currentLanguage")))
        language = store.value(QStringLiteral("currentLanguage")).toString();
    store.endGroup();
    return language;
}

QString qtCatalogueFolder(const QString& pluginFolder)
{
    if (!pluginFolder.isEmpty())
        return pluginFolder + QStringLiteral("/translations");
    // Without a plugin folder, Qt's own installed translations are used.
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QStringList catalogueLanguages()
{
    QStringList names;
    // Names come in table order, with pseudo last.
    for (const LanguageRow& r : languageTable)
        names << QString::fromUtf8(r.stored);
    return names;
}

QString catalogueBaseName(const QString& language)
{
    for (const LanguageRow& r : languageTable) {
        if (language == QString::fromUtf8(r.stored))
            return QString::fromLatin1(r.baseName);
    }
    return QString();
}

void installTranslators(Translators& translators, const QString& language, const QString& qtFolder,
                        const QString& incrementalFolder, QTextStream& err)
{
    // The stored name must match a row exactly after UTF-8 decoding; no match, as for English,
    // installs nothing.
    const LanguageRow* row = nullptr;
    for (const LanguageRow& r : languageTable) {
        if (language == QString::fromUtf8(r.stored)) {
            row = &r;
            break;
        }
    }
    if (!row)
        return;

    const QString word = QString::fromUtf8(row->word);
    const QString catalogue = QString::fromLatin1(row->baseName) + QStringLiteral(".qm");
    // The pseudo row has no Qt catalogue, so it loads only the compiled-in catalogue and never
    // looks for an incremental one.
    if (row->qtCatalogue) {
        if (translators.qtLibrary.load(QString::fromLatin1(row->qtCatalogue), qtFolder))
            QCoreApplication::installTranslator(&translators.qtLibrary);
        else
            err << "ZV Error: Loading of Qt-Library " << word << " translator failed\n";
    }
    // The program's own catalogue comes from the resources as the base name plus .qm, for example
    // :/french.qm.
    if (translators.compiledIn.load(QStringLiteral(":/") + catalogue))
        QCoreApplication::installTranslator(&translators.compiledIn);
    else
        err << "ZV Error: Loading of pre-compiled " << word << " translator failed\n";
    if (row->qtCatalogue) {
        // From the application's own folder: a catalogue dropped into
        // whatever folder the program was started from is not picked up.
        if (!incrementalFolder.isEmpty() && translators.incremental.load(catalogue, incrementalFolder))
            QCoreApplication::installTranslator(&translators.incremental);
        else
            err << "ZV Info: no incremental " << word << " translator found\n";
    }
    err.flush();
}

void setupLogging()
{
    QsLogging::Logger& logger = QsLogging::Logger::instance();
    logger.setDefaultLoggingLevel();
    const QString home = QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0);
    const QString folder = QDir(home).filePath(QStringLiteral("logs"));
    // The logger never deletes a destination and may log until the process
    // ends, so the file destination stays for the rest of the process.
    if (!logFile) {
        // Later calls find the destination already made and add nothing, so the file is never
        // registered twice.
        logFile = QsLogging::DestinationFactory::MakeFileDestination(folder).release();
        logger.addDestination(logFile);
    }
}

void writeStartLine()
{
    QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream() << "ZeloViewer " << versionText() << " started.";
}

void writeExitLine()
{
    QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream() << "ZeloViewer exited.\n--------------------------";
}

void registerMetaTypes()
{
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    DvrProxy::registerMetaTypes();
}

int exitStatus(int eventLoopCode)
{
    // The restart code counts as a normal exit, so a restart request leaves the process with
    // status 0; any other code passes through unchanged.
    return eventLoopCode == Preferences::RestartExitCode ? 0 : eventLoopCode;
}

} // namespace Startup
