// Camera lists applied one after the other to one camera map: the input is
// split at line feeds, each line a get_camera_info reply. Whatever the
// numbers (negative, huge, repeated, no number), the map holds each valid
// number once and the change lists name only numbers that were or are held.
#include <QByteArray>
#include <QList>
#include <QSet>

#include <cstdint>

#include "protocol/zelocamera.h"
#include "protocol/zeloproxyreply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QMap<int, ZeloCamera*> cameras;
    bool first = true;
    for (const QByteArray& line : bytes.split('\n')) {
        const QStringList tokens = ZeloReply::tokens(line);
        int count = 0;
        QVector<ZeloReply::CameraEntry> entries;
        if (ZeloReply::checkEcho(tokens, QStringLiteral("get_camera_info"), 2) != ZeloEnum::ERR_NONE
            || ZeloReply::parseCameraList(tokens, count, entries) != ZeloEnum::ERR_NONE)
            continue;
        const QList<int> before = cameras.keys();
        ZeloProxyReply::CameraChanges changes;
        ZeloProxyReply::mergeCameraList(cameras, entries, first, changes);
        first = false;
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (it.key() < 0 || !it.value() || it.value()->number() != it.key())
                __builtin_trap();
        }
        if (QSet<int>(changes.added.begin(), changes.added.end()).size() != changes.added.size())
            __builtin_trap();
        for (int n : std::as_const(changes.removed)) {
            if (!before.contains(n) || cameras.contains(n))
                __builtin_trap();
        }
        for (int n : std::as_const(changes.added)) {
            if (before.contains(n) || !cameras.contains(n))
                __builtin_trap();
        }
    }
    qDeleteAll(cameras);
    return 0;
}
