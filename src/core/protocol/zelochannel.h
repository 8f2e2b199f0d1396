#ifndef ZELOCHANNEL_H
#define ZELOCHANNEL_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "base/zeloenum.h"

class QAbstractSocket;
class QIODevice;

// Blocking transfers on a recorder connection (command, audio and backup
// channels), each bounded by a deadline. Reads never take bytes of a
// following reply, and a reply that arrives in pieces is put together.
class ZeloChannel
{
public:
    struct Timeouts {
        int connectMs = 15000;   // TCP connect
        int ioMs = 20000;        // a write, or a read that makes no progress
        // A frame reply that stops part way: the wait for its next byte.
        // The frame is lost either way; the other streams of the recorder
        // wait behind it.
        int frameStallMs = 3000;
    };
    // Process-wide values; tests shorten them.
    static Timeouts timeouts();
    static void setTimeouts(const Timeouts& t);

    // Returns true when the caller wants the transfer abandoned (the owner
    // is being destroyed). Checked between short waits.
    using AbortCheck = std::function<bool()>;

    // Connects and waits; false on failure (the socket's error says why).
    // A timeoutMs of -1 (here and below) means the process-wide value.
    static bool connectSocket(QAbstractSocket* socket, const QString& host, quint16 port, const AbortCheck& abort = {},
                              int timeoutMs = -1);

    // Writes all bytes and waits until they are handed to the system.
    static bool sendAll(QIODevice* device, const QByteArray& data, const AbortCheck& abort = {}, int timeoutMs = -1);

    enum LineResult { LineOk, LineFailed, LineTooLong };
    // Reads one line of at most maxBytes bytes including its line feed. A
    // longer line is consumed to its end (so the channel stays in step) and
    // reported as LineTooLong with `line` empty; one that runs on past
    // kMaxDiscardBytes is a peer out of step (or no recorder at all) and
    // reported as LineFailed, so that a peer streaming bytes without a line
    // feed cannot hold the caller for ever.
    static constexpr int kMaxDiscardBytes = 1 << 20;
    static LineResult readLine(QIODevice* device, int maxBytes, QByteArray& line, const AbortCheck& abort = {},
                               int timeoutMs = -1);

    enum HeaderResult { HeaderOk, HeaderFailed, HeaderTooLong };
    // Reads the text header of a reply that raw bytes follow: everything up
    // to and including its `blanks`-th blank, or up to a line feed (a refusal
    // has no raw part), whichever comes first. Never consumes a byte beyond
    // that end, however the header was split into segments. HeaderTooLong
    // when neither end lies within `maxBytes` bytes (then nothing is read).
    static HeaderResult readHeader(QIODevice* device, int blanks, int maxBytes, QByteArray& header,
                                   const AbortCheck& abort = {});

    // Reads at least one and at most `maxBytes` bytes, waiting up to the I/O
    // time-out for the first. Returns the count, 0 when `abort` asked to
    // stop (then nothing is read, even if bytes are waiting), -1 when the
    // device failed or nothing arrived in time.
    static qint64 readSome(QIODevice* device, char* buffer, qint64 maxBytes, const AbortCheck& abort = {});

    struct BlockInfo {
        QByteArray firstBytes;     // what had arrived when the reply started (at most 64 bytes), for logs
        qint64 announced = 0;      // the length the header announced
        bool badLength = false;    // announced length outside the bounds
        bool noFrame = false;      // the two-byte "nothing to send" reply
        bool stalled = false;      // the payload stopped arriving
        // A malformed reply that was one whole text line (a refusal such as
        // "ERROR"), with nothing after it: the channel is still in step.
        bool inStep = false;
    };
    // Reads a length-prefixed block: decimal length, one blank, exactly that
    // many bytes. Returns ERR_NONE with a new[] buffer of `length` bytes that
    // the caller owns; ERR_RECEIVE_FAILED when the data stops or the device
    // fails; ERR_INVALID_RESPONSE for a malformed header, a length outside
    // 1..maxLength, or bytes past the announced end; ERR_NO_MEMORY when the
    // buffer cannot be had. On failure *data is null. With `moreFollow`
    // (requests sent back to back) the bytes after the block are the next
    // reply's: they are left alone, and a refusal line is taken alone.
    // Once the first byte of the reply is in, the rest must keep coming:
    // a pause longer than `stallMs` (-1: the I/O time-out) ends the read as
    // stalled.
    static ZeloEnum::eErrorType readBlock(QIODevice* device, qint64 maxLength, unsigned char** data, int& length,
                                          BlockInfo& info, const AbortCheck& abort = {}, bool moreFollow = false,
                                          int stallMs = -1);

    // Drops whatever has already arrived (after a malformed reply).
    static void drain(QIODevice* device);

private:
    // Waits up to `ms` for more data; false when the device can deliver no more.
    static bool waitMore(QIODevice* device, int ms);
};

#endif // ZELOCHANNEL_H
