#include "app/sessionfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "preferences/preferences.h"

namespace {
SimpleCrypt* makeCipher(quint64 key)
{
    auto* cipher = new SimpleCrypt(key);
    cipher->setCompressionPolicy(SimpleCrypt::CompressNever);
    cipher->setIntegrityCheck(SimpleCrypt::IntegritySha1);
    cipher->setMaxPlainSize(SessionEntries::MaxValueBytes);
    return cipher;
}

// What the temporary files of replaceStore() carry after the store's name.
const QString TemporaryMarker = QStringLiteral(".zelo-tmp-");

// Whether a process holds the lock file at `path`: the settings writer's
// lock keeps a native lock on it while it is held, whatever it says; without
// one, a lock that names a process of this machine that still runs (or a
// process of another machine, which cannot be asked) counts as held. A lock
// that names no process, and is not locked, holds nothing.
bool lockHeld(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return QFileInfo(path).isSymLink();   // not ours to judge
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (locked)
        return true;
    qint64 pid = 0;
    QString host, application;
    if (!QLockFile(path).getLockInfo(&pid, &host, &application))
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// `path` made absolute against the working folder, as the kernel reads it:
// nothing is cleaned ("a/link/../b" is not "a/b" when "link" is a link).
QString absoluteText(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    return QDir::currentPath() + QLatin1Char('/') + path;
}

// The folder part of an absolute path: the text up to its last '/'.
QString folderText(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameText(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Makes the folder `folder` and its parents, each as the kernel resolves
// the text (a link on the way is followed, ".." is the real parent).
bool makeFolders(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (errno != ENOENT)
        return false;
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && !makeFolders(folder.left(slash)))
        return false;
    return ::mkdir(native.constData(), 0777) == 0 || (errno == EEXIST && ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode));
}

// restoreKept() calls it just before the kept copy is put in place.
std::function<void()> placeHook;

// Reads the regular file at `path` whole (at most the bound of a store).
bool readWhole(const QString& path, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bytes.clear();
    char block[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        bytes.append(block, int(n));
        if (bytes.size() > SessionEntries::MaxStoreBytes) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

// Stamped at least `maxAgeSeconds` away from `now`, either way.
bool stale(const QFileInfo& file, const QDateTime& now, int maxAgeSeconds)
{
    return qAbs(file.lastModified().secsTo(now)) >= maxAgeSeconds;
}

// Copies `from` to the new file `to` (readable by the user only); on any
// failure (a full disk) nothing is left at `to`.
bool copyFile(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return false;
    const QByteArray target = QFile::encodeName(to);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char block[16384];
    while (ok) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n == 0)
            break;
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, block + done, size_t(n - done));
            if (w > 0)
                done += w;
            else
                ok = w < 0 && errno == EINTR;
        }
    }
    ok = ok && ::fsync(out) == 0;
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    ::close(in);
    if (!ok && out >= 0)
        ::unlink(target.constData());
    return ok;
}
} // namespace

quint64 SessionFiles::sessionKey()
{
    const quint64 key = Preferences::sessionKey();
    return key != 0 ? key : DefaultSessionKey;
}

SimpleCrypt* SessionFiles::builtInEncryptionEngine()
{
    return makeCipher(sessionKey());
}

SimpleCrypt* SessionFiles::passwordEncryptionEngine(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    quint64 key = 0;
    for (int i = 0; i < bytes.size() && i < 8; ++i)
        key = (key << 8) | static_cast<quint64>(static_cast<qint64>(static_cast<qint8>(bytes[i])));
    return makeCipher(key);
}

QString SessionFiles::strippedName(const QString& fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

QString SessionFiles::defaultConfigPath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where the native (INI) store of the application name "default" lives,
    // worked out without a settings object: making one reads the file at
    // once, before it could be checked to be a regular file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + Preferences::settingsOrganisation() + QStringLiteral("/default.conf");
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                     QStringLiteral("default"))
        .fileName();
#endif
}

QString SessionFiles::keptConfigPath(const QString& path, const QDateTime& when)
{
    return path + QStringLiteral(".damaged-") + when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString SessionFiles::resolvedStore(const QString& path)
{
    QString current = absoluteText(path);
    // As many links as the system follows in one path.
    for (int hops = 0;; ++hops) {
        char buffer[4096];
        const ssize_t n = ::readlink(QFile::encodeName(current).constData(), buffer, sizeof buffer);
        if (n < 0)
            break;   // no link (or nothing there yet)
        if (size_t(n) >= sizeof buffer || hops == 40)
            return QString();
        const QString link = QFile::decodeName(QByteArray(buffer, int(n)));
        // A relative link is read against the folder the link is in, as the
        // kernel found it: the text before the link's name.
        current = link.startsWith(QLatin1Char('/')) ? link : folderText(current) + QLatin1Char('/') + link;
    }
    const QString name = nameText(current);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // The folder as the kernel resolves it; a folder not there yet stays as
    // the text says (making it resolves each step the same way).
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(folderText(current)).constData(), real))
        return current;
    const QString folder = QFile::decodeName(real);
    return (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
}

bool SessionFiles::isLinkLoop(const QString& path)
{
    return QFileInfo(absoluteText(path)).isSymLink() && resolvedStore(path).isEmpty();
}

bool SessionFiles::replaceStore(const QString& target, const std::function<bool(QSettings&)>& fill,
                                QString* blockedFolder)
{
    const QString resolved = resolvedStore(target);
    if (resolved.isEmpty())
        return false;
    const QString folder = folderText(resolved);
    if (!makeFolders(folder)) {
        if (blockedFolder && errno == EACCES)
            *blockedFolder = folder;
        return false;
    }
    QTemporaryFile temp(folder + QStringLiteral("/.") + nameText(resolved) + TemporaryMarker
                        + QStringLiteral("XXXXXX"));
    if (!temp.open()) {
        // The folder takes no new file (a link into a folder the user may
        // not write): say which.
        if (blockedFolder && ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
            *blockedFolder = folder;
        return false;
    }
    temp.close();
    bool ok = false;
    {
        QSettings settings(temp.fileName(), QSettings::IniFormat);
        ok = fill(settings);
        settings.sync();
        ok = ok && settings.status() == QSettings::NoError;
    }
    // The store holds recorder credentials: the user's eyes only.
    ok = ok && QFile::setPermissions(temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!ok)
        return false;
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(resolved).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

QString SessionFiles::keepAside(const QString& path)
{
    const QString base = keptConfigPath(path, QDateTime::currentDateTimeUtc());
    QString kept = base;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QStringLiteral("-%1").arg(n);
    // A readable file is copied, so that it stays in place until a save
    // replaces it; when no copy can be made it stays where it is. Anything
    // else (a pipe, a file we may not read, one too large to have been read)
    // is moved aside without being opened.
    const QFileInfo info(path);
    if (info.isFile() && info.isReadable() && info.size() <= SessionEntries::MaxStoreBytes)
        return copyFile(path, kept) ? kept : QString();
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0)
        return QString();
    if (QFileInfo(kept).isFile())
        QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return kept;
}

QString SessionFiles::declinedMark(const QString& kept)
{
    return kept + QStringLiteral(".declined");
}

QString SessionFiles::keptCopyWithoutStore(const QString& path)
{
    const QString store = absoluteText(path);
    const QString resolved = resolvedStore(store);
    if (QFileInfo::exists(store) || resolved.isEmpty() || QFileInfo::exists(resolved))
        return QString();
    const QDir folder(folderText(store));
    // The time in the name orders the copies.
    const QStringList names = folder.entryList({nameText(store) + QStringLiteral(".damaged-*")},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (int i = names.size() - 1; i >= 0; --i) {
        const QString kept = folder.filePath(names.at(i));
        const QFileInfo info(kept);
        if (info.isSymLink() || !info.isFile() || info.size() > SessionEntries::MaxStoreBytes
            || names.at(i).endsWith(QLatin1String(".declined")))
            continue;
        // Offered once: a copy the user declined is not offered again.
        if (QFileInfo(declinedMark(kept)).isSymLink() || QFileInfo::exists(declinedMark(kept)))
            continue;
        // Only a copy that reads back whole.
        QByteArray bytes;
        if (!readWhole(kept, bytes))
            continue;
        return kept;
    }
    return QString();
}

bool SessionFiles::declineKept(const QString& kept)
{
    const int fd = ::open(QFile::encodeName(declinedMark(kept)).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno == EEXIST;
    return ::close(fd) == 0;
}

bool SessionFiles::restoreKept(const QString& kept, const QString& path, QString* failure)
{
    auto fail = [failure](int error) {
        if (failure)
            *failure = QString::fromLocal8Bit(std::strerror(error));
        return false;
    };
    const QString resolved = resolvedStore(path);
    if (resolved.isEmpty())
        return fail(ELOOP);
    if (!makeFolders(folderText(resolved)))
        return fail(errno);
    const QByteArray from = QFile::encodeName(kept);
    const QByteArray to = QFile::encodeName(resolved);
    // Put in place only where nothing is: a store that came back meanwhile
    // (another instance saved) is never replaced by the old copy.
    if (placeHook)
        placeHook();
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return fail(EEXIST);
    // No such rename here (the file system lacks it), or the place is on
    // another file system: a copy beside the place, linked in (which
    // cannot replace either), then the copy's name and the kept one go.
    const bool sameSystem = errno != EXDEV;
    QString copy;
    if (!sameSystem || ::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST)
            return fail(EEXIST);
        copy = folderText(resolved) + QStringLiteral("/.") + nameText(resolved) + TemporaryMarker
               + QStringLiteral("restor");
        ::unlink(QFile::encodeName(copy).constData());
        if (!copyFile(kept, copy))
            return fail(errno ? errno : EIO);
        const int linked = ::link(QFile::encodeName(copy).constData(), to.constData());
        const int error = errno;
        ::unlink(QFile::encodeName(copy).constData());
        if (linked != 0)
            return fail(error);
    }
    ::unlink(from.constData());
    return true;
}

void SessionFiles::setBeforePlaceHook(std::function<void()> hook)
{
    placeHook = std::move(hook);
}

std::unique_ptr<QSettings> SessionFiles::readStore(const QString& fileName, bool& lines)
{
    auto settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    lines = settings->status() == QSettings::NoError;
    return settings;
}

int SessionFiles::removeStaleTemporaries(const QString& target, const QDateTime& now, int maxAgeSeconds)
{
    const QString resolved = resolvedStore(target);
    if (resolved.isEmpty())
        return 0;
    const QDir folder(folderText(resolved));
    const QString prefix = QStringLiteral(".") + nameText(resolved) + TemporaryMarker;
    // QTemporaryFile's six characters after the marker; the settings writer
    // keeps a lock beside it while it writes, and writes through a copy of
    // its own (six characters more).
    const QRegularExpression pattern(QStringLiteral("^%1([A-Za-z0-9]{6})(\\.[A-Za-z0-9]{6})?(\\.lock)?$")
                                         .arg(QRegularExpression::escape(prefix)));
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    auto lockOf = [&](const QRegularExpressionMatch& match) {
        return folder.filePath(prefix + match.captured(1) + QStringLiteral(".lock"));
    };
    auto removable = [&](const QString& file) {
        const QFileInfo entry(file);
        return entry.isFile() && !entry.isSymLink() && stale(entry, now, maxAgeSeconds);
    };
    int removed = 0;
    for (const QString& name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch() || !match.captured(3).isEmpty())
            continue;   // a lock goes with its file
        const QString temporary = folder.filePath(name);
        const QString lock = lockOf(match);
        if (!removable(temporary))
            continue;
        if (QFileInfo::exists(lock) && (!stale(QFileInfo(lock), now, maxAgeSeconds) || lockHeld(lock)))
            continue;
        if (QFile::remove(temporary))
            ++removed;
    }
    // Locks whose file is gone.
    for (const QString& name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch() || match.captured(3).isEmpty() || !match.captured(2).isEmpty())
            continue;
        const QString lock = folder.filePath(name);
        if (QFileInfo::exists(lock.chopped(5)) || !removable(lock) || lockHeld(lock))
            continue;
        if (QFile::remove(lock))
            ++removed;
    }
    return removed;
}
