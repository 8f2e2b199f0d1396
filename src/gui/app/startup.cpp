#include "app/startup.h"

#include "preferences/languages.h"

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
#include "QsLogDestFactory.h"
#include "preferences/preferences.h"
#include "recorders/dvrproxy.h"
#include "base/zeloenum.h"
#include "streams/zeloframe.h"

namespace Startup {

namespace {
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);   // location() is deprecated in Qt 6
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

void installTranslators(Translators& translators, const QString& language, const QString& qtFolder,
                        const QString& incrementalFolder, QTextStream& err)
{
    // Dates, calendars, month and weekday names follow the chosen language,
    // not the system's (English for "English" and every unknown name).
    QLocale::setDefault(Languages::languageLocale(language));
    const Languages::LanguageRow* row = Languages::rowFor(language);
    if (!row) {
        // English texts: only their plural forms ("1 hour", "2 hours") come
        // from a catalogue.
        if (translators.compiledIn.load(QStringLiteral(":/english.qm")))
            QCoreApplication::installTranslator(&translators.compiledIn);
        return;
    }

    const QString word = QString::fromUtf8(row->word);
    const QString catalogue = QString::fromLatin1(row->baseName) + QStringLiteral(".qm");
    const QStringList qtCatalogues = Languages::qtCatalogueCandidates(language);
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
