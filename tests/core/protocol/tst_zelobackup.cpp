// Backup downloads end to end against the test recorder: files, progress,
// pause, resume after a broken connection, cancel, and every way a job can
// end, each with exactly one ending.
#include <QtTest>

#include <memory>

#include "QsLog.h"
#include "QsLogDest.h"
#include "askandwait.h"
#include "queuedspy.h"
#include "signallog.h"
#include "testrecorder.h"
#include "testrecorderbackup.h"
#include "protocol/zelobackupreply.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zeloprocessbackup.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zelosidechannels.h"

using namespace ZeloEnum;

namespace {

// The four signals that can end a job; waitAny returns on the first of them. backupCancelled must
// stay last, because the cancel test uses mid(0, 3) to mean every ending except a cancel.
const QStringList kEndings{QStringLiteral("backupDownloadCompleted"), QStringLiteral("backupOperationFailed"),
                           QStringLiteral("backupNetworkError"), QStringLiteral("backupCancelled")};

// Gives an empty array when the file cannot be opened, so a missing download never compares equal
// to the nonzero-sized contents these tests build.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFileInfo reports 0 for a file that does not exist, so the QTRY polls below simply keep waiting
// until the worker has created the file and written up to the held byte count.
qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

} // namespace

// Drives a proxy against a local test recorder and checks the files, the signals and the request
// lines. init builds a fresh recorder for each test and cleanup tears it down. A test connects
// with connectProxy, starts jobs and calls finish before it reads final signal counts.
class TestZeloBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentHeader_data();
    void contentHeader();
    void textReplies();
    void localFileName_data();
    void localFileName();

    void twoFilesDownloadByteIdentical();
    void headerSplitIntoSegments();
    void pauseStopsTransferResumeContinues();
    void droppedConnectionResumesAtOffset();
    void cancelStopsJobAndRemovesPartialFile();
    void cancelBeforeJobStartsIsKept();
    void failures_data();
    void failures();
    void fatalSocketErrorEndsJob();
    void recorderRestartResumesDownload();
    void destroyDuringDownload();
    void noBackupFeature();

private:
    // Connects to the test recorder on the loopback address and reports whether dvrReady arrived
    // within the wait. The spy exists before connectToDvr is called, so an early emission is still
    // seen.
    bool connectProxy();
    // Replaces the event log and records the side-channel backup signals together with the proxy's
    // backupCancelled. Every test inspects this single ordered log.
    void watch();
    // The proxy's destruction joins the worker: every signal of the job has
    // been emitted by then, so counts read afterwards are final.
    void finish();
    // Sums the downloadProgress values between the fromIndex-th `from` entry and the next `to`
    // entry, or gives -1 if that range is never closed. For example, with log [est, p400, p600,
    // done, est, p5000, done] and fromIndex 1, the first est sets seen to 0 and is skipped; the
    // second sets it to 1 and opens the range, and the result is 5000.
    qint64 progressBetween(const QString& from, int fromIndex, const QString& to) const;

    // Owned here and rebuilt in init. backup holds a pointer to it, which is why cleanup destroys
    // backup first.
    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderBackup> backup;
    std::unique_ptr<ZeloDvrProxy> proxy;
    // Created by watch() after each connect. It outlives the proxy during finish(), so the final
    // counts can still be read.
    std::unique_ptr<SignalLog> events;
    std::unique_ptr<QTemporaryDir> dir;
    // Downloaded files are named prefix + "-" + local name inside the temporary directory, for
    // example ".../Inc-NVR-cam1.mp4".
    QString prefix;
};

// These are static settings, so setting them once here covers every test. The short backup timings
// keep the waits in the tests brief.
void TestZeloBackup::initTestCase()
{
    ZeloEnum::registerMetaTypes();
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_WARN);
    // The long tick keeps the connection manager's polls out of the way. Only the offline and
    // restart tests shorten it, and they restore it afterwards.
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
}

// Each test gets a new recorder with four cameras. The backup helper is attached before listen(),
// so it answers from the first connection.
void TestZeloBackup::init()
{
    recorder.reset(new TestRecorder);
    recorder->setCameras(TestRecorder::makeCameras(4));
    backup.reset(new TestRecorderBackup(recorder.get()));
    QVERIFY(recorder->listen());
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    prefix = dir->filePath(QStringLiteral("Inc-NVR"));
}

// The tick is restored first because a test that fails midway never reaches its own restore. The
// proxy goes before the recorder and the directory, so its worker has stopped writing before the
// files are removed.
void TestZeloBackup::cleanup()
{
    ZeloConnectionManager::setTickIntervalMs(60000);   // whatever a test set
    proxy.reset();
    events.reset();
    backup.reset();
    recorder.reset();
    dir.reset();
}

bool TestZeloBackup::connectProxy()
{
    proxy = std::make_unique<ZeloDvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                           QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("NVR"),
                                           true);
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    watch();
    return ready.wait(1, 10000);
}

void TestZeloBackup::watch()
{
    events.reset(new SignalLog);
    events->watch(&proxy->sideChannels(), SIGNAL(filegenerationProgress(int)));
    events->watch(&proxy->sideChannels(), SIGNAL(cameraFileEstimation(QString,qlonglong)));
    events->watch(&proxy->sideChannels(), SIGNAL(downloadProgress(qlonglong)));
    events->watch(&proxy->sideChannels(), SIGNAL(backupCameraDownloadCompleted()));
    events->watch(&proxy->sideChannels(), SIGNAL(backupDownloadCompleted()));
    events->watch(&proxy->sideChannels(), SIGNAL(backupNetworkError()));
    events->watch(&proxy->sideChannels(), SIGNAL(backupOperationFailed(int)));
    events->watch(proxy.get(), SIGNAL(backupCancelled(bool)));
}

// Once the proxy is gone, processEvents runs whatever was posted to this thread, so signals queued
// before the join reach the log.
void TestZeloBackup::finish()
{
    proxy.reset();
    QCoreApplication::processEvents();
}

qint64 TestZeloBackup::progressBetween(const QString& from, int fromIndex, const QString& to) const
{
    qint64 sum = 0;
    int seen = -1;
    bool inside = false;
    for (const SignalLog::Entry& e : events->entries) {
        if (e.name == from && ++seen == fromIndex) {
            inside = true;
        } else if (inside && e.name == to) {
            return sum;
        } else if (inside && e.name == QLatin1String("downloadProgress")) {
            sum += e.args.first().toLongLong();
        }
    }
    return -1;
}

// --- reply parsing and local names --------------------------------------------------

void TestZeloBackup::contentHeader_data()
{
    // Each row gives a header, the expected result of parseContentHeader with 1000 as the largest
    // allowed length, and the expected code and length when parsing succeeds.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("length");
    // A successful header ends with a blank after the length, and the content bytes follow
    // directly.
    QTest::newRow("ok") << QByteArray("backup_get_file_content 0 1000 ") << 0 << 0 << qint64(1000);
    // A nonzero recorder code is still parsed along with its length, so those bytes can be read
    // and kept.
    QTest::newRow("error code with bytes") << QByteArray("backup_get_file_content 5 1000 ") << 0 << 5 << qint64(1000);
    QTest::newRow("length 0") << QByteArray("backup_get_file_content 3 0 ") << 9 << 0 << qint64(0);
    QTest::newRow("negative") << QByteArray("backup_get_file_content 0 -4 ") << 9 << 0 << qint64(0);
    // 1001 is one byte more than the 1000 passed as the limit, so it is rejected, while "ok" shows
    // that exactly 1000 is accepted.
    QTest::newRow("beyond the file") << QByteArray("backup_get_file_content 0 1001 ") << 9 << 0 << qint64(0);
    QTest::newRow("refusal line") << QByteArray("ERROR\n") << 9 << 0 << qint64(0);
    // A line end where the blank should be means no content follows, so the header is rejected.
    QTest::newRow("line end, no content") << QByteArray("backup_get_file_content 0 10\n") << 9 << 0 << qint64(0);
    QTest::newRow("other echo") << QByteArray("backup_get_file_name 0 10 ") << 9 << 0 << qint64(0);
    QTest::newRow("not a number") << QByteArray("backup_get_file_content 0 1e3 ") << 9 << 0 << qint64(0);
}

void TestZeloBackup::contentHeader()
{
    QFETCH(QByteArray, header);
    int code = -1;
    qint64 length = -1;
    QTEST(int(ZeloBackupReply::parseContentHeader(header, 1000, code, length)), "result");
    // Code and length are checked only when the parser wrote them. The rejected rows expect length
    // 0, so this check fails if a rejected parse still leaves a positive length behind.
    if (code != -1 && length > 0) {
        QTEST(code, "code");
        QTEST(length, "length");
    }
}

void TestZeloBackup::textReplies()
{
    int code = -1;
    qint64 size = -1;
    int more = -1;
    QString name;
    // The file-name reply has five tokens: echo, code, size, a more-files flag and the name. For
    // this line they give 0, 1048576, 1 and cam1.mp4.
    QCOMPARE(ZeloBackupReply::parseFileName("backup_get_file_name 0 1048576 1 cam1.mp4\n", code, size, more, name),
             ERR_NONE);
    QCOMPARE(code, 0);
    QCOMPARE(size, qint64(1048576));
    QCOMPARE(more, 1);
    QCOMPARE(name, QStringLiteral("cam1.mp4"));
    // Several blanks count as one; four tokens are too few.
    QCOMPARE(ZeloBackupReply::parseFileName("backup_get_file_name  0   7 0  a.mp4\r\n", code, size, more, name),
             ERR_NONE);
    QCOMPARE(name, QStringLiteral("a.mp4"));
    // With the flag missing only four tokens remain, and the reply is refused rather than having
    // cam1.mp4 read as the flag.
    QCOMPARE(ZeloBackupReply::parseFileName("backup_get_file_name 0 1 cam1.mp4\n", code, size, more, name),
             ERR_INVALID_RESPONSE);
    QCOMPARE(ZeloBackupReply::parseCompleted("backup_completed\n"), ERR_NONE);
    // The echo must match in full; a shorter word is not accepted.
    QCOMPARE(ZeloBackupReply::parseCompleted("backup_complete\n"), ERR_INVALID_RESPONSE);
    QString id;
    QCOMPARE(ZeloBackupReply::parseStart("backup_video_for_camera BK9 0\n", id, code), ERR_NONE);
    QCOMPARE(id, QStringLiteral("BK9"));
    // An id goes back into request lines: no control characters.
    QCOMPARE(ZeloBackupReply::parseStart("backup_video_for_camera B\x01K 0\n", id, code), ERR_INVALID_RESPONSE);
    int state = -1;
    QCOMPARE(ZeloBackupReply::parseState("backup_get_state 3 0\n", state, code), ERR_NONE);
    QCOMPARE(state, 3);
    // A state reply without its trailing code token is refused.
    QCOMPARE(ZeloBackupReply::parseState("backup_get_state 3\n", state, code), ERR_INVALID_RESPONSE);
}

void TestZeloBackup::localFileName_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("local");
    // safeFileName cuts the name at the last "/" or "\", removes control characters (including
    // \x7f and \r) and falls back to "backup" when nothing usable remains, as the ".." and "dir/"
    // rows show.
    QTest::newRow("plain") << "cam1.mp4" << "cam1.mp4";
    QTest::newRow("directory part") << "dir/cam1.mp4" << "cam1.mp4";
    QTest::newRow("climbing out") << "../../../etc/passwd" << "passwd";
    QTest::newRow("backslashes") << "..\\..\\win\\x.mp4" << "x.mp4";
    QTest::newRow("control characters") << QString("ca\x01m\x7f" "1\r.mp4") << "cam1.mp4";
    QTest::newRow("only dots") << ".." << "backup";
    QTest::newRow("trailing slash") << "dir/" << "backup";
}

void TestZeloBackup::localFileName()
{
    QFETCH(QString, reported);
    QTEST(ZeloBackupReply::safeFileName(reported), "local");
}

// --- downloads ----------------------------------------------------------------------------------

void TestZeloBackup::twoFilesDownloadByteIdentical()
{
    const QByteArray first = TestRecorderBackup::makeContent(1000000, 1);
    const QByteArray second = TestRecorderBackup::makeContent(5000, 2);
    // The reported "dir/cam1.mp4" is stored locally as prefix-cam1.mp4. The request line still
    // carries the reported name, as checked further down.
    backup->setFiles({{QStringLiteral("dir/cam1.mp4"), first}, {QStringLiteral("cam2.mp4"), second}});
    backup->setBusyPolls(3);
    // A file of the second name is already there: it stays as it is.
    {
        // Because this file already exists, the download of cam2 has to go to "-cam2 (1).mp4" and
        // leave these bytes untouched.
        QFile existing(prefix + QStringLiteral("-cam2.mp4"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    QVERIFY(connectProxy());
    const qint64 mask = ZeloProtocol::cameraBit(0) | ZeloProtocol::cameraBit(2);
    // The time value 157792320000000 and the 600 reappear unchanged in the expected request line,
    // and the mask appears as its decimal value.
    QVERIFY(proxy->backupVideoForCamera(mask, Q_INT64_C(157792320000000), 600, prefix));
    QVERIFY(events->waitAny(kEndings));
    // waitAny returns on the first ending, and the last entry being the completion shows that the
    // ending was a success.
    QCOMPARE(events->names().last(), QStringLiteral("backupDownloadCompleted"));

    const QString path1 = prefix + QStringLiteral("-cam1.mp4");
    const QString path2 = prefix + QStringLiteral("-cam2 (1).mp4");
    QVERIFY(readFile(path1) == first);
    QVERIFY(readFile(path2) == second);
    QCOMPARE(readFile(prefix + QStringLiteral("-cam2.mp4")), QByteArray("keep me"));
    // Three files means the two downloads plus the kept one, with no leftover partial or temporary
    // file.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 3);

    // Each estimation carries the local path that was actually used, so the renamed second file
    // appears with its "(1)" path.
    const QList<SignalLog::Entry> estimates = events->all(QStringLiteral("cameraFileEstimation"));
    QCOMPARE(estimates.size(), 2);
    QCOMPARE(estimates.at(0).args.at(0).toString(), path1);
    QCOMPARE(estimates.at(0).args.at(1).toLongLong(), qint64(first.size()));
    QCOMPARE(estimates.at(1).args.at(0).toString(), path2);
    QList<int> generation;
    for (const SignalLog::Entry& e : events->all(QStringLiteral("filegenerationProgress")))
        generation.append(e.args.first().toInt());
    // Generation progress is reported as 0, 1, 2 across the two files, with no repeats or gaps.
    QCOMPARE(generation, (QList<int>{0, 1, 2}));
    // Progress reports of each file add up to its size.
    QCOMPARE(progressBetween(QStringLiteral("cameraFileEstimation"), 0, QStringLiteral("backupCameraDownloadCompleted")),
             qint64(first.size()));
    QCOMPARE(progressBetween(QStringLiteral("cameraFileEstimation"), 1, QStringLiteral("backupCameraDownloadCompleted")),
             qint64(second.size()));

    const QStringList lines = recorder->requestLines();
    // These are the lines the recorder received. BK1 is the id the test recorder handed out for
    // this job.
    QVERIFY(lines.contains(QStringLiteral("backup_video_for_camera S3ss10n %1 157792320000000 600").arg(mask)));
    QVERIFY(lines.contains(QStringLiteral("backup_get_file_content S3ss10n BK1 dir/cam1.mp4 0")));
    // The completion for the second file uses the recorder's name cam2.mp4, not the renamed local
    // file.
    QVERIFY(lines.contains(QStringLiteral("backup_download_complete S3ss10n BK1 cam2.mp4")));
    QVERIFY(backup->isCompleted(QStringLiteral("BK1")));

    finish();
    // Read after finish(), these counts are final: one camera completion per file and exactly one
    // job ending.
    QCOMPARE(events->count(QStringLiteral("backupCameraDownloadCompleted")), 2);
    QCOMPARE(events->count(QStringLiteral("backupDownloadCompleted")), 1);
    QCOMPARE(events->count(QStringLiteral("backupOperationFailed")) + events->count(QStringLiteral("backupNetworkError")),
             0);
}

void TestZeloBackup::headerSplitIntoSegments()
{
    // Every reply arrives in 7-byte segments: the content header is split
    // anywhere, and the file must still come out byte for byte.
    const QByteArray first = TestRecorderBackup::makeContent(2000, 3);
    const QByteArray second = TestRecorderBackup::makeContent(700, 4);
    backup->setFiles({{QStringLiteral("a.mp4"), first}, {QStringLiteral("b.mp4"), second}});
    QVERIFY(connectProxy());
    // Segmentation is switched on only after connecting, so only the backup replies, the header
    // included, are split.
    recorder->setSegmentation(7, 1);
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    // The longer limit allows for the slower, segmented transfer.
    QVERIFY(events->waitAny(kEndings, 1, 60000));
    QCOMPARE(events->names().last(), QStringLiteral("backupDownloadCompleted"));
    QVERIFY(readFile(prefix + QStringLiteral("-a.mp4")) == first);
    QVERIFY(readFile(prefix + QStringLiteral("-b.mp4")) == second);
}

void TestZeloBackup::pauseStopsTransferResumeContinues()
{
    const QByteArray content = TestRecorderBackup::makeContent(600000, 5);
    backup->setFiles({{QStringLiteral("cam1.mp4"), content}});
    // The recorder stops sending file 0 after 200000 bytes. The file size then shows exactly where
    // the worker stands.
    backup->holdContentAt(0, 200000);
    QVERIFY(connectProxy());
    const QString path = prefix + QStringLiteral("-cam1.mp4");
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(path), qint64(200000), 20000);

    // The pause is set before the hold is released, so the remaining bytes are already on the
    // socket when the worker must leave them unread.
    proxy->pauseBackup(true);
    backup->releaseHold();   // the rest is on its way, but nothing may be read
    QTest::qWait(300);
    QCOMPARE(fileSize(path), qint64(200000));
    QCOMPARE(events->count(QStringLiteral("backupDownloadCompleted")), 0);

    // Unpausing continues the same read. No new content request is sent, as the single offset 0
    // below confirms.
    proxy->pauseBackup(false);
    QVERIFY(events->waitAny(kEndings));
    QCOMPARE(events->names().last(), QStringLiteral("backupDownloadCompleted"));
    QVERIFY(readFile(path) == content);
    QCOMPARE(backup->contentOffsets(0), QList<qint64>{0});   // one request: paused, not restarted
}

void TestZeloBackup::droppedConnectionResumesAtOffset()
{
    const QByteArray first = TestRecorderBackup::makeContent(300000, 6);
    const QByteArray second = TestRecorderBackup::makeContent(90000, 7);
    backup->setFiles({{QStringLiteral("cam1.mp4"), first}, {QStringLiteral("cam2.mp4"), second}});
    // The connection breaks after 120000 bytes of file 0, and the worker must reconnect and ask
    // again from there.
    backup->dropContentAfter(0, 120000);
    QVERIFY(connectProxy());
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QVERIFY(events->waitAny(kEndings));
    QCOMPARE(events->names().last(), QStringLiteral("backupDownloadCompleted"));
    // Two content requests for file 0: the first from 0 and the second from the 120000 bytes
    // already written.
    QCOMPARE(backup->contentOffsets(0), (QList<qint64>{0, 120000}));
    QVERIFY(readFile(prefix + QStringLiteral("-cam1.mp4")) == first);
    QVERIFY(readFile(prefix + QStringLiteral("-cam2.mp4")) == second);
    // The progress still adds up to the file size, so bytes received before the break are not
    // reported a second time.
    QCOMPARE(progressBetween(QStringLiteral("cameraFileEstimation"), 0, QStringLiteral("backupCameraDownloadCompleted")),
             qint64(first.size()));
    finish();
    QCOMPARE(events->count(QStringLiteral("backupDownloadCompleted")), 1);
    QCOMPARE(events->count(QStringLiteral("backupNetworkError")) + events->count(QStringLiteral("backupOperationFailed")),
             0);
}

void TestZeloBackup::cancelStopsJobAndRemovesPartialFile()
{
    const QByteArray content = TestRecorderBackup::makeContent(400000, 8);
    backup->setFiles({{QStringLiteral("cam1.mp4"), content}});
    backup->holdContentAt(0, 100000);
    QVERIFY(connectProxy());
    const QString path = prefix + QStringLiteral("-cam1.mp4");
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(path), qint64(100000), 20000);

    // The argument given here comes back as the argument of backupCancelled, which is checked as
    // true below.
    proxy->backupCancel(true);
    QVERIFY(events->wait(QStringLiteral("backupCancelled")));
    QCOMPARE(events->all(QStringLiteral("backupCancelled")).first().args.first().toBool(), true);
    // The partial 100000-byte file is deleted rather than left behind.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 10000);
    QVERIFY(recorder->waitForRequest(QStringLiteral("backup_cancel"), 10000));
    // The recorder is told which backup was cancelled, and only BK1 appears.
    QTRY_COMPARE_WITH_TIMEOUT(backup->cancelledIds(), QStringList{QStringLiteral("BK1")}, 10000);
    finish();
    QCOMPARE(events->count(QStringLiteral("backupCancelled")), 1);
    // A cancel must be the only ending; none of the other three may follow it.
    for (const QString& ending : kEndings.mid(0, 3))
        QCOMPARE(events->count(ending), 0);
    // The cancelled file is never confirmed to the recorder, and the directory ends up empty.
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("backup_download_complete")));
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

void TestZeloBackup::cancelBeforeJobStartsIsKept()
{
    const QByteArray content = TestRecorderBackup::makeContent(150000, 9);
    backup->setFiles({{QStringLiteral("cam1.mp4"), content}});
    backup->holdContentAt(0, 50000);
    QVERIFY(connectProxy());
    const QString path = prefix + QStringLiteral("-cam1.mp4");
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(path), qint64(50000), 20000);
    // The second job waits behind the first; the cancel covers both.
    QVERIFY(proxy->backupVideoForCamera(2, 1, 60, prefix + QStringLiteral("-second")));
    proxy->backupCancel(false);
    QVERIFY(events->wait(QStringLiteral("backupCancelled")));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 10000);

    // A job started after the cancel runs, and its signals come once each
    // (the relays are not connected again).
    backup->releaseHold();
    QVERIFY(proxy->backupVideoForCamera(4, 1, 60, prefix + QStringLiteral("-third")));
    QVERIFY(events->wait(QStringLiteral("backupDownloadCompleted")));
    QVERIFY(readFile(prefix + QStringLiteral("-third-cam1.mp4")) == content);
    // Only the first and third jobs reached the recorder. The second was dropped by the cancel
    // while still in the queue.
    QCOMPARE(backup->backupCount(), 2);   // the second job never reached the recorder
    QVERIFY(!recorder->requestLines().contains(QStringLiteral("backup_video_for_camera S3ss10n 2 1 60")));
    finish();
    QCOMPARE(events->count(QStringLiteral("backupCancelled")), 1);
    QCOMPARE(events->count(QStringLiteral("backupDownloadCompleted")), 1);
    QCOMPARE(events->count(QStringLiteral("backupCameraDownloadCompleted")), 1);
    // Two estimations, one from the first job and one from the third, and each signal counted
    // once, shows that the third job did not add duplicate relays.
    QCOMPARE(events->count(QStringLiteral("cameraFileEstimation")), 2);
    QCOMPARE(events->count(QStringLiteral("backupOperationFailed")) + events->count(QStringLiteral("backupNetworkError")),
             0);
    QVERIFY(!QFileInfo::exists(prefix + QStringLiteral("-second-cam1.mp4")));
}

void TestZeloBackup::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    // The recorder's refusal codes 1 to 6, and 12 as well, are expected to pass through unchanged
    // as the failure code.
    for (int k = 1; k <= 6; ++k)
        QTest::newRow(qPrintable(QStringLiteral("recorder refuses with %1").arg(k))) << "start" << k << k;
    QTest::newRow("recorder code above 6") << "start" << 12 << 12;
    QTest::newRow("file name error") << "name" << 5 << 5;
    QTest::newRow("content error, bytes kept") << "content" << 3 << 3;
    QTest::newRow("file confirmation error") << "done" << 2 << 2;
    // The remaining rows break the job outside the recorder's own codes and expect the fixed codes
    // 7, 8 or 9 shown in the last column.
    QTest::newRow("state error") << "state" << 1 << 7;
    QTest::newRow("unusable state reply") << "stateReply" << 0 << 7;
    QTest::newRow("content length 0") << "contentReply" << 0 << 7;
    QTest::newRow("target folder missing") << "folder" << 0 << 8;
    QTest::newRow("recorder offline") << "offline" << 0 << 9;
}

void TestZeloBackup::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, value);
    QFETCH(int, code);
    const QByteArray content = TestRecorderBackup::makeContent(20000, 10);
    backup->setFiles({{QStringLiteral("cam1.mp4"), content}});
    // The fault is installed after the connect, so logging in is unaffected and only the backup
    // exchange fails.
    backup->setBusyPolls(1);
    const bool offline = fault == QLatin1String("offline");
    // Only the offline case needs the polls that notice a lost recorder.
    ZeloConnectionManager::setTickIntervalMs(offline ? 100 : 60000);
    QVERIFY(connectProxy());
    QString target = prefix;
    if (fault == QLatin1String("start"))
        backup->setStartError(value);
    else if (fault == QLatin1String("name"))
        backup->setFileNameError(value);
    else if (fault == QLatin1String("content"))
        backup->setContentError(value);
    else if (fault == QLatin1String("done"))
        backup->setFileDoneError(value);
    else if (fault == QLatin1String("state"))
        backup->setStateAfterBusy(value);
    else if (fault == QLatin1String("stateReply"))
        recorder->setReplyOverride(QStringLiteral("backup_get_state"), "backup_get_state\n");
    else if (fault == QLatin1String("contentReply"))
        recorder->setReplyOverride(QStringLiteral("backup_get_file_content"), "backup_get_file_content 4 0 ");
    else if (fault == QLatin1String("folder"))
        target = dir->filePath(QStringLiteral("missing/Inc-NVR"));
    // The job is started only after the proxy has reported the connection closed, so it runs
    // against a recorder that is already gone.
    if (offline) {
        QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
        recorder->close();
        QVERIFY(closed.wait(1, 10000));
    }
    // The start call succeeds even in the failing rows; each failure arrives afterwards as a
    // signal.
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, target));
    QVERIFY(events->waitAny(kEndings));
    finish();
    ZeloConnectionManager::setTickIntervalMs(60000);
    QCOMPARE(events->count(QStringLiteral("backupOperationFailed")), 1);
    QCOMPARE(events->all(QStringLiteral("backupOperationFailed")).first().args.first().toInt(), code);
    QCOMPARE(events->count(QStringLiteral("backupDownloadCompleted")) + events->count(QStringLiteral("backupNetworkError"))
                 + events->count(QStringLiteral("backupCancelled")),
             0);
    // With a content error the bytes are still read and kept, and the whole file matches.
    if (fault == QLatin1String("content"))
        QVERIFY(readFile(prefix + QStringLiteral("-cam1.mp4")) == content);
}

void TestZeloBackup::fatalSocketErrorEndsJob()
{
    // The backup connection breaks and the recorder refuses a new one while
    // the command connection stays: the job ends with one network error
    // instead of retrying for ever without its backup.
    backup->setFiles({{QStringLiteral("cam1.mp4"), TestRecorderBackup::makeContent(200000, 11)}});
    backup->holdContentAt(0, 60000);
    QVERIFY(connectProxy());
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(prefix + QStringLiteral("-cam1.mp4")), qint64(60000), 20000);
    // New connections are refused first, and then the held backup connection is dropped, so the
    // worker's reconnect fails while the command connection stays up.
    recorder->stopListening();
    backup->dropHeld();
    QVERIFY(events->waitAny(kEndings));
    finish();
    QCOMPARE(events->count(QStringLiteral("backupNetworkError")), 1);
    QCOMPARE(events->count(QStringLiteral("backupOperationFailed")) + events->count(QStringLiteral("backupDownloadCompleted")),
             0);
}

void TestZeloBackup::recorderRestartResumesDownload()
{
    // Every connection drops, the command connection included: the proxy
    // reconnects, tells the worker, and the file goes on from its offset.
    ZeloConnectionManager::setTickIntervalMs(100);
    ZeloSideChannels::setBackupRestoreDelayMs(50);
    const QByteArray content = TestRecorderBackup::makeContent(250000, 13);
    backup->setFiles({{QStringLiteral("cam1.mp4"), content}});
    backup->holdContentAt(0, 100000);
    // The ticks stay short: the proxy must notice the drop and reconnect
    // in time, whether or not the worker got back on its own first.
    QVERIFY(connectProxy());
    const QString path = prefix + QStringLiteral("-cam1.mp4");
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(path), qint64(100000), 20000);
    // Every open connection is dropped, the command connection included, while the first 100000
    // bytes sit on disk.
    recorder->dropConnections();
    QVERIFY(events->waitAny(kEndings, 1, 40000));
    QCOMPARE(events->names().last(), QStringLiteral("backupDownloadCompleted"));
    QVERIFY(readFile(path) == content);
    // The download resumes from 100000 rather than starting over.
    QCOMPARE(backup->contentOffsets(0), (QList<qint64>{0, 100000}));
    finish();
    QCOMPARE(events->count(QStringLiteral("backupDownloadCompleted")), 1);
    QCOMPARE(events->count(QStringLiteral("backupNetworkError")) + events->count(QStringLiteral("backupOperationFailed")),
             0);
}

void TestZeloBackup::destroyDuringDownload()
{
    backup->setFiles({{QStringLiteral("cam1.mp4"), TestRecorderBackup::makeContent(200000, 12)}});
    backup->holdContentAt(0, 30000);
    QVERIFY(connectProxy());
    const QString path = prefix + QStringLiteral("-cam1.mp4");
    QVERIFY(proxy->backupVideoForCamera(1, 1, 60, prefix));
    QTRY_COMPARE_WITH_TIMEOUT(fileSize(path), qint64(30000), 20000);
    // The timer shows that destroying the proxy does not wait for the held recorder to send more
    // content.
    QElapsedTimer timer;
    timer.start();
    finish();   // joins the worker in the middle of its content read
    QVERIFY2(timer.elapsed() < 20000, "destroying the proxy waited for the recorder");
    // Destroying the proxy in the middle of a download leaves no partial file.
    QVERIFY(!QFileInfo::exists(path));
}

void TestZeloBackup::noBackupFeature()
{
    // The recorder reports a version whose features lack backup.
    recorder->setVersion(2, 5, 1);   // features 31: no backup
    QVERIFY(connectProxy());
    // The start is refused at once and no backup worker is created.
    QVERIFY(!proxy->backupVideoForCamera(1, 1, 60, prefix));
    QVERIFY(!proxy->sideChannels().hasBackupWorker());
    // A cancel without a worker still answers, and sends nothing.
    proxy->backupCancel(false);
    // backupCancelled is still emitted even though no worker exists.
    QVERIFY(events->wait(QStringLiteral("backupCancelled")));
    // Nor does a cancel the worker queues for a named backup: the request
    // behind it finds the queue run.
    proxy->queueBackupCancel(QStringLiteral("BK1"));
    // webPort is asked after the queued cancel, and its answer shows that the queue has been run
    // past that cancel.
    QVERIFY(askAndWait(proxy.get(), &ZeloRecorderQueries::webPort));
    // Neither the direct cancel nor the queued one sent backup_cancel to the recorder.
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("backup_cancel")));
}

// The tests run under QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestZeloBackup)
#include "tst_zelobackup.moc"
