// Reply framing of the command channel on arbitrary bytes: text lines and
// length-prefixed blocks must be read without over-reads, hangs or leaks,
// both from a buffer that holds every byte at once and from a device that
// hands them out in pieces, as a socket does. Text lines come out the same
// however the bytes were cut.
//
// Input: a mode byte (0: text lines; 1 and 2: binary blocks with the bounds
// of thumbnails and frames), a byte that seeds the piece sizes (1 to 64
// bytes each), then the bytes of the connection.
#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <cstdint>
#include <cstring>

#include "protocol/zelochannel.h"

namespace {

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// A read-only sequential device whose bytes arrive in pieces: one piece is
// there at the start, each wait for more brings the next.
class PieceDevice : public QIODevice
{
public:
    PieceDevice(const QByteArray& bytes, int seed) : bytes(bytes), state(unsigned(seed) * 2654435761u + 1)
    {
        open(QIODevice::ReadOnly);
        arrive();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (arrived - taken); }
    bool waitForReadyRead(int) override
    {
        if (arrived >= bytes.size())
            return false;
        arrive();
        emit readyRead();
        return true;
    }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 n = qMin<qint64>(max, arrived - taken);
        if (n > 0)
            std::memcpy(out, bytes.constData() + taken, size_t(n));
        taken += int(n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void arrive()
    {
        state = state * 1103515245u + 12345u;
        arrived = qMin(bytes.size(), arrived + 1 + int((state >> 16) % 64));
    }

    QByteArray bytes;
    unsigned state;
    int arrived = 0;
    int taken = 0;
};

struct Line {
    int result;
    QByteArray text;
    bool operator==(const Line& o) const { return result == o.result && text == o.text; }
};

QList<Line> readLines(QIODevice* device)
{
    QList<Line> out;
    for (int i = 0; i < 4; ++i) {
        QByteArray line;
        const auto r = ZeloChannel::readLine(device, 255, line);
        if (r == ZeloChannel::LineOk && (line.size() > 255 || !line.endsWith('\n')))
            __builtin_trap();
        out.append({int(r), line});
        if (r == ZeloChannel::LineFailed)
            break;
    }
    return out;
}

// Whether a block is taken whole may depend on the pieces (bytes past its
// end that have or have not yet arrived); what is taken must be sound.
void readBlocks(QIODevice* device, qint64 bound)
{
    for (int i = 0; i < 3; ++i) {
        unsigned char* payload = nullptr;
        int length = 0;
        ZeloChannel::BlockInfo info;
        // Frames are read with the frame stall time, as the proxy reads them.
        const int stallMs = bound == 990000 ? ZeloChannel::timeouts().frameStallMs : -1;
        const auto err = ZeloChannel::readBlock(device, bound, &payload, length, info, {}, false, stallMs);
        if (err == ZeloEnum::ERR_NONE) {
            if (!payload || length < 1 || length > bound || info.announced != length)
                __builtin_trap();
            // Touch every byte so ASan sees the whole block.
            volatile unsigned sum = 0;
            for (int k = 0; k < length; ++k)
                sum = sum + payload[k];
        } else if (payload) {
            __builtin_trap();
        }
        delete[] payload;
        if (err != ZeloEnum::ERR_NONE)
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    // Neither device ever makes a wait last: a long time-out only keeps a
    // slow run (sanitizers, long inputs) from failing on the clock.
    ZeloChannel::Timeouts t;
    t.ioMs = 10000;
    ZeloChannel::setTimeouts(t);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 1000000)
        return 0;
    const int mode = data[0] % 3;
    const int seed = data[1];
    QByteArray bytes(reinterpret_cast<const char*>(data + 2), int(size - 2));
    QBuffer whole(&bytes);
    whole.open(QIODevice::ReadOnly);
    PieceDevice pieces(bytes, seed);

    if (mode == 0) {
        // Several text replies in a row, as a command sequence reads them.
        if (readLines(&whole) != readLines(&pieces))
            __builtin_trap();
    } else {
        const qint64 bound = mode == 1 ? 200000 : 990000;
        readBlocks(&whole, bound);
        readBlocks(&pieces, bound);
    }
    return 0;
}
