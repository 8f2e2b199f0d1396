// Backup downloads driven from the GUI side against the test recorder:
// queues per recorder, files in the chosen folder, the progress window,
// pause and resume, cancel one and all, a dropped connection, a failure and
// its reload.
#include <QtTest>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

#include "backup/backupdownloadmanager.h"
#include "app/centralwidget.h"
#include "devicelisttestsupport.h"
#include "backup/downloadprogresswidget.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "app/mainwindow.h"
#include "backup/pushbutton.h"
#include "scriptedprompter.h"
#include "testrecorder.h"
#include "testrecorderbackup.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zeloprocessbackup.h"

namespace {

// Returns an empty array when the file can't be opened, so a missing file compares unequal to any
// nonempty expected content instead of stopping the test at the read.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFileInfo::size gives 0 for a file that does not exist, so polling this value waits for the file
// to appear and then to grow to a byte count.
qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

} // namespace

// init gives each test a fresh recorder, served backup content, proxy, download manager and
// temporary folder, and cleanup destroys them again, so no queue, file or prompt carries over
// between tests.
class TestBackupDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoIncidentsDownloadByteIdentical();
    void pauseAndResume();
    void cancelOneThenAllLeaveNoFiles();
    void droppedConnectionResumes();
    void cancelWhileResumingLeavesNoFile();
    void failureShowsTextAndReloadRestarts();
    void quittingAsksAndYesCancels();

private:
    // Builds an order for recorder row 0 over a fixed ten-minute window that writes into the
    // temporary folder; the default mask 3 sets bits 0 and 1.
    BackupOrder* record(const QString& name, quint64 mask = 3);
    bool waitIdle(int timeoutMs = 30000);
    // Path a download is expected to write: the incident, "-NVR-", then the camera's file name,
    // for example Gate-NVR-cam1.mp4 inside the temporary folder.
    QString file(const QString& incident, const QString& camera) const
    {
        return dir->filePath(incident + QStringLiteral("-NVR-") + camera);
    }

    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderBackup> backup;
    std::unique_ptr<DvrProxy> proxy;
    std::unique_ptr<BackupDownloadManager> manager;
    std::unique_ptr<QTemporaryDir> dir;
    // Kept as a raw pointer because the prompter installs itself when constructed and uninstalls
    // itself when deleted; init creates it and cleanup deletes it.
    ScriptedPrompter* prompter = nullptr;
    // Served as cam1.mp4 and cam2.mp4, built once in initTestCase: 300000 and 5000 bytes.
    QByteArray first;
    QByteArray second;
};

// Timing is set once for the whole run: connect and I/O timeouts of 3 s and poll, retry and pause
// intervals of a few milliseconds keep every wait below the tests' own timeouts.
void TestBackupDownload::initTestCase()
{
    DvrProxy::registerMetaTypes();
    ZeloConnectionManager::setTickIntervalMs(60000);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 3000;
    ZeloChannel::setTimeouts(t);
    ZeloProcessBackup::Timing timing;
    timing.pollMs = 5;
    timing.retryMs = 20;
    timing.pauseMs = 10;
    ZeloProcessBackup::setTiming(timing);
    // The first file is large enough to be held or dropped at 100000 or 120000 bytes in the middle
    // of its transfer; the second one is small.
    first = TestRecorderBackup::makeContent(300000, 1);
    second = TestRecorderBackup::makeContent(5000, 2);
}

// The recorder must listen before the proxy connects to its port, and the manager is built only
// after dvrReady; its lookup maps row 0 to this proxy and any other row to null.
void TestBackupDownload::init()
{
    prompter = new ScriptedPrompter;   // installs itself
    recorder.reset(new TestRecorder);
    recorder->setCameras(TestRecorder::makeCameras(2));
    backup.reset(new TestRecorderBackup(recorder.get()));
    backup->setFiles({{QStringLiteral("cam1.mp4"), first}, {QStringLiteral("cam2.mp4"), second}});
    QVERIFY(recorder->listen());
    dir.reset(new QTemporaryDir);
    proxy = std::make_unique<DvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                       QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("NVR"), 1000);
    QSignalSpy ready(proxy.get(), &DvrProxy::dvrReady);
    proxy->connectToDvr();
    QVERIFY(ready.wait(15000));
    DvrProxy* p = proxy.get();
    manager.reset(new BackupDownloadManager([p](int row) { return row == 0 ? p : nullptr; }, nullptr));
}

// The manager goes before the proxy it refers to, and the proxy's core teardown is awaited and
// queued events are processed before the recorder that the core talks to is destroyed.
void TestBackupDownload::cleanup()
{
    manager.reset();
    proxy.reset();
    QVERIFY(DvrProxy::waitForCoreTeardown());
    QCoreApplication::processEvents();
    backup.reset();
    recorder.reset();
    dir.reset();
    delete prompter;   // uninstalls itself
    prompter = nullptr;
}

BackupOrder* TestBackupDownload::record(const QString& name, quint64 mask)
{
    auto* r = new BackupOrder;
    r->dvrIndex = 0;
    r->dvrName = QStringLiteral("NVR");
    r->cameraMask = mask;
    r->name = name;
    r->start = QDateTime(QDate(2014, 6, 5), QTime(8, 0));
    r->end = r->start.addSecs(600);
    // (300000 + 5000) / 1000 = 305, integer division, the size of both files in KB.
    r->estimatedSize = (first.size() + second.size()) / 1000;
    r->path = dir->path();
    return r;
}

// False when there is no window yet or it stays busy for the whole timeout; callers nest it with
// 100 ms inside a longer waitFor so the outer wait keeps retrying.
bool TestBackupDownload::waitIdle(int timeoutMs)
{
    return ProxyEventLog::waitFor([this] { return manager->window() && !manager->window()->isBusy(); }, timeoutMs);
}

void TestBackupDownload::twoIncidentsDownloadByteIdentical()
{
    QList<BackupOrder*> events{record(QStringLiteral("Gate")), record(QStringLiteral("Yard"))};
    QSignalSpy icon(manager.get(), &BackupDownloadManager::showBackupDownloadWindowsIcon);
    // The manager takes the orders out of the list, which the next check confirms is empty.
    QVERIFY(manager->newBackupVideoRequest(events, nullptr));
    QVERIFY(events.isEmpty());
    // One icon signal for the request, though it carries two incidents.
    QCOMPARE(icon.count(), 1);
    DownloadProgressWidget* w = manager->window();
    QVERIFY(w && w->isVisible());
    QVERIFY(ProxyEventLog::waitFor([&] { return w->tree()->topLevelItemCount() == 2 && waitIdle(100); }, 30000));

    for (const QString& incident : {QStringLiteral("Gate"), QStringLiteral("Yard")}) {
        QVERIFY(readFile(file(incident, QStringLiteral("cam1.mp4"))) == first);
        QVERIFY(readFile(file(incident, QStringLiteral("cam2.mp4"))) == second);
    }
    // Two incidents times two cameras give exactly four files, with no stray partial file left
    // behind.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 4);
    // The status text for the proxy is that of its latest incident, here Yard.
    QCOMPARE(w->incidentStatusText(proxy.get()), QStringLiteral("Done.   "));
    QCOMPARE(w->incidentSizeText(proxy.get()), QStringLiteral("0 / 0 MB"));   // 305 KB, whole MB
    // The last file's bar reached its exact size in KB.
    QCOMPARE(w->cameraProgressValue(QStringLiteral("Yard")), second.size() / 1000);
    QVERIFY(w->cameraNameText(QStringLiteral("Yard")).startsWith(QStringLiteral("<b>Downloaded: </b>")));
    // Each camera file adds two child items to its incident row, so two cameras give four.
    QCOMPARE(w->tree()->topLevelItem(0)->childCount(), 4);
    QVERIFY(!manager->isBackupDownloadInProgress());
    // The recorder side saw one backup per incident.
    QCOMPARE(backup->backupCount(), 2);
}

void TestBackupDownload::pauseAndResume()
{
    // The first file is served only up to 100000 bytes until releaseHold is called.
    backup->holdContentAt(0, 100000);
    QList<BackupOrder*> events{record(QStringLiteral("Gate"))};
    QVERIFY(manager->newBackupVideoRequest(events, nullptr));
    const QString path = file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(path), qint64(100000), 20000);
    DownloadProgressWidget* w = manager->window();
    QTRY_VERIFY_WITH_TIMEOUT(w->pauseButton(QStringLiteral("Gate")), 10000);
    QVERIFY(manager->isBackupDownloadInProgress());

    // Pausing first and only then releasing the hold lets the 300 ms wait show that no more bytes
    // arrive while paused, although the recorder could now send them.
    w->pauseButton(QStringLiteral("Gate"))->click();
    QVERIFY(w->isIncidentDownloadPaused(proxy.get()));
    backup->releaseHold();
    QTest::qWait(300);
    QCOMPARE(fileSize(path), qint64(100000));
    // The same button toggles back to resume.
    w->pauseButton(QStringLiteral("Gate"))->click();
    QVERIFY(waitIdle());
    QCOMPARE(w->incidentStatusText(proxy.get()), QStringLiteral("Done.   "));
    QVERIFY(readFile(path) == first);
}

void TestBackupDownload::cancelOneThenAllLeaveNoFiles()
{
    // Each incident's first file stops at 100000 bytes, so every incident stays in progress until
    // it is cancelled.
    backup->holdContentAt(0, 100000);
    QList<BackupOrder*> events{record(QStringLiteral("Gate")), record(QStringLiteral("Yard")),
                                record(QStringLiteral("Door"))};
    QVERIFY(manager->newBackupVideoRequest(events, nullptr));
    DownloadProgressWidget* w = manager->window();
    QTRY_VERIFY_WITH_TIMEOUT(w->cancelButton(QStringLiteral("Gate")), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"))), qint64(100000),
                              20000);

    // The answer is queued before the click that raises the question; settled checks that the
    // question was asked and answered.
    prompter->answer(QMessageBox::Yes);
    w->cancelButton(QStringLiteral("Gate"))->click();
    QVERIFY(prompter->settled());
    // The next incident starts; its first file is held again.
    QTRY_VERIFY_WITH_TIMEOUT(w->cancelButton(QStringLiteral("Yard")), 20000);
    // Gate's row is found through its tooltip, and its status label is the QLabel inside the item
    // widget of column 1.
    QCOMPARE(w->tree()->topLevelItem(0)->data(0, Qt::ToolTipRole).toString(), QStringLiteral("Gate"));
    auto* gateStatus = w->tree()->itemWidget(w->tree()->topLevelItem(0), 1)->findChild<QLabel*>();
    QCOMPARE(gateStatus->text(), QStringLiteral("Cancelled.   "));
    // The cancelled incident's partial file is deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"))), 10000);

    prompter->answer(QMessageBox::Yes);
    // Cancel all stops Yard while it is held, and Door never gets a row.
    w->cancelAllButtonWidget()->click();
    QVERIFY(prompter->settled());
    QVERIFY(waitIdle());
    // The per-proxy status now reports Yard, the latest incident.
    QTRY_COMPARE_WITH_TIMEOUT(w->incidentStatusText(proxy.get()), QStringLiteral("Cancelled.   "), 10000);
    QCOMPARE(w->tree()->topLevelItemCount(), 2);   // Door never started
    QTRY_VERIFY_WITH_TIMEOUT(QDir(dir->path()).entryList(QDir::Files).isEmpty(), 10000);
    // Releases the hold still set for Yard's first file before cleanup destroys the recorder.
    backup->releaseHold();
}

void TestBackupDownload::droppedConnectionResumes()
{
    // The connection closes after 120000 bytes of the first file, so the download has to reconnect
    // and continue.
    backup->dropContentAfter(0, 120000);
    QList<BackupOrder*> events{record(QStringLiteral("Gate"))};
    QVERIFY(manager->newBackupVideoRequest(events, nullptr));
    QVERIFY(ProxyEventLog::waitFor([&] {
        return manager->window()->incidentStatusText(proxy.get()) == QStringLiteral("Done.   ");
    }));
    QVERIFY(readFile(file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"))) == first);
    QVERIFY(readFile(file(QStringLiteral("Gate"), QStringLiteral("cam2.mp4"))) == second);
    // The first file was requested twice, from offset 0 and then from 120000, so the resumed
    // request asked only for the missing bytes.
    QCOMPARE(backup->contentOffsets(0), (QList<qint64>{0, 120000}));
}

// The connection drops after 100,000 bytes and the resumed request gets no
// answer: a cancel now (waiting for the reply's header, or between two
// attempts) deletes the part written, as a cancel in the middle of the
// transfer does.
void TestBackupDownload::cancelWhileResumingLeavesNoFile()
{
    backup->dropContentAfter(0, 100000);
    // The resumed request gets no answer, so the download stays between attempts when the cancel
    // arrives.
    backup->setResumeUnanswered(true);
    QList<BackupOrder*> events{record(QStringLiteral("Gate"))};
    QVERIFY(manager->newBackupVideoRequest(events, nullptr));
    DownloadProgressWidget* w = manager->window();
    const QString path = file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"));
    // Entry 1 is the offset of the resumed request, and -1 until it arrives; 100000 means the
    // resume asked from where the drop left off.
    QTRY_COMPARE_WITH_TIMEOUT(backup->contentOffsets(0).value(1, -1), qint64(100000), 20000);
    // The file holds exactly the bytes written before the drop.
    QCOMPARE(fileSize(path), qint64(100000));
    QTRY_VERIFY_WITH_TIMEOUT(w->cancelButton(QStringLiteral("Gate")), 10000);

    prompter->answer(QMessageBox::Yes);
    w->cancelButton(QStringLiteral("Gate"))->click();
    QVERIFY(prompter->settled());
    QVERIFY(waitIdle());
    QTRY_COMPARE_WITH_TIMEOUT(w->incidentStatusText(proxy.get()), QStringLiteral("Cancelled.   "), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 10000);
    // The folder is empty: the second camera's file was never started.
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

void TestBackupDownload::failureShowsTextAndReloadRestarts()
{
    // The recorder refuses every backup start with code 2, which the window shows as the text
    // below.
    backup->setStartError(2);
    QList<BackupOrder*> events{record(QStringLiteral("Gate")), record(QStringLiteral("Yard"))};
    QVERIFY(manager->newBackupVideoRequest(events, nullptr));
    DownloadProgressWidget* w = manager->window();
    // Each incident fails on its own; the queue goes on and the window does
    // not stay busy.
    const QString text = QStringLiteral("Backup is already in progress on another ZeloViewer application.   ");
    QVERIFY(ProxyEventLog::waitFor([&] {
        return w->tree()->topLevelItemCount() == 2 && w->incidentStatusText(proxy.get()) == text;
    }));
    QVERIFY(!w->isBusy());
    QVERIFY(!manager->isBackupDownloadInProgress());

    // The error is cleared before the reload so the repeated request succeeds.
    backup->setStartError(0);
    QPointer<PushButton> reload = w->reloadButton(proxy.get());
    QVERIFY(reload && !reload->isHidden());
    reload->click();   // Yard's row; Gate stays failed
    QVERIFY(ProxyEventLog::waitFor([&] {
        return w->incidentStatusText(proxy.get()) == QStringLiteral("Done.   ") && waitIdle(100);
    }));
    QVERIFY(readFile(file(QStringLiteral("Yard"), QStringLiteral("cam1.mp4"))) == first);
    QVERIFY(readFile(file(QStringLiteral("Yard"), QStringLiteral("cam2.mp4"))) == second);
    QCOMPARE(w->tree()->topLevelItemCount(), 2);   // Gate's failed row and Yard's new one
    // Gate was not reloaded, so it wrote no file.
    QVERIFY(!QFileInfo::exists(file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"))));
}

// The main window asks before it quits while a backup runs: No keeps the
// download going (resumed), Yes cancels it before the recorders go, leaving
// no partial files.
void TestBackupDownload::quittingAsksAndYesCancels()
{
    std::unique_ptr<MainWindow> w(new MainWindow);
    w->show();
    w->session().setUnderConstruction(false);
    w->session().storeGeometry();
    DvrTreeWidgetManager* m = w->centralPane()->manager();
    // The connection check always reports usable, so populating the tree goes straight to the test
    // recorder.
    m->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    QVERIFY(populated(*m, QStringLiteral("127.0.0.1"), QString::number(recorder->port()), QStringLiteral("admin"),
                      QStringLiteral("1234"), QStringLiteral("NVR"), 1000));
    // The proxy that populated created for the recorder entry with id 1000.
    auto* p = qobject_cast<DvrProxy*>(m->getDvrProxy(1000));
    QVERIFY(p);
    QTRY_VERIFY_WITH_TIMEOUT(
        coreOf(p) && coreOf(p)->session().isLoggedIn() && m->liveTree()->topLevelItem(0)->childCount() == 2, 15000);
    QCoreApplication::processEvents();
    QAction* progressAction = w->findAction(QStringLiteral("Backup Download Progress"));
    QVERIFY(progressAction);
    // The progress action stays hidden until a backup is requested, and the next check shows it
    // appears with the request.
    QVERIFY(!progressAction->isVisible());

    backup->holdContentAt(0, 100000);
    QList<BackupOrder*> events{record(QStringLiteral("Gate"))};
    // The request goes through the tree manager, so the main window's own backup downloads window
    // runs it.
    QVERIFY(m->newBackupVideoRequest(events, nullptr));
    QVERIFY(progressAction->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(file(QStringLiteral("Gate"), QStringLiteral("cam1.mp4"))), qint64(100000),
                              20000);

    // Old titles are cleared so the check below sees only the quit question.
    prompter->clear();
    prompter->answer(QMessageBox::No);
    // The window counts as busy from the recorder's first report on.
    QTRY_VERIFY_WITH_TIMEOUT(w->centralPane()->backupDownloads()->window()->isBusy(), 20000);
    // Answering No refuses the close, and the download goes on.
    QVERIFY(!w->close());
    QVERIFY(prompter->settled());
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Backup Download In Progress")});
    QVERIFY(w->centralPane()->backupDownloads()->window()->isBusy());
    QVERIFY(w->isVisible());

    prompter->clear();
    prompter->answer(QMessageBox::Yes);
    QVERIFY(!w->close());   // not while the question is up
    QVERIFY(prompter->settled());
    // After Yes the cancel runs and the window closes.
    QVERIFY(!w->isVisible());   // closed once answered
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Backup Download In Progress")});
    QVERIFY(!m->isBackupDownloadInProgress());
    // The recorders are removed from the live tree once the backup is cancelled.
    QCOMPARE(m->liveTree()->topLevelItemCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QDir(dir->path()).entryList(QDir::Files).isEmpty(), 10000);
    backup->releaseHold();
    w.reset();
    // Posted deletions run before and after the sweep, so any deleteLater it triggers also
    // finishes inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StreamDeletionList::sweep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestBackupDownload)
#include "tst_backupdownload.moc"
