#ifndef DVRWIDGETTHREAD_H
#define DVRWIDGETTHREAD_H

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// The device list's one-second ticker: every tick emits freeMemory() (the
// stream collector's sweep) and, when the thumbnail refresh preference has
// changed since the last tick, reload().
//
// Locks: `mutex` guards `stopRequested` and `tickMs`; nothing is nested under it and no
// signal is emitted while it is held.
// run() is the only code on the ticker's thread; the preference is read
// through a function that must be safe to call from it. stop() may be
// called from any thread and ends the wait at once.
class DvrWidgetThread : public QThread
{
    Q_OBJECT
public:
    explicit DvrWidgetThread(QObject* parent = nullptr);

    void stop();
    // Before start(): the thumbnail refresh preference in minutes (-1:
    // never), read on the ticker's thread after this first reading, which
    // the first tick compares with (a change made before the ticker's thread
    // runs is not missed).
    void setUpdateTimeSource(std::function<int()> source);
    // The tick length (1000 ms; tests shorten it); takes effect at once.
    void setTickMs(int ms);

signals:
    void reload();
    void freeMemory();

protected:
    void run() override;

private:
    QMutex mutex;
    QWaitCondition wake;
    bool stopRequested = false;
    int tickMs = 1000;
    std::function<int()> updateTime;
    int lastUpdateTime = 0;   // the preference when the source was set
};

#endif // DVRWIDGETTHREAD_H
