#include "rtsp/zelortspreply.h"

#include <QStringList>

namespace {

// Index just past the empty line that ends the header block starting at
// `from`, -1 when it has not arrived yet, -2 when the block is too long.
// Lines end with CR LF, a lone LF or a lone CR (RFC 2326 15.1). A CR that is
// the last byte so far ends its line; should an LF follow later, a rescan
// takes it into the same line end, and after a block without a body the
// next take skips it as a leading line end.
int headerBlockEnd(const QByteArray& input, int from)
{
    const char* d = input.constData();
    const int size = input.size();
    int lineStart = from;
    for (int i = from; i < size; ++i) {
        if (d[i] != '\n' && d[i] != '\r')
            continue;
        const int end = (d[i] == '\r' && i + 1 < size && d[i + 1] == '\n') ? i + 2 : i + 1;
        if (end - from > ZeloRtspReply::kMaxHeaderBytes)
            return -2;
        if (i == lineStart)
            return end;
        lineStart = end;
        i = end - 1;
    }
    return size - from > ZeloRtspReply::kMaxHeaderBytes ? -2 : -1;
}

// The lines of a header block, empty ones kept; line ends as above.
QList<QByteArray> blockLines(const QByteArray& block)
{
    QList<QByteArray> lines;
    const char* d = block.constData();
    const int size = block.size();
    int lineStart = 0;
    for (int i = 0; i < size; ++i) {
        if (d[i] != '\n' && d[i] != '\r')
            continue;
        lines.append(block.mid(lineStart, i - lineStart));
        if (d[i] == '\r' && i + 1 < size && d[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < size)
        lines.append(block.mid(lineStart));
    return lines;
}

// A whole decimal number of at most `maxDigits` digits, else -1.
qint64 decimal(const QString& text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    qint64 v = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// The parameter `key` (without regard to case) of a ';'-separated list.
bool parameter(const QString& list, const QString& key, QString& value)
{
    const QStringList parts = list.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (QStringView(part).left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            value = part.mid(eq + 1).trimmed();
            return true;
        }
    }
    return false;
}

enum BlockKind { BlockReply, BlockRequest, BlockBad };

// Parses a header block. A request from the server (a request line ending in
// RTSP/1.x instead of a status line) has its headers read as well, so that
// it can be framed and passed over.
BlockKind parseHeaderBlock(const QByteArray& block, ZeloRtspReply& reply)
{
    BlockKind kind = BlockBad;
    const QList<QByteArray> lines = blockLines(block);
    bool statusSeen = false;
    for (const QByteArray& line : lines) {
        if (!statusSeen) {
            if (line.isEmpty())
                continue;
            // RTSP/1.0 <3-digit status> <reason>
            const QString text = QString::fromLatin1(line);
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() == 3 && words.at(2).startsWith(QLatin1String("RTSP/1."), Qt::CaseInsensitive)
                && !words.at(0).startsWith(QLatin1String("RTSP/"), Qt::CaseInsensitive)) {
                kind = BlockRequest;
                statusSeen = true;
                continue;
            }
            if (words.size() < 2 || !words.at(0).startsWith(QLatin1String("RTSP/1."), Qt::CaseInsensitive))
                return BlockBad;
            const qint64 status = decimal(words.at(1), 3);
            if (status < 100 || status > 599)
                return BlockBad;
            reply.version = words.at(0);
            reply.status = int(status);
            reply.reason = text.section(QLatin1Char(' '), 2, -1, QString::SectionSkipEmpty).trimmed();
            kind = BlockReply;
            statusSeen = true;
            continue;
        }
        if (line.isEmpty())
            break;
        if ((line.at(0) == ' ' || line.at(0) == '\t')) {
            // A folded continuation of the previous header.
            if (!reply.headers.isEmpty())
                reply.headers.last().second += QLatin1Char(' ') + QString::fromLatin1(line).trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;   // not a header; ignored
        reply.headers.append(qMakePair(QString::fromLatin1(line.left(colon)).trimmed(),
                                       QString::fromLatin1(line.mid(colon + 1)).trimmed()));
    }
    return statusSeen ? kind : BlockBad;
}

// The body length the headers announce: 0 without Content-Length, -1 when
// it is malformed, above the bound, or given twice with different values.
int contentLength(const ZeloRtspReply& reply)
{
    qint64 length = 0;
    bool seen = false;
    for (const auto& h : reply.headers) {
        if (h.first.compare(QLatin1String("Content-Length"), Qt::CaseInsensitive) != 0)
            continue;
        const qint64 v = decimal(h.second, 9);
        if (v < 0 || v > ZeloRtspReply::kMaxBodyBytes || (seen && v != length))
            return -1;
        length = v;
        seen = true;
    }
    return int(length);
}

} // namespace

ZeloRtspReply::Framing ZeloRtspReply::take(QByteArray& input, ZeloRtspReply& reply)
{
    int pos = 0;
    while (pos < input.size() && (input.at(pos) == '\r' || input.at(pos) == '\n'))
        ++pos;
    if (pos > 0) {
        input.remove(0, pos);
        pos = 0;
    }
    if (input.isEmpty())
        return Incomplete;

    if (input.at(0) == '$') {
        if (input.size() < 4)
            return Incomplete;
        const int length = (quint8(input.at(2)) << 8) | quint8(input.at(3));
        if (input.size() < 4 + length)
            return Incomplete;
        input.remove(0, 4 + length);
        return Skipped;
    }

    const int headerEnd = headerBlockEnd(input, 0);
    if (headerEnd == -2)
        return Invalid;
    if (headerEnd < 0)
        return Incomplete;
    ZeloRtspReply parsed;
    const BlockKind kind = parseHeaderBlock(input.left(headerEnd), parsed);
    if (kind == BlockBad)
        return Invalid;
    const int length = contentLength(parsed);
    if (length < 0)
        return Invalid;
    if (input.size() - headerEnd < length)
        return Incomplete;
    if (kind == BlockRequest) {
        input.remove(0, headerEnd + length);
        return Skipped;
    }
    parsed.body = input.mid(headerEnd, length);
    input.remove(0, headerEnd + length);
    reply = parsed;
    return Complete;
}

bool ZeloRtspReply::parse(const QByteArray& bytes)
{
    *this = ZeloRtspReply();
    int start = 0;
    while (start < bytes.size() && (bytes.at(start) == '\r' || bytes.at(start) == '\n'))
        ++start;
    const int headerEnd = headerBlockEnd(bytes, start);
    if (headerEnd == -2)
        return false;
    const int end = headerEnd < 0 ? bytes.size() : headerEnd;
    if (parseHeaderBlock(bytes.mid(start, end - start), *this) != BlockReply)
        return false;
    if (contentLength(*this) < 0)
        return false;
    body = bytes.mid(end, kMaxBodyBytes);
    return true;
}

QString ZeloRtspReply::header(const QString& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QString();
}

bool ZeloRtspReply::hasHeader(const QString& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int ZeloRtspReply::cseq() const
{
    const qint64 v = decimal(header(QStringLiteral("CSeq")), 9);
    return int(v);
}

QString ZeloRtspReply::sessionId() const
{
    return header(QStringLiteral("Session")).section(QLatin1Char(';'), 0, 0).trimmed();
}

bool ZeloRtspReply::sessionValid() const
{
    const QString id = sessionId();
    if (id.isEmpty() || id.size() > kMaxSessionIdLength)
        return false;
    for (QChar c : id) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}

int ZeloRtspReply::sessionTimeout() const
{
    const QString value = header(QStringLiteral("Session"));
    const int semicolon = value.indexOf(QLatin1Char(';'));
    QString timeout;
    if (semicolon < 0 || !parameter(value.mid(semicolon + 1), QStringLiteral("timeout"), timeout))
        return -1;
    return int(decimal(timeout, 9));
}

void ZeloRtspReply::serverPorts(int& rtpPort, int& rtcpPort) const
{
    rtpPort = 0;
    rtcpPort = 0;
    const QString first = header(QStringLiteral("Transport")).section(QLatin1Char(','), 0, 0);
    QString ports;
    if (!parameter(first, QStringLiteral("server_port"), ports))
        return;
    const int dash = ports.indexOf(QLatin1Char('-'));
    const qint64 rtp = decimal(dash < 0 ? ports : ports.left(dash).trimmed(), 5);
    if (rtp < 1 || rtp > 65535)
        return;
    qint64 rtcp = rtp + 1;
    if (dash >= 0)
        rtcp = decimal(ports.mid(dash + 1).trimmed(), 5);
    if (rtcp < 1 || rtcp > 65535)
        return;
    rtpPort = int(rtp);
    rtcpPort = int(rtcp);
}

bool ZeloRtspReply::transportSsrc(quint32& ssrc) const
{
    const QString first = header(QStringLiteral("Transport")).section(QLatin1Char(','), 0, 0);
    QString value;
    if (!parameter(first, QStringLiteral("ssrc"), value) || value.isEmpty() || value.size() > 8)
        return false;
    quint32 v = 0;
    for (QChar c : value) {
        const int digit = QByteArray("0123456789abcdef").indexOf(char(c.toLower().unicode() & 0x7F));
        if (c.unicode() > 0x7F || digit < 0)
            return false;
        v = (v << 4) | quint32(digit);
    }
    ssrc = v;
    return true;
}
