// The main window's session model against temporary stores: Save As and
// Open (with and without a password), the password retry, foreign and
// damaged files, the default configuration, the exit question and the
// restart exit; recorders never connect (their connection check refuses).
#include <QAction>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/centralwidget.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "live/layout.h"
#include "live/newtab.h"
#include "live/videodisplaywidget.h"
#include "app/mainwindow.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "sessionstores.h"
#include "common/sessionentries.h"
#include "app/sessionfiles.h"
#include "app/sessionpassworddialog.h"
#include "app/startup.h"
#include "playback/playbackwidget.h"
#include "common/simplecrypt.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "live/videodisplaywidget.h"

class TstMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    std::unique_ptr<MainWindow> makeWindow()
    {
        std::unique_ptr<MainWindow> w(new MainWindow);
        w->centralPane()->manager()->setConnectionCheck(
            [](QString, QString, QString, QString) { return int(DvrProxy::CHECK_LOGIN_REFUSED); });
        w->centralPane()->manager()->setRestoredRecordersConnect(false);
        return w;
    }

    // Starts `w` as the application does. With the "ask at start-up" choice
    // the welcome box comes a little later; `welcome` closes it (as the user
    // would) before the test goes on, so that it takes no answer meant for
    // another box.
    void started(MainWindow& w, bool welcome = true)
    {
        w.show();
        w.session().loadPreviousSession();
        w.session().setUnderConstruction(false);
        w.session().storeGeometry();
        auto* prompter = dynamic_cast<ScriptedPrompter*>(&Prompter::instance());
        if (!welcome || !prompter || w.getPreferences()->getStartupConfigType() != 2)
            return;
        const int before = prompter->asked.size();
        prompter->answerDialog([](QDialog*) { return int(QDialog::Rejected); });
        QTRY_VERIFY_WITH_TIMEOUT(prompter->asked.size() > before
                                     && prompter->asked.constLast().dialogClass == "StartupDialog",
                                 30000);
        QVERIFY(prompter->settled());   // closed before the test goes on
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void init()
    {
        const QString store = SessionFiles::defaultConfigPath();
        if (!QFile::remove(store))
            QDir(store).removeRecursively();
        removeKeptCopies();
    }

    void cleanup()
    {
        // Recorders of the windows are deleted later; their stream handles
        // then wait for the collector.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StreamDeletionList::sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void saveAsThenOpen_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("built-in key") << QString();
        QTest::newRow("password") << QStringLiteral("s3cret pass");
    }

    void saveAsThenOpen()
    {
        QFETCH(QString, password);
        writePrefs(2);
        ScriptedPrompter prompter;
        const QString file = dir.filePath(QStringLiteral("site-%1").arg(password.isEmpty() ? 0 : 1));
        Snapshot before;
        {
            auto w = makeWindow();
            started(*w);
            buildSession(*w->centralPane());
            before = snapshot(*w->centralPane());
            prompter.answerFile(file);   // ".zelo" is appended
            fillPassword(prompter, password);
            w->session().saveSessionAs();
            QVERIFY(prompter.settled());
            QCOMPARE(w->session().getCurrentFile(), file + ".zelo");
            QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - %1.zelo[*]").arg(QFileInfo(file).fileName()));
            QVERIFY(!w->session().isDefaultMode());
        }
        QCOMPARE(QFile::permissions(file + ".zelo") & 0x6077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // No plain credential in the file.
        QFile raw(file + ".zelo");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.readAll().contains("pw1"));

        auto w = makeWindow();
        started(*w);
        prompter.clear();
        prompter.answerFile(file + ".zelo");
        if (!password.isEmpty())
            prompter.answerText(password);
        w->session().openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles().contains("Session Password"), !password.isEmpty());
        QVERIFY(!prompter.titles().contains("Zelo Viewer"));
        QCOMPARE(snapshot(*w->centralPane()), before);
        QCOMPARE(w->session().getRecentFiles().value(0), file + ".zelo");
        QVERIFY(w->recentAction(0)->isVisible());
        QVERIFY(!w->isWindowModified());
        QVERIFY(!w->session().isSessionModified());
    }

    void defaultConfigurationSavesAtOnceAndRestores()
    {
        writePrefs(0, false);
        ScriptedPrompter prompter;
        const QString store = SessionFiles::defaultConfigPath();
        {
            auto w = makeWindow();
            started(*w);
            QVERIFY(w->session().isDefaultMode());
            QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - Default[*]"));
            // The first start (nothing stored) opens Add NVR.
            QTRY_VERIFY_WITH_TIMEOUT(prompter.asked.size() > 0, 10000);
            QCOMPARE(prompter.asked.last().dialogClass, QStringLiteral("AddDvrDialog"));
            QVERIFY(!QFile::exists(store));
            w->centralPane()->manager()->populateWidget("127.0.0.1", "9001", "a", "b", "Kept", 1000);
            w->session().markSessionModified();
            QVERIFY(QFile::exists(store));
            QVERIFY(!w->session().isSessionModified());
            QCOMPARE(QFile::permissions(store) & 0x6077, QFileDevice::ReadOwner | QFileDevice::WriteOwner
);
        }
        QFile f(store);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        f.close();
        prompter.clear();
        auto w = makeWindow();
        started(*w);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
        QTest::qWait(400);   // no Add NVR with a recorder
        QVERIFY(!prompter.titles().contains(QStringLiteral("Add NVR")));
        // Reading did not write the store.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), saved);
    }

    // No copy of a damaged default configuration can be made (the disk is
    // full: here no file of this process may grow past a few bytes, which
    // stops root too): the original stays where it is and is never saved
    // over in this run, and the user is told so in one box.
    void damagedConfigurationStaysWhenNoCopyCanBeMade()
    {
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        writeStore(store);
        QByteArray bytes = readAll(store);
        const int at = bytes.indexOf("layout1=") + 20;
        bytes[at] = bytes[at] == 'A' ? 'B' : 'A';
        writeAll(store, bytes);

        ScriptedPrompter prompter;
        auto w = makeWindow();
        {
            FullDisk full;
            started(*w);
        }
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 3);
        QCOMPARE(prompter.titles(), QStringList{"Configuration File Corrupted"});
        QVERIFY(prompter.asked[0].text.contains("changes are not saved"));
        QCOMPARE(keptCopies(), QStringList());
        QCOMPARE(readAll(store), bytes);
        // Saves stay off; quitting does not ask.
        prompter.clear();
        w->centralPane()->manager()->populateWidget("127.0.0.1", "9009", "a", "b", "Later", 9000);
        w->session().markSessionModified();
        QVERIFY(w->close());
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList());
        QCOMPARE(readAll(store), bytes);
    }

    // A kept copy with no store beside it (an earlier run moved the original
    // aside and nothing was saved since) is offered back at the next start,
    // in one question; taken back, it is read as the damaged store it is.
    void keptCopyWithoutStoreIsOfferedBack_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restored") << true;
        QTest::newRow("declined") << false;
    }

    void keptCopyWithoutStoreIsOfferedBack()
    {
        QFETCH(bool, restore);
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        writeStore(store);
        QByteArray bytes = readAll(store);
        const int at = bytes.indexOf("layout1=") + 20;
        bytes[at] = bytes[at] == 'A' ? 'B' : 'A';
        writeAll(store, bytes);
        const QString kept = SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc().addDays(-2));
        QVERIFY(QFile::rename(store, kept));
        // A copy that is no store at all is not offered.
        QVERIFY(QDir().mkpath(SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc().addDays(-1))));

        ScriptedPrompter prompter;
        prompter.answer(restore ? QMessageBox::Yes : QMessageBox::No);
        auto w = makeWindow();
        started(*w);
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.asked.value(0).title, QStringLiteral("Restore Configuration"));
        QVERIFY(prompter.asked[0].text.contains(QFileInfo(kept).fileName()));
        if (restore) {
            // Taken back, then kept aside again as it is read.
            QCOMPARE(prompter.titles(), (QStringList{"Restore Configuration", "Configuration File Corrupted"}));
            QCOMPARE(w->centralPane()->manager()->numDvrs(), 3);
            QCOMPARE(tabTitles(*w->centralPane()), (QStringList{"Front", "+"}));
            QCOMPARE(readAll(store), bytes);
            QVERIFY(!QFileInfo::exists(kept));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 30000);
            QCOMPARE(prompter.asked[1].dialogClass, QStringLiteral("AddDvrDialog"));
            QCOMPARE(w->centralPane()->manager()->numDvrs(), 0);
            QVERIFY(!QFileInfo::exists(store));
            QCOMPARE(readAll(kept), bytes);
            // Asked once per copy: the next start does not ask again.
            w.reset();
            cleanup();
            prompter.clear();
            auto again = makeWindow();
            started(*again);
            QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 1, 30000);
            QVERIFY(prompter.settled());
            QCOMPARE(prompter.asked[0].dialogClass, QStringLiteral("AddDvrDialog"));
            QCOMPARE(readAll(kept), bytes);
        }
        QCOMPARE(keptCopies().size(), 2);
    }

    // Yes, but the copy cannot be put back (here another instance saved a
    // store just before): said so, and the store that came is read, never
    // replaced by the old copy.
    void failedRestoreIsSaid()
    {
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        writeStore(store, 1);
        const QByteArray other = readAll(store);
        const QString kept = SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc().addDays(-1));
        writeStore(kept, 3);
        QVERIFY(QFile::remove(store));
        SessionFiles::setBeforePlaceHook([&] { writeAll(store, other); });
        ScriptedPrompter prompter;
        prompter.answer(QMessageBox::Yes);
        auto w = makeWindow();
        started(*w);
        QVERIFY(prompter.settled());
        SessionFiles::setBeforePlaceHook({});
        QCOMPARE(prompter.titles().mid(0, 2), (QStringList{"Restore Configuration", "Configuration Not Restored"}));
        QVERIFY(prompter.asked[1].text.contains(QFileInfo(kept).fileName()));
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
        QCOMPARE(readAll(store), other);
        QVERIFY(QFileInfo::exists(kept));
        removeKeptCopies();
    }

    // A default configuration that is a loop of links: said what is wrong,
    // once, instead of offering a copy back that could never go there.
    void linkLoopIsSaid()
    {
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        const QString other = QFileInfo(store).absolutePath() + "/loop.conf";
        QFile::remove(other);
        QCOMPARE(::symlink("loop.conf", QFile::encodeName(store).constData()), 0);
        QCOMPARE(::symlink("default.conf", QFile::encodeName(other).constData()), 0);
        writeAll(SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc().addDays(-1)), "version=1\n");
        ScriptedPrompter prompter;
        {
            auto w = makeWindow();
            started(*w);
            QVERIFY(prompter.settled());
            QCOMPARE(prompter.titles().value(0), QStringLiteral("Configuration Not Read"));
            QVERIFY(prompter.asked[0].text.contains("loop of links"));
            QVERIFY(!prompter.titles().contains("Restore Configuration"));
            // A change is not saved, and not said again before the quit.
            prompter.clear();
            w->centralPane()->manager()->populateWidget("127.0.0.1", "9001", "a", "b", "Lost", 1000);
            w->session().markSessionModified();
            QVERIFY(!prompter.titles().contains("Configuration Not Saved"));
            prompter.answer(QMessageBox::Yes);
            w->close();   // asks first
            QVERIFY(prompter.settled());
            QCOMPARE(prompter.titles(), QStringList{"Configuration Not Saved"});
            QTRY_VERIFY(!w->isVisible());
        }
        QVERIFY(QFileInfo(store).isSymLink());
        QFile::remove(store);
        QFile::remove(other);
        removeKeptCopies();
    }

    // More recorders than a session may hold: the first ones are loaded and
    // the user is told; the file is kept.
    void tooManyRecordersAreCut()
    {
        writePrefs(0, false);
        removeKeptCopies();
        writeStore(SessionFiles::defaultConfigPath(), SessionEntries::MaxRecorders + 1);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        DvrTreeWidgetManager* m = w->centralPane()->manager();
        QCOMPARE(m->numDvrs(), SessionEntries::MaxRecorders);
        QCOMPARE(DeviceTreeRows::recorderOfRow(m->liveTree()->topLevelItem(SessionEntries::MaxRecorders - 1)),
                 SessionEntries::MaxRecorders * 1000);
        // One box: the original is kept, and why.
        QCOMPARE(prompter.titles(), QStringList{"Configuration File Corrupted"});
        QVERIFY(prompter.asked[0].text.contains(QStringLiteral("Only the first %1").arg(SessionEntries::MaxRecorders)));
        QCOMPARE(keptCopies().size(), 1);
        removeKeptCopies();

        // Nor can the user add one past the bound (the dialog does not open).
        prompter.clear();
        w->findAction("Add NVR")->trigger();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList{"Too Many NVRs"});
        QCOMPARE(m->numDvrs(), SessionEntries::MaxRecorders);
    }

    // A pipe (or anything but a regular file) where a store should be is
    // never opened: reading it would wait for ever.
    void storesThatAreNoRegularFilesAreNotRead()
    {
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        // The path is the native store's, found without opening it.
        QCOMPARE(store, QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                                  QStringLiteral("default"))
                            .fileName());
        QDir().mkpath(QFileInfo(store).absolutePath());
        QCOMPARE(::mkfifo(QFile::encodeName(store).constData(), 0600), 0);
        const QString pipe = dir.filePath("pipe.zelo");
        QFile::remove(pipe);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        QVERIFY(prompter.titles().contains("Configuration File Corrupted"));
        // Moved aside unopened; the next save writes a regular file.
        const QStringList kept = keptCopies();
        QCOMPARE(kept.size(), 1);
        QVERIFY(QFileInfo(kept[0]).exists() && !QFileInfo(kept[0]).isFile());
        w->centralPane()->manager()->populateWidget("127.0.0.1", "9001", "a", "b", "Kept", 1000);
        w->session().markSessionModified();
        QVERIFY(QFileInfo(store).isFile());
        removeKeptCopies();

        prompter.clear();
        prompter.answerFile(pipe);
        w->session().openSession();
        QVERIFY(prompter.settled());
        QVERIFY(prompter.titles().contains("Zelo Viewer"));
        QVERIFY(!prompter.titles().contains("Session Password"));
        QFile::remove(pipe);
    }

    // A preferences store that is a pipe or a folder was moved aside before
    // anything read the settings: the user is told where, in one box that
    // is not waited for; the defaults are used and nothing is written over
    // the kept one.
    void irregularPreferencesAreToldOf_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("folder") << false;
    }

    void irregularPreferencesAreToldOf()
    {
        QFETCH(bool, pipe);
        writePrefs(0, false, false);
        writeStore(SessionFiles::defaultConfigPath(), 1);
        const QString prefs = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        Preferences::settingsOrganisation(), Preferences::settingsApplication())
                                  .fileName();
        QVERIFY(QFile::remove(prefs));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(prefs).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(prefs + "/inside"));
        const QStringList moved = Startup::setAsideIrregularStores();
        QCOMPARE(moved.size(), 1);

        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        QVERIFY(w->getPreferences()->getWarnUnsavedOnExit());   // the default, not the stored false
        w->tellStoresSetAside(moved);
        QTRY_COMPARE_WITH_TIMEOUT(prompter.titles(), QStringList{"Preferences Not Read"}, 30000);
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.asked[0].icon, QMessageBox::Warning);
        QVERIFY(prompter.asked[0].text.contains(QFileInfo(moved[0]).fileName()));
        QVERIFY(w->getPreferences()->savePreferences());
        QVERIFY(QFileInfo(prefs).isFile());
        QCOMPARE(QFileInfo(moved[0]).isDir(), !pipe);
        QVERIFY(QFileInfo::exists(moved[0]) && !QFileInfo(moved[0]).isFile());
        QVERIFY(pipe ? QFile::remove(moved[0]) : QDir(moved[0]).removeRecursively());
    }

    // A default configuration that cannot be written (here its path has
    // become a folder, as good as an immutable file or a full disk for the
    // save): said once while the saves keep failing, without a box to wait
    // on; the change is kept and saved by the next change or at quit. When
    // the first failure comes at quit (only the window was moved), the
    // question is the one box: no notice promises a save that will not come.
    void failedSaveIsToldOnceAndRetried_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("failed at a change, then at quit") << true;
        QTest::newRow("first failure at quit") << false;
    }

    void failedSaveIsToldOnceAndRetried()
    {
        QFETCH(bool, changed);
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        writeStore(store, 1);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir().mkpath(store + "/blocked"));
        prompter.clear();
        if (changed) {
            DvrTreeWidgetManager* m = w->centralPane()->manager();
            m->populateWidget("127.0.0.1", "9002", "a", "b", "Second", 2000);
            w->session().markSessionModified();
            m->populateWidget("127.0.0.1", "9003", "a", "b", "Third", 3000);
            w->session().markSessionModified();
            // One box, not waited for, for both failures.
            QCOMPARE(prompter.titles(), QStringList{"Configuration Not Saved"});
            QVERIFY(prompter.asked[0].text.contains(QFileInfo(store).fileName()));
            QVERIFY(w->session().isSessionModified());
            prompter.clear();
        } else {
            w->move(w->pos() + QPoint(40, 30));
        }

        // Quitting tries again; while that fails too, the user may stay.
        prompter.answer(QMessageBox::No);
        QVERIFY(!w->close());
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList{"Configuration Not Saved"});
        QVERIFY(prompter.asked[0].text.contains("Quit anyway?"));
        QVERIFY(w->isVisible());

        // The way is free again: quitting saves what was kept.
        QVERIFY(QDir(store).removeRecursively());
        prompter.clear();
        QVERIFY(w->close());
        QVERIFY(prompter.asked.isEmpty());
        w.reset();
        cleanup();
        auto again = makeWindow();
        started(*again);
        QCOMPARE(again->centralPane()->manager()->numDvrs(), changed ? 3 : 1);
        QVERIFY(prompter.asked.isEmpty());
    }

    // A store that is a symbolic link (to a dotfiles or synced folder) is
    // written through it: the link stays as it is and the file at the end of
    // its chain gets the change; no temporary is left on either side.
    void linkedStoresAreWrittenThroughTheLink_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("chain");
        QTest::newRow("default configuration") << false << false;
        QTest::newRow("default configuration, chain of links") << false << true;
        QTest::newRow("session") << true << false;
        QTest::newRow("session, chain of links") << true << true;
    }

    void linkedStoresAreWrittenThroughTheLink()
    {
        QFETCH(bool, session);
        QFETCH(bool, chain);
        const QString store = session ? dir.filePath("documents/linked.zelo") : SessionFiles::defaultConfigPath();
        const QString target = dir.filePath("dotfiles/" + QFileInfo(store).fileName());
        QVERIFY(QDir().mkpath(QFileInfo(store).absolutePath()));
        QVERIFY(QDir().mkpath(dir.filePath("dotfiles")));
        QVERIFY(QDir().mkpath(dir.filePath("middle")));
        QFile::remove(store);
        QFile::remove(target);
        writeStore(target, 1);
        // Relative links, as a user makes them.
        auto link = [](const QString& from, const QString& to) {
            const QByteArray relative = QFile::encodeName(QFileInfo(from).absoluteDir().relativeFilePath(to));
            QFile::remove(from);
            QCOMPARE(::symlink(relative.constData(), QFile::encodeName(from).constData()), 0);
        };
        const QString middle = dir.filePath("middle/step");
        if (chain) {
            link(middle, target);
            link(store, middle);
        } else {
            link(store, target);
        }
        const QString linkText = QFileInfo(store).symLinkTarget();

        writePrefs(session ? 1 : 0, session);
        if (session)
            QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                      Preferences::settingsApplication())
                .setValue("Sessions/startupConfigName", store);
        ScriptedPrompter prompter;
        {
            auto w = makeWindow();
            started(*w);
            QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
            w->centralPane()->manager()->populateWidget("127.0.0.1", "9002", "a", "b", "Second", 2000);
            w->session().markSessionModified();
            if (session)
                w->session().saveSession();
            QVERIFY(prompter.settled());
            QCOMPARE(prompter.titles(), QStringList());
        }
        QVERIFY(QFileInfo(store).isSymLink());
        QCOMPARE(QFileInfo(store).symLinkTarget(), linkText);
        QVERIFY(!chain || QFileInfo(middle).isSymLink());
        QVERIFY(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink());
        std::unique_ptr<SimpleCrypt> c(SessionFiles::builtInEncryptionEngine());
        QCOMPARE(c->decryptToString(QSettings(target, QSettings::IniFormat).value("Devices/count").toString()),
                 QStringLiteral("Count:2"));
        for (const QString& folder : {QFileInfo(store).absolutePath(), dir.filePath("dotfiles")})
            QCOMPARE(QDir(folder).entryList({"*zelo-tmp*"}, QDir::Files | QDir::Hidden), QStringList());
        QFile::remove(store);
    }

    // Temporary copies of a save that a crash cut short (full copies of the
    // store, credentials included) are removed at the next start, beside the
    // default configuration and beside a start-up session in a folder the
    // user chose: only names carrying the writer's own marker, only old ones
    // (or ones stamped in the future), and never one whose lock a running
    // program holds, whatever the lock says. Everything else stays.
    void staleTemporariesAreRemovedAtStart_data()
    {
        QTest::addColumn<bool>("session");
        QTest::newRow("default configuration") << false;
        QTest::newRow("start-up session") << true;
    }

    void staleTemporariesAreRemovedAtStart()
    {
        QFETCH(bool, session);
        const QString store = session ? dir.filePath("documents/site.zelo") : SessionFiles::defaultConfigPath();
        QDir().mkpath(QFileInfo(store).absolutePath());
        writePrefs(session ? 1 : 0, session);
        if (session)
            QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                      Preferences::settingsApplication())
                .setValue("Sessions/startupConfigName", store);
        writeStore(store, 1);
        const QDir folder = QFileInfo(store).absoluteDir();
        const QString s = QFileInfo(store).fileName();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        enum Lock { None, Ended, Held, Garbage, GarbageHeld };
        struct Entry {
            QString name;
            QDateTime stamp;
            Lock lock;
            bool stays;
        };
        const QDateTime old = now.addDays(-1);
        const QList<Entry> entries{
            {"." + s + ".zelo-tmp-AbC123", old, None, false},          // a crash, no lock
            {"." + s + ".zelo-tmp-DeF456", old, Ended, false},         // the lock of a process that ended
            {"." + s + ".zelo-tmp-GhI789", now, None, true},           // a save under way
            {"." + s + ".zelo-tmp-JkL012", old, Held, true},           // held by a running program (this one)
            {"." + s + ".zelo-tmp-MnO345", old, Garbage, false},       // a lock that names no process
            {"." + s + ".zelo-tmp-PqR678", now.addDays(1), None, false},   // stamped in the future
            {"." + s + ".zelo-tmp-StU901", old, GarbageHeld, true},    // a lock held, whatever it says
            {"." + s + ".zelo-tmp-VwX234.YzA567", old, None, false},   // the settings writer's own copy of it
            // The user's files, and leftovers of another naming.
            {"." + s + ".backup", old, None, true},
            {"." + s + ".before", old, None, true},
            {"." + s + ".AbC123", old, None, true},
            {"." + s + ".zelo-tmp-notours", old, None, true},
            {s + ".zelo-tmp-MnO345", old, None, true},
        };
        QLockFile held(folder.filePath("." + s + ".zelo-tmp-JkL012.lock"));
        int flocked = -1;
        QStringList expected{s};
        for (const Entry& e : entries) {
            const QString file = folder.filePath(e.name);
            writeAll(file, "version=1\n");
            if (e.stays)
                expected << e.name;
            if (e.lock == None)
                continue;
            const QString lock = file + ".lock";
            if (e.lock == Held) {
                QVERIFY(held.tryLock(0));
            } else {
                writeAll(lock, e.lock == Ended ? "999999999\nzelo\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                                               : QByteArray("\x01not a lock"));
            }
            if (e.lock == GarbageHeld) {
                flocked = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(flocked >= 0 && ::flock(flocked, LOCK_EX | LOCK_NB) == 0);
            }
            if (e.stays)
                expected << e.name + ".lock";
            QFile f(lock);
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        for (const Entry& e : entries) {
            QFile f(folder.filePath(e.name));
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.setFileTime(e.stamp, QFileDevice::FileModificationTime));
        }

        ScriptedPrompter prompter;
        {
            auto w = makeWindow();
            started(*w);
            QVERIFY(prompter.settled());
        }
        held.unlock();
        ::close(flocked);
        QStringList left = folder.entryList({"*" + s + "*"}, QDir::Files | QDir::Hidden);
        left.sort();
        expected.removeAll("." + s + ".zelo-tmp-JkL012.lock");   // gone with unlock()
        expected.sort();
        QCOMPARE(left.join(' '), expected.join(' '));
        for (const QString& name : left)
            if (name != s)
                QFile::remove(folder.filePath(name));
    }

    // A change in the live view (a new layout tab) reaches the session
    // through the window: in session mode the window shows it as unsaved.
    void liveViewChangesMarkTheSession()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        w->session().newSession();
        QVERIFY(!w->isWindowModified());
        emit w->centralPane()->liveView()->newTab()->button2x2Triggered();
        QVERIFY(w->session().isSessionModified());
        QVERIFY(w->isWindowModified());
    }

    void exitAsksAboutUnsavedChanges()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        w->session().newSession();
        w->session().markSessionModified();
        QVERIFY(w->isWindowModified());

        prompter.clear();
        prompter.answer(QMessageBox::Cancel);
        QVERIFY(!w->close());   // not while the question is up
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList({"Zelo Viewer"}));
        QVERIFY(w->isVisible());

        // A save that fails (the target is a folder) keeps the window open.
        const QString folder = dir.filePath("folder.zelo");
        QDir().mkpath(folder + "/x");
        prompter.clear();
        prompter.answer(QMessageBox::Yes);
        prompter.answerFile(folder);
        fillPassword(prompter, "pass-word");
        QVERIFY(!w->close());
        QVERIFY(prompter.settled());
        QVERIFY(prompter.titles().contains("Zelo Viewer"));
        QVERIFY(w->session().getCurrentFile().isEmpty());
        QVERIFY(w->isVisible());

        prompter.clear();
        prompter.answer(QMessageBox::No);
        QVERIFY(!w->close());
        QVERIFY(prompter.settled());
        QVERIFY(!w->isVisible());   // closed once answered
    }

    // Sessions on, Save Session As with a password, Quit: a session just
    // saved goes without a question, also when the window's frame came only
    // after its place was taken at start (a window manager frames the window
    // in its own time, and on Qt 6 the splash screen no longer waits for the
    // window to be on screen) or the window was moved before the save.
    // Moving, resizing or maximising it after the save is a change.
    void savedSessionQuitsWithoutQuestion_data()
    {
        QTest::addColumn<QString>("before");   // done before the save
        QTest::addColumn<QString>("after");    // done after it
        QTest::newRow("frame after start") << "frame" << "";
        QTest::newRow("moved, then saved") << "move" << "";
        QTest::newRow("moved after the save") << "" << "move";
        QTest::newRow("resized after the save") << "" << "resize";
        QTest::newRow("maximised after the save") << "" << "maximise";
    }

    void savedSessionQuitsWithoutQuestion()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        writePrefs(0);
        writeStore(SessionFiles::defaultConfigPath(), 1);   // a recorder and its layouts
        ScriptedPrompter prompter;
        auto w = makeWindow();
        if (before == QLatin1String("frame")) {
            // What main does, with the frame drawn only afterwards.
            w->session().loadPreviousSession();
            w->session().setUnderConstruction(false);
            w->session().storeGeometry();
            const QRect frameless = w->frameGeometry();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QVERIFY(prompter.settled());
            QCOMPARE(w->geometry(), frameless);
            if (w->frameGeometry() == frameless)
                QSKIP("this platform draws no window frame");
        } else {
            started(*w);
            QVERIFY(prompter.settled());
        }
        if (before == QLatin1String("move"))
            w->move(w->pos() + QPoint(40, 30));

        prompter.clear();
        prompter.answerFile(dir.filePath("saved-at-quit"));
        fillPassword(prompter, "s3cret pass");
        w->session().saveSessionAs();
        QVERIFY(prompter.settled());
        QCOMPARE(w->session().getCurrentFile(), dir.filePath("saved-at-quit.zelo"));
        QVERIFY(!w->isWindowModified());

        if (after == QLatin1String("move"))
            w->move(w->pos() + QPoint(40, 30));
        else if (after == QLatin1String("resize"))
            w->resize(w->size() - QSize(40, 30));
        else if (after == QLatin1String("maximise"))
            w->showMaximized();

        prompter.clear();
        prompter.answer(QMessageBox::No);
        w->close();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), after.isEmpty() ? QStringList() : QStringList({"Zelo Viewer"}));
        QVERIFY(!w->isVisible());
    }

    // A session read at start and left as it is quits without a question and
    // is not written again, maximised too, under a window manager that puts
    // a shown window on screen as it was shown before it takes a state asked
    // for meanwhile (the session is read right after the window is shown; on
    // Qt 6 it is not on screen yet then). A maximised window keeps the place
    // it returns to.
    void restoredSessionQuitsWithoutQuestion_data()
    {
        QTest::addColumn<bool>("sessions");    // off: the default configuration
        QTest::addColumn<bool>("maximised");
        QTest::newRow("default configuration, maximised") << false << true;
        QTest::newRow("session file, maximised") << true << true;
        QTest::newRow("session file, in its place") << true << false;
    }

    void restoredSessionQuitsWithoutQuestion()
    {
        QFETCH(bool, sessions);
        QFETCH(bool, maximised);
        const QString file = dir.filePath("placed.zelo");
        const QString store = sessions ? file : SessionFiles::defaultConfigPath();
        writePrefs(0, sessions);
        writeStore(SessionFiles::defaultConfigPath(), 1);
        ScriptedPrompter prompter;
        const QRect placed(60, 70, 640, 480);
        {
            auto w = makeWindow();
            started(*w);
            w->setGeometry(placed);
            if (maximised)
                w->showMaximized();
            if (sessions) {
                prompter.answerFile(file);
                fillPassword(prompter, QString());   // the built-in key: read at once at start
                w->session().saveSessionAs();
            } else {
                w->session().saveSession();
            }
            QVERIFY(prompter.settled());
            QVERIFY(w->close());
        }
        writePrefs(sessions ? 1 : 0, sessions);
        QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                  Preferences::settingsApplication())
            .setValue("Sessions/startupConfigName", file);
        const QByteArray saved = readAll(store);

        auto w = makeWindow();
        w->show();
        const QRect shown = w->geometry();
        w->session().loadPreviousSession();
        w->session().setUnderConstruction(false);
        w->session().storeGeometry();
        QWindow* handle = w->windowHandle();
        const Qt::WindowStates asked = handle->windowStates();
        if (!handle->isExposed() && asked != Qt::WindowNoState) {
            handle->setWindowStates(Qt::WindowNoState);
            handle->setGeometry(shown);
            handle->setWindowStates(asked);
        }
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_COMPARE(w->isMaximized(), maximised);
        QTRY_COMPARE(maximised ? w->normalGeometry() : w->geometry(), placed);

        prompter.clear();
        prompter.answer(QMessageBox::No);
        QVERIFY(w->close());
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList());
        QCOMPARE(readAll(store), saved);
    }

    // The window deleted while one of its questions is up: the answer goes
    // nowhere, nothing more is asked.
    void windowGoneWhileAsking_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("unsaved changes") << "Zelo Viewer";
        QTest::newRow("session password") << "Session Password";
    }

    void windowGoneWhileAsking()
    {
        QFETCH(QString, during);
        writePrefs(2);
        ScriptedPrompter prompter;
        const QString file = dir.filePath("gone.zelo");
        if (during == QLatin1String("Session Password")) {
            auto w = makeWindow();
            started(*w);
            w->centralPane()->manager()->populateWidget("127.0.0.1", "9001", "a", "b", "Only", 1000);
            prompter.answerFile(file);
            fillPassword(prompter, "secret");
            w->session().saveSessionAs();
            QVERIFY(prompter.settled());
            QCOMPARE(w->session().getCurrentFile(), file);
        }
        auto w = makeWindow();
        started(*w);
        prompter.clear();
        prompter.whileUp = [&](const ScriptedPrompter::Prompt& p) {
            if (p.title == during)
                w.reset();
        };
        if (during == QLatin1String("Zelo Viewer")) {
            w->session().newSession();
            QVERIFY(prompter.settled());
            prompter.clear();
            w->session().markSessionModified();
            prompter.answer(QMessageBox::Yes);
            QVERIFY(!w->close());
        } else {
            prompter.answerFile(file);
            prompter.answerText("secret");
            w->session().openSession();
        }
        QVERIFY(prompter.settled());
        prompter.whileUp = nullptr;
        QVERIFY(!w);
        QCOMPARE(prompter.titles().last(), during);
    }

    void restartPassesThroughCloseHandling()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        w->session().newSession();
        w->session().markSessionModified();
        prompter.clear();
        prompter.answer(QMessageBox::Cancel);
        emit w->preferenceDialog()->restartRequested();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList({"Zelo Viewer"}));
        QVERIFY(w->isVisible());
    }

    // The compiled-in Italian catalogue translates the window's actions.
    void italianCatalogue()
    {
#ifdef ZELO_HAS_CATALOGUES
        Q_INIT_RESOURCE(catalogues);
        writePrefs(2);
        QTranslator italian;
        QVERIFY(italian.load(QStringLiteral(":/italian.qm")));
        QVERIFY(QTranslator().load(QStringLiteral(":/pseudo.qm")));
        QCoreApplication::installTranslator(&italian);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        QVERIFY(w->findAction(QStringLiteral("Nuova sessione")));
        QVERIFY(w->findAction(QStringLiteral("Aggiungi NVR")));
        QCoreApplication::removeTranslator(&italian);
#else
        QSKIP("built without the catalogues");
#endif
    }

    void aboutNamesTheVersion()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        prompter.clear();
        w->findAction("About")->trigger();
        QCOMPARE(prompter.titles(), QStringList({"About Zelo Viewer"}));
        QVERIFY(prompter.asked[0].text.startsWith("<H2>Zelo Viewer 3.0.11440 </H2>"));
    }

    // The playback viewer is shown and not waited for: the action returns
    // with the viewer up and the session locked; a second request while it
    // is up starts no second run; closing it unlocks the session.
    void playbackViewerDoesNotBlock()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        CentralWidget* central = w->centralPane();
        PlaybackWidget* viewer = central->playbackViewer();
        QAction* tool = w->findAction("Playback Tool");
        QVERIFY(tool && viewer);
        bool returned = false;
        bool lockedWhileUp = false;
        QTimer::singleShot(0, this, [&] {
            lockedWhileUp = returned && central->isModalToolRunning();
            viewer->close();
        });
        tool->trigger();
        returned = true;
        QVERIFY(viewer->isVisible());
        QVERIFY(central->isModalToolRunning());
        QSignalSpy finished(viewer, &PlaybackWidget::viewerFinished);
        tool->trigger();   // already up: raised only
        QVERIFY(viewer->playbackManager());
        QTRY_VERIFY(!viewer->isVisible());
        QVERIFY(lockedWhileUp);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!central->isModalToolRunning());

        // Open again, then closed by Escape: the same ending.
        tool->trigger();
        QVERIFY(viewer->isVisible() && central->isModalToolRunning());
        viewer->reject();
        QVERIFY(!central->isModalToolRunning());
        QCOMPARE(finished.count(), 2);
    }

    // The welcome box is due while another box is still up: it waits until
    // that one has closed instead of coming up on top of it.
    void welcomeWaitsForTheBoxUp()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w, false);
        // Armed after the welcome's timer, so due after it: the About box
        // stays up until the welcome was due.
        bool due = false;
        bool cameOnTop = false;
        QTimer::singleShot(400, this, [&] { QTimer::singleShot(0, this, [&] { due = true; }); });
        prompter.upUntil = [&] {
            cameOnTop = cameOnTop || (!due && prompter.asked.size() > 1);   // asked while About is up
            return due;
        };
        w->findAction("About")->trigger();
        QCOMPARE(prompter.titles(), QStringList({"About Zelo Viewer"}));   // shown, not waited for
        QTRY_VERIFY_WITH_TIMEOUT(due, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 30000);
        prompter.upUntil = nullptr;
        QVERIFY(!cameOnTop);
        QCOMPARE(prompter.asked[1].dialogClass, QString("StartupDialog"));
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
