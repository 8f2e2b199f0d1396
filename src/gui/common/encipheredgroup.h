#ifndef ENCIPHEREDGROUP_H
#define ENCIPHEREDGROUP_H

#include <QString>
#include <QStringList>

class QSettings;
class SimpleCrypt;

// One group of a session file whose values are enciphered with the session's
// cipher. The group is entered on construction and left when this goes.
// GUI thread (the settings and the cipher are the caller's).
class EncipheredGroup
{
public:
    EncipheredGroup(QSettings& settings, SimpleCrypt* cipher, const QString& name);
    ~EncipheredGroup();
    EncipheredGroup(const EncipheredGroup&) = delete;
    EncipheredGroup& operator=(const EncipheredGroup&) = delete;

    // Enciphers and writes; false (nothing written) when the cipher fails.
    bool store(const QString& key, const QString& plain);
    // False when the key is missing or its value does not decipher.
    bool read(const QString& key, QString& plain) const;
    bool contains(const QString& key) const;
    QStringList childKeys() const;

    // Writes the group's "count" entry ("Count:<n>").
    bool storeCount(int n);
    // True when "count" reads "Count:..."; `n` is its number, -1 when the
    // rest is not a number.
    bool readCount(int& n) const;

private:
    QSettings& settings;
    SimpleCrypt* cipher;
};

#endif // ENCIPHEREDGROUP_H
