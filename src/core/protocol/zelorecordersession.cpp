/*
 * Manages the login on the recorder over the shared command channel. It asks the server version,
 * from which the feature mask follows, logs in and keeps the session id, and logs out. After the
 * first connect, a change of major or minor version is kept for `takeVersionChange`. The session
 * id is written under `sessionMutex` for readers on other threads, while the proxy thread reads it
 * directly. `checkConnection` bypasses the channel: it runs version, login and logout on a socket
 * of its own.
 */
#include "protocol/zelorecordersession.h"

#include <QMutexLocker>
#include <QStringList>
#include <QTcpSocket>

#include <memory>

#include "QsLog.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zeloproxyreply.h"
#include "protocol/zeloreply.h"

using namespace ZeloEnum;

ZeloRecorderSession::ZeloRecorderSession(ZeloCommandChannel* c, QString u, QString pw)
    : channel(c)
    , user(std::move(u))
    , password(std::move(pw))
{
}

void ZeloRecorderSession::forget()
{
    // Clears the id under the lock and then the login flag; the version and feature mask stay as
    // they were.
    setLoginSessionId(QString());
    loggedIn = false;
}

QString ZeloRecorderSession::currentLoginSessionId() const
{
    QMutexLocker lock(&sessionMutex);
    return loginSessionId;
}

void ZeloRecorderSession::setLoginSessionId(const QString& sid)
{
    QMutexLocker lock(&sessionMutex);
    loginSessionId = sid;
}

bool ZeloRecorderSession::takeVersionChange(int& compatibility)
{
    // The change is handed out once: taking it clears both the flag and the stored code.
    if (!versionChanged)
        return false;
    compatibility = compatibilityCode;
    versionChanged = false;
    compatibilityCode = ERR_NONE;
    return true;
}

QString ZeloRecorderSession::loginLine(const QString& u, const QString& pw)
{
    // The user and password go out as fields separated by blanks, which is why `isSafeCredential`
    // rejects blanks and line breaks. The client version comes from the ZeloProtocol constants.
    return QStringLiteral("login 1 ") + u + QLatin1Char(' ') + pw + QLatin1Char(' ')
        + QStringLiteral("ZV Version: %1.%2.%3").arg(ZeloProtocol::kClientMajor).arg(ZeloProtocol::kClientMinor).arg(ZeloProtocol::kClientBuild)
        + QLatin1Char(' ') + QStringLiteral("OS: ") + QStringLiteral("Mac OSX") + QLatin1Char('\n');
}

bool ZeloRecorderSession::isSafeCredential(const QString& value)
{
    // Rejects a space, CR, LF, tab or NUL anywhere, e.g. "a b" fails; an empty string passes.
    for (const QChar c : value) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')
            || c.unicode() == 0)
            return false;
    }
    return true;
}

// --- version, login, logout ------------------------------------------------------------

ZeloRecorderSession::eErrorType ZeloRecorderSession::serverVersionApi()
{
    // On a parse failure the parser's code is returned and the stored version stays as it was.
    return channel->ask(QStringLiteral("get_server_version 0\n"), ZeloProtocol::kTextReplySize, [this](const QByteArray& reply) {
        ZeloProxyReply::Version version;
        const eErrorType parsed = ZeloProxyReply::parseServerVersion(reply, version);
        if (parsed != ERR_NONE) {
            channel->logInvalid(QLatin1String(ZeloProtocol::kServerVersionCmd), reply, true);
            return parsed;
        }
        unsigned int features = 0;
        const eErrorType verdict = ZeloProxyReply::compatibility(version.major, version.minor, version.build, features);
        // Only major and minor count, and never on the first connect: 3.2 to 3.3 is a change, a
        // new build of 3.2 is not.
        if (!firstConnect && (version.major != verMajor || version.minor != verMinor)) {
            versionChanged = true;
            compatibilityCode = verdict;
            const auto v = [](int a, int b, int c) { return QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c); };
            QLOG_ERROR() << channel->logName() << " server version has changed from " << v(verMajor.load(), verMinor.load(), verBuild) << " to "
                         << v(version.major, version.minor, version.build);
            if (verdict == ERR_SERVER_UPGRADE_NEEDED)
                QLOG_ERROR() << channel->logName() << "Server upgrade needed";
        }
        verMajor = version.major;
        verMinor = version.minor;
        verBuild = version.build;
        featureMask = int(features);
        return ERR_NONE;
    }, ZeloCommandChannel::Link::Connect);
}

ZeloRecorderSession::eErrorType ZeloRecorderSession::loginApi(const QString& u, const QString& pw)
{
    // Refused before anything is sent, so the channel sees no request.
    if (!isSafeCredential(u) || !isSafeCredential(pw)) {
        QLOG_ERROR() << channel->logName() << " login refused: the user name or password contains a blank or a line break";
        return ERR_LOGIN_FAILED;
    }
    // The session id is stored under the exchange lock (sessionMutex inside
    // it), before any other request can go out.
    return channel->ask(loginLine(u, pw), ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        QString sid;
        const eErrorType parsed = ZeloProxyReply::parseLogin(reply, sid);
        if (parsed != ERR_NONE) {
            channel->logInvalid(QLatin1String(ZeloProtocol::kLoginCmd), reply, true);
            return parsed;
        }
        setLoginSessionId(sid);
        // The stored credentials are replaced only after a successful login; `loginApi()` reuses
        // them.
        user = u;
        password = pw;
        loggedIn = true;
        return ERR_NONE;
    }, ZeloCommandChannel::Link::Connect);
}

ZeloRecorderSession::eErrorType ZeloRecorderSession::loginApi()
{
    return loginApi(user, password);
}

ZeloRecorderSession::eErrorType ZeloRecorderSession::logoutApi()
{
    // The session id is read without the lock; this runs on the proxy thread, which writes it.
    const QString request = QStringLiteral("logout ") + loginSessionId + QLatin1Char('\n');
    const eErrorType err = channel->ask(request, ZeloProtocol::kTextReplySize, [this](const QByteArray& reply) {
        // Only the echo counts as a logout; "logout" inside other text does not.
        const QStringList t = ZeloReply::tokens(reply);
        if (t.isEmpty() || t.first() != QLatin1String("logout"))
            return ERR_INVALID_RESPONSE;
        // Only the echo clears the flag; the "logged out" line below is logged whatever the
        // outcome.
        loggedIn = false;
        return ERR_NONE;
    });
    QLOG_INFO() << channel->logName() << " logged out.";
    return err;
}

// --- connection check --------------------------------------------------------------------

ZeloRecorderSession::eErrorType ZeloRecorderSession::checkConnection(QString ip, QString port, QString u, QString pw,
                                                                     const std::function<bool()>& abort)
{
    if (!isSafeCredential(u) || !isSafeCredential(pw)) {
        QLOG_ERROR() << ip.toUtf8().constData()
                     << " login refused: the user name or password contains a blank or a line break";
        return ERR_LOGIN_FAILED;
    }
    // A socket of its own, freed by `unique_ptr` on every return path.
    std::unique_ptr<QTcpSocket> socket(new QTcpSocket());
    if (!ZeloChannel::connectSocket(socket.get(), ip, ZeloProtocol::toPort(port), abort)) {
        QLOG_ERROR() << ip.toUtf8().constData() << " failed to connect - " << socket->errorString();
        return ERR_CONNECTION_FAILED;
    }

    QByteArray lastReply;
    // One request and its reply line: ERR_NONE, 7 or 8.
    auto exchange = [&](const QString& request) -> eErrorType {
        lastReply.clear();
        const bool sent = ZeloChannel::sendAll(socket.get(), request.toUtf8(), abort);
        QLOG_DEBUG() << "sendData(): " << ZeloCommandChannel::redactRequest(request);
        if (!sent)
            return ERR_SEND_FAILED;
        // A line that is too long is replaced by a placeholder, so the following parse sees that
        // text instead of a cut-off line.
        const auto r = ZeloChannel::readLine(socket.get(), ZeloProtocol::kTextReplySize - 1, lastReply, abort);
        if (ZeloCommandChannel::debugLogOn()) {
            QString shown = ZeloCommandChannel::printable(lastReply);
            // When the request was a login, the reply is also redacted before it is logged.
            if (request.startsWith(QLatin1String("login ")))
                shown = ZeloCommandChannel::redactRequest(shown);
            QLOG_DEBUG() << "recvData(): " << shown.toUtf8().constData();
        }
        if (r == ZeloChannel::LineFailed)
            return ERR_RECEIVE_FAILED;
        if (r == ZeloChannel::LineTooLong)
            lastReply = "(line too long)";
        return ERR_NONE;
    };

    eErrorType result = ERR_NONE;
    eErrorType verdict = ERR_NONE;
    // The one-pass loop lets any failure break out to the shared close and logging below.
    do {
        result = exchange(QStringLiteral("get_server_version 0\n"));
        if (result != ERR_NONE)
            break;
        ZeloProxyReply::Version version;
        result = ZeloProxyReply::parseServerVersion(lastReply, version);
        if (result != ERR_NONE)
            break;
        unsigned int features = 0;
        // An upgrade-needed verdict does not stop the check; it becomes the result only after the
        // login succeeds.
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
        exchange(QStringLiteral("logout ") + sid + QLatin1Char('\n'));   // its outcome does not matter
    } while (false);

    socket->close();
    // Socket errors, invalid replies and other codes each get their own log handling; the
    // invalid-reply line shows the last reply, redacted.
    if (result == ERR_SEND_FAILED || result == ERR_RECEIVE_FAILED)
        QLOG_ERROR() << ip.toUtf8().constData() << " Socket error - " << socket->errorString();
    else if (result == ERR_INVALID_RESPONSE)
        QLOG_ERROR() << ip.toUtf8().constData() << " invalid response - bytes recvd: "
                     << QString::number(lastReply.size()) << ZeloCommandChannel::redactRequest(ZeloCommandChannel::printable(lastReply));
    return result;
}
