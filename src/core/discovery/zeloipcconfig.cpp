/*
 * Builds the two kinds of camera settings, DHCP or static, and compares them field by field.
 */
#include "discovery/zeloipcconfig.h"

ZeloIPCConfig ZeloIPCConfig::dynamicAddress(const QString& mac)
{
    ZeloIPCConfig c;
    c.mac = mac;
    c.dhcp = true;
    return c;
}

ZeloIPCConfig ZeloIPCConfig::staticAddress(const QString& mac, QString address, QString mask, QString gateway)
{
    ZeloIPCConfig c;
    c.mac = mac;
    c.dhcp = false;
    c.ipAddress = address.remove(QLatin1Char(' '));
    c.subnet = mask.remove(QLatin1Char(' '));
    c.gateway = gateway.remove(QLatin1Char(' '));
    return c;
}

bool ZeloIPCConfig::operator==(const ZeloIPCConfig& o) const
{
    // DHCP settings also compare their unused address fields, which dynamicAddress leaves empty.
    return mac == o.mac && dhcp == o.dhcp && ipAddress == o.ipAddress && subnet == o.subnet && gateway == o.gateway;
}
