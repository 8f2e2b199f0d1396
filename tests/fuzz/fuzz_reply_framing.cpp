// Reply framing of the command channel on arbitrary bytes: text lines and
// length-prefixed blocks must be read without over-reads, hangs or leaks.
#include <QBuffer>
#include <QByteArray>

#include <cstdint>

#include "zelochannel.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    ZeloChannel::Timeouts t;
    t.ioMs = 1;
    ZeloChannel::setTimeouts(t);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0] % 3;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    if (mode == 0) {
        // Several text replies in a row, as a command sequence would read them.
        for (int i = 0; i < 4; ++i) {
            QByteArray line;
            const auto r = ZeloChannel::readLine(&buffer, 255, line);
            if (r == ZeloChannel::LineOk && line.size() > 255)
                __builtin_trap();
            if (r == ZeloChannel::LineFailed)
                break;
        }
    } else {
        const qint64 bound = mode == 1 ? 200000 : 990000;
        for (int i = 0; i < 3; ++i) {
            unsigned char* payload = nullptr;
            int length = 0;
            ZeloChannel::BlockInfo info;
            const auto err = ZeloChannel::readBlock(&buffer, bound, &payload, length, info);
            if (err == ZeloEnum::ERR_NONE) {
                if (!payload || length < 1 || length > bound)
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
    return 0;
}
