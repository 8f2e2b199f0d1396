#ifndef ZELOIPCANSWER_H
#define ZELOIPCANSWER_H

#include <QMetaType>
#include <QString>

// One IP camera as its answer to the search describes it, every value
// checked (ZeloIPCDiscovery::parseAnswer): what the search hands the IP
// camera tool, queued from the search thread. A plain value; any thread.
struct ZeloIPCAnswer {
    QString ipAddress;    // dotted IPv4
    QString dhcp;         // "1": the camera takes its address by DHCP
    QString subnet;       // dotted IPv4
    QString gateway;      // dotted IPv4
    QString macAddress;   // six hex pairs
    QString firmware;     // may be empty

    bool usesDhcp() const { return dhcp == QLatin1String("1"); }

    bool operator==(const ZeloIPCAnswer& other) const;
    bool operator!=(const ZeloIPCAnswer& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(ZeloIPCAnswer)

#endif // ZELOIPCANSWER_H
