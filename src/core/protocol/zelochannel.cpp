#include "protocol/zelochannel.h"

#include <algorithm>
#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <new>

#if defined(Q_OS_UNIX)
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

#include "protocol/zeloreply.h"

namespace {

QMutex gTimeoutsMutex;
ZeloChannel::Timeouts gTimeouts;

// Waits are cut into slices so that an abort request is noticed quickly.
const int kSliceMs = 50;
// Wait slices that queued bytes below the low-water mark may sit unread.
const int kIdleSlicesBeforeTakingIn = 4;

bool aborted(const ZeloChannel::AbortCheck& abort)
{
    return abort && abort();
}

int sliceOf(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    if (left < 0)
        return kSliceMs;
    return int(qMin<qint64>(left, kSliceMs));
}

// The socket's receive low-water mark: while it is raised, a wait for
// readable data ends only once that many bytes are queued (or the peer
// closed, or an error), so the rest of a reply whose length is known costs
// one wait instead of one per arriving segment. Back to one byte when it
// goes out of scope. A no-op on devices without a socket descriptor.
class ReceiveLowWater
{
public:
    explicit ReceiveLowWater(QIODevice* device)
    {
#if defined(Q_OS_UNIX) && defined(SO_RCVLOWAT)
        if (auto* socket = qobject_cast<QAbstractSocket*>(device))
            fd = int(socket->socketDescriptor());
#else
        Q_UNUSED(device)
#endif
    }
    ~ReceiveLowWater() { raise(1); }
    ReceiveLowWater(const ReceiveLowWater&) = delete;
    ReceiveLowWater& operator=(const ReceiveLowWater&) = delete;

    // Waits end once `bytes` are queued, bounded by half the receive buffer
    // so that the mark can always be reached.
    void raise(qint64 bytes)
    {
#if defined(Q_OS_UNIX) && defined(SO_RCVLOWAT)
        if (fd < 0)
            return;
        int mark = 1;
        if (bytes > 1) {
            int buffer = 0;
            socklen_t size = sizeof(buffer);
            if (::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, &size) == 0 && buffer > 2)
                mark = int(std::clamp<qint64>(bytes, 1, buffer / 2));
        }
        if (mark == current)
            return;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &mark, sizeof(mark)) == 0)
            current = mark;
#else
        Q_UNUSED(bytes)
#endif
    }

    // Bytes the system holds for the socket that have not been read yet;
    // -1 when unknown.
    qint64 queued() const
    {
#if defined(Q_OS_UNIX) && defined(SO_RCVLOWAT)
        int n = 0;
        if (fd >= 0 && current > 1 && ::ioctl(fd, FIONREAD, &n) == 0)
            return n;
#endif
        return -1;
    }

private:
    int fd = -1;
    int current = 1;
};

} // namespace

ZeloChannel::Timeouts ZeloChannel::timeouts()
{
    QMutexLocker lock(&gTimeoutsMutex);
    return gTimeouts;
}

void ZeloChannel::setTimeouts(const Timeouts& t)
{
    QMutexLocker lock(&gTimeoutsMutex);
    gTimeouts = t;
}

bool ZeloChannel::connectSocket(QAbstractSocket* socket, const QString& host, quint16 port, const AbortCheck& abort,
                                int timeoutMs)
{
    socket->abort();
    socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    QDeadlineTimer deadline(timeoutMs >= 0 ? timeoutMs : timeouts().connectMs);
    while (socket->state() != QAbstractSocket::ConnectedState) {
        if (socket->state() == QAbstractSocket::UnconnectedState)
            return false;
        if (deadline.hasExpired() || aborted(abort)) {
            socket->abort();
            return false;
        }
        socket->waitForConnected(sliceOf(deadline));
    }
    return true;
}

bool ZeloChannel::sendAll(QIODevice* device, const QByteArray& data, const AbortCheck& abort, int timeoutMs)
{
    if (data.isEmpty())
        return false;
    auto* socket = qobject_cast<QAbstractSocket*>(device);
    if (socket && socket->state() != QAbstractSocket::ConnectedState)
        return false;
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const qint64 n = device->write(p, left);
        if (n < 0)
            return false;
        p += n;
        left -= n;
    }
    // Hand the bytes to the system now; waiting is only for what it
    // cannot take at once.
    if (socket)
        socket->flush();
    QDeadlineTimer deadline(timeoutMs >= 0 ? timeoutMs : timeouts().ioMs);
    while (device->bytesToWrite() > 0) {
        if (deadline.hasExpired() || aborted(abort))
            return false;
        if (!device->waitForBytesWritten(sliceOf(deadline))) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                return false;
        }
    }
    return true;
}

bool ZeloChannel::waitMore(QIODevice* device, int ms)
{
    if (device->waitForReadyRead(ms))
        return true;
    // A socket that timed out may still deliver; anything else has ended.
    auto* socket = qobject_cast<QAbstractSocket*>(device);
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

ZeloChannel::LineResult ZeloChannel::readLine(QIODevice* device, int maxBytes, QByteArray& line, const AbortCheck& abort,
                                              int timeoutMs)
{
    line.clear();
    bool tooLong = false;
    qint64 consumed = 0;
    const int ioMs = timeoutMs >= 0 ? timeoutMs : timeouts().ioMs;
    QDeadlineTimer deadline(ioMs);
    for (;;) {
        const qint64 avail = device->bytesAvailable();
        if (avail > 0) {
            const QByteArray peeked = device->peek(qMin<qint64>(avail, 65536));
            const int nl = peeked.indexOf('\n');
            const QByteArray chunk = device->read(nl >= 0 ? nl + 1 : peeked.size());
            consumed += chunk.size();
            if (!tooLong) {
                if (line.size() + chunk.size() > maxBytes) {
                    tooLong = true;
                    line.clear();
                } else {
                    line += chunk;
                }
            }
            if (nl >= 0)
                return tooLong ? LineTooLong : LineOk;
            if (consumed > qMax<qint64>(maxBytes, kMaxDiscardBytes))
                break;   // no line end in sight: the channel is lost
            deadline.setRemainingTime(ioMs);   // progress: a new wait begins
            continue;
        }
        if (aborted(abort) || deadline.hasExpired())
            break;
        if (!waitMore(device, sliceOf(deadline)) && device->bytesAvailable() <= 0)
            break;
    }
    line.clear();
    return LineFailed;
}

void ZeloChannel::drain(QIODevice* device)
{
    while (device->bytesAvailable() > 0) {
        if (device->read(65536).isEmpty())
            break;
    }
}

ZeloEnum::eErrorType ZeloChannel::readBlock(QIODevice* device, qint64 maxLength, unsigned char** data, int& length,
                                           BlockInfo& info, const AbortCheck& abort, bool moreFollow, int stallMs)
{
    *data = nullptr;
    length = 0;
    info = BlockInfo();
    // The first byte may take the full I/O time-out; after it, a pause may
    // last at most stallMs.
    const int firstMs = timeouts().ioMs;
    const int ioMs = stallMs >= 0 ? qMin(stallMs, firstMs) : firstMs;
    QDeadlineTimer deadline(firstMs);

    auto waitForData = [&]() -> bool {
        while (device->bytesAvailable() <= 0) {
            if (aborted(abort) || deadline.hasExpired())
                return false;
            if (!waitMore(device, sliceOf(deadline)) && device->bytesAvailable() <= 0)
                return false;
        }
        return true;
    };

    // Header: digits and one blank, possibly spread over several segments.
    int headerBytes = 0;
    qint64 announced = 0;
    for (;;) {
        if (!waitForData())
            return ZeloEnum::ERR_RECEIVE_FAILED;
        const QByteArray peeked = device->peek(64);
        if (info.firstBytes.isEmpty())
            info.firstBytes = peeked;
        headerBytes = ZeloReply::parseBlockHeader(peeked, announced);
        if (headerBytes != 0)
            break;
        if (peeked.size() >= 64) {   // no blank within 64 bytes
            headerBytes = -1;
            break;
        }
        // Wait for the rest of the header; anything at all counts as progress.
        deadline.setRemainingTime(ioMs);
        const qint64 before = device->bytesAvailable();
        while (device->bytesAvailable() == before) {
            if (aborted(abort))
                return ZeloEnum::ERR_RECEIVE_FAILED;
            if (deadline.hasExpired()) {
                info.stalled = true;
                return ZeloEnum::ERR_RECEIVE_FAILED;
            }
            if (!waitMore(device, sliceOf(deadline)) && device->bytesAvailable() == before)
                return ZeloEnum::ERR_RECEIVE_FAILED;
        }
        deadline.setRemainingTime(ioMs);
    }
    if (headerBytes < 0) {
        // A whole text line (a refusal) keeps the channel in step when
        // nothing but the next reply follows it.
        const int end = device->peek(4096).indexOf('\n');
        if (end >= 0) {
            device->read(end + 1);
            info.inStep = moreFollow || device->bytesAvailable() == 0;
        }
        if (!info.inStep)
            drain(device);
        return ZeloEnum::ERR_INVALID_RESPONSE;
    }
    info.announced = announced;
    device->read(headerBytes);
    if (announced < 1 || announced > maxLength) {
        // "0 " with nothing after it is how a recorder says it has nothing.
        info.noFrame = announced == 0 && headerBytes == 2 && (moreFollow || device->bytesAvailable() == 0);
        info.inStep = info.noFrame;
        info.badLength = !info.noFrame;
        if (!info.noFrame)
            drain(device);
        return ZeloEnum::ERR_INVALID_RESPONSE;
    }

    auto* buffer = new (std::nothrow) unsigned char[static_cast<size_t>(announced)];
    if (!buffer) {
        drain(device);
        return ZeloEnum::ERR_NO_MEMORY;
    }
    qint64 got = 0;
    deadline.setRemainingTime(ioMs);
    ReceiveLowWater lowWater(device);
    // Waits for the rest of the payload in one go: bytes the system queued
    // below the low-water mark count as progress for the stall limit. Bytes
    // that sit queued without company for a while are taken in at once
    // (the mark is lowered), whatever keeps the rest from coming.
    auto waitForPayload = [&]() -> bool {
        if (device->bytesAvailable() > 0)
            return true;
        lowWater.raise(announced - got);
        qint64 seen = 0;
        int idleSlices = 0;
        while (device->bytesAvailable() <= 0) {
            if (aborted(abort) || deadline.hasExpired())
                return false;
            const bool more = waitMore(device, sliceOf(deadline));
            if (device->bytesAvailable() > 0)
                break;
            if (!more)
                return false;
            const qint64 queued = lowWater.queued();
            if (queued > seen) {
                seen = queued;
                idleSlices = 0;
                deadline.setRemainingTime(ioMs);
            } else if (queued > 0 && ++idleSlices >= kIdleSlicesBeforeTakingIn) {
                lowWater.raise(1);
            }
        }
        return true;
    };
    while (got < announced) {
        if (!waitForPayload()) {
            info.stalled = true;
            delete[] buffer;
            return ZeloEnum::ERR_RECEIVE_FAILED;
        }
        const qint64 n = device->read(reinterpret_cast<char*>(buffer) + got, announced - got);
        if (n < 0) {
            delete[] buffer;
            return ZeloEnum::ERR_RECEIVE_FAILED;
        }
        if (n > 0)
            deadline.setRemainingTime(ioMs);
        got += n;
    }
    // Bytes beyond the announced end mean the reply did not match its header.
    if (!moreFollow && device->bytesAvailable() > 0) {
        drain(device);
        delete[] buffer;
        return ZeloEnum::ERR_INVALID_RESPONSE;
    }
    *data = buffer;
    length = int(announced);
    return ZeloEnum::ERR_NONE;
}

ZeloChannel::HeaderResult ZeloChannel::readHeader(QIODevice* device, int blanks, int maxBytes, QByteArray& header,
                                                  const AbortCheck& abort)
{
    header.clear();
    const int ioMs = timeouts().ioMs;
    QDeadlineTimer deadline(ioMs);
    qint64 seen = 0;   // bytes already looked at, all still unread
    for (;;) {
        const QByteArray peeked = device->peek(maxBytes);
        int found = 0;
        for (int i = 0; i < peeked.size(); ++i) {
            const char c = peeked.at(i);
            if (c == '\n' || (c == ' ' && ++found == blanks)) {
                header = device->read(i + 1);
                return header.size() == i + 1 ? HeaderOk : HeaderFailed;
            }
        }
        if (peeked.size() >= maxBytes)
            return HeaderTooLong;
        if (peeked.size() > seen) {
            seen = peeked.size();
            deadline.setRemainingTime(ioMs);   // progress: a new wait begins
        }
        if (aborted(abort) || deadline.hasExpired())
            return HeaderFailed;
        if (!waitMore(device, sliceOf(deadline)) && device->bytesAvailable() <= seen)
            return HeaderFailed;
    }
}

qint64 ZeloChannel::readSome(QIODevice* device, char* buffer, qint64 maxBytes, const AbortCheck& abort)
{
    if (maxBytes <= 0)
        return -1;
    QDeadlineTimer deadline(timeouts().ioMs);
    for (;;) {
        // Looked at even with data waiting: a stop means no more reads.
        if (aborted(abort))
            return 0;
        if (device->bytesAvailable() > 0)
            break;
        if (deadline.hasExpired())
            return -1;
        if (!waitMore(device, sliceOf(deadline)) && device->bytesAvailable() <= 0)
            return -1;
    }
    const qint64 n = device->read(buffer, maxBytes);
    return n > 0 ? n : -1;
}
