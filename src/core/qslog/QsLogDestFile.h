#ifndef QSLOGDESTFILE_H
#define QSLOGDESTFILE_H

#include "QsLogDest.h"

#include <QFile>
#include <QSharedMemory>
#include <QString>
#include <QTextStream>

namespace QsLogging {

// The log file "zv-log.txt" in the log folder, rotated to "zv-log.txt.old"
// once it grows past the size limit. Several running instances of the viewer
// share the file: each line and each rotation happens under the lock of a
// one-byte shared-memory segment, and every instance checks under that lock
// that its open file is still the one at the log path, so lines written after
// another instance rotated land in the new file and never in the ".old" one.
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
};

} // namespace QsLogging

#endif // QSLOGDESTFILE_H
