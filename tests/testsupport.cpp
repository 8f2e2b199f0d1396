/*
 * Implements the test helpers: a mutex-guarded in-memory log destination, a sink that gathers a
 * stream's frames on the test thread, and RGB888 conversion and comparison. The sink's wait() must
 * run for frames to arrive, because it processes the events that deliver them.
 */
#include "testsupport.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QtTest>

#include "streams/zelostreambase.h"

void MemoryDestination::write(const QString& message)
{
    QMutexLocker lock(&mutex);
    lines.append(message);
}

QStringList MemoryDestination::take()
{
    // Copying and clearing under one lock means a line written concurrently lands in either this
    // result or the next one, never neither.
    QMutexLocker lock(&mutex);
    QStringList l = lines;
    lines.clear();
    return l;
}

QStringList MemoryDestination::snapshot()
{
    QMutexLocker lock(&mutex);
    return lines;
}

void MemoryDestination::clear()
{
    QMutexLocker lock(&mutex);
    lines.clear();
}

int MemoryDestination::count(const QString& text)
{
    QMutexLocker lock(&mutex);
    int n = 0;
    for (const QString& line : std::as_const(lines))
        n += line.contains(text) ? 1 : 0;
    return n;
}

MemoryDestination* logLines()
{
    static MemoryDestination* const destination = new MemoryDestination;
    return destination;
}

FrameSink::FrameSink(ZeloStreamBase* s, bool c)
    : stream(s), consume(c)
{
    connect(stream, SIGNAL(nextFrame(ZeloFrame)), this, SLOT(onFrame(ZeloFrame)), Qt::QueuedConnection);
}

bool FrameSink::wait(int count, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // qWait processes events, which delivers the queued onFrame calls; a plain sleep would never
    // see frames.
    while (frames.size() < count && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return frames.size() >= count;
}

bool FrameSink::isJpeg(int i) const
{
    const ZeloFrame& f = frames.at(i);
    // A JPEG starts with the bytes FF D8.
    return f.length() > 2 && f.data()[0] == 0xFF && f.data()[1] == 0xD8;
}

void FrameSink::onFrame(ZeloFrame frame)
{
    if (consume)
        stream->decrementFrameQueueCount();
    frames.append(frame);
}

QImage toImage(const ZeloFrame& f)
{
    // copy() gives the image its own pixels, since the wrapped buffer belongs to the frame.
    return QImage(f.data(), f.width(), f.height(), f.width() * 3, QImage::Format_RGB888).copy();
}

int maxDiff(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        // Compares bytes, so pixels (10,20,30) and (12,20,25) differ by 5.
        for (int x = 0; x < a.width() * 3; ++x)
            worst = qMax(worst, qAbs(int(pa[x]) - int(pb[x])));
    }
    return worst;
}
