// The parts of a stream, each on its own and on the test's thread: the
// context table (which context is current, which session is open, what a
// frame request is for).
#include <QtTest>

#include "streams/zelostreamcontext.h"
#include "streams/zelostreamcontexts.h"

using namespace ZeloEnum;

class TestZeloStreamParts : public QObject
{
    Q_OBJECT
private slots:
    void answersBelongToTheSessionThatAsked();
    void frameStepsAndSwitches();
};

// A session keeps what it was opened for, though another context becomes
// current; once it ends, nothing is pulled for it and no answer is its.
void TestZeloStreamParts::answersBelongToTheSessionThatAsked()
{
    int switches = 0;
    ZeloStreamContexts contexts(QStringLiteral("Custom"), QStringLiteral("live"), [&switches] { ++switches; });
    contexts.setCodec(CODEC_H264);
    contexts.storeParameterSets(QByteArray("\x00\x00\x00\x01\x67\x42\x00\x1e\xab\xcd", 10)
                                + QByteArray("\x00\x00\x00\x01\x68\xce\x3c\x80", 8));
    QVERIFY(!contexts.isOpenSession(ZeloPullSession{}));

    const ZeloStreamContexts::Opening live = contexts.beginSession();
    QVERIFY(live.live);
    QCOMPARE(live.codec, int(CODEC_H264));
    QCOMPARE(live.sps.size(), 10);
    QCOMPARE(live.pps.size(), 8);
    QVERIFY(contexts.isOpenSession(live.session));
    QCOMPARE(contexts.openPullSession(), live.session);

    QVERIFY(!contexts.registerPlayback(QStringLiteral("rtsp://r/pb"), QStringLiteral("sid"), true,
                                       QStringLiteral("tile")));
    ZeloStreamContextBase* pb = contexts.getPlaybackContext(QStringLiteral("tile"));
    QVERIFY(pb);
    QCOMPARE(switches, 0);   // registered, not current
    QCOMPARE(contexts.switchTo(pb), QStringLiteral("tile"));
    QCOMPARE(switches, 1);
    QCOMPARE(contexts.getMode(), int(CTX_PLAYBACK));
    // Still open, and still the live session: it pulls live frames.
    ZeloStreamContexts::PullTarget target = contexts.pullTarget(live.session);
    QVERIFY(target.open && !target.playback);

    contexts.endSession();
    QVERIFY(!contexts.isOpenSession(live.session));
    QVERIFY(!contexts.pullTarget(live.session).open);

    const ZeloStreamContexts::Opening playback = contexts.beginSession();
    QVERIFY(!playback.live);
    QVERIFY(playback.session != live.session);
    target = contexts.pullTarget(playback.session);
    QVERIFY(target.open && target.playback);
    QCOMPARE(target.playbackSession, QStringLiteral("sid"));
    QVERIFY(!contexts.isOpenSession(live.session));

    // The recorder closes the session: back to live, the context kept for
    // a frame count that may still reach it.
    QCOMPARE(contexts.retire(pb), QStringLiteral("tile"));
    QCOMPARE(switches, 2);
    QVERIFY(contexts.liveIsCurrent());
    QCOMPARE(contexts.getPlaybackContext(QStringLiteral("tile")), nullptr);
    QVERIFY(!contexts.hasContext(pb));
    pb->incrementFrameQueueCount();
}

// Paused playback releases one request per granted step; a request of a
// session whose context is no longer current asks for nothing. Frames
// waiting for display are counted on the current context.
void TestZeloStreamParts::frameStepsAndSwitches()
{
    int switches = 0;
    ZeloStreamContexts contexts(QStringLiteral("Custom"), QStringLiteral("live"), [&switches] { ++switches; });
    contexts.registerPlayback(QString(), QStringLiteral("sid"), true, QStringLiteral("tile"));
    ZeloStreamContextBase* pb = contexts.getPlaybackContext(QStringLiteral("tile"));
    contexts.startFor(QStringLiteral("tile"));
    QVERIFY(contexts.isPlayingBack(QStringLiteral("tile")));
    contexts.beginSession();

    ZeloPlaybackState st;
    st.paused = true;
    contexts.applyPlaybackState(pb, st);
    ZeloStreamContexts::Request r = contexts.nextRequest();
    QVERIFY(r.forOpenSession && r.paused && !r.frameStep);
    st.frameAdvance = true;
    contexts.applyPlaybackState(pb, st);
    QVERIFY(contexts.nextRequest().frameStep);
    QVERIFY(!contexts.nextRequest().frameStep);   // the step was taken

    for (int i = 0; i < 3; ++i)
        contexts.frameHandedOn();
    QCOMPARE(contexts.getFrameQueuedCount(), 3);
    QVERIFY(contexts.frameTaken());    // 2 left: a held-back pull may go
    QVERIFY(!contexts.frameTaken());

    bool wasLive = true;
    QCOMPARE(contexts.backToLive(wasLive), pb);   // paused on the recorder next
    QVERIFY(!wasLive);
    QCOMPARE(switches, 2);
    QCOMPARE(contexts.getFrameQueuedCount(), 0);   // the live context's count
    QVERIFY(!contexts.nextRequest().forOpenSession);
    contexts.backToLive(wasLive);
    QVERIFY(wasLive);
    QCOMPARE(switches, 2);
}

QTEST_GUILESS_MAIN(TestZeloStreamParts)
#include "tst_zelostreamparts.moc"
