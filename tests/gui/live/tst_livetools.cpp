// The playback tool, its container and the PTZ dialog: widgets only.
#include <QtTest>
#include <QPushButton>
#include <QSlider>
#include <QLabel>
#include <QDateEdit>
#include <QTimeZone>

#include "live/playbacktool.h"
#include "live/ptzdialog.h"
#include "live/ptztool.h"
#include "live/tilewidget.h"
#include "live/toolcontainerwidget.h"

#include <time.h>

// Qt Test cases for the live-view widgets: the playback tool's slider, buttons and signals, the
// container that relays them, the PTZ dialog's key events, the local-to-recorder time conversion
// and the playback speed stepping. Each case builds its own widget and checks it through the
// tool's form() pointers and QSignalSpy or lambda recorders, so no case depends on another. Two
// cases set the process time zone and must restore it before they return.
class TestLiveTools : public QObject
{
    Q_OBJECT
private slots:
    void jumpFromTheSlider_data();
    void jumpFromTheSlider();
    void buttonsSignalInOrder();
    void unitChangeResetsTheJump();
    void containerRelaysTheTool();
    void ptzPressReleasePairs();
    void ptzDoneAndEscapeAlike();
    void jumpsUseTheOffsetOfThatDate();
    void speedSteps_data();
    void speedSteps();
};

void TestLiveTools::jumpFromTheSlider_data()
{
    // unitClicks is the number of unit-button clicks made before the slider is set, which picks
    // the unit the slider value counts in.
    QTest::addColumn<int>("unitClicks");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("jump");
    QTest::newRow("seconds -300") << 0 << -300 << "-00h:05m:00s" << -300;
    QTest::newRow("minutes -1") << 1 << -1 << "-00h:01m:00s" << -60;
    QTest::newRow("minutes 300") << 1 << 300 << "05h:00m:00s" << 18000;
    // In hours the slider counts 576 seconds a step: 1 step gives 9m36s and 300 steps give 172800
    // s, shown as 48h. Minutes count 60 a step and seconds 1.
    QTest::newRow("hours 1") << 2 << 1 << "00h:09m:36s" << 576;
    QTest::newRow("hours 300") << 2 << 300 << "48h:00m:00s" << 172800;
    QTest::newRow("hours -300") << 2 << -300 << "-48h:00m:00s" << -172800;
    // Three clicks cycle the unit back to seconds, so 75 jumps 75 s.
    QTest::newRow("back to seconds 75") << 3 << 75 << "00h:01m:15s" << 75;
}

void TestLiveTools::jumpFromTheSlider()
{
    QFETCH(int, unitClicks);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(int, jump);
    PlaybackTool tool;
    // A fresh tool starts at a zero jump with seconds as the unit.
    QCOMPARE(tool.form().label->text(), QStringLiteral("00h:00m:00s"));
    for (int i = 0; i < unitClicks; ++i)
        tool.form().tsButton->click();
    tool.form().timeSlider->setValue(value);
    QCOMPARE(tool.form().label->text(), label);
    // The spy is made only after the slider is set, so it records just the go button's jump.
    QSignalSpy relative(&tool, SIGNAL(gotoRelativeTime(int)));
    tool.form().goButton->click();
    QCOMPARE(relative.size(), 1);
    QCOMPARE(relative.first().first().toInt(), jump);
}

void TestLiveTools::buttonsSignalInOrder()
{
    PlaybackTool tool;
    QStringList order;
    const char* const signalNames[] = {"playbackControl", "playPressed", "stopPressed", "ffPressed", "rewPressed",
                                       "slowMotion", "goLive", "gotoRelativeTime", "gotoAbsoluteTime"};
    connect(&tool, &PlaybackTool::playbackControl, this, [&] { order << "control"; });
    connect(&tool, &PlaybackTool::playPressed, this, [&] { order << "play"; });
    connect(&tool, &PlaybackTool::stopPressed, this, [&] { order << "stop"; });
    connect(&tool, &PlaybackTool::ffPressed, this, [&] { order << "ff"; });
    connect(&tool, &PlaybackTool::rewPressed, this, [&] { order << "rew"; });
    connect(&tool, &PlaybackTool::slowMotion, this, [&] { order << "slow"; });
    connect(&tool, &PlaybackTool::goLive, this, [&] { order << "live"; });
    connect(&tool, &PlaybackTool::gotoRelativeTime, this, [&](int t) { order << QStringLiteral("rel %1").arg(t); });
    connect(&tool, &PlaybackTool::gotoAbsoluteTime, this,
            [&](QDate d, QTime) { order << QStringLiteral("abs %1").arg(d.toString(Qt::ISODate)); });
    // The name table is never read; the lambdas above do the recording.
    Q_UNUSED(signalNames);
    tool.form().dateEdit->setDate(QDate(2010, 5, 5));   // before the first allowed day
    // The date edit clamps dates before its first allowed day up to that day.
    QCOMPARE(tool.form().dateEdit->date(), QDate(2011, 1, 1));
    tool.form().dateEdit->setDate(QDate(2024, 2, 29));
    const Ui_playbackUI& ui = tool.form();
    // Each button emits playbackControl before its own signal. The pause button emits stopPressed,
    // and goButton reports a zero jump because the slider was never moved.
    for (QPushButton* b : {ui.rewindButton, ui.playButton, ui.pauseButton, ui.ffButton, ui.slowMoButton, ui.goButton,
                           ui.goLiveButton, ui.gotoButton})
        b->click();
    // The unit click and slider move come after the buttons and add nothing to the order, so
    // neither emits a recorded signal.
    tool.form().tsButton->click();
    tool.form().timeSlider->setValue(12);
    QCOMPARE(order, (QStringList{"control", "rew", "control", "play", "control", "stop", "control", "ff", "control",
                                 "slow", "control", "rel 0", "control", "live", "control", "abs 2024-02-29"}));
}

void TestLiveTools::unitChangeResetsTheJump()
{
    PlaybackTool tool;
    // A jump of -40 is set first so the reset on the unit change can be seen.
    tool.form().timeSlider->setValue(-40);
    tool.form().tsButton->click();
    QCOMPARE(tool.form().tsButton->text(), QStringLiteral("Minutes"));
    QCOMPARE(tool.form().timeSlider->value(), 0);
    QCOMPARE(tool.form().label->text(), QStringLiteral("00h:00m:00s"));
    QCOMPARE(tool.jumpSeconds(), 0);
    // Two more clicks cycle the unit back to seconds.
    tool.form().tsButton->click();
    tool.form().tsButton->click();
    QCOMPARE(tool.form().tsButton->text(), QStringLiteral("Seconds"));
}

void TestLiveTools::containerRelaysTheTool()
{
    ToolContainerWidget container;
    // Both the container and its tool start hidden.
    QVERIFY(container.isHidden());
    QVERIFY(container.tool()->isHidden());
    QStringList order;
    connect(&container, &ToolContainerWidget::playbackControl, this, [&] { order << "control"; });
    connect(&container, &ToolContainerWidget::gotoRelativeTime, this,
            [&](int t) { order << QStringLiteral("rel %1").arg(t); });
    connect(&container, &ToolContainerWidget::slowMotion, this, [&] { order << "slow"; });
    // The container forwards the tool's signals in the tool's own order, control first.
    container.tool()->form().timeSlider->setValue(-7);
    container.tool()->form().goButton->click();
    container.tool()->form().slowMoButton->click();
    QCOMPARE(order, (QStringList{"control", "rel -7", "control", "slow"}));
    // Showing the playback tool shows the container but leaves the tool widget hidden.
    container.showPlaybackTool(true);
    QVERIFY(!container.isHidden());
    QVERIFY(container.tool()->isHidden());
}

// Every key of the keypad: its press and release reach the tile as its
// operation and key code with start then stop, the code steers the camera
// direction of that key, and the keypad keys show their icons.
void TestLiveTools::ptzPressReleasePairs()
{
    using namespace ZeloEnum;
    struct Key {
        // A pointer to member, so one table serves the form of each dialog built in the loop.
        QPushButton* Ui_ptzUI::*button;
        // 1 is the keypad, 2 zoom, 3 focus and 4 iris; type and code together give the direction.
        int type;
        int code;
        ePTZDirType direction;
    };
    const Key keys[] = {
        {&Ui_ptzUI::NWButton, 1, 1, PTZ_DIR_UP_LEFT},     {&Ui_ptzUI::NButton, 1, 2, PTZ_DIR_UP},
        {&Ui_ptzUI::NEButton, 1, 3, PTZ_DIR_UP_RIGHT},    {&Ui_ptzUI::WButton, 1, 4, PTZ_DIR_LEFT},
        {&Ui_ptzUI::HomeButton, 1, 5, PTZ_DIR_PRESET},    {&Ui_ptzUI::EButton, 1, 6, PTZ_DIR_RIGHT},
        {&Ui_ptzUI::SWButton, 1, 7, PTZ_DIR_DOWN_LEFT},   {&Ui_ptzUI::SButton, 1, 8, PTZ_DIR_DOWN},
        {&Ui_ptzUI::SEButton, 1, 9, PTZ_DIR_DOWN_RIGHT},  {&Ui_ptzUI::wideButton, 2, 10, PTZ_DIR_ZOOM_OUT},
        {&Ui_ptzUI::teleButton, 2, 11, PTZ_DIR_ZOOM_IN},  {&Ui_ptzUI::farButton, 3, 12, PTZ_DIR_FOCUS_FAR},
        {&Ui_ptzUI::nearButton, 3, 13, PTZ_DIR_FOCUS_NEAR}, {&Ui_ptzUI::openButton, 4, 14, PTZ_DIR_IRIS_OPEN},
        {&Ui_ptzUI::closeButton, 4, 15, PTZ_DIR_IRIS_CLOSE},
    };
    // Both dialog modes are checked. In the eptz mode focus and iris keys send nothing and their
    // labels are disabled.
    for (bool eptz : {false, true}) {
        PTZDialog dialog(eptz);
        QSignalSpy events(&dialog, SIGNAL(handlePTZ(int,int,int,bool)));
        PTZTool* tool = dialog.tool();
        const Ui_ptzUI& ui = tool->form();
        QList<QList<QVariant>> expected;
        for (const Key& k : keys) {
            QPushButton* button = ui.*k.button;
            QCOMPARE(PTZDialog::direction(k.type, k.code), k.direction);
            // Only keypad keys carry an icon; the others must give a null pixmap.
            QCOMPARE(button->icon().pixmap(16, 16).isNull(), k.type != 1);
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
            // Each key sends a start (1) then a stop (2) with its type, its code and the mode
            // flag.
            if (!eptz || k.type == 1 || k.type == 2) {
                expected << QList<QVariant>{k.type, k.code, 1, eptz};
                expected << QList<QVariant>{k.type, k.code, 2, eptz};
            }
        }
        // The spy converts to its list of argument lists, so the whole sequence is compared at
        // once, order included.
        QCOMPARE(QList<QList<QVariant>>(events), expected);
        QCOMPARE(ui.focusLabel->isEnabled(), !eptz);
        QCOMPARE(ui.irisLabel->isEnabled(), !eptz);
    }
    // direction() returns -1 when the code does not belong to the type given.
    QCOMPARE(int(PTZDialog::direction(2, 12)), -1);   // a focus key asked as zoom
    QCOMPARE(int(PTZDialog::direction(1, 10)), -1);
}

void TestLiveTools::ptzDoneAndEscapeAlike()
{
    // Built in the eptz mode, so both events must carry true.
    PTZDialog dialog(true);
    dialog.show();
    QSignalSpy events(&dialog, SIGNAL(handlePTZ(int,int,int,bool)));
    dialog.tool()->form().doneButton->click();
    dialog.reject();   // Escape or the close button
    QCOMPARE(events.size(), 2);
    // Done sends type 5 with code and operation 0, and rejecting sends the same event.
    QCOMPARE(events.at(0), (QList<QVariant>{5, 0, 0, true}));
    QCOMPARE(events.at(1), events.at(0));
}

// A date picked in summer is read with the summer offset, also in winter.
void TestLiveTools::jumpsUseTheOffsetOfThatDate()
{
    // TZ is saved and changed for the whole process, so it is restored at the end even when it was
    // unset.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // tzset() makes the C runtime reread TZ, so local times follow the new zone.
    tzset();
    TileWidget tile;   // no recorder: its offset counts as 0
    // A summer day, a winter day and the day clocks change in spring, at an hour after the switch.
    for (const QDate& day : {QDate(2023, 7, 1), QDate(2023, 1, 10), QDate(2023, 3, 26)}) {
        const QTime at(14, 30);
        const qint64 local = QDateTime(day, at).toMSecsSinceEpoch();
        // The local instant must map to the UTC instant with the same wall-clock time, which needs
        // that day's own offset.
        QCOMPARE(tile.playback()->convertLocalToDVREpochTime(local), QDateTime(day, at, QTimeZone::utc()).toMSecsSinceEpoch());
    }
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

void TestLiveTools::speedSteps_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("code");
    // Speeds are in hundredths, so 100 is normal. op 2 steps backward, 4 forward and 128 picks
    // slow motion.
    QTest::newRow("rewind from normal") << 2 << 100 << -100 << -1;
    QTest::newRow("rewind from 1/8") << 2 << 12 << 6 << 1016;
    QTest::newRow("rewind from 2x") << 2 << 200 << 100 << 1;
    // Rewind doubles a reverse speed: -200 gives -400, shown as -4.
    QTest::newRow("rewind from -2x") << 2 << -200 << -400 << -4;
    // Past -25600 or 25600 the speed stays put.
    QTest::newRow("rewind at -256x") << 2 << -25600 << -25600 << -256;
    QTest::newRow("forward at 256x") << 4 << 25600 << 25600 << 256;
    QTest::newRow("forward from -100") << 4 << -100 << 100 << 1;
    QTest::newRow("forward from -25600") << 4 << -25600 << -12800 << -128;
    QTest::newRow("forward from 1/2") << 4 << 50 << 100 << 1;
    QTest::newRow("slow from 1/2") << 128 << 50 << 100 << 1;
    // Slow motion from any speed but 1/2 goes to 6, shown as 1016.
    QTest::newRow("slow from 4x") << 128 << 400 << 6 << 1016;
    QTest::newRow("slow from paused") << 128 << 0 << 6 << 1016;
    // A speed off the steps returns -1 and leaves the shown code as it was.
    QTest::newRow("unknown speed kept") << 4 << 333 << -1 << 77;
}

void TestLiveTools::speedSteps()
{
    QFETCH(int, op);
    QFETCH(int, current);
    QFETCH(int, speed);
    QFETCH(int, code);
    // shown starts at 77 so a call that writes nothing keeps that value.
    int shown = 77;
    QCOMPARE(TilePlayback::newPlaybackSpeed(current, &shown, op), speed);
    QCOMPARE(shown, code);
}

// Builds a main() that creates the application and runs every private slot as a test.
QTEST_MAIN(TestLiveTools)
#include "tst_livetools.moc"
