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
// A store is written to a temporary file (".<name>.zelo-tmp-XXXXXX", a
// marker no user file carries) that replaces the old file only after the
// write succeeded; files are readable by the user only. A store that is a
// symbolic link is written through it: the temporary goes beside the file
// at the end of the link's chain and replaces that file, and the link stays.
// Temporary files a crash left behind are removed at the next start
// (removeStaleTemporaries); nothing without the marker is ever removed.
// Values of recorders and layouts are enciphered with the session password
// or, without one, with the stored session key (an obfuscation against
// casual reading, not protection).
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

    // The file a store at `path` is written to: the end of its chain of
    // symbolic links, each hop resolved as the kernel does (a relative link
    // read against the folder the link is in, a link or ".." on the way
    // followed, never cleaned as text), in its real folder; `path` itself
    // (made absolute) when it is no link. Empty for a chain that does not
    // end (a loop).
    static QString resolvedStore(const QString& path);
    // `path` is a symbolic link whose chain never ends in a file.
    static bool isLinkLoop(const QString& path);

    // Writes a store through `fill` (an INI file) into a temporary file in
    // the real folder of resolvedStore(target), then replaces that file with
    // it. False (target untouched) on any failure; `blockedFolder` (when
    // given) then names the folder that could not be written, when that was
    // the cause.
    static bool replaceStore(const QString& target, const std::function<bool(QSettings&)>& fill,
                             QString* blockedFolder = nullptr);
    // Opens the store at `fileName` for reading. `lines` is false when lines
    // of it did not read (the reader still takes a group header without its
    // "]" as that group's, so the groups after it load).
    static std::unique_ptr<QSettings> readStore(const QString& fileName, bool& lines);

    // Removes the temporary files of replaceStore() (with the settings
    // writer's own copies and lock files) that a crash left beside
    // resolvedStore(target): only names carrying the marker, only files
    // stamped at least `maxAgeSeconds` before or after `now` (no save takes
    // that long; a stamp in the future is a clock that was wrong), and never
    // one whose lock a running process holds. A lock that names no process
    // holds nothing unless a process has it locked.
    static constexpr int StaleTemporarySeconds = 10 * 60;
    static int removeStaleTemporaries(const QString& target, const QDateTime& now,
                                      int maxAgeSeconds = StaleTemporarySeconds);

    // Keeps the store at `path` beside it ("<name>.damaged-<UTC time>"): a
    // readable file is copied, anything else moved aside without being
    // opened. The kept file's path, empty when it could not be kept: a file
    // that could not be copied (a full disk) then stays where it is.
    static QString keepAside(const QString& path);

    // The newest copy keepAside() made of `path` that reads back whole and
    // was not declined (declineKept), when nothing is at `path` and `path`
    // is no loop of links; else empty.
    static QString keptCopyWithoutStore(const QString& path);
    // Remembers beside `kept` that the user declined it ("<kept>.declined"),
    // so it is offered once. False when that could not be noted.
    static bool declineKept(const QString& kept);
    static QString declinedMark(const QString& kept);
    // Puts the kept copy `kept` back at `path` (through a link there) with a
    // move that cannot replace: a store that has come back there meanwhile
    // stays. False when it was not put back; `failure` (when given) then
    // says why, in the system's words.
    static bool restoreKept(const QString& kept, const QString& path, QString* failure = nullptr);
    // Tests: runs `hook` in restoreKept() just before the copy is put in
    // place (a store may appear there then). Empty: none.
    static void setBeforePlaceHook(std::function<void()> hook);
};

#endif // SESSIONFILES_H
