#include <QtTest>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "QsLog.h"
#include "QsLogDest.h"
#include "QsLogDestFactory.h"
#include "QsLogDestFile.h"

using namespace QsLogging;

namespace {

const char kWriterFlag[] = "--qslog-writer";
const char kExitFlag[] = "--qslog-exit";
const char kLockKey[] = "ZeloViewerLogFileLock";

void setTestIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZeloTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_qslog"));
}

// The lines of a log file, without their line ends. A non-empty file must
// end with a line end: a cut-off last line fails the caller's comparisons.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    else
        lines.last().append(QStringLiteral("<no line end>"));
    return lines;
}

QString pidPrefix()
{
    return QString::number(QCoreApplication::applicationPid()) + QLatin1Char(' ');
}

// The message of one line of the concurrency test: writer tag, index, filler.
QString writerMessage(const QString& tag, int index)
{
    return QStringLiteral("%1 %2 %3").arg(tag).arg(index, 5, 10, QLatin1Char('0')).arg(QString(60, QLatin1Char('x')));
}

// Second process of the concurrency test:
//   <binary> --qslog-writer <folder> <limit bytes> <lines> <tag>
// It opens the log as a second instance, reports "ready", waits for "go" on
// its standard input and writes its lines.
int runWriter(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setTestIdentity();
    if (argc != 6)
        return 2;
    FileDestination destination(QString::fromLocal8Bit(argv[2]));
    destination.setMaxSizeBytes(QByteArray(argv[3]).toLongLong());
    const int count = QByteArray(argv[4]).toInt();
    const QString tag = QString::fromLatin1(argv[5]);

    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char go[16] = {};
    if (!std::fgets(go, sizeof go, stdin))
        return 3;
    for (int i = 0; i < count; ++i)
        destination.write(writerMessage(tag, i));
    return 0;
}

// Second process of the exit test: logs one line in main() and one from a
// handler that runs after every static object created later is destroyed,
// as a thread that outlives main() or a static destructor would. The lines
// go to standard output.
class StdoutDestination : public Destination
{
public:
    void write(const QString& message) override
    {
        std::fputs(message.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
};

int runExitLogger()
{
    // Registered before the logger exists, so it runs after the logger
    // would have been destroyed.
    std::atexit([] { QLOG_WARN() << "after main"; });
    Logger::instance().setLoggingLevel(LOG_INFO);
    Logger::instance().addDestination(new StdoutDestination);   // for the rest of the process
    QLOG_WARN() << "in main";
    return 0;
}

class RecordingDestination : public Destination
{
public:
    void write(const QString& message) override { lines.append(message); }
    QStringList lines;
};

#ifdef Q_OS_UNIX
// Sends this process's standard error into a file for one scope.
class StderrCapture
{
public:
    explicit StderrCapture(const QString& path)
    {
        std::fflush(stderr);
        saved = ::dup(2);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
    }

private:
    int saved = -1;
};
#endif

} // namespace

class TestQsLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writeLine();
    void levelSetting_data();
    void levelSetting();
    void sizeLimitSetting_data();
    void sizeLimitSetting();
    void folderChoice_data();
    void folderChoice();
    void rotation();
    void unopenableFile();
    void secondInstanceLogsLockError();
    void concurrentInstancesRotate_data();
    void concurrentInstancesRotate();
    void lineLoggedWhileExiting();
    // Last: the logger keeps its destinations (and their lock segment) to the end.
    void loggerEndToEnd();

private:
    QString freshFolder() { return m_dir.filePath(QStringLiteral("case%1").arg(++m_case)); }

    QTemporaryDir m_dir;
    int m_case = 0;
    RecordingDestination m_recorder;
    std::unique_ptr<Destination> m_loggerFile;
};

void TestQsLog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Settings of a manual run stay out of the user's configuration.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // The lock's key file lives in the temporary folder: a private one gives
    // this run (and its writer process, which inherits the environment) its
    // own segment, apart from a running viewer or a parallel run.
    const QString ipc = m_dir.filePath(QStringLiteral("ipc"));
    QVERIFY(QDir().mkpath(ipc));
    qputenv("TMPDIR", QFile::encodeName(ipc));
}

void TestQsLog::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestQsLog::writeLine()
{
    FileDestination destination(freshFolder());
    const QString message = QStringLiteral(" INFO 2024-01-02 03:04:05.006 \"Camera-1-HiRes\"  100% ünïcode ");
    destination.write(message);
    destination.write(QStringLiteral("second"));
    QCOMPARE(readLines(destination.fileName()),
             QStringList({pidPrefix() + message, pidPrefix() + QStringLiteral("second")}));
}

void TestQsLog::levelSetting_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: key absent
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << QVariant() << 3;
    QTest::newRow("1") << QVariant(QStringLiteral("1")) << 1;
    QTest::newRow("5") << QVariant(QStringLiteral("5")) << 5;
    QTest::newRow("9 clamps") << QVariant(QStringLiteral("9")) << 5;
    QTest::newRow("-2 clamps") << QVariant(QStringLiteral("-2")) << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 0;
}

void TestQsLog::levelSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    if (stored.isValid()) {
        QSettings settings;
        settings.setValue(QStringLiteral("LoggingLevel"), stored);
    }
    Logger& logger = Logger::instance();
    logger.setLoggingLevel(expected == LOG_FATAL ? LOG_TRACE : LOG_FATAL);
    logger.setDefaultLoggingLevel();
    QCOMPARE(int(logger.loggingLevel()), expected);
}

void TestQsLog::sizeLimitSetting_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: key absent
    QTest::addColumn<qint64>("expected");
    QTest::newRow("absent") << QVariant() << qint64(15728640);
    QTest::newRow("0") << QVariant(QStringLiteral("0")) << qint64(15728640);
    QTest::newRow("-5") << QVariant(QStringLiteral("-5")) << qint64(15728640);
    QTest::newRow("not a number") << QVariant(QStringLiteral("big")) << qint64(15728640);
    QTest::newRow("2") << QVariant(QStringLiteral("2")) << qint64(2097152);
    QTest::newRow("2047") << QVariant(QStringLiteral("2047")) << qint64(2047) * 1048576;
    QTest::newRow("4096 clamps") << QVariant(QStringLiteral("4096")) << qint64(2047) * 1048576;
}

void TestQsLog::sizeLimitSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, expected);
    if (stored.isValid()) {
        QSettings settings;
        settings.setValue(QStringLiteral("MaxFilSizeInMB"), stored);
    }
    FileDestination destination(freshFolder());
    QCOMPARE(destination.sizeLimit(), expected);
}

void TestQsLog::folderChoice_data()
{
    QTest::addColumn<bool>("fromSetting");
    QTest::newRow("constructor folder") << false;
    QTest::newRow("LogFile setting") << true;
}

void TestQsLog::folderChoice()
{
    QFETCH(bool, fromSetting);
    const QString base = freshFolder();
    const QString argument = base + QStringLiteral("/arg/a/b");
    const QString configured = base + QStringLiteral("/set/c/d");
    if (fromSetting) {
        QSettings settings;
        settings.setValue(QStringLiteral("LogFile"), configured);
    }
    const QString expectedFolder = fromSetting ? configured : argument;

    FileDestination destination(argument);
    QCOMPARE(destination.fileName(), expectedFolder + QStringLiteral("/zv-log.txt"));
    destination.write(QStringLiteral("here"));
    QCOMPARE(readLines(expectedFolder + QStringLiteral("/zv-log.txt")), QStringList(pidPrefix() + QStringLiteral("here")));
    QCOMPARE(QFileInfo::exists(argument), !fromSetting);
}

void TestQsLog::rotation()
{
    const QString folder = freshFolder();
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/zv-log.txt");
    const QString oldPath = path + QStringLiteral(".old");
    {
        QFile stale(oldPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale\n");
    }

    FileDestination destination(folder);
    const QString l1 = pidPrefix() + QStringLiteral("line 1");
    // Exactly two lines fit: reaching the limit is fine, passing it rotates.
    destination.setMaxSizeBytes(2 * (l1.size() + 1));

    destination.write(QStringLiteral("line 1"));
    destination.write(QStringLiteral("line 2"));
    QCOMPARE(readLines(oldPath), QStringList(QStringLiteral("stale")));
    QCOMPARE(QFileInfo(path).size(), destination.sizeLimit());

    destination.write(QStringLiteral("line 3"));
    QCOMPARE(readLines(oldPath), QStringList({pidPrefix() + QStringLiteral("line 1"), pidPrefix() + QStringLiteral("line 2"),
                                              pidPrefix() + QStringLiteral("line 3")}));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), qint64(0));

    destination.write(QStringLiteral("line 4"));
    QCOMPARE(readLines(path), QStringList(pidPrefix() + QStringLiteral("line 4")));
    QCOMPARE(readLines(oldPath).size(), 3);
}

void TestQsLog::unopenableFile()
{
#ifdef Q_OS_UNIX
    const QString folder = freshFolder();
    const QString path = folder + QStringLiteral("/zv-log.txt");
    QVERIFY(QDir().mkpath(path)); // a folder where the file should be
    const QString captured = m_dir.filePath(QStringLiteral("stderr.txt"));
    {
        StderrCapture capture(captured);
        FileDestination destination(folder);
        destination.write(QStringLiteral("lost"));
        destination.write(QStringLiteral("lost too"));
    }
    QFile err(captured);
    QVERIFY(err.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(err.readAll()), QStringLiteral("Failed to open the logfile %1\n").arg(path));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".old")));
#else
    QSKIP("standard error capture is implemented for Unix only");
#endif
}

void TestQsLog::secondInstanceLogsLockError()
{
    const QString folder = freshFolder();
    FileDestination first(folder);
    const QString path = first.fileName();
    QCOMPARE(QFileInfo(path).size(), qint64(0)); // the first instance creates the segment silently

    QSharedMemory probe(QString::fromLatin1(kLockKey));
    QVERIFY(!probe.create(1));
    const QString errorText = probe.errorString();
    QVERIFY(!errorText.isEmpty());

    {
        FileDestination second(folder);
        QCOMPARE(readLines(path), QStringList(pidPrefix() + errorText));
        second.write(QStringLiteral("from second"));
        first.write(QStringLiteral("from first"));
    }
    QCOMPARE(readLines(path), QStringList({pidPrefix() + errorText, pidPrefix() + QStringLiteral("from second"),
                                           pidPrefix() + QStringLiteral("from first")}));
}

void TestQsLog::concurrentInstancesRotate_data()
{
    QTest::addColumn<int>("children");
    QTest::newRow("two instances") << 1;
    // Later instances start, and the first ones end, while others write.
    QTest::newRow("instances come and go") << 3;
}

void TestQsLog::concurrentInstancesRotate()
{
    QFETCH(int, children);
    const int count = 3000;
    const QString folder = freshFolder();
    FileDestination parent(folder);
    const QString path = parent.fileName();
    const QString oldPath = path + QStringLiteral(".old");

    // One rotation at about 55 % of everything written: the rest stays below
    // the limit, so nothing is legitimately dropped.
    const qint64 lineBytes = pidPrefix().size() + writerMessage(QStringLiteral("parent"), 0).size() + 1;
    const qint64 limit = (children + 1) * count * lineBytes * 55 / 100;
    parent.setMaxSizeBytes(limit);

    // Child k starts when the parent has written k / children of its lines,
    // opens the log as a further instance while the others write, and ends
    // when its own lines are written.
    std::vector<std::unique_ptr<QProcess>> writers;
    QStringList tags{QStringLiteral("parent")};
    QStringList pids{QString::number(QCoreApplication::applicationPid())};
    for (int i = 0; i <= count; ++i) {
        const int k = int(writers.size());
        if (k < children && i == k * count / children) {
            writers.emplace_back(new QProcess);
            QProcess& child = *writers.back();
            const QString tag = QStringLiteral("child%1").arg(k);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(kWriterFlag), folder, QString::number(limit), QString::number(count), tag});
            QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
            tags << tag;
            pids << QString::number(child.processId());
            while (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(120000), "writer process did not report ready");
            QCOMPARE(child.readLine(), QByteArray("ready\n"));
            child.write("go\n");
            QVERIFY(child.waitForBytesWritten());
        }
        if (i < count)
            parent.write(writerMessage(QStringLiteral("parent"), i));
    }
    QCOMPARE(int(writers.size()), children);
    for (const auto& child : writers) {
        QVERIFY2(child->waitForFinished(120000), "writer process did not finish");
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
    }

    const QStringList oldLines = readLines(oldPath);
    const QStringList newLines = readLines(path);
    QVERIFY(!oldLines.isEmpty());
    QVERIFY(!newLines.isEmpty());

    const QRegularExpression pattern(QStringLiteral("^(\\d+) (parent|child\\d) (\\d{5}) x{60}$"));

    // Each writer's lines must appear once each, in the order written,
    // across .old followed by the new file; each child logs why it could
    // not create the shared segment once (usually that it exists already;
    // with instances coming and going Qt may give another reason).
    QVector<int> next(tags.size(), 0);
    QVector<int> lockErrors(tags.size(), 0);
    for (const QString& line : oldLines + newLines) {
        const int writerOfLine = pids.indexOf(line.section(QLatin1Char(' '), 0, 0));
        if (writerOfLine > 0 && !pattern.match(line).hasMatch()
            && line.section(QLatin1Char(' '), 1).startsWith(QLatin1String("QSharedMemory"))) {
            ++lockErrors[writerOfLine];
            continue;
        }
        const QRegularExpressionMatch m = pattern.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("corrupt line: ") + line));
        const int writer = tags.indexOf(m.captured(2));
        QVERIFY2(writer >= 0, qPrintable(QStringLiteral("unknown writer: ") + line));
        QCOMPARE(m.captured(1), pids.at(writer));
        QVERIFY2(m.captured(3).toInt() == next[writer], qPrintable(QStringLiteral("missing, repeated or out of order: ") + line));
        ++next[writer];
    }
    for (int w = 0; w < tags.size(); ++w) {
        QCOMPARE(lockErrors[w], w == 0 ? 0 : 1);
        QCOMPARE(next[w], count);
    }
}

void TestQsLog::loggerEndToEnd()
{
    Logger& logger = Logger::instance();
    const QString folder = freshFolder();
    m_loggerFile = DestinationFactory::MakeFileDestination(folder);
    logger.addDestination(&m_recorder);
    logger.addDestination(m_loggerFile.get());

    logger.setDefaultLoggingLevel(); // no setting: warn
    QCOMPARE(logger.loggingLevel(), LOG_WARN);

    int evaluated = 0;
    auto touch = [&evaluated] { return ++evaluated; };
    const QDateTime before = QDateTime::currentDateTime();
    QLOG_TRACE() << "trace" << touch();
    QLOG_DEBUG() << "debug" << touch();
    QLOG_INFO() << "info" << touch();
    QLOG_WARN() << QStringLiteral("DVR-10.0.0.1") << " received setupStream request" << 5;
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(evaluated, 0); // below the level nothing is evaluated

    const bool flag = false;
    if (flag)
        QLOG_ERROR() << "then";
    else
        QLOG_ERROR() << "100%1 else" << QStringLiteral("%2");

    QCOMPARE(m_recorder.lines.size(), 2);
    const QRegularExpression line(QStringLiteral("^(TRACE|DEBUG| INFO| WARN|ERROR|FATAL) "
                                                 "(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) (.*)$"));
    QRegularExpressionMatch m = line.match(m_recorder.lines.at(0));
    QVERIFY2(m.hasMatch(), qPrintable(m_recorder.lines.at(0)));
    QCOMPARE(m.captured(1), QStringLiteral(" WARN"));
    const QDateTime stamp = QDateTime::fromString(m.captured(2), QLatin1String(fmtDateTime));
    QVERIFY(stamp.isValid());
    QVERIFY(stamp >= before && stamp <= after);
    QCOMPARE(m.captured(3), QStringLiteral("\"DVR-10.0.0.1\"  received setupStream request 5 "));
    m = line.match(m_recorder.lines.at(1));
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(1), QStringLiteral("ERROR"));
    QCOMPARE(m.captured(3), QStringLiteral("100%1 else \"%2\" "));

    // Every level's name, right-aligned in five characters.
    logger.setLoggingLevel(LOG_TRACE);
    QLOG_TRACE() << 0;
    QLOG_DEBUG() << 1;
    QLOG_INFO() << 2;
    QLOG_WARN() << 3;
    QLOG_ERROR() << 4;
    QLOG_FATAL() << 5;
    const QStringList names = {"TRACE", "DEBUG", " INFO", " WARN", "ERROR", "FATAL"};
    QCOMPARE(m_recorder.lines.size(), 8);
    for (int i = 0; i < 6; ++i) {
        m = line.match(m_recorder.lines.at(2 + i));
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1), names.at(i));
        QCOMPARE(m.captured(3), QString::number(i) + QLatin1Char(' '));
    }

    // Any thread may log; lines never mix.
    const int threads = 4;
    const int perThread = 250;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                QLOG_INFO() << "thread" << t << "line" << i;
        }));
        workers.back()->start();
    }
    for (auto& worker : workers)
        QVERIFY(worker->wait());
    QCOMPARE(m_recorder.lines.size(), 8 + threads * perThread);
    const QRegularExpression threadMessage(QStringLiteral("^thread (\\d) line (\\d+) $"));
    std::vector<int> lastIndex(threads, -1);
    for (int k = 8; k < m_recorder.lines.size(); ++k) {
        m = line.match(m_recorder.lines.at(k));
        QVERIFY(m.hasMatch());
        const QRegularExpressionMatch t = threadMessage.match(m.captured(3));
        QVERIFY2(t.hasMatch(), qPrintable(m_recorder.lines.at(k)));
        const int thread = t.captured(1).toInt();
        QCOMPARE(t.captured(2).toInt(), lastIndex[thread] + 1);
        lastIndex[thread] = t.captured(2).toInt();
    }

    // The file destination got the same lines, each behind the process id.
    QStringList expected;
    for (const QString& recorded : std::as_const(m_recorder.lines))
        expected.append(pidPrefix() + recorded);
    QCOMPARE(readLines(folder + QStringLiteral("/zv-log.txt")), expected);
}

void TestQsLog::lineLoggedWhileExiting()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kExitFlag)});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(" in main ")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).endsWith(QStringLiteral(" after main ")), qPrintable(lines.at(1)));
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kWriterFlag) == 0)
        return runWriter(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kExitFlag) == 0)
        return runExitLogger();
    QCoreApplication app(argc, argv);
    setTestIdentity();
    TestQsLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qslog.moc"
