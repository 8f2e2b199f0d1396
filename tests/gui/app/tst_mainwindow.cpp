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
#include "app/mainwindow.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "common/sessionentries.h"
#include "app/sessionfiles.h"
#include "app/sessionpassworddialog.h"
#include "app/startup.h"
#include "playback/playbackwidget.h"
#include "common/simplecrypt.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "live/videodisplaywidget.h"

namespace {
// Everything written to standard error and every Qt message while it
// lives (the standard error is restored when it goes).
class OutputWatch
{
public:
    OutputWatch()
    {
        std::fflush(stderr);
        saved = ::dup(2);
        std::FILE* file = std::tmpfile();
        capture = file ? ::dup(::fileno(file)) : -1;
        if (file)
            std::fclose(file);
        if (capture >= 0)
            ::dup2(capture, 2);
        messages().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            messages() << text;
        });
    }
    ~OutputWatch()
    {
        qInstallMessageHandler(previous);
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, 2);
            ::close(saved);
        }
        if (capture >= 0)
            ::close(capture);
    }
    // What was written so far, standard error and messages.
    QString text() const
    {
        std::fflush(stderr);
        QByteArray bytes;
        if (capture >= 0) {
            char buffer[4096];
            ::lseek(capture, 0, SEEK_SET);
            ssize_t n;
            while ((n = ::read(capture, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, int(n));
        }
        return QString::fromLocal8Bit(bytes) + messages().join(QLatin1Char('\n'));
    }

private:
    static QStringList& messages()
    {
        static QStringList m;
        return m;
    }
    int saved = -1;
    int capture = -1;
    QtMessageHandler previous = nullptr;
};

// While it lives no file of this process may grow past a few bytes, as on
// a full disk; unlike file modes this stops root too.
class FullDisk
{
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

struct Snapshot {
    QStringList recorders;   // "id name ip port user password"
    QStringList tabs;        // "title|cameras"
    int current = -1;
    bool operator==(const Snapshot& o) const
    {
        return recorders == o.recorders && tabs == o.tabs && current == o.current;
    }
};

Snapshot snapshot(MainWindow& w)
{
    Snapshot s;
    DvrTreeWidgetManager* m = w.centralPane()->manager();
    for (int r = 0; r < m->liveTree()->topLevelItemCount(); ++r) {
        const int id = DeviceTreeRows::recorderOfRow(m->liveTree()->topLevelItem(r));
        auto* p = qobject_cast<DvrProxy*>(m->getDvrProxy(id));
        if (!p) {
            s.recorders << QStringLiteral("%1 without proxy").arg(id);
            continue;
        }
        s.recorders << QStringLiteral("%1 [%2] %3 %4 %5 %6")
                           .arg(id)
                           .arg(p->deviceName(), p->ipAddress(), p->port(), p->userName(), p->password());
    }
    VideoDisplayWidget* v = w.centralPane()->liveView();
    for (int i = 0; i < v->count(); ++i) {
        QString entry = QStringLiteral("[%1]|").arg(v->tabText(i));
        if (auto* l = qobject_cast<Layout*>(v->widget(i))) {
            for (int t = 0; t < l->getTileCount(); ++t)
                entry += QString::number(l->getCameraKey(t).toStored()) + QLatin1Char(' ');
        } else {
            entry += QStringLiteral("fixed");
        }
        s.tabs << entry;
    }
    s.current = v->currentIndex();
    return s;
}

char* toString(const Snapshot& s)
{
    return qstrdup(qPrintable(s.recorders.join(QLatin1String(" / ")) + QLatin1String(" || ")
                              + s.tabs.join(QLatin1String(" / ")) + QStringLiteral(" || current %1").arg(s.current)));
}
} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    void writePrefs(int startupType, bool sessions = true, bool warnUnsaved = true)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                        Preferences::settingsApplication());
        store.clear();
        store.setValue(QStringLiteral("Sessions/sessionsEnabled"), sessions);
        store.setValue(QStringLiteral("Sessions/startupConfigType"), startupType);
        store.setValue(QStringLiteral("Sessions/warnUnsavedOnExit"), warnUnsaved);
        store.setValue(QStringLiteral("Sessions/alwaysSaveOnExit"), false);
        store.sync();
    }

    std::unique_ptr<MainWindow> makeWindow()
    {
        MainWindow::underConstruction = true;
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
        MainWindow::isSessionModified = false;
        w.loadPreviousSession();
        MainWindow::underConstruction = false;
        w.storeGeometry();
        auto* prompter = dynamic_cast<ScriptedPrompter*>(&Prompter::instance());
        if (!welcome || !prompter || MainWindow::getPreferences()->getStartupConfigType() != 2)
            return;
        const int before = prompter->asked.size();
        prompter->answerDialog([](QDialog*) { return int(QDialog::Rejected); });
        QTRY_VERIFY_WITH_TIMEOUT(prompter->asked.size() > before
                                     && prompter->asked.constLast().dialogClass == "StartupDialog",
                                 30000);
        QVERIFY(prompter->settled());   // closed before the test goes on
    }

    // Recorders are made as a session read makes them (with their ids): a new
    // one would need a recorder that answers.
    // Two recorders and three layouts around the fixed tab, titles that the
    // old entry form could not carry.
    void buildSession(MainWindow& w)
    {
        DvrTreeWidgetManager* m = w.centralPane()->manager();
        m->populateWidget("127.0.0.1", "9001", "admin", "pw1", "Front Door", 1000);
        m->populateWidget("127.0.0.1", "9002", "user", "p%20w", " two  words ", 2000);
        VideoDisplayWidget* v = w.centralPane()->liveView();
        Layout* a = v->createNewTabForCountWithTitle(4, "Front Door", 0, 0);
        a->getTileWidget(0)->streamControl()->displayCamera(CameraKey(1000, 0), m, true, false);
        a->getTileWidget(3)->streamControl()->displayCamera(CameraKey(2000, 3), m, true, false);
        v->createNewTabForCountWithTitle(1, "", 2, 1);   // behind the fixed tab, empty title
        v->setTabText(2, QString());
        Layout* c = v->createNewTabForCountWithTitle(9, "Create New Layout", 3, 0);
        c->getTileWidget(8)->streamControl()->displayCamera(CameraKey(1000, 2), m, false, false);
        v->createNewTabForCountWithTitle(16, "50%20off 100%", 4, 0);
        v->setCurrentIndex(3);
    }

    // A store as a save writes it, with the built-in key: `recorders`
    // recorders (ids 1000, 2000, ...) and the layouts "Front" (current) and
    // "Back" before the fixed tab.
    static void writeStore(const QString& file, int recorders = 3)
    {
        std::unique_ptr<SimpleCrypt> c(SessionFiles::builtInEncryptionEngine());
        QSettings s(file, QSettings::IniFormat);
        s.clear();
        s.setValue("version", 1);
        s.beginGroup("Devices");
        s.setValue("count", c->encryptToString(QStringLiteral("Count:%1").arg(recorders)));
        for (int r = 0; r < recorders; ++r) {
            s.setValue(QStringLiteral("dvr%1").arg(r),
                       c->encryptToString(QStringLiteral("%1 127.0.0.1 %2 u p NVR%3").arg((r + 1) * 1000).arg(9001 + r).arg(r)));
        }
        s.endGroup();
        s.beginGroup("Layouts");
        s.setValue("count", c->encryptToString("Count:3"));
        s.setValue("titles", c->encryptToString("Titles:percent"));
        s.setValue("layout0", c->encryptToString("Front .i 0 .c 1 .d 2 .ni 4 .nb 0 .t 0 1001 1 -1 2 -1 3 2001 "));
        s.setValue("layout1", c->encryptToString("Back .i 1 .c 0 .d 1 .ni 1 .nb 0 .t 0 3001 "));
        s.setValue("layout2", c->encryptToString("Create%20New%20Layout .i 2 .c 0 "));
        s.endGroup();
    }

    static QByteArray readAll(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeAll(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        QVERIFY(f.flush());
        // QSettings keeps what it read of a file while the file's size and
        // time stamp stay the same; a byte changed in place within the same
        // millisecond would go unseen. Give every rewrite a time of its own.
        static qint64 stamp = 1000000000;
        QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime));
    }

    // The copies a damaged default configuration was kept as.
    static QStringList keptCopies()
    {
        const QFileInfo store(SessionFiles::defaultConfigPath());
        QStringList found;
        for (const QFileInfo& f : store.dir().entryInfoList({store.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System))
            if (!f.fileName().endsWith(".declined"))
                found << f.absoluteFilePath();
        return found;
    }

    static void removeKeptCopies()
    {
        for (const QString& f : keptCopies()) {
            QFile::remove(SessionFiles::declinedMark(f));
            if (!QFile::remove(f))
                QDir(f).removeRecursively();
        }
    }

    static QStringList tabTitles(MainWindow& w)
    {
        QStringList titles;
        VideoDisplayWidget* v = w.centralPane()->liveView();
        for (int i = 0; i < v->count(); ++i)
            titles << (qobject_cast<Layout*>(v->widget(i)) ? v->tabText(i) : QStringLiteral("+"));
        return titles;
    }

    static void fillPassword(ScriptedPrompter& prompter, const QString& password)
    {
        prompter.answerDialog([password](QDialog* d) {
            auto* pd = qobject_cast<SessionPasswordDialog*>(d);
            if (!pd || password.isEmpty())
                return int(QDialog::Rejected);
            pd->findChild<QLineEdit*>("passEdit")->setText(password);
            pd->findChild<QLineEdit*>("rePassEdit")->setText(password);
            pd->accept();
            return int(QDialog::Accepted);
        });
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
            buildSession(*w);
            before = snapshot(*w);
            prompter.answerFile(file);   // ".zelo" is appended
            fillPassword(prompter, password);
            w->saveSessionAs();
            QVERIFY(prompter.settled());
            QCOMPARE(w->getCurrentFile(), file + ".zelo");
            QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - %1.zelo[*]").arg(QFileInfo(file).fileName()));
            QVERIFY(!w->isDefaultMode());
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
        w->openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles().contains("Session Password"), !password.isEmpty());
        QVERIFY(!prompter.titles().contains("Zelo Viewer"));
        QCOMPARE(snapshot(*w), before);
        QCOMPARE(w->getRecentFiles().value(0), file + ".zelo");
        QVERIFY(w->recentAction(0)->isVisible());
        QVERIFY(!w->isWindowModified());
        QVERIFY(!MainWindow::isSessionModified);
    }

    void wrongPasswordOffersRetry()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        const QString file = dir.filePath("locked.zelo");
        {
            auto w = makeWindow();
            started(*w);
            w->centralPane()->manager()->populateWidget("127.0.0.1", "9001", "a", "b", "Only", 1000);
            prompter.answerFile(file);
            fillPassword(prompter, "right-one");
            w->saveSessionAs();
            QVERIFY(prompter.settled());
        }
        auto w = makeWindow();
        started(*w);
        prompter.clear();
        prompter.answerFile(file);
        prompter.answerText("wrong-one");
        prompter.answer(QMessageBox::Yes);
        prompter.answerText("right-one");
        w->openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles().count("Error reading session data"), 1);
        QCOMPARE(prompter.titles().count("Session Password"), 2);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);

        // Giving up keeps the session that was open.
        prompter.clear();
        prompter.answerFile(file);
        prompter.answerText("wrong-one");
        prompter.answer(QMessageBox::No);
        w->openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
        QVERIFY(prompter.titles().contains("Zelo Viewer"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - locked.zelo[*]"));
        QCOMPARE(w->getCurrentFile(), file);
    }

    void foreignFilesStopAtTheFormatCheck_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("versionNotice");
        QTest::newRow("other version") << QByteArray("[General]\nversion=2\n") << true;
        QTest::newRow("not a session") << QByteArray("[Foo]\nbar=1\n") << false;
    }

    void foreignFilesStopAtTheFormatCheck()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, versionNotice);
        writePrefs(2);
        const QString file = dir.filePath("foreign.zelo");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        // An open session, which the file that does not read leaves in place.
        const QString open = dir.filePath("open.zelo");
        writeStore(open, 2);
        prompter.clear();
        prompter.answerFile(open);
        w->openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 2);
        const Snapshot before = snapshot(*w);

        prompter.clear();
        prompter.answerFile(file);
        w->openSession();
        QVERIFY(prompter.settled());
        // One box: the version, or that the file does not read.
        QCOMPARE(prompter.titles(), (QStringList{"Select Session File to Open",
                                                 versionNotice ? "Configuration Version Not Supported" : "Zelo Viewer"}));
        QVERIFY(!w->getRecentFiles().contains(file));
        QCOMPARE(snapshot(*w), before);
        QCOMPARE(w->getCurrentFile(), open);
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - open.zelo[*]"));
    }

    // Hand-made entries: a recorder line with five fields, a recorder id that
    // is not a multiple of 1000 and one already taken, layout entries with
    // too few tokens, words for numbers and a huge tile count, and an entry
    // of the old form.
    void damagedEntriesAreSkipped()
    {
        writePrefs(2);
        const QString file = dir.filePath("damaged.zelo");
        QFile::remove(file);
        {
            std::unique_ptr<SimpleCrypt> c(SessionFiles::builtInEncryptionEngine());
            QSettings s(file, QSettings::IniFormat);
            s.setValue("version", 1);
            s.beginGroup("Devices");
            s.setValue("count", c->encryptToString("Count:1"));   // does not bound the rows
            s.setValue("dvr0", c->encryptToString("1000 127.0.0.1 9001 u p short"));
            s.setValue("dvr1", c->encryptToString("1500 127.0.0.1 9002 u p odd%20id"));
            s.setValue("dvr2", c->encryptToString("1000 127.0.0.1 9003 u p same%20id"));
            s.setValue("dvr3", c->encryptToString("1000 127.0.0.1 9004 u p"));
            s.setValue("dvr4", c->encryptToString("-4000 127.0.0.1 9005 u p negative"));
            s.endGroup();
            s.beginGroup("Layouts");
            s.setValue("count", c->encryptToString("Count:6"));
            s.setValue("layout0", c->encryptToString("Old%20Title .i 0 .c 0 .d 2 .ni 4 .nb 0 .t 0 1001 1 -1 2 -1 3 -1 "));
            s.setValue("layout1", c->encryptToString("Create%20New%20Layout .i 1 .c 1 "));
            s.setValue("layout2", c->encryptToString("Short .i 2 .c 0 .d 2 .ni 4 .nb 0 .t 0 1001 "));
            s.setValue("layout3", c->encryptToString("Words .i x .c 0 .d 2 .ni 4 .nb 0 .t 0 1 1 2 2 3 3 4 "));
            s.setValue("layout4", c->encryptToString("Huge .i 4 .c 0 .d 2 .ni 99999999 .nb 0 .t "));
            s.setValue("layout5", c->encryptToString(".i 5 .c 0 .d 1 .ni 1 .nb 0 .t 0 -1 "));
        }
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        prompter.clear();
        prompter.answerFile(file);
        w->openSession();
        QVERIFY(prompter.settled());
        // One box for the whole file.
        QCOMPARE(prompter.titles(), (QStringList{"Select Session File to Open", "Configuration File Corrupted"}));
        QStringList ids;
        DvrTreeWidgetManager* m = w->centralPane()->manager();
        for (int r = 0; r < m->liveTree()->topLevelItemCount(); ++r)
            ids << QString::number(DeviceTreeRows::recorderOfRow(m->liveTree()->topLevelItem(r)));
        QCOMPARE(ids, QStringList({"1000", "2000", "3000", "4000"}));
        VideoDisplayWidget* v = w->centralPane()->liveView();
        QCOMPARE(v->count(), 2);
        QCOMPARE(v->tabText(0), QStringLiteral("Old Title"));
        QCOMPARE(qobject_cast<Layout*>(v->widget(0))->getCameraKey(0), CameraKey(1000, 0));
        QCOMPARE(v->currentIndex(), 1);
    }

    void defaultConfigurationSavesAtOnceAndRestores()
    {
        writePrefs(0, false);
        ScriptedPrompter prompter;
        const QString store = SessionFiles::defaultConfigPath();
        {
            auto w = makeWindow();
            started(*w);
            QVERIFY(w->isDefaultMode());
            QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - Default[*]"));
            // The first start (nothing stored) opens Add NVR.
            QTRY_VERIFY_WITH_TIMEOUT(prompter.asked.size() > 0, 10000);
            QCOMPARE(prompter.asked.last().dialogClass, QStringLiteral("AddDvrDialog"));
            QVERIFY(!QFile::exists(store));
            w->centralPane()->manager()->populateWidget("127.0.0.1", "9001", "a", "b", "Kept", 1000);
            MainWindow::markSessionModified();
            QVERIFY(QFile::exists(store));
            QVERIFY(!MainWindow::isSessionModified);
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

    // One damaged value (or a damaged file) costs only what it holds: the
    // rest is loaded, the user is told, the original is kept as a copy, and
    // the next save writes what was loaded. Restoring checks no recorder.
    void damagedDefaultConfigurationKeepsWhatReads_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("recorders");
        QTest::addColumn<QStringList>("tabs");
        const QStringList all{"Front", "Back", "+"};
        const QStringList noBack{"Front", "+"};
        QTest::newRow("flipped bit in one layout") << "flip layout1" << 3 << noBack;
        QTest::newRow("flipped bit in one recorder") << "flip dvr1" << 2 << all;
        // The fixed tab's entry is lost too: it comes first.
        QTest::newRow("truncated file") << "truncate" << 3 << QStringList{"+", "Front"};
        QTest::newRow("missing recorder count") << "no recorder count" << 3 << all;
        QTest::newRow("negative layout count") << "negative count" << 3 << all;
        QTest::newRow("layout count past the bound") << "huge count" << 3 << all;
        QTest::newRow("oversized expansion") << "oversized" << 3 << noBack;
        QTest::newRow("too many fields") << "fields" << 3 << noBack;
        QTest::newRow("not an INI line") << "garbage line" << 3 << all;
        QTest::newRow("flipped bits in a recorder and a layout") << "flip dvr1 layout1" << 2 << noBack;
        // Keys the reader cannot use and lines gone are damage too: the
        // count tells what is missing.
        QTest::newRow("recorder key not UTF-8") << "bad key dvr0" << 2 << all;
        QTest::newRow("recorder line deleted") << "delete dvr1" << 2 << all;
        QTest::newRow("layout line deleted") << "delete layout1" << 3 << noBack;
        QTest::newRow("group header without bracket") << "header Devices" << 3 << all;
    }

    void damagedDefaultConfigurationKeepsWhatReads()
    {
        QFETCH(QString, damage);
        QFETCH(int, recorders);
        QFETCH(QStringList, tabs);
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        writeStore(store);
        auto replace = [&](const char* group, const char* key, const QString& plain) {
            std::unique_ptr<SimpleCrypt> c(SessionFiles::builtInEncryptionEngine());
            if (damage == "oversized")
                c->setCompressionPolicy(SimpleCrypt::CompressAlways);
            QSettings s(store, QSettings::IniFormat);
            s.beginGroup(group);
            s.setValue(key, c->encryptToString(plain));
        };
        QByteArray bytes = readAll(store);
        if (damage.startsWith("flip")) {
            for (const QString& key : damage.mid(5).split(' ')) {
                const int at = bytes.indexOf(key.toLatin1() + "=") + 20;
                bytes[at] = bytes[at] == 'A' ? 'B' : 'A';
            }
            writeAll(store, bytes);
        } else if (damage == "bad key dvr0") {
            writeAll(store, bytes.replace("\ndvr0=", "\nd\xff\xfevr0="));
        } else if (damage.startsWith("delete")) {
            const int at = bytes.indexOf("\n" + damage.mid(7).toLatin1() + "=") + 1;
            writeAll(store, bytes.remove(at, bytes.indexOf('\n', at) + 1 - at));
        } else if (damage == "header Devices") {
            writeAll(store, bytes.replace("[Devices]", "[Devices"));
        } else if (damage == "truncate") {
            writeAll(store, bytes.left(bytes.indexOf("layout1=") + 20));
        } else if (damage == "no recorder count") {
            QSettings(store, QSettings::IniFormat).remove("Devices/count");
        } else if (damage == "negative count") {
            replace("Layouts", "count", "Count:-3");
        } else if (damage == "huge count") {
            replace("Layouts", "count", QStringLiteral("Count:%1").arg(SessionEntries::MaxStoredTabs + 1));
        } else if (damage == "oversized") {
            // Compresses to a few kilobytes, with a valid hash.
            replace("Layouts", "layout1",
                    "Back .i 1 .c 0 .d 1 .ni 1 .nb 0 .t 0 3001" + QString(" 1").repeated(SessionEntries::MaxValueBytes));
        } else if (damage == "fields") {
            replace("Layouts", "layout1", "Back .i 1 .c 0 .d 1 .ni 1 .nb 0 .t 0 3001" + QString(" 1").repeated(300));
        } else if (damage == "garbage line") {
            writeAll(store, bytes + "[broken\n");
        }
        const QByteArray original = readAll(store);

        ScriptedPrompter prompter;
        int checks = 0;
        {
            std::unique_ptr<OutputWatch> output(new OutputWatch);
            auto w = makeWindow();
            w->centralPane()->manager()->setConnectionCheck([&checks](QString, QString, QString, QString) {
                ++checks;
                return int(DvrProxy::CHECK_LOGIN_REFUSED);
            });
            started(*w);
            const QString written = output->text();
            output.reset();
            // A layout's camera whose recorder did not read leaves its tile
            // empty, without a word of its own.
            QVERIFY2(!written.contains("null proxy"), qPrintable(written));
            if (damage == "flip dvr1") {
                auto* front = qobject_cast<Layout*>(w->centralPane()->liveView()->widget(0));
                QVERIFY(front);
                QCOMPARE(front->getCameraKey(0), CameraKey(1000, 0));
                QVERIFY(!front->isTileOccupied(3));
            }
            QCOMPARE(w->centralPane()->manager()->numDvrs(), recorders);
            QCOMPARE(tabTitles(*w), tabs);
            QCOMPARE(checks, 0);
            // One box says it all, where the original went included.
            QCOMPARE(prompter.titles(), QStringList{"Configuration File Corrupted"});
            const QStringList kept = keptCopies();
            QCOMPARE(kept.size(), 1);
            QCOMPARE(readAll(kept[0]), original);
            QVERIFY(prompter.asked.last().text.contains(QFileInfo(kept[0]).fileName()));
            QCOMPARE(QFile::permissions(kept[0]) & 0x6077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // Until a change is saved the original stays in place.
            QCOMPARE(readAll(store), original);
            MainWindow::markSessionModified();
        }
        // What was loaded is what the store now holds, read without a notice.
        prompter.clear();
        auto w = makeWindow();
        started(*w);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), recorders);
        QCOMPARE(tabTitles(*w), tabs);
        QVERIFY(!prompter.titles().contains("Configuration File Corrupted"));
        QCOMPARE(keptCopies().size(), 1);
        removeKeptCopies();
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
        MainWindow::markSessionModified();
        QVERIFY(w->close());
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), QStringList());
        QCOMPARE(readAll(store), bytes);
        MainWindow::underConstruction = false;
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
            QCOMPARE(tabTitles(*w), (QStringList{"Front", "+"}));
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
            MainWindow::markSessionModified();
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
        MainWindow::underConstruction = false;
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
        MainWindow::markSessionModified();
        QVERIFY(QFileInfo(store).isFile());
        removeKeptCopies();

        prompter.clear();
        prompter.answerFile(pipe);
        w->openSession();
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
        QVERIFY(MainWindow::getPreferences()->getWarnUnsavedOnExit());   // the default, not the stored false
        w->tellStoresSetAside(moved);
        QTRY_COMPARE_WITH_TIMEOUT(prompter.titles(), QStringList{"Preferences Not Read"}, 30000);
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.asked[0].icon, QMessageBox::Warning);
        QVERIFY(prompter.asked[0].text.contains(QFileInfo(moved[0]).fileName()));
        QVERIFY(MainWindow::getPreferences()->savePreferences());
        QVERIFY(QFileInfo(prefs).isFile());
        QCOMPARE(QFileInfo(moved[0]).isDir(), !pipe);
        QVERIFY(QFileInfo::exists(moved[0]) && !QFileInfo(moved[0]).isFile());
        QVERIFY(pipe ? QFile::remove(moved[0]) : QDir(moved[0]).removeRecursively());
    }

    // A file larger than any store this program writes is not read (nor
    // copied): it is moved aside.
    void oversizedDefaultConfigurationIsNotRead()
    {
        writePrefs(0, false);
        removeKeptCopies();
        const QString store = SessionFiles::defaultConfigPath();
        writeStore(store);
        {
            QFile f(store);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(SessionEntries::MaxStoreBytes + 1));   // sparse
        }
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 0);
        QVERIFY(prompter.titles().contains("Configuration File Corrupted"));
        const QStringList kept = keptCopies();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QFileInfo(kept[0]).size(), SessionEntries::MaxStoreBytes + 1);
        QVERIFY(!QFileInfo::exists(store));
        removeKeptCopies();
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
            MainWindow::markSessionModified();
            m->populateWidget("127.0.0.1", "9003", "a", "b", "Third", 3000);
            MainWindow::markSessionModified();
            // One box, not waited for, for both failures.
            QCOMPARE(prompter.titles(), QStringList{"Configuration Not Saved"});
            QVERIFY(prompter.asked[0].text.contains(QFileInfo(store).fileName()));
            QVERIFY(MainWindow::isSessionModified);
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
        MainWindow::underConstruction = false;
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
            MainWindow::markSessionModified();
            if (session)
                w->saveSession();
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
        MainWindow::underConstruction = false;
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
        MainWindow::underConstruction = false;
    }

    void exitAsksAboutUnsavedChanges()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        w->newSession();
        MainWindow::markSessionModified();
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
        QVERIFY(w->getCurrentFile().isEmpty());
        QVERIFY(w->isVisible());

        prompter.clear();
        prompter.answer(QMessageBox::No);
        QVERIFY(!w->close());
        QVERIFY(prompter.settled());
        QVERIFY(!w->isVisible());   // closed once answered
        MainWindow::underConstruction = false;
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
            w->saveSessionAs();
            QVERIFY(prompter.settled());
            QCOMPARE(w->getCurrentFile(), file);
        }
        auto w = makeWindow();
        started(*w);
        prompter.clear();
        prompter.whileUp = [&](const ScriptedPrompter::Prompt& p) {
            if (p.title == during)
                w.reset();
        };
        if (during == QLatin1String("Zelo Viewer")) {
            w->newSession();
            QVERIFY(prompter.settled());
            prompter.clear();
            MainWindow::markSessionModified();
            prompter.answer(QMessageBox::Yes);
            QVERIFY(!w->close());
        } else {
            prompter.answerFile(file);
            prompter.answerText("secret");
            w->openSession();
        }
        QVERIFY(prompter.settled());
        prompter.whileUp = nullptr;
        QVERIFY(!w);
        QCOMPARE(prompter.titles().last(), during);
        MainWindow::underConstruction = false;
    }

    void restartPassesThroughCloseHandling()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        auto w = makeWindow();
        started(*w);
        w->newSession();
        MainWindow::markSessionModified();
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
        MainWindow::underConstruction = false;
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
