#include "app/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

#include "QsLog.h"
#include "QsLogDest.h"
#include "preferences/preferences.h"
#include "recorders/dvrproxy.h"
#include "base/zeloenum.h"
#include "streams/zeloframe.h"

namespace Startup {

namespace {
struct LanguageRow {
    const char* stored;      // UTF-8, compared exactly; what preference files hold
    const char* display;     // UTF-8, the language's own name for itself
    const char* locale;      // dates, month and weekday names
    const char* qtCatalogue; // base name of Qt's own catalogue; nullptr: none
    const char* baseName;
    const char* word;
};

const LanguageRow languageTable[] = {
    {"Fran\xc3\xa7" "ais", "Fran\xc3\xa7" "ais", "fr_FR", "qt_fr", "french", "French"},
    {"Italiano", "Italiano", "it_IT", "qt_it", "italian", "Italian"},
    {"J\xc4\x99zyk Polski", "Polski", "pl_PL", "qt_pl", "polish", "Polish"},
    // Qt may ship only the regional Portuguese catalogues (qt_pt_PT, qt_pt_BR).
    {"Portugu\xc3\xaas", "Portugu\xc3\xaas", "pt_PT", "qt_pt", "portuguese", "Portuguese"},
    {"Espa\xc3\xb1ol", "Espa\xc3\xb1ol", "es_ES", "qt_es", "spanish", "Spanish"},
    {"Deutsch", "Deutsch", "de_DE", "qt_de", "german", "German"},
    {"\xd1\x80\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9",
     "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", "ru_RU", "qt_ru", "russian", "Russian"},
    // Stored as "中國", shown as "简体中文": the catalogue is Simplified Chinese.
    {"\xe4\xb8\xad\xe5\x9c\x8b", "\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87", "zh_CN", "qt_zh_CN",
     "chinese", "Chinese"},
    {"pseudo", "pseudo", "en_US", nullptr, "pseudo", "pseudo"},
};

const LanguageRow* rowFor(const QString& language)
{
    for (const LanguageRow& r : languageTable) {
        if (language == QString::fromUtf8(r.stored))
            return &r;
    }
    return nullptr;
}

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
    if (dir.cdUp() && dir.cdUp() && dir.cd(QStringLiteral("PlugIns")))
        return dir.absolutePath();
    return QString();
}

QString applyPluginFolder()
{
    const QString folder = pluginFolderFor(executablePath());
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
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QStringList moved;
    for (const QString& store : stores) {
        const QFileInfo info(store);
        if (!info.exists() || info.isFile())
            continue;
        QString kept = store + QStringLiteral(".damaged-") + stamp;
        for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
            kept = store + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
        if (std::rename(QFile::encodeName(store).constData(), QFile::encodeName(kept).constData()) == 0)
            moved << kept;
    }
    return moved;
}

QString storedLanguage()
{
    return Preferences::storedLanguage();
}

QString qtCatalogueFolder(const QString& pluginFolder)
{
    if (!pluginFolder.isEmpty())
        return pluginFolder + QStringLiteral("/translations");
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QStringList catalogueLanguages()
{
    QStringList names;
    for (const LanguageRow& r : languageTable)
        names << QString::fromUtf8(r.stored);
    return names;
}

QString catalogueBaseName(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    return row ? QString::fromLatin1(row->baseName) : QString();
}

QString languageDisplayName(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    return row ? QString::fromUtf8(row->display) : language;
}

QLocale languageLocale(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    return QLocale(QString::fromLatin1(row ? row->locale : "en_US"));
}

QStringList qtCatalogueCandidates(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    if (!row || !row->qtCatalogue)
        return {};
    const QString base = QString::fromLatin1(row->qtCatalogue);
    QStringList names{base + QStringLiteral(".qm")};
    if (base == QLatin1String("qt_pt"))
        names << QStringLiteral("qt_pt_PT.qm") << QStringLiteral("qt_pt_BR.qm");
    return names;
}

void installTranslators(Translators& translators, const QString& language, const QString& qtFolder,
                        const QString& incrementalFolder, QTextStream& err)
{
    // Dates, calendars, month and weekday names follow the chosen language,
    // not the system's (English for "English" and every unknown name).
    QLocale::setDefault(languageLocale(language));
    const LanguageRow* row = rowFor(language);
    if (!row) {
        // English texts: only their plural forms ("1 hour", "2 hours") come
        // from a catalogue.
        if (translators.compiledIn.load(QStringLiteral(":/english.qm")))
            QCoreApplication::installTranslator(&translators.compiledIn);
        return;
    }

    const QString word = QString::fromUtf8(row->word);
    const QString catalogue = QString::fromLatin1(row->baseName) + QStringLiteral(".qm");
    const QStringList qtCatalogues = qtCatalogueCandidates(language);
    if (!qtCatalogues.isEmpty()) {
        int loaded = -1;
        // QTranslator::load(name, folder) also takes "qt_pt.qm" for
        // "qt_pt_PT.qm": the regional ones are taken only as they are named.
        auto regional = [&qtFolder](QTranslator& t, const QString& name) {
            const QString path = QDir(qtFolder).filePath(name);
            return QFileInfo::exists(path) && t.load(path);
        };
        for (int i = 0; i < qtCatalogues.size() && loaded < 0; ++i) {
            if (i == 0 ? translators.qtLibrary.load(qtCatalogues.at(i), qtFolder)
                       : regional(translators.qtLibrary, qtCatalogues.at(i)))
                loaded = i;
        }
        if (loaded >= 0) {
            // A regional catalogue may lack texts another region's has (the
            // older qt_pt_PT has none of the standard buttons of Qt 5): the
            // next one found fills them in, searched after the first.
            for (int i = loaded + 1; i < qtCatalogues.size(); ++i) {
                if (regional(translators.qtFallback, qtCatalogues.at(i))) {
                    QCoreApplication::installTranslator(&translators.qtFallback);
                    break;
                }
            }
            QCoreApplication::installTranslator(&translators.qtLibrary);
        } else {
            err << "ZV Error: Loading of Qt-Library " << word << " translator failed\n";
        }
    }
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
    return eventLoopCode == Preferences::RestartExitCode ? 0 : eventLoopCode;
}

} // namespace Startup
