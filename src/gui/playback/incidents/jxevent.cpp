/*
 * Holds one incident's recorder, cameras, time span, name and size estimate. Static helpers turn
 * camera numbers into a 64-bit mask and back, and round KB sizes up to MB for display.
 */
#include "playback/incidents/jxevent.h"

#include <atomic>

namespace {
// Shared by all instances: the first incident gets id 1, and each construction takes the next
// value.
std::atomic<quint64> nextEventId{1};
}

JXEvent::JXEvent()
    : eventId(nextEventId++)
{
}

bool JXEvent::set(int cameraCount_, int dvrIndex_, QString dvrName_, QList<int> cameraNumbers_,
                  QList<QString> cameraNames_, quint64 cameraBitMask_, QString name_, QDateTime start_,
                  QDateTime end_, bool autoName_, qint64 estimatedSize_)
{
    cameraTotal = cameraCount_;
    recorderRow = dvrIndex_;
    recorderName = dvrName_;
    numbers = cameraNumbers_;
    names = cameraNames_;
    mask = cameraBitMask_;
    // Trimmed here, so operator== treats names that differ only in outer spaces as equal.
    title = name_.trimmed();
    from = start_;
    to = end_;
    namedAutomatically = autoName_;
    sizeKb = estimatedSize_;
    return true;
}

void JXEvent::takeEstimate(quint64 cameraBitMask_, qint64 estimatedSize_)
{
    mask = cameraBitMask_;
    sizeKb = estimatedSize_;
}

bool JXEvent::operator==(const JXEvent& other) const
{
    if (cameraTotal != other.cameraTotal || from != other.from || to != other.to
        || recorderRow != other.recorderRow || title != other.title)
        return false;
    // Only the first cameraTotal numbers are compared. value(i, -1) reads a missing entry as -1
    // instead of running past a short list.
    for (int i = 0; i < cameraTotal; ++i) {
        if (numbers.value(i, -1) != other.numbers.value(i, -1))
            return false;
    }
    return true;
}

QString JXEvent::cameraNameOf(int number) const
{
    const int at = numbers.indexOf(number);
    return at < 0 ? QString() : names.value(at);
}

QList<int> JXEvent::camerasInMask(quint64 mask)
{
    QList<int> cameras;
    for (int n = 0; n < 64; ++n) {
        if (mask & (quint64(1) << n))
            cameras.append(n);
    }
    return cameras;
}

bool JXEvent::cameraMask(const QList<int>& cameras, quint64& mask, int* badCamera)
{
    quint64 m = 0;
    for (int n : cameras) {
        // Bit 63 is left out because it would be the sign of the signed number the recorder
        // receives. For example, {1, 63} sets badCamera to 63 and returns false with the mask
        // untouched; an empty list gives mask 0 and true.
        if (n < 0 || n > maxMaskCamera()) {
            if (badCamera)
                *badCamera = n;
            return false;
        }
        m |= quint64(1) << n;
    }
    mask = m;
    return true;
}

qint64 JXEvent::kbToDisplayMb(qint64 kb)
{
    // Rounds up in steps of 1000: 1 KB and 1000 KB give 1, 1001 KB gives 2, and zero or negative
    // gives 0.
    return kb <= 0 ? 0 : (kb + 999) / 1000;
}
