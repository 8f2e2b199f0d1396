#ifndef ZELOBACKUPREPLY_H
#define ZELOBACKUPREPLY_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/zeloenum.h"

// Parsing of the recorder's replies on the backup channel, and the local
// name of a downloaded file. Pure functions on bytes already received, so
// they can be tested and fuzzed without sockets.
//
// A text reply is one line: the echoed command, then its values, separated
// by blanks. Several blanks count as one; the line end belongs to no token;
// a number that does not parse reads as 0. Every parser returns ERR_NONE or
// ERR_INVALID_RESPONSE (no echo, or too few tokens, or a value that could
// not be used safely).
class ZeloBackupReply
{
public:
    // The largest content reply accepted when the recorder did not say how
    // large the file is (the file name reply normally bounds it).
    static constexpr qint64 kMaxContentBytes = Q_INT64_C(64) * 1024 * 1024 * 1024;
    // Backup session ids and file names travel back to the recorder in
    // request lines; longer or unprintable ones are refused.
    static constexpr int kMaxIdLength = 128;

    static QStringList tokens(const QByteArray& reply);

    // "backup_video_for_camera" <backup session id> <error code>
    static ZeloEnum::eErrorType parseStart(const QByteArray& reply, QString& backupSessionId, int& errorCode);
    // "backup_get_state" <state> <error code>
    static ZeloEnum::eErrorType parseState(const QByteArray& reply, int& state, int& errorCode);
    // "backup_get_file_name" <error code> <size> <more files> <name>
    static ZeloEnum::eErrorType parseFileName(const QByteArray& reply, int& errorCode, qint64& size, int& more,
                                              QString& name);
    // "backup_download_complete" <error code>
    static ZeloEnum::eErrorType parseDownloadComplete(const QByteArray& reply, int& errorCode);
    // "backup_completed"
    static ZeloEnum::eErrorType parseCompleted(const QByteArray& reply);
    // "backup_cancel" <result> (command channel)
    static ZeloEnum::eErrorType parseCancel(const QByteArray& reply, int& result);

    // The header of a content reply as ZeloChannel::readHeader delivers it:
    // "backup_get_file_content" <error code> <length>, ended by the blank
    // that the raw bytes follow. A header ended by a line feed is a refusal.
    // The length must lie in 1..maxLength.
    static ZeloEnum::eErrorType parseContentHeader(const QByteArray& header, qint64 maxLength, int& errorCode,
                                                   qint64& length);

    // The part of a recorder-chosen file name that may name a local file:
    // the last path element, without control characters or path
    // separators, at most 200 characters; "backup" when nothing is left.
    static QString safeFileName(const QString& reported);

    // Whether a token may travel back in a request line.
    static bool isSafeToken(const QString& token);
};

#endif // ZELOBACKUPREPLY_H
