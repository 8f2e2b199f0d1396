#ifndef ZELOIPCCONFIG_H
#define ZELOIPCCONFIG_H

#include <QString>

// New network settings for one IP camera, as the IP camera tool asks for
// them: DHCP, or a static address with mask and gateway. The camera is
// named by its MAC address. ZeloIPCDiscovery checks them and builds the
// configuration datagram from them.
struct ZeloIPCConfig {
    QString mac;
    bool dhcp = false;
    // The static settings (unused with DHCP), dotted IPv4.
    QString ipAddress;
    QString subnet;
    QString gateway;

    static ZeloIPCConfig dynamicAddress(const QString& mac);
    // Blanks typed around or inside the numbers are dropped.
    static ZeloIPCConfig staticAddress(const QString& mac, QString address, QString mask, QString gateway);

    bool operator==(const ZeloIPCConfig& other) const;
    bool operator!=(const ZeloIPCConfig& other) const { return !(*this == other); }
};

#endif // ZELOIPCCONFIG_H
