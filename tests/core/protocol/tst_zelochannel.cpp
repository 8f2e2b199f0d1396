/*
 * Tests ZeloChannel's static socket helpers, readLine and readBlock, against a ScriptedPeer that
 * writes byte chunks with set delays from a thread of its own over a loopback connection. Each
 * test builds a fresh peer through connectTo, which connects a QTcpSocket with
 * ZeloChannel::connectSocket; the test then reads on the main thread while the peer writes. The
 * time limits come from ZeloChannel::setTimeouts: initTestCase sets them once and
 * abortStopsWaiting raises them only for a moment, so they apply to every later read. The data
 * rows cover framing across segments, length limits, stalls, closed connections and aborts.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <atomic>

#include "protocol/zelochannel.h"

using namespace ZeloEnum;

namespace {

// A peer on 127.0.0.1 that writes scripted chunks, each after a pause, on a
// thread of its own, then keeps the connection open (or closes it).
class ScriptedPeer : public QThread
{
public:
    // One scripted write: the bytes go out after a pause of delayMs milliseconds, and a delay of 0
    // writes them at once.
    struct Chunk { QByteArray bytes; int delayMs; };
    ScriptedPeer(QList<Chunk> chunks, bool closeAtEnd)
        : chunks(std::move(chunks)), closeAtEnd(closeAtEnd)
    {
        // The server is moved to the peer's thread so that run(), which accepts and writes there,
        // uses it on its own thread.
        server.moveToThread(this);
    }
    ~ScriptedPeer() override
    {
        // Setting done ends the keep-open loop and stops any further chunks, so wait() returns
        // once run() has deleted its socket.
        done = true;
        wait();
    }
    quint16 listen()
    {
        // Port 0 lets the system choose a free port. The port is read before start(), so the test
        // can connect while run() waits for the connection.
        server.listen(QHostAddress::LocalHost, 0);
        const quint16 p = server.serverPort();
        start();
        return p;
    }

protected:
    void run() override
    {
        // If no client arrives within 5 s, the thread ends without writing anything.
        if (!server.waitForNewConnection(5000))
            return;
        QTcpSocket* s = server.nextPendingConnection();
        for (const Chunk& c : std::as_const(chunks)) {
            // done is checked before each chunk, so a peer destroyed in the middle of its script
            // stops at the next chunk boundary.
            if (done)
                break;
            if (c.delayMs)
                msleep(c.delayMs);
            s->write(c.bytes);
            // Each write waits up to 1 s, so written counts the chunks the socket has taken;
            // endlessLineIsAbandoned compares that count with the total.
            s->waitForBytesWritten(1000);
            ++written;
        }
        // With closeAtEnd the reader sees the end of the stream after the last chunk. Otherwise
        // the connection stays open until the destructor runs, and only the reader's time-out can
        // end its wait.
        if (closeAtEnd) {
            s->disconnectFromHost();
            if (s->state() != QAbstractSocket::UnconnectedState)
                s->waitForDisconnected(1000);
        } else {
            while (!done)
                msleep(10);
        }
        delete s;
        server.close();
    }

private:
    QTcpServer server;
    QList<Chunk> chunks;
    bool closeAtEnd;
    std::atomic<bool> done{false};

public:
    std::atomic<int> written{0};   // chunks handed to the socket so far
};

} // namespace

// Registers Chunk with the meta-type system so that QList<Chunk> can be a QTest data column.
Q_DECLARE_METATYPE(ScriptedPeer::Chunk)

class TestZeloChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void overlongLineKeepsChannelInStep();
    void endlessLineIsAbandoned();
    void blocks_data();
    void blocks();
    void abortStopsWaiting();
    void restOfBlockIsOneWait();
    void lineAfterBlockIsNotHeldBack();

private:
    std::unique_ptr<ScriptedPeer> peer;
    QTcpSocket* connectTo(const QList<ScriptedPeer::Chunk>& chunks, bool closeAtEnd = false);
};

void TestZeloChannel::initTestCase()
{
    // These time-outs are process-wide: every read in this class runs under them unless a test
    // changes them and sets them back.
    ZeloChannel::Timeouts t;
    t.connectMs = 2000;
    // A stalled peer fails within seconds; long enough that a scripted
    // peer's first bytes arrive in time on a loaded machine (sanitizers).
    t.ioMs = 2000;
    t.frameStallMs = 2000;
    ZeloChannel::setTimeouts(t);
}

QTcpSocket* TestZeloChannel::connectTo(const QList<ScriptedPeer::Chunk>& chunks, bool closeAtEnd)
{
    // Resetting peer first destroys the previous test's peer, which stops and joins its thread.
    peer.reset(new ScriptedPeer(chunks, closeAtEnd));
    const quint16 port = peer->listen();
    // The socket is a child of the test object, so it is freed with that object and not at the end
    // of each test.
    auto* s = new QTcpSocket(this);
    // Gives nullptr when the connect fails; callers check the result with QVERIFY.
    if (!ZeloChannel::connectSocket(s, QStringLiteral("127.0.0.1"), port))
        return nullptr;
    return s;
}

void TestZeloChannel::lines_data()
{
    QTest::addColumn<QList<ScriptedPeer::Chunk>>("chunks");
    QTest::addColumn<bool>("closeAtEnd");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("line");
    using C = ScriptedPeer::Chunk;
    // readLine is called with a limit of 255 bytes, and a complete line comes back with its line
    // feed.
    QTest::newRow("one segment") << QList<C>{{"login S1\n", 0}} << false << int(ZeloChannel::LineOk) << QByteArray("login S1\n");
    QTest::newRow("three segments")
        << QList<C>{{"get_server", 0}, {"_version 2 ", 80}, {"7 3\n", 80}} << false << int(ZeloChannel::LineOk)
        << QByteArray("get_server_version 2 7 3\n");
    // 254 bytes plus the line feed make 255, the limit itself, so a line of exactly the limit is
    // accepted.
    QTest::newRow("exactly 255 bytes") << QList<C>{{QByteArray(254, 'a') + '\n', 0}} << false << int(ZeloChannel::LineOk)
                                       << QByteArray(254, 'a') + '\n';
    // There is no line feed and the peer stays open, so readLine gives up after ioMs (2000) and
    // leaves line empty.
    QTest::newRow("stall") << QList<C>{{"partial", 0}} << false << int(ZeloChannel::LineFailed) << QByteArray();
    // The peer closes after the partial text, and the unfinished line is not returned.
    QTest::newRow("closed mid-line") << QList<C>{{"partial", 0}} << true << int(ZeloChannel::LineFailed) << QByteArray();
    QTest::newRow("nothing") << QList<C>{} << false << int(ZeloChannel::LineFailed) << QByteArray();
}

void TestZeloChannel::lines()
{
    QFETCH(QList<ScriptedPeer::Chunk>, chunks);
    QFETCH(bool, closeAtEnd);
    QTcpSocket* s = connectTo(chunks, closeAtEnd);
    QVERIFY(s);
    QByteArray line;
    QTEST(int(ZeloChannel::readLine(s, 255, line)), "result");
    QTEST(line, "line");
}

void TestZeloChannel::overlongLineKeepsChannelInStep()
{
    // The first line is 40000 + 3000 + 1 bytes long. readLine reports LineTooLong only after it
    // has consumed that whole line, so the next call starts at "next 1".
    QTcpSocket* s = connectTo({{QByteArray(40000, 'x'), 0}, {QByteArray(3000, 'y') + "\nnext 1\n", 50}});
    QVERIFY(s);
    QByteArray line;
    QCOMPARE(ZeloChannel::readLine(s, 255, line), ZeloChannel::LineTooLong);
    QVERIFY(line.isEmpty());
    QCOMPARE(ZeloChannel::readLine(s, 255, line), ZeloChannel::LineOk);
    QCOMPARE(line, QByteArray("next 1\n"));
}

void TestZeloChannel::endlessLineIsAbandoned()
{
    // A peer that streams bytes and never a line feed (no recorder at all on
    // that port, say) must not hold the reader for as long as it streams.
    const QByteArray block(64 * 1024, 'x');
    // 256 blocks of 64 KiB each. The reader must return LineFailed while the peer still has blocks
    // left to send, not only at the end of the stream.
    const int blocks = 256;   // 16 MiB, far beyond any line we accept
    QList<ScriptedPeer::Chunk> chunks;
    for (int i = 0; i < blocks; ++i)
        chunks.append({block, 0});
    QTcpSocket* s = connectTo(chunks);
    QVERIFY(s);
    QByteArray line;
    QCOMPARE(ZeloChannel::readLine(s, 255, line), ZeloChannel::LineFailed);
    QVERIFY(line.isEmpty());
    QVERIFY2(peer->written < blocks, "the reader gave up only when the peer had sent everything");
    // The socket is aborted before the peer is destroyed, so the peer is not left writing into a
    // connection the test still holds open while its thread is joined.
    s->abort();
    peer.reset();
}

void TestZeloChannel::blocks_data()
{
    QTest::addColumn<QList<ScriptedPeer::Chunk>>("chunks");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("noFrame");
    using C = ScriptedPeer::Chunk;
    const QByteArray twelve("abcdefghijkl");
    const QByteArray big(200000, 'z');
    // A block is a decimal length, a blank, then exactly that many bytes; bound is the largest
    // length readBlock accepts.
    QTest::newRow("one segment") << QList<C>{{"12 " + twelve, 0}} << 200000 << int(ERR_NONE) << twelve << false;
    QTest::newRow("header alone first") << QList<C>{{"12 ", 0}, {twelve, 60}} << 200000 << int(ERR_NONE) << twelve << false;
    QTest::newRow("header split") << QList<C>{{"1", 0}, {"2", 60}, {" abc", 60}, {"defghijkl", 60}} << 200000
                                  << int(ERR_NONE) << twelve << false;
    // 200000 equals the bound and is accepted; it arrives in two halves 30 ms apart.
    QTest::newRow("at the bound") << QList<C>{{"200000 " + big.left(100000), 0}, {big.mid(100000), 30}} << 200000
                                  << int(ERR_NONE) << big << false;
    // Each piece comes later than a wait slice, all of them later than the
    // stall limit: arriving bytes keep the read alive.
    QTest::newRow("rest in slow pieces") << QList<C>{{"12 abc", 0}, {"de", 600}, {"fg", 600}, {"hi", 600}, {"jkl", 600}}
                                         << 200000 << int(ERR_NONE) << twelve << false;
    // 200001 is one more than the bound of 200000, so the header alone is refused and no payload
    // is waited for.
    QTest::newRow("over the bound") << QList<C>{{"200001 abc", 0}} << 200000 << int(ERR_INVALID_RESPONSE) << QByteArray() << false;
    QTest::newRow("frame bound") << QList<C>{{"990001 abc", 0}} << 990000 << int(ERR_INVALID_RESPONSE) << QByteArray() << false;
    // A single byte past the 12 announced counts as a bad reply, not as the start of the next one.
    QTest::newRow("more than announced") << QList<C>{{"12 " + twelve + "m", 0}} << 200000 << int(ERR_INVALID_RESPONSE) << QByteArray() << false;
    // A length of 0 is refused and sets info.noFrame, which all the other rows leave false.
    QTest::newRow("no frame") << QList<C>{{"0 ", 0}} << 990000 << int(ERR_INVALID_RESPONSE) << QByteArray() << true;
    QTest::newRow("error text") << QList<C>{{"ERROR\n", 0}} << 200000 << int(ERR_INVALID_RESPONSE) << QByteArray() << false;
    QTest::newRow("negative") << QList<C>{{"-4 abcd", 0}} << 200000 << int(ERR_INVALID_RESPONSE) << QByteArray() << false;
    // Only 3 of the 12 bytes arrive and the peer stays open. This is a receive failure, unlike the
    // framing errors above.
    QTest::newRow("payload stalls") << QList<C>{{"12 abc", 0}} << 200000 << int(ERR_RECEIVE_FAILED) << QByteArray() << false;
    QTest::newRow("nothing") << QList<C>{} << 200000 << int(ERR_RECEIVE_FAILED) << QByteArray() << false;
}

void TestZeloChannel::blocks()
{
    QFETCH(QList<ScriptedPeer::Chunk>, chunks);
    QFETCH(int, bound);
    QTcpSocket* s = connectTo(chunks);
    QVERIFY(s);
    // The sentinel pointer and the length of -1 show that each failure resets them to nullptr and
    // 0. owned frees the buffer on success and holds null otherwise.
    unsigned char* data = reinterpret_cast<unsigned char*>(1);
    int length = -1;
    ZeloChannel::BlockInfo info;
    const auto err = ZeloChannel::readBlock(s, bound, &data, length, info);
    std::unique_ptr<unsigned char[]> owned(data);
    QTEST(int(err), "result");
    QFETCH(QByteArray, payload);
    if (err == ERR_NONE) {
        QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), payload);
    } else {
        QCOMPARE(data, nullptr);
        QCOMPARE(length, 0);
    }
    QTEST(info.noFrame, "noFrame");
}

void TestZeloChannel::abortStopsWaiting()
{
    QTcpSocket* s = connectTo({});
    QVERIFY(s);
    // The current limits are saved and set back right after the read, before any QCOMPARE that
    // could return early and leave 60 s in force for later tests.
    ZeloChannel::Timeouts t = ZeloChannel::timeouts();
    ZeloChannel::Timeouts slow = t;
    slow.ioMs = 60000;
    ZeloChannel::setTimeouts(slow);
    QElapsedTimer timer;
    timer.start();
    int calls = 0;
    QByteArray line;
    // The abort callback is polled during the wait and answers true on its fourth call, so the
    // read ends long before the 60 s limit.
    const auto r = ZeloChannel::readLine(s, 255, line, [&] { return ++calls > 3; });
    ZeloChannel::setTimeouts(t);
    QCOMPARE(r, ZeloChannel::LineFailed);
    QVERIFY2(timer.elapsed() < 30000, "an abort request must end the wait long before the time-out");
}

void TestZeloChannel::restOfBlockIsOneWait()
{
    // The header and a first part, then the rest in ten writes: the reader
    // wakes for the first part and once more for the whole rest, not once
    // per write (each wake-up that takes bytes in emits readyRead).
    const QByteArray payload(110000, 'p');
    // The first chunk holds the header and 10000 bytes. Ten more chunks of 10000 bytes, 5 ms
    // apart, bring the rest: 10000 + 10 × 10000 = 110000.
    QList<ScriptedPeer::Chunk> chunks{{"110000 " + payload.left(10000), 0}};
    for (int i = 1; i < 11; ++i)
        chunks.append({payload.mid(i * 10000, 10000), 5});
    QTcpSocket* s = connectTo(chunks);
    QVERIFY(s);
    QSignalSpy wakes(s, &QIODevice::readyRead);
    unsigned char* data = nullptr;
    int length = 0;
    ZeloChannel::BlockInfo info;
    const auto err = ZeloChannel::readBlock(s, 990000, &data, length, info);
    std::unique_ptr<unsigned char[]> owned(data);
    QCOMPARE(int(err), int(ERR_NONE));
    QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), payload);
    // This allows one wake-up more than the two described above; ten or more would mean one wait
    // per write.
    QVERIFY2(wakes.count() <= 3, qPrintable(QStringLiteral("%1 wake-ups").arg(wakes.count())));
}

void TestZeloChannel::lineAfterBlockIsNotHeldBack()
{
    // A block whose rest came late, then a short reply line: waiting for
    // the block's rest must not leave later waits asking for more bytes.
    QTcpSocket* s = connectTo({{"12 abc", 0}, {"defghijkl", 100}, {"OK\n", 100}});
    QVERIFY(s);
    unsigned char* data = nullptr;
    int length = 0;
    ZeloChannel::BlockInfo info;
    const auto err = ZeloChannel::readBlock(s, 200000, &data, length, info, {}, true);
    std::unique_ptr<unsigned char[]> owned(data);
    QCOMPARE(int(err), int(ERR_NONE));
    QCOMPARE(length, 12);
    QByteArray line;
    // Once the block's 12 bytes have been taken out of the stream, readLine must return the OK
    // line when it arrives.
    QCOMPARE(ZeloChannel::readLine(s, 255, line), ZeloChannel::LineOk);
    QCOMPARE(line, QByteArray("OK\n"));
}

QTEST_GUILESS_MAIN(TestZeloChannel)
#include "tst_zelochannel.moc"
