#ifndef FAKECAMERA_H
#define FAKECAMERA_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUdpSocket>

// An IP camera of our own for the discovery suites, on 127.0.0.1 only: it
// listens on a free port for the client's datagrams, answers every search
// request with the scripted answers (each sent as one datagram to the
// answer port on 127.0.0.1) and keeps every other datagram byte for byte
// (the configurations). Runs on the thread that creates it.
class FakeCamera : public QObject
{
    Q_OBJECT
public:
    explicit FakeCamera(QObject* parent = nullptr);

    // Binds 127.0.0.1 on a free port; false when that failed.
    bool listen();
    quint16 requestPort() const { return socket.localPort(); }

    // Where the answers go (the client's answer port).
    quint16 answerPort = 0;
    // Sent in this order for every search request.
    QList<QByteArray> answers;

    QList<QByteArray> searchRequests;
    QList<QByteArray> configurations;

    // A well-formed answer datagram.
    static QByteArray answer(const QString& ip, const QString& dhcp, const QString& mask, const QString& gateway,
                             const QString& mac, const QString& firmware = QString());
    // A UDP port on 127.0.0.1 that is free at the time of the call.
    static quint16 freePort();

signals:
    void configurationReceived();

private:
    void readPending();

    QUdpSocket socket;
};

// The outside world of the settings checks, scripted: whether the pinged
// address answers and the machine's default gateways. install() puts it in
// force (through ZeloIPCDiscovery::setNetworkProbe) until the destructor.
struct FakeNetwork {
    bool pingAnswers = false;
    QStringList gateways{QStringLiteral("192.168.1.1")};
    QStringList pinged;   // every address given to the ping, in order

    void install();
    ~FakeNetwork();
};

#endif // FAKECAMERA_H
