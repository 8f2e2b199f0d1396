// The parts of a stream, each on its own and on the test's thread: the
// context table (which context is current, which session is open, what a
// frame request is for), the frame output (display size, pictures ready to
// paint), ePTZ (the crop, the resolution it asks for), the run loop over a
// session of the test's own, and the start and stop requests.
#include <QBuffer>
#include <QImage>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>

#include "streams/zeloeptzrenderer.h"
#include "streams/zeloframeoutput.h"
#include "streams/zelopicturescaler.h"
#include "streams/zelostreamcontext.h"
#include "streams/zelostreamcontexts.h"
#include "streams/zelostreamowner.h"
#include "streams/zelostreamrequests.h"
#include "streams/zelostreamrunloop.h"
#include "streams/zelostreamsession.h"
#include "testsupport.h"

using namespace ZeloEnum;

namespace {
ZeloFrame jpegPicture(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    ZeloFrame frame(bytes.size(), FRAME_VIDEO);
    frame.copyData(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    frame.setJpegPicture();
    return frame;
}

// A picture whose every pixel says where it is: red the column, green the row.
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x % 256, y % 256, 0));
    }
    return image;
}
// A session of no kind the program has: its opens answer as scripted, and
// each pass does what the test says.
class ScriptedSession : public ZeloStreamSession
{
public:
    QList<eErrorType> opens;   // the next opens' answers; then ERR_NONE
    std::function<void(int pass)> onPass;
    QList<ZeloPullSession> numbers;   // of every session begun
    int started = 0;
    int passes = 0;
    int closes = 0;

    eErrorType openSession(const ZeloStreamContexts::Opening& opening) override
    {
        numbers.append(opening.session);
        return opens.isEmpty() ? ERR_NONE : opens.takeFirst();
    }
    void sessionStarted() override { ++started; }
    void sessionPass() override
    {
        if (onPass)
            onPass(++passes);
    }
    void closeSession() override { ++closes; }
    Failure openFailure(eErrorType err) override { return Failure{" scripted open failed - ", QString::number(err)}; }
};

class OnlineOwner : public ZeloStreamOwner
{
public:
    bool ownerOnline() const override { return true; }
    bool ownerPaused() const override { return false; }
    QString ownerHost() const override { return QStringLiteral("127.0.0.1"); }
    QString ownerName() const override { return QStringLiteral("parts"); }
    quint16 takeStreamPort() override { return 0; }
    void returnStreamPort(quint16) override {}
    void askToEnableStream(ZeloStreamBase*) override {}
    bool ownerCameraOnline(int) const override { return true; }
};
} // namespace

class TestZeloStreamParts : public QObject
{
    Q_OBJECT
private slots:
    void answersBelongToTheSessionThatAsked();
    void frameStepsAndSwitches();
    void picturesHandedOn_data();
    void picturesHandedOn();
    void eptzCrops();
    void eptzResolution();
    void runLoopDrivesAnySession();
    void requestBurstsCollapse();
};

// A session keeps what it was opened for, though another context becomes
// current; once it ends, nothing is pulled for it and no answer is its.
void TestZeloStreamParts::answersBelongToTheSessionThatAsked()
{
    int switches = 0;
    ZeloStreamContexts contexts(QStringLiteral("Custom"), QStringLiteral("live"),
                               ZeloStreamContexts::Changes{[&switches] { ++switches; }, [] {}});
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

    QVERIFY(!contexts.registerPlayback(QStringLiteral("rtsp://r/pb"), QStringLiteral("sid"),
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
    ZeloStreamContexts contexts(QStringLiteral("Custom"), QStringLiteral("live"),
                               ZeloStreamContexts::Changes{[&switches] { ++switches; }, [] {}});
    contexts.registerPlayback(QString(), QStringLiteral("sid"), QStringLiteral("tile"));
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

// What the output hands on of a 320x240 JPEG picture: decoded at the
// largest display size, at its own size for playback, as it is while ePTZ
// keeps whole pictures or no display has told a size.
void TestZeloStreamParts::picturesHandedOn_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("playback");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QSize>("painted");   // invalid: the JPEG picture as it is
    QTest::newRow("live") << QSize(100, 60) << false << false << QSize(160, 90);
    QTest::newRow("playback") << QSize(100, 60) << true << false << QSize(320, 240);
    QTest::newRow("ePTZ on") << QSize(100, 60) << false << true << QSize();
    QTest::newRow("no display") << QSize() << false << false << QSize();
    QTest::newRow("past the edge") << QSize(20000, 90) << false << false
                                   << QSize(ZeloPictureScaler::kMaxEdge, 90);
}

void TestZeloStreamParts::picturesHandedOn()
{
    QFETCH(QSize, display);
    QFETCH(bool, playback);
    QFETCH(bool, whole);
    QFETCH(QSize, painted);
    ZeloFrameOutput output;
    int first = 0;
    int second = 0;
    output.setDisplaySize(&first, display);
    if (display.isValid())
        output.setDisplaySize(&second, QSize(160, 90));   // a second display: the larger of each side
    output.keepWholePictures(whole);
    const ZeloFrame jpeg = jpegPicture(gradient(320, 240));
    const ZeloFrame out = output.readyToPaint(jpeg, playback);
    if (!painted.isValid()) {
        QVERIFY(out.sharesBlockWith(jpeg));
    } else {
        QCOMPARE(out.format(), ZeloFrameFormat::Rgb32);
        QCOMPARE(QSize(out.width(), out.height()), painted);
    }
    // A broken picture is not shown.
    ZeloFrame broken(64, FRAME_VIDEO);
    broken.copyData(jpeg.data(), 64);
    QVERIFY(broken.setJpegPicture());
    QCOMPARE(output.readyToPaint(broken, playback).data() == nullptr, painted.isValid());
    // The last picture is what was made, whatever was handed on.
    output.keepLast(jpeg);
    QVERIFY(output.last().sharesBlockWith(jpeg));
}

// The crop as the settings stand: the frame itself for the whole picture,
// else the rectangle in the kind of frame it was cut from.
void TestZeloStreamParts::eptzCrops()
{
    ZeloEptzRenderer eptz(nullptr, QString(), QStringLiteral("parts"));
    const QImage image = gradient(200, 100);
    ZeloFrame rgb(200 * 100 * 3, FRAME_VIDEO);
    for (int y = 0; y < 100; ++y)
        memcpy(rgb.data() + y * 600, image.constScanLine(y), 600);
    QVERIFY(rgb.setRgb24Picture(200, 100));
    QVERIFY(eptz.crop(rgb).sharesBlockWith(rgb));

    ePTZSettings crop;
    crop.x1 = 25;
    crop.y1 = 20;
    crop.x2 = 75;
    crop.y2 = 80;
    eptz.settings().setEPTZSettings(crop);
    const ZeloFrame cut = eptz.crop(rgb);
    QCOMPARE(cut.format(), ZeloFrameFormat::Rgb24);
    QCOMPARE(QSize(cut.width(), cut.height()), QSize(100, 60));
    QCOMPARE(cut.length(), 100 * 60 * 3);   // tight rows
    QCOMPARE(toImage(cut).pixelColor(0, 0), QColor(50, 20, 0));
    QCOMPARE(toImage(cut).pixelColor(99, 59), QColor(149, 79, 0));

    // A 704x480 JPEG picture cut to (25, 25, 75, 75) is a 352x240 one.
    crop.y1 = 25;
    crop.y2 = 75;
    eptz.settings().setEPTZSettings(crop);
    QImage red(704, 480, QImage::Format_RGB888);
    red.fill(Qt::red);
    const ZeloFrame out = eptz.crop(jpegPicture(red));
    QCOMPARE(out.format(), ZeloFrameFormat::Jpeg);
    QCOMPARE(QSize(out.width(), out.height()), QSize(352, 240));
    QImage decoded;
    QVERIFY(decoded.loadFromData(out.data(), out.length(), "JPEG"));
    QCOMPARE(decoded.size(), QSize(352, 240));
    QVERIFY(qAbs(decoded.pixelColor(100, 100).red() - 255) < 16);

    // Bytes that are neither JPEG nor a picture of the stated size give nothing.
    ZeloFrame junk(100, FRAME_VIDEO);
    memset(junk.data(), 7, 100);
    junk.setSize(10, 10);
    QCOMPARE(eptz.render(junk).data(), nullptr);
    QCOMPARE(eptz.render(ZeloFrame()).data(), nullptr);
}

// On, a low-resolution stream asks for high, and off for what it was; a
// high one asks for nothing; a refused switch leaves nothing to undo.
void TestZeloStreamParts::eptzResolution()
{
    using Switch = std::optional<ZeloEptzRenderer::ResolutionSwitch>;
    ZeloEptzRenderer eptz(nullptr, QString(), QStringLiteral("parts"));
    QVERIFY(!eptz.enable(false, RES_LOW, false));   // never on: nothing to go back to
    Switch on = eptz.enable(true, RES_LOW, false);
    QVERIFY(on && on->to == RES_HIGH && on->inForce == RES_LOW);
    QVERIFY(eptz.settings().getEPTZSettings().active);
    Switch off = eptz.enable(false, RES_HIGH, true);
    QVERIFY(off && off->to == RES_LOW && off->inForce == RES_HIGH);
    QVERIFY(!eptz.settings().getEPTZSettings().active);
    QVERIFY(!eptz.enable(true, RES_HIGH, true));
    QVERIFY(!eptz.enable(false, RES_HIGH, true));

    on = eptz.enable(true, RES_LOW, false);
    QVERIFY(on);
    eptz.refused(RES_LOW);   // the recorder stays at low
    QVERIFY(!eptz.enable(false, RES_LOW, false));
}

// The run loop with a session of the test's own, on the test's thread:
// failed opens reported once per kind of failure, a broken session closed
// and opened again, every session numbered, and the end reported.
void TestZeloStreamParts::runLoopDrivesAnySession()
{
    ZeloStreamRunLoop::RetryBackoff quick;
    quick.baseMs = 1;
    quick.capMs = 1;
    ZeloStreamRunLoop::setRetryBackoff(quick);
    auto restore = qScopeGuard([] { ZeloStreamRunLoop::setRetryBackoff(ZeloStreamRunLoop::RetryBackoff()); });

    OnlineOwner owner;
    ZeloStreamContexts contexts(QStringLiteral("scripted"), QStringLiteral("live"), ZeloStreamContexts::Changes());
    ScriptedSession session;
    session.opens = {ERR_NVR_OFFLINE, ERR_NVR_OFFLINE, ERR_STREAM_NOT_READY};
    int interrupted = 0;
    int finished = 0;
    ZeloStreamRunLoop loop(session, &owner, contexts, QStringLiteral("scripted"),
                           ZeloStreamRunLoop::Reports{[&] { ++interrupted; }, [&] { ++finished; }, [] {}});
    ZeloPullSession openInPass;
    session.onPass = [&](int pass) {
        openInPass = contexts.openPullSession();
        QVERIFY(loop.isSessionOpen());
        if (pass == 1)
            loop.noteNetworkError();   // the session broke
        else
            loop.deactivate();
    };
    loop.activate();
    loop.run();

    QCOMPARE(session.numbers.size(), 5);   // three failed opens, the open, the reopen
    QCOMPARE(openInPass, session.numbers.last());
    QCOMPARE(interrupted, 3);   // two kinds of failure, then the broken session
    QCOMPARE(session.started, 2);
    QCOMPARE(session.passes, 2);
    QCOMPARE(session.closes, 2);   // the broken one, and at the end
    QCOMPARE(finished, 1);
    QVERIFY(loop.isStopped() && !loop.isSessionOpen() && !loop.hasNetworkError());
    QVERIFY(!contexts.isOpenSession(session.numbers.last()));
}

// Requests taken one per posting: two run in order, a burst of three runs
// its newest alone.
void TestZeloStreamParts::requestBurstsCollapse()
{
    ZeloStreamRequests requests;
    int dropped = -1;
    QVERIFY(!requests.takeNext(dropped));
    requests.post({true, QStringLiteral("a")});
    requests.post({false, QString()});
    std::optional<ZeloStreamRequests::Request> r = requests.takeNext(dropped);
    QVERIFY(r && r->start && r->tileId == QStringLiteral("a") && dropped == 0);
    r = requests.takeNext(dropped);
    QVERIFY(r && !r->start && dropped == 0);

    requests.post({true, QStringLiteral("a")});
    requests.post({false, QString()});
    requests.post({true, QStringLiteral("b")});
    r = requests.takeNext(dropped);
    QVERIFY(r && r->start && r->tileId == QStringLiteral("b"));
    QCOMPARE(dropped, 2);
    QVERIFY(!requests.takeNext(dropped));
}

QTEST_GUILESS_MAIN(TestZeloStreamParts)
#include "tst_zelostreamparts.moc"
