// The camera-list reply on arbitrary text: tokenising and parsing must stay
// inside the token list whatever count the reply announces.
#include <QByteArray>

#include <cstdint>

#include "protocol/zeloreply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QStringList tokens = ZeloReply::tokens(bytes);
    if (ZeloReply::checkEcho(tokens, QStringLiteral("get_camera_info"), 2) != ZeloEnum::ERR_NONE)
        return 0;
    int count = 0;
    QVector<ZeloReply::CameraEntry> entries;
    if (ZeloReply::parseCameraList(tokens, count, entries) == ZeloEnum::ERR_NONE) {
        if (count < 0 || count > ZeloReply::kMaxCameras || entries.size() != count)
            __builtin_trap();
        for (const auto& e : entries)
            (void)ZeloReply::displayName(e.nameToken);
    }
    qint64 length = 0;
    (void)ZeloReply::parseBlockHeader(bytes, length);
    return 0;
}
