// Video tiles against the test recorder: picture, shared streams and their
// release, the login wait, failed setups, remote playback, audio and PTZ.
#include <QtTest>
#include <QBuffer>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QAudioFormat>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "recorders/dvrstream.h"
#include "live/layout.h"
#include "livefixture.h"
#include "live/ptzdialog.h"
#include "live/ptztool.h"
#include "scriptedprompter.h"
#include "live/tileaudio.h"
#include "live/tilestreamcontrol.h"
#include "live/tilepicture.h"
#include "live/tileptz.h"
#include "live/tilewidget.h"
#include "protocol/zelodvrproxy.h"
#include "streams/zelostreambase.h"

using namespace ZeloEnum;

namespace {
// A picture reduced to a few pixels, so that two renderings of the same
// frame compare alike whatever the scaling sampled.
QImage thumb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB888).scaled(24, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int meanDiff(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += qAbs(int(pa[x]) - int(pb[x]));
    }
    return int(sum / (a.width() * a.height() * 3));
}

bool endsWith(const TileWidget& tile, const char* suffix)
{
    return tile.nameText().endsWith(QLatin1String(suffix));
}
} // namespace

class TestLiveTile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void pictureFromTheStream_data();
    void pictureFromTheStream();
    void newFrameRepaintsThePictureOnly();
    void twoTilesShareOneStream();
    void streamReleasedOnEveryPath_data();
    void streamReleasedOnEveryPath();
    void hiddenTilePullsNothing();
    void waitsForTheLoginThenConnects();
    void statusBarFollowsTheTile_data();
    void statusBarFollowsTheTile();
    void failedSetupRetriesOnStatus();
    void playbackCommandsReachTheRecorder();
    void leavingPlaybackWaitsForTheSavedPosition();
    void positionWaitAnswersOnceOrNotAtAll_data();
    void positionWaitAnswersOnceOrNotAtAll();
    void playbackLimitGivesOneNotice();
    void refusedContextKeepsTileUsable();
    void playbackRefusedAtPlacementShowsLive();
    void camerasAlreadyShownAreNotPlacedAgain_data();
    void camerasAlreadyShownAreNotPlacedAgain();
    void audioOneTileAtATimeAndBounded();
    void noAudioDeviceKeepsVideo();
    void ptzKeysAndHomeAskOnce();
    void ptzEveryKeyReachesTheRecorder();
    void eptzCropsAndHomeRestores();
    void tileGoneWhilePresetIsAsked();
    void pictureAsTheFrameSays_data();
    void pictureAsTheFrameSays();
    void takenPictureOutlivesItsFrame();
};

void TestLiveTile::initTestCase()
{
    LiveRig::initOnce();
    TileStreamControl::setLoginPollMs(20);
    TilePlayback::setPollMs(200);
}

void TestLiveTile::cleanup()
{
    TileAudio::setOutputlessForTesting(false);
}

void TestLiveTile::pictureFromTheStream_data()
{
    QTest::addColumn<int>("camera");
    QTest::newRow("H.264 176x144") << 0;
    QTest::newRow("JPEG 320x240") << 1;
    QTest::newRow("H.264 230x106, rows of 690 bytes") << 2;
}

void TestLiveTile::pictureFromTheStream()
{
    QFETCH(int, camera);
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget tile;
    tile.resize(400, 300);
    tile.show();
    QVERIFY(!tile.streamControl()->displayCamera(LiveRig::key(camera), rig.manager.get(), false, false));
    QVERIFY(endsWith(tile, " ... connecting"));
    QVERIFY(!tile.isPictureShown());
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(tile, " (LIVE)"), 10000);
    QCOMPARE(tile.nameText(), QStringLiteral("Rec: Camera %1 (LIVE)").arg(camera + 1));
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() >= 3, 10000);
    // The stream decodes, converts and scales for the tile: what arrives is
    // ready to paint at the picture area's size (nothing left for the GUI
    // thread to decode or convert), also after the tile changes size.
    for (const QSize size : {QSize(400, 300), QSize(260, 170)}) {
        tile.resize(size);
        QSignalSpy frames(tile.streamControl()->stream(), &DvrStream::nextFrame);
        // Frames already on their way keep the old size; the next ones fit.
        const auto fits = [&] {
            if (frames.isEmpty())
                return false;
            const ZeloFrame last = frames.last().at(0).value<ZeloFrame>();
            return last.format() == ZeloFrameFormat::Rgb32
                && QSize(last.width(), last.height()) == tile.pictureArea().size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(fits(), 10000);
    }
    rig.video->setFrozen(true);
    QTest::qWait(200);   // the frames in flight land

    QList<QImage> references;
    if (camera == 1) {
        for (const QByteArray& jpeg : rig.pictures)
            references << QImage::fromData(jpeg, "JPG");
    } else {
        references = TestClips::referenceDecode(camera == 2 ? rig.oddClip : rig.lowClip);
    }
    QVERIFY(!references.isEmpty());
    const QImage shown = thumb(tile.grab(tile.pictureArea()).toImage());
    int best = 256;
    for (const QImage& r : references)
        best = qMin(best, meanDiff(shown, thumb(r)));
    QVERIFY2(best <= 12, qPrintable(QStringLiteral("picture differs by %1").arg(best)));
    QVERIFY(tile.framesPainted() >= 1);
}

namespace {
// Collects the rectangles a widget is asked to paint.
class PaintRecorder : public QObject
{
public:
    QList<QRect> rects;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent*>(event)->rect();
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// A frame repaints the picture, not the box around it; a whole repaint
// still draws the box.
void TestLiveTile::newFrameRepaintsThePictureOnly()
{
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget tile;
    tile.resize(400, 300);
    tile.show();
    tile.streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), false, false);
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() >= 3, 10000);
    QLabel* picture = nullptr;
    for (QLabel* label : tile.findChildren<QLabel*>()) {
        if (label->frameShape() == QFrame::Box)
            picture = label;
    }
    QVERIFY(picture);
    PaintRecorder paints;
    picture->installEventFilter(&paints);
    const int painted = tile.framesPainted();
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesPainted() >= painted + 5, 10000);
    picture->removeEventFilter(&paints);
    QVERIFY(!paints.rects.isEmpty());
    for (const QRect& r : std::as_const(paints.rects))
        QVERIFY2(picture->contentsRect().contains(r),
                 qPrintable(QStringLiteral("painted %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));

    rig.video->setFrozen(true);
    QTest::qWait(200);   // the frames in flight land
    const QImage whole = picture->grab().toImage();
    QCOMPARE(QColor(whole.pixel(2, whole.height() / 2)), QColor(QStringLiteral("gray")));   // the box
}

void TestLiveTile::twoTilesShareOneStream()
{
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget a;
    TileWidget b;
    a.show();
    b.show();
    a.streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), false, false);
    b.streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), false, false);
    QTRY_VERIFY_WITH_TIMEOUT(a.framesShown() > 0 && b.framesShown() > 0, 10000);
    QCOMPARE(rig.commandCount(QStringLiteral("start_stream")), 1);
    QCOMPARE(rig.proxy->refCount(DvrProxy::streamKey(0, RES_LOW)), 2);

    // Emptying one tile leaves the other's video running.
    a.streamControl()->clearDisplay();
    const int before = b.framesShown();
    QTRY_VERIFY_WITH_TIMEOUT(b.framesShown() > before + 5, 10000);
    QCOMPARE(rig.commandCount(QStringLiteral("stop_stream")), 0);

    b.streamControl()->clearDisplay();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.video->isStarted(0, RES_LOW), 10000);
    QCOMPARE(rig.commandCount(QStringLiteral("stop_stream")), 1);
}

void TestLiveTile::streamReleasedOnEveryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("emptied during setup") << "clear-pending";
    QTest::newRow("detached during setup") << "detach-pending";
    QTest::newRow("stopped tile destroyed") << "destroy-stopped";
    QTest::newRow("tile destroyed during setup") << "destroy-pending";
}

// A tile that goes away, in any state, leaves no stream open on the recorder.
void TestLiveTile::streamReleasedOnEveryPath()
{
    QFETCH(QString, path);
    LiveRig rig;
    QVERIFY(rig.start());
    std::unique_ptr<TileWidget> tile(new TileWidget);
    tile->show();
    tile->streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), false, false);
    if (path == QLatin1String("clear-pending")) {
        tile->streamControl()->clearDisplay();
    } else if (path == QLatin1String("detach-pending")) {
        QCOMPARE(tile->streamControl()->detachStream(), nullptr);
    } else if (path == QLatin1String("destroy-pending")) {
        tile.reset();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > 0, 10000);
        tile->hide();
        QVERIFY(!tile->isStreamStarted());
        tile.reset();
    }
    QVERIFY(rig.recorder->waitForRequest(QStringLiteral("start_stream"), 10000));
    QVERIFY(rig.recorder->waitForRequest(QStringLiteral("stop_stream"), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.video->isStarted(0, RES_LOW), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.proxy->sharedStreamCount(), 0, 10000);
}

void TestLiveTile::hiddenTilePullsNothing()
{
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget tile;   // never shown, like a tile of a hidden tab
    tile.streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), false, false);
    QTRY_VERIFY_WITH_TIMEOUT(tile.streamControl()->stream(), 10000);
    QVERIFY(endsWith(tile, " (LIVE)"));
    QVERIFY(!tile.isStreamStarted());
    QTest::qWait(400);
    QCOMPARE(rig.video->framesServed(0, RES_LOW), 0);
    tile.show();
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > 0, 10000);
}

void TestLiveTile::waitsForTheLoginThenConnects()
{
    LiveRig rig;
    QVERIFY(rig.start(false));
    QVERIFY(!rig.proxy->isReady());
    TileWidget tile;
    tile.show();
    tile.streamControl()->displayCamera(LiveRig::key(1), rig.manager.get(), false, false);
    QCOMPARE(tile.nameText(), QStringLiteral("Rec: connecting to NVR...."));
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(tile, " (LIVE)"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > 0, 10000);
}

// While the pointer rests on a tile the status bar shows the tile's state as
// it changes, not the "connecting" it showed when the pointer came.
void TestLiveTile::statusBarFollowsTheTile_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("first");
    QTest::newRow("dropped on a tile") << true << " ... connecting";
    QTest::newRow("restored before the login") << false << ": connecting to NVR....";
}

void TestLiveTile::statusBarFollowsTheTile()
{
    QFETCH(bool, loggedIn);
    QFETCH(QString, first);
    LiveRig rig;
    QVERIFY(rig.start(loggedIn));
    QMainWindow window;
    auto* tile = new TileWidget;
    window.setCentralWidget(tile);
    QStatusBar* bar = window.statusBar();
    window.show();
    tile->streamControl()->displayCamera(LiveRig::key(1), rig.manager.get(), false, false);
    // What Qt does when the pointer enters the tile.
    QStatusTipEvent enter(tile->statusTip());
    QApplication::sendEvent(tile, &enter);
    QCOMPARE(bar->currentMessage(), tile->nameText());
    QVERIFY2(bar->currentMessage().endsWith(first), qPrintable(bar->currentMessage()));
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(*tile, " (LIVE)"), 15000);
    QCOMPARE(bar->currentMessage(), tile->nameText());
    // A status bar showing something else is left alone.
    bar->showMessage(QStringLiteral("Session opened"));
    tile->setLabel(QStringLiteral("Rec: CAMERA OFFLINE"));
    QCOMPARE(bar->currentMessage(), QStringLiteral("Session opened"));
}

void TestLiveTile::failedSetupRetriesOnStatus()
{
    LiveRig rig;
    rig.recorder->setReplyOverride(QStringLiteral("start_stream"), "ERROR\n", 1);
    QVERIFY(rig.start());
    TileWidget tile;
    tile.show();
    tile.streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), false, false);
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(tile, " SETUP FAILED"), 10000);
    QVERIFY(!tile.streamUnderConstruction());
    // The camera's next report asks again (told here as the inventory would).
    auto& cameras = const_cast<ZeloCameraInventory&>(rig.proxy->coreProxy()->cameras());
    emit cameras.cameraStatusChanged(0, CAM_STATUS_ONLINE, false);
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(tile, " (LIVE)"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > 0, 10000);
}

void TestLiveTile::playbackCommandsReachTheRecorder()
{
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 1, false);   // 1x1: commands need no selection
    layout.setTreeManager(rig.manager.get());
    layout.show();
    TileWidget* tile = layout.getTileWidget(0);
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, -1);
    QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > 0, 10000);
    QSignalSpy position(tile->playback(), &TilePlayback::playbackTimeUpdated);

    struct Step {
        void (TilePlayback::*command)();
        const char* line;   // a request line it must send (empty: none checked)
        const char* mode;
    };
    const Step steps[] = {
        {&TilePlayback::rewClicked, "start_play_streaming S3ss10n PB1 -100 0 -1", " (-1)"},
        {&TilePlayback::playClicked, "start_play_streaming S3ss10n PB1 100 0 -1", " (PLAY)"},
        {&TilePlayback::ffClicked, "start_play_streaming S3ss10n PB1 200 0 -1", " (2)"},
        {&TilePlayback::stopClicked, "start_play_streaming S3ss10n PB1 0 0 -1", " (STOP)"},
        {&TilePlayback::slowMotionClicked, "frame_advance_play_streaming S3ss10n PB1 1", " (STOP)"},
    };
    for (const Step& step : steps) {
        const int painted = tile->framesShown();
        (tile->playback()->*step.command)();
        QVERIFY2(rig.recorder->waitForRequest(QString::fromLatin1(step.line).section(' ', 0, 0), 10000), step.line);
        QTRY_VERIFY2_WITH_TIMEOUT(rig.recorder->requestLines().contains(QLatin1String(step.line)),
                                  qPrintable(QLatin1String(step.line) + QLatin1String(" not in ") +
                                             rig.recorder->requestLines().filter(QStringLiteral("play_")).join(QLatin1Char('|'))),
                                  10000);
        QTRY_VERIFY2_WITH_TIMEOUT(endsWith(*tile, step.mode), qPrintable(tile->nameText()), 10000);
        if (step.command == &TilePlayback::slowMotionClicked)   // the stepped frame shows at once
            QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > painted, 10000);
        rig.recorder->clearRequests();
    }
    QTRY_VERIFY_WITH_TIMEOUT(position.size() >= 1, 10000);
    QCOMPARE(position.first().at(0).value<CameraKey>(), LiveRig::key(0));

    tile->playback()->goLive();
    QVERIFY(rig.recorder->waitForRequest(QStringLiteral("close_play_streaming"), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(*tile, " (LIVE)"), 10000);
    QVERIFY(!tile->streamUnderConstruction());
}

void TestLiveTile::leavingPlaybackWaitsForTheSavedPosition()
{
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 1, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    TileWidget* tile = layout.getTileWidget(0);
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, -1);
    QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > 0, 10000);
    tile->playback()->rewClicked();
    QTRY_VERIFY_WITH_TIMEOUT(endsWith(*tile, " (-1)"), 10000);
    QTRY_VERIFY(!tile->streamUnderConstruction());
    QVERIFY(!tile->playback()->playbackPositionInfoAvailable());

    // The stop pauses the recorder's playback; the wait ends when the stream
    // says the position is saved, long before its bound.
    QSignalSpy saved(tile->playback(), &TilePlayback::positionSaved);
    Layout::setPositionWaitMs(60000);
    int answers = 0;
    bool ok = false;
    TilePlaybackPosition position;
    layout.whenTilePlaybackPositionSaved(tile, &layout, [&](bool saved, const TilePlaybackPosition& at) {
        ++answers;
        ok = saved;
        position = at;
    });
    Layout::setPositionWaitMs(2000);
    QCOMPARE(answers, 0);   // not waited for: the answer comes from the event loop
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 10000);
    QVERIFY(ok);
    // On a slow machine the position may be saved before the wait starts;
    // its report still comes, once.
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 10000);
    QCOMPARE(position.camera, LiveRig::key(0));
    QCOMPARE(position.displayedSpeed, -1);
    QVERIFY(!rig.recorder->requestLines().filter(QStringLiteral("get_play_streaming_params")).isEmpty());
}

// The wait for a saved position answers from the event loop when its bound
// passes; not at all when its layout or its context went first.
void TestLiveTile::positionWaitAnswersOnceOrNotAtAll_data()
{
    QTest::addColumn<QString>("gone");
    QTest::addColumn<int>("answers");
    QTest::newRow("nothing: the bound") << QString() << 1;
    QTest::newRow("context") << QStringLiteral("context") << 0;
    QTest::newRow("layout") << QStringLiteral("layout") << 0;
}

void TestLiveTile::positionWaitAnswersOnceOrNotAtAll()
{
    QFETCH(QString, gone);
    QFETCH(int, answers);
    auto layout = std::make_unique<Layout>(nullptr, 2, true);
    auto context = std::make_unique<QObject>();
    int answered = 0;
    bool saved = true;
    Layout::setPositionWaitMs(0);
    layout->whenTilePlaybackPositionSaved(layout->getTileWidget(1), context.get(),
                                          [&](bool ok, const TilePlaybackPosition&) {
                                              ++answered;
                                              saved = ok;
                                          });
    Layout::setPositionWaitMs(2000);
    QCOMPARE(answered, 0);
    if (gone == QLatin1String("context"))
        context.reset();
    else if (gone == QLatin1String("layout"))
        layout.reset();
    // A pass of the event loop after the bound's.
    bool passed = false;
    QTimer::singleShot(0, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(answered, answers);
    if (answers)
        QVERIFY(!saved);   // nothing was playing: no position
}

void TestLiveTile::playbackLimitGivesOneNotice()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    rig.playback->setMaxSessions(0);
    QVERIFY(rig.start());
    Layout layout(nullptr, 2, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    layout.displayAllCameras({LiveRig::key(0), LiveRig::key(1), LiveRig::key(2)});
    for (int i = 0; i < 3; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(layout.getTileWidget(i)->streamControl()->stream(), 10000);
    QSignalSpy failed(&layout, SIGNAL(removedCamera(int,bool)));
    // Another box is up when the failures come: the notice waits for it.
    bool firstUp = true;
    prompter.upUntil = [&firstUp] { return !firstUp; };
    Prompter::instance().inform(nullptr, QStringLiteral("First"), QStringLiteral("Up"));
    layout.selectAll();
    layout.doPlaybackOperation(2);   // rewind on every selected tile
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 3, 10000);
    bool passed = false;
    QTimer::singleShot(0, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("First")});
    firstUp = false;
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 5000);
    QCOMPARE(prompter.asked.last().title, QStringLiteral("Playback Limit Reached"));
    QVERIFY(prompter.asked.last().text.contains(QLatin1String("NVR '127.0.0.1'")));
    QTest::qWait(100);
    QCOMPARE(prompter.asked.size(), 2);
    for (int i = 0; i < 3; ++i)
        QVERIFY(layout.getTileWidget(i)->playback()->lastPlaybackFailed());
}

// A context the stream refuses at once leaves the tile taking commands.
void TestLiveTile::refusedContextKeepsTileUsable()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(3);
    cams[0].ext1 = 0x1;   // playback denied on the recorder's side
    rig.recorder->setCameras(cams);
    QVERIFY(rig.start());
    Layout layout(nullptr, 1, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    TileWidget* tile = layout.getTileWidget(0);
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, -1);
    QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > 0, 10000);
    tile->playback()->rewClicked();
    QVERIFY(!tile->streamUnderConstruction());
    QTRY_COMPARE_WITH_TIMEOUT(prompter.titles(), QStringList{QStringLiteral("Playback Permission Denied")}, 5000);
    QVERIFY(endsWith(*tile, " (LIVE)"));
}

// A camera placed for playback that may not be played back gets the notice
// and shows live video; its name bar says so, not " (PLAY)".
void TestLiveTile::playbackRefusedAtPlacementShowsLive()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(2);
    cams[0].ext1 = 0x1;   // playback denied
    rig.recorder->setCameras(cams);
    QVERIFY(rig.start());
    Layout layout(nullptr, 1, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    TileWidget* tile = layout.getTileWidget(0);
    QVERIFY(layout.displayPlaybackCameraInTile(0, LiveRig::key(0), QDateTime::currentDateTime().addSecs(-600)));
    QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > 0, 10000);
    QVERIFY2(endsWith(*tile, " (LIVE)"), qPrintable(tile->nameText()));
    // The box (unless one for the same cause closed moments ago).
    QVERIFY(prompter.titles().size() <= 1);
    QVERIFY(prompter.titles().value(0, QStringLiteral("Playback Permission Denied"))
            == QStringLiteral("Playback Permission Denied"));
}

// Live and playback placement share the check for cameras a tile already
// shows: those are named once, taken out, and the rest still placed.
void TestLiveTile::camerasAlreadyShownAreNotPlacedAgain_data()
{
    QTest::addColumn<bool>("playback");
    QTest::newRow("live") << false;
    QTest::newRow("playback") << true;
}

void TestLiveTile::camerasAlreadyShownAreNotPlacedAgain()
{
    QFETCH(bool, playback);
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 2, playback);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    auto place = [&](QList<CameraKey> cameras) {
        return playback ? layout.displayPlaybackCameraInTile(cameras, -1, QDateTime::currentDateTime())
                        : layout.displaySelectedCamerasStartingWithTile(cameras, -1);
    };
    QVERIFY(place({LiveRig::key(0)}));
    QCOMPARE(layout.getTileWidget(0)->streamControl()->key(), LiveRig::key(0));
    QVERIFY(prompter.titles().isEmpty());

    QVERIFY(place({LiveRig::key(0), LiveRig::key(1)}));
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Show Selected Cameras")});
    QCOMPARE(layout.getTileWidget(0)->streamControl()->key(), LiveRig::key(0));
    QCOMPARE(layout.getTileWidget(1)->streamControl()->key(), LiveRig::key(1));
    QVERIFY(!layout.getTileWidget(2)->isOccupied());

    QVERIFY(place({LiveRig::key(1)}));   // nothing left to place
    // (A playback error of the test recorder may come while a box is up.)
    QCOMPARE(prompter.titles().count(QStringLiteral("Show Selected Cameras")), 2);
    QVERIFY(!layout.getTileWidget(2)->isOccupied());
}

void TestLiveTile::audioOneTileAtATimeAndBounded()
{
    // The recorder's decoded G.711: 8000 Hz, 2 channels of 16-bit samples,
    // whichever Qt plays it; the backlog limit is half a second of it.
    const QAudioFormat format = TileAudio::format();
    QCOMPARE(format.sampleRate(), 8000);
    QCOMPARE(format.channelCount(), 2);
    QCOMPARE(format.bytesPerFrame(), 4);
    QCOMPARE(format.bytesForDuration(500000), TileAudio::kBacklogLimit);

    TileAudio::setOutputlessForTesting(true);
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 2, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    layout.displayAllCameras({LiveRig::key(0), LiveRig::key(1)});
    TileWidget* a = layout.getTileWidget(0);
    TileWidget* b = layout.getTileWidget(1);
    QTRY_VERIFY_WITH_TIMEOUT(a->isStreamStarted() && b->isStreamStarted(), 10000);

    layout.startAudioStream(0, 0);
    QVERIFY(a->audioPlayer()->isPlaying());
    QCOMPARE(layout.audioPlayingTile(), 0);
    layout.startAudioStream(1, 1);
    QVERIFY(!a->audioPlayer()->isPlaying());
    QVERIFY(b->audioPlayer()->isPlaying());
    QCOMPARE(layout.audioPlayingTile(), 1);
    layout.startAudioStream(4, 0);   // outside the 2x2 grid
    QVERIFY(b->audioPlayer()->isPlaying());

    // Nothing plays the buffer here: it never holds more than the limit.
    const QByteArray block(3200, '\x01');
    for (int i = 0; i < 50; ++i)
        b->audioPlayer()->receive(block, block.size());
    QVERIFY(b->audioPlayer()->backlog() > 0);
    QVERIFY(b->audioPlayer()->backlog() <= TileAudio::kBacklogLimit);
    a->audioPlayer()->receive(block, block.size());   // not playing: dropped
    QCOMPARE(a->audioPlayer()->backlog(), 0);

    // A swap carries the audio tile along.
    layout.swapTiles(0, 1);
    QCOMPARE(layout.audioPlayingTile(), 0);
    layout.stopAudioStream(0, 1);
    QVERIFY(!b->audioPlayer()->isPlaying());
    QCOMPARE(layout.audioPlayingTile(), -1);
}

void TestLiveTile::noAudioDeviceKeepsVideo()
{
    if (TileAudio::hasOutputDevice())
        QSKIP("this machine has an audio output");
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 1, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    TileWidget* tile = layout.getTileWidget(0);
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, -1);
    QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > 0, 10000);
    layout.startAudioStream(0, 0);
    QVERIFY(!tile->audioPlayer()->isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(prompter.titles(), QStringList{QStringLiteral("Audio")}, 5000);
    const int shown = tile->framesShown();
    QTRY_VERIFY_WITH_TIMEOUT(tile->framesShown() > shown + 3, 10000);
    QVERIFY(endsWith(*tile, " (LIVE)"));
}

void TestLiveTile::ptzKeysAndHomeAskOnce()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget tile;
    tile.show();
    tile.streamControl()->displayCamera(LiveRig::key(2), rig.manager.get(), false, false);
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > 0, 10000);
    tile.ptzControl()->show(false);
    PTZDialog* dialog = tile.ptzControl()->dialog();
    QVERIFY(dialog);
    PTZTool* tool = dialog->tool();
    QVERIFY(tool->form().HomeButton->isEnabled());
    QVERIFY(tool->form().wideButton->isEnabled());
    QVERIFY(!tool->form().openButton->isEnabled());   // no iris

    rig.recorder->clearRequests();
    QTest::mousePress(tool->form().NButton, Qt::LeftButton);
    QTest::mouseRelease(tool->form().NButton, Qt::LeftButton);
    prompter.answerDialog([](QDialog* d) {
        qobject_cast<QInputDialog*>(d)->setIntValue(7);
        return int(QDialog::Accepted);
    });
    QTest::mousePress(tool->form().HomeButton, Qt::LeftButton);
    QTest::mouseRelease(tool->form().HomeButton, Qt::LeftButton);
    // The preset is asked and not waited for: the release comes while it is
    // up, and its stop follows the preset once it is answered.
    QVERIFY(prompter.settled());
    QVERIFY(rig.recorder->waitForRequest(QStringLiteral("ptz_goto_preset_position"), 10000));
    const QStringList expected = {QStringLiteral("ptz_pan_tilt_start S3ss10n 2 4"),
                                  QStringLiteral("ptz_pan_tilt_stop S3ss10n 2"),
                                  QStringLiteral("ptz_goto_preset_position S3ss10n 2 7"),
                                  QStringLiteral("ptz_goto_preset_position S3ss10n 2")};
    QTRY_COMPARE_WITH_TIMEOUT(rig.recorder->requestLines().filter(QStringLiteral("ptz_")), expected, 10000);
    QCOMPARE(prompter.asked.size(), 1);   // the preset was asked once
    QCOMPARE(prompter.asked.first().title, QStringLiteral("Preset Number Required"));

    QTest::mouseClick(tool->form().doneButton, Qt::LeftButton);
    QVERIFY(!tile.ptzControl()->dialog());
}

// Each key of the keypad but Home (asked for a preset, above), pressed and
// released, as the recorder receives it.
void TestLiveTile::ptzEveryKeyReachesTheRecorder()
{
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget tile;
    tile.show();
    tile.streamControl()->displayCamera(LiveRig::key(2), rig.manager.get(), false, false);
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > 0, 10000);
    tile.ptzControl()->show(false);
    PTZDialog* dialog = tile.ptzControl()->dialog();
    QVERIFY(dialog);
    PTZTool* tool = dialog->tool();
    tool->enableFocus(true);   // the camera reports neither: the keys are still wired
    tool->enableIris(true);
    const struct {
        QPushButton* Ui_ptzUI::*button;
        const char* command;
        int direction;
    } keys[] = {
        {&Ui_ptzUI::NWButton, "pan_tilt", 5}, {&Ui_ptzUI::NButton, "pan_tilt", 4},
        {&Ui_ptzUI::NEButton, "pan_tilt", 6}, {&Ui_ptzUI::WButton, "pan_tilt", 1},
        {&Ui_ptzUI::EButton, "pan_tilt", 2},  {&Ui_ptzUI::SWButton, "pan_tilt", 9},
        {&Ui_ptzUI::SButton, "pan_tilt", 8},  {&Ui_ptzUI::SEButton, "pan_tilt", 10},
        {&Ui_ptzUI::wideButton, "zoom", 128}, {&Ui_ptzUI::teleButton, "zoom", 64},
        {&Ui_ptzUI::farButton, "focus", 32},  {&Ui_ptzUI::nearButton, "focus", 16},
        {&Ui_ptzUI::openButton, "iris", 256}, {&Ui_ptzUI::closeButton, "iris", 512},
    };
    rig.recorder->clearRequests();
    QStringList expected;
    for (const auto& k : keys) {
        QTest::mousePress(tool->form().*k.button, Qt::LeftButton);
        QTest::mouseRelease(tool->form().*k.button, Qt::LeftButton);
        expected << QStringLiteral("ptz_%1_start S3ss10n 2 %2").arg(QLatin1String(k.command)).arg(k.direction)
                 << QStringLiteral("ptz_%1_stop S3ss10n 2").arg(QLatin1String(k.command));
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.recorder->requestLines().filter(QStringLiteral("ptz_")), expected, 10000);
    QTest::mouseClick(tool->form().doneButton, Qt::LeftButton);
    QVERIFY(!tile.ptzControl()->dialog());
}

void TestLiveTile::eptzCropsAndHomeRestores()
{
    LiveRig rig;
    QVERIFY(rig.start());
    TileWidget tile;
    tile.show();
    tile.streamControl()->displayCamera(LiveRig::key(0), rig.manager.get(), true, false);
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > 0, 10000);
    ZeloStreamBase* stream = tile.streamControl()->stream()->sharedStream();
    QVERIFY(stream);
    tile.ptzControl()->show(true);
    PTZDialog* dialog = tile.ptzControl()->dialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->tool()->form().farButton->isEnabled());
    QTest::mousePress(dialog->tool()->form().teleButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!stream->eptz().getEPTZSettings().isWholePicture(), 5000);
    QTest::mouseRelease(dialog->tool()->form().teleButton, Qt::LeftButton);
    const int shown = tile.framesShown();
    QTRY_VERIFY_WITH_TIMEOUT(tile.framesShown() > shown, 10000);
    QTest::mousePress(dialog->tool()->form().HomeButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(stream->eptz().getEPTZSettings().isWholePicture(), 5000);
    QTest::mouseRelease(dialog->tool()->form().HomeButton, Qt::LeftButton);
    QTest::mouseClick(dialog->tool()->form().doneButton, Qt::LeftButton);
    QVERIFY(!tile.ptzControl()->dialog());
}

// The preset box runs a nested loop: the tile may be deleted before it
// closes, and nothing of it may be touched afterwards.
void TestLiveTile::tileGoneWhilePresetIsAsked()
{
    ScriptedPrompter prompter;
    QPointer<TileWidget> tile = new TileWidget;
    prompter.answerDialog([&tile](QDialog* d) {
        qobject_cast<QInputDialog*>(d)->setIntValue(7);
        delete tile.data();
        return int(QDialog::Accepted);
    });
    tile->ptzControl()->handle(PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_HOME, 1, false);
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Preset Number Required")});
    QVERIFY(prompter.settled());
    QVERIFY(!tile);
}

namespace {
// A 40 x 30 picture of one colour, as the frame `kind` says (a JPEG picture,
// 24-bit or 32-bit rows); "lie" kinds carry other bytes than they claim.
ZeloFrame frameOf(const QString& kind, QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    auto bytesOf = [](const QByteArray& b) {
        ZeloFrame f(b.size(), FRAME_VIDEO);
        f.copyData(reinterpret_cast<const unsigned char*>(b.constData()), b.size());
        return f;
    };
    const QByteArray rgb24(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    if (kind == QLatin1String("jpeg") || kind == QLatin1String("jpeg bytes, no format")
        || kind == QLatin1String("jpeg claiming 16384 wide")) {
        if (kind.contains(QLatin1String("16384"))) {
            const int sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
            jpeg[sof + 5] = 0x00;   // height 16
            jpeg[sof + 6] = 0x10;
            jpeg[sof + 7] = char(0x40);   // width 16384
            jpeg[sof + 8] = 0x00;
        }
        ZeloFrame f = bytesOf(jpeg);
        if (kind != QLatin1String("jpeg bytes, no format"))
            f.setJpegPicture();
        return f;
    }
    if (kind == QLatin1String("rgb24") || kind == QLatin1String("rgb24 bytes said to be jpeg")) {
        ZeloFrame f = bytesOf(rgb24);
        if (kind == QLatin1String("rgb24"))
            f.setRgb24Picture(40, 30);
        else
            f.setJpegPicture();
        return f;
    }
    if (kind == QLatin1String("rgb24 with rows too short")) {
        ZeloFrame f = bytesOf(rgb24.left(rgb24.size() - 1));
        f.setRgb24Picture(40, 30);   // refused: the frame stays bytes
        return f;
    }
    // rgb32: rows padded to 192 bytes
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    ZeloFrame f(192 * 30, FRAME_VIDEO);
    for (int y = 0; y < 30; ++y)
        std::memcpy(f.data() + 192 * y, rgb32.constScanLine(y), 160);
    f.setRgb32Picture(40, 30, 192);
    return f;
}
} // namespace

// A tile paints what the frame says it holds, whatever stream it came from:
// a JPEG picture, 24-bit or 32-bit rows. Bytes that are not what the frame
// claims, or a frame that claims no picture, paint nothing; a JPEG picture
// is bounded by the size its header claims before it is decoded.
void TestLiveTile::pictureAsTheFrameSays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("painted");
    QTest::newRow("JPEG picture") << "jpeg" << true;
    QTest::newRow("24-bit rows") << "rgb24" << true;
    QTest::newRow("32-bit rows, padded") << "rgb32" << true;
    QTest::newRow("JPEG bytes in a frame that says nothing") << "jpeg bytes, no format" << false;
    QTest::newRow("RGB bytes said to be JPEG") << "rgb24 bytes said to be jpeg" << false;
    QTest::newRow("24-bit rows one byte short") << "rgb24 with rows too short" << false;
    QTest::newRow("JPEG claiming 16384 pixels wide") << "jpeg claiming 16384 wide" << false;
}

void TestLiveTile::pictureAsTheFrameSays()
{
    QFETCH(QString, kind);
    QFETCH(bool, painted);
    const QColor colour(200, 40, 90);
    TilePicture picture;
    QCOMPARE(picture.showFrame(frameOf(kind, colour)), painted);
    QCOMPARE(picture.isVideoShown(), painted);
    if (!painted)
        return;
    const QImage shown = picture.videoImage();
    QCOMPARE(shown.size(), QSize(40, 30));
    const QColor centre = shown.pixelColor(20, 15);
    QVERIFY2(qAbs(centre.red() - colour.red()) < 12 && qAbs(centre.green() - colour.green()) < 12
                 && qAbs(centre.blue() - colour.blue()) < 12,
             qPrintable(centre.name()));
}

// The picture a snapshot takes stays as it was taken: the frame it came
// from is written again once the tile shows the next one (the stream's
// pool recycles it).
void TestLiveTile::takenPictureOutlivesItsFrame()
{
    TilePicture picture;
    ZeloFrame first = frameOf(QStringLiteral("rgb32"), Qt::red);
    QVERIFY(picture.showFrame(first));
    const QPixmap taken = QPixmap::fromImage(picture.videoImage());
    QVERIFY(picture.showFrame(frameOf(QStringLiteral("rgb32"), Qt::blue)));
    std::memset(first.data(), 0x7f, size_t(first.length()));   // the pool's next picture
    QCOMPARE(taken.toImage().pixelColor(20, 15), QColor(Qt::red));
}

QTEST_MAIN(TestLiveTile)
#include "tst_livetile.moc"
