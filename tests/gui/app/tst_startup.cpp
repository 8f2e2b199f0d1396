/*
 * Exercises the start-up helpers in Startup against real files, the user's native settings store
 * and the process-wide translator list. The covered steps are locating a bundle's plug-in and Qt
 * catalogue folders, reading the stored language, moving aside stores that are pipes, installing
 * the Qt-library, fallback and incremental catalogues, writing log start and exit lines,
 * registering meta-types and mapping exit codes. The tests share the real settings store and the
 * application's installed translators, so each one clears or removes what it creates. Translations
 * installed through a Startup::Translators object last only while that object lives.
 */
#include <QtTest>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "QsLog.h"
#include "preferences/preferences.h"
#include "app/startup.h"
#include "metatypes.h"

#include <sys/stat.h>

// Start-up steps: plug-in folder, language and catalogues, log file, exit code.
class TstStartup : public QObject
{
    Q_OBJECT

    static void touch(const QString& path)
    {
        QFile f(path);
        // QVERIFY returns only from this helper on failure, so the calling test goes on, though
        // the failure is still recorded.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void pluginFolderOnlyWhereABundleHasOne()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("App/MacOS"));
        const QString exe = dir.filePath("App/MacOS/viewer");
        touch(exe);
        // An executable in App/MacOS with no sibling App/PlugIns folder yields an empty string
        // rather than a guessed path.
        QCOMPARE(Startup::pluginFolderFor(exe), QString());
        QVERIFY(QDir(dir.path()).mkpath("App/PlugIns"));
        QCOMPARE(Startup::pluginFolderFor(exe), QDir(dir.filePath("App/PlugIns")).absolutePath());
        QCOMPARE(Startup::pluginFolderFor(QString()), QString());

        // The running program is found through the system.
        QCOMPARE(Startup::executablePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        // The Qt catalogue folder is the plug-in folder plus "/translations"; with no plug-in
        // folder some other non-empty folder is returned.
        QCOMPARE(Startup::qtCatalogueFolder(dir.filePath("App/PlugIns")), dir.filePath("App/PlugIns") + "/translations");
        QVERIFY(!Startup::qtCatalogueFolder(QString()).isEmpty());
    }

    void languageComesFromTheStoreWhateverItsVersion()
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                        Preferences::settingsApplication());
        // Clearing and syncing the real store lets storedLanguage, which reads through its own
        // settings object, see an empty store and fall back to "English".
        store.clear();
        store.sync();
        QCOMPARE(Startup::storedLanguage(), QString("English"));
        // The version value is set only to show that the language is read whatever the version
        // says.
        store.setValue("version", 2);
        store.setValue("Language/currentLanguage", "Italiano");
        store.sync();
        QCOMPARE(Startup::storedLanguage(), QString("Italiano"));
        // Left empty so later tests start from the default language.
        store.clear();
    }

    // A pipe where a store should be is moved aside unopened (reading it
    // would block the start for ever); regular files stay.
    void irregularStoresAreSetAside()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString prefs = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        Preferences::settingsOrganisation(), Preferences::settingsApplication())
                                  .fileName();
        // The organisation-wide store in the generic config folder is the second store checked.
        const QString shared = folder + "/" + Preferences::settingsOrganisation() + ".conf";
        // Any existing file is removed first, because mkfifo fails when the path is taken.
        QFile::remove(prefs);
        QFile::remove(shared);
        QVERIFY(QDir().mkpath(QFileInfo(prefs).absolutePath()));
        // mkfifo returns 0 on success; opening such a pipe for reading would wait for a writer
        // that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(prefs).constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(shared).constData(), 0600), 0);
        // The new names come back in a fixed order, application store first and shared store
        // second, each with a ".damaged-" suffix.
        const QStringList moved = Startup::setAsideIrregularStores();
        QCOMPARE(moved.size(), 2);
        QVERIFY(moved[0].startsWith(prefs + ".damaged-"));
        QVERIFY(moved[1].startsWith(shared + ".damaged-"));
        QVERIFY(!QFileInfo::exists(prefs) && !QFileInfo::exists(shared));
        // Reading the settings now returns.
        QCOMPARE(Startup::storedLanguage(), QString("English"));
        for (const QString& m : moved)
            QFile::remove(m);

        // A regular file at the same path is not an irregular store: nothing is moved and the list
        // is empty.
        touch(prefs);
        QVERIFY(Startup::setAsideIrregularStores().isEmpty());
        QVERIFY(QFileInfo(prefs).isFile());
        QFile::remove(prefs);
    }

    void translators_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("qtCatalogue");
        QTest::addColumn<bool>("incremental");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("hello");
        // Whether italian.qm is compiled into the resources decides whether its loading error is
        // expected.
        const bool compiled = QFile::exists(":/italian.qm");
        const QString noCompiled = "ZV Error: Loading of pre-compiled Italian translator failed";
        // Expected messages in order: Qt-library error, then the compiled-catalogue error if that
        // resource is absent, then the incremental info line.
        QStringList nothing{"ZV Error: Loading of Qt-Library Italian translator failed"};
        if (!compiled)
            nothing << noCompiled;
        nothing << "ZV Info: no incremental Italian translator found";
        QTest::newRow("English") << "English" << true << true << QStringList{} << "Hello";
        QTest::newRow("unknown") << "Klingon" << true << true << QStringList{} << "Hello";
        // Matching is case-sensitive: "italiano" is treated like an unknown language, with no
        // messages and English text.
        QTest::newRow("case differs") << "italiano" << true << true << QStringList{} << "Hello";
        QTest::newRow("Italiano, none present") << "Italiano" << false << false << nothing << "Hello";
        QStringList onlyCompiled;
        if (!compiled)
            onlyCompiled << noCompiled;
        QTest::newRow("Italiano, all present") << "Italiano" << true << true << onlyCompiled << "Ciao";
        // With only Qt's catalogue present, mid(1) drops the Qt-library error and keeps the
        // remaining messages.
        QTest::newRow("Italiano, Qt's only")
            << "Italiano" << true << false << QStringList(nothing.mid(1)) << "Ciao";
        QStringList pseudo;
        if (!QFile::exists(":/pseudo.qm"))
            pseudo << "ZV Error: Loading of pre-compiled pseudo translator failed";
        // The pseudo language loads only from resources, so both file-based translators stay
        // empty.
        QTest::newRow("pseudo: compiled-in only") << "pseudo" << true << true << pseudo << "Hello";
    }
    void translators()
    {
        QFETCH(QString, language);
        QFETCH(bool, qtCatalogue);
        QFETCH(bool, incremental);
        QFETCH(QStringList, errors);
        QFETCH(QString, hello);

        // Our test catalogue serves as Qt's own catalogue and as the incremental one.
        const QString built = QStringLiteral(ZELO_TEST_QM_DIR "/italian.qm");
        // One built catalogue stands in for every copied file; "Ciao" instead of "Hello" proves
        // that some catalogue was loaded.
        QVERIFY(QFile::exists(built));
        QTemporaryDir qtDir, appDir;
        if (qtCatalogue)
            QVERIFY(QFile::copy(built, qtDir.filePath("qt_it.qm")));
        if (incremental)
            QVERIFY(QFile::copy(built, appDir.filePath("italian.qm")));

        QString err;
        QTextStream errStream(&err);
        {
            // The block ends the Translators object's life, and the check after it expects "Hello"
            // again, so its translations are removed with it.
            Startup::Translators translators;
            Startup::installTranslators(translators, language, qtDir.path(), appDir.path(), errStream);
            // SkipEmptyParts drops the empty piece after the final newline so that only the
            // messages, in order, are compared.
            QCOMPARE(err.split('\n', Qt::SkipEmptyParts), errors);
            QCOMPARE(QCoreApplication::translate("TstStartup", "Hello"), hello);
            if (language == "pseudo")
                QVERIFY(translators.qtLibrary.isEmpty() && translators.incremental.isEmpty());
        }
        QCOMPARE(QCoreApplication::translate("TstStartup", "Hello"), QString("Hello"));
    }

    // Qt may ship only regional Portuguese catalogues (Debian: qt_pt_PT.qm,
    // qt_pt_BR.qm); the bare one is preferred, then Portugal's, then Brazil's.
    void regionalQtCatalogue_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("bare") << QStringList{"qt_pt.qm"} << true << false;
        // The bare catalogue becomes qtLibrary and Portugal's becomes qtFallback; in the "Portugal
        // and Brazil" row, Portugal's is primary and Brazil's the fallback.
        QTest::newRow("bare and Portugal") << QStringList{"qt_pt.qm", "qt_pt_PT.qm"} << true << true;
        QTest::newRow("Portugal only") << QStringList{"qt_pt_PT.qm"} << true << false;
        QTest::newRow("Portugal and Brazil") << QStringList{"qt_pt_PT.qm", "qt_pt_BR.qm"} << true << true;
        QTest::newRow("Brazil only") << QStringList{"qt_pt_BR.qm"} << true << false;
        // An Italian catalogue alone loads nothing for Portuguese and produces the Qt-library
        // error.
        QTest::newRow("other language only") << QStringList{"qt_it.qm"} << false << false;
        QTest::newRow("none") << QStringList{} << false << false;
    }
    void regionalQtCatalogue()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, loaded);
        QFETCH(bool, fallback);
        QTemporaryDir qtDir, appDir;
        for (const QString& name : present)
            QVERIFY(QFile::copy(QStringLiteral(ZELO_TEST_QM_DIR "/italian.qm"), qtDir.filePath(name)));
        QString err;
        QTextStream errStream(&err);
        Startup::Translators translators;
        // The native name "Português" is passed, while the error message uses the English name
        // "Portuguese".
        Startup::installTranslators(translators, QString::fromUtf8("Portugu\u00eas"), qtDir.path(), appDir.path(),
                                    errStream);
        QCOMPARE(!translators.qtLibrary.isEmpty(), loaded);
        QCOMPARE(!translators.qtFallback.isEmpty(), fallback);
        QCOMPARE(err.contains("ZV Error: Loading of Qt-Library Portuguese translator failed"), !loaded);
        QCOMPARE(QCoreApplication::translate("TstStartup", "Hello"), loaded ? QString("Ciao") : QString("Hello"));
    }

    // A catalogue in the current working folder is not loaded.
    void workingFolderIsNotSearched()
    {
        QTemporaryDir cwd, appDir, qtDir;
        QVERIFY(QFile::copy(QStringLiteral(ZELO_TEST_QM_DIR "/italian.qm"), cwd.filePath("italian.qm")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        QString err;
        QTextStream errStream(&err);
        Startup::Translators translators;
        Startup::installTranslators(translators, "Italiano", qtDir.path(), appDir.path(), errStream);
        // The working folder is restored before any check, so a failing check cannot leave later
        // tests in the temporary folder.
        QDir::setCurrent(before);
        QVERIFY(translators.incremental.isEmpty());
        QVERIFY(err.contains("ZV Info: no incremental Italian translator found"));
        QCOMPARE(QCoreApplication::translate("TstStartup", "Hello"), QString("Hello"));
    }

    // The start line reaches the log file even when the level is above info.
    void startLineIgnoresTheLoggingLevel()
    {
        QTemporaryDir home;
        // HOME points at a temporary folder, so the log lands in home/logs/zv-log.txt and the
        // default settings are isolated.
        qputenv("HOME", home.path().toLocal8Bit());
        Startup::setApplicationIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QString("Zelo Labs"));
        // A stored level of 4 maps to LOG_ERROR, as the next check confirms.
        QSettings().setValue("LoggingLevel", 4);
        Startup::setupLogging();
        QCOMPARE(QsLogging::Logger::instance().loggingLevel(), QsLogging::LOG_ERROR);
        Startup::writeStartLine();
        // A warning is below LOG_ERROR and must be filtered out, unlike the start line, which is
        // written at INFO.
        QLOG_WARN() << "below the level";
        Startup::writeExitLine();
        QFile log(home.filePath("logs/zv-log.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains("INFO") && text.contains("ZeloViewer  \"Version 3.0.11440\"  started."),
                 qPrintable(text));
        // The exit line is followed by a dashed separator in the log.
        QVERIFY(text.contains("ZeloViewer exited.\n--------------------------"));
        QVERIFY(!text.contains("below the level"));
    }

    void metaTypesForQueuedSignals()
    {
        Startup::registerMetaTypes();
        // Each name must be known to the meta-type system so that queued signals can carry it.
        for (const char* name : {"eErrorType", "eResolutionType", "eCameraStatus", "ZeloFrame",
                                 "DvrProxy::StreamResolution", "QAbstractSocket::SocketError", "QList<QString>"})
            QVERIFY2(metaTypeKnown(name), name);
    }

    void restartCodeEndsNormally()
    {
        // The restart code 10298 ends as status 0, while other codes such as 3 pass through
        // unchanged.
        QCOMPARE(Startup::exitStatus(10298), 0);
        QCOMPARE(Startup::exitStatus(0), 0);
        QCOMPARE(Startup::exitStatus(3), 3);
        QCOMPARE(Startup::versionText(), QString("Version 3.0.11440"));
    }
};

// QTEST_MAIN supplies main and the application object that translate and applicationFilePath need.
QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
