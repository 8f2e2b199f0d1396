/*
 * Builds backup orders for the chosen incidents, asking each question in a blocking message box.
 * The target folder is checked first and its .mp4 files are listed once. For each incident, every
 * camera is then looked up among those files. If any camera already has a file, the user is asked
 * whether to overwrite. Once all orders are built, their summed estimate is compared with the
 * folder's free space. The caller receives the orders only when every step passes.
 */
#include "backupwidget.h"

#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

#include "jxevent.h"
#include "prompter.h"
#include "QsLog.h"

// Free space defaults to the statvfs-based reader; tests can replace it through
// setFreeSpaceSource.
BackupWidget::BackupWidget(QString path_, QWidget* parent)
    : QDialog(parent)
    , path(path_)
    , freeSpace(&BackupWidget::getDiskFreeSpaceInKB)
{
    setWindowTitle(tr("New Backup"));
}

qint64 BackupWidget::getDiskFreeSpaceInKB(const QString& path)
{
    struct statvfs st;
    if (statvfs(path.toUtf8().constData(), &st) != 0) {
        QLOG_DEBUG() << "ERROR: Call to GetDiskFreeSpaceEx() failed.";
        return 0;
    }
    // Blocks available to unprivileged users times the fragment size, in KB: 1,000,000 blocks of
    // 4096 bytes give 4,000,000 KB. A failed call returns 0, which buildRequests treats as
    // unknown.
    return qint64(st.f_bavail) * qint64(st.f_frsize) / 1024;
}

QString BackupWidget::existingFileTag(const JXEvent& incident)
{
    const QString format = QStringLiteral("ddMMMyyyy-hh.mm.ss");
    // The tag is the start and end times in the same day-month-year-time format, joined by a dash.
    return incident.start.toString(format) + QLatin1Char('-') + incident.end.toString(format);
}

bool BackupWidget::buildRequests(const QList<JXEvent*>& chosen, QList<_backupEvent*>& requests)
{
    if (!QFileInfo(path).isDir()) {
        Prompter::instance().message(this, QMessageBox::Information, tr("Backup Path Error"),
                                     tr("The specified path: <b>%1</b> doesn't exists. Please select different path "
                                        "for backup download")
                                         .arg(path.toHtmlEscaped()));
        return false;
    }
    // Listed once for all incidents: regular .mp4 files only, with symlinks excluded.
    const QStringList entries =
        QDir(path).entryList({QStringLiteral("*.mp4")}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    QList<_backupEvent*> built;
    qint64 total = 0;   // KB
    for (JXEvent* incident : chosen) {
        if (!incident)
            continue;
        const QString t = existingFileTag(*incident);
        QStringList existing;
        quint64 kept = 0;
        // Each bit is looked up under its own camera's name.
        for (int n : JXEvent::camerasInMask(incident->cameraBitMask)) {
            // Spaces become underscores to match how camera names appear in file names.
            const QString camera = incident->cameraNameOf(n).replace(QLatin1Char(' '), QLatin1Char('_'));
            bool found = false;
            for (const QString& e : entries) {
                // A match is a substring test on recorder name, camera name and time tag anywhere
                // in the file name, not an exact name comparison.
                if (e.contains(incident->dvrName) && e.contains(camera) && e.contains(t)) {
                    found = true;
                    break;
                }
            }
            // Cameras with a file are collected as HTML-escaped names for the rich-text warning;
            // the rest set bit n in kept.
            if (found)
                existing << (incident->dvrName + QLatin1Char('-') + camera + QLatin1Char('-') + t
                             + QStringLiteral(".mp4")).toHtmlEscaped();
            else
                kept |= quint64(1) << n;
        }
        quint64 mask = incident->cameraBitMask;
        if (!existing.isEmpty()) {
            const QMessageBox::StandardButton answer = Prompter::instance().message(
                this, QMessageBox::Warning, tr("Backup file already exists"),
                tr("Following backup files are already exists in the disk: <b>%1</b><br>Press 'Yes' to overwrite "
                   "<br> Press 'No' to ignore")
                    .arg(QStringLiteral("<br>") + existing.join(QStringLiteral("<br>"))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // Any answer but Yes keeps only the cameras without files. For example, mask 0b0110
            // with a file for camera 1 gives kept 0b0100. If every camera had a file, kept is 0
            // and the incident is dropped.
            if (answer != QMessageBox::Yes) {
                if (kept == 0)
                    continue;
                mask = kept;
            }
        }
        auto* r = new _backupEvent;
        r->autoName = incident->autoName;
        r->dvrIndex = incident->dvrIndex;
        r->dvrName = incident->dvrName;
        r->start = incident->start;
        r->end = incident->end;
        r->name = incident->name;
        r->estimatedSize = incident->estimatedSize;
        r->path = path;
        r->cameraMask = mask;
        // The incident's whole estimate is added even when its mask was narrowed to the kept
        // cameras.
        total += incident->estimatedSize;
        built.append(r);
    }
    // Nothing left to download leaves requests untouched and returns false.
    if (built.isEmpty())
        return false;
    // A free space of 0, whether unknown or with no source set, skips the space question. Both
    // values are in KB.
    const qint64 free = freeSpace ? freeSpace(path) : 0;
    if (free > 0 && free < total) {
        const QMessageBox::StandardButton answer = Prompter::instance().message(
            this, QMessageBox::Warning, tr("Insufficient Disk Space"),
            tr("The location <b>%1</b> doesn't have sufficient estimated free disk space to download all camera "
               "files<br>Press 'OK' to contiune download camera files upto space available<br>Press 'Cancel' to "
               "cancel this backup job")
                .arg(path.toHtmlEscaped()),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            // Cancel frees every built order, so the caller receives none.
            qDeleteAll(built);
            return false;
        }
    }
    // The orders are appended after anything already in requests, and the caller owns them from
    // here.
    requests.append(built);
    return true;
}
