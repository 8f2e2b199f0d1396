/*
 * Keeps one TCP connection to a recorder's text command service, plus the login session id, server
 * version and feature mask learned over it. Each command takes commandMutex, checks the link (and
 * the session where one is needed), sends one request and reads one reply line, then checks the
 * reply echoes the command. A lost link is reported once per outage through markBroken() to
 * onLinkLost; requestAbort() sets destroyPending, which the socket helpers and
 * sleepUnlessDestroyed() poll so they give up early. checkConnection() stands apart: it tries
 * version, login and logout on a socket of its own and leaves the channel's state alone.
 */
#include "zelocommandchannel.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QObject>
#include <QSignalBlocker>
#include <QStringList>
#include <QTcpSocket>

#include <memory>

#include "QsLog.h"
#include "zelodvrproxy.h"
#include "zeloproxyreply.h"
#include "zeloreply.h"

using namespace ZeloEnum;

namespace {

// Besides forming requests, these names tell redactRequest() and logInvalid() how to mask a line;
// lines starting with kServerVersionCmd are never masked.
const char* const kServerVersionCmd = "get_server_version";
const char* const kLoginCmd = "login";

// Parsed in base 10; text that is not a number gives port 0.
quint16 toPort(const QString& text)
{
    return quint16(text.toInt(nullptr, 10));
}

} // namespace

// Host and port stay as text until connectToHost() parses them; the credentials are the pair
// loginApi() falls back on; owner is the context that runs the socket's disconnected handler. No
// socket exists until the first connect.
ZeloCommandChannel::ZeloCommandChannel(QObject* o, QString n, QString h, QString p, QString u, QString pw)
    : owner(o)
    , name(std::move(n))
    , hostText(std::move(h))
    , portText(std::move(p))
    , user(std::move(u))
    , password(std::move(pw))
{
}

ZeloCommandChannel::~ZeloCommandChannel()
{
    delete sock;
}

// Makes reply bytes fit one log line: UTF-8 decoded, trimmed, and each control character or DEL
// replaced, so "ok\x01x\n" is logged as "ok?x".
QString ZeloCommandChannel::printable(const QByteArray& bytes)
{
    QString s = QString::fromUtf8(bytes).trimmed();
    for (QChar& c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return s;
}

// --- link state ------------------------------------------------------------------

QString ZeloCommandChannel::currentLoginSessionId() const
{
    // Guarded by sessionMutex rather than commandMutex, so other threads can read the id while a
    // command holds the channel.
    QMutexLocker lock(&sessionMutex);
    return loginSessionId;
}

void ZeloCommandChannel::setLoginSessionId(const QString& sid)
{
    QMutexLocker lock(&sessionMutex);
    loginSessionId = sid;
}

ZeloChannel::AbortCheck ZeloCommandChannel::abortCheck() const
{
    // The closure captures this, so it must not be called after the channel is gone.
    return [this] { return destroyPending.load(std::memory_order_relaxed); };
}

// Setting the flag under abortMutex and waking every waiter makes a sleepUnlessDestroyed() in
// progress return at once instead of at its deadline.
void ZeloCommandChannel::requestAbort()
{
    QMutexLocker lock(&abortMutex);
    destroyPending = true;
    abortWake.wakeAll();
}

// Negative ms counts as 0. The loop guards against early wakeups; false means a destroy was
// requested, true that the whole time passed without one.
bool ZeloCommandChannel::sleepUnlessDestroyed(int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    QMutexLocker lock(&abortMutex);
    while (!destroyPending && !deadline.hasExpired())
        abortWake.wait(&abortMutex, deadline);
    return !destroyPending;
}

// Reports a change once: true and the verdict only after serverVersionApi() saw the major or minor
// number move, then both are reset.
bool ZeloCommandChannel::takeVersionChange(int& compatibility)
{
    if (!versionChanged)
        return false;
    compatibility = compatibilityCode;
    versionChanged = false;
    compatibilityCode = ERR_NONE;
    return true;
}

void ZeloCommandChannel::markBroken()
{
    // One line and one reconnect per outage: a failed read is often
    // followed by the socket's own disconnect.
    if (networkErrorPending)
        return;
    QLOG_ERROR() << name << " network error - closing connection...";
    // Stays set until connectToHost() succeeds again, so the socket's own disconnect after a
    // failed read is not reported a second time.
    networkErrorPending = true;
    if (onLinkLost)
        onLinkLost();
}

// Marks an error as logged so later failures of the same exchange or outage add no lines.
void ZeloCommandChannel::noteErrorLogged(int err)
{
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

// False when nothing was connected. The session id and login state are cleared; the socket object
// is kept for the next connectToHost().
bool ZeloCommandChannel::closeOnPurpose(bool abort)
{
    if (!connected)
        return false;
    if (sock) {
        const QSignalBlocker blocker(sock);   // closing on purpose is no network error
        if (abort)
            sock->abort();
        else
            sock->close();
    }
    setLoginSessionId(QString());
    connected = false;
    loggedIn = false;
    return true;
}

// Cutting the signals to owner before deleting keeps the disconnected handler, and so
// markBroken(), from running for this close.
void ZeloCommandChannel::dropSocket()
{
    if (!sock)
        return;
    sock->disconnect(owner);   // closing on purpose is no network error
    delete sock;
    sock = nullptr;
}

// --- one exchange ------------------------------------------------------------------

bool ZeloCommandChannel::connectToHost()
{
    // An existing socket is reused; the disconnected connection is made only once, when the socket
    // is created.
    if (connected)
        return true;
    if (!sock) {
        sock = new QTcpSocket();
        QObject::connect(sock, &QTcpSocket::disconnected, owner, [this] { markBroken(); });
    }
    const QSignalBlocker blocker(sock);   // a failed attempt is not a lost connection
    // A success clears networkErrorPending so that the next outage is reported again.
    if (ZeloChannel::connectSocket(sock, hostText, toPort(portText), abortCheck())) {
        connected = true;
        networkErrorPending = false;
        QLOG_INFO() << name << " connected.";
        return true;
    }
    // Only the first failure is logged; repeated attempts during one outage stay quiet.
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
    // sendAll() stops early once a destroy is requested, which also ends up here as a send
    // failure.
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

// A pending outage counts as not connected even while the socket still exists. The session is
// required only when needSession is true.
ZeloCommandChannel::eErrorType ZeloCommandChannel::checkSession(bool needSession) const
{
    if (!connected || networkErrorPending || !sock)
        return ERR_CONNECTION_FAILED;
    if (needSession && loginSessionId.isEmpty())
        return ERR_NO_SESSION;
    return ERR_NONE;
}

// bufferSize leaves room for a terminator, so a reply line may hold at most bufferSize - 1 bytes.
// The send line is logged after the attempt, so it appears even when sending failed.
ZeloCommandChannel::eErrorType ZeloCommandChannel::exchangeText(const QString& request, int bufferSize,
                                                               QByteArray& reply, bool debugLines)
{
    reply.clear();
    const bool sent = sendRequest(request);
    if (debugLines)
        logSendLine(request);
    if (!sent)
        return ERR_SEND_FAILED;
    const ZeloChannel::LineResult r = ZeloChannel::readLine(sock, bufferSize - 1, reply, abortCheck());
    if (debugLines && r != ZeloChannel::LineTooLong) {
        QString shown = printable(reply);
        if (request.startsWith(QLatin1String("login ")))
            shown = redactRequest(shown);   // the reply carries the session id
        QLOG_DEBUG() << name << "recvData(): " << shown.toUtf8().constData();
    }
    // Only a failed read marks the link broken and asks for a reconnect; a reply that is too long
    // leaves the link usable.
    if (r == ZeloChannel::LineFailed) {
        if (!errorLogged) {
            QLOG_ERROR() << name << " recvData() error" << (sock ? sock->errorString() : QString());
            errorLogged = true;
            lastLoggedError = ERR_SOCKET;
        }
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

// commandInLiteral only changes how the command is joined into the log text; login replies are
// masked either way because they carry the session id.
void ZeloCommandChannel::logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral)
{
    QString shown = printable(reply);
    if (command == QLatin1String(kLoginCmd))
        shown = redactRequest(shown);
    if (commandInLiteral) {
        QLOG_ERROR() << name << QString(QLatin1Char(' ') + command + QLatin1String(" - invalid response - bytes recvd: ")).toUtf8().constData()
                     << QString::number(reply.size()) << shown;
    } else {
        QLOG_ERROR() << name << command << " - invalid response - bytes recvd: " << QString::number(reply.size())
                     << shown;
    }
}

// Needs a logged-in session. tokens and rawReply are written only on success, so on failure
// callers keep what they had.
ZeloCommandChannel::eErrorType ZeloCommandChannel::simpleCommand(const QString& command, const QString& request,
                                                                int minTokens, QStringList* tokens,
                                                                QByteArray* rawReply)
{
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(request, ZeloDvrProxy::kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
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
}

// The gate is checked before anything is sent, logging gateText. Only the connection is checked,
// not the session, and the reply must echo the command in at least one token.
ZeloCommandChannel::eErrorType ZeloCommandChannel::issueGatedCommand(const QString& command,
                                                                    const QString& requestLine, bool gateOk,
                                                                    const char* gateText)
{
    QMutexLocker lock(&commandMutex);
    if (!gateOk) {
        QLOG_ERROR() << name << gateText;
        return ERR_API_NOT_SUPPORTED;
    }
    eErrorType err = checkSession(false);
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(requestLine, ZeloDvrProxy::kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloReply::checkEcho(ZeloReply::tokens(reply), command, 1) != ERR_NONE) {
        logInvalid(command, reply, false);
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

// --- wire texts ------------------------------------------------------------------------

QString ZeloCommandChannel::loginLine(const QString& u, const QString& pw)
{
    // Gives "login 1 <user> <password> ZV Version: a.b.c OS: Mac OSX" and a newline; because
    // credentials may hold no blanks, the password is always the fourth field that redactRequest()
    // masks.
    return QStringLiteral("login 1 ") + u + QLatin1Char(' ') + pw + QLatin1Char(' ')
        + QStringLiteral("ZV Version: %1.%2.%3").arg(ZeloDvrProxy::kClientMajor).arg(ZeloDvrProxy::kClientMinor).arg(ZeloDvrProxy::kClientBuild)
        + QLatin1Char(' ') + QStringLiteral("OS: ") + QStringLiteral("Mac OSX") + QLatin1Char('\n');
}

// Examples: "logout abc\n" becomes "logout ****\n"; "login 1 bob pw ZV ..." becomes "login 1 bob
// **** ZV ..."; the reply "login abc" becomes "login ****". A line with fewer than two fields is
// returned unchanged.
QString ZeloCommandChannel::redactRequest(const QString& line)
{
    // Every request carries the login session id (a bearer token) as its
    // second field; the login line carries the password as its fourth.
    QStringList parts = line.split(QLatin1Char(' '));
    if (parts.size() < 2)
        return line;
    const QString cmd = parts.first();
    if (cmd == QLatin1String(kServerVersionCmd))
        return line;
    if (cmd == QLatin1String(kLoginCmd)) {
        if (parts.size() >= 4)
            parts[3] = QStringLiteral("****");
        else
            parts[1] = QStringLiteral("****");   // the reply: "login <session id>"
        return parts.join(QLatin1Char(' '));
    }
    const bool endsLine = parts[1].endsWith(QLatin1Char('\n'));
    parts[1] = endsLine ? QStringLiteral("****\n") : QStringLiteral("****");
    return parts.join(QLatin1Char(' '));
}

// Fields are separated by spaces and a request ends at its line break, so any of these characters
// would shift or split the login line. An empty value passes.
bool ZeloCommandChannel::isSafeCredential(const QString& value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')
            || c.unicode() == 0)
            return false;
    }
    return true;
}

// --- version, login, logout ------------------------------------------------------------

ZeloCommandChannel::eErrorType ZeloCommandChannel::serverVersionApi()
{
    // Needs no session: this is the first exchange after connecting.
    QMutexLocker lock(&commandMutex);
    if (!connectToHost())
        return ERR_CONNECTION_FAILED;
    QByteArray reply;
    const eErrorType err = exchangeText(QStringLiteral("get_server_version 0\n"), ZeloDvrProxy::kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    ZeloProxyReply::Version version;
    const eErrorType parsed = ZeloProxyReply::parseServerVersion(reply, version);
    if (parsed != ERR_NONE) {
        logInvalid(QLatin1String(kServerVersionCmd), reply, true);
        return parsed;
    }
    unsigned int features = 0;
    const eErrorType verdict = ZeloProxyReply::compatibility(version.major, version.minor, version.build, features);
    // Only a major or minor change is flagged, and only once a first connect is behind; a changed
    // build alone just updates verBuild.
    if (!firstConnect && (version.major != verMajor || version.minor != verMinor)) {
        versionChanged = true;
        compatibilityCode = verdict;
        const auto v = [](int a, int b, int c) { return QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c); };
        QLOG_ERROR() << name << " server version has changed from " << v(verMajor, verMinor, verBuild) << " to "
                     << v(version.major, version.minor, version.build);
        if (verdict == ERR_SERVER_UPGRADE_NEEDED)
            QLOG_ERROR() << name << "Server upgrade needed";
    }
    verMajor = version.major;
    verMinor = version.minor;
    verBuild = version.build;
    featureMask = int(features);
    return ERR_NONE;
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::loginApi(const QString& u, const QString& pw)
{
    QMutexLocker lock(&commandMutex);
    // Checked before connecting, so refused credentials open no connection and send nothing.
    if (!isSafeCredential(u) || !isSafeCredential(pw)) {
        QLOG_ERROR() << name << " login refused: the user name or password contains a blank or a line break";
        return ERR_LOGIN_FAILED;
    }
    if (!connectToHost())
        return ERR_CONNECTION_FAILED;
    QByteArray reply;
    const eErrorType err = exchangeText(loginLine(u, pw), ZeloDvrProxy::kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    QString sid;
    const eErrorType parsed = ZeloProxyReply::parseLogin(reply, sid);
    if (parsed != ERR_NONE) {
        logInvalid(QLatin1String(kLoginCmd), reply, true);
        return parsed;
    }
    // The credentials are stored only after a successful login, so loginApi() without arguments
    // repeats the last pair that worked.
    setLoginSessionId(sid);
    user = u;
    password = pw;
    loggedIn = true;
    return ERR_NONE;
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::loginApi()
{
    return loginApi(user, password);
}

ZeloCommandChannel::eErrorType ZeloCommandChannel::logoutApi()
{
    const QString request = QStringLiteral("logout ") + loginSessionId + QLatin1Char('\n');
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err == ERR_NONE) {
        QByteArray reply;
        err = exchangeText(request, ZeloDvrProxy::kTextReplySize, reply);
        if (err == ERR_NONE) {
            // Only the echo counts as a logout; "logout" inside other text does not.
            const QStringList t = ZeloReply::tokens(reply);
            if (!t.isEmpty() && t.first() == QLatin1String("logout"))
                loggedIn = false;
            else
                err = ERR_INVALID_RESPONSE;
        }
    }
    // Logged whatever the outcome; on any error loggedIn stays as it was.
    QLOG_INFO() << name << " logged out.";
    return err;
}

// --- connection check --------------------------------------------------------------------

ZeloCommandChannel::eErrorType ZeloCommandChannel::checkConnection(QString ip, QString port, QString u, QString pw)
{
    // Uses its own socket with no abort check and touches none of the channel's connection,
    // session or version state.
    if (!isSafeCredential(u) || !isSafeCredential(pw)) {
        QLOG_ERROR() << ip.toUtf8().constData()
                     << " login refused: the user name or password contains a blank or a line break";
        return ERR_LOGIN_FAILED;
    }
    std::unique_ptr<QTcpSocket> socket(new QTcpSocket());
    if (!ZeloChannel::connectSocket(socket.get(), ip, toPort(port))) {
        QLOG_ERROR() << ip.toUtf8().constData() << " failed to connect - " << socket->errorString();
        return ERR_CONNECTION_FAILED;
    }

    QByteArray lastReply;
    // One request and its reply line: ERR_NONE, 7 or 8.
    auto exchange = [&](const QString& request) -> eErrorType {
        lastReply.clear();
        const bool sent = ZeloChannel::sendAll(socket.get(), request.toUtf8());
        QLOG_DEBUG() << "sendData(): " << redactRequest(request);
        if (!sent)
            return ERR_SEND_FAILED;
        const auto r = ZeloChannel::readLine(socket.get(), ZeloDvrProxy::kTextReplySize - 1, lastReply);
        QString shown = printable(lastReply);
        if (request.startsWith(QLatin1String("login ")))
            shown = redactRequest(shown);
        QLOG_DEBUG() << "recvData(): " << shown.toUtf8().constData();
        if (r == ZeloChannel::LineFailed)
            return ERR_RECEIVE_FAILED;
        if (r == ZeloChannel::LineTooLong)
            lastReply = "(line too long)";
        return ERR_NONE;
    };

    eErrorType result = ERR_NONE;
    eErrorType verdict = ERR_NONE;
    // The one-pass loop lets each failure break out to the shared close and logging below.
    do {
        result = exchange(QStringLiteral("get_server_version 0\n"));
        if (result != ERR_NONE)
            break;
        ZeloProxyReply::Version version;
        result = ZeloProxyReply::parseServerVersion(lastReply, version);
        if (result != ERR_NONE)
            break;
        unsigned int features = 0;
        // A server needing an upgrade still gets the login tried; the verdict becomes the result
        // only once login has succeeded.
        if (ZeloProxyReply::compatibility(version.major, version.minor, version.build, features)
            == ERR_SERVER_UPGRADE_NEEDED)
            verdict = ERR_SERVER_UPGRADE_NEEDED;

        result = exchange(loginLine(u, pw));
        if (result != ERR_NONE)
            break;
        QString sid;
        result = ZeloProxyReply::parseLogin(lastReply, sid);
        if (result != ERR_NONE)
            break;
        result = verdict;
        // Ends the session opened for the check.
        exchange(QStringLiteral("logout ") + sid + QLatin1Char('\n'));   // its outcome does not matter
    } while (false);

    socket->close();
    // Socket failures and invalid replies get one line here; the lambda itself only writes debug
    // lines.
    if (result == ERR_SEND_FAILED || result == ERR_RECEIVE_FAILED)
        QLOG_ERROR() << ip.toUtf8().constData() << " Socket error - " << socket->errorString();
    else if (result == ERR_INVALID_RESPONSE)
        QLOG_ERROR() << ip.toUtf8().constData() << " invalid response - bytes recvd: "
                     << QString::number(lastReply.size()) << redactRequest(printable(lastReply));
    return result;
}
