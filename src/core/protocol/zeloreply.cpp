#include "protocol/zeloreply.h"

QStringList ZeloReply::tokens(const QByteArray& reply)
{
    // The text ends at a NUL byte, whichever Qt converts it (Qt 5's
    // conversion stopped there, Qt 6's goes on).
    const int nul = reply.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? reply : reply.left(nul)).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

ZeloEnum::eErrorType ZeloReply::checkEcho(const QStringList& t, const QString& command, int minTokens)
{
    if (t.isEmpty() || t.first() != command || t.size() < minTokens)
        return ZeloEnum::ERR_INVALID_RESPONSE;
    return ZeloEnum::ERR_NONE;
}

int ZeloReply::parseBlockHeader(const QByteArray& bytes, qint64& length)
{
    length = 0;
    // Ten digits are more than any bounded length needs; more is garbage.
    const int kMaxDigits = 10;
    int i = 0;
    while (i < bytes.size() && i <= kMaxDigits) {
        const char c = bytes.at(i);
        if (c >= '0' && c <= '9') {
            length = length * 10 + (c - '0');
            ++i;
            continue;
        }
        if (c == ' ' && i > 0)
            return i + 1;
        return -1;
    }
    if (i > kMaxDigits)
        return -1;
    return 0;
}

ZeloEnum::eErrorType ZeloReply::parseCameraList(const QStringList& t, int& count, QVector<CameraEntry>& entries)
{
    entries.clear();
    count = 0;
    if (t.size() < 2)
        return ZeloEnum::ERR_INVALID_RESPONSE;
    bool ok = false;
    const int n = t.at(1).toInt(&ok, 10);
    if (!ok || n < 0 || n > kMaxCameras)
        return ZeloEnum::ERR_INVALID_RESPONSE;
    count = n;
    // A list that announces more cameras than it carries is refused whole:
    // reading on would mix tokens of unrelated cameras or run past the end.
    if (t.size() < 2 + 6 * n)
        return ZeloEnum::ERR_INVALID_RESPONSE;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int b = 2 + 6 * i;
        CameraEntry e;
        bool numberOk = false;
        e.number = t.at(b).toInt(&numberOk, 10);
        e.nameToken = t.at(b + 1);
        e.type = toInt(t.at(b + 2));
        e.permission = toInt(t.at(b + 3));
        e.ext1 = toInt(t.at(b + 4));
        e.ext2 = toInt(t.at(b + 5));
        // A number that does not parse would read as 0 and overwrite camera 0.
        e.valid = numberOk && e.number >= 0 && (e.type == 0 || e.type == 1) && (e.permission == 0 || e.permission == 1);
        entries.append(e);
    }
    return ZeloEnum::ERR_NONE;
}

QString ZeloReply::displayName(const QString& token)
{
    QString s = token;
    s.replace(QLatin1String("%20"), QLatin1String(" "));
    return s;
}

int ZeloReply::toInt(const QString& s)
{
    return s.toInt(nullptr, 10);
}

qint64 ZeloReply::toInt64(const QString& s)
{
    return s.toLongLong(nullptr, 10);
}
