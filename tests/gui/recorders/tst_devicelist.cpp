// The recorder registry and the device trees against the test recorder:
// Add, Edit, Remove NVR with their notices, the rows following the
// recorder's events, the queries and the one-second ticker.
#include <QPointer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

#include "recorders/adddvrdialog.h"
#include "preferences/devicelistsettings.h"
#include "devicelisttestsupport.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/devicelistticker.h"
#include "recorders/devicetreerows.h"
#include "recorders/recorderbackups.h"
#include "recorders/recorderworker.h"
#include "preferences/preferences.h"
#include "queuedspy.h"
#include "scriptedprompter.h"
#include "testrecorder.h"
#include "testrecorderqueries.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"

using namespace ZeloEnum;

namespace {

// Backups that need the recorders listed in `held`.
struct FakeBackups : RecorderBackups {
    // Recorder ids this fake claims to hold. holdsRecorder answers true only for them, a download
    // counts as in progress while the set is not empty, and cancelAll empties it.
    QSet<int> held;
    // Counts both the positive holdsRecorder answers and the showWindow calls, so a test reads one
    // number for "the backups were brought up".
    int shown = 0;
    // Number of cancelAll calls. backupHoldsItsRecorders expects exactly one from clear().
    int cancelled = 0;
    // Optional flag the destructor sets, so a test can tell when the registry deletes the backups
    // it was handed. When it is null, nothing is reported.
    bool* gone = nullptr;
    // The destructor is the only signal the test gets that the owner released the object. Deleting
    // the fake also deletes the gone flag's reporter, so the flag must outlive it.
    ~FakeBackups() override
    {
        if (gone)
            *gone = true;
    }
    // Backup requests are refused and size estimates never answered. The tests here only need the
    // holding and cancelling side.
    bool newBackupVideoRequest(QList<BackupOrder*>&, QWidget*) override { return false; }
    void requestSizeEstimate(DvrProxy*, qint64, qint64, int, const QObject*, Estimated) override {}
    bool isBackupDownloadInProgress() override { return !held.isEmpty(); }
    // The look-up is by dvrId, and each refusal bumps shown. When the registry asks about a held
    // recorder, the user is taken to be shown why.
    bool holdsRecorder(DvrProxy* proxy) override
    {
        if (!held.contains(proxy->dvrId()))
            return false;
        ++shown;
        return true;
    }
    void pauseAllBackupDownload(bool) override {}
    // Emptying held here means that, after a cancel, no recorder is held any more and no download
    // counts as in progress.
    void cancelAll() override
    {
        ++cancelled;
        held.clear();
    }
    void clearBackupEventMap() override {}
    void showWindow() override { ++shown; }
};

// The five form fields as typed text, port included. Blank, empty and malformed values can then
// reach the dialog exactly as a user would type them.
struct Entry {
    QString ip, port, user, password, name;
};

// Fills the Add/Edit NVR form and presses OK.
std::function<int(QDialog*)> fill(const Entry& e)
{
    // The Entry is captured by value, so the answer stays valid after the caller's Entry is gone.
    // Any other dialog is answered Rejected, so a script that is out of step cancels instead of
    // filling the wrong form.
    return [e](QDialog* d) {
        auto* dialog = qobject_cast<AddDvrDialog*>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->ipAddressEdit()->setText(e.ip);
        dialog->portNumberEdit()->setText(e.port);
        dialog->userNameEdit()->setText(e.user);
        dialog->passwordEdit()->setText(e.password);
        dialog->deviceNameEdit()->setText(e.name);
        // The returned code is what the scripted prompter hands back as the form's result. Nothing
        // is clicked here.
        return int(QDialog::Accepted);
    };
}

// The icon is rendered at 32 x 32 in one pixel format, so icons loaded from different sources can
// be compared pixel by pixel.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares what the icon draws, not the QIcon object. `resource` is a Qt resource path such as
// ":/dvr.png".
bool sameIcon(const QIcon& icon, const char* resource)
{
    return iconImage(icon) == iconImage(QIcon(QString::fromLatin1(resource)));
}

// Column-0 texts of the row's direct children, in tree order. A null row gives an empty list
// through the `row &&` guard.
QStringList childTexts(const QTreeWidgetItem* row)
{
    QStringList texts;
    for (int i = 0; row && i < row->childCount(); ++i)
        texts << row->child(i)->text(0);
    return texts;
}

} // namespace

// Each test gets a new test recorder (four cameras), prompter and registry from init(). cleanup()
// takes them down in the order that lets proxies close and the core teardown finish.
class TestDeviceList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addShowsRecorderInBothTrees();
    void treeSignalsMayQueryTheList();
    void rowsFollowRecorderEvents();
    void addRefusals();
    void oneBoxPerMistake_data();
    void oneBoxPerMistake();
    void newRecorderValues_data();
    void newRecorderValues();
    void recorderIds();
    void addedByProgramAnswersAfterTheCheck();
    void removeResults();
    void backupHoldsItsRecorders();
    void editNameOrLogin();
    void editKeepsRecorderWhenReplacementFails();
    void listGoneMidCommand_data();
    void listGoneMidCommand();
    void upgradeNoticeOncePerRecorder();
    void loginNoticesWaitForTheBoxUp();
    void queries();
    void tickerDrivesIntervalAndCollector();
    void tickerReportsPreferenceChanges();
    void checksAndTeardownShareOneWorker();
    void treesAndForm();
    void goingClosesItsRecorders();

private:
    // Points at the test recorder on loopback at its current port. The admin/1234 login is the one
    // the tests treat as accepted; the "wrong" password is refused.
    Entry entry(const QString& name = QStringLiteral("Lab")) const
    {
        return {QStringLiteral("127.0.0.1"), QString::number(recorder->port()), QStringLiteral("admin"),
                QStringLiteral("1234"), name};
    }
    // Adds a recorder through the dialog and waits until its rows are filled.
    bool addAndWait(const Entry& e, int id);
    // Runs a user command and waits for its end: whether it changed the
    // recorders (false also when it did not end).
    bool command(const std::function<void()>& run);
    // The Add/Edit form still open (a closed one is released from the event
    // loop), or null.
    AddDvrDialog* formUp() const;
    // Linear search of the top-level rows by recorder id. Returns null when the recorder has no
    // row, which is how the tests check that a removal happened.
    QTreeWidgetItem* liveRow(int id) const;
    QTreeWidgetItem* playbackRow(int id) const;
    // Replaces the selection rather than adding to it. Passing a row twice, as editNameOrLogin
    // does, leaves it selected once.
    void select(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items);

    // Kept for the whole run because XDG_CONFIG_HOME points into it until the process ends.
    QTemporaryDir config;
    // The fixture objects are owned through unique_ptr, so cleanup() and individual tests can
    // reset them in a chosen order. listGoneMidCommand deletes the registry from inside a prompt
    // this way.
    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<DvrTreeWidgetManager> manager;
    std::unique_ptr<ScriptedPrompter> prompter;
};

void TestDeviceList::initTestCase()
{
    // Settings of this run only: copies of the suite running at the same
    // time must not see each other's stored values.
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    DvrProxy::registerMetaTypes();
    // A 200 ms tick and short connect and I/O timeouts make drops, reconnects and failed logins
    // show up well inside the tests' 10 to 30 second waits.
    ZeloConnectionManager::setTickIntervalMs(200);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 2000;
    ZeloChannel::setTimeouts(t);
}

void TestDeviceList::init()
{
    recorder.reset(new TestRecorder);
    // Camera indexes 0 to 3. After the settings below, the live tree shows indexes 0 to 2 and the
    // playback tree shows 0 and 2, which the later assertions on row counts and keys rely on.
    QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(4);
    cams[1].ext1 = 0x1;          // playback not permitted
    cams[2].ext1 = 0x40;         // offline
    // A thumbnail that does not decode makes the row fall back to the camera-kind icon, which
    // addShowsRecorderInBothTrees checks.
    cams[2].thumbnail = "not a picture";
    cams[3].permission = 1;      // hidden
    recorder->setCameras(cams);
    QVERIFY(recorder->listen());
    prompter.reset(new ScriptedPrompter);
    manager.reset(new DvrTreeWidgetManager);
}

// Order matters here. The recorders are cleared, the registry is deleted, deferred deletions are
// flushed so proxies queued with deleteLater actually go, and the core teardown on the worker is
// awaited. Only then are the prompter and the test recorder dropped.
void TestDeviceList::cleanup()
{
    if (manager)
        manager->clear();
    manager.reset();
    // deleteLater objects are deleted only when posted DeferredDelete events are delivered, and a
    // test slot returns without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(DvrProxy::waitForCoreTeardown());
    prompter.reset();
    recorder.reset();
    // The default password that newRecorderValues may store is removed, so it cannot change the
    // defaults seen by later tests.
    QSettings().remove(QStringLiteral("Devices/DefaultPassword"));
}

QTreeWidgetItem* TestDeviceList::liveRow(int id) const
{
    for (int i = 0; i < manager->liveTree()->topLevelItemCount(); ++i) {
        if (DeviceTreeRows::recorderOfRow(manager->liveTree()->topLevelItem(i)) == id)
            return manager->liveTree()->topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem* TestDeviceList::playbackRow(int id) const
{
    for (int i = 0; i < manager->playbackTree()->topLevelItemCount(); ++i) {
        if (DeviceTreeRows::recorderOfRow(manager->playbackTree()->topLevelItem(i)) == id)
            return manager->playbackTree()->topLevelItem(i);
    }
    return nullptr;
}

void TestDeviceList::select(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items)
{
    tree->clearSelection();
    for (QTreeWidgetItem* item : items)
        item->setSelected(true);
}

// The spy is connected before `run`, so a command that ends synchronously inside it is still
// caught. The result is the first argument of the first commandEnded. A timeout after 30 s gives
// false, the same as a refused command.
bool TestDeviceList::command(const std::function<void()>& run)
{
    QSignalSpy ended(manager.get(), &DvrTreeWidgetManager::commandEnded);
    run();
    if (!QTest::qWaitFor([&ended] { return !ended.isEmpty(); }, 30000))
        return false;
    return ended.first().first().toBool();
}

// Exactly one open form counts. With none, or with several left over, the result is null and the
// caller's QVERIFY fails.
AddDvrDialog* TestDeviceList::formUp() const
{
    const QList<AddDvrDialog*> forms = manager->findChildren<AddDvrDialog*>();
    return forms.size() == 1 ? forms.first() : nullptr;
}

// Registration alone is not enough. The wait lasts until the recorder's live row has camera
// children, that is, until the cameras were fetched from the recorder.
bool TestDeviceList::addAndWait(const Entry& e, int id)
{
    prompter->answerDialog(fill(e));
    if (!command([this] { manager->addDvr(); }))
        return false;
    return ProxyEventLog::waitFor([&] { return liveRow(id) && liveRow(id)->childCount() > 0; });
}

// --- adding -----------------------------------------------------------------------

void TestDeviceList::addShowsRecorderInBothTrees()
{
    QSignalSpy modified(manager.get(), &DvrTreeWidgetManager::sessionModified);
    // 1000 is the id of the first recorder added. recorderIds shows that ids go up in steps of
    // 1000.
    QVERIFY(addAndWait(entry(), 1000));
    // One sessionModified per successful add. The form was the only prompt, so no notice was
    // raised.
    QCOMPARE(modified.size(), 1);
    QCOMPARE(prompter->asked.size(), 1);   // the form only
    QCOMPARE(prompter->asked.first().title, QStringLiteral("Add NVR - Enter Device Information"));

    QTreeWidgetItem* live = liveRow(1000);
    QTreeWidgetItem* pb = playbackRow(1000);
    QVERIFY(live && pb);
    QCOMPARE(live->text(0), QStringLiteral("Lab"));
    QVERIFY(sameIcon(live->icon(0), ":/dvr.png"));
    QVERIFY(ProxyEventLog::waitFor([&] { return pb->childCount() == 2; }));
    // Camera 3 is hidden; camera 1 may not be played back.
    QCOMPARE(childTexts(live), (QStringList{"Camera 1", "Camera 2", "Camera 3"}));
    QCOMPARE(childTexts(pb), (QStringList{"Camera 1", "Camera 3"}));
    // Keys carry the camera index, not the row position. In the playback tree, the second row
    // holds index 2 because index 1 may not be played back.
    QCOMPARE(DeviceTreeRows::cameraOfRow(live->child(0)), CameraKey(1000, 0));
    QCOMPARE(DeviceTreeRows::cameraOfRow(live->child(1)), CameraKey(1000, 1));
    QCOMPARE(DeviceTreeRows::cameraOfRow(live->child(2)), CameraKey(1000, 2));
    QCOMPARE(DeviceTreeRows::cameraOfRow(pb->child(1)), CameraKey(1000, 2));
    // A recorder row has no camera key and a camera row has recorder id 0. That is how
    // DeviceTreeRows tells the two kinds of row apart.
    QCOMPARE(DeviceTreeRows::cameraOfRow(live), CameraKey());
    QCOMPARE(DeviceTreeRows::recorderOfRow(live->child(0)), 0);
    // A dragged camera row carries its key.
    {
        QTreeWidget* tree = manager->liveTree();
        // Row 1 under top-level row 0 is the second live camera, index 1.
        const QModelIndex index = tree->model()->index(1, 0, tree->model()->index(0, 0));
        std::unique_ptr<QMimeData> drag(tree->model()->mimeData({index}));
        QVERIFY(drag);
        // Qt's standard item-model drag format. For each index it streams the row, the column and
        // a map of role to value, which is read back here to find the key role.
        QByteArray bytes = drag->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
        QDataStream in(&bytes, QIODevice::ReadOnly);
        int row = -1;
        int column = -1;
        QMap<int, QVariant> roles;
        in >> row >> column >> roles;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(roles.value(DeviceTreeRows::CameraKeyRole).value<CameraKey>(), CameraKey(1000, 1));
    }
    QVERIFY(live->isExpanded());
    // Thumbnails scaled to 256 x 144; a picture that does not decode gives
    // the camera-kind icon (analog: low resolution).
    QVERIFY(ProxyEventLog::waitFor([&] { return manager->treeRows()->pendingThumbnails() == 0; }));
    // A single available size of 256 x 144 shows the decoded thumbnail was scaled before it became
    // the icon.
    QCOMPARE(live->child(0)->icon(0).availableSizes(), QList<QSize>{QSize(256, 144)});
    QCOMPARE(pb->child(0)->icon(0).availableSizes(), QList<QSize>{QSize(256, 144)});
    QVERIFY(sameIcon(live->child(2)->icon(0), ":/lowResCam.png"));
    // The offline camera is shown but disabled in the live tree only.
    QVERIFY(!(live->child(2)->flags() & Qt::ItemIsEnabled));
    QVERIFY(pb->child(1)->flags() & Qt::ItemIsEnabled);
    QCOMPARE(manager->numDvrs(), 1);
}

// A slot run by a tree's own signal in the middle of a tree update (here
// the expansion of a recorder row) may ask the device list anything.
void TestDeviceList::treeSignalsMayQueryTheList()
{
    // Both are -1 until the slot runs. The expected 3 cameras are the visible ones, with the
    // hidden camera left out, read while the rows are still being built.
    int recorders = -1;
    int cameras = -1;
    connect(manager->liveTree(), &QTreeWidget::itemExpanded, manager.get(), [&] {
        recorders = manager->numDvrs();
        cameras = manager->getAllCamerasCount(manager->liveTree());
    });
    QVERIFY(addAndWait(entry(), 1000));
    QCOMPARE(recorders, 1);
    QCOMPARE(cameras, 3);
}

void TestDeviceList::rowsFollowRecorderEvents()
{
    QVERIFY(addAndWait(entry(), 1000));
    QTreeWidgetItem* live = liveRow(1000);
    QTreeWidgetItem* pb = playbackRow(1000);
    auto wait = [&](std::function<bool()> done) { return ProxyEventLog::waitFor(std::move(done)); };

    // An IP camera without a picture, and one whose picture arrives after
    // its row was built.
    TestRecorder::Camera bare = TestRecorder::makeCameras(7).at(6);
    bare.type = 1;
    bare.thumbnail.clear();
    recorder->setCamera(bare);
    // With no thumbnail, the row's icon comes from the camera type. Type 1 gives the
    // high-resolution icon checked next.
    QVERIFY(wait([&] { return live->childCount() == 4; }));
    QCOMPARE(DeviceTreeRows::cameraOfRow(live->child(3)), CameraKey(1000, 6));
    QVERIFY(sameIcon(live->child(3)->icon(0), ":/highResCam.png"));
    TestRecorder::Camera extra = TestRecorder::makeCameras(6).at(5);
    recorder->setCamera(extra);
    QVERIFY(wait([&] { return live->childCount() == 5; }));
    QCOMPARE(DeviceTreeRows::cameraOfRow(live->child(3)), CameraKey(1000, 5));
    QVERIFY(wait([&] { return live->child(3)->icon(0).availableSizes() == QList<QSize>{QSize(256, 144)}; }));

    TestRecorder::Camera renamed = recorder->cameras().at(0);
    // The name arrives percent-encoded: %20 becomes a blank. The angle brackets are shown as
    // typed, not escaped, in both trees.
    renamed.nameToken = QStringLiteral("Front%20<Door>");
    recorder->setCamera(renamed);
    QVERIFY(wait([&] { return live->child(0)->text(0) == QLatin1String("Front <Door>"); }));
    QCOMPARE(pb->child(0)->text(0), QStringLiteral("Front <Door>"));

    TestRecorder::Camera off = recorder->cameras().at(0);
    off.ext1 = 0x40;
    recorder->setCamera(off);
    QVERIFY(wait([&] { return !(live->child(0)->flags() & Qt::ItemIsEnabled); }));

    // Removing cameras 5 and 6 takes the live tree back to the three rows from init().
    recorder->removeCamera(5);
    recorder->removeCamera(6);
    QVERIFY(wait([&] { return live->childCount() == 3; }));

    // The icons the rows show before the recorder goes away. A painted
    // icon leaves pixmaps in Qt's pixmap cache under its own key: the rows
    // rebuilt after the reconnect show the same icons, not new copies that
    // would add to that cache at every reconnect.
    QVERIFY(wait([&] { return manager->treeRows()->pendingThumbnails() == 0; }));
    // Cache keys are taken only after all thumbnails settled, so the comparison after the
    // reconnect is not made against a placeholder icon.
    const qint64 thumbnailKey = live->child(1)->icon(0).cacheKey();
    const qint64 cameraKindKey = live->child(2)->icon(0).cacheKey();
    QCOMPARE(live->child(1)->icon(0).availableSizes(), QList<QSize>{QSize(256, 144)});
    QVERIFY(sameIcon(live->child(2)->icon(0), ":/lowResCam.png"));

    // The recorder goes away: broken icon, rows collapsed and disabled.
    const quint16 port = recorder->port();
    recorder->close();
    QVERIFY(wait([&] { return sameIcon(live->icon(0), ":/brokenDvr.png"); }));
    QVERIFY(!live->isExpanded());
    // While the recorder is gone, its live row stays enabled but collapsed, while its playback row
    // and its camera rows are disabled.
    QVERIFY(live->flags() & Qt::ItemIsEnabled);
    QVERIFY(!(pb->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(live->child(1)->flags() & Qt::ItemIsEnabled));
    QVERIFY(sameIcon(pb->icon(0), ":/brokenDvr.png"));

    // ... and comes back.
    QVERIFY(recorder->listen(port));
    QVERIFY(wait([&] { return sameIcon(live->icon(0), ":/dvr.png") && live->isExpanded(); }));
    QVERIFY(pb->flags() & Qt::ItemIsEnabled);
    QVERIFY(live->child(1)->flags() & Qt::ItemIsEnabled);
    QVERIFY(wait([&] { return manager->treeRows()->pendingThumbnails() == 0; }));
    QCOMPARE(live->child(1)->icon(0).cacheKey(), thumbnailKey);
    QCOMPARE(live->child(2)->icon(0).cacheKey(), cameraKindKey);
}

void TestDeviceList::addRefusals()
{
    // Unreachable: nothing registered; the retry question, answered No.
    Entry e = entry();
    // A port nothing listens on, so the login fails and the retry question follows the form.
    e.port = QString::number(TestRecorderQueries::closedPort());
    prompter->answerDialog(fill(e));
    prompter->answer(QMessageBox::No);
    QVERIFY(!command([&] { manager->addDvr(); }));
    QCOMPARE(prompter->titles(), (QStringList{"Add NVR - Enter Device Information", "Login failed"}));
    QCOMPARE(manager->numDvrs(), 0);

    // Yes: the form again, with what was typed, taking input; Cancel ends.
    prompter->clear();
    e.password = QStringLiteral("typed");
    prompter->answerDialog(fill(e));
    prompter->answer(QMessageBox::Yes);
    QSignalSpy ended(manager.get(), &DvrTreeWidgetManager::commandEnded);
    manager->addDvr();
    // A failed connection can take up to the connect timeout, hence the 30 s wait for the second
    // prompt.
    QTRY_COMPARE_WITH_TIMEOUT(prompter->asked.size(), 2, 30000);
    QVERIFY(prompter->settled());
    AddDvrDialog* form = formUp();
    QVERIFY(form);
    // The form may still be disabled from the check that just failed. The test waits until it
    // takes input again before reading it.
    QTRY_VERIFY(form->isEnabled());
    QCOMPARE(form->passwordEdit()->text(), QStringLiteral("typed"));
    QCOMPARE(prompter->titles(), (QStringList{"Add NVR - Enter Device Information", "Login failed"}));
    // Cancelling the form brought back by the retry ends the command with false and registers
    // nothing.
    form->reject();
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QCOMPARE(manager->numDvrs(), 0);

    // An address of blanks only: the retry question and nothing else.
    prompter->clear();
    e = entry();
    e.ip = QStringLiteral("   ");
    prompter->answerDialog(fill(e));
    prompter->answer(QMessageBox::No);
    QVERIFY(!command([&] { manager->addDvr(); }));
    QCOMPARE(prompter->titles(), (QStringList{"Add NVR - Enter Device Information", "Login failed"}));
}

// A mistake the form can name gets its own box and nothing more: the form
// stays up with what was typed, to be corrected or cancelled.
void TestDeviceList::oneBoxPerMistake_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("box");
    QTest::newRow("same address and port") << " 127.0.0.1 " << "admin" << "1234" << "Repeated IP Address";
    QTest::newRow("login refused") << "127.0.0.1" << "admin" << "wrong" << "Login Failed";
    QTest::newRow("blank in user") << "127.0.0.1" << "ad min" << "1234" << "Invalid Login Information";
}

void TestDeviceList::oneBoxPerMistake()
{
    QFETCH(QString, ip);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, box);
    // The duplicate case first registers a recorder at the same address with the check stubbed to
    // usable. An empty function then puts the real check back.
    if (box == QLatin1String("Repeated IP Address")) {
        manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
        QVERIFY(populated(*manager, entry().ip, entry().port, "admin", "1234", "Lab", -1));
        manager->setConnectionCheck({});
    }
    const int before = manager->numDvrs();
    QSignalSpy ended(manager.get(), &DvrTreeWidgetManager::commandEnded);
    Entry e = entry();
    e.ip = ip;
    e.user = user;
    e.password = password;
    prompter->answerDialog(fill(e));
    manager->addDvr();
    QTRY_COMPARE_WITH_TIMEOUT(prompter->asked.size(), 2, 20000);
    QVERIFY(prompter->settled());
    // One pass of the event loop, so that a further box or a command end queued after the
    // mistake's box would be counted below.
    QCoreApplication::processEvents();
    QCOMPARE(prompter->titles(), (QStringList{"Add NVR - Enter Device Information", box}));
    QCOMPARE(manager->numDvrs(), before);
    AddDvrDialog* form = formUp();
    QVERIFY(form && form->isEnabled());
    QCOMPARE(form->passwordEdit()->text(), password);
    // The command is still open: the form remains up with the typed password, and commandEnded has
    // not been emitted.
    QCOMPARE(ended.size(), 0);
}

void TestDeviceList::newRecorderValues_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("registered");   // ip, port, user, password, name; empty: refused
    // Blanks anywhere in the address and port are removed ("50 000" becomes 50000). The name is
    // kept exactly as typed, leading blank included.
    QTest::newRow("blanks leave address and port") << " 127.0. 0.1" << "50 000" << "admin" << "1234" << " My NVR"
                                                  << QStringList{"127.0.0.1", "50000", "admin", "1234", " My NVR"};
    // An empty port becomes 50000, an empty user admin, an empty name the address, and an empty
    // password the program's default password.
    QTest::newRow("empty fields get defaults") << "127.0.0.1" << "" << "" << "" << ""
                                              << QStringList{"127.0.0.1", "50000", "admin", "<default>", "127.0.0.1"};
    // An empty password takes the default stored under Devices/DefaultPassword when one is
    // present.
    QTest::newRow("default password from the store") << "127.0.0.1" << "1" << "admin" << "" << "n"
                                                    << QStringList{"127.0.0.1", "1", "admin", "stored", "n"};
    // A blank, line feed or carriage return in the user or password is refused before any
    // connection is tried.
    QTest::newRow("blank in user") << "127.0.0.1" << "1" << "ad min" << "1234" << "n" << QStringList();
    QTest::newRow("blank in password") << "127.0.0.1" << "1" << "admin" << "12 34" << "n" << QStringList();
    QTest::newRow("line feed in password") << "127.0.0.1" << "1" << "admin" << "1234\nlogout" << "n" << QStringList();
    QTest::newRow("carriage return in user") << "127.0.0.1" << "1" << "admin\r" << "1234" << "n" << QStringList();
}

void TestDeviceList::newRecorderValues()
{
    QFETCH(QStringList, registered);
    QStringList checked;
    // The stub records what the check received, so the test can confirm that the values used for
    // the connection equal the ones registered.
    manager->setConnectionCheck([&](QString ip, QString port, QString user, QString password) {
        checked = QStringList{ip, port, user, password};
        return int(DvrProxy::CHECK_USABLE);
    });
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, name);
    // The stored default is written only for the row that expects it. cleanup() removes it again.
    if (registered.value(3) == QLatin1String("stored"))
        QSettings().setValue(QStringLiteral("Devices/DefaultPassword"), QStringLiteral("stored"));
    const bool added = populated(*manager, ip, port, user, password, name, -1);
    QCOMPARE(added, !registered.isEmpty());
    if (registered.isEmpty()) {
        QVERIFY(checked.isEmpty());   // never reaches the recorder
        QCOMPARE(prompter->asked.size(), 1);
        QVERIFY(prompter->asked.first().text.contains(QStringLiteral("blanks or line breaks")));
        return;
    }
    auto* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
    QVERIFY(proxy);
    // "<default>" stands for whatever DeviceListSettings returns, so the test does not fix that
    // password's value.
    if (registered.at(3) == QLatin1String("<default>"))
        registered[3] = DeviceListSettings::defaultRecorderPassword();
    QVERIFY(!registered.at(3).isEmpty());
    QCOMPARE(
        (QStringList{proxy->ipAddress(), proxy->port(), proxy->userName(), proxy->password(), proxy->deviceName()}),
        registered);
    // The check receives address, port, user and password, but not the name.
    QCOMPARE(checked, registered.mid(0, 4));
    QCOMPARE(liveRow(1000)->text(0), registered.at(4));
}

void TestDeviceList::recorderIds()
{
    // Ids go up by 1000 and are not reused: 2000 is removed and the next recorder gets 3000. After
    // clear() the count goes on with 4000.
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    QVERIFY(populated(*manager, "127.0.0.1", "1", "a", "b", "one", -1));
    QVERIFY(populated(*manager, "127.0.0.1", "2", "a", "b", "two", -1));
    QVERIFY(manager->getDvrProxy(1000) && manager->getDvrProxy(2000));
    prompter->answer(QMessageBox::Yes);
    select(manager->liveTree(), {liveRow(2000)});
    QVERIFY(command([&] { manager->removeDvr(); }));
    QVERIFY(!manager->getDvrProxy(2000));
    QVERIFY(populated(*manager, "127.0.0.1", "3", "a", "b", "three", -1));
    QVERIFY(manager->getDvrProxy(3000));
    manager->clear();
    QCOMPARE(manager->numDvrs(), 0);
    QCOMPARE(manager->playbackTree()->topLevelItemCount(), 0);
    QVERIFY(populated(*manager, "127.0.0.1", "4", "a", "b", "four", -1));
    QVERIFY(manager->getDvrProxy(4000));

    // Restored recorders keep their ids; a new one continues after the largest.
    DvrTreeWidgetManager fresh;
    int check = DvrProxy::CHECK_FAILED;
    fresh.setConnectionCheck([&](QString, QString, QString, QString) { return check; });
    // Restored ids are kept whatever the check answers. A failed check still registers the
    // recorder, and a refused login registers it too while returning false.
    QVERIFY(populated(fresh, "127.0.0.1", "5", "a", "b", "five", 3000));
    check = DvrProxy::CHECK_LOGIN_REFUSED;
    QVERIFY(!populated(fresh, "127.0.0.1", "6", "a", "b", "six", 1000));   // registered, unconnected
    check = DvrProxy::CHECK_USABLE;
    // The new recorder gets 4000, which is 1000 past the largest restored id, 3000.
    QVERIFY(populated(fresh, "127.0.0.1", "7", "a", "b", "seven", -1));
    QVERIFY(fresh.getDvrProxy(4000));
    QVERIFY(sameIcon(fresh.liveTree()->topLevelItem(0)->icon(0), ":/brokenDvr.png"));
    QVERIFY(sameIcon(fresh.liveTree()->topLevelItem(1)->icon(0), ":/brokenDvr.png"));
    // The recorder whose login was refused has no core proxy, while the one whose check merely
    // failed keeps one.
    QVERIFY(!qobject_cast<DvrProxy*>(fresh.getDvrProxy(1000))->coreProxy());
    QVERIFY(qobject_cast<DvrProxy*>(fresh.getDvrProxy(3000))->coreProxy());
    fresh.clear();
}

// A recorder the program adds by itself, with the real check (on the
// recorder worker): the answer is the check's, and comes with it; none when
// the list went first.
void TestDeviceList::addedByProgramAnswersAfterTheCheck()
{
    // The registry's own check is removed, so the real check runs. The core check stub blocks on
    // the semaphore until the test releases it, so the moment of the answer is under the test's
    // control.
    manager->setConnectionCheck({});
    QSemaphore release;
    eErrorType coreAnswer = ERR_NONE;
    DvrProxy::setCoreCheck([&](QString, QString, QString, QString) {
        release.acquire();
        return coreAnswer;
    });
    QList<bool> answers;
    auto answer = [&answers](bool connects) { answers << connects; };
    manager->populateWidget("127.0.0.1", "2", "a", "b", "Other", -1, answer);
    // populateWidget returns before the check has answered, so the callback has not run yet.
    QVERIFY(answers.isEmpty());
    release.release();
    QTRY_COMPARE(answers, QList<bool>({true}));
    QVERIFY(manager->getDvrProxy(1000));

    // A failed connection answers false and registers nothing: the count stays at 1.
    coreAnswer = ERR_CONNECTION_FAILED;
    manager->populateWidget("127.0.0.1", "3", "a", "b", "Third", -1, answer);
    release.release();
    QTRY_COMPARE(answers, QList<bool>({true, false}));
    QCOMPARE(manager->numDvrs(), 1);

    coreAnswer = ERR_NONE;
    manager->populateWidget("127.0.0.1", "4", "a", "b", "Fourth", -1, answer);
    // The registry is deleted while the third check is blocked. After release, the worker is
    // drained and posted events are delivered, and no third answer arrives.
    manager.reset();
    release.release();
    QVERIFY(RecorderWorker::waitForIdle(30000));
    QCoreApplication::sendPostedEvents();
    // The real core check is restored for the tests that follow.
    DvrProxy::setCoreCheck({});
    QCOMPARE(answers.size(), 2);
}

// --- removing and editing -----------------------------------------------------------

void TestDeviceList::removeResults()
{
    // The name carries markup, so the questions below can show it escaped rather than rendered.
    QVERIFY(addAndWait(entry(QStringLiteral("<b>Lab</b>")), 1000));
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    QVERIFY(populated(*manager, "127.0.0.1", "2", "a", "b", "Other", -1));
    QSignalSpy removed(manager.get(), &DvrTreeWidgetManager::removedDVRProxy);
    QSignalSpy modified(manager.get(), &DvrTreeWidgetManager::sessionModified);

    // Nothing selected; camera rows only.
    prompter->clear();
    manager->liveTree()->clearSelection();
    QVERIFY(!command([&] { manager->removeDvr(); }));
    select(manager->liveTree(), {liveRow(1000)->child(0)});
    // A selection of camera rows only counts as no recorder. Each of the two attempts raised one
    // box.
    QVERIFY(!command([&] { manager->removeDvr(); }));
    QCOMPARE(prompter->asked.size(), 2);
    QCOMPARE(prompter->asked.at(1).text, QStringLiteral("Please select a NVR to remove."));

    // Two recorders, both declined: nothing removed, and that is reported.
    prompter->clear();
    select(manager->liveTree(), {liveRow(1000), liveRow(2000)});
    prompter->answer(QMessageBox::No);
    prompter->answer(QMessageBox::No);
    // One question per selected recorder. Declining both ends the command with false.
    QVERIFY(!command([&] { manager->removeDvr(); }));
    QCOMPARE(prompter->asked.size(), 2);
    QVERIFY(prompter->asked.first().text.contains(QStringLiteral("&lt;b&gt;Lab&lt;/b&gt;")));
    QCOMPARE(manager->numDvrs(), 2);

    // The question is one sentence for translators: the name goes where the
    // language puts it.
    {
        // Registers the compiled-in resources that hold ":/german.qm"; without them, the load
        // below fails.
        Q_INIT_RESOURCE(catalogues);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/german.qm")));
        QCoreApplication::installTranslator(&german);
        prompter->clear();
        select(manager->liveTree(), {liveRow(1000)});
        prompter->answer(QMessageBox::No);
        QVERIFY(!command([&] { manager->removeDvr(); }));
        // The translator is removed right after the command, so the later prompts in this test are
        // in English.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(prompter->asked.size(), 1);
        QVERIFY2(prompter->asked.first().text.contains(
                     QString::fromUtf8("M\u00f6chten Sie den NVR &lt;b&gt;Lab&lt;/b&gt; wirklich entfernen?")),
                 qPrintable(prompter->asked.first().text));
    }

    // Refused by the live view.
    prompter->clear();
    {
        QObject liveView;
        // The guard refuses every proxy and lives only as long as liveView.
        manager->addRemovalGuard(&liveView, [](DvrProxy*) { return false; });
        prompter->answer(QMessageBox::Yes);
        select(manager->liveTree(), {liveRow(2000)});
        QVERIFY(!command([&] { manager->removeDvr(); }));
        // Both boxes have the same title: the removal question, then the refusal.
        QCOMPARE(prompter->titles(), (QStringList{"Remove NVR", "Remove NVR"}));
        QVERIFY(prompter->asked.at(1).text.contains(QStringLiteral("cannot be removed")));
    }   // a guard whose owner is gone refuses nothing
    QCOMPARE(removed.size(), 0);
    QCOMPARE(modified.size(), 0);

    // One declined, one removed: true; both rows of the removed one go.
    prompter->clear();
    QPointer<QObject> proxy = manager->getDvrProxy(2000);
    // A plain copy of the address, compared with the signal's argument even after the proxy is
    // deleted. The QPointer alone would be null by then.
    QObject* const removedProxy = proxy.data();   // released while the command is waited for
    QSignalSpy closing(proxy.data(), SIGNAL(connectionClosed()));
    QSignalSpy closing2(proxy.data(), SIGNAL(connectionClosedPhaseTwo()));
    select(manager->liveTree(), {liveRow(1000), liveRow(2000)});
    prompter->answer(QMessageBox::No);
    prompter->answer(QMessageBox::Yes);
    QVERIFY(command([&] { manager->removeDvr(); }));
    QCOMPARE(removed.size(), 1);
    // The pointer is read straight out of the variant's storage and compared as an address,
    // without touching the object it pointed to.
    QCOMPARE(*static_cast<QObject* const*>(removed.first().first().constData()), removedProxy);
    QCOMPARE(closing.size(), 1);
    QCOMPARE(closing2.size(), 1);
    QCOMPARE(modified.size(), 1);
    QVERIFY(!playbackRow(2000) && !liveRow(2000));
    QVERIFY(liveRow(1000) && playbackRow(1000));
    // The proxy is released with deleteLater, so it goes only once deferred deletions are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!proxy);
}

// A recorder a backup still needs stays, and the removal stops there;
// clearing the list cancels the backups first; the list deletes them.
void TestDeviceList::backupHoldsItsRecorders()
{
    // Stored recorders whose login is refused: rows without connections.
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_LOGIN_REFUSED); });
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!populated(*manager, QStringLiteral("127.0.0.%1").arg(i + 1), QStringLiteral("50000"),
                           QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("R%1").arg(i),
                           (i + 1) * 1000));
    }
    bool gone = false;
    // setBackups passes ownership to the registry. The gone flag shows that the registry, not the
    // test, deletes the fake.
    auto* backups = new FakeBackups;
    backups->gone = &gone;
    backups->held = {2000};
    manager->setBackups(backups);

    QSignalSpy removed(manager.get(), &DvrTreeWidgetManager::removedDVRProxy);
    // Three recorders and two Yes answers. The first goes. The second is held, so its box names R1
    // and the command stops before the third question.
    select(manager->liveTree(), {liveRow(1000), liveRow(2000), liveRow(3000)});
    prompter->answer(QMessageBox::Yes);
    prompter->answer(QMessageBox::Yes);
    QVERIFY(command([&] { manager->removeDvr(); }));   // the first went
    QCOMPARE(prompter->titles(), (QStringList{"Remove NVR", "Remove NVR", "Unable to remove NVR"}));
    QVERIFY(prompter->asked.last().text.contains(QStringLiteral("R1")));
    QCOMPARE(backups->shown, 1);
    QCOMPARE(removed.size(), 1);
    QVERIFY(!liveRow(1000));
    QVERIFY(liveRow(2000) && liveRow(3000));   // the third was not asked about

    backups->held = {2000};
    // clear() cancels the held backups first (cancelled becomes 1) and empties the registry, but
    // keeps the backups object until the registry itself is deleted.
    manager->clear();
    QCOMPARE(backups->cancelled, 1);
    QCOMPARE(manager->numDvrs(), 0);
    QVERIFY(!gone);
    manager.reset();
    QVERIFY(gone);
}

void TestDeviceList::editNameOrLogin()
{
    QVERIFY(addAndWait(entry(), 1000));
    QPointer<QObject> proxy = manager->getDvrProxy(1000);

    // Nothing changed.
    select(manager->liveTree(), {liveRow(1000), liveRow(1000)->child(0)});
    prompter->answerDialog(fill(entry()));
    QVERIFY(!command([&] { manager->editDvr(); }));

    // The name only: same id, same proxy, both rows renamed.
    prompter->answerDialog(fill(entry(QStringLiteral("Renamed"))));
    QVERIFY(command([&] { manager->editDvr(); }));
    QCOMPARE(manager->getDvrProxy(1000), proxy.data());
    QCOMPARE(liveRow(1000)->text(0), QStringLiteral("Renamed"));
    QCOMPARE(playbackRow(1000)->text(0), QStringLiteral("Renamed"));

    // A new password: replaced without the removal question, with a new id.
    recorder->setCredentials(QStringLiteral("admin"), QStringLiteral("5678"));
    prompter->clear();
    Entry e = entry(QStringLiteral("Renamed"));
    e.password = QStringLiteral("5678");
    select(manager->liveTree(), {liveRow(1000)});
    prompter->answerDialog(fill(e));
    QVERIFY(command([&] { manager->editDvr(); }));
    QCOMPARE(prompter->titles(), QStringList{"Add NVR - Enter Device Information"});
    // A changed login replaces the proxy: 1000 is gone and the replacement takes the next id,
    // 2000.
    QVERIFY(!manager->getDvrProxy(1000));
    QCOMPARE(manager->numDvrs(), 1);
    auto* replaced = qobject_cast<DvrProxy*>(manager->getDvrProxy(2000));
    QVERIFY(replaced);
    QCOMPARE(replaced->password(), QStringLiteral("5678"));
    QVERIFY(ProxyEventLog::waitFor([&] { return liveRow(2000)->childCount() == 3; }));

    // Two recorder rows selected.
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    QVERIFY(populated(*manager, "127.0.0.1", "2", "a", "b", "Other", -1));
    prompter->clear();
    select(manager->liveTree(), {liveRow(2000), liveRow(3000)});
    QVERIFY(!command([&] { manager->editDvr(); }));
    QCOMPARE(prompter->asked.first().text, QStringLiteral("Please select one NVR to edit at one time."));
}

void TestDeviceList::editKeepsRecorderWhenReplacementFails()
{
    QVERIFY(addAndWait(entry(), 1000));
    QPointer<QObject> proxy = manager->getDvrProxy(1000);

    // The new password is refused: the recorder stays as it was.
    Entry e = entry();
    // The refused password keeps the form up for a correction. Cancelling it ends with false and
    // leaves the old proxy in place.
    e.password = QStringLiteral("wrong");
    select(manager->liveTree(), {liveRow(1000)});
    prompter->clear();
    prompter->answerDialog(fill(e));
    QSignalSpy ended(manager.get(), &DvrTreeWidgetManager::commandEnded);
    manager->editDvr();
    QTRY_COMPARE_WITH_TIMEOUT(prompter->asked.size(), 2, 30000);
    QVERIFY(prompter->settled());
    QCOMPARE(prompter->titles(), (QStringList{"Add NVR - Enter Device Information", "Login Failed"}));
    AddDvrDialog* form = formUp();   // up for a correction
    QVERIFY(form);
    QTRY_VERIFY(form->isEnabled());
    form->reject();
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QCOMPARE(manager->getDvrProxy(1000), proxy.data());
    QCOMPARE(manager->numDvrs(), 1);

    // The values work but the old recorder may not go: no duplicate either.
    QObject liveView;
    // The login now works, but the guard blocks removing the old recorder. The counts of one proxy
    // and one playback row show that no replacement was left registered beside it.
    manager->addRemovalGuard(&liveView, [](DvrProxy*) { return false; });
    recorder->setCredentials(QStringLiteral("admin"), QStringLiteral("5678"));
    e.password = QStringLiteral("5678");
    prompter->clear();
    prompter->answerDialog(fill(e));
    QVERIFY(!command([&] { manager->editDvr(); }));
    QCOMPARE(prompter->titles(), (QStringList{"Add NVR - Enter Device Information", "Remove NVR"}));
    QCOMPARE(manager->numDvrs(), 1);
    QCOMPARE(manager->playbackTree()->topLevelItemCount(), 1);
    QCOMPARE(manager->getDvrProxy(1000), proxy.data());
}

// The device list deleted while a command's form, question or check is up:
// nothing of the command runs afterwards, nothing more is asked.
void TestDeviceList::listGoneMidCommand_data()
{
    // "during" is the title of the prompt that is up when the registry is deleted. An empty value
    // means the deletion happens while the connection check is blocked instead.
    QTest::addColumn<QString>("during");
    QTest::newRow("form") << "Add NVR - Enter Device Information";
    QTest::newRow("retry question") << "Login failed";
    QTest::newRow("removal question") << "Remove NVR";
    QTest::newRow("check") << "";
}

void TestDeviceList::listGoneMidCommand()
{
    QFETCH(QString, during);
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    // Recorder 1000 is registered first, so the removal case has a row to select.
    QVERIFY(populated(*manager, "127.0.0.1", "2", "a", "b", "Other", -1));
    QSignalSpy ended(manager.get(), &DvrTreeWidgetManager::commandEnded);
    QSignalSpy removed(manager.get(), &DvrTreeWidgetManager::removedDVRProxy);
    QPointer<DvrTreeWidgetManager> list(manager.get());
    QSemaphore release;
    if (during.isEmpty()) {
        manager->setConnectionCheck({});
        DvrProxy::setCoreCheck([&release](QString, QString, QString, QString) {
            release.acquire();
            return ERR_LOGIN_FAILED;
        });
    } else {
        // Runs while a prompt is up. When the named prompt shows, the registry is deleted from
        // inside it.
        prompter->whileUp = [&](const ScriptedPrompter::Prompt& p) {
            if (p.title == during)
                manager.reset();
        };
    }
    if (during == QLatin1String("Remove NVR")) {
        select(manager->liveTree(), {liveRow(1000)});
        prompter->answer(QMessageBox::Yes);
        manager->removeDvr();
    } else {
        // A failed check makes the retry question follow the form.
        if (during == QLatin1String("Login failed"))
            manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_FAILED); });
        prompter->answerDialog(fill(entry()));
        prompter->answer(QMessageBox::Yes);
        manager->addDvr();
    }
    // In the check case the form was answered and the check is blocked on the worker. The registry
    // is deleted before the check is released, then the worker is drained.
    if (during.isEmpty()) {
        QVERIFY(prompter->settled());   // the form was answered; the check runs
        QVERIFY(manager);
        manager.reset();
        release.release();
        QVERIFY(RecorderWorker::waitForIdle(30000));
    }
    QVERIFY(prompter->settled());
    QCoreApplication::sendPostedEvents();
    DvrProxy::setCoreCheck({});
    prompter->whileUp = nullptr;
    // No command end, no removal, and the last prompt is the one that was up when the registry
    // went, so nothing was asked afterwards.
    QVERIFY(!list);
    QCOMPARE(ended.size(), 0);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(prompter->titles().last(), during.isEmpty() ? QStringLiteral("Add NVR - Enter Device Information") : during);
}

void TestDeviceList::upgradeNoticeOncePerRecorder()
{
    recorder->setVersion(1, 4, 0);   // live viewing only
    QVERIFY(addAndWait(entry(QStringLiteral("Old <NVR>")), 1000));
    // The second prompt after the form is the upgrade notice, which names the recorder with its
    // markup escaped.
    QVERIFY(ProxyEventLog::waitFor([&] { return prompter->asked.size() == 2; }));
    QCOMPARE(prompter->asked.at(1).title, QStringLiteral("NVR Software Upgrade Required"));
    QVERIFY(prompter->asked.at(1).text.contains(QStringLiteral("Old &lt;NVR&gt;")));

    auto* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
    QSignalSpy ready(proxy, &DvrProxy::dvrReady);
    // Dropping the connections forces a reconnect and a new dvrReady. The notice count stays at
    // two, so the notice is shown only once per recorder.
    recorder->dropConnections();
    QVERIFY(ready.wait(20000));
    QCoreApplication::processEvents();
    QCOMPARE(prompter->asked.size(), 2);
}

// The notices that come with a recorder's login (its version changed, it
// plays back no more) wait while another box is up, then show one by one.
void TestDeviceList::loginNoticesWaitForTheBoxUp()
{
    QVERIFY(addAndWait(entry(), 1000));
    auto* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
    QVERIFY(prompter->settled());
    prompter->clear();
    bool firstUp = true;
    // Keeps the "First" box up until firstUp is cleared, so the login notices have to wait behind
    // it.
    prompter->upUntil = [&firstUp] { return !firstUp; };
    Prompter::instance().inform(nullptr, QStringLiteral("First"), QStringLiteral("Up"));

    QSignalSpy versionChanged(proxy->coreProxy(), &ZeloDvrProxy::serverVersionChanged);
    QSignalSpy ready(proxy, &DvrProxy::dvrReady);
    recorder->setVersion(1, 4, 0);   // live viewing only
    recorder->dropConnections();
    QVERIFY(ready.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(versionChanged.size(), 1, 10000);
    // A pass of the event loop after both reached the GUI thread.
    bool passed = false;
    // A zero-time timer runs only after the events queued before it, so by then both signals have
    // been handled on the GUI thread.
    QTimer::singleShot(0, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("First")});

    firstUp = false;
    QVERIFY(prompter->settled());
    QStringList titles = prompter->titles();
    // Only the order of the two notices after "First" is left open, so they are sorted before
    // comparing.
    std::sort(titles.begin() + 1, titles.end());
    QCOMPARE(titles, (QStringList{QStringLiteral("First"), QStringLiteral("NVR Software Upgrade Required"),
                                  QStringLiteral("Some Features Not Available")}));
}

// --- queries and ticker -------------------------------------------------------------

void TestDeviceList::queries()
{
    QVERIFY(addAndWait(entry(), 1000));
    QTreeWidget* live = manager->liveTree();
    QTreeWidgetItem* row = liveRow(1000);

    // A camera row (index 1) and its recorder row are selected. The selected camera comes first
    // and the recorder's other cameras follow, with no duplicate. The count query adds 1 + 3 = 4.
    select(live, {row->child(1), row});
    QList<CameraKey> keys;
    QList<QString> names;
    QCOMPARE(manager->getSelectedCameras(live, keys, names), 3);
    QCOMPARE(keys, (QList<CameraKey>{CameraKey(1000, 1), CameraKey(1000, 0), CameraKey(1000, 2)}));
    QCOMPARE(names.first(), QStringLiteral("Lab: Camera 2"));
    QCOMPARE(manager->getSelectedCamerasCount(live), 4);
    QList<DeviceTreeRows::Row> selected;
    QCOMPARE(manager->getSelectedItems(live, selected), 2);
    QCOMPARE(selected.size(), 2);
    // The items come back with the camera row first, as they were selected. The recorder row has
    // an invalid camera key.
    QCOMPARE(selected.at(0).camera, CameraKey(1000, 1));
    QCOMPARE(selected.at(0).recorderId, 1000);
    QVERIFY(!selected.at(1).camera.isValid());
    QCOMPARE(selected.at(1).recorderId, 1000);
    QVERIFY(manager->checkForDVRSelection(live));

    keys.clear();
    QCOMPARE(manager->getAllCameras(manager->playbackTree(), keys), 2);
    // A key already held is skipped: the names go with the keys added only,
    // in the tree's order.
    keys = {CameraKey(1000, 1)};
    names.clear();
    QCOMPARE(manager->getAllCameras(live, keys, names), 2);
    QCOMPARE(keys, (QList<CameraKey>{CameraKey(1000, 1), CameraKey(1000, 0), CameraKey(1000, 2)}));
    QCOMPARE(names, (QList<QString>{QStringLiteral("Lab: Camera 1"), QStringLiteral("Lab: Camera 3")}));
    QCOMPARE(manager->getAllCamerasCount(live), 3);
    QVERIFY(manager->cameraUsable(CameraKey(1000, 0)));
    QVERIFY(!manager->cameraUsable(CameraKey(1000, 2)));   // offline
    QVERIFY(!manager->cameraUsable(CameraKey(5000, 0)));
    QVERIFY(!manager->cameraUsable(CameraKey()));
    // Queried by top-level row position. Position 4 does not exist and reads as offline.
    QVERIFY(manager->isDVROnline(live, 0));
    QVERIFY(!manager->isDVROnline(live, 4));

    QList<QString> dvrNames;
    // The prefilled 7 is replaced rather than appended to: the list comes back as the single row
    // 0.
    QList<int> rows{7};
    QCOMPARE(manager->getAllDVRCountForBackup(live, dvrNames, rows), 1);
    QCOMPARE(rows, QList<int>{0});
    QList<int> numbers;
    QList<QString> camNames;
    QCOMPARE(manager->getCamerasOfDVRForBackup(live, 0, numbers, camNames), 3);
    QCOMPARE(numbers, (QList<int>{0, 1, 2}));

    prompter->clear();
    live->clearSelection();
    QVERIFY(!manager->checkForDVRSelection(live));
    QCOMPARE(prompter->asked.first().title, QStringLiteral("Warning"));
}

void TestDeviceList::tickerDrivesIntervalAndCollector()
{
    QVERIFY(addAndWait(entry(), 1000));
    auto* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
    // The interval reaches the core proxy in seconds: an updateTime of -1 gives 0 (off), 30
    // minutes gives 1800, and 5 minutes gives 300.
    QueuedSpy interval(proxy->coreProxy(), SIGNAL(thumbnailUpdateIntervalChanged(int)));
    manager->ticker()->setTickMs(20);

    // The live preferences drive the ticker: a change made by the dialog's
    // Apply or by reloading the store reaches it.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                    Preferences::settingsApplication());
    store.setValue(QStringLiteral("version"), 1);
    store.setValue(QStringLiteral("Thumbnails/updateTime"), 30);
    store.sync();
    Preferences prefs;
    prefs.setValue("updateTime", -1);
    QVERIFY(interval.wait(1, 10000));
    QCOMPARE(interval.last().first().toInt(), 0);
    prefs.setValue("updateTime", 30);
    QVERIFY(interval.wait(2, 10000));
    QCOMPARE(interval.last().first().toInt(), 1800);
    // The store is changed behind the live object's back. Only loadPreferences() brings the 5
    // minutes into effect and on to the ticker.
    store.setValue(QStringLiteral("Thumbnails/updateTime"), 5);
    store.sync();
    prefs.loadPreferences();
    QVERIFY(interval.wait(3, 10000));
    QCOMPARE(interval.last().first().toInt(), 300);

    // The ticks sweep the deletion list.
    QPointer<DvrStream> handle = new DvrStream(nullptr, proxy, 0, DvrProxy::STREAM_RES_LOW);
    handle->close();
    QVERIFY(ProxyEventLog::waitFor([&] { return !handle; }, 10000));
}

void TestDeviceList::tickerReportsPreferenceChanges()
{
    // A timer of the GUI thread, not a thread of its own.
    QCOMPARE(manager->ticker()->thread(), QThread::currentThread());
    QVERIFY(manager->ticker()->isActive());

    int minutes = 30;
    // A separate ticker with its own minute source. Its first tick reports no change from 30.
    DeviceListTicker ticker;
    ticker.setUpdateTimeSource([&minutes] { return minutes; });
    QSignalSpy changed(&ticker, &DeviceListTicker::thumbnailPreferenceChanged);
    QSignalSpy ticked(&ticker, &DeviceListTicker::ticked);
    ticker.tick();
    QCOMPARE(changed.size(), 0);
    // The value is sampled once per tick. -1 is seen on the next tick and reported once, and the
    // tick after it finds the same value.
    minutes = -1;   // changed between two ticks: reported once
    ticker.tick();
    ticker.tick();
    QCOMPARE(changed.size(), 1);
    minutes = 5;
    minutes = -1;   // back where it was by the next tick: nothing to reload
    ticker.tick();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ticked.size(), 4);
}

// The connection checks and the teardown of core proxies run one after
// another on one long-lived worker, neither on the GUI thread nor on a
// thread started for each.
void TestDeviceList::checksAndTeardownShareOneWorker()
{
    QList<QPointer<QThread>> checkThreads;
    // Each check records its thread. A QPointer shows whether that thread still exists after the
    // checks returned.
    DvrProxy::setCoreCheck([&checkThreads](QString, QString, QString, QString) {
        checkThreads.append(QThread::currentThread());
        return ERR_NONE;
    });
    const Entry e = entry();
    QList<int> results;
    for (int i = 0; i < 2; ++i)
        DvrProxy::checkConnection(e.ip, e.port, e.user, e.password, manager.get(), [&results](int r) { results << r; });
    QTRY_COMPARE(results, (QList<int>{DvrProxy::CHECK_USABLE, DvrProxy::CHECK_USABLE}));
    DvrProxy::setCoreCheck({});
    QCOMPARE(checkThreads.size(), 2);
    QVERIFY(checkThreads.at(0));   // still running after the check returned
    QCOMPARE(checkThreads.at(0).data(), checkThreads.at(1).data());
    QCOMPARE(checkThreads.at(0).data(), RecorderWorker::thread());
    QVERIFY(checkThreads.at(0).data() != QThread::currentThread());

    // A proxy made outside the registry. The core proxy's destroyed signal records where the
    // teardown ran.
    auto* proxy = new DvrProxy(e.ip, e.port, e.user, e.password, e.name, 1000);
    proxy->connectToDvr();
    // Atomic because the destroyed slot runs on the worker thread while the test thread reads it.
    std::atomic<QThread*> teardownThread{nullptr};
    QObject::connect(proxy->coreProxy(), &QObject::destroyed, [&teardownThread] {
        teardownThread = QThread::currentThread();
    });
    delete proxy;
    QVERIFY(DvrProxy::waitForCoreTeardown());
    QCOMPARE(teardownThread.load(), RecorderWorker::thread());
}

void TestDeviceList::treesAndForm()
{
    QVERIFY(addAndWait(entry(), 1000));
    QTreeWidget* live = manager->liveTree();
    live->resize(300, 400);
    live->show();
    // A right double-click neither emits doubleClick nor collapses the row. A left one emits once
    // and also leaves it expanded.
    QSignalSpy clicks(manager.get(), &DvrTreeWidgetManager::doubleClick);
    QTreeWidgetItem* row = liveRow(1000);
    const QPoint at = live->visualItemRect(row).center();
    QTest::mouseDClick(live->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(clicks.size(), 0);
    QVERIFY(row->isExpanded());
    QTest::mouseDClick(live->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(row->isExpanded());
    QCOMPARE(live->headerItem()->text(0), QStringLiteral("Devices"));
    // Tree rows show icons at 60 x 40.
    QCOMPARE(live->iconSize(), QSize(60, 40));
    live->hide();

    AddDvrDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add NVR - Enter Device Information"));
    QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.deviceNameEdit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(dialog.ipAddressEdit()->echoMode(), QLineEdit::Normal);
    // The form says what an empty password means.
    QVERIFY(dialog.passwordEdit()->placeholderText().contains(QStringLiteral("default")));
    // The form has no minimize button.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    dialog.show();
    dialog.userNameEdit()->setFocus();
    // Return in the user field accepts the form, and Escape rejects it.
    QTest::keyClick(dialog.userNameEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestDeviceList)
// A registry deleted without clear() (a program ending) takes its recorders
// with it: no proxy thread may go on talking to the recorder afterwards.
void TestDeviceList::goingClosesItsRecorders()
{
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    QVERIFY(populated(*manager, QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                      QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("Lab"), -1));
    // A QPointer, so the test can see the proxy disappear the moment the registry is deleted.
    QPointer<DvrProxy> proxy(qobject_cast<DvrProxy*>(manager->getDvrProxy(1000)));
    QVERIFY(proxy);
    QTRY_VERIFY_WITH_TIMEOUT(proxy && proxy->isReady(), 30000);
    // The recorder sees an open connection, so there is something to close.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->openConnectionCount() > 0, 30000);

    manager.reset();
    // The proxy goes with the registry at once, not later through deferred deletion.
    QVERIFY(proxy.isNull());
    QVERIFY(DvrProxy::waitForCoreTeardown());
    // Once the teardown finished, the recorder sees every connection close.
    QTRY_COMPARE_WITH_TIMEOUT(recorder->openConnectionCount(), 0, 30000);
}

#include "tst_devicelist.moc"
