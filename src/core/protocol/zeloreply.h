#ifndef ZELOREPLY_H
#define ZELOREPLY_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "base/zeloenum.h"

// Parsing of the recorder's replies on the command channel. Pure functions on
// bytes already received, so they can be tested and fuzzed without sockets.
class ZeloReply
{
public:
    // A text reply: UTF-8, trimmed, split at blanks with empty parts dropped.
    static QStringList tokens(const QByteArray& reply);

    // Checks the echo and the token count of a text reply: ERR_NONE, or
    // ERR_INVALID_RESPONSE when there are no tokens, token 0 is not
    // `command`, or fewer than `minTokens` tokens arrived.
    static ZeloEnum::eErrorType checkEcho(const QStringList& tokens, const QString& command, int minTokens);

    // The length header of a binary block: decimal digits from the first
    // byte, then one blank. Returns the number of header bytes (digits plus
    // the blank) and the length, 0 while the header is still incomplete, or
    // -1 when the bytes can never form a valid header.
    static int parseBlockHeader(const QByteArray& bytes, qint64& length);

    // One camera of a camera list.
    struct CameraEntry {
        int number = 0;
        QString nameToken;   // as sent: blanks encoded as "%20"
        int type = 0;        // 0 analog, 1 IP camera
        int permission = 0;  // ZeloEnum::ePermissionType
        int ext1 = 0;
        int ext2 = 0;
        bool valid = false;  // number >= 0, type and permission in range
    };
    static constexpr int kMaxCameras = 128;

    // Parses the tokens of a get_camera_info reply (echo already checked):
    // token 1 is the count N (0..128), then 6 tokens per camera. A count out
    // of range, or fewer tokens than the count announces, is
    // ERR_INVALID_RESPONSE; entries with a number that is negative or no
    // number, or a type or permission out of range, come back with
    // valid == false.
    static ZeloEnum::eErrorType parseCameraList(const QStringList& tokens, int& count, QVector<CameraEntry>& entries);

    // The display form of a name token: every "%20" becomes one blank.
    static QString displayName(const QString& token);

    // Decimal conversion where text that is not a number reads as 0.
    static int toInt(const QString& s);
    static qint64 toInt64(const QString& s);
};

#endif // ZELOREPLY_H
