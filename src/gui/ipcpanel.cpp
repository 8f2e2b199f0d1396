/*
 * Checks for a dotted IPv4 address of four base-10 numbers from 0 to 255, with blanks removed
 * first.
 */
#include "ipcpanel.h"

#include <QStringList>

bool IPCPanel::ipValid(QString text)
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
