// The proxy's text-reply parsers on arbitrary bytes. The first byte picks the
// parser, the rest is the reply line; whatever a parser accepts must keep its
// stated bounds.
#include <QByteArray>

#include <cstdint>

#include "protocol/zeloproxyreply.h"

using namespace ZeloEnum;

namespace {

// Accepts a session id only if ZeloProxyReply::isSafeToken does, so every case that yields an id
// checks it by the same rule.
bool safeToken(const QString& s)
{
    return ZeloProxyReply::isSafeToken(s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no selector byte, so it returns before data[0] is read.
    if (size < 1)
        return 0;
    // The reply is everything after the selector byte and may be empty, e.g. a 1-byte input gives
    // a 0-byte reply.
    const QByteArray reply(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    // Every byte value maps to one parser: byte 12 gives 1 (login), and byte 21 gives 10, which
    // falls to the default case.
    switch (data[0] % 11) {
    case 0: {
        ZeloProxyReply::Version v;
        // Features stays 0 when the version is refused, so the bound below only tests values that
        // compatibility() set.
        unsigned int features = 0;
        if (ZeloProxyReply::parseServerVersion(reply, v) == ERR_NONE)
            ZeloProxyReply::compatibility(v.major, v.minor, v.build, features);
        if (features > 127)
            __builtin_trap();
        break;
    }
    case 1: {
        QString sid;
        if (ZeloProxyReply::parseLogin(reply, sid) == ERR_NONE && !safeToken(sid))
            __builtin_trap();
        break;
    }
    case 2: {
        QString name;
        ZeloProxyReply::parseDvrName(reply, name);
        break;
    }
    case 3: {
        ZeloProxyReply::ServerTime t;
        if (ZeloProxyReply::parseServerTime(reply, t) == ERR_NONE) {
            if (t.offsetMinutes < -ZeloProxyReply::kMaxOffsetMinutes || t.offsetMinutes > ZeloProxyReply::kMaxOffsetMinutes)
                __builtin_trap();
            // The volatile keeps the multiplication from being optimised away, so a sanitizer
            // would flag an in-range offset whose seconds overflow int.
            volatile int secs = t.offsetMinutes * 60;   // what the proxy stores
            (void)secs;
        }
        break;
    }
    case 4: {
        QString days;
        if (ZeloProxyReply::parseRecordedDays(reply, days) == ERR_NONE) {
            for (const QChar c : days) {
                if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                    __builtin_trap();
            }
        }
        break;
    }
    case 5: {
        int port = 0;
        if (ZeloProxyReply::parseHttpPort(reply, port) == ERR_NONE && (port < 1 || port > 65535))
            __builtin_trap();
        break;
    }
    case 6: {
        qint64 size64 = 0;
        ZeloProxyReply::parseBackupEstimate(reply, size64);
        break;
    }
    case 7: {
        QString url;
        bool added = false;
        // The same reply is parsed with the flag both true and false; the outputs are only
        // exercised, not checked.
        ZeloProxyReply::parseStreamStart(reply, true, url, added);
        ZeloProxyReply::parseStreamStart(reply, false, url, added);
        break;
    }
    case 8: {
        eVideoEncoderType codec = CODEC_UNKNOWN;
        ZeloProxyReply::parseStreamParams(reply, codec);
        break;
    }
    case 9: {
        QString sid;
        QString url;
        bool added = false;
        // The open reply is tried in both modes, and the session id must be safe whenever either
        // mode accepts it.
        for (const bool pull : {false, true}) {
            if (ZeloProxyReply::parsePlaybackOpen(reply, pull, sid, url, added) == ERR_NONE && !safeToken(sid))
                __builtin_trap();
        }
        break;
    }
    default: {
        qint64 position = 0;
        int speed = 0;
        eVideoEncoderType codec = CODEC_UNKNOWN;
        bool hasCodec = false;
        ZeloProxyReply::parsePlaybackParams(reply, position, speed, codec, hasCodec);
        break;
    }
    }
    return 0;
}
