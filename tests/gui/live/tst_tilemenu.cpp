// The tile context menu of each window against the test recorder: what a
// right click on a tile, or beside the tiles, offers in the live grid, full
// screen and the playback grid, and what the entries do to the tile clicked.
#include <QtTest>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>

#include "live/fullscreenwidget.h"
#include "live/layout.h"
#include "live/ptzdialog.h"
#include "live/tileaudio.h"
#include "live/tilemenu.h"
#include "live/tileptz.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "live/videodisplaywidget.h"
#include "livefixture.h"
#include "playback/playbackdisplay.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"

namespace {

// A menu as the user sees it: its title, then each entry as "text | status
// tip" with " [ ]" or " [x]" for a checkable one and " (off)" for a disabled
// one, "-" for a separator and "> " before the entries of a submenu. Where
// the menu collapses separators (QMenu's default, which the tile menus keep)
// none leads or ends it and a run of them shows as one.
void describe(QMenu* menu, QStringList& out, const QString& indent = QString())
{
    const bool collapse = menu->separatorsCollapsible();
    const int first = out.size();
    bool afterSeparator = true;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            if (!collapse || !afterSeparator)
                out << indent + QStringLiteral("-");
            afterSeparator = true;
            continue;
        }
        afterSeparator = false;
        QString line = indent + a->text() + QStringLiteral(" | ") + a->statusTip();
        if (a->isCheckable())
            line += a->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (!a->isEnabled())
            line += QStringLiteral(" (off)");
        out << line;
        if (a->menu())
            describe(a->menu(), out, indent + QStringLiteral("> "));
    }
    while (collapse && out.size() > first && out.last() == indent + QStringLiteral("-"))
        out.removeLast();
}

// A right click on `at` as Qt delivers it: the press, then the context menu
// event, which goes up to the parents while nobody takes it. Returns the
// menu shown and chooses the entry `choose` (a text, also of a submenu) if
// given. With `expectMenu` false, no menu may come.
QStringList rightClick(ScriptedPrompter& prompter, QWidget* at, const QString& choose = QString(),
                       bool expectMenu = true)
{
    // Shared: an answer no menu took stays with the prompter.
    auto entries = std::make_shared<QStringList>();
    auto chooser = [entries, choose](QMenu* menu) -> QAction* {
        *entries << menu->title();
        describe(menu, *entries);
        QList<QAction*> all = menu->actions();
        for (int i = 0; i < all.size(); ++i) {
            if (!choose.isEmpty() && all[i]->text() == choose)
                return all[i];
            if (all[i]->menu())
                all += all[i]->menu()->actions();
        }
        return nullptr;
    };
    if (expectMenu)
        prompter.answerMenu(chooser);
    const int asked = prompter.asked.size();
    QTest::mousePress(at, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), at->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(at, &event);
    QTest::mouseRelease(at, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    if (prompter.asked.size() != asked + (expectMenu ? 1 : 0))
        return {QStringLiteral("menus asked: %1").arg(prompter.asked.size() - asked)};
    return *entries;
}

// Chooses `entry` in the menu of `tile`: whether that opened the tile's PTZ
// dialog, electronic or not as asked, and none of `other` (the dialog is
// closed again).
bool opensPtzDialog(ScriptedPrompter& prompter, TileWidget* tile, const QString& entry, bool electronic,
                    TileWidget* other = nullptr)
{
    rightClick(prompter, tile, entry);
    PTZDialog* dialog = tile->ptzControl()->dialog();
    const bool opened = dialog && dialog->isElectronic() == electronic && !(other && other->ptzControl()->dialog());
    tile->ptzControl()->finish();
    return opened;
}

bool waitReady(TileWidget* tile)
{
    return QTest::qWaitFor([tile] { return tile->isCameraReady() && tile->framesShown() > 0; }, 15000);
}

const QString eptz = QStringLiteral("E-PTZ | Enable E-PTZ for this camera");
const QString playAudio = QStringLiteral("Play Audio | Play Audio for this camera");
const QString stopAudio = QStringLiteral("Stop Audio | Stop Audio for this camera");
const QStringList gridEntries = {"Select All | Select all tiles in the layout",
                                 "Unselect All | Unselect all tiles in the layout",
                                 "-",
                                 "Swap Video | Swap video between two selected tiles",
                                 "Remove Video | Remove video from selected tiles"};
const QStringList tabEntries = QStringList{"Change Tab Title | Change the title of this tab",
                                           "Show Camera Name | Show or hide camera name in this tab [ ]", "-"} +
                               gridEntries;
const QStringList instantPlayback = {"Instant Playback | ",
                                     "> Playback this camera 1 minute ago | ",
                                     "> Playback this camera 5 minutes ago | ",
                                     "> Playback this camera 10 minutes ago | ",
                                     "> Playback this camera 15 minutes ago | ",
                                     "> Playback this camera 20 minutes ago | ",
                                     "> Playback this camera 25 minutes ago | ",
                                     "> Playback this camera 30 minutes ago | ",
                                     "-"};

} // namespace

class TestTileMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entriesOfEachWindow_data();
    void entriesOfEachWindow();
    void liveEntriesActOnTheTileClicked();
    void fullScreenAndPlaybackEntries();

private:
    std::unique_ptr<Preferences> prefs;
};

void TestTileMenu::initTestCase()
{
    LiveRig::initOnce();
    TileStreamControl::setLoginPollMs(20);
    FullscreenWidget::setDwellStepMs(1);
    TileAudio::setOutputlessForTesting(true);
}

void TestTileMenu::init()
{
    prefs.reset(new Preferences);
    prefs->setDefaults();
}

void TestTileMenu::cleanup()
{
    TileMenu::setAudioOfferedForTesting(false);
}

// Where the right click goes.
enum Target { CameraTile, EmptyTile, BesideTiles };

void TestTileMenu::entriesOfEachWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("dimension");   // of the grid
    QTest::addColumn<int>("camera");      // of the recorder, in tile 0 (camera 2 has PTZ)
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("audio");       // 0: the camera has none, 1: it has, 2: it plays
    QTest::addColumn<QStringList>("entries");

    const QStringList actions{"Actions"};
    QTest::newRow("live grid: camera") << "live" << 2 << 0 << int(CameraTile) << 0
                                       << actions + QStringList{eptz, "-"} + instantPlayback + tabEntries;
    QTest::newRow("live grid: PTZ camera")
        << "live" << 2 << 2 << int(CameraTile) << 0
        << actions + QStringList{"PTZ | Enable PTZ for this camera", eptz, "-"} + instantPlayback + tabEntries;
    QTest::newRow("live grid: camera with audio")
        << "live" << 2 << 0 << int(CameraTile) << 1
        << actions + QStringList{eptz, "-", playAudio, "-"} + instantPlayback + tabEntries;
    QTest::newRow("live grid: audio playing")
        << "live" << 2 << 0 << int(CameraTile) << 2
        << actions + QStringList{eptz, "-", stopAudio, "-"} + instantPlayback + tabEntries;
    QTest::newRow("live grid: empty tile") << "live" << 2 << 0 << int(EmptyTile) << 1 << actions + tabEntries;
    QTest::newRow("live grid: beside the tiles") << "live" << 2 << 0 << int(BesideTiles) << 1 << actions + tabEntries;

    const QStringList fullPtz = {"Show PTZ Controls | Enable PTZ for this camera",
                                 "Show EPTZ Controls | Enable EPTZ for this camera"};
    QTest::newRow("full screen: PTZ camera") << "full screen" << 2 << 2 << int(CameraTile) << 0 << actions + fullPtz;
    QTest::newRow("full screen: audio playing")
        << "full screen" << 2 << 2 << int(CameraTile) << 2 << actions + fullPtz + QStringList{"-", stopAudio};
    QTest::newRow("full screen: camera with audio")
        << "full screen" << 2 << 0 << int(CameraTile) << 1
        << actions + QStringList{"Show EPTZ Controls | Enable EPTZ for this camera", "-", playAudio};
    QTest::newRow("full screen: beside the tile") << "full screen" << 2 << 0 << int(BesideTiles) << 1
                                                  << QStringList();
    QTest::newRow("Sequence") << "sequence" << 2 << 0 << int(CameraTile) << 1 << QStringList();

    QTest::newRow("playback 1x1") << "playback" << 1 << 0 << int(CameraTile) << 0
                                  << actions + QStringList{eptz, "-"} + gridEntries;
    QTest::newRow("playback 2x2 with audio") << "playback" << 2 << 2 << int(CameraTile) << 1
                                             << actions + QStringList{eptz, "-", playAudio, "-"} + gridEntries;
    QTest::newRow("playback 3x3: no E-PTZ") << "playback" << 3 << 0 << int(CameraTile) << 2
                                            << actions + QStringList{stopAudio, "-"} + gridEntries;
    QTest::newRow("playback 3x3 without audio") << "playback" << 3 << 0 << int(CameraTile) << 0
                                                << actions + gridEntries;
    QTest::newRow("playback: empty tile") << "playback" << 2 << 0 << int(EmptyTile) << 1 << actions + gridEntries;
    QTest::newRow("playback: beside the tiles") << "playback" << 2 << 0 << int(BesideTiles) << 1
                                                << actions + gridEntries;
}

void TestTileMenu::entriesOfEachWindow()
{
    QFETCH(QString, window);
    QFETCH(int, dimension);
    QFETCH(int, camera);
    QFETCH(int, target);
    QFETCH(int, audio);
    QFETCH(QStringList, entries);
    TileMenu::setAudioOfferedForTesting(audio > 0);
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());

    std::unique_ptr<VideoDisplayWidget> view;
    std::unique_ptr<PlaybackDisplay> playback;
    Layout* grid = nullptr;
    QWidget* beside = nullptr;
    if (window == QLatin1String("playback")) {
        playback.reset(new PlaybackDisplay(rig.manager.get()));
        playback->setMinimumSize(0, 0);
        playback->resize(400, 300);
        playback->show();
        playback->setSelectedLayout(dimension);
        grid = playback->currentGrid();
        QVERIFY(playback->displayCamerasInTile(0, LiveRig::key(camera), QDateTime::currentDateTime().addSecs(-600)));
        beside = playback.get();
    } else {
        view.reset(new VideoDisplayWidget(*prefs));
        view->setDvrWidgetManager(rig.manager.get());
        view->show();
        view->createNewTabForCountWithTitle(dimension * dimension, QString(), 0, 0);
        grid = view->currentLayout();
        QVERIFY(grid->displaySelectedCamerasStartingWithTile({LiveRig::key(camera)}, 0));
        if (window == QLatin1String("sequence"))
            QVERIFY(grid->displaySelectedCamerasStartingWithTile({LiveRig::key((camera + 1) % 3)}, 1));
        beside = view.get();
    }
    TileWidget* tile = grid->getTileWidget(0);
    QVERIFY(waitReady(tile));

    if (window == QLatin1String("full screen") || window == QLatin1String("sequence")) {
        if (window == QLatin1String("sequence"))
            grid->runSequence(prefs->getTourSelected(), [this] { return prefs->getTourTime(); });
        else
            grid->fullscreen(0);
        QPointer<FullscreenWidget> full = grid->fullscreenWindow();
        QVERIFY(full);
        tile = full->windowTile();
        // (A Sequence goes on from camera to camera meanwhile.)
        if (window != QLatin1String("sequence"))
            QVERIFY(waitReady(tile));
        beside = full->dismissButton();
    }
    if (audio == 2) {
        tile->playAudio(true);
        QVERIFY(tile->audioPlayer()->isPlaying());
    }

    QWidget* at = target == CameraTile ? tile : target == EmptyTile ? grid->getTileWidget(1) : beside;
    QVERIFY(at);
    QCOMPARE(rightClick(prompter, at, QString(), !entries.isEmpty()), entries);
    QCOMPARE(prompter.unscripted, 0);
    if (audio == 2)
        tile->playAudio(false);
    if (FullscreenWidget* full = grid->fullscreenWindow())
        full->dismissButton()->click();
}

// In the live grid each entry acts on the tile clicked (and its camera), the
// grid entries on the layout on show.
void TestTileMenu::liveEntriesActOnTheTileClicked()
{
    TileMenu::setAudioOfferedForTesting(true);
    ScriptedPrompter prompter;
    LiveRig rig;
    QVERIFY(rig.start());
    VideoDisplayWidget view(*prefs);
    view.setDvrWidgetManager(rig.manager.get());
    view.show();
    Layout* grid = view.createNewTabForCountWithTitle(4, QString(), 0, 0);
    QVERIFY(grid->displaySelectedCamerasStartingWithTile({LiveRig::key(0), LiveRig::key(2)}, 0));
    TileWidget* plain = grid->getTileWidget(0);
    TileWidget* ptz = grid->getTileWidget(1);
    QVERIFY(waitReady(plain) && waitReady(ptz));

    // PTZ and E-PTZ open the dialog of the tile clicked.
    QVERIFY(opensPtzDialog(prompter, ptz, QStringLiteral("PTZ"), false, plain));
    QVERIFY(opensPtzDialog(prompter, plain, QStringLiteral("E-PTZ"), true, ptz));

    // Audio: one tile of the grid at a time.
    rightClick(prompter, plain, QStringLiteral("Play Audio"));
    QVERIFY(plain->audioPlayer()->isPlaying());
    QCOMPARE(grid->audioPlayingTile(), 0);
    rightClick(prompter, ptz, QStringLiteral("Play Audio"));
    QVERIFY(!plain->audioPlayer()->isPlaying());
    QVERIFY(ptz->audioPlayer()->isPlaying());
    QCOMPARE(grid->audioPlayingTile(), 1);
    rightClick(prompter, ptz, QStringLiteral("Stop Audio"));
    QVERIFY(!ptz->audioPlayer()->isPlaying());
    QCOMPARE(grid->audioPlayingTile(), -1);

    // Instant Playback asks for the camera clicked.
    QSignalSpy instant(&view, &VideoDisplayWidget::instantPlayback);
    rightClick(prompter, ptz, QStringLiteral("Playback this camera 15 minutes ago"));
    QCOMPARE(instant.size(), 1);
    QCOMPARE(instant[0][0].value<CameraKey>(), LiveRig::key(2));
    QCOMPARE(instant[0][1].toString(), ptz->getCameraName());
    QCOMPARE(instant[0][2].toInt(), 15);

    // An entry chosen once the tile shows no camera any more does nothing.
    prompter.whileUp = [plain](const ScriptedPrompter::Prompt&) { plain->streamControl()->clearDisplay(); };
    rightClick(prompter, plain, QStringLiteral("E-PTZ"));
    prompter.whileUp = nullptr;
    QVERIFY(!plain->isOccupied());
    QVERIFY(!plain->ptzControl()->dialog());

    // The grid's and the tab's entries, beside the tiles too.
    rightClick(prompter, &view, QStringLiteral("Select All"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(grid->isTileSelected(i));
    rightClick(prompter, ptz, QStringLiteral("Unselect All"));
    QVERIFY(!grid->isTileSelected(0) && !grid->isTileSelected(1));
    // They act on the grid the menu opened on: not on another tab shown by
    // the time one is chosen, and not at all once that grid is gone.
    Layout* other = view.createNewTabForCountWithTitle(4, QString(), 0, 0);
    view.setCurrentWidget(grid);
    prompter.whileUp = [&view, other](const ScriptedPrompter::Prompt&) { view.setCurrentWidget(other); };
    rightClick(prompter, &view, QStringLiteral("Select All"));
    QVERIFY(grid->isTileSelected(0) && !other->isTileSelected(0));
    prompter.whileUp = [other](const ScriptedPrompter::Prompt&) { delete other; };
    rightClick(prompter, &view, QStringLiteral("Unselect All"));
    prompter.whileUp = nullptr;
    QCOMPARE(view.currentLayout(), grid);
    QVERIFY(grid->isTileSelected(0));
    grid->unselectAll();
    rightClick(prompter, ptz, QStringLiteral("Show Camera Name"));
    QVERIFY(grid->nameBarVisible());
    QCOMPARE(rightClick(prompter, &view).filter(QStringLiteral("Show Camera Name")),
             QStringList{"Show Camera Name | Show or hide camera name in this tab [x]"});
    // Swap: the two selected tiles change places, and the session changed.
    grid->getTileWidget(1)->setSelected(true);
    grid->getTileWidget(3)->setSelected(true);
    QSignalSpy modified(&view, &VideoDisplayWidget::sessionModified);
    rightClick(prompter, &view, QStringLiteral("Swap Video"));
    QCOMPARE(grid->getCameraKey(3), LiveRig::key(2));
    QVERIFY(!grid->isTileOccupied(1));
    QCOMPARE(modified.size(), 1);
    // Remove: the selected tile's video goes.
    grid->unselectAll();
    grid->getTileWidget(3)->setSelected(true);
    rightClick(prompter, grid->getTileWidget(3), QStringLiteral("Remove Video"));
    QVERIFY(grid->isEmpty());
    QCOMPARE(prompter.unscripted, 0);
}

// Full screen's camera entries act on its tile; the playback grid's on the
// tile clicked and on the grid on show.
void TestTileMenu::fullScreenAndPlaybackEntries()
{
    TileMenu::setAudioOfferedForTesting(true);
    ScriptedPrompter prompter;
    LiveRig rig(4);   // camera 2 live, cameras 0 and 3 played back
    QVERIFY(rig.start());
    Layout layout(nullptr, 2, false);
    layout.setTreeManager(rig.manager.get());
    layout.show();
    QVERIFY(layout.displaySelectedCamerasStartingWithTile({LiveRig::key(2)}, 0));
    QVERIFY(waitReady(layout.getTileWidget(0)));
    layout.fullscreen(0);
    QPointer<FullscreenWidget> full = layout.fullscreenWindow();
    QVERIFY(full);
    TileWidget* tile = full->windowTile();
    QVERIFY(waitReady(tile));
    QVERIFY(opensPtzDialog(prompter, tile, QStringLiteral("Show PTZ Controls"), false));
    QVERIFY(opensPtzDialog(prompter, tile, QStringLiteral("Show EPTZ Controls"), true));
    rightClick(prompter, tile, QStringLiteral("Play Audio"));
    QVERIFY(tile->audioPlayer()->isPlaying());
    rightClick(prompter, tile, QStringLiteral("Stop Audio"));
    QVERIFY(!tile->audioPlayer()->isPlaying());
    QVERIFY(full && full->isVisible());   // the right clicks did not close it
    full->dismissButton()->click();
    QTRY_VERIFY(!layout.fullscreenWindow());

    PlaybackDisplay display(rig.manager.get());
    display.setMinimumSize(0, 0);
    display.show();
    display.setSelectedLayout(2);
    Layout* grid = display.currentGrid();
    const QDateTime start = QDateTime::currentDateTime().addSecs(-600);
    TileWidget* first = grid->getTileWidget(0);
    TileWidget* second = grid->getTileWidget(1);
    // Both at once, as the viewer places the cameras chosen together.
    QVERIFY(display.displayCamerasInTile(0, LiveRig::key(0), start));
    QVERIFY(display.displayCamerasInTile(1, LiveRig::key(3), start));
    QVERIFY(waitReady(first));
    QVERIFY(waitReady(second));
    QVERIFY(opensPtzDialog(prompter, second, QStringLiteral("E-PTZ"), true, first));
    rightClick(prompter, first, QStringLiteral("Play Audio"));
    QVERIFY(first->audioPlayer()->isPlaying());
    QCOMPARE(grid->audioPlayingTile(), 0);
    rightClick(prompter, first, QStringLiteral("Stop Audio"));
    QVERIFY(!first->audioPlayer()->isPlaying());
    rightClick(prompter, &display, QStringLiteral("Select All"));
    QVERIFY(grid->isTileSelected(0) && grid->isTileSelected(3));
    QSignalSpy swapped(&display, &PlaybackDisplay::swapDoneSignal);
    grid->unselectAll();
    first->setSelected(true);
    grid->getTileWidget(2)->setSelected(true);
    rightClick(prompter, second, QStringLiteral("Swap Video"));
    QCOMPARE(swapped.size(), 1);
    QCOMPARE(grid->getCameraKey(2), LiveRig::key(0));
    QSignalSpy removed(&display, &PlaybackDisplay::tileVideoRemoved);
    rightClick(prompter, grid->getTileWidget(2), QStringLiteral("Remove Video"));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][0].toInt(), 2);
    rightClick(prompter, &display, QStringLiteral("Unselect All"));
    QVERIFY(!grid->isTileSelected(2));
    display.cleanup();
}

QTEST_MAIN(TestTileMenu)
#include "tst_tilemenu.moc"
