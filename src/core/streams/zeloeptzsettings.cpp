#include "streams/zeloeptzsettings.h"

#include <atomic>

#include "base/zeloenum.h"

using namespace ZeloEnum;

namespace {
std::atomic<int> gStepMs{100};

// Zooming out on one axis: the span grows by 4 (to the whole axis at most)
// around its old place, pushed back inside 0..100 where it would cross an
// edge.
void zoomOutAxis(int from1, int span, int& to1, int& to2)
{
    const int grown = qMin(span + 4, 100);
    to1 = from1 - 2;
    to2 = to1 + grown;
    if (to1 < 0) {
        to1 = 0;
        to2 = grown;
    }
    if (to2 > 100) {
        to2 = 100;
        to1 = 100 - grown;
    }
}

// Panning on one axis: 2 towards 0 (`back`) or towards 100 (`forward`), the
// span kept, stopping at the edge; neither leaves the axis as it is.
void panAxis(bool back, bool forward, int from1, int from2, int span, int& to1, int& to2)
{
    if (back) {
        to1 = qMax(from1 - 2, 0);
        to2 = to1 + span;
    } else if (forward) {
        to2 = qMin(from2 + 2, 100);
        to1 = to2 - span;
    }
}
} // namespace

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
    case PTZ_DIR_ZOOM_OUT:
        zoomOutAxis(s.x1, w, n.x1, n.x2);
        zoomOutAxis(s.y1, h, n.y1, n.y2);
        return n;
    case PTZ_DIR_LEFT: case PTZ_DIR_RIGHT: case PTZ_DIR_UP: case PTZ_DIR_UP_LEFT: case PTZ_DIR_UP_RIGHT:
    case PTZ_DIR_DOWN: case PTZ_DIR_DOWN_LEFT: case PTZ_DIR_DOWN_RIGHT:
        panAxis((command & PTZ_DIR_LEFT) != 0, (command & PTZ_DIR_RIGHT) != 0, s.x1, s.x2, w, n.x1, n.x2);
        panAxis((command & PTZ_DIR_UP) != 0, (command & PTZ_DIR_DOWN) != 0, s.y1, s.y2, h, n.y1, n.y2);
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
