/*
 * Exercises TestRecorder over real loopback TCP connections. RawClient blocks on a QTcpSocket on
 * the test thread while the recorder answers from its own thread, and readBlock parses "<length>
 * <payload>" replies. The tests cover the fixed text replies and their error cases, camera list
 * edits, thumbnail blocks, and the request log with its blocking wait. They also cover each fault
 * switch (segmented, stalled, dropped, overridden and split replies, closing and reopening the
 * port), custom handlers, oversized input, destruction during traffic, and the removal of
 * TestRecorderVideo's handlers. Each test builds its own recorder.
 */
#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <thread>

#include "queuedspy.h"
#include "testrecorder.h"
#include "testrecordervideo.h"

namespace {

// A complete login line; the recorder answers it with the session id that later requests carry.
const QByteArray kLogin = QByteArrayLiteral("login 1 admin 1234 ZV Version: 3.0.11440 OS: Mac OSX\n");

// A bare client on the test thread; the recorder answers from its own thread,
// so blocking waits are fine here.
struct RawClient
{
    QTcpSocket socket;

    bool open(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // A false return is how closeAndComeBackOnSamePort detects the refused port.
        return socket.waitForConnected(3000);
    }

    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.waitForBytesWritten(3000);
    }

    // One line with its "\n", or whatever arrived before the time-out.
    QByteArray readLine(int timeoutMs = 3000)
    {
        // One deadline covers the whole line, so several partial arrivals cannot stretch the wait
        // past timeoutMs.
        QDeadlineTimer deadline(timeoutMs);
        while (!socket.canReadLine()) {
            // On time-out the partial bytes are returned, so a failed comparison shows what did
            // arrive.
            if (!socket.waitForReadyRead(int(deadline.remainingTime())))
                return socket.readAll();
        }
        return socket.readLine();
    }

    QByteArray read(int count, int timeoutMs = 3000)
    {
        QDeadlineTimer deadline(timeoutMs);
        QByteArray bytes;
        while (bytes.size() < count) {
            // At the deadline it returns fewer than `count` bytes, which makes the calling
            // QCOMPARE fail visibly.
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
                break;
            // Reads only what is still missing, leaving the bytes of the next reply in the socket.
            bytes += socket.read(count - bytes.size());
        }
        return bytes;
    }

    QByteArray ask(const QByteArray& request)
    {
        send(request);
        return readLine();
    }
};

// A binary reply: "<length> <payload>"; returns the payload, or an empty
// array when the header is malformed.
QByteArray readBlock(RawClient& client)
{
    // Reads one byte at a time, so the payload and anything after it stay unread.
    QByteArray digits;
    for (;;) {
        const QByteArray c = client.read(1);
        // A time-out or any byte other than a digit or blank ends the parse: "ERROR\n" fails at
        // 'E'.
        if (c.isEmpty() || (c != " " && !std::isdigit(static_cast<unsigned char>(c.at(0)))))
            return {};
        if (c == " ")
            break;
        digits += c;
    }
    bool ok = false;
    const int length = digits.toInt(&ok);
    // Length 0 is treated as malformed too, so the empty block "0 " also yields an empty array.
    if (!ok || length <= 0)
        return {};
    // Can still come back short if the payload is late.
    return client.read(length);
}

} // namespace

class TestTestRecorder : public QObject
{
    Q_OBJECT
private slots:
    void textReplies_data();
    void textReplies();
    void cameraListEdits();
    void thumbnailBlock();
    void requestLog();
    void waitForRequestWakesBlockedCaller();
    void segmentation();
    void stall();
    void dropOnCommand();
    void dropConnectionsKeepsListening();
    void closeAndComeBackOnSamePort();
    void overrides();
    void splitReplyHoldsItsConnection();
    void customHandler();
    void oversizedInputDropsClient();
    void destroyWhileBusy();
    void videoGoneRecorderStillAnswers();
};

void TestTestRecorder::textReplies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("pattern");   // anchored regular expression

    // Escapes literal text so that only the date rows need real patterns.
    auto exact = [](const char* text) { return QRegularExpression::escape(QString::fromLatin1(text)); };
    // The default date is today in UTC, with month and day written without leading zeros.
    const QString today = QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("M d yyyy"));

    QTest::newRow("version") << QByteArray("get_server_version 0\n") << exact("get_server_version 2 7 31\n");
    // get_server_version requires the literal argument 0.
    QTest::newRow("version without 0") << QByteArray("get_server_version S3ss10n\n") << exact("ERROR\n");
    // Credentials with blanks are matched up to the client text after them.
    QTest::newRow("login")
        << QByteArray("login 1 site admin 12 34 ZV Version: 3.0.11440 OS: Mac OSX\n") << exact("login S3ss10n\n");
    // The password differs by one character.
    QTest::newRow("login wrong password")
        << QByteArray("login 1 site admin 12 345 ZV Version: 3.0.11440 OS: Mac OSX\n") << exact("ERROR\n");
    QTest::newRow("login wrong user") << QByteArray("login 1 site 12 34 ZV Version: 3.0.11440 OS: Mac OSX\n")
                                      << exact("ERROR\n");
    // The login's first argument must be 1.
    QTest::newRow("login without 1") << QByteArray("login 0 site admin 12 34 ZV Version: 3.0.11440 OS: Mac OSX\n")
                                     << exact("ERROR\n");
    QTest::newRow("logout") << QByteArray("logout S3ss10n\n") << exact("logout\n");
    QTest::newRow("name") << QByteArray("get_dvr_name S3ss10n\n") << exact("get_dvr_name Lab%20Recorder\n");
    // Cameras come in the order given to setCameras, 7 before 3.
    QTest::newRow("cameras in list order")
        << QByteArray("get_camera_info S3ss10n\n") << exact("get_camera_info 2 7 Front%20Door%202 1 0 38 5 3 Yard 0 1 0 0\n");
    // Only the date is fixed; the three time fields match any digits and the last two fields must
    // be 0.
    QTest::newRow("date default")
        << QByteArray("get_server_date_time S3ss10n\n")
        << QRegularExpression::escape(QStringLiteral("get_server_date_time ") + today) + QStringLiteral(" \\d+ \\d+ \\d+ 0 0\n");
    // The "set-time " prefix is never sent; textReplies strips it and sets the server time this
    // row expects.
    QTest::newRow("date set") << QByteArray("set-time get_server_date_time S3ss10n\n")
                              << QStringLiteral("get_server_date_time 2 29 2024 \\d+ \\d+ \\d+ 0 -330\n");
    QTest::newRow("recorded days") << QByteArray("backup_get_recorded_days S3ss10n -1\n")
                                   << exact("backup_get_recorded_days 0011\n");
    // The -1 argument is required.
    QTest::newRow("recorded days without -1") << QByteArray("backup_get_recorded_days S3ss10n\n") << exact("ERROR\n");
    QTest::newRow("http port") << QByteArray("get_dvr_http_port S3ss10n\n") << exact("get_dvr_http_port 8080\n");
    QTest::newRow("unknown command") << QByteArray("get_nothing S3ss10n\n") << exact("ERROR\n");
    // The session id is one character off.
    QTest::newRow("wrong session") << QByteArray("get_dvr_name S3ss10m\n") << exact("ERROR\n");
    QTest::newRow("no session") << QByteArray("get_camera_info\n") << exact("ERROR\n");
    // Parsing is strict: a doubled blank, a trailing carriage return or an empty line is an error.
    QTest::newRow("two blanks") << QByteArray("get_dvr_name  S3ss10n\n") << exact("ERROR\n");
    QTest::newRow("carriage return") << QByteArray("get_dvr_name S3ss10n\r\n") << exact("ERROR\n");
    QTest::newRow("empty line") << QByteArray("\n") << exact("ERROR\n");
    // Camera 4 does not exist, Yard has no thumbnail, and a missing name is refused even for
    // camera 7, which has one.
    QTest::newRow("thumbnail unknown camera") << QByteArray("get_thumbnail S3ss10n 4 Cam\n") << exact("ERROR\n");
    QTest::newRow("thumbnail without picture") << QByteArray("get_thumbnail S3ss10n 3 Yard\n") << exact("ERROR\n");
    QTest::newRow("thumbnail without name") << QByteArray("get_thumbnail S3ss10n 7\n") << exact("ERROR\n");
}

void TestTestRecorder::textReplies()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, pattern);

    TestRecorder rec;
    rec.setVersion(2, 7, 31);
    // Credentials with blanks, as the login rows use them.
    rec.setCredentials(QStringLiteral("site admin"), QStringLiteral("12 34"));
    rec.setDvrNameToken(QStringLiteral("Lab%20Recorder"));
    TestRecorder::Camera front;
    front.number = 7;
    front.nameToken = QStringLiteral("Front%20Door%202");
    front.type = 1;
    front.ext1 = 38;
    front.ext2 = 5;
    front.thumbnail = "jpeg";
    TestRecorder::Camera yard;
    yard.number = 3;
    yard.nameToken = QStringLiteral("Yard");
    yard.permission = 1;
    rec.setCameras({front, yard});
    if (request.startsWith("set-time ")) {
        // Drops the 9-byte prefix before sending.
        request.remove(0, 9);
        rec.setServerTime(2, 29, 2024, -330);
    }
    rec.setRecordedDays(QStringLiteral("0011"));
    rec.setHttpPort(8080);
    QVERIFY(rec.listen());

    RawClient client;
    QVERIFY(client.open(rec.port()));
    const QByteArray reply = client.ask(request);
    // Anchored, so the whole reply including its line end must match.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(re.match(QString::fromUtf8(reply)).hasMatch(), reply.constData());
    // Any extra byte within 50 ms fails the row.
    QVERIFY(!client.socket.waitForReadyRead(50));   // nothing after the reply
}

void TestTestRecorder::cameraListEdits()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(3));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));
    // makeCameras numbers cameras from 0 and names them Camera%201 onward.
    QCOMPARE(client.ask("get_camera_info S3ss10n\n"),
             QByteArray("get_camera_info 3 0 Camera%201 0 0 0 0 1 Camera%202 0 0 0 0 2 Camera%203 0 0 0 0\n"));

    TestRecorder::Camera renamed = rec.cameras().at(1);
    renamed.nameToken = QStringLiteral("Gate");
    renamed.permission = 1;
    // The same number replaces the entry where it stands.
    rec.setCamera(renamed);   // replaced in place
    TestRecorder::Camera added;
    added.number = 5;         // new numbers go in number order
    added.nameToken = QStringLiteral("Back");
    rec.setCamera(added);
    added.number = -1;
    added.nameToken = QStringLiteral("Lobby");
    // Number -1 goes to the front, as the expected reply shows.
    rec.setCamera(added);
    rec.removeCamera(0);
    // Removing a number that is not in the list changes nothing.
    rec.removeCamera(42);
    // Four cameras: three made, one removed, two added.
    QCOMPARE(client.ask("get_camera_info S3ss10n\n"),
             QByteArray("get_camera_info 4 -1 Lobby 0 0 0 0 1 Gate 0 1 0 0 2 Camera%203 0 0 0 0 5 Back 0 0 0 0\n"));

    rec.setCameras({});
    // An empty list still gets a reply, with count 0 and nothing after it.
    QCOMPARE(client.ask("get_camera_info S3ss10n\n"), QByteArray("get_camera_info 0\n"));
}

void TestTestRecorder::thumbnailBlock()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(3));
    const QList<TestRecorder::Camera> cams = rec.cameras();
    for (const TestRecorder::Camera& cam : cams) {
        QImage picture;
        // Generated thumbnails decode as JPEG and stay under 64 KiB.
        QVERIFY(picture.loadFromData(cam.thumbnail, "JPEG"));
        QVERIFY(cam.thumbnail.size() < 64 * 1024);
    }
    // Neighbouring cameras differ, so a reply can be matched to its camera.
    QVERIFY(cams.at(0).thumbnail != cams.at(1).thumbnail);
    QVERIFY(cams.at(1).thumbnail != cams.at(2).thumbnail);
    QVERIFY(rec.listen());

    // Two requests in one segment: the block has no line end, so the next
    // reply starts right after its last payload byte.
    RawClient client;
    QVERIFY(client.open(rec.port()));
    client.send("get_thumbnail S3ss10n 1 Camera%202\nget_dvr_name S3ss10n\n");
    const QByteArray& jpeg = cams.at(1).thumbnail;
    const QByteArray expected = QByteArray::number(jpeg.size()) + ' ' + jpeg + "get_dvr_name Test%20NVR\n";
    // Reads exactly the expected length, so a missing or extra separator shows up as a mismatch.
    QCOMPARE(client.read(expected.size()), expected);
    QVERIFY(!client.socket.waitForReadyRead(50));
}

void TestTestRecorder::requestLog()
{
    TestRecorder rec;
    // Emitted on the recorder's thread: recorded on this one.
    QueuedSpy spy(&rec, SIGNAL(requestReceived(QString)));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));

    // Several requests in one segment, one request across two, a carriage
    // return and non-ASCII text are all logged as they came.
    client.send("get_server_version 0\n" + kLogin + "get_dvr_");
    // The trailing "get_dvr_" has no line end yet, so it is not a request.
    QVERIFY(rec.waitForRequest(QStringLiteral("login"), 3000));
    // The short wait confirms the partial line is not logged.
    QVERIFY(!rec.waitForRequest(QStringLiteral("get_dvr_name"), 100));
    // Completes the split request with "\r\n" and adds UTF-8 text.
    client.send("name S3ss10n\r\nlogout S3ss10n \xc3\xa9t\xc3\xa9\n");
    QVERIFY(rec.waitForRequest(QStringLiteral("logout"), 3000));

    // Lines are logged without "\n" but keep "\r", and UTF-8 is decoded.
    const QStringList expected{QStringLiteral("get_server_version 0"),
                               QString::fromLatin1(kLogin.chopped(1)),
                               QStringLiteral("get_dvr_name S3ss10n\r"),
                               QStringLiteral("logout S3ss10n \u00e9t\u00e9")};
    QCOMPARE(rec.requestLines(), expected);
    // The command is the first token; the "\r" stays in the session token.
    QCOMPARE(rec.requestCommands(),
             QStringList({"get_server_version", "login", "get_dvr_name", "logout"}));
    // The signals are queued from the recorder's thread, so the count is awaited rather than read
    // at once.
    QTRY_COMPARE(spy.count(), 4);
    QCOMPARE(spy.at(2).at(0).toString(), expected.at(2));

    // Replies come in request order; the "\r" spoils the session id.
    QCOMPARE(client.readLine(), QByteArray("get_server_version 3 0 100\n"));
    QCOMPARE(client.readLine(), QByteArray("login S3ss10n\n"));
    QCOMPARE(client.readLine(), QByteArray("ERROR\n"));
    QCOMPARE(client.readLine(), QByteArray("logout\n"));

    // After clearing, an older logout no longer satisfies waitForRequest.
    rec.clearRequests();
    QVERIFY(rec.requestLines().isEmpty());
    QVERIFY(!rec.waitForRequest(QStringLiteral("logout"), 50));
    client.send("logout S3ss10n\n");
    QVERIFY(rec.waitForRequest(QStringLiteral("logout"), 3000));
    QCOMPARE(rec.requestLines(), QStringList{QStringLiteral("logout S3ss10n")});
}

void TestTestRecorder::waitForRequestWakesBlockedCaller()
{
    TestRecorder rec;
    QVERIFY(rec.listen());
    const quint16 port = rec.port();
    // The request comes from another thread while this one blocks in the
    // wait without running an event loop.
    std::thread sender([port] {
        // The delay makes sure the main thread is already blocked when the request arrives.
        QThread::msleep(150);
        RawClient client;
        if (client.open(port))
            client.ask("get_dvr_name S3ss10n\n");
    });
    QElapsedTimer clock;
    clock.start();
    const bool arrived = rec.waitForRequest(QStringLiteral("get_dvr_name"), 5000);
    const qint64 waited = clock.elapsed();
    sender.join();
    QVERIFY(arrived);
    // At least 100 ms shows the wait really blocked; under 4000 ms shows it woke on the request,
    // not at the 5000 ms time-out.
    QVERIFY2(waited >= 100 && waited < 4000, QByteArray::number(waited).constData());
}

void TestTestRecorder::segmentation()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(4));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));
    const QByteArray expected =
        "get_camera_info 4 0 Camera%201 0 0 0 0 1 Camera%202 0 0 0 0 2 Camera%203 0 0 0 0 3 Camera%204 0 0 0 0\n";

    // 16-byte chunks sent 40 ms apart.
    rec.setSegmentation(16, 40);
    client.send("get_camera_info S3ss10n\n");
    QByteArray received;
    int reads = 0;
    // Collects chunks until the line ends; each wait usually brings one chunk.
    while (!received.endsWith('\n') && client.socket.waitForReadyRead(3000)) {
        received += client.socket.readAll();
        ++reads;
    }
    QCOMPARE(received, expected);
    // 7 chunks 40 ms apart; a client that expects the line in one read fails.
    QVERIFY2(reads >= 4, QByteArray::number(reads).constData());

    // Pipelined replies are queued whole and in order, binary ones too.
    client.send("get_thumbnail S3ss10n 2 Camera%203\nget_dvr_name S3ss10n\n");
    const QByteArray jpeg = rec.cameras().at(2).thumbnail;
    // The whole block arrives before the next reply, even though both are chunked.
    QCOMPARE(readBlock(client), jpeg);
    QCOMPARE(client.readLine(), QByteArray("get_dvr_name Test%20NVR\n"));

    // Zeros turn segmentation off, so the test expects the reply in a single read.
    rec.setSegmentation(0, 0);
    client.send("get_camera_info S3ss10n\n");
    QVERIFY(client.socket.waitForReadyRead(3000));
    QCOMPARE(client.socket.readAll(), expected);
}

void TestTestRecorder::stall()
{
    TestRecorder rec;
    // The stalled command is logged but never answered.
    rec.setStall(QStringLiteral("get_dvr_name"));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));

    client.send("get_dvr_name S3ss10n\n");
    QVERIFY(rec.waitForRequest(QStringLiteral("get_dvr_name"), 3000));
    QVERIFY(!client.socket.waitForReadyRead(300));
    // The stall keeps the connection open.
    QCOMPARE(client.socket.state(), QAbstractSocket::ConnectedState);

    // The connection still serves other commands, and the stall can be lifted.
    QCOMPARE(client.ask("get_server_version 0\n"), QByteArray("get_server_version 3 0 100\n"));
    rec.setStall(QStringLiteral("get_dvr_name"), false);
    QCOMPARE(client.ask("get_dvr_name S3ss10n\n"), QByteArray("get_dvr_name Test%20NVR\n"));
}

void TestTestRecorder::dropOnCommand()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(2));
    // On this command the recorder closes the connection instead of replying.
    rec.setDropOn(QStringLiteral("get_camera_info"));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));
    QCOMPARE(client.ask(kLogin), QByteArray("login S3ss10n\n"));

    // The requests after the dropping one in the same segment are not served.
    client.send("get_camera_info S3ss10n\nget_dvr_name S3ss10n\n");
    QVERIFY(client.socket.waitForDisconnected(3000));
    QCOMPARE(client.socket.readAll(), QByteArray());
    // The get_dvr_name in the same segment is never logged.
    QCOMPARE(rec.requestCommands(), QStringList({"login", "get_camera_info"}));
    // The connection is removed asynchronously, hence the retrying compare.
    QTRY_COMPARE(rec.openConnectionCount(), 0);

    rec.setDropOn(QStringLiteral("get_camera_info"), false);
    RawClient again;
    QVERIFY(again.open(rec.port()));
    QVERIFY(again.ask("get_camera_info S3ss10n\n").startsWith("get_camera_info 2 "));
    // connectionCount counts every accepted connection, closed ones included.
    QCOMPARE(rec.connectionCount(), 2);
}

void TestTestRecorder::dropConnectionsKeepsListening()
{
    TestRecorder rec;
    QVERIFY(rec.listen());
    RawClient a;
    RawClient b;
    QVERIFY(a.open(rec.port()));
    QVERIFY(b.open(rec.port()));
    // Accepts happen on the recorder's thread; wait until both are counted.
    QTRY_COMPARE(rec.openConnectionCount(), 2);

    rec.dropConnections();
    // dropConnections is synchronous: the count is 0 as soon as it returns.
    QCOMPARE(rec.openConnectionCount(), 0);
    QVERIFY(a.socket.waitForDisconnected(3000));
    QVERIFY(b.socket.waitForDisconnected(3000));

    RawClient c;
    QVERIFY(c.open(rec.port()));
    QCOMPARE(c.ask("get_server_version 0\n"), QByteArray("get_server_version 3 0 100\n"));
    QCOMPARE(rec.connectionCount(), 3);
}

void TestTestRecorder::closeAndComeBackOnSamePort()
{
    TestRecorder rec;
    QVERIFY(rec.listen());
    const quint16 port = rec.port();
    QVERIFY(port != 0);
    RawClient client;
    QVERIFY(client.open(port));
    QCOMPARE(client.ask(kLogin), QByteArray("login S3ss10n\n"));

    rec.close();
    // port() reads 0 while closed.
    QCOMPARE(rec.port(), quint16(0));
    QVERIFY(client.socket.waitForDisconnected(3000));
    RawClient refused;
    // Closed means refused, not a time-out.
    QVERIFY(!refused.open(port));
    QCOMPARE(refused.socket.error(), QAbstractSocket::ConnectionRefusedError);

    QVERIFY(rec.listen(port));
    QCOMPARE(rec.port(), port);
    RawClient back;
    QVERIFY(back.open(port));
    QCOMPARE(back.ask(kLogin), QByteArray("login S3ss10n\n"));
}

void TestTestRecorder::overrides()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(1));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));

    // Count 2: two overridden replies, then the normal one.
    rec.setReplyOverride(QStringLiteral("get_dvr_name"), "ERROR 5\n", 2);
    QCOMPARE(client.ask("get_dvr_name S3ss10n\n"), QByteArray("ERROR 5\n"));
    QCOMPARE(client.ask("get_dvr_name S3ss10n\n"), QByteArray("ERROR 5\n"));
    QCOMPARE(client.ask("get_dvr_name S3ss10n\n"), QByteArray("get_dvr_name Test%20NVR\n"));

    // An override applies whatever the session id, and -1 keeps it.
    const QByteArray longLine = "get_camera_info 1 " + QByteArray(40000, 'x') + '\n';
    // With no count, the override stays and applies even to a session id the recorder never
    // issued.
    rec.setReplyOverride(QStringLiteral("get_camera_info"), longLine);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(client.ask("get_camera_info nobody\n"), longLine);
    // Count 0 removes it, so the unknown session gets the normal ERROR.
    rec.setReplyOverride(QStringLiteral("get_camera_info"), longLine, 0);
    QCOMPARE(client.ask("get_camera_info nobody\n"), QByteArray("ERROR\n"));

    // A garbled block header is sent as it is, with no line end.
    rec.setReplyOverride(QStringLiteral("get_thumbnail"), "12 abc", 1);
    client.send("get_thumbnail S3ss10n 0 Camera%201\n");
    // The override is sent verbatim, with no line end.
    QCOMPARE(client.read(6), QByteArray("12 abc"));
    // Nothing follows, not even the 12 bytes the header promises.
    QVERIFY(!client.socket.waitForReadyRead(50));
    client.send("get_thumbnail S3ss10n 0 Camera%201\n");
    // The single override is used up, so the real thumbnail comes back.
    QCOMPARE(readBlock(client), rec.cameras().at(0).thumbnail);

    rec.setVersionReply("get_server_version 2 7\n");
    QCOMPARE(client.ask("get_server_version 0\n"), QByteArray("get_server_version 2 7\n"));
    // An empty reply clears the override, so setVersion takes effect.
    rec.setVersionReply({});
    rec.setVersion(2, 6, 9);
    QCOMPARE(client.ask("get_server_version 0\n"), QByteArray("get_server_version 2 6 9\n"));
}

void TestTestRecorder::splitReplyHoldsItsConnection()
{
    TestRecorder rec;
    QVERIFY(rec.listen());
    RawClient client;
    RawClient other;
    QVERIFY(client.open(rec.port()));
    QVERIFY(other.open(rec.port()));

    // The next get_dvr_name reply sends only its first 5 bytes and holds the rest.
    rec.splitNextReply(QStringLiteral("get_dvr_name"), 5);
    client.send("get_dvr_name S3ss10n\n");
    QCOMPARE(client.read(5), QByteArray("get_d"));
    // Later replies on that connection wait behind the rest; other
    // connections are answered.
    client.send("get_server_version 0\n");
    // Two replies are held: the remainder, and the version reply queued behind it.
    QVERIFY(rec.waitForHeldReplies(2, 3000));
    QCOMPARE(other.ask("get_dvr_name S3ss10n\n"), QByteArray("get_dvr_name Test%20NVR\n"));

    // Returns how many replies were released; 1 releases just the remainder.
    QCOMPARE(rec.releaseHeldReplies(1), 1);
    QCOMPARE(client.readLine(), QByteArray("vr_name Test%20NVR\n"));
    client.send("get_dvr_name S3ss10n\n");   // still behind the held version reply
    // Two again: the version reply and the new name reply.
    QVERIFY(rec.waitForHeldReplies(2, 3000));
    // With no argument, everything held is released.
    QCOMPARE(rec.releaseHeldReplies(), 2);
    QCOMPARE(client.readLine(), QByteArray("get_server_version 3 0 100\n"));
    QCOMPARE(client.readLine(), QByteArray("get_dvr_name Test%20NVR\n"));
    QCOMPARE(client.ask("get_server_version 0\n"), QByteArray("get_server_version 3 0 100\n"));
}

void TestTestRecorder::customHandler()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(3));
    QStringList seen;
    // Handlers run on the recorder's thread and may use the recorder itself.
    rec.setHandler(QStringLiteral("start_stream"), [&rec, &seen](const QStringList& tokens) {
        // `seen` is compared only after the reply has arrived, by which time the handler has
        // finished.
        seen = tokens;
        return "start_stream " + QByteArray::number(rec.cameras().size()) + '\n';
    });
    rec.setHandler(QStringLiteral("get_dvr_name"), [](const QStringList&) { return QByteArray("get_dvr_name X\n"); });
    // An empty handler removes logout, so it becomes an unknown command.
    rec.setHandler(QStringLiteral("logout"), {});
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));

    QCOMPARE(client.ask("start_stream S3ss10n 2 Camera%203 1\n"), QByteArray("start_stream 3\n"));
    // The handler gets every token, the command included.
    QCOMPARE(seen, QStringList({"start_stream", "S3ss10n", "2", "Camera%203", "1"}));
    // A session id the recorder never issued gets ERROR, not the handler's reply.
    QCOMPARE(client.ask("start_stream other 2\n"), QByteArray("ERROR\n"));
    QCOMPARE(client.ask("get_dvr_name S3ss10n\n"), QByteArray("get_dvr_name X\n"));
    QCOMPARE(client.ask("logout S3ss10n\n"), QByteArray("ERROR\n"));
}

void TestTestRecorder::oversizedInputDropsClient()
{
    TestRecorder rec;
    QVERIFY(rec.listen());

    RawClient longLine;
    QVERIFY(longLine.open(rec.port()));
    // A 200000-byte line is still served.
    QCOMPARE(longLine.ask("get_dvr_name S3ss10n " + QByteArray(200000, 'a') + '\n'),
             QByteArray("get_dvr_name Test%20NVR\n"));

    RawClient endless;
    QVERIFY(endless.open(rec.port()));
    // Over 1 MiB with no line end.
    endless.socket.write(QByteArray(1024 * 1024 + 4096, 'a'));
    QVERIFY(endless.socket.waitForDisconnected(5000));
    // Only the long line was logged; the endless input never became a request.
    QCOMPARE(rec.requestLines().size(), 1);
}

void TestTestRecorder::destroyWhileBusy()
{
    auto rec = std::make_unique<TestRecorder>();
    rec->setCameras(TestRecorder::makeCameras(4));
    // The stall leaves a request unanswered during destruction.
    rec->setStall(QStringLiteral("get_dvr_name"));
    QVERIFY(rec->listen());
    RawClient client;
    QVERIFY(client.open(rec->port()));
    // 4-byte chunks 200 ms apart, so most of the camera reply is still queued.
    rec->setSegmentation(4, 200);
    client.send("get_camera_info S3ss10n\nget_dvr_name S3ss10n\n");
    QVERIFY(client.socket.waitForReadyRead(3000));   // the first chunk

    rec.reset();   // chunks still queued, a request left unanswered
    QVERIFY(client.socket.waitForDisconnected(3000));
    // Fewer than 20 bytes arrived, so the queued chunks were dropped rather than flushed.
    QVERIFY(client.socket.readAll().size() < 20);
}

// The video's handlers go with it: a recorder that outlives it (as at the
// end of a run, with requests still arriving) answers without them.
void TestTestRecorder::videoGoneRecorderStillAnswers()
{
    TestRecorder rec;
    rec.setCameras(TestRecorder::makeCameras(1));
    auto video = std::make_unique<TestRecorderVideo>(&rec);
    // Camera 0, resolution 1, serving one 100-byte picture.
    video->setSource(0, 1, TestRecorderVideo::jpeg({QByteArray(100, 'j')}));
    QVERIFY(rec.listen());
    RawClient client;
    QVERIFY(client.open(rec.port()));
    // Resolution 1, then camera 0, matching the setSource call.
    const QByteArray start("start_stream S3ss10n 1 0 Camera%201\n");
    QCOMPARE(client.ask(start), QByteArray("start_stream\n"));
    // A block header for the 100-byte picture.
    QVERIFY(client.ask("get_frame S3ss10n 1 0 Camera%201\n").startsWith("100 "));
    video.reset();
    // Without the video's handlers, start_stream is unknown again.
    QCOMPARE(client.ask(start), QByteArray("ERROR\n"));
    QCOMPARE(client.ask("get_frame S3ss10n 1 0 Camera%201\n"), QByteArray("ERROR\n"));
}

// Runs without a GUI; QImage decoding needs none.
QTEST_GUILESS_MAIN(TestTestRecorder)
#include "tst_testrecorder.moc"
