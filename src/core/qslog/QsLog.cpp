#include "QsLog.h"

#include "QsLogDest.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QSettings>

namespace QsLogging {

namespace {

const char* levelName(Level level)
{
    switch (level) {
    case LOG_TRACE: return TraceString;
    case LOG_DEBUG: return DebugString;
    case LOG_INFO: return InfoString;
    case LOG_WARN: return WarnString;
    case LOG_ERROR: return ErrorString;
    case LOG_FATAL: return FatalString;
    }
    Q_ASSERT_X(false, "QsLogging", "log level out of range");
    return "?????";
}

} // namespace

Logger::Logger()
    : level(LOG_INFO)
{
}

Logger::~Logger() = default;

void Logger::setLoggingLevel(Level newLevel)
{
    level.store(newLevel, std::memory_order_relaxed);
}

void Logger::setDefaultLoggingLevel()
{
    QSettings settings;
    int value = LOG_WARN;
    if (settings.contains(QStringLiteral("LoggingLevel"))) {
        // A value that is not a number reads as 0.
        value = settings.value(QStringLiteral("LoggingLevel")).toInt();
    }
    if (value > LOG_FATAL)
        value = LOG_FATAL;
    if (value < LOG_TRACE)
        value = LOG_TRACE;
    setLoggingLevel(static_cast<Level>(value));
}

void Logger::addDestination(Destination* destination)
{
    Q_ASSERT(destination);
    QMutexLocker lock(&mutex);
    destinations.append(destination);
}

void Logger::write(const QString& message)
{
    QMutexLocker lock(&mutex);
    for (Destination* destination : std::as_const(destinations)) {
        Q_ASSERT(destination);
        destination->write(message);
    }
}

Logger::Helper::Helper(Level level)
    : level(level)
    , debugStream(&buffer)
{
}

Logger::Helper::~Helper()
{
    try {
        writeToLog();
    } catch (...) {
        Q_ASSERT_X(false, "QsLogging::Logger::Helper", "exception while writing a log line");
    }
}

void Logger::Helper::writeToLog()
{
    Q_ASSERT(level >= LOG_TRACE && level <= LOG_FATAL);
    // QDebug has written every item followed by a space straight into
    // buffer; the message keeps that trailing space. The multi-argument arg()
    // substitutes in one pass, so a "%1" inside the message stays as it is.
    const QString line = QStringLiteral("%1 %2 %3")
                             .arg(QString::fromLatin1(levelName(level)).rightJustified(5, QLatin1Char(' ')),
                                  QDateTime::currentDateTime().toString(QLatin1String(fmtDateTime)),
                                  buffer);
    Logger::instance().write(line);
}

} // namespace QsLogging
