#ifndef DEVICELISTTICKER_H
#define DEVICELISTTICKER_H

#include <QObject>
#include <QTimer>

#include <functional>

// The device list's one-second tick, on the GUI thread: every tick emits
// ticked() (the stream collector's sweep) and, when the thumbnail refresh
// preference has changed since the last tick, thumbnailPreferenceChanged().
//
// GUI thread only; no locks.
class DeviceListTicker : public QObject
{
    Q_OBJECT
public:
    explicit DeviceListTicker(QObject* parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return timer.isActive(); }
    // The thumbnail refresh preference in minutes (-1: never); the first
    // tick compares with its reading when it is set.
    void setUpdateTimeSource(std::function<int()> source);
    // The tick length (1000 ms; tests shorten it); takes effect at once.
    void setTickMs(int ms);
    // One tick now (what the timer does every tick length).
    void tick();

signals:
    void thumbnailPreferenceChanged();
    void ticked();

private:
    QTimer timer;
    std::function<int()> updateTime;
    int lastUpdateTime = 0;
};

#endif // DEVICELISTTICKER_H
