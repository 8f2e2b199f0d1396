#ifndef ZELORTSPREPLY_H
#define ZELORTSPREPLY_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One RTSP 1.0 reply (RFC 2326 7) from a camera: framing out of the bytes
// of the control connection, and the values the client reads from it.
// Works on bytes only, so that it can be fed anything without a socket.
//
// Framing: the status line and headers up to the first empty line (lines
// end with CR LF, a lone LF or a lone CR), then exactly Content-Length
// bytes of body. Both parts are bounded; a reply that breaks a bound or the
// grammar is Invalid, never a reason to read on without end.
//
// A struct with public fields: it is the reply as parsed, a plain value that
// keeps no invariant; any field values make a reply the functions below can
// read. Made and read on one thread (the RTSP stream's, or a test's).
struct ZeloRtspReply
{
    static constexpr int kMaxHeaderBytes = 16384;
    static constexpr int kMaxBodyBytes = 65536;
    static constexpr int kMaxReplyBytes = kMaxHeaderBytes + kMaxBodyBytes;
    static constexpr int kMaxSessionIdLength = 256;

    enum Framing {
        Incomplete,   // more bytes are needed; nothing was taken
        Complete,     // one reply was taken off the input and parsed
        Skipped,      // an interleaved binary frame ('$', RFC 2326 10.12) or a request
                      // from the server was taken and passed over
        Invalid       // the input cannot be a reply; the caller gives up on the connection
    };

    // Takes the reply at the start of `input` (leading empty lines are
    // skipped) and parses it into `reply`.
    static Framing take(QByteArray& input, ZeloRtspReply& reply);

    // Parses one whole reply (header block, blank line, body). False when
    // the status line or a header is malformed.
    bool parse(const QByteArray& bytes);

    // The first header of that name (compared without regard to case),
    // trimmed; empty when absent.
    QString header(const QString& name) const;
    bool hasHeader(const QString& name) const;

    bool isSuccess() const { return status >= 200 && status <= 299; }

    // CSeq; -1 when absent or not a number.
    int cseq() const;

    // Session (RFC 2326 12.37): the id before any ';', and the timeout
    // parameter in seconds (-1 when not given). The id is empty when absent;
    // `sessionValid` is false for an id that could not safely be sent back
    // (empty, too long, blanks or control characters).
    QString sessionId() const;
    int sessionTimeout() const;
    bool sessionValid() const;

    // From the first transport of the Transport header (RFC 2326 12.39):
    // the server's RTP and RTCP ports (0 when not given; a single port n
    // means n and n + 1) and the SSRC (hasSsrc false when not given).
    void serverPorts(int& rtpPort, int& rtcpPort) const;
    bool transportSsrc(quint32& ssrc) const;

    int status = 0;
    QString reason;
    QString version;
    QList<QPair<QString, QString>> headers;
    QByteArray body;
};

#endif // ZELORTSPREPLY_H
