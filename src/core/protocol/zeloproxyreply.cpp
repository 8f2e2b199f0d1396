/*
 * Turns the recorder's one-line text replies into the values the proxy uses, checks server
 * versions against this client, and merges a camera list into the proxy's camera map. Most parsers
 * clear their outputs, split the reply with ZeloReply::tokens, run checkEcho with the command name
 * and a token count before any t.at(i) is read, and then check each field, returning
 * ERR_INVALID_RESPONSE at the first mismatch. Login and playback session ids must pass
 * isSafeToken. mergeCameraList creates, updates and deletes the ZeloCamera objects in the map and
 * records what changed.
 */
#include "protocol/zeloproxyreply.h"

#include <QRegularExpression>
#include <QSet>

#include "protocol/zelocamera.h"

using namespace ZeloEnum;

namespace {

// A reply counts as a refusal only when its first token is exactly "ERROR", case-sensitively; an
// empty token list is not a refusal.
bool isRefusal(const QStringList& t)
{
    return !t.isEmpty() && t.first() == QLatin1String("ERROR");
}

// 0 H.264, 1 MJPEG, 2 unknown; false for anything else.
bool wireCodec(const QString& text, eVideoEncoderType& codec)
{
    // For example, "1" gives CODEC_MJPEG, while "3", "-1" or "x" return false and leave codec as
    // it was.
    bool ok = false;
    const int wire = text.toInt(&ok, 10);
    if (!ok || wire < 0 || wire > 2)
        return false;
    codec = wire == 0 ? CODEC_H264 : (wire == 1 ? CODEC_MJPEG : CODEC_UNKNOWN);
    return true;
}

QString withRtspPort(const QString& location, bool& portAdded)
{
    // A location without a leading ':' gets the default RTSP port prefix put in front, with
    // portAdded set; one such as ":554/a" is returned unchanged with portAdded false.
    portAdded = !location.startsWith(QLatin1Char(':'));
    return portAdded ? QLatin1String(ZeloProxyReply::defaultRtspPortPrefix()) + location : location;
}

} // namespace

eErrorType ZeloProxyReply::parseServerVersion(const QByteArray& reply, Version& version)
{
    // The reset means a refused or malformed reply leaves no numbers from an earlier parse.
    version = Version();
    const QStringList t = ZeloReply::tokens(reply);
    if (isRefusal(t))
        return ERR_COMMAND_FAILED;
    if (ZeloReply::checkEcho(t, QStringLiteral("get_server_version"), 4) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    version.major = ZeloReply::toInt(t.at(1));
    version.minor = ZeloReply::toInt(t.at(2));
    version.build = ZeloReply::toInt(t.at(3));
    return ERR_NONE;
}

// The build number is ignored. Traced: 1.4 gives features 1 and ERR_SERVER_UPGRADE_FOR_FEATURES;
// 2.5 gives 31 but still ERR_SERVER_UPGRADE_NEEDED; 2.7 and later give 127 and ERR_NONE; 3.0 gives
// ERR_NONE; 3.1 or 4.x give 127 with ERR_CLIENT_UPGRADE_NEEDED.
eErrorType ZeloProxyReply::compatibility(int major, int minor, int, unsigned int& features)
{
    features = 0;
    if (major <= 0)
        return ERR_SERVER_UPGRADE_NEEDED;
    if (major == 1) {
        if (minor == 4) {
            features = 1;
            return ERR_SERVER_UPGRADE_FOR_FEATURES;
        }
        return ERR_SERVER_UPGRADE_NEEDED;
    }
    if (major == 2) {
        if (minor < 0)
            return ERR_SERVER_UPGRADE_NEEDED;
        if (minor == 0)
            features = 3;
        else if (minor <= 4)
            features = 7;
        else if (minor == 5)
            features = 31;
        else if (minor == 6)
            features = 63;
        else {
            features = 127;
            return ERR_NONE;
        }
        // Every 2.x below 2.7 lands here, so the features set above are reported together with the
        // upgrade error.
        return ERR_SERVER_UPGRADE_NEEDED;
    }
    // Only major versions of 3 and above reach this point.
    features = 127;
    if (major == 3) {
        if (minor < 0)
            return ERR_SERVER_UPGRADE_NEEDED;
        return minor == 0 ? ERR_NONE : ERR_CLIENT_UPGRADE_NEEDED;
    }
    return ERR_CLIENT_UPGRADE_NEEDED;
}

// A session id taken from a reply must be a single token of 1 to 128 characters.
bool ZeloProxyReply::isSafeToken(const QString& token)
{
    if (token.isEmpty() || token.size() > 128)
        return false;
    for (const QChar c : token) {
        // The bound 0x20 rejects the space and every control character, so the id cannot split a
        // request line.
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

eErrorType ZeloProxyReply::parseLogin(const QByteArray& reply, QString& sessionId)
{
    sessionId.clear();
    const QStringList t = ZeloReply::tokens(reply);
    if (isRefusal(t))
        return ERR_LOGIN_FAILED;
    if (ZeloReply::checkEcho(t, QStringLiteral("login"), 2) != ERR_NONE || !isSafeToken(t.at(1)))
        return ERR_INVALID_RESPONSE;
    sessionId = t.at(1);
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseDvrName(const QByteArray& reply, QString& name)
{
    name.clear();
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, QStringLiteral("get_dvr_name"), 2) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    name = ZeloReply::displayName(t.at(1));
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseServerTime(const QByteArray& reply, ServerTime& time)
{
    time = ServerTime();
    const QString command = QStringLiteral("get_server_date_time");
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, command, 9) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    // Text that is no number reads as 0, as before; a number outside the
    // real offsets is refused rather than multiplied into seconds.
    const QString text = t.at(8);
    bool ok = false;
    const qint64 offset = text.toLongLong(&ok, 10);
    // Traced cases: "+60" parses to 60. "abc" fails to parse and does not match the pattern, so
    // the offset becomes 0. A digit string too long for qint64 fails to parse but matches the
    // pattern, so it is refused.
    static const QRegularExpression numeric(QStringLiteral("^[+-]?[0-9]+$"));
    if ((ok && (offset < -kMaxOffsetMinutes || offset > kMaxOffsetMinutes))
        || (!ok && numeric.match(text).hasMatch()))
        return ERR_INVALID_RESPONSE;
    time.offsetMinutes = ok ? int(offset) : 0;
    // This is the whole reply with every occurrence of the command word removed; the text left
    // over is not trimmed again.
    time.timeText = QString::fromUtf8(reply).trimmed().remove(command);
    // Tokens 1 to 3 are joined with dots, so "a b c" becomes "a.b.c".
    time.dateText = t.at(1) + QLatin1Char('.') + t.at(2) + QLatin1Char('.') + t.at(3);
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseRecordedDays(const QByteArray& reply, QString& days)
{
    days.clear();
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, QStringLiteral("backup_get_recorded_days"), 2) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    // Only '0' and '1' mean anything; anything else is not a day string.
    for (const QChar c : t.at(1)) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return ERR_INVALID_RESPONSE;
    }
    days = t.at(1);
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseHttpPort(const QByteArray& reply, int& port)
{
    port = 0;
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, QStringLiteral("get_dvr_http_port"), 2) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    // The GUI builds the recorder's web address with it: only a real port.
    bool ok = false;
    const int value = t.at(1).toInt(&ok, 10);
    if (!ok || value < 1 || value > 65535)
        return ERR_INVALID_RESPONSE;
    port = value;
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseBackupEstimate(const QByteArray& reply, qint64& size)
{
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, QStringLiteral("backup_estimate_size"), 2) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    // Unlike the other parsers, size is written only after the echo check passes; on failure it
    // keeps its old value.
    size = ZeloReply::toInt64(t.at(1));
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseStreamStart(const QByteArray& reply, bool rtsp, QString& url, bool& portAdded)
{
    url.clear();
    portAdded = false;
    const QStringList t = ZeloReply::tokens(reply);
    const QString command = rtsp ? QStringLiteral("start_streaming") : QStringLiteral("start_stream");
    // The RTSP form needs a location in token 1. The other form is only checked for its echo, and
    // url stays empty.
    if (ZeloReply::checkEcho(t, command, rtsp ? 2 : 1) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    if (rtsp)
        url = withRtspPort(t.at(1), portAdded);
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parseStreamParams(const QByteArray& reply, eVideoEncoderType& codec)
{
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, QStringLiteral("get_streaming_params"), 2) != ERR_NONE || !wireCodec(t.at(1), codec))
        return ERR_INVALID_RESPONSE;
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parsePlaybackOpen(const QByteArray& reply, bool framePull, QString& sessionId, QString& url,
                                             bool& portAdded)
{
    sessionId.clear();
    url.clear();
    portAdded = false;
    const QStringList t = ZeloReply::tokens(reply);
    // The channel limit is recognised only from exactly two tokens: "ERROR" in any letter case,
    // followed by the code 5.
    if (t.size() == 2 && t.at(0).compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0
        && t.at(1).toInt(nullptr, 10) == 5)
        return ERR_PLAYBACK_CHANNEL_LIMIT;
    if (t.size() < 3 || t.at(0) != QLatin1String("open_play_streaming") || !isSafeToken(t.at(2)))
        return ERR_INVALID_RESPONSE;
    // In frame-pull mode the location is kept exactly as the recorder sent it.
    url = framePull ? t.at(1) : withRtspPort(t.at(1), portAdded);
    sessionId = t.at(2);
    return ERR_NONE;
}

eErrorType ZeloProxyReply::parsePlaybackParams(const QByteArray& reply, qint64& positionMsec, int& speed,
                                               eVideoEncoderType& codec, bool& hasCodec)
{
    positionMsec = 0;
    speed = 0;
    hasCodec = false;
    const QStringList t = ZeloReply::tokens(reply);
    if (ZeloReply::checkEcho(t, QStringLiteral("get_play_streaming_params"), 3) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    bool ok = false;
    // Position and speed are parsed into locals. The outputs are written only after every field,
    // including the optional codec, has passed its check.
    const qint64 position = t.at(1).toLongLong(&ok, 10);
    if (!ok)
        return ERR_INVALID_RESPONSE;
    const int s = t.at(2).toInt(&ok, 10);
    if (!ok)
        return ERR_INVALID_RESPONSE;
    if (t.size() > 3) {
        if (!wireCodec(t.at(3), codec))
            return ERR_INVALID_RESPONSE;
        hasCodec = true;
    }
    positionMsec = position;
    speed = s;
    return ERR_NONE;
}

void ZeloProxyReply::mergeCameraList(QMap<int, ZeloCamera*>& cameras, const QVector<ZeloReply::CameraEntry>& entries,
                                     bool firstConnect, CameraChanges& changes)
{
    // Only the status list is cleared here. The added, permission, renamed and removed lists are
    // appended to, so the caller must pass them empty.
    changes.status.clear();
    QSet<int> seen;
    for (const ZeloReply::CameraEntry& e : entries) {
        // Invalid entries are skipped, and so is any repeat of a camera number; the first entry
        // with a number wins.
        if (!e.valid || seen.contains(e.number))
            continue;
        seen.insert(e.number);
        const QString display = ZeloReply::displayName(e.nameToken);
        ZeloCamera* cam = cameras.value(e.number);
        if (!cam) {
            // A new camera of type 1 is made as ZeloCameraIP; every other type is made as
            // ZeloCameraAnalog. On the first connect, new cameras are not reported as added.
            if (e.type == 1)
                cam = new ZeloCameraIP(e.number, display, ePermissionType(e.permission));
            else
                cam = new ZeloCameraAnalog(e.number, display, ePermissionType(e.permission));
            cam->setExt1(e.ext1);
            cam->setExt2(e.ext2);
            cam->setRawName(e.nameToken);
            cameras.insert(e.number, cam);
            if (!firstConnect)
                changes.added.append(e.number);
            continue;
        }
        // The old values are saved before the setters run, so that each change can be reported.
        // Permissions are compared through the getters, not the raw permission word.
        const QString oldName = cam->name();
        const int oldPermission = cam->permission();
        const int oldPlayback = cam->getPlaybackPermission();
        const int oldPtz = cam->getAnalogPTZPermission();
        const bool oldAudio = cam->isAudioEnabled();
        // Status is compared as well, even though this method calls no status setter.
        const int oldStatus = cam->status();
        cam->setName(display);
        cam->setRawName(e.nameToken);
        cam->setPermission(e.permission);
        cam->setExt1(e.ext1);
        cam->setExt2(e.ext2);
        if (cam->permission() != oldPermission || cam->getPlaybackPermission() != oldPlayback
            || cam->getAnalogPTZPermission() != oldPtz || cam->isAudioEnabled() != oldAudio)
            changes.permission.append(e.number);
        if (cam->status() != oldStatus)
            changes.status.append(e.number);
        if (cam->name() != oldName)
            changes.renamed.append(e.number);
    }
    // This second pass deletes every camera that had no valid entry. It frees the object before
    // erasing it; erase returns the next iterator.
    for (auto it = cameras.begin(); it != cameras.end();) {
        if (seen.contains(it.key())) {
            ++it;
            continue;
        }
        if (!firstConnect)
            changes.removed.append(it.key());
        delete it.value();
        it = cameras.erase(it);
    }
}
