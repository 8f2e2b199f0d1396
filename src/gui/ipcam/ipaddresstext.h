#ifndef IPADDRESSTEXT_H
#define IPADDRESSTEXT_H

#include <QLatin1Char>
#include <QString>
#include <QStringList>

// The address rule of the IP camera tool's fields (search address, and the
// address, mask and gateway of a camera's new settings): blanks removed,
// four dot-separated base-10 numbers from 0 to 255.
inline bool ipAddressTextValid(QString text)
{
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok, 10);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

#endif // IPADDRESSTEXT_H
