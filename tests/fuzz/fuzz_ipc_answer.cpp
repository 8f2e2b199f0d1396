// Camera answers to the IP camera search on arbitrary bytes: parsing must end
// without over-reads or hangs, and whatever it accepts must be fit for the
// result list and for a configuration datagram (no separators, no control
// characters, addresses dotted, the MAC in hex pairs).
#include <QByteArray>
#include <QString>

#include <cstdint>

#include "discovery/zeloipcdiscovery.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(ZeloIPCDiscovery::kMaxAnswerBytes) + 64)
        return 0;
    const QByteArray datagram(reinterpret_cast<const char*>(data), int(size));
    ZeloIPCAnswer a;
    const ZeloIPCDiscovery::ParseResult r = ZeloIPCDiscovery::parseAnswer(datagram, &a);
    if (r != ZeloIPCDiscovery::AnswerOk)
        return 0;
    if (!ZeloIPCDiscovery::isDottedIPv4(a.ipAddress) || !ZeloIPCDiscovery::isDottedIPv4(a.subnet)
        || !ZeloIPCDiscovery::isDottedIPv4(a.gateway) || !ZeloIPCDiscovery::isMacAddress(a.macAddress))
        __builtin_trap();
    if (a.dhcp.isEmpty() || !ZeloIPCDiscovery::isSafeValue(a.dhcp) || !ZeloIPCDiscovery::isSafeValue(a.firmware))
        __builtin_trap();
    // The MAC makes a configuration datagram of the fixed shape.
    const QByteArray d = ZeloIPCDiscovery::configurationDatagram(ZeloIPCConfig::dynamicAddress(a.macAddress));
    if (d.isEmpty() || d.count("\r\n") != 4)
        __builtin_trap();
    return 0;
}
