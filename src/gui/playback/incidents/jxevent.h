#ifndef JXEVENT_H
#define JXEVENT_H

#include <QDateTime>
#include <QList>
#include <QString>

// An incident: a named span of recorded time over chosen cameras of one
// recorder. Kept in memory by the playback manager while the playback viewer
// is open; the incident list and the New Backup dialog borrow the pointers.
//
// Camera masks are unsigned: bit n stands for camera number n. The recorder
// takes the mask as a signed 64-bit decimal number, so camera numbers from 0
// to maxMaskCamera() fit; a larger camera number cannot be carried and is
// refused by cameraMask().
//
// GUI thread only.
class JXEvent
{
public:
    JXEvent();
    JXEvent(const JXEvent&) = delete;
    JXEvent& operator=(const JXEvent&) = delete;

    bool set(int cameraCount, int dvrIndex, QString dvrName, QList<int> cameraNumbers, QList<QString> cameraNames,
             quint64 cameraBitMask, QString name, QDateTime start, QDateTime end, bool autoName,
             qint64 estimatedSize);

    // Same cameras in the same order, same times, recorder row and name.
    bool operator==(const JXEvent& other) const;
    bool operator!=(const JXEvent& other) const { return !(*this == other); }

    // Stable identity of the incident (estimates are matched by it, not by
    // list position). Unique for the life of the process.
    quint64 id() const { return eventId; }

    // The display name of camera `number` among the incident's cameras;
    // empty when the incident does not hold it.
    QString cameraNameOf(int number) const;
    // The incident's camera numbers whose bit is set in `mask`, ascending.
    static QList<int> camerasInMask(quint64 mask);

    static constexpr int maxMaskCamera() { return 62; }
    // The mask of `cameras`; false (mask unchanged) with `badCamera` set to
    // the first number that cannot be carried.
    static bool cameraMask(const QList<int>& cameras, quint64& mask, int* badCamera = nullptr);

    // Size texts: sizes are kept in KB; MB figures are rounded up, so a
    // non-empty incident never reads 0 MB.
    static qint64 kbToDisplayMb(qint64 kb);

    int cameraCount() const { return cameraTotal; }
    int dvrIndex() const { return recorderRow; }
    QString dvrName() const { return recorderName; }
    QList<int> cameraNumbers() const { return numbers; }
    QList<QString> cameraNames() const { return names; }
    quint64 cameraBitMask() const { return mask; }
    QString name() const { return title; }
    QDateTime start() const { return from; }
    QDateTime end() const { return to; }
    bool autoName() const { return namedAutomatically; }
    qint64 estimatedSize() const { return sizeKb; }   // KB

    // The recorder's estimate: the cameras that have video in the span
    // (bits of the mask) and their size in KB.
    void takeEstimate(quint64 cameraBitMask, qint64 estimatedSize);
    // An estimate that failed: no size known.
    void clearEstimate() { sizeKb = 0; }

private:
    quint64 eventId;
    int cameraTotal = 0;
    int recorderRow = 0;
    QString recorderName;
    QList<int> numbers;
    QList<QString> names;
    quint64 mask = 0;
    QString title;
    QDateTime from;
    QDateTime to;
    bool namedAutomatically = false;
    qint64 sizeKb = 0;
};

#endif // JXEVENT_H
