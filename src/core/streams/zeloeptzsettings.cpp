#include "streams/zeloeptzsettings.h"

#include <atomic>

#include "base/zeloenum.h"

using namespace ZeloEnum;

namespace {
std::atomic<int> gStepMs{100};
}

ZeloEPTZSettings::ZeloEPTZSettings(QObject* parent)
    : QObject(parent)
{
    stepThread.setObjectName(QStringLiteral("ePTZ steps"));
    stepTimer.moveToThread(&stepThread);
    // Both run on the stepping thread: the steps, and the timer's stop as
    // the thread ends (a timer is stopped on its own thread only).
    connect(&stepTimer, &QTimer::timeout, &stepTimer, [this] { onStepTimer(); });
    connect(&stepThread, &QThread::finished, &stepTimer, &QTimer::stop, Qt::DirectConnection);
}

ZeloEPTZSettings::~ZeloEPTZSettings()
{
    endStepping();
}

void ZeloEPTZSettings::endStepping()
{
    {
        QMutexLocker lock(&settingsLock);
        stepperStarted = true;   // a later press takes its first step only
    }
    stepThread.quit();
    stepThread.wait();
}

void ZeloEPTZSettings::setStepIntervalMs(int ms)
{
    gStepMs = ms > 0 ? ms : 100;
}

ePTZSettings ZeloEPTZSettings::getEPTZSettings() const
{
    QMutexLocker lock(&settingsLock);
    return settings;
}

void ZeloEPTZSettings::setEPTZSettings(const ePTZSettings& s)
{
    QMutexLocker lock(&settingsLock);
    settings = s;
}

ePTZSettings ZeloEPTZSettings::step(const ePTZSettings& s, int command)
{
    ePTZSettings n = s;
    const int w = s.x2 - s.x1;
    const int h = s.y2 - s.y1;
    switch (command) {
    case PTZ_DIR_PRESET:
        n.x1 = 0;
        n.y1 = 0;
        n.x2 = 100;
        n.y2 = 100;
        return n;
    case PTZ_DIR_ZOOM_IN:
        n.x1 = s.x1 + 2;
        n.y1 = s.y1 + 2;
        n.x2 = s.x2 - 2;
        n.y2 = s.y2 - 2;
        return n;
    case PTZ_DIR_ZOOM_OUT: {
        const int nw = qMin(w + 4, 100);
        const int nh = qMin(h + 4, 100);
        n.x1 = s.x1 - 2;
        n.x2 = n.x1 + nw;
        if (n.x1 < 0) {
            n.x1 = 0;
            n.x2 = nw;
        }
        if (n.x2 > 100) {
            n.x2 = 100;
            n.x1 = 100 - nw;
        }
        n.y1 = s.y1 - 2;
        n.y2 = n.y1 + nh;
        if (n.y1 < 0) {
            n.y1 = 0;
            n.y2 = nh;
        }
        if (n.y2 > 100) {
            n.y2 = 100;
            n.y1 = 100 - nh;
        }
        return n;
    }
    case PTZ_DIR_LEFT: case PTZ_DIR_RIGHT: case PTZ_DIR_UP: case PTZ_DIR_UP_LEFT: case PTZ_DIR_UP_RIGHT:
    case PTZ_DIR_DOWN: case PTZ_DIR_DOWN_LEFT: case PTZ_DIR_DOWN_RIGHT:
        if (command & PTZ_DIR_LEFT) {
            n.x1 = qMax(s.x1 - 2, 0);
            n.x2 = n.x1 + w;
        } else if (command & PTZ_DIR_RIGHT) {
            n.x2 = qMin(s.x2 + 2, 100);
            n.x1 = n.x2 - w;
        }
        if (command & PTZ_DIR_UP) {
            n.y1 = qMax(s.y1 - 2, 0);
            n.y2 = n.y1 + h;
        } else if (command & PTZ_DIR_DOWN) {
            n.y2 = qMin(s.y2 + 2, 100);
            n.y1 = n.y2 - h;
        }
        return n;
    default:
        return n;
    }
}

void ZeloEPTZSettings::press(const QString& name, int command)
{
    bool startStepper = false;
    {
        QMutexLocker lock(&settingsLock);
        settings.name = name;
        settings.active = true;
        settings.command = command;
        startStepper = !stepperStarted;
        stepperStarted = true;
    }
    if (startStepper)
        stepThread.start();
    tick();
    // The timer is started on its own thread; a release that comes first
    // leaves it stopped.
    QMetaObject::invokeMethod(
        &stepTimer,
        [this] {
            const ePTZSettings s = getEPTZSettings();
            if (s.active && s.command != -1)
                stepTimer.start(gStepMs.load());
        },
        Qt::QueuedConnection);
}

void ZeloEPTZSettings::release()
{
    {
        QMutexLocker lock(&settingsLock);
        settings.active = false;
        settings.command = -1;
    }
    // The timer stops at its next tick, which finds nothing held (stopping
    // it here would need the stepping thread).
}

bool ZeloEPTZSettings::tick()
{
    bool changed = false;
    bool held = false;
    {
        // Read, step and store in one hold: a release either comes before
        // (no step) or after (the step stands).
        QMutexLocker lock(&settingsLock);
        held = settings.active && settings.command != -1;
        if (!held)
            return false;
        const ePTZSettings n = step(settings, settings.command);
        changed = n.x1 != settings.x1 || n.y1 != settings.y1 || n.x2 != settings.x2 || n.y2 != settings.y2;
        if (changed && n.x2 - n.x1 > 0 && n.y2 - n.y1 > 0) {
            settings.x1 = n.x1;
            settings.y1 = n.y1;
            settings.x2 = n.x2;
            settings.y2 = n.y2;
        } else {
            changed = false;
        }
    }
    if (changed)
        emit ePTZSettingsChanged();
    return held;
}

void ZeloEPTZSettings::onStepTimer()
{
    if (!tick())
        stepTimer.stop();
}
