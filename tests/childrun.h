#ifndef CHILDRUN_H
#define CHILDRUN_H

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <cstdio>

// A suite that tests the end of a program runs its own executable as a child
// (the flag tells its main() to play the program) and reads what it said.
struct ChildRun {
    bool ended = false;   // false: still running at the limit, then killed
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;       // its standard output
};

// In the child: one line of progress for the parent to read, written out at
// once so that it is there even if the child is killed or crashes next.
inline void childSays(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline ChildRun runSelfAsChild(const QString& flag, int limitMs)
{
    ChildRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {flag});
    if (!child.waitForStarted(30000))
        return run;
    run.ended = child.waitForFinished(limitMs);
    if (!run.ended) {
        child.kill();
        child.waitForFinished(30000);
    }
    run.status = child.exitStatus();
    run.code = child.exitCode();
    run.out = child.readAllStandardOutput();
    return run;
}

#endif // CHILDRUN_H
