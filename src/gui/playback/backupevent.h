#ifndef BACKUPEVENT_H
#define BACKUPEVENT_H

#include <QDateTime>
#include <QString>

// One backup request (one incident), built by the playback viewer's backup
// dialog and handed to the device list, which owns it from then on.
struct _backupEvent
{
    int dvrIndex = -1;          // row of the recorder in the live device tree
    QString dvrName;
    qint64 cameraMask = 0;      // bit n set for camera number n
    QString name;               // incident name
    QDateTime start;            // local time
    QDateTime end;
    bool autoName = false;
    qint64 estimatedSize = 0;   // kilobytes
    QString path;               // target folder
};

#endif // BACKUPEVENT_H
