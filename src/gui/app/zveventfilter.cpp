/*
 * Watches every event passed to it and restarts the idle timer on activity. When the timer fires
 * it stops itself and emits inactivityDetected, so the signal comes once per idle period until
 * input restarts it. resetTimer is the one place the interval is computed, reading the minutes
 * from the source each time. timerActive mirrors whether idleTimer runs, so enableTimer and
 * setMillisecondsPerMinute touch the timer only when needed.
 */
#include "app/zveventfilter.h"

#include <QEvent>
#include <QTimer>

#include <limits>

#include "preferences/preferences.h"

ZVEventFilter::ZVEventFilter(IdleMinutesSource source, int millisecondsPerMinute)
    : QObject(nullptr)
    , idleTimer(new QTimer(this))
    , idleMinutes(std::move(source))
    , msPerMinute(millisecondsPerMinute > 0 ? millisecondsPerMinute : 60000)
{
    if (!idleMinutes) {
        // The default source returns -1 while no Preferences exists, which resetTimer treats as
        // disabled.
        idleMinutes = [] {
            const Preferences* prefs = Preferences::instance();
            return prefs ? prefs->getDisplayDisableTime() : -1;
        };
    }
    connect(idleTimer, &QTimer::timeout, this, &ZVEventFilter::timerExpired);
    resetTimer();
}

void ZVEventFilter::enableTimer(bool on)
{
    if (on) {
        filterEnabled = true;
        resetTimer();
        return;
    }
    filterEnabled = false;
    if (timerActive) {
        idleTimer->stop();
        timerActive = false;
    }
}

void ZVEventFilter::setMillisecondsPerMinute(int ms)
{
    msPerMinute = ms > 0 ? ms : 60000;
    if (timerActive)
        resetTimer();
}

bool ZVEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (isActivity(event->type()) && filterEnabled)
        resetTimer();
    return QObject::eventFilter(watched, event);
}

void ZVEventFilter::timerExpired()
{
    idleTimer->stop();
    timerActive = false;
    emit inactivityDetected();
}

void ZVEventFilter::resetTimer()
{
    const int minutes = idleMinutes();
    if (minutes > 0) {
        // However large the preference, the interval stays a valid timer value.
        const qint64 ms = qint64(minutes) * msPerMinute;
        // For example, 60000 minutes at 60000 ms each is 3,600,000,000 ms, above the int maximum,
        // so the interval is capped at 2,147,483,647 ms.
        idleTimer->start(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
        timerActive = true;
    } else if (timerActive) {
        idleTimer->stop();
        timerActive = false;
    }
}
