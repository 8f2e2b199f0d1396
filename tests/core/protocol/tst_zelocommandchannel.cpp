// The command channel's calls for a question (`ask`, `askBlock`) against
// the test recorder: what the link must offer before anything is sent,
// which outcome reaches the caller, and which failed block breaks the link.
#include <QMutex>
#include <QtTest>

#include <memory>

#include "testrecorder.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zeloprotocol.h"

using namespace ZeloEnum;

using Link = ZeloCommandChannel::Link;

// Lets Link be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ZeloCommandChannel::Link)

namespace {

// A channel to the recorder on `port` whose login hook says `session`.
std::unique_ptr<ZeloCommandChannel> openChannel(const QString& port, bool session)
{
    std::unique_ptr<ZeloCommandChannel> channel(
        new ZeloCommandChannel(QStringLiteral("[test]"), QStringLiteral("127.0.0.1"), port));
    // The host is marked known before any question is asked. The login hooks then report a session
    // only when the test asks for one, and forget does nothing.
    channel->markHostKnown();
    ZeloCommandChannel::Login login;
    login.hasSession = [session] { return session; };
    login.forget = [] {};
    channel->setLogin(login);
    return channel;
}

// The first question of a login, which connects.
ZeloEnum::eErrorType askVersion(ZeloCommandChannel& channel)
{
    // Link::Connect lets this question open the connection itself. The parser accepts any reply,
    // so only the exchange can fail.
    return channel.ask(QStringLiteral("get_server_version 0\n"), ZeloProtocol::kTextReplySize,
                       [](const QByteArray&) { return ERR_NONE; }, Link::Connect);
}

} // namespace

class TestZeloCommandChannel : public QObject
{
    Q_OBJECT
private slots:
    void ask_data();
    void ask();
    void askBlock_data();
    void askBlock();
};

void TestZeloCommandChannel::ask_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("connectFirst");   // a version question with Link::Connect before
    QTest::addColumn<bool>("session");        // what the login hook says
    QTest::addColumn<Link>("link");
    QTest::addColumn<QByteArray>("reply");    // sent instead of the recorder's own; empty: its own
    QTest::addColumn<int>("verdict");         // what the parser returns
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("sent");    // the commands the recorder received

    const QStringList version{QStringLiteral("get_server_version")};
    const QStringList both{QStringLiteral("get_server_version"), QStringLiteral("get_dvr_name")};
    const QStringList name{QStringLiteral("get_dvr_name")};
    const QByteArray longLine = QByteArray("get_dvr_name ") + QByteArray(300, 'x') + '\n';

    // Link::Session on a channel that never connected fails with ERR_CONNECTION_FAILED and sends
    // nothing, even though the session hook says yes.
    QTest::newRow("not connected: refused unsent")
        << true << false << true << Link::Session << QByteArray() << int(ERR_NONE) << int(ERR_CONNECTION_FAILED)
        << false << QStringList();
    // The link is open but the hook reports no session, so only the earlier version question
    // reached the recorder.
    QTest::newRow("open link, no session: refused unsent")
        << true << true << false << Link::Session << QByteArray() << int(ERR_NONE) << int(ERR_NO_SESSION) << false
        << version;
    // Link::Open needs only an open connection, so the question goes out without a session.
    QTest::newRow("open link is enough without a session")
        << true << true << false << Link::Open << QByteArray() << int(ERR_NONE) << int(ERR_NONE) << true << both;
    QTest::newRow("connects on its own")
        << true << false << false << Link::Connect << QByteArray() << int(ERR_NONE) << int(ERR_NONE) << true << name;
    // The port was closed before the channel was made, so Link::Connect cannot connect and nothing
    // is sent.
    QTest::newRow("no recorder to connect to")
        << false << false << false << Link::Connect << QByteArray() << int(ERR_NONE) << int(ERR_CONNECTION_FAILED)
        << false << QStringList();
    QTest::newRow("the parser's error reaches the caller")
        << true << true << true << Link::Session << QByteArray() << int(ERR_PLAYBACK_CHANNEL_LIMIT)
        << int(ERR_PLAYBACK_CHANNEL_LIMIT) << true << both;
    // A name line of over 300 bytes exceeds kTextReplySize, so the channel returns
    // ERR_INVALID_RESPONSE without calling the parser.
    QTest::newRow("a reply longer than its size is not parsed")
        << true << true << true << Link::Session << longLine << int(ERR_NONE) << int(ERR_INVALID_RESPONSE) << false
        << both;
}

void TestZeloCommandChannel::ask()
{
    QFETCH(bool, listening);
    QFETCH(bool, connectFirst);
    QFETCH(bool, session);
    QFETCH(Link, link);
    QFETCH(QByteArray, reply);
    QFETCH(int, verdict);
    QFETCH(QStringList, sent);

    TestRecorder recorder;
    QVERIFY(recorder.listen());
    const QString port = QString::number(recorder.port());
    // The recorder listens first so that its port number is known, then closes so that connections
    // to the port are refused.
    if (!listening)
        recorder.close();   // nothing listens on that port any more
    if (!reply.isEmpty())
        recorder.setReplyOverride(QStringLiteral("get_dvr_name"), reply);

    const auto owned = openChannel(port, session);
    ZeloCommandChannel& channel = *owned;
    if (connectFirst)
        QCOMPARE(askVersion(channel), ERR_NONE);

    bool parsed = false;
    bool lockHeld = false;
    QByteArray seen;
    const eErrorType err = channel.ask(
        QStringLiteral("get_dvr_name ") + recorder.sessionId() + QLatin1Char('\n'), ZeloProtocol::kTextReplySize,
        [&](const QByteArray& line) {
            parsed = true;
            seen = line;
            // The parser runs under the exchange lock: the locks nested
            // inside it (camerasMutex, sessionMutex) rely on that.
            lockHeld = !channel.commandLock()->tryLock();
            // A successful tryLock means the lock was free. Releasing it again keeps the channel
            // usable for the calls that close it.
            if (!lockHeld)
                channel.commandLock()->unlock();
            return eErrorType(verdict);
        },
        link);

    QTEST(int(err), "expected");
    QTEST(parsed, "parsed");
    if (parsed) {
        QVERIFY(lockHeld);
        QVERIFY(seen.startsWith("get_dvr_name"));
    }
    // requestCommands lists the first word of each request the recorder received, in order, so a
    // question that was refused must not appear.
    QCOMPARE(recorder.requestCommands(), sent);
    // The channel is closed on purpose and its socket dropped before the channel and the recorder
    // go out of scope.
    channel.closeOnPurpose(true);
    channel.dropSocket();
}

void TestZeloCommandChannel::askBlock_data()
{
    QTest::addColumn<bool>("session");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QByteArray>("data");

    // askBlock uses a bound of 1024 here, and "4 abcd" is a 4-byte block that is returned as it
    // is.
    QTest::newRow("a block") << true << QByteArray("4 abcd") << int(ERR_NONE) << true << false << QByteArray("abcd");
    // A refusal line fails the call but keeps the link: isBroken stays false and the lost-link
    // handler is not called.
    QTest::newRow("a refusal keeps the link")
        << true << QByteArray("ERROR\n") << int(ERR_INVALID_RESPONSE) << true << false << QByteArray();
    // 990001 is beyond the bound of 1024. The channel marks the link broken and calls the
    // lost-link handler once.
    QTest::newRow("a length beyond the bound breaks it")
        << true << QByteArray("990001 ") + QByteArray(64, 'a') << int(ERR_INVALID_RESPONSE) << true << true
        << QByteArray();
    QTest::newRow("no session: refused unsent, not reported")
        << false << QByteArray("4 abcd") << int(ERR_NO_SESSION) << false << false << QByteArray();
}

void TestZeloCommandChannel::askBlock()
{
    QFETCH(bool, session);
    QFETCH(QByteArray, reply);
    QFETCH(bool, broken);

    TestRecorder recorder;
    QVERIFY(recorder.listen());
    recorder.setReplyOverride(QStringLiteral("get_camera_activity"), reply);
    const auto owned = openChannel(QString::number(recorder.port()), session);
    ZeloCommandChannel& channel = *owned;
    int linksLost = 0;
    // Counts the calls to the lost-link handler; the count is expected to be 1 exactly when the
    // row marks the link broken.
    channel.setLinkLostHandler([&linksLost] { ++linksLost; });
    QCOMPARE(askVersion(channel), ERR_NONE);

    unsigned char* data = nullptr;
    int length = -1;
    bool reported = false;
    eErrorType seen = ERR_NONE;
    const eErrorType err = channel.askBlock(
        QStringLiteral("get_camera_activity 1 0 0 10 10\n"), 1024, &data, length,
        [&](eErrorType e, const ZeloChannel::BlockInfo&) {
            reported = true;
            seen = e;
        });
    std::unique_ptr<unsigned char[]> block(data);

    QTEST(int(err), "expected");
    QTEST(reported, "reported");
    if (reported)
        QCOMPARE(seen, err);
    // On the failed paths data is null and length need not be set, so the length is taken as 0.
    QTEST(QByteArray(reinterpret_cast<const char*>(data), data ? length : 0), "data");
    QCOMPARE(channel.isBroken(), broken);
    QCOMPARE(linksLost, broken ? 1 : 0);
    // The block question reaches the recorder only when the session hook says yes.
    QCOMPARE(recorder.requestCommands().contains(QStringLiteral("get_camera_activity")), session);
    channel.closeOnPurpose(true);
    channel.dropSocket();
}

QTEST_GUILESS_MAIN(TestZeloCommandChannel)
#include "tst_zelocommandchannel.moc"
