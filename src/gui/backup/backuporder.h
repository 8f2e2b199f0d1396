#ifndef BACKUPORDER_H
#define BACKUPORDER_H

#include <QDateTime>
#include <QString>

// One backup order (one incident), built by the playback viewer's New Backup
// dialog and handed to the device list, which owns it from then on.
// `cameraMask` is unsigned: bit n is camera number n (see JXEvent).
struct BackupOrder
{
    int dvrIndex = -1;          // row of the recorder in the live device tree
    QString dvrName;
    quint64 cameraMask = 0;
    QString name;               // incident name
    QDateTime start;            // local time
    QDateTime end;
    bool autoName = false;
    qint64 estimatedSize = 0;   // kilobytes
    QString path;               // target folder
};

#endif // BACKUPORDER_H
