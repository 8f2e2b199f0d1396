/*
 * Tests the idle watch and the suspension of video it starts. ZVEventFilter, installed on the
 * application, counts a fixed set of event types as activity and runs a timer whose interval is
 * the idle minutes from its source times its milliseconds per minute; when the timer runs out it
 * emits inactivityDetected and stays stopped until the next activity. FakeWindows takes the place
 * of the windows a VideoSuspension drives and logs each request, so that the order of stopping
 * video, disabling proxies, showing the "Resume Video" box through ScriptedPrompter and restoring
 * everything can be compared.
 */
#include <QtTest>

#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "app/videosuspension.h"
#include "app/zveventfilter.h"

namespace {
// A widget that counts the events it receives, to see none is swallowed.
class CountingWidget : public QWidget
{
public:
    CountingWidget() { setMouseTracking(true); }
    int mouseMoves = 0;

protected:
    // Counts before passing the event on, so a move that an application filter swallowed would
    // never be counted and mouseMoves would stay at 0.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            ++mouseMoves;
        return QWidget::event(e);
    }
};

void moveMouse(QWidget* w)
{
    // sendEvent delivers the move at once through the application's event filters, so its effect
    // on the filter can be checked as soon as this returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(w->mapToGlobal(QPoint(3, 3))), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// Records what the suspension asks of the windows, in order.
class FakeWindows : public VideoSuspension
{
public:
    // What the fake reports as displayed; these choose which branch the suspension takes, as the
    // rows of suspensionSequence show.
    bool live = false;
    bool playback = false;
    // One entry per request, such as "live 1": a bool argument becomes 1 or 0.
    QStringList calls;

    bool isLiveVideoDisplayed() override { return live; }
    void stopLiveVideoDisplay(bool stop) override { calls << QString("live %1").arg(stop); }
    bool isPlaybackVideoDisplayed() override { return playback; }
    void stopPlaybackVideoDisplay(bool stop) override { calls << QString("playback %1").arg(stop); }
    void disableProxies(bool disable) override { calls << QString("proxies %1").arg(disable); }
    void enableIdleTimer(bool on) override
    {
        calls << QString("timer %1").arg(on);
        // Also forwards to a real filter when one is set, so the idle watch really stops and
        // starts again in boxStopsTheIdleWatchUntilResumed.
        if (filter)
            filter->enableTimer(on);
    }
    ZVEventFilter* filter = nullptr;
};
} // namespace

// The filter is installed on the application, as the application does; one
// "minute" of it lasts a few milliseconds here.
class TstIdleSuspension : public QObject
{
    Q_OBJECT

    static constexpr int msPerMinute = 20;

private slots:
    void activityTypes()
    {
        const QList<int> activity{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                           QEvent::MouseButtonDblClick, QEvent::MouseMove, QEvent::KeyPress,
                                           QEvent::KeyRelease, QEvent::FocusIn, QEvent::Move, QEvent::Resize,
                                           QEvent::Show, QEvent::Wheel};
        int count = 0;
        // Scans -1 to 1199 so any type outside the list, including the invalid -1, must be
        // rejected; the count then shows every listed type lies in the range.
        for (int type = -1; type < 1200; ++type) {
            const bool expected = activity.contains(type);
            QVERIFY2(ZVEventFilter::isActivity(type) == expected, qPrintable(QString::number(type)));
            count += expected;
        }
        QCOMPARE(count, activity.size());
    }

    void neverWhenPreferenceIsZeroOrLess()
    {
        for (int minutes : {-1, 0}) {
            // A source giving 0 or less means never: not even input starts the timer.
            ZVEventFilter filter([minutes] { return minutes; }, msPerMinute);
            CountingWidget w;
            qApp->installEventFilter(&filter);
            moveMouse(&w);
            QVERIFY(!filter.isTimerActive());
            QVERIFY(!filter.findChild<QTimer*>()->isActive());
        }
    }

    void expiresAfterIdleTimeAndWaitsForInput()
    {
        int minutes = 3;
        // The source reads minutes by reference, so a later change shows whenever the filter reads
        // it again.
        ZVEventFilter filter([&minutes] { return minutes; }, msPerMinute);
        auto* timer = filter.findChild<QTimer*>();
        QVERIFY(filter.isTimerActive());
        // 3 minutes × 20 ms = 60 ms.
        QCOMPARE(timer->interval(), 3 * msPerMinute);

        CountingWidget w;
        qApp->installEventFilter(&filter);
        QSignalSpy idle(&filter, &ZVEventFilter::inactivityDetected);
        // wait returns as soon as the signal comes; 5000 ms is only a limit.
        QVERIFY(idle.wait(5000));
        QCOMPARE(idle.count(), 1);
        QVERIFY(!filter.isTimerActive());
        QVERIFY(!timer->isActive());

        // Input starts it again, and is passed on; the preference is read anew.
        minutes = 5;
        moveMouse(&w);
        QCOMPARE(w.mouseMoves, 1);
        QVERIFY(filter.isTimerActive());
        // The preference was read anew: 5 × 20 = 100 ms.
        QCOMPARE(timer->interval(), 5 * msPerMinute);
        QVERIFY(idle.wait(5000));
        QCOMPARE(idle.count(), 2);

        // A non-activity event does not start it.
        QEvent paint(QEvent::UpdateRequest);
        // UpdateRequest is not among the activity types.
        QCoreApplication::sendEvent(&w, &paint);
        QVERIFY(!filter.isTimerActive());
    }

    void inputStartsTheTimeOver()
    {
        // 400 ms: short enough that a coarse timer's slack stays small.
        ZVEventFilter filter([] { return 20; }, msPerMinute);
        auto* timer = filter.findChild<QTimer*>();
        QWidget w;
        qApp->installEventFilter(&filter);
        // 20 × 20 = 400 ms; once under 300 ms remain, only a restart can bring the remaining time
        // back above 350.
        QTRY_VERIFY_WITH_TIMEOUT(timer->remainingTime() < 300, 10000);
        moveMouse(&w);
        QVERIFY(filter.isTimerActive());
        QVERIFY(timer->remainingTime() > 350);
    }

    void disabledFilterIgnoresInput()
    {
        ZVEventFilter filter([] { return 1000; }, msPerMinute);
        QWidget w;
        qApp->installEventFilter(&filter);
        // A disabled filter ignores input; enabling it again starts the timer at once.
        filter.enableTimer(false);
        QVERIFY(!filter.isTimerActive());
        moveMouse(&w);
        QVERIFY(!filter.isTimerActive());
        filter.enableTimer(true);
        QVERIFY(filter.isTimerActive());
    }

    // The largest idle time still gives a valid, positive interval.
    void hugeIdleTimeDoesNotOverflow()
    {
        // With no second argument a minute lasts 60000 ms, as the next test shows; a product
        // beyond int is expected to be held at the largest int.
        ZVEventFilter filter([] { return std::numeric_limits<int>::max(); });
        auto* timer = filter.findChild<QTimer*>();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), std::numeric_limits<int>::max());
        ZVEventFilter regular([] { return 40000; });
        // 40000 × 60000 = 2,400,000,000 exceeds int, yet the interval must stay positive.
        QVERIFY(regular.findChild<QTimer*>()->interval() > 0);
    }

    // Without a source the filter follows the Display preference.
    void readsTheDisplayPreference()
    {
        {
            ZVEventFilter filter;
            QVERIFY(!filter.isTimerActive());
        }
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                        Preferences::settingsApplication());
        store.clear();
        store.setValue("version", 1);
        store.setValue("Display/displayDisableTime", 45);
        store.sync();
        // Made before the filter that follows the Display preference: 45 × 60000 = 2,700,000 ms.
        Preferences prefs;
        ZVEventFilter filter;
        QCOMPARE(filter.findChild<QTimer*>()->interval(), 45 * 60000);
        // Cleared so that the 45 minutes do not reach later tests or runs.
        store.clear();
    }

    // Wired as the application wires it: the filter's signal starts the
    // suspension; input while the box is up (in the box too) does not count,
    // and the time starts over after "Resume Video".
    void boxStopsTheIdleWatchUntilResumed()
    {
        int minutes = 2;
        // 2 × 20 = 40 ms until the first expiry.
        ZVEventFilter filter([&minutes] { return minutes; }, msPerMinute);
        qApp->installEventFilter(&filter);
        FakeWindows windows;
        windows.live = true;
        windows.filter = &filter;
        QWidget placement;
        connect(&filter, &ZVEventFilter::inactivityDetected, &placement,
                [&] { windows.suspendUntilResumed(&placement); });
        ScriptedPrompter prompter;
        bool activeWhileShown = true;
        // Runs while the box is up: the move inside the box must not start the timer, and
        // returning 0 answers the box.
        prompter.answerDialog([&](QDialog* box) {
            moveMouse(box);
            activeWhileShown = filter.isTimerActive();
            minutes = 1000; // no second expiry while the test looks
            return 0;
        });
        QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 1, 10000);
        QVERIFY(prompter.settled());
        // The timer stayed stopped despite the move in the box.
        QVERIFY(!activeWhileShown);
        QVERIFY(filter.isFilterEnabled());
        QVERIFY(filter.isTimerActive());
        // Restarted after the answer with the new preference: 1000 × 20 = 20000 ms.
        QCOMPARE(filter.findChild<QTimer*>()->interval(), 1000 * msPerMinute);
        // The last step is showing live video again.
        QCOMPARE(windows.calls.last(), QString("live 0"));
    }

    // The window that shows the video goes while the box is up: the
    // continuation is dropped, nothing of it is touched afterwards.
    void placementGoneWhileBoxUp()
    {
        FakeWindows windows;
        windows.live = true;
        ScriptedPrompter prompter;
        auto* placement = new QWidget;
        // whileUp runs while the box is shown, deleting the window the continuation belongs to.
        prompter.whileUp = [&placement](const ScriptedPrompter::Prompt&) {
            delete placement;
            placement = nullptr;
        };
        windows.suspendUntilResumed(placement);
        QVERIFY(prompter.settled());
        QVERIFY(!placement);
        // The log ends with the proxies disabled: none of the restoring steps run after the window
        // is gone.
        QCOMPARE(windows.calls, (QStringList{"timer 0", "live 1", "proxies 1"}));
    }

    // The idle time runs out while another box is up: the video stops at
    // once, and the Resume box comes once that box is closed.
    void resumeBoxWaitsForTheBoxUp()
    {
        FakeWindows windows;
        windows.live = true;
        ScriptedPrompter prompter;
        bool firstUp = true;
        // Keeps the first box up until firstUp turns false.
        prompter.upUntil = [&firstUp] { return !firstUp; };
        Prompter::instance().inform(nullptr, QStringLiteral("First"), QStringLiteral("Up"));
        QWidget placement;
        windows.suspendUntilResumed(&placement);
        bool passed = false;
        // A zero-length timer lets the event loop turn at least once, so the Resume box had a
        // chance to appear if it were going to.
        QTimer::singleShot(0, [&passed] { passed = true; });
        QTRY_VERIFY(passed);
        QCOMPARE(prompter.titles(), QStringList{QStringLiteral("First")});
        QCOMPARE(windows.calls, (QStringList{"timer 0", "live 1", "proxies 1"}));
        // Closing the first box lets the Resume box come up and be answered.
        firstUp = false;
        QVERIFY(prompter.settled());
        QCOMPARE(prompter.titles(), (QStringList{"First", "Zelo Viewer Video Display Suspended"}));
        QCOMPARE(windows.calls.last(), QString("live 0"));
    }

    void suspensionSequence_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("playback");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("onTop");
        // With both displayed only live is handled and playback is never touched; only the live
        // case keeps the box on top.
        QTest::newRow("live") << true << true
                              << QStringList{"timer 0", "live 1",   "proxies 1", "box",
                                             "timer 1", "proxies 0", "live 0"}
                              << true;
        // For playback the video stops before the timer, where live stops the timer first.
        QTest::newRow("playback") << false << true
                                  << QStringList{"playback 1", "timer 0",   "proxies 1", "box",
                                                 "timer 1",    "proxies 0", "playback 0"}
                                  << false;
        // Nothing displayed: no request and no box.
        QTest::newRow("no video") << false << false << QStringList{} << false;
    }
    void suspensionSequence()
    {
        QFETCH(bool, live);
        QFETCH(bool, playback);
        QFETCH(QStringList, calls);
        QFETCH(bool, onTop);
        FakeWindows windows;
        windows.live = live;
        windows.playback = playback;
        ScriptedPrompter prompter;
        bool boxOnTop = false;
        QString button;
        prompter.answerDialog([&](QDialog* d) {
            windows.calls << "box";
            boxOnTop = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            auto* box = qobject_cast<QMessageBox*>(d);
            // Only a box with a single button records its text, so a box with more buttons leaves
            // button empty and fails the comparison.
            if (box && box->buttons().size() == 1)
                button = box->buttons().first()->text();
            return 0;
        });
        QWidget placement;
        windows.suspendUntilResumed(&placement);
        QVERIFY(prompter.settled());
        QCOMPARE(windows.calls, calls);
        if (calls.isEmpty()) {
            QVERIFY(prompter.asked.isEmpty());
            return;
        }
        QCOMPARE(prompter.titles(), QStringList{"Zelo Viewer Video Display Suspended"});
        QCOMPARE(button, QString("Resume Video"));
        QCOMPARE(boxOnTop, onTop);
    }
};

QTEST_MAIN(TstIdleSuspension)
#include "tst_idlesuspension.moc"
