/*
 * Reads and writes one QSettings group through a SimpleCrypt cipher: construction enters the group
 * and destruction leaves it, so calls act within it. The count entry is a prefixed number,
 * enciphered like any value.
 */
#include "common/encipheredgroup.h"

#include "common/simplecrypt.h"

#include <QSettings>

namespace {
const QString CountKey = QStringLiteral("count");
const QString CountPrefix = QStringLiteral("Count:");
} // namespace

EncipheredGroup::EncipheredGroup(QSettings& settings, SimpleCrypt* cipher, const QString& name)
    : settings(settings), cipher(cipher)
{
    settings.beginGroup(name);
}

EncipheredGroup::~EncipheredGroup()
{
    settings.endGroup();
}

bool EncipheredGroup::store(const QString& key, const QString& plain)
{
    const QString text = cipher->encryptToString(plain);
    // The cipher's last error decides; on failure nothing is written.
    if (cipher->lastErrorCode() != SimpleCrypt::CryptNoError)
        return false;
    settings.setValue(key, text);
    return true;
}

bool EncipheredGroup::read(const QString& key, QString& plain) const
{
    if (!settings.contains(key))
        return false;
    plain = cipher->decryptToString(settings.value(key).toString());
    // A value that exists but fails to decipher returns false, with plain already set to the
    // decipher output.
    return cipher->lastErrorCode() == SimpleCrypt::CryptNoError;
}

bool EncipheredGroup::contains(const QString& key) const
{
    return settings.contains(key);
}

QStringList EncipheredGroup::childKeys() const
{
    return settings.childKeys();
}

bool EncipheredGroup::storeCount(int n)
{
    return store(CountKey, CountPrefix + QString::number(n));
}

bool EncipheredGroup::readCount(int& n) const
{
    QString text;
    if (!read(CountKey, text) || !text.startsWith(CountPrefix))
        return false;
    bool numeric = false;
    n = text.mid(CountPrefix.size()).toInt(&numeric);
    // A count reading "Count:" without a number still succeeds, with n set to -1.
    if (!numeric)
        n = -1;
    return true;
}
