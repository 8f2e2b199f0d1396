// The playback viewer end to end against test recorders: opening and
// closing, grids and Playback All, the camera-to-tile map through every
// gesture, recorded days, the tool bar's commands on the wire, the activity
// graph's clicks and shifts, snapshots and Instant Playback.
#include <QtTest>

#include <QDateEdit>
#include <QImageReader>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimeEdit>

#include "playback/activity/activitycore.h"
#include "playback/activity/activityrequests.h"
#include "playback/activity/activitysa.h"
#include "playback/activity/activitywidget.h"
#include "playback/bottompanewidget.h"
#include "playback/dayselector.h"
#include "playback/layoutselector.h"
#include "playback/pbtoolbar.h"
#include "playback/recordeddays.h"
#include "playbackrig.h"
#include "playback/rightpanewidget.h"
#include "scriptedprompter.h"
#include "playback/snapshot.h"
#include "live/tilewidget.h"

namespace {

QDateTime midnight(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// Every tile the manager believes in is the tile the grid shows, and the
// camera-to-tile map is the inverse of it.
QString mapProblem(PlaybackManager* m, PlaybackDisplay* d)
{
    const int tiles = m->getDimension() * m->getDimension();
    int occupied = 0;
    for (int i = 0; i < tiles; ++i) {
        const CameraKey c = m->tileCamera(i);
        if (c != d->getCameraKey(i))
            return QStringLiteral("tile %1: manager %2, grid %3")
                .arg(i)
                .arg(c.toStored())
                .arg(d->getCameraKey(i).toStored());
        if (!c.isValid())
            continue;
        ++occupied;
        if (m->getCameraToTile().value(c, -1) != i)
            return QStringLiteral("camera %1 mapped to %2, shown in %3")
                .arg(c.toStored())
                .arg(m->getCameraToTile().value(c))
                .arg(i);
    }
    if (m->getCamerasInPlayback() != occupied)
        return QStringLiteral("count %1, occupied %2").arg(m->getCamerasInPlayback()).arg(occupied);
    if (m->getCameraToTile().size() != occupied)
        return QStringLiteral("map holds %1 cameras, %2 shown").arg(m->getCameraToTile().size()).arg(occupied);
    return QString();
}

} // namespace

class TstPlaybackViewer : public QObject
{
    Q_OBJECT

    static ActivityCore* graph(PlaybackRig& rig) { return rig.viewer->bottomPaneWidget()->activityWidget()->core(); }
    static PBToolbar* toolbar(PlaybackRig& rig) { return rig.viewer->bottomPaneWidget()->pbToolbar(); }
    static DaySelector* calendar(PlaybackRig& rig) { return rig.viewer->rightPaneWidget()->daySelector(); }

    // Waits until every occupied tile of the grid on show plays (its
    // playback context opened on the recorder).
    static bool waitPlaying(PlaybackRig& rig, int sessions, int recorder = 0)
    {
        return QTest::qWaitFor([&] { return rig.recorders.at(size_t(recorder))->playback->openSessions().size() >= sessions; },
                               20000);
    }

    static int tileSpeed(PlaybackRig& rig, int tile)
    {
        CameraKey camera;
        ZeloEnum::ePlaybackSpeedType speed = ZeloEnum::SPEED_UNCHANGED;
        ZeloEnum::eTimeSeekType seek = ZeloEnum::SEEK_NONE;
        qint64 time = 0;
        int code = 0;
        rig.display()->grid(2)->getTileWidget(tile)->playback()->getTilePlaybackParameters(&camera, &speed, &seek,
                                                                                           &time, &code);
        return int(speed);
    }

private slots:
    void initTestCase() { PlaybackRig::initOnce(); }

    void opensAtOneByOneAndTodayAndResetsOnReopen()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(3, "Rec"));
        rig.viewer.reset(new PlaybackWidget(rig.manager.get()));
        // Closed: nothing answers, nothing happens.
        QVERIFY(!rig.viewer->isVideoDisplayed());
        QVERIFY(!rig.viewer->stopVideoDisplay(true));
        rig.viewer->instantPlayback(PlaybackRig::key(0, 0), "Rec: Camera 1", 5);
        QVERIFY(!rig.viewer->playbackManager());

        PlaybackManager* m = rig.open();
        QVERIFY(m);
        QCOMPARE(m->getDimension(), 1);
        QCOMPARE(calendar(rig)->selectedDate(), QDate::currentDate());
        QCOMPARE(toolbar(rig)->dateEdit()->date(), QDate::currentDate());
        QCOMPARE(toolbar(rig)->timeEdit()->time(), QTime(0, 0));
        // The graph measured the laid-out view: the whole day across it.
        const int view = rig.viewer->bottomPaneWidget()->activityWidget()->scrollArea()->viewport()->width();
        QVERIFY2(qAbs(graph(rig)->graphWidthPixels() - view) <= 2, qPrintable(QString::number(view)));

        m->setSelectedLayout(2);
        rig.selectCameras({PlaybackRig::key(0, 1)});
        m->takeDoubleClick();
        QCOMPARE(m->getCamerasInPlayback(), 1);
        QCOMPARE(rig.display()->getDimension(), 2);

        QPointer<PlaybackManager> first(m);
        rig.viewer->close();
        QVERIFY(rig.viewer->isViewerClosed());
        QVERIFY(!rig.viewer->playbackManager());
        QVERIFY(!rig.display()->grid(2)->isTileOccupied(0));
        QTRY_VERIFY(!first);   // released once back in the event loop

        m = rig.open();
        QVERIFY(m && m != first);
        QVERIFY(!rig.viewer->isViewerClosed());
        QCOMPARE(m->getDimension(), 1);
        QCOMPARE(rig.display()->getDimension(), 1);
        QCOMPARE(rig.display()->currentGrid(), rig.display()->grid(1));

        // Escape rejects the dialog: the same ending.
        QSignalSpy finished(rig.viewer.get(), &PlaybackWidget::viewerFinished);
        rig.viewer->reject();
        QVERIFY(rig.viewer->isViewerClosed());
        QVERIFY(!rig.viewer->playbackManager());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(prompter.asked.size(), 0);
    }

    void playbackAllPicksTheGridByCount_data()
    {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<int>("grid");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("5") << 5 << 3;
        QTest::newRow("16") << 16 << 4;
        QTest::newRow("17") << 17 << 5;
        QTest::newRow("36") << 36 << 6;
        QTest::newRow("37") << 37 << 1;
    }
    void playbackAllPicksTheGridByCount()
    {
        QFETCH(int, cameras);
        QFETCH(int, grid);
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(cameras, "Rec"));
        PlaybackManager* m = rig.open();
        const bool place = cameras <= 5;
        m->setPlaybackAllDelayMs(place ? 0 : 60000);
        rig.viewer->rightPaneWidget()->layoutSelector()->button(6)->click();
        QCOMPARE(m->getDimension(), grid);
        if (cameras == 37) {
            // No recorder selected: the device list's own warning, then nothing.
            QCOMPARE(prompter.titles(), QStringList({"Warning"}));
            QVERIFY(!m->isPlaybackAllRunning());
            return;
        }
        QVERIFY(m->isPlaybackAllRunning());
        // A second Playback All while it is pending is answered, not repeated.
        rig.viewer->rightPaneWidget()->layoutSelector()->button(6)->click();
        QCOMPARE(prompter.titles(), QStringList({"All Cameras Already In Playback"}));
        if (!place) {
            // Closing during the wait places nothing.
            QPointer<PlaybackManager> guard(m);
            rig.viewer->close();
            QTRY_VERIFY(!guard);
            QVERIFY(!rig.display()->grid(grid)->isTileOccupied(0));
            return;
        }
        QTRY_VERIFY(!m->isPlaybackAllRunning());
        QCOMPARE(m->getCamerasInPlayback(), cameras);
        for (int c = 0; c < cameras; ++c) {
            QCOMPARE(m->tileCamera(c), PlaybackRig::key(0, c));
            QCOMPARE(m->getLastPlaybackTime(PlaybackRig::key(0, c)), midnight(QDate::currentDate()));
        }
        QCOMPARE(mapProblem(m, rig.display()), QString());
        QVERIFY(waitPlaying(rig, cameras));
    }

    void gesturesKeepTheCameraToTileMapTrue()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(4, "Rec"));
        PlaybackManager* m = rig.open();
        const CameraKey c0 = PlaybackRig::key(0, 0), c1 = PlaybackRig::key(0, 1), c2 = PlaybackRig::key(0, 2),
                  c3 = PlaybackRig::key(0, 3);
        m->setSelectedLayout(2);

        // Two cameras dropped on tile 2: the first takes it, the next the first empty tile.
        rig.selectCameras({c0, c1});
        m->takeDrop(QString(), 2);
        QCOMPARE(m->tileCamera(2), c0);
        QCOMPARE(m->tileCamera(0), c1);
        QCOMPARE(mapProblem(m, rig.display()), QString());
        // A camera already shown is refused by name and uses no tile.
        rig.selectCameras({c0, c2});
        m->takeDoubleClick();
        QCOMPARE(prompter.titles(), QStringList({"Duplicate Camera"}));
        QCOMPARE(prompter.asked.at(0).text, QString("Camera 'Rec: Camera 1' is already displayed."));
        QCOMPARE(m->tileCamera(1), c2);
        QVERIFY(waitPlaying(rig, 3));

        // A swap moves the cameras and their graph rows.
        rig.display()->grid(2)->swapTiles(0, 2);
        QCOMPARE(m->tileCamera(0), c0);
        QCOMPARE(m->tileCamera(2), c1);
        QCOMPARE(mapProblem(m, rig.display()), QString());
        QCOMPARE(graph(rig)->tileOf(c0), 0);
        QCOMPARE(graph(rig)->tileOf(c1), 2);

        // The answers to the requests of the placements are in (they would
        // otherwise close the requests below).
        QTRY_VERIFY(graph(rig)->hasPicture(c0) && graph(rig)->hasPicture(c1) && graph(rig)->hasPicture(c2));
        // Activity requested for every camera; the recorder never answers, and
        // the requests stay out below however long the boxes stay up (the
        // channel gives up on the reply only after a minute).
        const ZeloChannel::Timeouts saved = ZeloChannel::timeouts();
        const auto restore = qScopeGuard([saved] { ZeloChannel::setTimeouts(saved); });
        ZeloChannel::Timeouts patient = saved;
        patient.ioMs = 60000;
        ZeloChannel::setTimeouts(patient);
        rig.recorder(0)->setStall("get_camera_activity");
        m->activityRequests()->setTimeoutMs(60000);
        m->daySelected(QDate::currentDate());
        QCOMPARE(m->activityRequests()->pendingCameras().size(), 3);

        // A user removal waits; replacing a camera does not, and leaves no trace of it.
        prompter.clear();
        m->dropOutsideATile(1);
        QCOMPARE(prompter.titles(), QStringList({"Activity Data Generation In Progress"}));
        QCOMPARE(m->tileCamera(1), c2);
        prompter.clear();
        prompter.answer(QMessageBox::Ok);
        rig.selectCameras({c3});
        m->takeDrop(QString(), 2);
        QCOMPARE(prompter.titles(), QStringList({"Tile Occupied"}));
        QVERIFY(prompter.settled());
        QCOMPARE(m->tileCamera(2), c3);
        QVERIFY(!m->getCameraToTile().contains(c1));
        QVERIFY(!m->activityRequests()->pendingCameras().contains(c1));
        QVERIFY(!graph(rig)->hasPicture(c1));
        QCOMPARE(mapProblem(m, rig.display()), QString());

        // The recorder removes a camera: its request is forgotten with it.
        m->removedCamera(1, false);
        QCOMPARE(m->tileCamera(1), CameraKey());
        QVERIFY(!m->activityRequests()->pendingCameras().contains(c2));
        QCOMPARE(mapProblem(m, rig.display()), QString());

        // The request left is not answered in time: it expires (a shorter
        // limit applies to the request already out).
        QCOMPARE(m->activityRequests()->pendingCameras(), QList<CameraKey>({c0}));
        m->activityRequests()->setTimeoutMs(1);
        QTRY_VERIFY_WITH_TIMEOUT(m->activityRequests()->pendingCameras().isEmpty(), 10000);
        QCOMPARE(mapProblem(m, rig.display()), QString());
        prompter.clear();
        prompter.answer(QMessageBox::Ok);
        m->setSelectedLayout(3);
        QCOMPARE(prompter.titles(), QStringList({"Layout Change"}));
        QVERIFY(prompter.settled());
        QCOMPARE(m->getDimension(), 3);
        QCOMPARE(m->getCamerasInPlayback(), 0);
        QCOMPARE(mapProblem(m, rig.display()), QString());
    }

    void calendarMergesRecordedDaysOfAllRecorders()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(1, "A", "1101"));
        QVERIFY(rig.addRecorder(1, "B", "01001"));
        PlaybackManager* m = rig.open();
        DaySelector* cal = calendar(rig);
        const QDate today = QDate::currentDate();
        // Both answers merged (they arrive in either order): days 0, 1, 3 and 4 back.
        const QList<QDate> expected{today.addDays(-4), today.addDays(-3), today.addDays(-1), today};
        QTRY_COMPARE(m->recordedDays()->merged().sorted(), expected);
        QCOMPARE(cal->earliestRecordedDay(), today.addDays(-4));
        for (int back : {0, 1, 3, 4})
            QVERIFY(cal->isMarked(today.addDays(-back)));
        QVERIFY(!cal->isMarked(today.addDays(-2)));
        QCOMPARE(cal->maximumDate(), today);
        QCOMPARE(cal->minimumDate(), today.addDays(-4));
        QCOMPARE(m->recordedDays()->earliest(), midnight(today.addDays(-4)));
        QCOMPARE(m->recordedDays()->latest(), QDateTime(today, QTime(23, 59, 59)));
        QCOMPARE(toolbar(rig)->dateEdit()->minimumDate(), today.addDays(-4));

        // A recorder that reports no day marks nothing.
        QObject silent;
        m->recordedDays()->recordedVideoDaysChanged(&silent, ZeloRecordedDays());
        QCOMPARE(m->recordedDays()->merged().sorted(), expected);
        QCOMPARE(cal->minimumDate(), today.addDays(-4));

        // Choosing a day while activity is pending puts the calendar back.
        rig.selectCameras({PlaybackRig::key(0, 0)});
        m->takeDoubleClick();
        QVERIFY(waitPlaying(rig, 1));
        m->daySelected(today.addDays(-1));
        QCOMPARE(m->getSelectedDay(), today.addDays(-1));
        QCOMPARE(m->activityRequests()->pendingCameras().size(), 1);
        cal->setSelectedDate(today.addDays(-3));
        emit cal->clicked(today.addDays(-3));
        QCOMPARE(prompter.titles(), QStringList({"Activity Data Generation In Progress"}));
        QCOMPARE(cal->selectedDate(), today.addDays(-1));
        QCOMPARE(m->getSelectedDay(), today.addDays(-1));

        // The recorders leave one by one; the last one takes the marks with it.
        m->recordedDays()->updateRecordedDays(&silent);
        m->recordedDays()->updateRecordedDays(rig.recorders.at(0)->proxy);
        QCOMPARE(cal->latestRecordedDay(), today.addDays(-1));
        QVERIFY(!cal->isMarked(today));
        m->recordedDays()->updateRecordedDays(rig.recorders.at(1)->proxy);
        QVERIFY(!cal->isMarked(today.addDays(-1)));
        QVERIFY(!cal->isMarked(today.addDays(-4)));
        QVERIFY(cal->minimumDate() <= cal->maximumDate());
        QVERIFY(cal->minimumDate() < today.addDays(-1000));
        QVERIFY(!m->recordedDays()->earliest().isValid());
        toolbar(rig)->dateEdit()->setDate(today.addDays(-30));
        QCOMPARE(toolbar(rig)->dateEdit()->date(), today.addDays(-30));
    }

    void toolbarCommandsReachEveryTile()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(2, "Rec"));
        PlaybackManager* m = rig.open();
        m->setSelectedLayout(2);
        rig.selectCameras({PlaybackRig::key(0, 0), PlaybackRig::key(0, 1)});
        m->takeDoubleClick();
        QVERIFY(waitPlaying(rig, 2));
        const QStringList sessions = rig.recorders.at(0)->playback->openSessions();
        // The tiles pull recorded pictures, and never started the live stream.
        QTRY_VERIFY(!rig.requests(0, "get_play_frame").isEmpty());
        QVERIFY(rig.requests(0, "start_stream").isEmpty());
        QVERIFY(rig.requests(0, "get_frame").isEmpty());
        QTRY_VERIFY(!rig.display()->grid(2)->getTileWidget(0)->streamUnderConstruction() &&
                    !rig.display()->grid(2)->getTileWidget(1)->streamUnderConstruction());

        // No tile selected: the warning, and the tiles stay where they are.
        rig.recorder(0)->clearRequests();
        toolbar(rig)->rewindButton()->click();
        QCOMPARE(prompter.titles(), QStringList({"No Tiles Selected for Playback"}));

        rig.display()->currentGrid()->selectAll();
        // The speed each button gives, at every tile.
        struct Step {
            QPushButton* button;
            int speed;
        };
        PBToolbar* bar = toolbar(rig);
        const Step steps[] = {{bar->rewindButton(), -100},     {bar->rewindButton(), -200},
                              {bar->pauseButton(), 0},         {bar->fastForwardButton(), 100},
                              {bar->fastForwardButton(), 200}, {bar->fastForwardButton(), 400}};
        for (const Step& s : steps) {
            rig.recorder(0)->clearRequests();
            s.button->click();
            QTRY_COMPARE(rig.requests(0, "start_play_streaming").size(), 2);
            QSet<QString> reached;
            for (const QStringList& t : rig.requests(0, "start_play_streaming")) {
                QCOMPARE(t.value(3).toInt(), s.speed);
                reached.insert(t.value(2));
            }
            QCOMPARE(reached, QSet<QString>(sessions.begin(), sessions.end()));
            // The next press steps from the speed the tiles' contexts took on.
            QTRY_VERIFY(tileSpeed(rig, 0) == s.speed && tileSpeed(rig, 1) == s.speed);
        }

        // Paused, a single step advances every tile by a frame.
        bar->pauseButton()->click();
        rig.recorder(0)->clearRequests();
        bar->stepForwardButton()->click();
        QTRY_COMPARE(rig.requests(0, "frame_advance_play_streaming").size(), 2);

        // Go: every selected tile seeks to the typed moment.
        const QDateTime target(QDate::currentDate().addDays(-1), QTime(13, 45, 10));
        bar->dateEdit()->setDate(target.date());
        bar->timeEdit()->setTime(target.time());
        rig.recorder(0)->clearRequests();
        bar->goButton()->click();
        QTRY_COMPARE(rig.requests(0, "start_play_streaming").size(), 2);
        for (const QStringList& t : rig.requests(0, "start_play_streaming"))
            QCOMPARE(t.value(5).toInt(), 3);   // absolute
        QCOMPARE(m->getSelectedDay(), QDate::currentDate());   // the calendar and graph stay
    }

    void graphClickSeeksItsTileAlsoInFullScreen()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(2, "Rec"));
        PlaybackManager* m = rig.open();
        m->setSelectedLayout(3);
        const CameraKey c1 = PlaybackRig::key(0, 1);
        rig.selectCameras({PlaybackRig::key(0, 0), c1});
        m->takeDoubleClick();
        QVERIFY(waitPlaying(rig, 2));
        ActivityCore* core = graph(rig);
        QTRY_VERIFY(core->hasPicture(c1));   // the tiles' own activity requests were answered
        core->grab();
        QTRY_VERIFY(!rig.display()->grid(3)->getTileWidget(1)->streamUnderConstruction());

        // A click in the middle of camera 2's row: its tile seeks to noon.
        const QRect row = core->barsRect(c1);
        QVERIFY(row.isValid());
        const int x = core->graphWidthPixels() / 2;
        rig.recorder(0)->clearRequests();
        QTest::mouseClick(core, Qt::LeftButton, Qt::NoModifier, QPoint(x, row.center().y()));
        QTRY_COMPARE(rig.requests(0, "start_play_streaming").size(), 1);
        QCOMPARE(rig.requests(0, "start_play_streaming").at(0).value(5).toInt(), 3);

        // Full screen of tile 1 of the 3x3 grid: the click goes to the 1x1 page's tile.
        rig.recorder(0)->clearRequests();
        m->doFullscreen(1, c1);
        QVERIFY(rig.display()->inLargeFullscreen());
        TileWidget* big = rig.display()->grid(1)->getTileWidget(0);
        QTRY_VERIFY(big->isOccupied() && !big->streamUnderConstruction());
        rig.recorder(0)->clearRequests();
        core->grab();
        QTest::mouseClick(core, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
        QTRY_COMPARE(rig.requests(0, "start_play_streaming").size(), 1);
        // Position reports of the 1x1 page land under the source tile.
        m->setPlaybackTime(c1, 0, 2026, 1, 1, 1, 0, 0);
        QCOMPARE(m->getLastPlaybackTime(c1), QDateTime(QDate(2026, 1, 1), QTime(1, 0)));

        Layout::setPositionWaitMs(300);
        m->doFullscreen(0, c1);
        QVERIFY(!rig.display()->inLargeFullscreen());
        // The grid comes back once the full-screen tile's position is saved.
        QTRY_COMPARE(rig.display()->currentGrid(), rig.display()->grid(3));
        QCOMPARE(mapProblem(m, rig.display()), QString());
        // Out-of-grid tile indexes from anywhere are ignored.
        m->dropOutsideATile(99);
        m->removedCamera(-3, true);
        m->playVideoFrom(c1, 77, 2026, 1, 1, 0, 0, 0);
        rig.display()->doPlaybackAbsoluteTime(81, QDateTime::currentDateTime());
        QCOMPARE(rig.display()->getCameraKey(81), CameraKey());
        QCOMPARE(m->getCamerasInPlayback(), 2);
    }

    void shiftingTheActivityWindowIsClamped()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(1, "Rec", "1101"));
        PlaybackManager* m = rig.open();
        const QDate today = QDate::currentDate();
        // Before any day is known nothing moves.
        m->moveActivityWindow(-2);
        QCOMPARE(m->activityRequests()->windowStart(), midnight(today));
        QTRY_COMPARE(m->recordedDays()->earliest(), midnight(today.addDays(-3)));

        rig.selectCameras({PlaybackRig::key(0, 0)});
        m->takeDoubleClick();
        QVERIFY(waitPlaying(rig, 1));
        QTRY_VERIFY(m->activityRequests()->pendingCameras().isEmpty());

        struct Shift {
            int hours;
            QDateTime start;
        };
        const Shift shifts[] = {
            {2, midnight(today)},                                   // the latest day is in view
            {-24, midnight(today.addDays(-1))},
            {-18, QDateTime(today.addDays(-2), QTime(6, 0))},
            {-24, QDateTime(today.addDays(-3), QTime(6, 0))},
            {-24, midnight(today.addDays(-3))},                      // only 6 hours were left
            {-2, midnight(today.addDays(-3))},                       // at the earliest midnight
            {24, midnight(today.addDays(-2))},
            {18, QDateTime(today.addDays(-2), QTime(18, 0))},
            {48, QDateTime(today.addDays(-1), QTime(23, 59, 59))},   // ends with the latest day
            {2, QDateTime(today.addDays(-1), QTime(23, 59, 59))},
        };
        for (const Shift& s : shifts) {
            m->moveActivityWindow(s.hours);
            QCOMPARE(m->activityRequests()->windowStart(), s.start);
            QCOMPARE(toolbar(rig)->dateEdit()->date(), s.start.date());
            QTRY_VERIFY(m->activityRequests()->pendingCameras().isEmpty());
        }
        QVERIFY(prompter.asked.isEmpty());
    }

    void snapshotSavesTheTileUnderItsPlaybackTime()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(1, "Rec"));
        PlaybackManager* m = rig.open();
        // Nothing to show yet.
        m->snapshot();
        QCOMPARE(prompter.titles(), QStringList({"Snapshot Video Error"}));

        const CameraKey c = PlaybackRig::key(0, 0);
        rig.selectCameras({c});
        m->takeDoubleClick();
        QVERIFY(toolbar(rig)->snapshotButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.display()->getTilePixmap(0).isNull(), 20000);

        QTemporaryDir dir;
        QString saved;
        prompter.clear();
        prompter.answerFile(dir.path());
        prompter.answerDialog([&](QDialog* d) {
            auto* snap = qobject_cast<Snapshot*>(d);
            if (!snap)
                return int(QDialog::Rejected);
            snap->changeButton()->click();
            snap->saveButton()->click();
            saved = snap->savedPath();
            return snap->result();
        });
        m->setPlaybackTime(c, 0, 2014, 3, 5, 13, 45, 10);
        toolbar(rig)->snapshotButton()->click();
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(),
                 QStringList({"Snapshot", "Select New Save Path", "Snapshot Saved"}));
        QCOMPARE(saved, dir.path() + "/Rec_Camera 1_05_03_2014_13_45_10_000.jpg");
        QImageReader reader(saved);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QVERIFY(!reader.read().isNull());
    }

    void instantPlaybackStartsMinutesBackAcrossMidnight()
    {
        ScriptedPrompter prompter;
        PlaybackRig rig;
        QVERIFY(rig.addRecorder(2, "Rec", "11"));
        PlaybackManager* m = rig.open();
        const QDate today = QDate::currentDate();
        m->setClock([today] { return QDateTime(today, QTime(0, 5, 0, 321)); });
        const CameraKey c = PlaybackRig::key(0, 1);
        rig.viewer->instantPlayback(c, "Rec: Camera 2", 10);
        const QDate yesterday = today.addDays(-1);
        QCOMPARE(m->getSelectedDay(), yesterday);
        QCOMPARE(calendar(rig)->selectedDate(), yesterday);
        QCOMPARE(m->tileCamera(0), c);
        QCOMPARE(m->getLastPlaybackTime(c), QDateTime(yesterday, QTime(23, 55, 0)));
        QCOMPARE(m->activityRequests()->windowStart(), midnight(yesterday));
        QVERIFY(waitPlaying(rig, 1));
        QVERIFY(prompter.asked.isEmpty());
    }
};

QTEST_MAIN(TstPlaybackViewer)
#include "tst_playbackviewer.moc"
