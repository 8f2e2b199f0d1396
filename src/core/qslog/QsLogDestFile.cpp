#include "QsLogDestFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QsLogging {

namespace {

const char kLockKey[] = "ZeloViewerLogFileLock";
const qint64 kMiB = 1048576;
const qint64 kDefaultSizeInMiB = 15;
// The limit was historically a 32-bit signed byte count, so 2047 MiB is the
// largest supported setting. Larger settings are clamped to it rather than
// wrapping around or falling back to the default.
const qint64 kMaxSizeInMiB = 2047;

// Holds the inter-process lock for one scope: the log folder's flock where
// the folder is open (Unix), else the shared-memory segment's lock. If the
// lock cannot be taken the line is still written: losing the log is worse
// than a rare interleaved line.
class SharedLock
{
public:
    SharedLock(QSharedMemory& memory, int folderHandle)
        : memory(memory)
        , folderHandle(folderHandle)
    {
#ifdef Q_OS_UNIX
        if (folderHandle >= 0) {
            int rc;
            do {
                rc = ::flock(folderHandle, LOCK_EX);
            } while (rc != 0 && errno == EINTR);
            locked = rc == 0;
            return;
        }
#endif
        locked = memory.lock();
    }
    ~SharedLock()
    {
        if (!locked)
            return;
#ifdef Q_OS_UNIX
        if (folderHandle >= 0) {
            ::flock(folderHandle, LOCK_UN);
            return;
        }
#endif
        memory.unlock();
    }
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;

private:
    QSharedMemory& memory;
    const int folderHandle;
    bool locked = false;
};

} // namespace

FileDestination::FileDestination(const QString& folder)
    : maxSizeBytes(kDefaultSizeInMiB * kMiB)
{
    QSettings settings;
    QString logFolder = settings.value(QStringLiteral("LogFile"), folder).toString();
    if (logFolder.isEmpty())
        logFolder = folder;

    bool isNumber = false;
    qint64 sizeInMiB = settings.value(QStringLiteral("MaxFilSizeInMB"), kDefaultSizeInMiB).toLongLong(&isNumber);
    if (!isNumber || sizeInMiB <= 0)
        sizeInMiB = kDefaultSizeInMiB;
    if (sizeInMiB > kMaxSizeInMiB)
        sizeInMiB = kMaxSizeInMiB;
    maxSizeBytes = sizeInMiB * kMiB;

    if (!QDir(logFolder).exists())
        QDir().mkpath(logFolder);

    logPath = logFolder + QStringLiteral("/zv-log.txt");
#ifdef Q_OS_UNIX
    folderHandle = ::open(QFile::encodeName(logFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    openLogFile();

    // The first instance creates the segment. Any later one (or the first
    // after a crash left the segment behind) attaches to it instead. The
    // reason creation failed goes into the log once.
    fileLock.setKey(QString::fromLatin1(kLockKey));
    if (!fileLock.create(1, QSharedMemory::ReadWrite)) {
        const QString reason = fileLock.errorString();
        if (fileLock.error() == QSharedMemory::AlreadyExists)
            fileLock.attach();
        write(reason);
    }
}

FileDestination::~FileDestination()
{
#ifdef Q_OS_UNIX
    if (folderHandle >= 0)
        ::close(folderHandle);
#endif
}

void FileDestination::write(const QString& message)
{
    {
        SharedLock lock(fileLock, folderHandle);
        followLogPath();
        if (file.isOpen()) {
            stream << QCoreApplication::applicationPid() << ' ' << message << '\n';
            stream.flush();
        }
    }
    limitFileSize();
}

void FileDestination::limitFileSize()
{
    // Files only grow and are rotated only once past the limit, so an open
    // file within the limit is the current one and nothing needs doing; no
    // lock is taken for the common case. A larger one may meanwhile have been
    // rotated by another instance: that is settled under the lock, with the
    // size of the file now at the log path.
    if (!file.isOpen() || file.size() <= maxSizeBytes)
        return;

    SharedLock lock(fileLock, folderHandle);
    followLogPath();
    if (!file.isOpen() || file.size() <= maxSizeBytes)
        return;

    const QString oldName = logPath + QStringLiteral(".old");
    if (QFile::exists(oldName))
        QFile::remove(oldName);
    file.rename(oldName); // closes the file first
    openLogFile();
}

// Makes `file` the file currently at the log path. Another instance may have
// rotated the log since this one last wrote: its open handle then still
// refers to the renamed (or even deleted) file. Called with the lock held.
void FileDestination::followLogPath()
{
    if (!file.isOpen())
        return; // opening failed: this instance's lines are lost
#ifdef Q_OS_UNIX
    struct stat held;
    struct stat atPath;
    if (::fstat(file.handle(), &held) == 0
        && ::stat(QFile::encodeName(logPath).constData(), &atPath) == 0
        && held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino) {
        return;
    }
#else
    if (QFileInfo::exists(logPath))
        return;
#endif
    openLogFile();
}

void FileDestination::openLogFile()
{
    file.close();
    file.setFileName(logPath);
    // Unbuffered: each flushed line reaches the file in one write, under the lock.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "Failed to open the logfile %s\n", logPath.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    stream.setDevice(&file);
}

} // namespace QsLogging
