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
#include <cstdio>

#include <signal.h>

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

// Whether the lock file at `path` names a process of this machine that is
// still running (or cannot be told apart from one).
bool lockHeld(const QString& path)
{
    qint64 pid = 0;
    QString host, application;
    if (!QLockFile(path).getLockInfo(&pid, &host, &application))
        return QFileInfo(path).size() > 0;   // unreadable or being written: not ours to judge
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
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

bool SessionFiles::replaceStore(const QString& target, const std::function<bool(QSettings&)>& fill)
{
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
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
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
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
    // replaces it; anything else (a pipe, a file we may not read, one too
    // large to have been read) is moved aside without being opened.
    const QFileInfo info(path);
    bool keptOk = info.isFile() && info.size() <= SessionEntries::MaxStoreBytes && QFile::copy(path, kept);
    if (!keptOk)
        keptOk = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0;
    if (!keptOk)
        return QString();
    if (QFileInfo(kept).isFile())
        QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return kept;
}

std::unique_ptr<QSettings> SessionFiles::readStore(const QString& fileName, bool& lines)
{
    auto settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    lines = settings->status() == QSettings::NoError;
    return settings;
}

int SessionFiles::removeStaleTemporaries(const QString& target, const QDateTime& now, int maxAgeSeconds)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    // QTemporaryFile's six characters after the store's own name, and the
    // lock file the settings writer kept beside it.
    const QRegularExpression pattern(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}(\\.lock)?$")
                                         .arg(QRegularExpression::escape(info.fileName())));
    int removed = 0;
    const QStringList names = folder.entryList({QStringLiteral(".") + info.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch() || !match.captured(1).isEmpty())
            continue;   // a lock goes with its file
        const QString temporary = folder.filePath(name);
        const QString lock = temporary + QStringLiteral(".lock");
        const QFileInfo file(temporary);
        if (file.isSymLink() || file.lastModified().secsTo(now) < maxAgeSeconds)
            continue;
        if (QFileInfo::exists(lock)
            && (QFileInfo(lock).lastModified().secsTo(now) < maxAgeSeconds || lockHeld(lock)))
            continue;
        if (QFile::remove(temporary))
            ++removed;
        QFile::remove(lock);
    }
    // Locks whose file is already gone.
    for (const QString& name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch() || match.captured(1).isEmpty())
            continue;
        const QString lock = folder.filePath(name);
        if (QFileInfo::exists(lock.chopped(5)) || QFileInfo(lock).lastModified().secsTo(now) < maxAgeSeconds
            || lockHeld(lock))
            continue;
        if (QFile::remove(lock))
            ++removed;
    }
    return removed;
}
