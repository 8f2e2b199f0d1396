// The session model without a window: a plain widget stands for it, and
// its View toggles, recent list and status messages are recorded. Stores
// that do not read whole (wrong password, another format, damaged entries
// and values, a file too large), and sessions that share no state.
// Recorders never connect (their connection check refuses).
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app/centralwidget.h"
#include "app/sessionfiles.h"
#include "app/sessionmodel.h"
#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "preferences/preferences.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "live/layout.h"
#include "live/videodisplaywidget.h"
#include "scriptedprompter.h"
#include "sessionstores.h"

namespace {
// What a session model is kept for, reduced to the window's face: a plain
// top-level widget with the preferences and the central widget in it.
class Host : public SessionModel::Window
{
public:
    Host()
        : prefs(new Preferences(&top))
        , central(new CentralWidget(*prefs, &top))
        , model(*this, *central, *prefs)
    {
        central->manager()->setConnectionCheck(
            [](QString, QString, QString, QString) { return int(DvrProxy::CHECK_LOGIN_REFUSED); });
        central->manager()->setRestoredRecordersConnect(false);
        QObject::connect(central, &CentralWidget::sessionModified, &top, [this] { model.markSessionModified(); });
        model.setCurrentFile(QString());
        central->hide();
    }
    ~Host() override
    {
        model.setUnderConstruction(true);
        delete central;
    }

    SessionModel& session() { return model; }
    CentralWidget* centralPane() const { return central; }
    QString windowTitle() const { return top.windowTitle(); }
    bool isWindowModified() const { return top.isWindowModified(); }

    // SessionModel::Window
    QWidget* widget() override { return &top; }
    bool isPaneShown(Pane pane) const override { return shown[int(pane)]; }
    void showPane(Pane pane, bool on) override { shown[int(pane)] = on; }
    void showRecentSessions(const QStringList& files) override { recent = files; }
    void showStatus(const QString& text, int) override { statuses << text; }

    QWidget top;
    Preferences* prefs;
    CentralWidget* central;
    bool shown[3] = {true, true, true};
    QStringList recent;
    QStringList statuses;

private:
    SessionModel model;
};
} // namespace

class TstSessionModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    static std::unique_ptr<Host> makeWindow() { return std::make_unique<Host>(); }

    // Starts `w` as the application does; the welcome box of the "ask at
    // start-up" choice is closed (as the user would) before the test goes on.
    static void started(Host& w)
    {
        w.top.show();
        w.session().loadPreviousSession();
        w.session().setUnderConstruction(false);
        w.session().storeGeometry();
        auto* prompter = dynamic_cast<ScriptedPrompter*>(&Prompter::instance());
        if (!prompter || w.prefs->getStartupConfigType() != 2)
            return;
        const int before = prompter->asked.size();
        prompter->answerDialog([](QDialog*) { return int(QDialog::Rejected); });
        QTRY_VERIFY_WITH_TIMEOUT(prompter->asked.size() > before
                                     && prompter->asked.constLast().dialogClass == "StartupDialog",
                                 30000);
        QVERIFY(prompter->settled());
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StreamDeletionList::sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Two sessions side by side share nothing: each has its own start-up
    // state, modified mark and desktop size.
    void sessionsShareNoState()
    {
        writePrefs(2);
        ScriptedPrompter prompter;
        Host a;
        Host b;
        a.session().setDesktopSize(QSize(800, 600));
        started(a);
        QCOMPARE(a.top.geometry(), QRect(50, 50, 700, 500));
        b.top.show();
        b.session().loadPreviousSession();   // b stays under construction
        QCOMPARE(b.top.geometry(), QRect(50, 50, 924, 668));
        QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 30000);   // b's welcome box, closed
        QVERIFY(prompter.settled());
        a.session().newSession();
        QVERIFY(prompter.settled());
        a.session().markSessionModified();
        b.session().markSessionModified();
        QVERIFY(a.session().isSessionModified() && a.isWindowModified());
        QVERIFY(!b.session().isSessionModified() && !b.isWindowModified());
        QCOMPARE(a.statuses, QStringList{"New session"});
        QVERIFY(b.statuses.isEmpty());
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
            w->session().saveSessionAs();
            QVERIFY(prompter.settled());
        }
        auto w = makeWindow();
        started(*w);
        prompter.clear();
        prompter.answerFile(file);
        prompter.answerText("wrong-one");
        prompter.answer(QMessageBox::Yes);
        prompter.answerText("right-one");
        w->session().openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles().count("Error reading session data"), 1);
        QCOMPARE(prompter.titles().count("Session Password"), 2);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);

        // Giving up keeps the session that was open.
        prompter.clear();
        prompter.answerFile(file);
        prompter.answerText("wrong-one");
        prompter.answer(QMessageBox::No);
        w->session().openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
        QVERIFY(prompter.titles().contains("Zelo Viewer"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - locked.zelo[*]"));
        QCOMPARE(w->session().getCurrentFile(), file);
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
        w->session().openSession();
        QVERIFY(prompter.settled());
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 2);
        const Snapshot before = snapshot(*w->centralPane());

        prompter.clear();
        prompter.answerFile(file);
        w->session().openSession();
        QVERIFY(prompter.settled());
        // One box: the version, or that the file does not read.
        QCOMPARE(prompter.titles(), (QStringList{"Select Session File to Open",
                                                 versionNotice ? "Configuration Version Not Supported" : "Zelo Viewer"}));
        QVERIFY(!w->session().getRecentFiles().contains(file));
        QCOMPARE(snapshot(*w->centralPane()), before);
        QCOMPARE(w->session().getCurrentFile(), open);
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
        w->session().openSession();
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
            QCOMPARE(tabTitles(*w->centralPane()), tabs);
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
            w->session().markSessionModified();
        }
        // What was loaded is what the store now holds, read without a notice.
        prompter.clear();
        auto w = makeWindow();
        started(*w);
        QCOMPARE(w->centralPane()->manager()->numDvrs(), recorders);
        QCOMPARE(tabTitles(*w->centralPane()), tabs);
        QVERIFY(!prompter.titles().contains("Configuration File Corrupted"));
        QCOMPARE(keptCopies().size(), 1);
        removeKeptCopies();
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
};

QTEST_MAIN(TstSessionModel)
#include "tst_sessionmodel.moc"
