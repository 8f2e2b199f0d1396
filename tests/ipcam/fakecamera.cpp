/*
 * A scripted UDP camera and network for the discovery tests, all on 127.0.0.1. listen() binds a
 * free port. readPending then answers each datagram equal to the discovery request by sending
 * every queued answer, in list order, to answerPort. Any other datagram is stored as a
 * configuration. FakeNetwork swaps the discovery's network probe for lambdas that record each
 * pinged address and return the scripted ping result and gateway list.
 */
#include "fakecamera.h"

#include <QHostAddress>
#include <QNetworkDatagram>

#include "discovery/zeloipcdiscovery.h"

FakeCamera::FakeCamera(QObject* parent)
    : QObject(parent)
{
    connect(&socket, &QUdpSocket::readyRead, this, &FakeCamera::readPending);
}

bool FakeCamera::listen()
{
    // Port 0 lets the system choose a free port; requestPort() reads it back afterwards.
    return socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
}

QByteArray FakeCamera::answer(const QString& ip, const QString& dhcp, const QString& mask, const QString& gateway,
                              const QString& mac, const QString& firmware)
{
    QByteArray d = "model=ZL-1\r\n";
    d += "ip_address=" + ip.toLatin1() + "\r\n";
    d += "dhcp=" + dhcp.toLatin1() + "\r\n";
    d += "subnet=" + mask.toLatin1() + "\r\n";
    d += "gateway=" + gateway.toLatin1() + "\r\n";
    d += "mac_address=" + mac.toLatin1() + "\r\n";
    // A null firmware leaves the key out entirely, while an empty but non-null string still adds
    // "firmware=" with an empty value.
    if (!firmware.isNull())
        d += "firmware=" + firmware.toLatin1() + "\r\n";
    return d;
}

quint16 FakeCamera::freePort()
{
    QUdpSocket probe;
    // The port is released when probe is destroyed on return, so nothing holds it for the caller
    // afterwards.
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

void FakeCamera::readPending()
{
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = socket.receiveDatagram();
        if (d.data() == ZeloIPCDiscovery::discoveryRequest()) {
            searchRequests << d.data();
            for (const QByteArray& a : std::as_const(answers))
                socket.writeDatagram(a, QHostAddress::LocalHost, answerPort);
        } else {
            configurations << d.data();
            emit configurationReceived();
        }
    }
}

void FakeNetwork::install()
{
    ZeloIPCDiscovery::NetworkProbe probe;
    // Both lambdas capture this, so the FakeNetwork must outlive every check made while its probe
    // is installed; the destructor installs an empty probe.
    probe.addressAnswers = [this](const QString& address) {
        pinged << address;
        return pingAnswers;
    };
    probe.defaultGateways = [this]() { return gateways; };
    ZeloIPCDiscovery::setNetworkProbe(probe);
}

FakeNetwork::~FakeNetwork()
{
    ZeloIPCDiscovery::setNetworkProbe({});
}
