// Session stores on disk through links as a user with a dotfiles folder makes
// them: each hop resolved as the kernel does, on one file system and across
// two (a tmpfs mounted in a mount namespace of the suite's own), a folder the
// user may not write (as an unprivileged user, in a child), and putting a
// kept copy back without ever replacing a store.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/sessionfiles.h"
#include "childrun.h"

namespace {
const char* const OtherFileSystemFlag = "--other-file-system";
const char* const UnprivilegedFlag = "--unprivileged";
const int NotPermitted = 77;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool makeLink(const QString& text, const QString& at)
{
    return ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(at).constData()) == 0;
}

bool fill(QSettings& s)
{
    s.setValue(QStringLiteral("version"), 1);
    s.setValue(QStringLiteral("written"), QStringLiteral("new"));
    return true;
}

// The dotfiles layout under `root`: the configuration folder "config/Zelo
// Labs" is a link into "dotfiles/zelo", where default.conf links to
// "../shared/default.conf" (in dotfiles, as the kernel reads it; beside the
// configuration folder, read as text). `prepareShared` may mount something
// on dotfiles/shared before the store is put there. Empty when all held,
// else what went wrong.
QString linkedDotfiles(const QString& root, const std::function<QString(const QString&)>& prepareShared)
{
    const QString config = root + QStringLiteral("/config");
    const QString dotfiles = root + QStringLiteral("/dotfiles");
    const QString shared = dotfiles + QStringLiteral("/shared");
    if (!QDir().mkpath(config) || !QDir().mkpath(dotfiles + QStringLiteral("/zelo")) || !QDir().mkpath(shared))
        return QStringLiteral("set-up");
    const QString prepared = prepareShared ? prepareShared(shared) : QString();
    if (!prepared.isEmpty())
        return prepared;
    const QString target = shared + QStringLiteral("/default.conf");
    if (!writeFile(target, "version=1\nwritten=old\n"))
        return QStringLiteral("set-up of the target");
    if (!makeLink(QStringLiteral("../dotfiles/zelo"), config + QStringLiteral("/Zelo Labs"))
        || !makeLink(QStringLiteral("../shared/default.conf"), dotfiles + QStringLiteral("/zelo/default.conf")))
        return QStringLiteral("set-up of the links");
    const QString store = config + QStringLiteral("/Zelo Labs/default.conf");

    if (SessionFiles::resolvedStore(store) != target)
        return QStringLiteral("resolved to %1").arg(SessionFiles::resolvedStore(store));
    // A temporary a crash left beside the real target goes at the next start.
    const QString stale = shared + QStringLiteral("/.default.conf.zelo-tmp-AbC123");
    if (!writeFile(stale, "version=1\n"))
        return QStringLiteral("set-up of a stale temporary");
    {
        QFile f(stale);
        if (!f.open(QIODevice::Append)
            || !f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime))
            return QStringLiteral("set-up of a stale temporary's time");
    }
    if (SessionFiles::removeStaleTemporaries(store, QDateTime::currentDateTimeUtc()) != 1 || QFile::exists(stale))
        return QStringLiteral("the stale temporary beside the target stayed");

    if (!SessionFiles::replaceStore(store, fill))
        return QStringLiteral("the save failed");
    if (QSettings(target, QSettings::IniFormat).value(QStringLiteral("written")).toString() != QLatin1String("new"))
        return QStringLiteral("the target was not written");
    if (QFileInfo(dotfiles + QStringLiteral("/zelo/default.conf")).symLinkTarget() != target)
        return QStringLiteral("the link did not stay");
    if (QFileInfo::exists(config + QStringLiteral("/shared")))
        return QStringLiteral("a stray folder appeared: %1/shared").arg(config);
    const QStringList left = QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (left != QStringList{QStringLiteral("default.conf")})
        return QStringLiteral("left in the target's folder: %1").arg(left.join(QLatin1Char(' ')));

    // A kept copy goes back to the real target too.
    const QString kept = SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc());
    if (!QFile::rename(target, kept))
        return QStringLiteral("set-up of the kept copy");
    QString failure;
    if (!SessionFiles::restoreKept(kept, store, &failure))
        return QStringLiteral("the restore failed: %1").arg(failure);
    if (readFile(target).isEmpty() || QFileInfo::exists(kept) || QFileInfo::exists(config + QStringLiteral("/shared")))
        return QStringLiteral("the restore did not land at the target");
    return QString();
}

// In a child of its own mount namespace: the dotfiles layout with a tmpfs on
// its shared folder.
int otherFileSystemChild()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        childSays(QByteArray("no mount namespace: ").append(std::strerror(errno)));
        return NotPermitted;
    }
    QTemporaryDir dir;
    bool mounted = false;
    const QString result = linkedDotfiles(dir.path(), [&mounted](const QString& shared) {
        if (::mount("zelo-test", QFile::encodeName(shared).constData(), "tmpfs", 0, "size=1m") != 0)
            return QStringLiteral("no tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        mounted = true;
        return QString();
    });
    if (mounted)
        ::umount2(QFile::encodeName(dir.path() + QStringLiteral("/dotfiles/shared")).constData(), MNT_DETACH);
    if (result.startsWith(QLatin1String("no tmpfs"))) {
        childSays(result.toUtf8());
        return NotPermitted;
    }
    childSays(result.isEmpty() ? QByteArray("ok") : result.toUtf8());
    return result.isEmpty() ? 0 : 1;
}

// In a child that runs as the unprivileged user "nobody": a link into a
// folder the user may not write, and kept copies that do or do not read back.
int unprivilegedChild()
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        childSays("no user nobody");
        return NotPermitted;
    }
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString config = root + QStringLiteral("/config");
    const QString locked = root + QStringLiteral("/locked");
    QDir().mkpath(config);
    QDir().mkpath(locked);
    writeFile(locked + QStringLiteral("/default.conf"), "version=1\nwritten=old\n");
    for (const QString& p : {root, config, locked, locked + QStringLiteral("/default.conf")}) {
        if (::chown(QFile::encodeName(p).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            childSays("cannot hand the files to nobody");
            return NotPermitted;
        }
    }
    if (::setgroups(0, nullptr) != 0) {
        childSays(QByteArray("cannot drop the groups: ").append(std::strerror(errno)));
        return NotPermitted;
    }
    // Every folder above the temporary one must let nobody through (a 0700
    // TMPDIR or / does not); asked with nobody's ids while root may still
    // take them back and remove the folder.
    if (::setegid(nobody->pw_gid) != 0 || ::seteuid(nobody->pw_uid) != 0) {
        childSays(QByteArray("cannot act as nobody: ").append(std::strerror(errno)));
        return NotPermitted;
    }
    const bool reachable = ::eaccess(QFile::encodeName(root).constData(), W_OK | X_OK) == 0;
    const int unreachable = errno;
    if (::seteuid(0) != 0 || ::setegid(0) != 0) {
        childSays(QByteArray("cannot act as root again: ").append(std::strerror(errno)));
        return NotPermitted;
    }
    if (!reachable) {
        childSays(QStringLiteral("nobody cannot reach %1 (%2)")
                      .arg(root, QString::fromLocal8Bit(std::strerror(unreachable)))
                      .toUtf8());
        return NotPermitted;
    }
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
        childSays(QByteArray("cannot become nobody: ").append(std::strerror(errno)));
        return NotPermitted;
    }
    QStringList faults;
    // The file may be written, its folder not.
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    const QString store = config + QStringLiteral("/default.conf");
    makeLink(QStringLiteral("../locked/default.conf"), store);
    QString blocked;
    if (SessionFiles::replaceStore(store, fill, &blocked)) {
        if (readFile(locked + QStringLiteral("/default.conf")).contains("written=new"))
            faults << QStringLiteral("written in a folder that may not be written?");
    } else if (blocked != locked) {
        faults << QStringLiteral("the failed save named %1, not the folder %2").arg(blocked, locked);
    }
    if (!QFileInfo(store).isSymLink())
        faults << QStringLiteral("the link did not stay: %1 is %2")
                      .arg(store, QFileInfo::exists(store) ? QStringLiteral("a file") : QStringLiteral("gone"));
    QFile kept(locked + QStringLiteral("/default.conf"));
    if (!kept.open(QIODevice::ReadOnly))
        faults << QStringLiteral("the store does not read back: %1").arg(kept.errorString());
    else if (const QByteArray bytes = kept.readAll(); !bytes.contains("written=old"))
        faults << QStringLiteral("the store now holds \"%1\"").arg(QString::fromUtf8(bytes));

    // Kept copies of a missing store: one the user cannot read is not
    // offered; the readable one is.
    ::unlink(QFile::encodeName(store).constData());
    const QString older = SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc().addDays(-2));
    const QString newer = SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc().addDays(-1));
    writeFile(older, "version=1\n");
    writeFile(newer, "version=1\n");
    ::chmod(QFile::encodeName(newer).constData(), 0200);
    if (const QString offered = SessionFiles::keptCopyWithoutStore(store); offered != older)
        faults << QStringLiteral("offered %1, not %2, the copy that reads back")
                      .arg(offered.isEmpty() ? QStringLiteral("no copy") : offered, older);
    ::chmod(QFile::encodeName(locked).constData(), 0755);   // the folder can go
    childSays(faults.isEmpty() ? QByteArray("ok") : faults.join(QStringLiteral("; ")).toUtf8());
    return faults.isEmpty() ? 0 : 1;
}

void checkChild(const char* flag)
{
    const ChildRun run = runSelfAsChild(QString::fromLatin1(flag), 60000);
    QVERIFY2(run.ended && run.status == QProcess::NormalExit, run.out.constData());
    if (run.code == NotPermitted)
        QSKIP(qPrintable(QStringLiteral("not permitted here (%1)").arg(QString::fromUtf8(run.out.trimmed()))));
    QVERIFY2(run.code == 0, run.out.constData());
}
} // namespace

class TstSessionFiles : public QObject
{
    Q_OBJECT

private slots:
    // A relative link whose folder is itself reached through a link: the
    // store lands in the folder the kernel finds, with its temporary beside
    // it, and no folder appears where the text would have led.
    void linkedFolderOnOneFileSystem()
    {
        QTemporaryDir dir;
        const QString fault = linkedDotfiles(dir.path(), {});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The same with the target on another file system (a temporary across
    // the two could never be renamed over it).
    void linkedFolderOnAnotherFileSystem()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a tmpfs in a mount namespace needs root here");
        checkChild(OtherFileSystemFlag);
    }

    // As an unprivileged user (root ignores folder modes): a link into a
    // folder the user may not write fails to save with that folder named,
    // the store and the link as they were; a kept copy that does not read
    // back is not offered. Skipped where nobody cannot reach the temporary
    // folder (a 0700 TMPDIR).
    void folderTheUserMayNotWrite()
    {
        if (::geteuid() != 0)
            QSKIP("becoming the user nobody needs root here");
        checkChild(UnprivilegedFlag);
    }

    // The kept copy never replaces a store that came back just before it is
    // put in place (another instance saved): the place is taken with a move
    // that cannot replace, and the copy stays.
    void restoreNeverReplacesAStore()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("default.conf"));
        const QString kept = SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc());
        QVERIFY(writeFile(kept, "version=1\nwritten=kept\n"));
        SessionFiles::setBeforePlaceHook([&store] { writeFile(store, "version=1\nwritten=other instance\n"); });
        QString failure;
        QVERIFY(!SessionFiles::restoreKept(kept, store, &failure));
        SessionFiles::setBeforePlaceHook({});
        QVERIFY(!failure.isEmpty());
        QCOMPARE(readFile(store), QByteArray("version=1\nwritten=other instance\n"));
        QCOMPARE(readFile(kept), QByteArray("version=1\nwritten=kept\n"));

        // With the place free it goes back, and only once.
        QVERIFY(QFile::remove(store));
        QVERIFY(SessionFiles::restoreKept(kept, store, &failure));
        QCOMPARE(readFile(store), QByteArray("version=1\nwritten=kept\n"));
        QVERIFY(!QFileInfo::exists(kept));
    }

    // A loop of links is no store: nothing is resolved, nothing offered back.
    void linkLoopIsNoStore()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("default.conf"));
        QVERIFY(makeLink(QStringLiteral("other.conf"), store));
        QVERIFY(makeLink(QStringLiteral("default.conf"), dir.filePath(QStringLiteral("other.conf"))));
        QVERIFY(SessionFiles::isLinkLoop(store));
        QVERIFY(SessionFiles::resolvedStore(store).isEmpty());
        QVERIFY(writeFile(SessionFiles::keptConfigPath(store, QDateTime::currentDateTimeUtc()), "version=1\n"));
        QCOMPARE(SessionFiles::keptCopyWithoutStore(store), QString());
        QVERIFY(!SessionFiles::replaceStore(store, fill));
        QVERIFY(QFileInfo(store).isSymLink());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && (qstrcmp(argv[1], OtherFileSystemFlag) == 0 || qstrcmp(argv[1], UnprivilegedFlag) == 0)) {
        QCoreApplication app(argc, argv);
        return qstrcmp(argv[1], OtherFileSystemFlag) == 0 ? otherFileSystemChild() : unprivilegedChild();
    }
    QCoreApplication app(argc, argv);
    TstSessionFiles suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_sessionfiles.moc"
