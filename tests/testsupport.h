#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include "QsLogDest.h"
#include "streams/zeloframe.h"

class ZeloStreamBase;

// Collects log lines in memory (the logger keeps destinations for the
// process, so a suite adds one in initTestCase and never deletes it).
class MemoryDestination : public QsLogging::Destination
{
public:
    void write(const QString& message) override;
    // The lines so far, emptying the collection.
    QStringList take();
    QStringList snapshot();
    void clear();
    // How many lines contain `text`.
    int count(const QString& text);

    QMutex mutex;
    QStringList lines;
};

// The suite's own log destination, made on first use; the suite adds it to
// the logger. The logger keeps its destinations for the whole process and
// static objects may still log at exit, so it is never destroyed.
MemoryDestination* logLines();

// Receives a stream's nextFrame on the test thread like a tile's handle
// does: it lowers the stream's count of unconsumed frames for every frame,
// unless told to play a display that never catches up.
class FrameSink : public QObject
{
    Q_OBJECT
public:
    explicit FrameSink(ZeloStreamBase* stream, bool consume = true);
    // Processes events until `count` frames have arrived or time is up.
    bool wait(int count, int timeoutMs = 10000);
    bool isJpeg(int index) const;

    QList<ZeloFrame> frames;

public slots:
    void onFrame(ZeloFrame frame);

private:
    ZeloStreamBase* stream;
    bool consume;
};

// A decoded picture (tight RGB888 rows) as an image of its own.
QImage toImage(const ZeloFrame& frame);
// Largest difference of one colour channel between two RGB888 pictures
// (256 when their sizes differ).
int maxDiff(const QImage& a, const QImage& b);

#endif // TESTSUPPORT_H
