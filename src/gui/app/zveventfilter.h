#ifndef ZVEVENTFILTER_H
#define ZVEVENTFILTER_H

#include <QObject>

#include <functional>

class QEvent;
class QTimer;

// The application-wide idle watch. Installed on the application object, it
// sees every event; user input (mouse, keys, wheel, focus, window moves and
// resizes, shows) restarts the idle timer, and when the idle time passes
// without input it emits inactivityDetected(). The idle time is the Display
// preference in minutes, read anew at every restart; 0 or less disables it.
// Events are never consumed.
//
// Seams for tests: the source of the idle minutes and the length of a minute.
//
// GUI thread only.
class ZVEventFilter : public QObject
{
    Q_OBJECT

public:
    using IdleMinutesSource = std::function<int()>;

    // Without a source the minutes come from Preferences::getDisplayDisableTime()
    // (never while no Preferences object exists).
    explicit ZVEventFilter(IdleMinutesSource source = IdleMinutesSource(), int millisecondsPerMinute = 60000);

    // On: input counts again and the timer restarts. Off: input is ignored
    // and a running timer stops.
    void enableTimer(bool on);

    // The length of a minute (a seam for tests); a running timer starts
    // over with it.
    void setMillisecondsPerMinute(int ms);

    bool isTimerActive() const { return timerActive; }
    bool isFilterEnabled() const { return filterEnabled; }

    // True for the event types that count as user activity.
    static bool isActivity(int eventType)
    {
        return eventType >= 0 && eventType < 32 && ((activityMask >> eventType) & 1u);
    }

signals:
    void inactivityDetected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void timerExpired();

private:
    // Bits by QEvent::Type: mouse press, release, double click and move, key
    // press and release, focus in, move, resize, show, wheel.
    static constexpr quint32 activityMask = 0x800261FCu;

    void resetTimer();

    QTimer* idleTimer;
    bool timerActive = false;
    bool filterEnabled = true;
    IdleMinutesSource idleMinutes;
    int msPerMinute;
};

#endif // ZVEVENTFILTER_H
