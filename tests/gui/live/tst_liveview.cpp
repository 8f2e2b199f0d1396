// Layouts and the live tabs against the test recorder: showing cameras,
// drops and swaps, removal and tab close, full screen and Sequence.
#include <QtTest>
#include <QMimeData>
#include <QPushButton>

#include <functional>
#include <memory>

#include "live/fullscreenwidget.h"
#include "live/layout.h"
#include "livefixture.h"
#include "preferences/preferences.h"
#include "live/newtab.h"
#include "scriptedprompter.h"
#include "live/tileaudio.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "live/videodisplaywidget.h"

using namespace ZeloEnum;

namespace {
// Runs `open`, which shows the full-screen window and returns with it up,
// then hands the window to `drive`, which is called again on every title
// change, until the window is done.
void runWithWindow(const std::function<FullscreenWidget*()>& window, const std::function<void()>& open,
                   const std::function<void(FullscreenWidget*, const QStringList&)>& drive)
{
    // Should `open` wait for the window, the window is dismissed to end the
    // wait (and the check below fails).
    bool returned = false;
    QObject watch;
    QTimer::singleShot(0, &watch, [&] {
        if (!returned && window())
            window()->dismissButton()->click();
    });
    open();
    returned = true;
    FullscreenWidget* w = window();
    QVERIFY2(w && w->isVisible(), "the window is up when the call returns");
    QStringList titles;
    titles << w->windowTitle();
    QObject::connect(w, &QWidget::windowTitleChanged, &watch, [&titles, w, &drive](const QString& t) {
        titles << t;
        drive(w, titles);
    });
    drive(w, titles);
    QTRY_VERIFY_WITH_TIMEOUT(!window(), 30000);
}
} // namespace

class TestLiveView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void readsThePreferencesItIsHanded();
    void doubleClickAndDropsOpenTabs();
    void showAllCapsAt36();
    void swapDropsAreRangeChecked_data();
    void swapDropsAreRangeChecked();
    void foreignDropsAreRefused();
    void mouseSelectsDragsAndOpensFullScreen_data();
    void mouseSelectsDragsAndOpensFullScreen();
    void removeVideoAndTabClose();
    void viewGoneWhileTabCloseIsAsked();
    void sequenceTitlesDismissAndResume();
    void fullscreenClosesWhileConnecting();
    void ipCameraToolPausesTheGrid();

private:
    // The live preferences, at their defaults for every test.
    std::unique_ptr<Preferences> prefs;
};

void TestLiveView::initTestCase()
{
    LiveRig::initOnce();
    TileStreamControl::setLoginPollMs(20);
    FullscreenWidget::setDwellStepMs(1);
}

void TestLiveView::init()
{
    prefs.reset(new Preferences);
    prefs->setDefaults();
}

// The live view reads the preferences it is handed, not whichever object
// was made last.
void TestLiveView::readsThePreferencesItIsHanded()
{
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    Preferences handed(nullptr, dir.filePath("handed.conf"));
    Preferences other(nullptr, dir.filePath("other.conf"));
    handed.setValue("showCameraNames", true);
    handed.setValue("tourSelected", true);
    VideoDisplayWidget view(handed);
    emit view.newTab()->button2x2Triggered();
    QVERIFY(view.currentLayout()->nameBarVisible());
    view.makeFullscreen();
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Sequence")});
    QVERIFY(prompter.asked.first().text.startsWith(QLatin1String("No cameras selected")));

    handed.setValue("showCameraNames", false);
    other.setValue("showCameraNames", true);
    emit view.newTab()->button1x1Triggered();
    QVERIFY(!view.currentLayout()->nameBarVisible());
}

void TestLiveView::doubleClickAndDropsOpenTabs()
{
    LiveRig rig;
    QVERIFY(rig.start());
    VideoDisplayWidget view(*prefs);
    view.setDvrWidgetManager(rig.manager.get());
    QCOMPARE(view.count(), 1);

    QSignalSpy modified(&view, &VideoDisplayWidget::sessionModified);
    rig.selectCameras({1});
    view.doubleClick();
    QCOMPARE(view.count(), 2);
    QCOMPARE(view.tabText(0), QStringLiteral("Camera 2"));
    Layout* single = view.currentLayout();
    QVERIFY(single);
    QCOMPARE(single->getDimension(), 1);
    QCOMPARE(single->getCameraKey(0), LiveRig::key(1));
    QVERIFY(!modified.isEmpty());

    // Two cameras dropped on the new-layout page: a 2x2 in front of the others.
    view.setCurrentWidget(view.newTab());
    rig.selectCameras({0, 2});
    QVERIFY(view.takeDrop(QString(), 0));
    QCOMPARE(view.count(), 3);
    QCOMPARE(view.tabText(0), QStringLiteral("2x2"));
    Layout* grid = view.currentLayout();
    QCOMPARE(grid->getCameraKey(0), LiveRig::key(0));
    QCOMPARE(grid->getCameraKey(1), LiveRig::key(2));

    // A single camera dropped on an occupied tile replaces it.
    rig.selectCameras({1});
    QVERIFY(view.takeDrop(QString(), 0));
    QCOMPARE(grid->getCameraKey(0), LiveRig::key(1));
    QVERIFY(!view.takeDrop(QString(), 17));   // no such tile in a 2x2
}

void TestLiveView::showAllCapsAt36()
{
    ScriptedPrompter prompter;
    LiveRig rig(40);
    QVERIFY(rig.start());
    VideoDisplayWidget view(*prefs);   // hidden: its tiles set up streams but pull nothing
    view.setDvrWidgetManager(rig.manager.get());
    view.showAllCameras();
    QCOMPARE(prompter.titles(), (QStringList{QStringLiteral("Too Many Cameras"), QStringLiteral("Show All Cameras")}));
    QCOMPARE(view.tabText(0), QStringLiteral("All Cameras"));
    Layout* layout = view.currentLayout();
    QCOMPARE(layout->getDimension(), 6);
    for (int i = 0; i < 36; ++i)
        QCOMPARE(layout->getCameraKey(i), LiveRig::key(i));
    view.clear();
    QCOMPARE(view.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.proxy->sharedStreamCount(), 0, 20000);
}

void TestLiveView::swapDropsAreRangeChecked_data()
{
    QTest::addColumn<QString>("drop");
    QTest::addColumn<int>("onTile");
    QTest::addColumn<bool>("swaps");
    QTest::newRow("tile 3 on tile 5") << "Tile: 3" << 5 << true;
    QTest::newRow("tile 3 on itself") << "Tile: 3" << 3 << false;
    QTest::newRow("beyond the grid") << "Tile: 9" << 5 << false;
    QTest::newRow("far beyond") << "Tile: 99999" << 5 << false;
    QTest::newRow("negative") << "Tile: -1" << 5 << false;
    QTest::newRow("on a tile outside") << "Tile: 3" << 12 << false;
    QTest::newRow("not a number") << "Tile: x" << 5 << false;
    QTest::newRow("extra part") << "Tile: 3 4" << 5 << false;
}

void TestLiveView::swapDropsAreRangeChecked()
{
    QFETCH(QString, drop);
    QFETCH(int, onTile);
    QFETCH(bool, swaps);
    TileAudio::setOutputlessForTesting(true);
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 3, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, 3);
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(1)}, 5);
    TileWidget* three = layout.getTileWidget(3);
    QTRY_VERIFY_WITH_TIMEOUT(three->isStreamStarted(), 10000);
    layout.startAudioStream(3, 0);
    QSignalSpy swapped(&layout, SIGNAL(swapDoneSignal(int,int,int,int)));
    QSignalSpy passed(&layout, SIGNAL(receivedDrop(QString,int)));
    QSignalSpy modified(&layout, &Layout::sessionModified);

    layout.takeDrop(drop, onTile);
    QCOMPARE(swapped.size(), swaps ? 1 : 0);
    QCOMPARE(modified.size(), swaps ? 1 : 0);
    QCOMPARE(passed.size(), 0);   // tile texts never reach the owner
    QCOMPARE(layout.getCameraKey(5), swaps ? LiveRig::key(0) : LiveRig::key(1));
    QCOMPARE(layout.getCameraKey(3), swaps ? LiveRig::key(1) : LiveRig::key(0));
    QCOMPARE(layout.getTileWidget(swaps ? 5 : 3), three);
    QCOMPARE(layout.audioPlayingTile(), swaps ? 5 : 3);   // the audio tile moves with its tile
    TileAudio::setOutputlessForTesting(false);
}

// A drop from another application (no drag source of ours) is refused,
// whether it claims to be a tile or not.
void TestLiveView::foreignDropsAreRefused()
{
    Layout layout(nullptr, 2, false);
    layout.show();
    TileWidget* tile = layout.getTileWidget(1);
    QSignalSpy drops(tile, SIGNAL(dropReceived(QString,int)));
    const QStringList texts = {QStringLiteral("Tile: 0"), QStringLiteral("camera")};
    for (const QString& text : texts) {
        QMimeData mime;
        mime.setText(text);
        mime.setData(TileWidget::tileMimeType(), "0");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &dropEvent);
        QVERIFY(!dropEvent.isAccepted());
    }
    QCOMPARE(drops.size(), 0);
    NewTab page;
    QMimeData mime;
    mime.setText(QStringLiteral("x"));
    QDropEvent onPage(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QSignalSpy pageDrops(&page, SIGNAL(dropReceived(QString,int)));
    QApplication::sendEvent(&page, &onPage);
    QCOMPARE(pageDrops.size(), 0);
}

void TestLiveView::mouseSelectsDragsAndOpensFullScreen_data()
{
    QTest::addColumn<bool>("playback");
    QTest::newRow("live grid") << false;
    QTest::newRow("playback grid") << true;
}

// A left click selects a tile, a drag leaves the selection as it was, a
// double click opens full screen, whose tile closes on a click; a tile
// dragged off the grid gives up its video (live) or is reported (playback).
void TestLiveView::mouseSelectsDragsAndOpensFullScreen()
{
    QFETCH(bool, playback);
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 2, playback);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    TileWidget* tile = layout.getTileWidget(0);
    if (playback)
        QVERIFY(layout.displayPlaybackCameraInTile(0, LiveRig::key(0), QDateTime::currentDateTime().addSecs(-600)));
    else
        QVERIFY(layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, 0));
    QTRY_VERIFY_WITH_TIMEOUT(tile->isCameraReady() && tile->framesShown() > 0, 15000);

    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(tile->isSelected());
    QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(tile->isSelected());
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!tile->isSelected());

    // A double click: the selection as it was, and full screen (the
    // playback viewer's own, asked for by a signal, in playback).
    QSignalSpy fullscreenAsked(tile, &TileWidget::tileFullScreenSignal);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));   // as Qt sends a double click
    QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!tile->isSelected());
    if (playback) {
        QCOMPARE(fullscreenAsked.size(), 1);
    } else {
        QPointer<FullscreenWidget> full = layout.fullscreenWindow();
        QVERIFY(full);
        TileWidget* fullTile = full->windowTile();
        QTRY_VERIFY_WITH_TIMEOUT(fullTile->isCameraReady(), 15000);
        // Its tile is not selected; a right click leaves it open, a left
        // one closes it.
        QTest::mouseClick(fullTile, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(full->isVisible() && !full->isFinished());
        QTest::mouseClick(fullTile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!fullTile->isSelected());
        QTRY_VERIFY(!layout.isFullscreenOpen());
    }

    // A drag that no target takes.
    QSignalSpy outside(&layout, &Layout::dropOutsideATile);
    QSignalSpy modified(&layout, &Layout::sessionModified);
    QString dragText;
    prompter.answerDrag([&dragText](QDrag* d) {
        dragText = d->mimeData()->text();
        return Qt::IgnoreAction;
    });
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), QPointF(tile->mapToGlobal(QPoint(40, 30))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
    QCOMPARE(dragText, QString("Tile: 0"));
    QVERIFY(!tile->isSelected());
    QCOMPARE(outside.size(), playback ? 1 : 0);
    QCOMPARE(tile->isOccupied(), playback);
    QCOMPARE(modified.size(), playback ? 0 : 1);
    QCOMPARE(prompter.unscripted, 0);
}

void TestLiveView::removeVideoAndTabClose()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    VideoDisplayWidget view(*prefs);
    view.setDvrWidgetManager(rig.manager.get());
    view.show();
    rig.selectCameras({0, 1});
    view.showSelectedCameras();
    Layout* layout = view.currentLayout();
    QVERIFY(layout);
    QTRY_VERIFY_WITH_TIMEOUT(layout->getTileWidget(0)->isStreamStarted() && layout->getTileWidget(1)->isStreamStarted(),
                             10000);

    // Remove: tile 0 empties; a tile still connecting is refused with the
    // second notice.
    layout->getTileWidget(0)->setSelected(true);
    layout->displaySelectedCamerasStartingWithTile({LiveRig::key(2)}, 2);
    layout->getTileWidget(2)->setSelected(true);
    QVERIFY(layout->getTileWidget(2)->streamUnderConstruction());
    layout->removeSelectedVideo();
    QVERIFY(!layout->isTileOccupied(0));
    QVERIFY(layout->isTileOccupied(2));
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Remove Video")});
    QVERIFY(prompter.asked.first().text.contains(QLatin1String("could not be removed now")));

    // Closing a tab with cameras asks first; No keeps it, Yes closes it and
    // gives its streams back.
    prompter.clear();
    const int index = view.indexOf(layout);
    prompter.answer(QMessageBox::No);
    emit view.tabCloseRequested(index);
    QVERIFY(prompter.settled());
    QCOMPARE(view.count(), 2);
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Remove Layout")});
    prompter.answer(QMessageBox::Yes);
    emit view.tabCloseRequested(index);
    QCOMPARE(view.count(), 2);   // asked, not waited for
    QVERIFY(prompter.settled());
    QCOMPARE(view.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.proxy->sharedStreamCount(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.video->isStarted(1, RES_HIGH), 10000);
    emit view.tabCloseRequested(view.indexOf(view.newTab()));   // the page stays
    QCOMPARE(view.count(), 1);
}

// The view closed while "Remove Layout" is asked: the answer finds nothing
// to act on and nothing is touched.
void TestLiveView::viewGoneWhileTabCloseIsAsked()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    QPointer<VideoDisplayWidget> view = new VideoDisplayWidget(*prefs);
    view->setDvrWidgetManager(rig.manager.get());
    rig.selectCameras({0});
    view->showSelectedCameras();
    Layout* layout = view->currentLayout();
    QVERIFY(layout && !layout->isEmpty());
    prompter.answer(QMessageBox::Yes);
    prompter.whileUp = [&view](const ScriptedPrompter::Prompt&) { delete view.data(); };
    emit view->tabCloseRequested(view->indexOf(layout));
    QVERIFY(prompter.settled());
    QVERIFY(!view);
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Remove Layout")});
}

void TestLiveView::sequenceTitlesDismissAndResume()
{
    ScriptedPrompter prompter;
    prefs->setValue("tourTime", 1);   // 5 s: 100 steps of 1 ms here
    LiveRig rig;
    QVERIFY(rig.start());
    VideoDisplayWidget view(*prefs);
    view.setDvrWidgetManager(rig.manager.get());
    view.show();
    view.setCurrentWidget(view.newTab());
    view.makeFullscreen();
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Sequence")});

    rig.selectCameras({0, 1, 2});
    view.showSelectedCameras();
    Layout* layout = view.currentLayout();
    for (int i = 0; i < 3; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(layout->getTileWidget(i)->isStreamStarted(), 10000);

    QStringList seen;
    runWithWindow([layout] { return layout->fullscreenWindow(); }, [&view] { view.makeFullscreen(); },
                  [&seen, layout](FullscreenWidget* w, const QStringList& titles) {
                      seen = titles;
                      QVERIFY(!layout->getTileWidget(0)->isStreamStarted());   // the grid waits
                      if (titles.size() == 4)
                          w->dismissButton()->click();
                  });
    QCOMPARE(seen, (QStringList{QStringLiteral("Sequence: 1 of 3"), QStringLiteral("Sequence: 2 of 3"),
                                QStringLiteral("Sequence: 3 of 3"), QStringLiteral("Sequence: 1 of 3")}));
    QVERIFY(!layout->isFullscreenOpen());
    for (int i = 0; i < 3; ++i)
        QVERIFY(layout->getTileWidget(i)->isStreamStarted());
    // The streams kept between turns were given back: one per camera again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.proxy->refCount(DvrProxy::streamKey(0, RES_HIGH)), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.proxy->refCount(DvrProxy::streamKey(2, RES_HIGH)), 1, 10000);

    // The Sequence of all cameras, ended the same way.
    seen.clear();
    runWithWindow([&view] { return view.sequenceWindowWidget(); }, [&view] { view.tourAll(); },
                  [&seen](FullscreenWidget* w, const QStringList& titles) {
                      seen = titles;
                      if (titles.size() == 2)
                          w->dismissButton()->click();
                  });
    QCOMPARE(seen, (QStringList{QStringLiteral("Sequence: 1 of 3"), QStringLiteral("Sequence: 2 of 3")}));
    QVERIFY(!view.isSequenceOpen());
    QTRY_VERIFY_WITH_TIMEOUT(layout->getTileWidget(0)->isStreamStarted(), 5000);
}

// Closing the window always works, also while its stream is being set up;
// the setup is given up on the recorder.
void TestLiveView::fullscreenClosesWhileConnecting()
{
    LiveRig rig;
    QVERIFY(rig.start());
    Layout layout(nullptr, 3, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    layout.displaySelectedCamerasStartingWithTile({LiveRig::key(0)}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(layout.getTileWidget(0)->isStreamStarted(), 10000);
    rig.recorder->setStall(QStringLiteral("start_stream"));
    bool wasConnecting = false;
    runWithWindow([&layout] { return layout.fullscreenWindow(); }, [&layout] { layout.fullscreen(0); },
                  [&wasConnecting](FullscreenWidget* w, const QStringList&) {
                      wasConnecting = w->windowTile()->streamUnderConstruction();
                      w->dismissButton()->click();
                  });
    QVERIFY(wasConnecting);
    QVERIFY(!layout.isFullscreenOpen());
    QVERIFY(layout.getTileWidget(0)->isStreamStarted());
}

// The grid's streams stop while the IP camera tool is open and start again
// once its window is hidden (closed, accepted or dismissed) or gone.
void TestLiveView::ipCameraToolPausesTheGrid()
{
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    VideoDisplayWidget view(*prefs);
    view.setDvrWidgetManager(rig.manager.get());
    view.show();
    rig.selectCameras({0});
    view.showSelectedCameras();
    Layout* layout = view.currentLayout();
    QTRY_VERIFY_WITH_TIMEOUT(layout->getTileWidget(0)->isStreamStarted(), 10000);

    // The tool is shown and not waited for; a second request while it is up
    // only raises it.
    int made = 0;
    QPointer<QWidget> tool;
    VideoDisplayWidget::setIPCViewerFactory([&](QWidget*, QByteArray&) -> QWidget* {
        ++made;
        tool = new QWidget;
        return tool;
    });
    QByteArray geometry;
    bool returned = false;
    QObject watch;   // should the call wait for the tool, the tool is closed to end the wait
    QTimer::singleShot(0, &watch, [&] {
        if (!returned && tool)
            tool->hide();
    });
    view.showIPCViewer(geometry);
    returned = true;
    QVERIFY(tool && tool->isVisible());
    QVERIFY(view.isIPCViewerOpen());
    QVERIFY(!layout->getTileWidget(0)->isStreamStarted());
    view.showIPCViewer(geometry);
    QCOMPARE(made, 1);
    // Minimised, the tool has not ended.
    tool->showMinimized();
    QVERIFY(view.isIPCViewerOpen());
    tool->showNormal();
    tool->hide();   // the user closes it
    QVERIFY(!view.isIPCViewerOpen());
    QTRY_VERIFY_WITH_TIMEOUT(layout->getTileWidget(0)->isStreamStarted(), 10000);
    QTRY_VERIFY(!tool);   // released

    // A tool that goes away instead of hiding ends the same way.
    view.showIPCViewer(geometry);
    QCOMPARE(made, 2);
    QVERIFY(!layout->getTileWidget(0)->isStreamStarted());
    delete tool.data();
    QVERIFY(!view.isIPCViewerOpen());
    QTRY_VERIFY_WITH_TIMEOUT(layout->getTileWidget(0)->isStreamStarted(), 10000);
    VideoDisplayWidget::setIPCViewerFactory(nullptr);
}

QTEST_MAIN(TestLiveView)
#include "tst_liveview.moc"
