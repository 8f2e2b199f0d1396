#ifndef QSLOGDESTFILE_H
#define QSLOGDESTFILE_H

// Locks of FileDestination (no signals; the logger's mutex is held around
// every call within one process):
//
// | lock                        | guards                                  | nesting                  |
// |-----------------------------|-----------------------------------------|--------------------------|
// | folder lock (flock, Unix)   | each line's write and each rotation     | innermost; only one at a |
// | or fileLock (elsewhere)     | across the running instances            | time, never nested       |

#include "QsLogDest.h"

#include <QFile>
#include <QSharedMemory>
#include <QString>
#include <QTextStream>

namespace QsLogging {

// The log file "zv-log.txt" in the log folder, rotated to "zv-log.txt.old"
// once it grows past the size limit. Several running instances of the viewer
// share the file: each line and each rotation happens under an inter-process
// lock, and every instance checks under that lock that its open file is still
// the one at the log path, so lines written after another instance rotated
// land in the new file and never in the ".old" one.
//
// Every instance creates (or, when another one already has, fails to create
// and then attaches to) the one-byte shared-memory segment
// "ZeloViewerLogFileLock"; the reason creation failed is logged once. On Unix
// the lock itself is an advisory lock (flock) on the log folder: Qt's
// semaphore behind the segment is removed and made anew by whichever instance
// attaches or ends, after which running instances may hold different
// semaphores and rotate at the same time, losing lines. Elsewhere the
// segment's lock is used.
class FileDestination : public Destination
{
public:
    explicit FileDestination(const QString& folder);
    ~FileDestination() override;

    FileDestination(const FileDestination&) = delete;
    FileDestination& operator=(const FileDestination&) = delete;

    // Writes "<pid> <message>\n" and flushes it, then rotates when needed.
    void write(const QString& message) override;

    // The path of the log file.
    QString fileName() const { return logPath; }
    // The size limit in bytes.
    qint64 sizeLimit() const { return maxSizeBytes; }
    // Overrides the limit from the settings; meant for tests, which need
    // rotation after a few hundred bytes rather than megabytes.
    void setMaxSizeBytes(qint64 bytes) { maxSizeBytes = bytes; }

private:
    void limitFileSize();
    void followLogPath();
    void openLogFile();

    QFile file;
    QTextStream stream;
    qint64 maxSizeBytes;
    QSharedMemory fileLock;
    QString logPath;
    int folderHandle = -1; // Unix: the log folder, opened for its lock
};

} // namespace QsLogging

#endif // QSLOGDESTFILE_H
