#ifndef QSLOG_H
#define QSLOG_H

#include <QDebug>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

// The process-wide logger. Every part of the viewer logs through the
// QLOG_* macros at the bottom of this file:
//
//     QLOG_DEBUG() << objectName() << " received setupStream request" << id;
//
// The items are collected by a QDebug (separated by one space, QString items
// in double quotes), the logger prefixes the level name and the local time and
// hands the finished line to its destinations.
namespace QsLogging {

class Destination;

enum Level {
    LOG_TRACE = 0,
    LOG_DEBUG = 1,
    LOG_INFO = 2,
    LOG_WARN = 3,
    LOG_ERROR = 4,
    LOG_FATAL = 5
};

inline constexpr char TraceString[] = "TRACE";
inline constexpr char DebugString[] = "DEBUG";
inline constexpr char InfoString[] = "INFO";
inline constexpr char WarnString[] = "WARN";
inline constexpr char ErrorString[] = "ERROR";
inline constexpr char FatalString[] = "FATAL";

// Local time with milliseconds, as it appears in every log line.
inline constexpr char fmtDateTime[] = "yyyy-MM-dd hh:mm:ss.zzz";

class Logger
{
public:
    // The one logger; created on first use (thread-safe static initialisation)
    // and never destroyed: threads that outlive main() and destructors of
    // static objects may still log while the process exits, and must not
    // find its mutex and its list of destinations gone.
    static Logger& instance()
    {
        static Logger* const logger = new Logger;
        return *logger;
    }

    // Read at every logging site without the mutex: the level is set once at
    // start-up, before other threads exist. Relaxed atomic access compiles to
    // a plain load and keeps concurrent readers well-defined.
    Level loggingLevel() const { return static_cast<Level>(level.load(std::memory_order_relaxed)); }
    void setLoggingLevel(Level newLevel);

    // Level from the setting "LoggingLevel" (3 when absent, clamped to 0..5,
    // 0 when not a number).
    void setDefaultLoggingLevel();

    // Appends a destination. The logger does not take ownership and never
    // deletes it: the caller keeps it alive for as long as anything may log,
    // which in the application is the rest of the process.
    void addDestination(Destination* destination);

    // One logging statement: collects the items, writes the line when the
    // statement ends.
    class Helper
    {
    public:
        explicit Helper(Level level);
        ~Helper();

        Helper(const Helper&) = delete;
        Helper& operator=(const Helper&) = delete;

        QDebug& stream() { return debugStream; }

    private:
        void writeToLog();

        Level level;
        QString buffer;
        QDebug debugStream;
    };

private:
    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Hands one finished line to every destination, in the order added.
    void write(const QString& message);

    QMutex mutex;                  // serialises lines across threads
    std::atomic<int> level;        // a QsLogging::Level
    QList<Destination*> destinations;
};

namespace detail {
// Turns the streamed QDebug expression into void so that it can sit in the
// second branch of the conditional in the QLOG_* macros.
struct Voidify
{
    void operator&(const QDebug&) const {}
};
} // namespace detail

} // namespace QsLogging

// A statement below the logger's level costs one integer comparison: the
// stream expression on the right of '&' is never evaluated. The macros expand
// to a single expression, so they are safe as the body of an unbraced if/else
// and, unlike the "if (...) {} else" form, do not trigger -Wdangling-else at
// call sites such as `if (x) QLOG_DEBUG() << y;`.
#define QLOG_AT_LEVEL(lvl)                                                   \
    (QsLogging::Logger::instance().loggingLevel() > (lvl))                   \
        ? (void)0                                                            \
        : QsLogging::detail::Voidify() & QsLogging::Logger::Helper(lvl).stream()

#define QLOG_TRACE() QLOG_AT_LEVEL(QsLogging::LOG_TRACE)
#define QLOG_DEBUG() QLOG_AT_LEVEL(QsLogging::LOG_DEBUG)
#define QLOG_INFO() QLOG_AT_LEVEL(QsLogging::LOG_INFO)
#define QLOG_WARN() QLOG_AT_LEVEL(QsLogging::LOG_WARN)
#define QLOG_ERROR() QLOG_AT_LEVEL(QsLogging::LOG_ERROR)
#define QLOG_FATAL() QLOG_AT_LEVEL(QsLogging::LOG_FATAL)

#endif // QSLOG_H
