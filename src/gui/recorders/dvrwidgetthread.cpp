/*
 * Runs the device list's ticker. Each tick waits under the mutex until the tick length passes or
 * stop() is asked. It then reads the thumbnail preference outside the lock, emitting reload() when
 * the preference changed and freeMemory() on every tick.
 */
#include "recorders/dvrwidgetthread.h"

#include <QDeadlineTimer>

#include "preferences/devicelistsettings.h"

DvrWidgetThread::DvrWidgetThread(QObject* parent)
    : QThread(parent), updateTime(&DeviceListSettings::thumbnailUpdateMinutes), lastUpdateTime(updateTime())
{
}

void DvrWidgetThread::stop()
{
    QMutexLocker lock(&mutex);
    stopRequested = true;
    wake.wakeAll();
}

void DvrWidgetThread::setTickMs(int ms)
{
    QMutexLocker lock(&mutex);
    tickMs = qMax(10, ms);
    wake.wakeAll();
}

void DvrWidgetThread::setUpdateTimeSource(std::function<int()> source)
{
    updateTime = source ? std::move(source) : std::function<int()>(&DeviceListSettings::thumbnailUpdateMinutes);
    lastUpdateTime = updateTime();
}

void DvrWidgetThread::run()
{
    int last = lastUpdateTime;
    for (;;) {
        {
            QMutexLocker lock(&mutex);
            QDeadlineTimer deadline(tickMs);
            while (!stopRequested && !deadline.hasExpired()) {
                const int before = tickMs;
                wake.wait(&mutex, deadline);
                // A changed tick length restarts the wait from now: shortened from 1000 to 50 ms,
                // the wait ends 50 ms later.
                if (tickMs != before)
                    deadline.setRemainingTime(tickMs);
            }
            if (stopRequested) {
                // Cleared so that a later start() runs ticks again instead of returning at once.
                stopRequested = false;
                return;
            }
        }
        const int now = updateTime();
        if (now != last)
            emit reload();
        emit freeMemory();
        last = now;
    }
}
