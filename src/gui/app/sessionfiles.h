#ifndef SESSIONFILES_H
#define SESSIONFILES_H

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QDateTime;
class QSettings;
class SimpleCrypt;

// Session stores on disk, without the window: where the default
// configuration lives, the ciphers of stored values, the replacement of a
// store and keeping a damaged one aside.
//
// A store is written to a temporary file in the target's folder
// (".<name>.XXXXXX") that replaces the old file only after the write
// succeeded; files are readable by the user only. Temporary files a crash
// left behind are removed at the next start (removeStaleTemporaries). Values of recorders and layouts are enciphered with the
// session password or, without one, with the stored session key (an
// obfuscation against casual reading, not protection).
//
// GUI thread only.
class SessionFiles
{
public:
    // The key of files saved without a password (settings "Sessions/key" of
    // the preferences store, this value when absent).
    static constexpr quint64 DefaultSessionKey = Q_UINT64_C(0x5A454C4F56494557);

    static quint64 sessionKey();
    // New ciphers, owned by the caller.
    static SimpleCrypt* builtInEncryptionEngine();
    static SimpleCrypt* passwordEncryptionEngine(const QString& password);

    // The name of a session file as menus and titles show it.
    static QString strippedName(const QString& fullFileName);

    // Where the default configuration lives.
    static QString defaultConfigPath();
    // The name a damaged default configuration is kept under at `when`.
    static QString keptConfigPath(const QString& path, const QDateTime& when);

    // Writes a store through `fill` (an INI file) into a temporary file
    // beside `target`, then replaces `target` with it. False (target
    // untouched) on any failure.
    static bool replaceStore(const QString& target, const std::function<bool(QSettings&)>& fill);
    // Opens the store at `fileName` for reading. `lines` is false when lines
    // of it did not read (the reader still takes a group header without its
    // "]" as that group's, so the groups after it load).
    static std::unique_ptr<QSettings> readStore(const QString& fileName, bool& lines);

    // Removes the temporary files of replaceStore() (and their lock files)
    // that a crash left beside `target`: only names of that pattern, only
    // files older than `maxAgeSeconds` at `now` (no save takes that long), and
    // never one whose lock is held by a running process.
    static constexpr int StaleTemporarySeconds = 10 * 60;
    static int removeStaleTemporaries(const QString& target, const QDateTime& now,
                                      int maxAgeSeconds = StaleTemporarySeconds);

    // Keeps the store at `path` beside it ("<name>.damaged-<UTC time>"): a
    // readable file is copied, anything else moved aside without being
    // opened. The kept file's path, empty when it could not be kept.
    static QString keepAside(const QString& path);
};

#endif // SESSIONFILES_H
