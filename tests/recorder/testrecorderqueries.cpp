/*
 * Installs two query handlers on a TestRecorder and runs an optional loopback web server.
 * get_camera_activity replies with a length-prefixed block from activityBlock, a deterministic
 * byte sequence that a test can rebuild from the same arguments. backup_estimate_size sums the
 * per-camera sizes from setEstimate over the cameras whose bits are set in the request mask. The
 * sample limit and the estimates are guarded by `mutex`, because the handlers run on the
 * recorder's thread. closedPort is separate from the rest and hands out a loopback port that
 * refuses connections.
 */
#include "testrecorderqueries.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QMutexLocker>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include "testrecorder.h"

namespace {
const QByteArray kError("ERROR\n");
} // namespace

TestRecorderQueries::TestRecorderQueries(TestRecorder* r)
    : recorder(r)
{
    recorder->setHandler(QStringLiteral("get_camera_activity"), [this](const QStringList& t) {
        // get_camera_activity sid camera start duration samples
        if (t.size() < 6)
            return kError;
        // One flag per numeric argument; any parse failure refuses the request.
        bool ok[4] = {false, false, false, false};
        const int camera = t.at(2).toInt(&ok[0]);
        const qint64 start = t.at(3).toLongLong(&ok[1]);
        const int duration = t.at(4).toInt(&ok[2]);
        const int samples = t.at(5).toInt(&ok[3]);
        int limit = 0;
        {
            QMutexLocker lock(&mutex);
            // Copies the limit and releases the lock before building the payload.
            limit = maxSamples;
        }
        // A bad request gets the empty block "0 " rather than ERROR. With the default limit, both
        // 0 and 86401 samples are refused.
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || samples < 1 || samples > limit)
            return QByteArray("0 ");
        const QByteArray payload = activityBlock(camera, start, duration, samples);
        // For example, 4 samples give "4 " followed by four bytes, with no line end.
        return QByteArray::number(payload.size()) + ' ' + payload;
    });
    recorder->setHandler(QStringLiteral("backup_estimate_size"), [this](const QStringList& t) {
        // backup_estimate_size sid mask time duration
        if (t.size() < 5)
            return kError;
        bool ok = false;
        // Only the mask is read; the time and duration must be present but are ignored.
        const qint64 mask = t.at(2).toLongLong(&ok);
        if (!ok)
            return kError;
        qint64 total = 0;
        QMutexLocker lock(&mutex);
        // Only cameras 0 to 62 are checked. Mask 5 sums cameras 0 and 2, and a camera with no
        // estimate adds 0.
        for (int camera = 0; camera <= 62; ++camera) {
            // Cameras below 32 are tested with cameraBit, the client's form of the bit; higher
            // ones with a plain 64-bit shift.
            if (mask & (camera < 32 ? cameraBit(camera) : qint64(quint64(1) << camera)))
                total += estimates.value(camera, 0);
        }
        return QByteArray("backup_estimate_size ") + QByteArray::number(total) + '\n';
    });
}

TestRecorderQueries::~TestRecorderQueries()
{
    stopWebServer();
}

QByteArray TestRecorderQueries::activityBlock(int camera, qint64 startTime, int durationSecs, int samples)
{
    QByteArray block(samples, '\0');
    // The seed mixes camera, start time and duration, so changing any one of them changes the
    // bytes.
    quint32 x = quint32(camera) * 2654435761u ^ quint32(startTime) ^ (quint32(durationSecs) << 7);
    for (int i = 0; i < samples; ++i) {
        // Each sample is the top byte of the state after one linear congruential step.
        x = x * 1103515245u + 12345u;
        block[i] = char(x >> 24);
    }
    return block;
}

void TestRecorderQueries::setMaxActivitySamples(int samples)
{
    QMutexLocker lock(&mutex);
    maxSamples = samples;
}

void TestRecorderQueries::setEstimate(int camera, qint64 bytes)
{
    QMutexLocker lock(&mutex);
    estimates.insert(camera, bytes);
}

qint64 TestRecorderQueries::cameraBit(int camera)
{
    // The shift is done in 32 bits and then sign-extended, so camera 31 gives a negative value
    // with all upper bits set.
    return qint64(qint32(quint32(1) << camera));
}

quint16 TestRecorderQueries::startWebServer(quint16 port)
{
    if (!web) {
        // Created once and parented to this object; later calls reuse it.
        web = new QTcpServer(this);
        connect(web, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one signal can stand for several.
            while (web->hasPendingConnections()) {
                QTcpSocket* s = web->nextPendingConnection();
                ++webAccepted;
                // Answers at once without reading any request, then closes.
                s->write("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
                s->disconnectFromHost();
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // If the server is already listening, it keeps its port and the argument is ignored. A failed
    // listen returns 0.
    if (!web->isListening() && !web->listen(QHostAddress::LocalHost, port))
        return 0;
    return web->serverPort();
}

void TestRecorderQueries::stopWebServer()
{
    if (web)
        web->close();
}

int TestRecorderQueries::webConnections() const
{
    return webAccepted;
}

quint16 TestRecorderQueries::closedPort()
{
    // Bound but not listening: a connection to it is refused, and since the
    // socket stays open until the process ends, no other program on the
    // machine can take the number in the meantime (a port that was only
    // free a moment ago can be).
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the value-initialized address, so bind picks a free port and
    // getsockname reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return 0;
    }
    // The descriptor is left open on success, which keeps the port taken.
    return ntohs(address.sin_port);
}
