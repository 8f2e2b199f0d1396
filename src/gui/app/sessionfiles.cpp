#include "app/sessionfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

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
