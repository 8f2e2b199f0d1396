#ifndef ZELOPROXYREPLY_H
#define ZELOPROXYREPLY_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include "base/zeloenum.h"
#include "protocol/zeloreply.h"

class ZeloCamera;

// The replies of the recorder proxy's text commands, read into plain values.
// Pure functions on a received line: no socket, no proxy, no log, so each can
// be tested with a table and fuzzed. They return ERR_NONE, or the code the
// proxy passes on (mostly ERR_INVALID_RESPONSE); outputs are only meaningful
// with ERR_NONE.
class ZeloProxyReply
{
public:
    // --- version and login ----------------------------------------------------
    struct Version {
        int major = 0;
        int minor = 0;
        int build = 0;
    };
    // "get_server_version" major minor build. ERR_COMMAND_FAILED for a
    // refusal ("ERROR"), ERR_INVALID_RESPONSE for anything else malformed.
    static ZeloEnum::eErrorType parseServerVersion(const QByteArray& reply, Version& version);
    // The compatibility verdict of a server version and its feature bits.
    static ZeloEnum::eErrorType compatibility(int major, int minor, int build, unsigned int& features);

    // "login" sid. ERR_LOGIN_FAILED for a refusal; ERR_INVALID_RESPONSE for
    // a malformed reply or a session id that is no safe token.
    static ZeloEnum::eErrorType parseLogin(const QByteArray& reply, QString& sessionId);

    // Session ids of the recorder go back into request lines as one field:
    // 1..128 characters, none of them a blank, a control character or DEL.
    static bool isSafeToken(const QString& token);

    // "get_dvr_name" name: the display name (blanks for "%20").
    static ZeloEnum::eErrorType parseDvrName(const QByteArray& reply, QString& name);

    // --- queries -----------------------------------------------------------------
    struct ServerTime {
        QString timeText;    // the reply without its command word (begins with a blank)
        QString dateText;    // "M.d.yyyy" as sent
        int offsetMinutes = 0;
    };
    // Real offsets from GMT lie within ±14 hours; anything else is malformed.
    static constexpr int kMaxOffsetMinutes = 14 * 60;
    // "get_server_date_time" month day year h m s x offsetMinutes.
    static ZeloEnum::eErrorType parseServerTime(const QByteArray& reply, ServerTime& time);

    // "backup_get_recorded_days" days: a string of '0' and '1' only.
    static ZeloEnum::eErrorType parseRecordedDays(const QByteArray& reply, QString& days);

    // "get_dvr_http_port" port: a port number 1..65535.
    static ZeloEnum::eErrorType parseHttpPort(const QByteArray& reply, int& port);

    // "backup_estimate_size" size: a signed 64-bit number (text that is no
    // number reads as 0); `size` is left alone on failure.
    static ZeloEnum::eErrorType parseBackupEstimate(const QByteArray& reply, qint64& size);

    // --- streams and playback -------------------------------------------------------
    // The recorder's RTSP location without a port is taken with port 556.
    static const char* defaultRtspPortPrefix() { return ":556/"; }
    // "start_stream" (custom streams, no fields) or "start_streaming" location
    // (RTSP). `url` gets the location, with ":556/" in front when it does not
    // start with ':' (`portAdded` tells).
    static ZeloEnum::eErrorType parseStreamStart(const QByteArray& reply, bool rtsp, QString& url, bool& portAdded);
    // "get_streaming_params" codec: 0 H.264, 1 MJPEG, 2 unknown.
    static ZeloEnum::eErrorType parseStreamParams(const QByteArray& reply, ZeloEnum::eVideoEncoderType& codec);
    // "open_play_streaming" location sid. ERR_PLAYBACK_CHANNEL_LIMIT for
    // "ERROR 5"; the session id must be a safe token. An RTSP location (not
    // frame pull) without a port gets ":556/" in front.
    static ZeloEnum::eErrorType parsePlaybackOpen(const QByteArray& reply, bool framePull, QString& sessionId,
                                                  QString& url, bool& portAdded);
    // "get_play_streaming_params" positionMsec speed [codec]. `hasCodec`
    // tells whether the optional codec field came.
    static ZeloEnum::eErrorType parsePlaybackParams(const QByteArray& reply, qint64& positionMsec, int& speed,
                                                    ZeloEnum::eVideoEncoderType& codec, bool& hasCodec);

    // --- camera list ------------------------------------------------------------------
    struct CameraChanges {
        QList<int> added;
        QList<int> removed;
        QList<int> renamed;
        QList<int> status;
        QList<int> permission;
    };
    // Applies a parsed camera list to the records held: updates records of
    // listed numbers, creates records for new ones, deletes records whose
    // number is not listed (or listed only with an invalid entry: a number
    // that is negative or no number, a type or permission out of range). A number listed twice counts once, with its first valid
    // entry. Additions and removals are reported unless `firstConnect`.
    static void mergeCameraList(QMap<int, ZeloCamera*>& cameras, const QVector<ZeloReply::CameraEntry>& entries,
                                bool firstConnect, CameraChanges& changes);
};

#endif // ZELOPROXYREPLY_H
