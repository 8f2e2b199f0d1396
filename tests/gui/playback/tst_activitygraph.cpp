/*
 * Exercises the activity graph at three levels: ActivityCore, which turns per-second activity
 * samples into a 28800-by-31 picture and handles zoom, clicks and the context menu;
 * ActivityWidget, which wraps the core with a scroll area and a ruler and re-emits its signals;
 * and ActivityTL, the ruler's tick and label arithmetic. Most tests call prepare() to set the
 * viewport before setInitialState(), feed a sample block, and then inspect pixels, zoom state or
 * QSignalSpy records. Click tests grab() the core first so that its rows are laid out.
 * ScriptedPrompter captures and answers message boxes and menus. The static picture-failure switch
 * is set and cleared within a single test so that later tests draw normally.
 */
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include "playback/activity/activitycore.h"
#include "playback/activity/activitysa.h"
#include "playback/activity/activitytl.h"
#include "playback/activity/activitywidget.h"
#include "scriptedprompter.h"

// The activity graph: rendering of blocks, zoom, clicks, the context menu and
// the ruler over it.
class TstActivityGraph : public QObject
{
    Q_OBJECT

    inline static const CameraKey Camera{1000, 0};
    // A second camera, on another recorder, that gives the click tests a second row.
    inline static const CameraKey Yard{2000, 2};
    static constexpr int Tile = 0;

    // A 960-pixel view: 30 picture columns (90 seconds) per pixel at the whole day.
    static void prepare(ActivityCore& core)
    {
        // The viewport must come before setInitialState(); unmeasuredViewReportsInternalError
        // shows that setInitialState() without it raises an error box.
        core.setViewport(960, 100);
        core.setInitialState();
    }

    // Values run over (i*37)%90-30, so every 90 samples cover each of -30..59 once, because 37 and
    // 90 share no factor; for example i=0 gives -30, i=1 gives 7 and i=2 gives 44.
    static QByteArray sampleBlock(int length)
    {
        QByteArray block(length, '\0');
        for (int i = 0; i < length; ++i)
            block[i] = char((i * 37) % 90 - 30);   // negatives, zeros, values above 30
        return block;
    }

    // The block's size is passed as its sample count, and the date is always 2026-03-05; only the
    // camera, tile and start time vary between callers.
    static void feed(ActivityCore& core, const QByteArray& block, CameraKey camera = Camera, int tile = Tile,
                     QTime start = QTime(0, 0))
    {
        core.setActivityData(camera, tile, block.size(), 1, block.constData(), 2026, 3, 5, start.hour(),
                             start.minute(), start.second(), 0);
    }

    // Only the vertical angle delta is set; 120 is one notch, positive zooms in and negative zooms
    // out.
    static void wheel(QWidget* w, int delta, QPoint at = QPoint(10, 10))
    {
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

private slots:
    // expandSamples repeats each coarse sample 12 times, so 7200 samples expand to 86400, the same
    // as the 12-fold copy; at 3 samples per column that makes 28800 columns, and the 31 rows are
    // 30 bar pixels plus the baseline.
    void blockOf7200DrawsLikeItsFullForm()
    {
        const QByteArray coarse = sampleBlock(7200);
        QByteArray full;
        for (char c : coarse)
            full.append(QByteArray(12, c));
        const QImage a = ActivityCore::renderPicture(ActivityCore::expandSamples(coarse.constData(), 7200), false);
        const QImage b = ActivityCore::renderPicture(ActivityCore::expandSamples(full.constData(), 86400), false);
        QVERIFY(!a.isNull());
        QCOMPARE(a.size(), QSize(28800, 31));
        QVERIFY(a == b);
    }

    // Each column takes 3 samples: column 0 is samples 0..2, column 1 is 3..5 and column 2 is
    // 6..8, and the bar height is the column's maximum.
    void barsFollowTheLargestSampleOfEachColumn()
    {
        // Column 0: up to 40 (clipped to 30); column 1: all negative; column 2: 5.
        QByteArray samples(86400, '\0');
        samples[0] = 40;
        samples[3] = char(-4);
        samples[4] = char(-100);
        samples[5] = char(-1);
        samples[7] = 5;
        const QImage img = ActivityCore::renderPicture(samples, false);
        const QRgb green = QColor(Qt::darkGreen).rgb();
        const QRgb red = QColor(Qt::red).rgb();
        const QRgb white = QColor(Qt::white).rgb();
        QCOMPARE(img.pixel(0, 0), green);    // a 30-pixel bar reaches the top row
        QCOMPARE(img.pixel(1, 30), green);   // nothing above zero: one pixel on the baseline
        QCOMPARE(img.pixel(1, 29), red);
        QCOMPARE(img.pixel(1, 28), white);
        QCOMPARE(img.pixel(2, 25), green);   // 5 pixels above the baseline
        QCOMPARE(img.pixel(2, 24), white);
        // The zeroed picture draws its baseline in black, and passing true to renderPicture swaps
        // the bar colour to bright green.
        QCOMPARE(ActivityCore::zeroedPicture().pixel(5, 30), QColor(Qt::black).rgb());
        QCOMPARE(ActivityCore::renderPicture(samples, true).pixel(0, 0), QColor(Qt::green).rgb());
    }

    void expandedTailIsZero()
    {
        // 7000 samples repeat 12 times each and reach 84000; the rest must be 0.
        const QByteArray block(7000, char(25));
        // 7000 samples times 12 is 84000, so the last 2400 of the 86400 expanded samples are
        // padding.
        const QByteArray expanded = ActivityCore::expandSamples(block.constData(), block.size());
        QCOMPARE(expanded.size(), 86400);
        QCOMPARE(expanded.at(83999), char(25));
        QCOMPARE(expanded.mid(84000), QByteArray(2400, '\0'));
        // Longer than a day: drawing stops at the picture's edge.
        const QImage img = ActivityCore::renderPicture(QByteArray(100000, char(10)), false);
        QCOMPARE(img.width(), 28800);
    }

    // At the whole day a 960-pixel view is 86400/960 = 90 seconds per pixel; fifteen notches reach
    // 28800 pixels, or 3 seconds per pixel, with the width growing at each notch and one
    // setXDisplacement emitted per notch.
    void zoomRunsThroughFifteenNotches()
    {
        ActivityCore core;
        prepare(core);
        QSignalSpy asks(&core, &ActivityCore::getActivityGraphData);
        QSignalSpy scroll(&core, &ActivityCore::setXDisplacement);

        // Wheel events before any picture exists change neither the zoom nor the requests.
        wheel(&core, 120);   // no data yet: ignored
        QCOMPARE(core.zoomLevel(), 0);
        QCOMPARE(asks.count(), 0);

        feed(core, sampleBlock(7200));
        wheel(&core, -120);   // out at the whole day: asks for detail once, zooms nothing
        QCOMPARE(asks.count(), 1);
        QCOMPARE(asks.at(0).at(0).toInt(), Tile);
        // The request for detail names the tile and the full per-second count, and tileSampleCount
        // then reports 86400 for that tile.
        QCOMPARE(asks.at(0).at(1).toInt(), 86400);
        QCOMPARE(core.tileSampleCount(Tile), 86400);
        QCOMPARE(scroll.count(), 0);

        int lastWidth = core.graphWidthPixels();
        QCOMPARE(lastWidth, 960);
        for (int notch = 1; notch <= 15; ++notch) {
            wheel(&core, 120);
            QVERIFY2(core.graphWidthPixels() > lastWidth, qPrintable(QString::number(notch)));
            lastWidth = core.graphWidthPixels();
        }
        QCOMPARE(core.zoomLevel(), 15);
        QCOMPARE(core.graphWidthPixels(), 28800);
        QCOMPARE(core.currentSecondsPerPixel(), 3.0);
        QCOMPARE(scroll.count(), 15);
        QCOMPARE(asks.count(), 1);   // only the first wheel event asked

        wheel(&core, 120);   // full detail: nothing more
        QCOMPARE(scroll.count(), 15);
        // Half a notch leaves the zoom unchanged.
        wheel(&core, 60);   // below one notch
        QCOMPARE(scroll.count(), 15);
        // A delta of -1800 counts as fifteen notches out at once, which returns the view to 960
        // pixels.
        wheel(&core, -15 * 120);   // all the way out at once
        QCOMPARE(core.graphWidthPixels(), 960);
    }

    void zoomKeepsTheMomentUnderTheMouse()
    {
        ActivityWidget w;
        w.resize(1200, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setInitialState();
        ActivityCore* core = w.core();
        feed(*core, sampleBlock(7200));
        // The point halfway across the unzoomed graph, and the second of the day under it, are
        // taken before zooming in three notches at that point.
        const int x = core->graphWidthPixels() / 2;
        const double seconds = x * core->currentSecondsPerPixel();
        wheel(core, 3 * 120, QPoint(x, 10));
        // The moment under the mouse is still under it after the scroll area moved.
        const int scroll = w.scrollArea()->horizontalScrollBar()->value();
        QVERIFY(scroll > 0);
        // After zooming, the same second must sit at the mouse's x plus the scroll offset, within
        // two pixels' worth of seconds.
        const double after = (x + scroll) * core->currentSecondsPerPixel();
        QVERIFY2(qAbs(after - seconds) <= 2 * core->currentSecondsPerPixel(), qPrintable(QString::number(after)));
        // The ruler follows the view.
        QCOMPARE(w.timeLine()->leftTime(), core->leftBoundaryTime());
        QVERIFY(w.timeLine()->spanSeconds() > 0);
    }

    // The widget is the graph's one face: what the viewer hands it reaches
    // the graph, and the graph's signals come out of it.
    void widgetIsTheGraphsFace()
    {
        ActivityWidget w;
        w.resize(1200, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setInitialState();
        w.setSynchronousMode(false);
        ActivityCore* core = w.core();
        QSignalSpy asks(&w, &ActivityWidget::getActivityGraphData);
        QSignalSpy plays(&w, &ActivityWidget::playVideoFrom);
        QSignalSpy shifts(&w, &ActivityWidget::shiftActivity);
        const QByteArray block = sampleBlock(7200);
        // The block starts at 06:00 on tile 4, and changeTilenum then moves the camera to tile 5,
        // which is the tile the click must report.
        w.setActivityData(Camera, 4, block.size(), 1, block.constData(), 2026, 3, 5, 6, 0, 0, 0);
        w.showActivityForCamera(Camera, 4, "NVR: Door");
        w.changeTilenum(Camera, 5);
        QVERIFY(core->hasPicture(Camera));
        QCOMPARE(core->tileOf(Camera), 5);
        w.setFullscreenCam(Camera, true);
        QCOMPARE(core->fullscreenCamera(), Camera);
        w.setFullscreenCam(Camera, false);

        core->grab();   // lays the rows out as a paint does
        QTest::mouseClick(core, Qt::LeftButton, Qt::NoModifier, QPoint(480, 10));
        QCOMPARE(plays.count(), 1);
        QCOMPARE(plays.at(0).at(1).toInt(), 5);
        wheel(core, -120);
        QCOMPARE(asks.count(), 1);
        ScriptedPrompter prompter;
        // The prompter answers the menu that the context event opens, so that the test checks the
        // shift emitted through the widget.
        prompter.answerMenu("Forward 2 hours");
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(480, 10), core->mapToGlobal(QPoint(480, 10)));
        QApplication::sendEvent(core, &menu);
        QCOMPARE(shifts.count(), 1);
        QCOMPARE(shifts.at(0).at(0).toInt(), 2);

        w.zeroOutAllActivityData();
        QVERIFY(core->picture(Camera) == ActivityCore::zeroedPicture());
        // Removal names the new tile 5; tileOf then gives -1 for the removed camera.
        w.removeActivityForCamera(Camera, 5);
        QCOMPARE(core->tileOf(Camera), -1);
    }

    void clickPlaysTheMomentOfTheRow()
    {
        ActivityCore core;
        prepare(core);
        // Both windows start at 06:00, so x pixels at 90 seconds each map to 06:00 plus x*90 s;
        // for example 480 px is 43200 s, giving 18:00, and 100 px is 9000 s, giving 08:30.
        feed(core, sampleBlock(7200), Camera, 4, QTime(6, 0));
        feed(core, sampleBlock(7200), Yard, 7, QTime(6, 0));
        core.showActivityForCamera(Camera, 4, "NVR: Door");
        core.showActivityForCamera(Yard, 7, "NVR2: Yard");
        core.resize(960, 200);
        // The y values in the cases follow this layout: the first row's bars at y=10, its pointer
        // band at y=35, a label at y=47, and the second row's bars at y=60.
        core.grab();   // lays the rows out as a paint does
        QSignalSpy play(&core, &ActivityCore::playVideoFrom);

        struct Case {
            QPoint press, release;
            CameraKey camera;
            int tile;
            QTime time;
        };
        const Case cases[] = {
            {{480, 10}, {480, 10}, Camera, 4, QTime(18, 0)},       // bars of the first row, mid-day
            {{0, 35}, {0, 35}, Camera, 4, QTime(6, 0)},            // its pointer band, window start
            {{100, 60}, {100, 60}, Yard, 7, QTime(8, 30)},         // second row: 100 px x 90 s
            {{100, 47}, {100, 47}, CameraKey(), -1, QTime()},               // a label area finds nothing
            {{100, 10}, {120, 10}, CameraKey(), -1, QTime()},               // a drag plays nothing
        };
        for (const Case& c : cases) {
            play.clear();
            QTest::mousePress(&core, Qt::LeftButton, Qt::NoModifier, c.press);
            QTest::mouseRelease(&core, Qt::LeftButton, Qt::NoModifier, c.release);
            // Cases with an invalid camera expect no playVideoFrom at all.
            if (!c.camera.isValid()) {
                QCOMPARE(play.count(), 0);
                continue;
            }
            QCOMPARE(play.count(), 1);
            const QList<QVariant> a = play.at(0);
            QCOMPARE(a.at(0).value<CameraKey>(), c.camera);
            QCOMPARE(a.at(1).toInt(), c.tile);
            // The signal carries the date and time as separate integers in arguments 2..7.
            QCOMPARE(QDate(a.at(2).toInt(), a.at(3).toInt(), a.at(4).toInt()), QDate(2026, 3, 5));
            QCOMPARE(QTime(a.at(5).toInt(), a.at(6).toInt(), a.at(7).toInt()), c.time);
        }

        // Full screen: only that camera's row, and a click anywhere plays it.
        core.setFullscreenCam(Yard, true);
        play.clear();
        QTest::mouseClick(&core, Qt::LeftButton, Qt::NoModifier, QPoint(0, 150));
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.at(0).at(0).value<CameraKey>(), Yard);
        // In full screen the single row's bars begin at y=2, and a press as low as y=150 still
        // selects that row.
        QCOMPARE(core.barsRect(Yard).top(), 2);
    }

    void paintShowsTheExposedSliceOfThePicture()
    {
        // First half of the day busy, second half quiet.
        const QByteArray block = QByteArray(43200, char(30)) + QByteArray(43200, '\0');
        ActivityCore core;
        prepare(core);
        core.resize(960, 100);
        feed(core, block);
        const QRgb green = QColor(Qt::darkGreen).rgb();
        QImage whole = core.grab().toImage();
        QCOMPARE(whole.pixel(100, 10), green);
        QCOMPARE(whole.pixel(900, 10), QColor(Qt::white).rgb());

        // Full detail: columns 14390..14409 around noon, painted through a partial expose.
        for (int i = 0; i < 15; ++i)
            wheel(&core, 120);
        // At full detail each column is 3 seconds, so noon (43200 s) falls at column 14400, the
        // middle of the grabbed 20-column strip.
        QCOMPARE(core.width(), 28800);
        const QImage part = core.grab(QRect(14390, 0, 20, 40)).toImage();
        QCOMPARE(part.pixel(5, 10), green);                       // column 14395: before noon
        QCOMPARE(part.pixel(15, 10), QColor(Qt::white).rgb());    // column 14405: after noon
    }

    void pointerAndRemoval()
    {
        ActivityCore core;
        prepare(core);
        core.setSynchronousMode(false);
        QSignalSpy bounds(&core, &ActivityCore::boundaryTimesChanged);
        feed(core, sampleBlock(7200));
        // The window runs from midnight of the block's date to the next midnight, and
        // boundaryTimesChanged carries that end as its second argument.
        QCOMPARE(core.windowStart(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        QCOMPARE(bounds.count(), 1);   // a new window announces its range
        QCOMPARE(bounds.at(0).at(1).toDateTime(), QDateTime(QDate(2026, 3, 6), QTime(0, 0)));

        core.setPlaybackTime(Camera, Tile, 2026, 3, 5, 10, 0, 0);
        QCOMPARE(core.pointerTime(Camera), QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        // A pointer time for a camera without a picture leaves that camera's pointer invalid.
        core.setPlaybackTime(CameraKey(4000, 241), Tile, 2026, 3, 5, 10, 0, 0);   // no picture: ignored
        QVERIFY(!core.pointerTime(CameraKey(4000, 241)).isValid());

        core.zeroOutActivityData(Camera, Tile);
        // After zeroing, the picture's baseline pixel is black, as in zeroedPicture().
        QCOMPARE(core.picture(Camera).pixel(0, 30), QColor(Qt::black).rgb());

        // The last row gone: ruler cleared and the zoom back at the whole day.
        wheel(&core, 240);
        QVERIFY(core.graphWidthPixels() > 960);
        bounds.clear();
        core.removeActivityForCamera(Camera, Tile);
        QCOMPARE(core.pictureCount(), 0);
        QCOMPARE(core.graphWidthPixels(), 960);
        QCOMPARE(bounds.count(), 1);
        QVERIFY(!bounds.at(0).at(0).toDateTime().isValid());
        // The detail count of the tile is cleared along with the last picture.
        QCOMPARE(core.tileSampleCount(Tile), 0);
    }

    void contextMenuShiftsTheWindow()
    {
        ActivityCore core;
        prepare(core);
        QSignalSpy shift(&core, &ActivityCore::shiftActivity);
        std::unique_ptr<QMenu> menu(core.createContextMenu(nullptr));
        QStringList texts;
        bool anyEnabled = false;
        for (QAction* a : menu->actions()) {
            texts << (a->isSeparator() ? QString("-") : a->text());
            anyEnabled = anyEnabled || (!a->isSeparator() && a->isEnabled());
        }
        QCOMPARE(texts, QStringList({"Back 2 hours", "Back 4 hours", "Back 6 hours", "Back 12 hours", "Back 18 hours",
                                     "Back 24 hours", "-", "Forward 2 hours", "Forward 4 hours", "Forward 6 hours",
                                     "Forward 12 hours", "Forward 18 hours", "Forward 24 hours"}));
        // With no picture, every shift action in the menu is disabled.
        QVERIFY(!anyEnabled);

        feed(core, sampleBlock(7200));
        menu.reset(core.createContextMenu(nullptr));
        QVERIFY(menu->actions().at(0)->isEnabled());
        // Index 5 is "Back 24 hours", and index 9, counting the separator at 6, is "Forward 6
        // hours", hence -24 and 6.
        menu->actions().at(5)->trigger();
        menu->actions().at(9)->trigger();
        QCOMPARE(shift.count(), 2);
        QCOMPARE(shift.at(0).at(0).toInt(), -24);
        QCOMPARE(shift.at(1).at(0).toInt(), 6);
    }

    void unmeasuredViewReportsInternalError()
    {
        ScriptedPrompter prompter;
        ActivityCore core;
        // No setViewport call precedes this, so the view has no width to work with.
        core.setInitialState();
        QCOMPARE(prompter.titles(), QStringList({"Internal Error"}));
        QCOMPARE(prompter.asked.at(0).text, QString("Please contact Zelo Labs about Internal Error 'PW=-1'"));
    }

    // A block the graph cannot keep (no memory for its picture) is dropped
    // and said, by data arriving at any time: the box waits for one that is
    // up instead of coming over it.
    void pictureThatCannotBeMadeIsSaidInTurn()
    {
        ScriptedPrompter prompter;
        bool firstUp = true;
        // While firstUp is true, the "First" box counts as still shown, so a later box must wait
        // for it.
        prompter.upUntil = [&firstUp] { return !firstUp; };
        ActivityCore core;
        prepare(core);
        Prompter::instance().inform(nullptr, QStringLiteral("First"), QStringLiteral("Up"));
        // The failure switch is static; it is cleared straight after the feed so that other tests
        // draw pictures normally.
        ActivityCore::setPicturesFailForTesting(true);
        feed(core, sampleBlock(7200));
        ActivityCore::setPicturesFailForTesting(false);
        bool passed = false;
        // Letting the event loop run once shows that the failure box does not appear while "First"
        // is up.
        QTimer::singleShot(0, [&passed] { passed = true; });
        QTRY_VERIFY(passed);
        QCOMPARE(prompter.titles(), QStringList{"First"});
        firstUp = false;
        // Once "First" is down, settled() lets the queued failure box show as the second one.
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), (QStringList{"First", "Memory Allocation Failure"}));
        QCOMPARE(prompter.asked.at(1).text, QString("Out of memory. Please restart ZV playback tool!"));
        QVERIFY(!core.hasPicture(Camera));
    }

    void rulerTicks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastX");
        QTest::addColumn<bool>("lastLong");
        // Ticks fall every 10 pixels, with every tenth labelled; a width that is not a multiple of
        // 10 gets a final tick at the width itself, as with 995 (0..990 plus 995 makes 101) and
        // 1003 (0..1000 plus 1003 makes 102).
        QTest::newRow("1000") << 1000 << 101 << 1000 << true;
        QTest::newRow("995") << 995 << 101 << 995 << true;
        QTest::newRow("1003") << 1003 << 102 << 1003 << false;
    }
    void rulerTicks()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, lastX);
        QFETCH(bool, lastLong);
        // An invalid left time with a zero span leaves the labelled ticks without text.
        const auto ticks = ActivityTL::ticks(width, QDateTime(), 0);
        QCOMPARE(ticks.size(), count);
        QCOMPARE(ticks.last().x, lastX);
        QCOMPARE(ticks.last().labelled, lastLong);
        QCOMPARE(ticks.at(0).labelled, false);
        QCOMPARE(ticks.at(10).x, 100);
        QVERIFY(ticks.at(10).labelled);
        QVERIFY(ticks.at(10).label.isEmpty());   // no span: no labels
    }

    void rulerLabels_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Hours 0 and 12 print as 00 and 12, and hours 13..23 print as 01..11 PM.
        QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00:00 AM";
        QTest::newRow("quarter past") << QTime(0, 15, 0) << "00:15:00 AM";
        QTest::newRow("before noon") << QTime(11, 59, 59) << "11:59:59 AM";
        QTest::newRow("noon") << QTime(12, 0, 0) << "12:00:00 PM";
        QTest::newRow("afternoon") << QTime(13, 5, 9) << "01:05:09 PM";
        QTest::newRow("last second") << QTime(23, 59, 59) << "11:59:59 PM";
    }
    void rulerLabels()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(ActivityTL::twelveHour(time), text);
    }

    void rulerSpansTheView()
    {
        // The whole day on 1000 pixels: 8640 seconds per 100 pixels.
        const QDateTime left(QDate(2026, 3, 5), QTime(0, 0));
        // 86400 s over 1000 px is 86.4 s per pixel, so tick 10 at x=100 is 8640 s (02:24:00), tick
        // 50 is noon, and tick 100 wraps to the next midnight.
        const auto ticks = ActivityTL::ticks(1000, left, 86400);
        QCOMPARE(ticks.at(10).label, QString("02:24:00 AM"));
        QCOMPARE(ticks.at(50).label, QString("12:00:00 PM"));
        QCOMPARE(ticks.at(100).label, QString("00:00:00 AM"));

        // A window across midnight counts the days between.
        ActivityTL tl(nullptr);
        // 22:00 to 02:00 on the next day is 4 hours, so the span adds the day that changes in
        // between.
        tl.setStartAndEndTimes(2026, 3, 5, 22, 0, 0, 2026, 3, 6, 2, 0, 0);
        QCOMPARE(tl.spanSeconds(), 4 * 3600);
        // Invalid boundary times clear the ruler's span back to 0.
        tl.boundaryTimesChanged(QDateTime(), QDateTime());
        QCOMPARE(tl.spanSeconds(), 0);
    }
};

QTEST_MAIN(TstActivityGraph)
#include "tst_activitygraph.moc"
