#ifndef BACKUPWIDGET_H
#define BACKUPWIDGET_H

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

#include "backupevent.h"

class JXEvent;

// The "New Backup" dialog's order building: one backup order per chosen
// incident, a question before overwriting existing files (No keeps only the
// cameras without a file), and a question when the folder's free space is
// below the estimate.
//
// GUI thread only.
class BackupWidget : public QDialog
{
    Q_OBJECT
public:
    // Free space of the file system holding a folder, in KB; 0 when unknown.
    using FreeSpace = std::function<qint64(const QString& path)>;

    explicit BackupWidget(QString path, QWidget* parent = nullptr);

    static qint64 getDiskFreeSpaceInKB(const QString& path);
    // For tests: where the free space comes from.
    void setFreeSpaceSource(FreeSpace source) { freeSpace = std::move(source); }

    // Builds the orders for `chosen` (in list order) into `requests` (owned
    // by the caller). False, with nothing built, when the folder is missing,
    // nothing is left to download or the user cancels at the space question.
    bool buildRequests(const QList<JXEvent*>& chosen, QList<_backupEvent*>& requests);

    // The name under which the New Backup dialog looks for an existing file
    // of camera `cameraName` of an incident.
    static QString existingFileTag(const JXEvent& incident);

    QString path;

private:
    FreeSpace freeSpace;
};

#endif // BACKUPWIDGET_H
