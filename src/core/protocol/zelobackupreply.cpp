/*
 * Parses the recorder's replies on the backup channel into values, and turns a recorder-chosen
 * file name into a local one. Each parser splits the reply with tokens, checks the echoed command
 * and a minimum token count with echoed, and only then writes its out-parameters. On
 * ERR_INVALID_RESPONSE the outputs therefore keep what the caller had, except in
 * parseContentHeader, which zeroes them first. Numbers go through toInt and toInt64, and a token
 * that will travel back to the recorder must pass isSafeToken.
 */
#include "protocol/zelobackupreply.h"

using namespace ZeloEnum;

namespace {

// A failed parse reads as 0, so "abc" or "" gives 0, and the caller cannot tell it from a real
// zero.
qint64 toInt64(const QString& s)
{
    return s.toLongLong(nullptr, 10);
}

int toInt(const QString& s)
{
    return s.toInt(nullptr, 10);
}

// With minTokens of at least 1, a true result also means t.at(minTokens - 1) is in range for the
// caller, and an empty list fails the size check before first() is touched.
bool echoed(const QStringList& t, const char* command, int minTokens)
{
    return t.size() >= minTokens && t.first() == QLatin1String(command);
}

} // namespace

QStringList ZeloBackupReply::tokens(const QByteArray& reply)
{
    QByteArray line = reply;
    // Strips any run of trailing CR and LF, so "backup_completed\r\n" becomes "backup_completed"
    // and the last value never carries a line end.
    while (!line.isEmpty() && (line.endsWith('\n') || line.endsWith('\r')))
        line.chop(1);
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool ZeloBackupReply::isSafeToken(const QString& token)
{
    // Blank, tab, CR, LF and other controls are all at or below 0x20, so a passing token cannot
    // split or end the request line it is put into.
    if (token.isEmpty() || token.size() > kMaxIdLength)
        return false;
    for (const QChar c : token) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

eErrorType ZeloBackupReply::parseStart(const QByteArray& reply, QString& backupSessionId, int& errorCode)
{
    const QStringList t = tokens(reply);
    // t.at(1) and t.at(2) exist because echoed required three tokens.
    if (!echoed(t, "backup_video_for_camera", 3) || !isSafeToken(t.at(1)))
        return ERR_INVALID_RESPONSE;
    backupSessionId = t.at(1);
    errorCode = toInt(t.at(2));
    return ERR_NONE;
}

eErrorType ZeloBackupReply::parseState(const QByteArray& reply, int& state, int& errorCode)
{
    const QStringList t = tokens(reply);
    if (!echoed(t, "backup_get_state", 3))
        return ERR_INVALID_RESPONSE;
    state = toInt(t.at(1));
    errorCode = toInt(t.at(2));
    return ERR_NONE;
}

eErrorType ZeloBackupReply::parseFileName(const QByteArray& reply, int& errorCode, qint64& size, int& more,
                                          QString& name)
{
    const QStringList t = tokens(reply);
    if (!echoed(t, "backup_get_file_name", 5))
        return ERR_INVALID_RESPONSE;
    // The name is the fifth token only, so a name containing blanks is cut to its first word and
    // any later tokens are ignored.
    const QString reported = t.at(4).simplified();
    if (!isSafeToken(reported))
        return ERR_INVALID_RESPONSE;
    errorCode = toInt(t.at(1));
    size = toInt64(t.at(2));
    more = toInt(t.at(3));
    name = reported;
    return ERR_NONE;
}

eErrorType ZeloBackupReply::parseDownloadComplete(const QByteArray& reply, int& errorCode)
{
    const QStringList t = tokens(reply);
    if (!echoed(t, "backup_download_complete", 2))
        return ERR_INVALID_RESPONSE;
    errorCode = toInt(t.at(1));
    return ERR_NONE;
}

eErrorType ZeloBackupReply::parseCompleted(const QByteArray& reply)
{
    const QStringList t = tokens(reply);
    return echoed(t, "backup_completed", 1) ? ERR_NONE : ERR_INVALID_RESPONSE;
}

eErrorType ZeloBackupReply::parseCancel(const QByteArray& reply, int& result)
{
    const QStringList t = tokens(reply);
    if (!echoed(t, "backup_cancel", 2))
        return ERR_INVALID_RESPONSE;
    result = toInt(t.at(1));
    return ERR_NONE;
}

eErrorType ZeloBackupReply::parseContentHeader(const QByteArray& header, qint64 maxLength, int& errorCode,
                                               qint64& length)
{
    errorCode = 0;
    length = 0;
    // A refusal ends with a line feed instead of the blank, and it fails here before any token is
    // read.
    if (!header.endsWith(' '))
        return ERR_INVALID_RESPONSE;
    const QStringList t = tokens(header);
    if (t.size() != 3 || t.first() != QLatin1String("backup_get_file_content"))
        return ERR_INVALID_RESPONSE;
    bool ok = false;
    // Unlike the text replies, the length is parsed strictly: "12x" or "" fails instead of reading
    // as 0. With maxLength 1000, only values 1..1000 pass, and 0 is refused.
    const qint64 announced = t.at(2).toLongLong(&ok, 10);
    if (!ok || announced < 1 || announced > maxLength)
        return ERR_INVALID_RESPONSE;
    errorCode = toInt(t.at(1));
    length = announced;
    return ERR_NONE;
}

QString ZeloBackupReply::safeFileName(const QString& reported)
{
    // The later of the two separators wins. With neither present, lastIndexOf gives -1 and mid(0)
    // keeps the whole name, so "a\b/c.mp4" yields "c.mp4".
    const int slash = qMax(reported.lastIndexOf(QLatin1Char('/')), reported.lastIndexOf(QLatin1Char('\\')));
    QString base = reported.mid(slash + 1);
    QString clean;
    clean.reserve(base.size());
    for (const QChar c : std::as_const(base)) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            continue;
        clean.append(c);
    }
    // Trimmed before the cut, so leading and trailing blanks do not count toward the 200
    // characters.
    clean = clean.trimmed().left(200);
    // Empty, "." or ".." would name no file or a directory, so they become "backup".
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QStringLiteral("backup");
    return clean;
}
