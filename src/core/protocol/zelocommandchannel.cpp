/*
 * Runs request and reply exchanges on one recorder command connection. `ask` and `askBlock` take
 * commandMutex, then admit the call: they connect on demand, or check the link and the session.
 * Next they send one request line and read either one text line or a length-prefixed block through
 * ZeloChannel, and hand the result to a parser or a report callback. A failed send or read, or a
 * block reply that leaves the channel out of step, marks the link broken once per outage and calls
 * onLinkLost. destroyPending, set by requestAbort, cuts short every wait through the abort check
 * and sleepUnlessDestroyed.
 */
#include "protocol/zelocommandchannel.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QObject>
#include <QSignalBlocker>
#include <QStringList>
#include <QTcpSocket>

#include <memory>

#include "QsLog.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zeloproxyreply.h"
#include "protocol/zeloreply.h"

using namespace ZeloEnum;

ZeloCommandChannel::ZeloCommandChannel(QString n, QString h, QString p)
    : name(std::move(n))
    , hostText(std::move(h))
    , portText(std::move(p))
{
}

ZeloCommandChannel::~ZeloCommandChannel()
{
    // The socket is created in connectToHost and owned here; lossWatch has the socket as its
    // context, so the watch goes with it.
    delete sock;
}

QString ZeloCommandChannel::printable(const QByteArray& bytes)
{
    // Trimmed first so that the reply's own line feed is dropped rather than shown as '?'.
    QString s = QString::fromUtf8(bytes).trimmed();
    for (QChar& c : s) {
        // Control bytes and DEL become '?', so a reply with a carriage return or stray byte stays
        // on one log line.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return s;
}

bool ZeloCommandChannel::debugLogOn()
{
    // Lets callers skip building the printable reply text when debug lines would be thrown away.
    return QsLogging::Logger::instance().loggingLevel() <= QsLogging::LOG_DEBUG;
}

// --- link state ------------------------------------------------------------------

ZeloChannel::AbortCheck ZeloCommandChannel::abortCheck() const
{
    // The lambda captures `this`, so an AbortCheck handed to ZeloChannel must not outlive the
    // channel.
    return [this] { return destroyPending.load(std::memory_order_relaxed); };
}

void ZeloCommandChannel::requestAbort()
{
    // Setting the flag and waking under the same lock as the sleeper's check means a sleeper
    // either is already waiting or will see the flag.
    QMutexLocker lock(&abortMutex);
    destroyPending = true;
    abortWake.wakeAll();
}

bool ZeloCommandChannel::sleepUnlessDestroyed(int ms)
{
    // A negative `ms` counts as zero, so the call returns at once.
    const QDeadlineTimer deadline(qMax(0, ms));
    QMutexLocker lock(&abortMutex);
    // The loop absorbs spurious wake-ups; only the flag or the deadline ends the sleep.
    while (!destroyPending && !deadline.hasExpired())
        abortWake.wait(&abortMutex, deadline);
    // True after the full sleep; false once destruction was requested.
    return !destroyPending;
}

void ZeloCommandChannel::markBroken()
{
    // One line and one reconnect per outage: a failed read is often
    // followed by the socket's own disconnect.
    if (networkErrorPending)
        return;
    QLOG_ERROR() << name << " network error - closing connection...";
    // Cleared only by a successful connectToHost, so later failures of the same outage stay
    // silent.
    networkErrorPending = true;
    if (onLinkLost)
        onLinkLost();
}

bool ZeloCommandChannel::markBrokenIfOutOfStep(eErrorType err, const ZeloChannel::BlockInfo& info)
{
    // Success, or a refusal line or "0 " no-frame reply that left the channel in step, keeps the
    // link.
    if (err == ERR_NONE || info.inStep)
        return false;
    markBroken();
    return true;
}

void ZeloCommandChannel::noteErrorLogged(int err)
{
    // Lets callers that log a failure themselves keep logReceiveError and the send and connect
    // paths from logging it again.
    errorLogged = true;
    lastLoggedError = err;
}

void ZeloCommandChannel::logReceiveError()
{
    if (errorLogged)
        return;
    QLOG_ERROR() << name << " recvData() error" << (sock ? sock->errorString() : QString());
    errorLogged = true;
    lastLoggedError = ERR_SOCKET;
}

bool ZeloCommandChannel::closeOnPurpose(bool abort)
{
    // False when already closed, so the forget hook runs once per connection.
    if (!connected)
        return false;
    if (sock) {
        // Blocking signals keeps lossWatch from turning this close into markBroken.
        const QSignalBlocker blocker(sock);   // closing on purpose is no network error
        if (abort)
            sock->abort();
        else
            sock->close();
    }
    if (loginHooks.forget)
        loginHooks.forget();
    connected = false;
    return true;
}

void ZeloCommandChannel::dropSocket()
{
    if (!sock)
        return;
    QObject::disconnect(lossWatch);   // closing on purpose is no network error
    delete sock;
    // Null makes the next connectToHost build a fresh socket and a fresh watch.
    sock = nullptr;
}

// --- one exchange ------------------------------------------------------------------

bool ZeloCommandChannel::connectToHost()
{
    if (connected)
        return true;
    if (!sock) {
        // Created once and reused across reconnects, with its disconnect watch set up only then.
        sock = new QTcpSocket();
        lossWatch = QObject::connect(sock, &QTcpSocket::disconnected, sock, [this] { markBroken(); });
    }
    const QSignalBlocker blocker(sock);   // a failed attempt is not a lost connection
    // The abort check lets a pending destruction end the connect wait early.
    if (ZeloChannel::connectSocket(sock, hostText, ZeloProtocol::toPort(portText), abortCheck())) {
        connected = true;
        // A new connection clears the outage flag, so the next failure is logged and reported
        // again.
        networkErrorPending = false;
        QLOG_INFO() << name << " connected.";
        return true;
    }
    // Only the first failure is logged, so repeated reconnect attempts do not flood the log.
    if (!errorLogged) {
        errorLogged = true;
        QLOG_ERROR() << name << " failed to connect - " << sock->errorString();
        if (sock->error() == QAbstractSocket::ConnectionRefusedError)
            QLOG_ERROR() << name << " check if the DVR server is running or port number has changed!";
    }
    return false;
}

bool ZeloCommandChannel::sendRequest(const QString& request)
{
    if (ZeloChannel::sendAll(sock, request.toUtf8(), abortCheck()))
        return true;
    if (!errorLogged) {
        QLOG_ERROR() << name << " sendData() error" << (sock ? sock->errorString() : QString());
        errorLogged = true;
        lastLoggedError = ERR_SOCKET;
    }
    markBroken();
    return false;
}

void ZeloCommandChannel::logSendLine(const QString& request)
{
    QLOG_DEBUG() << name << "sendData(): " << redactRequest(request);
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::checkSession(bool needSession) const
{
    if (!connected || networkErrorPending || !sock)
        return ERR_CONNECTION_FAILED;
    if (needSession && (!loginHooks.hasSession || !loginHooks.hasSession()))
        return ERR_NO_SESSION;
    return ERR_NONE;
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::exchangeText(const QString& request, int bufferSize,
                                                               QByteArray& reply, bool debugLines)
{
    reply.clear();
    // The request is logged after the send attempt, so it appears in the log even when sending
    // failed.
    const bool sent = sendRequest(request);
    if (debugLines)
        logSendLine(request);
    if (!sent)
        return ERR_SEND_FAILED;
    // One byte of bufferSize is held back: for 1024, a line of up to 1023 bytes including its line
    // feed is accepted.
    const ZeloChannel::LineResult r = ZeloChannel::readLine(sock, bufferSize - 1, reply, abortCheck());
    // A too-long line arrives empty, so there is nothing to show.
    if (debugLines && r != ZeloChannel::LineTooLong && debugLogOn()) {
        QString shown = printable(reply);
        if (request.startsWith(QLatin1String("login ")))
            shown = redactRequest(shown);   // the reply carries the session id
        QLOG_DEBUG() << name << "recvData(): " << shown.toUtf8().constData();
    }
    if (r == ZeloChannel::LineFailed) {
        if (!errorLogged) {
            QLOG_ERROR() << name << " recvData() error" << (sock ? sock->errorString() : QString());
            errorLogged = true;
            lastLoggedError = ERR_SOCKET;
        }
        // A line that never ended leaves the channel out of step, so the link is dropped.
        markBroken();
        return ERR_RECEIVE_FAILED;
    }
    if (r == ZeloChannel::LineTooLong) {
        // Consumed to its end, so the channel is still in step.
        const QString command = request.section(QLatin1Char(' '), 0, 0);
        QLOG_ERROR() << name << command << " - invalid response - reply longer than" << bufferSize - 1 << "bytes";
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

void ZeloCommandChannel::logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral)
{
    QString shown = printable(reply);
    if (command == QLatin1String(ZeloProtocol::kLoginCmd))
        shown = redactRequest(shown);
    if (commandInLiteral) {
        QLOG_ERROR() << name << QString(QLatin1Char(' ') + command + QLatin1String(" - invalid response - bytes recvd: ")).toUtf8().constData()
                     << QString::number(reply.size()) << shown;
    } else {
        QLOG_ERROR() << name << command << " - invalid response - bytes recvd: " << QString::number(reply.size())
                     << shown;
    }
}

void ZeloCommandChannel::logInvalidSize(const QString& command, const QByteArray& reply)
{
    QLOG_ERROR() << name << command << " - invalid response - bytes recvd: " << QString::number(reply.size());
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::ask(const QString& request, int replySize, const Parser& parse,
                                                      AskOptions options)
{
    // Held for the whole exchange, including `parse`, so requests from different threads cannot
    // interleave and each reply is read by its own sender.
    QMutexLocker lock(&commandMutex);
    eErrorType err = admit(options.link);
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(request, replySize, reply, options.trace == Trace::Lines);
    if (err != ERR_NONE)
        return err;
    return parse(reply);
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::askBlock(const QString& request, int maxBytes, unsigned char** data,
                                                           int& length, const BlockReport& report, AskOptions options)
{
    *data = nullptr;
    length = 0;
    QMutexLocker lock(&commandMutex);
    eErrorType err = admit(options.link);
    if (err != ERR_NONE)
        return err;
    const bool sent = sendRequest(request);
    if (options.trace == Trace::Lines)
        logSendLine(request);
    if (!sent)
        return ERR_SEND_FAILED;
    ZeloChannel::BlockInfo info;
    err = ZeloChannel::readBlock(sock, maxBytes, data, length, info, abortCheck());
    // The report sees the BlockInfo on failures too, before the link may be marked broken.
    report(err, info);
    markBrokenIfOutOfStep(err, info);
    return err;
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::admit(Link link)
{
    // Only Link::Connect may open the connection; Session also needs a login session, and Open
    // needs just a live link.
    if (link == Link::Connect)
        return connectToHost() ? ERR_NONE : ERR_CONNECTION_FAILED;
    return checkSession(link == Link::Session);
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::simpleCommand(const QString& command, const QString& request,
                                                                int minTokens, QStringList* tokens,
                                                                QByteArray* rawReply)
{
    // `tokens` and `rawReply` are optional and filled only when checkEcho accepts the reply.
    return ask(request, ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        const QStringList t = ZeloReply::tokens(reply);
        if (ZeloReply::checkEcho(t, command, minTokens) != ERR_NONE) {
            logInvalid(command, reply, false);
            return ERR_INVALID_RESPONSE;
        }
        if (tokens)
            *tokens = t;
        if (rawReply)
            *rawReply = reply;
        return ERR_NONE;
    });
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::issueGatedCommand(const QString& command,
                                                                    const QString& requestLine, bool gateOk,
                                                                    const char* gateText)
{
    // A closed gate refuses without touching the network, logging gateText.
    if (!gateOk) {
        QLOG_ERROR() << name << gateText;
        return ERR_API_NOT_SUPPORTED;
    }
    // Link::Open: runs on a live connection without a session check or a reconnect.
    return ask(requestLine, ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        if (ZeloReply::checkEcho(ZeloReply::tokens(reply), command, 1) != ERR_NONE) {
            logInvalid(command, reply, false);
            return ERR_INVALID_RESPONSE;
        }
        return ERR_NONE;
    }, Link::Open);
}

// --- wire texts ------------------------------------------------------------------------

QString ZeloCommandChannel::redactRequest(const QString& line)
{
    // Every request carries the login session id (a bearer token) as its
    // second field; the login line carries the password as its fourth.
    QStringList parts = line.split(QLatin1Char(' '));
    // A line with one field carries nothing to mask.
    if (parts.size() < 2)
        return line;
    const QString cmd = parts.first();
    if (cmd == QLatin1String(ZeloProtocol::kServerVersionCmd))
        return line;
    if (cmd == QLatin1String(ZeloProtocol::kLoginCmd)) {
        // "login a b c" becomes "login a b ****"; a shorter login line is the reply, so its second
        // field is masked.
        if (parts.size() >= 4)
            parts[3] = QStringLiteral("****");
        else
            parts[1] = QStringLiteral("****");   // the reply: "login <session id>"
        return parts.join(QLatin1Char(' '));
    }
    // Keeps the line feed of a two-field request such as "cmd id\n", so the logged text still ends
    // as the request did.
    const bool endsLine = parts[1].endsWith(QLatin1Char('\n'));
    parts[1] = endsLine ? QStringLiteral("****\n") : QStringLiteral("****");
    return parts.join(QLatin1Char(' '));
}

