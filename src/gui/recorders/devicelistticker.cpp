/*
 * A QTimer drives tick(), firing every second until setTickMs() changes the interval. Each tick
 * emits ticked(), preceded by thumbnailPreferenceChanged() when the period read from the source
 * differs from the last read. The timer runs only between start() and stop().
 */
#include "recorders/devicelistticker.h"

#include "preferences/devicelistsettings.h"

DeviceListTicker::DeviceListTicker(QObject* parent)
    : QObject(parent), updateTime(&DeviceListSettings::thumbnailUpdateMinutes), lastUpdateTime(updateTime())
{
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &DeviceListTicker::tick);
}

void DeviceListTicker::start()
{
    timer.start();
}

void DeviceListTicker::stop()
{
    timer.stop();
}

void DeviceListTicker::setTickMs(int ms)
{
    // Intervals below 10 ms are raised to 10.
    timer.setInterval(qMax(10, ms));
}

void DeviceListTicker::setUpdateTimeSource(std::function<int()> source)
{
    updateTime = source ? std::move(source) : std::function<int()>(&DeviceListSettings::thumbnailUpdateMinutes);
    // Re-reading the period here means swapping the source does not itself trigger a change signal
    // on the next tick.
    lastUpdateTime = updateTime();
}

void DeviceListTicker::tick()
{
    const int now = updateTime();
    const bool changed = now != lastUpdateTime;
    lastUpdateTime = now;
    if (changed)
        emit thumbnailPreferenceChanged();
    emit ticked();
}
