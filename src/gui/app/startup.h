#ifndef STARTUP_H
#define STARTUP_H

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QTextStream;

// The start-up steps of the application that do not need the main window:
// plug-in folder, identity, language and translators, log file, meta types,
// and the mapping of the restart exit code. main() calls them in order.
//
// GUI thread, before the main window exists.
namespace Startup {

constexpr int versionMajor = 3;
constexpr int versionMinor = 0;
constexpr int versionBuild = 11440;

// "Version 3.0.11440".
QString versionText();

// The executable, as the system knows it (/proc/self/exe), not argv[0].
QString executablePath();

// The bundle's plug-in folder: "PlugIns" beside the executable's parent
// folder, when it exists; otherwise empty.
QString pluginFolderFor(const QString& executable);

// Before the application object exists: when the executable has a bundle
// plug-in folder, it becomes the only library path; otherwise Qt's default
// paths stand. Returns the folder used, or empty.
QString applyPluginFolder();

// Application name "Zelo Viewer", organisation "Zelo Labs" and its domain;
// needed before the settings are read.
void setApplicationIdentity();

// The user's settings stores that a settings object reads as soon as it is
// made (the preferences and the organisation's shared file): one that exists
// but is not a regular file (a pipe would block the start for ever) is moved
// aside, unopened, to "<name>.damaged-<UTC time>". Returns the new names.
// Before anything reads the settings.
QStringList setAsideIrregularStores();

// The stored interface language ("Language"/"currentLanguage" of the
// preferences store, whatever its version); "English" when absent.
QString storedLanguage();

// Where Qt's own catalogues are: "translations" in the bundle's plug-in
// folder when there is one, else Qt's installed catalogue folder.
QString qtCatalogueFolder(const QString& pluginFolder);

// The translators main() owns, in the order they are installed (qtFallback
// only for a language whose Qt catalogues come per region).
struct Translators {
    QTranslator qtFallback;
    QTranslator qtLibrary;
    QTranslator compiledIn;
    QTranslator incremental;
};

// Loads and installs the catalogues of `language`: Qt's own from
// `qtFolder`, the compiled-in one from the resources (":/<name>.qm"), and an
// incremental one "<name>.qm" from `incrementalFolder` (the application's
// folder, never the current working folder), each overriding the one before.
// A catalogue that does not load is reported on `err`, one line each.
// Languages without a catalogue ("English" and every unknown name) install
// only the English plural forms (":/english.qm"), silently. Also makes the language's locale the default one (dates,
// calendars).
void installTranslators(Translators& translators, const QString& language, const QString& qtFolder,
                        const QString& incrementalFolder, QTextStream& err);

// Logging level from the settings, the log file under the home folder's
// "logs" (or the folder the settings name), and the start line, which is
// written whatever the level. The log file is opened once per process.
void setupLogging();
void writeStartLine();
void writeExitLine();

// Registers the types that queued signals carry between the recorder threads
// and the GUI.
void registerMetaTypes();

// The process exit status for the event loop's code: a restart request
// (Preferences::RestartExitCode) ends the process normally.
int exitStatus(int eventLoopCode);

} // namespace Startup

#endif // STARTUP_H
