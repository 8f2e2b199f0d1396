#include "protocol/zelodvrproxy.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "QsLog.h"
#include "protocol/zelocamera.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrstate.h"
#include "base/zeloerror.h"
#include "protocol/zelobackupreply.h"
#include "protocol/zeloprocessaudiostream.h"
#include "protocol/zeloprocessbackup.h"
#include "protocol/zeloproxyreply.h"
#include "protocol/zeloreply.h"
#include "protocol/zelorequest.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"
#include "streams/zelostreamcustom.h"
#include "rtsp/zelostreamrtsp.h"

// Lines that are written whatever level the log is set to.
#define QLOG_INFO_ALWAYS() \
    QsLogging::detail::Voidify() & QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream()

using namespace ZeloEnum;

namespace {

QMutex gLocalAddressesMutex;
QList<QHostAddress> gLocalAddresses;   // empty: ask the system
std::atomic<int> gIpCameraRtspPort{554};

quint16 toPort(const QString& text)
{
    return quint16(text.toInt(nullptr, 10));
}

// Text of an untrusted reply made fit for one log line.
QString printable(const QByteArray& bytes)
{
    QString s = QString::fromUtf8(bytes).trimmed();
    for (QChar& c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return s;
}

const char* const kServerVersionCmd = "get_server_version";
const char* const kLoginCmd = "login";

} // namespace

// ============================================================================
// Construction and destruction
// ============================================================================

ZeloDvrProxy::ZeloDvrProxy(QString h, QString p, QString u, QString pw, QString name, bool lowBw, QObject* parent)
    : QObject(parent)
    , host(std::move(h))
    , port(std::move(p))
    , deviceName(std::move(name))
    , uuid(QUuid::createUuid())
    , lowBandwidth(lowBw)
    , recorderKind(true)
    , user(std::move(u))
    , password(std::move(pw))
{
    ZeloEnum::registerMetaTypes();
    setObjectName(QStringLiteral("DVR-") + host);
    proxyThread.reset(new QThread());
    proxyThread->setObjectName(objectName());
    moveToThread(proxyThread.get());
    setState(ZeloDvrStateDisconnected::getInstance());
    connect(this, SIGNAL(requestPosted()), this, SLOT(executeRequest()), Qt::QueuedConnection);
    QHostInfo::lookupHost(host, this, SLOT(checkIfHostIsOnWAN(QHostInfo)));
    ZeloConnectionManager::getInstance()->attach(this);
    proxyThread->start(QThread::InheritPriority);
    postRequest(std::make_unique<ZeloRequestSetupThumbnailUpdate>(this));
}

ZeloDvrProxy::ZeloDvrProxy(QString ip, QObject* parent)
    : QObject(parent)
    , host(std::move(ip))
{
    ZeloEnum::registerMetaTypes();
    setObjectName(QStringLiteral("DVR-") + host);
    loggedIn = true;
    lookupDone = true;
    proxyThread.reset(new QThread());
    proxyThread->setObjectName(objectName());
    moveToThread(proxyThread.get());
    proxyThread->start(QThread::InheritPriority);
}

ZeloDvrProxy::~ZeloDvrProxy()
{
    if (recorderKind) {
        {
            // Cuts short any exchange or pause under way on the proxy thread.
            QMutexLocker lock(&abortMutex);
            destroyPending = true;
            abortWake.wakeAll();
        }
        // The destroy handler ends the proxy thread's event loop; the wait
        // below returns once it has run.
        destroyAsync();
    } else if (proxyThread) {
        proxyThread->quit();
    }
    // The proxy lives on its thread; nothing of it may run once we return.
    if (proxyThread) {
        proxyThread->wait();
        proxyThread.reset();
    }
    // The destroy handler has ended them already; the IP-camera kind has no
    // destroy handler.
    deleteAudioChannel();
    deleteBackupWorker();
    requests.clear();
}

void ZeloDvrProxy::postRequest(std::unique_ptr<ZeloRequest> request, bool front)
{
    {
        QMutexLocker lock(&requestMutex);
        if (front)
            requests.push_front(std::move(request));
        else
            requests.push_back(std::move(request));
    }
    emit requestPosted();
}

void ZeloDvrProxy::postCall(std::function<int()> work)
{
    postRequest(std::make_unique<ZeloRequestCall>(std::move(work)));
}

void ZeloDvrProxy::destroyAsync()
{
    postRequest(std::make_unique<ZeloRequestDestroyProxy>(this));
}

void ZeloDvrProxy::connectToDvrAsync()
{
    postRequest(std::make_unique<ZeloRequestConnect>(this));
}

void ZeloDvrProxy::connectToDvr()
{
    if (!recorderKind)
        return;   // the IP-camera proxy has no connection
    // The state belongs to the proxy thread; the step runs there, in order
    // with the other requests.
    postCall([this] {
        setState(state->connectToDvr(this));
        return 0;
    });
}

int ZeloDvrProxy::connectionState() const
{
    return stateNumber.load(std::memory_order_acquire);
}

void ZeloDvrProxy::setState(ZeloDvrState* next)
{
    state = next;
    stateNumber.store(next ? next->getState() : -1, std::memory_order_release);
}

void ZeloDvrProxy::executeRequest()
{
    // Until the host lookup has reported, requests wait; the lookup result
    // starts them (see checkIfHostIsOnWAN). A proxy being destroyed does not
    // wait for a slow lookup.
    if (!lookupDone && !destroyPending) {
        ++deferredRuns;
        return;
    }
    std::unique_ptr<ZeloRequest> request;
    {
        QMutexLocker lock(&requestMutex);
        if (!requests.empty()) {
            request = std::move(requests.front());
            requests.pop_front();
        }
    }
    if (request)
        request->execute();
}

ZeloChannel::AbortCheck ZeloDvrProxy::abortCheck() const
{
    return [this] { return destroyPending.load(std::memory_order_relaxed); };
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doDestroy()
{
    disconnect(this, SIGNAL(requestPosted()), this, SLOT(executeRequest()));
    std::deque<std::unique_ptr<ZeloRequest>> discarded;
    {
        QMutexLocker lock(&requestMutex);
        discarded.swap(requests);
    }
    discarded.clear();   // deleted unexecuted, outside the lock
    if (connected && socket) {
        const QSignalBlocker blocker(socket);   // closing on purpose is no network error
        socket->close();
        setLoginSessionId(QString());
        connected = false;
        loggedIn = false;
    }
    // The channels' threads are joined before the proxy goes silent, so no
    // relay of theirs races the blocking of the proxy's signals.
    deleteAudioChannel();
    deleteBackupWorker();
    blockSignals(true);
    ZeloConnectionManager::getInstance()->detach(this);
    QThread::currentThread()->quit();   // the proxy thread; the destructor joins it
    if (thumbnailTimer) {
        thumbnailTimer->stop();
        delete thumbnailTimer;   // we are on its thread
        thumbnailTimer = nullptr;
    }
    destroyStreams();
    if (socket) {
        socket->disconnect(this);   // closing on purpose is no network error
        delete socket;
        socket = nullptr;
    }
    cleanUp();
    // destroyPending stays set: nothing may start on the link again.
    return ERR_NONE;
}

void ZeloDvrProxy::destroyStreams()
{
    // Streams the GUI did not release: no stream object or stream thread may
    // outlive the proxy. We are on their thread, so they are deleted here.
    QList<ZeloStreamBase*> leftovers;
    {
        QMutexLocker lock(&streamsMutex);
        leftovers = streams.values();
        streams.clear();
    }
    for (ZeloStreamBase* stream : qAsConst(leftovers)) {
        stream->blockSignals(true);
        stream->proxyDestroying = true;
        stream->doStopStream();
        stream->cleanup();
    }
    qDeleteAll(leftovers);
}

void ZeloDvrProxy::cleanUp()
{
    {
        QMutexLocker lock(&camerasMutex);
        const auto records = cameras;
        cameras.clear();
        qDeleteAll(records);
    }
    setLoginSessionId(QString());
    loggedIn = false;
    firstConnect = true;
}

quint16 ZeloDvrProxy::getFreePort()
{
    return ZeloConnectionManager::getInstance()->getFreePort();
}

void ZeloDvrProxy::releasePort(quint16 p)
{
    ZeloConnectionManager::getInstance()->releasePort(p);
}

QString ZeloDvrProxy::hashKey(int cameraNumber, eResolutionType res)
{
    return QStringLiteral("%1-%2").arg(cameraNumber).arg(int(res));
}

// ============================================================================
// Command channel
// ============================================================================

bool ZeloDvrProxy::connectToHost()
{
    if (connected)
        return true;
    if (!socket) {
        socket = new QTcpSocket();
        connect(socket, SIGNAL(disconnected()), this, SLOT(processNetworkError()));
    }
    const QSignalBlocker blocker(socket);   // a failed attempt is not a lost connection
    if (ZeloChannel::connectSocket(socket, host, toPort(port), abortCheck())) {
        connected = true;
        networkErrorPending = false;
        QLOG_INFO() << objectName() << " connected.";
        return true;
    }
    if (!errorLogged) {
        errorLogged = true;
        QLOG_ERROR() << objectName() << " failed to connect - " << socket->errorString();
        if (socket->error() == QAbstractSocket::ConnectionRefusedError)
            QLOG_ERROR() << objectName() << " check if the DVR server is running or port number has changed!";
    }
    return false;
}

bool ZeloDvrProxy::sendRequest(const QString& request)
{
    if (ZeloChannel::sendAll(socket, request.toUtf8(), abortCheck()))
        return true;
    if (!errorLogged) {
        QLOG_ERROR() << objectName() << " sendData() error" << (socket ? socket->errorString() : QString());
        errorLogged = true;
        lastLoggedError = ERR_SOCKET;
    }
    processNetworkError();
    return false;
}

void ZeloDvrProxy::logSendLine(const QString& request)
{
    QLOG_DEBUG() << objectName() << "sendData(): " << redactRequest(request);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::checkSession(bool needSession) const
{
    if (!connected || networkErrorPending || !socket)
        return ERR_CONNECTION_FAILED;
    if (needSession && loginSessionId.isEmpty())
        return ERR_NO_SESSION;
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::exchangeText(const QString& request, int bufferSize, QByteArray& reply,
                                                   bool debugLines)
{
    reply.clear();
    const bool sent = sendRequest(request);
    if (debugLines)
        logSendLine(request);
    if (!sent)
        return ERR_SEND_FAILED;
    const ZeloChannel::LineResult r = ZeloChannel::readLine(socket, bufferSize - 1, reply, abortCheck());
    if (debugLines && r != ZeloChannel::LineTooLong) {
        QString shown = printable(reply);
        if (request.startsWith(QLatin1String("login ")))
            shown = redactRequest(shown);   // the reply carries the session id
        QLOG_DEBUG() << objectName() << "recvData(): " << shown.toUtf8().constData();
    }
    if (r == ZeloChannel::LineFailed) {
        if (!errorLogged) {
            QLOG_ERROR() << objectName() << " recvData() error" << (socket ? socket->errorString() : QString());
            errorLogged = true;
            lastLoggedError = ERR_SOCKET;
        }
        processNetworkError();
        return ERR_RECEIVE_FAILED;
    }
    if (r == ZeloChannel::LineTooLong) {
        // Consumed to its end, so the channel is still in step.
        const QString command = request.section(QLatin1Char(' '), 0, 0);
        QLOG_ERROR() << objectName() << command << " - invalid response - reply longer than"
                     << bufferSize - 1 << "bytes";
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

void ZeloDvrProxy::logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral)
{
    QString shown = printable(reply);
    if (command == QLatin1String(kLoginCmd))
        shown = redactRequest(shown);
    if (commandInLiteral) {
        QLOG_ERROR() << objectName() << QString(QLatin1Char(' ') + command + QLatin1String(" - invalid response - bytes recvd: ")).toUtf8().constData()
                     << QString::number(reply.size()) << shown;
    } else {
        QLOG_ERROR() << objectName() << command << " - invalid response - bytes recvd: "
                     << QString::number(reply.size()) << shown;
    }
}

QString ZeloDvrProxy::loginLine(const QString& u, const QString& pw)
{
    return QStringLiteral("login 1 ") + u + QLatin1Char(' ') + pw + QLatin1Char(' ')
        + QStringLiteral("ZV Version: %1.%2.%3").arg(kClientMajor).arg(kClientMinor).arg(kClientBuild)
        + QLatin1Char(' ') + QStringLiteral("OS: ") + QStringLiteral("Mac OSX") + QLatin1Char('\n');
}

QString ZeloDvrProxy::redactRequest(const QString& line)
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

bool ZeloDvrProxy::isSafeCredential(const QString& value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')
            || c.unicode() == 0)
            return false;
    }
    return true;
}

// ============================================================================
// Version, login, logout, name
// ============================================================================

ZeloDvrProxy::eErrorType ZeloDvrProxy::checkServerVersionCompatibility(int major, int minor, int build,
                                                                     unsigned int& features)
{
    return ZeloProxyReply::compatibility(major, minor, build, features);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::serverVersionApi()
{
    QMutexLocker lock(&commandMutex);
    if (!connectToHost())
        return ERR_CONNECTION_FAILED;
    QByteArray reply;
    const eErrorType err = exchangeText(QStringLiteral("get_server_version 0\n"), kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    ZeloProxyReply::Version version;
    const eErrorType parsed = ZeloProxyReply::parseServerVersion(reply, version);
    if (parsed != ERR_NONE) {
        logInvalid(QLatin1String(kServerVersionCmd), reply, true);
        return parsed;
    }
    const int major = version.major;
    const int minor = version.minor;
    const int build = version.build;
    unsigned int features = 0;
    const eErrorType verdict = checkServerVersionCompatibility(major, minor, build, features);
    if (!firstConnect && (major != serverMajor || minor != serverMinor)) {
        versionChanged = true;
        compatibilityCode = verdict;
        const auto v = [](int a, int b, int c) { return QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c); };
        QLOG_ERROR() << objectName() << " server version has changed from " << v(serverMajor, serverMinor, serverBuild)
                     << " to " << v(major, minor, build);
        if (verdict == ERR_SERVER_UPGRADE_NEEDED)
            QLOG_ERROR() << objectName() << "Server upgrade needed";
    }
    serverMajor = major;
    serverMinor = minor;
    serverBuild = build;
    featureMask = int(features);
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::loginApi(QString u, QString pw)
{
    QMutexLocker lock(&commandMutex);
    if (!isSafeCredential(u) || !isSafeCredential(pw)) {
        QLOG_ERROR() << objectName() << " login refused: the user name or password contains a blank or a line break";
        return ERR_LOGIN_FAILED;
    }
    if (!connectToHost())
        return ERR_CONNECTION_FAILED;
    QByteArray reply;
    const eErrorType err = exchangeText(loginLine(u, pw), kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    QString sid;
    const eErrorType parsed = ZeloProxyReply::parseLogin(reply, sid);
    if (parsed != ERR_NONE) {
        logInvalid(QLatin1String(kLoginCmd), reply, true);
        return parsed;
    }
    setLoginSessionId(sid);
    user = u;
    password = pw;
    loggedIn = true;
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::loginApi()
{
    return loginApi(user, password);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::logoutApi()
{
    const QString request = QStringLiteral("logout ") + loginSessionId + QLatin1Char('\n');
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err == ERR_NONE) {
        QByteArray reply;
        err = exchangeText(request, kTextReplySize, reply);
        if (err == ERR_NONE) {
            // Only the echo counts as a logout; "logout" inside other text does not.
            const QStringList t = ZeloReply::tokens(reply);
            if (!t.isEmpty() && t.first() == QLatin1String("logout"))
                loggedIn = false;
            else
                err = ERR_INVALID_RESPONSE;
        }
    }
    QLOG_INFO() << objectName() << " logged out.";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::dvrNameApi(QString& name)
{
    name.clear();
    const QString command = QStringLiteral("get_dvr_name");
    QByteArray reply;
    // A malformed reply is an error and keeps the name we have.
    const eErrorType err =
        simpleCommand(command, command + QLatin1Char(' ') + loginSessionId + QLatin1Char('\n'), 2, nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloProxyReply::parseDvrName(reply, name) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    QMutexLocker camLock(&camerasMutex);
    dvrName = name;
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::getDvrName(QString& name)
{
    QMutexLocker lock(&camerasMutex);
    name = dvrName;
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::getServerDateTimeApi(QString& timeText, QString& dateText, int& gmtOffsetMinutes)
{
    const QString command = QStringLiteral("get_server_date_time");
    QByteArray reply;
    const eErrorType err = simpleCommand(command, command + QLatin1Char(' ') + loginSessionId + QLatin1Char('\n'), 9,
                                         nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    ZeloProxyReply::ServerTime time;
    if (ZeloProxyReply::parseServerTime(reply, time) != ERR_NONE) {
        QLOG_ERROR() << objectName() << command << " - offset from GMT out of range:" << printable(reply);
        return ERR_INVALID_RESPONSE;
    }
    gmtOffsetMinutes = time.offsetMinutes;
    timeText = time.timeText;
    dateText = time.dateText;
    return ERR_NONE;
}

QString ZeloDvrProxy::getRecordedDatesAPI()
{
    const QString request = QStringLiteral("backup_get_recorded_days ") + loginSessionId + QStringLiteral(" -1\n");
    QMutexLocker lock(&commandMutex);
    if (checkSession(false) != ERR_NONE)
        return QString();
    QByteArray reply;
    if (exchangeText(request, kTextReplySize, reply, false) != ERR_NONE)
        return QString();
    QString days;
    ZeloProxyReply::parseRecordedDays(reply, days);
    return days;
}

void ZeloDvrProxy::getRecordedVideoDates()
{
    postRequest(std::make_unique<ZeloRequestGetRecordedDates>(this));
}

void ZeloDvrProxy::doGetDVRRecordedDates()
{
    QString timeText;
    QString dateText;
    int offsetMinutes = 0;
    QDate recorderDate;
    if (getServerDateTimeApi(timeText, dateText, offsetMinutes) != ERR_NONE) {
        QLOG_ERROR() << objectName() << " failed to get dvr server date time";
    } else {
        storeServerTime(timeText, offsetMinutes);
        recorderDate = QDate::fromString(dateText, QStringLiteral("M.d.yyyy"));
    }
    const QDate today = QDate::currentDate();
    QString days = getRecordedDatesAPI();
    if (days.isEmpty())
        return;
    if (recorderDate.isValid() && recorderDate != today) {
        const qint64 n = recorderDate.daysTo(today);
        if (n > 0)
            days.prepend(QString(int(qMin<qint64>(n, 100000)), QLatin1Char('0')));
        else if (-n >= days.size())
            days.clear();
        else
            days.remove(0, int(-n));
    }
    emit recordedDatesReceived(days);
}

// ============================================================================
// Connection check
// ============================================================================

ZeloDvrProxy::eErrorType ZeloDvrProxy::checkConnection(QString ip, QString portText, QString u, QString pw)
{
    if (!isSafeCredential(u) || !isSafeCredential(pw)) {
        QLOG_ERROR() << ip.toUtf8().constData()
                     << " login refused: the user name or password contains a blank or a line break";
        return ERR_LOGIN_FAILED;
    }
    std::unique_ptr<QTcpSocket> sock(new QTcpSocket());
    if (!ZeloChannel::connectSocket(sock.get(), ip, toPort(portText))) {
        QLOG_ERROR() << ip.toUtf8().constData() << " failed to connect - " << sock->errorString();
        return ERR_CONNECTION_FAILED;
    }

    QByteArray lastReply;
    // One request and its reply line: ERR_NONE, 7 or 8.
    auto exchange = [&](const QString& request) -> eErrorType {
        lastReply.clear();
        const bool sent = ZeloChannel::sendAll(sock.get(), request.toUtf8());
        QLOG_DEBUG() << "sendData(): " << redactRequest(request);
        if (!sent)
            return ERR_SEND_FAILED;
        const auto r = ZeloChannel::readLine(sock.get(), kTextReplySize - 1, lastReply);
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
    do {
        result = exchange(QStringLiteral("get_server_version 0\n"));
        if (result != ERR_NONE)
            break;
        ZeloProxyReply::Version version;
        result = ZeloProxyReply::parseServerVersion(lastReply, version);
        if (result != ERR_NONE)
            break;
        unsigned int features = 0;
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

    sock->close();
    if (result == ERR_SEND_FAILED || result == ERR_RECEIVE_FAILED)
        QLOG_ERROR() << ip.toUtf8().constData() << " Socket error - " << sock->errorString();
    else if (result == ERR_INVALID_RESPONSE)
        QLOG_ERROR() << ip.toUtf8().constData() << " invalid response - bytes recvd: "
                     << QString::number(lastReply.size()) << redactRequest(printable(lastReply));
    return result;
}

// ============================================================================
// Connection lifecycle
// ============================================================================

ZeloDvrProxy::eErrorType ZeloDvrProxy::doConnect()
{
    bool loggedInThisAttempt = false;
    const char* failedStep = nullptr;
    eErrorType err = openSession(loggedInThisAttempt, failedStep);
    if (err == ERR_NONE)
        err = readInventory(failedStep);
    if (err == ERR_NONE) {
        setState(ZeloDvrStateConnected::getInstance());
        restoreStreams();
        announceConnected();
    } else {
        if (failedStep)
            QLOG_ERROR() << objectName() << failedStep << int(err);
        abandonConnect(loggedInThisAttempt);
        // Only a recorder out of reach is tried again early; a refused
        // login or a wrong reply waits for the tick.
        if (err == ERR_CONNECTION_FAILED || err == ERR_SEND_FAILED || err == ERR_RECEIVE_FAILED)
            reconnectSoon(true);
    }
    if (versionChanged) {
        emit serverVersionChanged(host, eErrorType(compatibilityCode));
        versionChanged = false;
        compatibilityCode = ERR_NONE;
    }
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::openSession(bool& loggedInThisAttempt, const char*& failedStep)
{
    eErrorType err = serverVersionApi();
    if (err != ERR_NONE) {
        if (!errorLogged || lastLoggedError != err)
            QLOG_ERROR() << objectName() << " getServerVesrionApi failed: " << int(err);
        errorLogged = true;
        lastLoggedError = err;
        return err;
    }
    err = loginApi();
    errorLogged = false;
    if (err != ERR_NONE) {
        failedStep = " loginApi failed: ";
        return err;
    }
    loggedInThisAttempt = true;
    QString name;
    err = dvrNameApi(name);
    if (err == ERR_INVALID_RESPONSE)
        return ERR_NONE;   // a garbled name is no reason to refuse the recorder; the old name stays
    if (err != ERR_NONE)
        failedStep = " dvrNameApi failed: ";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::readInventory(const char*& failedStep)
{
    const eErrorType err = getDvrCamerasApi();
    if (err != ERR_NONE) {
        failedStep = " getDvrCamerasApi failed: ";
        return err;
    }
    updateThumbnails();
    if (serverMajor > 1) {
        QString timeText;
        QString dateText;
        int offsetMinutes = 0;
        if (getServerDateTimeApi(timeText, dateText, offsetMinutes) == ERR_NONE) {
            storeServerTime(timeText, offsetMinutes);
            QLOG_INFO() << objectName() << " server time is " << serverDateTime;
        } else {
            QLOG_ERROR() << objectName() << " failed to get dvr server date time";
        }
    }
    return ERR_NONE;
}

void ZeloDvrProxy::storeServerTime(const QString& timeText, int offsetMinutes)
{
    serverDateTime = timeText;
    gmtOffsetSecs = offsetMinutes * 60;   // bounded to +-14 h by the reply's parser
}

void ZeloDvrProxy::restoreStreams()
{
    QList<ZeloStreamBase*> registered;
    {
        QMutexLocker streamsLock(&streamsMutex);
        registered = streams.values();
    }
    for (ZeloStreamBase* stream : qAsConst(registered)) {
        if (stream->getMode() == CTX_PLAYBACK) {
            // Every playback context gets a new session (the current one
            // resumes, the others wait paused), or is reported failed.
            for (ZeloStreamContextBase* ctx : stream->playbackContextList())
                doRestorePlayback(stream, ctx);
        } else {
            stream->cleanupPBcontexts();
            doEnableStream(stream, true);
        }
    }
}

void ZeloDvrProxy::announceConnected()
{
    if (thumbnailTimer) {
        if (thumbnailIntervalSecs > 0)
            thumbnailTimer->start(thumbnailIntervalSecs * 1000);
        else
            thumbnailTimer->stop();
    }
    reconnecting = false;
    rejectedCameraListCount = 0;
    {
        // Streams waiting for the login open now rather than at their next
        // timed retry.
        QMutexLocker streamsLock(&streamsMutex);
        for (ZeloStreamBase* stream : qAsConst(streams))
            stream->resumeNow();
    }
    emit dvrReady(host);
    armBackupRestore();
    if (!firstConnect) {
        sendCameraChangeSignals(false);
        if (featureMask & FEATURE_RECORDED_DAYS)
            doGetDVRRecordedDates();
    } else {
        firstConnect = false;
    }
}

void ZeloDvrProxy::abandonConnect(bool loggedInThisAttempt)
{
    setState(ZeloDvrStateDisconnected::getInstance());
    if (loggedInThisAttempt)
        logoutApi();
    {
        QMutexLocker camLock(&camerasMutex);
        for (int number : qAsConst(statusChangedCameras)) {
            ZeloCamera* cam = cameras.value(number);
            if (cam && cam->status != CAM_STATUS_OFFLINE)
                cam->status = CAM_STATUS_OFFLINE;
        }
    }
    statusChangedCameras.clear();
    disconnectFromHost();
}

void ZeloDvrProxy::update()
{
    if (networkErrorPending) {
        bool audioOpen = false;
        {
            QMutexLocker audioLock(&audioMutex);
            audioOpen = audio != nullptr;
        }
        if (audioOpen)
            emit audioNetworkError();
        disconnectFromHost();
        networkErrorPending = false;
        reconnecting = true;
        return;
    }
    if (state)
        setState(state->connectToDvr(this));
    if (!state || state->getState() != ZeloDvrState::STATE_CONNECTED)
        return;
    if (!paused) {
        if (getDvrCamerasApi() == ERR_NONE)
            reconnectAttempts = 0;   // the connection has served a whole tick
        updateMissingThumbnails();
        sendCameraChangeSignals(false);
        emit notify();
    } else {
        QString name;
        dvrNameApi(name);
    }
    if (featureMask & FEATURE_RECORDED_DAYS)
        doGetDVRRecordedDates();
}

void ZeloDvrProxy::processNetworkError()
{
    // One line and one reconnect per outage: a failed read is often
    // followed by the socket's own disconnect.
    if (networkErrorPending)
        return;
    QLOG_ERROR() << objectName() << " network error - closing connection...";
    networkErrorPending = true;
    reconnectSoon();
}

void ZeloDvrProxy::disconnectFromHost()
{
    if (thumbnailTimer)
        thumbnailTimer->stop();
    if (connected) {
        if (socket) {
            const QSignalBlocker blocker(socket);   // closing on purpose is no network error
            socket->abort();
        }
        deleteAudioChannel();
        setLoginSessionId(QString());
        connected = false;
        loggedIn = false;
        emit connectionClosed();
        {
            QMutexLocker backupLock(&backupMutex);
            if (backup)
                backup->connectionClosed();
        }
        QLOG_INFO_ALWAYS() << objectName() << " connection closed.";
    }
    statusChangedCameras.clear();
    {
        QMutexLocker camLock(&camerasMutex);
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (it.value()->status != CAM_STATUS_OFFLINE) {
                it.value()->status = CAM_STATUS_OFFLINE;
                statusChangedCameras.append(it.key());
            }
        }
    }
    sendCameraChangeSignals(true);
    setState(ZeloDvrStateDisconnected::getInstance());
    // The recorder forgets its started streams with the connection.
    QMutexLocker streamsLock(&streamsMutex);
    for (ZeloStreamBase* stream : qAsConst(streams)) {
        stream->processNetworkError();
        stream->streamEnabled = false;
    }
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doSetupThumbnailUpdate()
{
    delete thumbnailTimer;   // on our own thread
    thumbnailTimer = new QTimer();
    connect(thumbnailTimer, SIGNAL(timeout()), this, SLOT(updateThumbnails()));
    return ERR_NONE;
}

void ZeloDvrProxy::updateBackupProcessReConnection()
{
    QMutexLocker lock(&backupMutex);
    if (backup)
        backup->connectionRestored(host);
}

// ============================================================================
// Cameras and thumbnails
// ============================================================================

ZeloDvrProxy::eErrorType ZeloDvrProxy::getDvrCamerasApi()
{
    const QString command = QStringLiteral("get_camera_info");
    const QString request = command + QLatin1Char(' ') + loginSessionId + QLatin1Char('\n');
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(request, kCameraListReplySize, reply);
    if (err != ERR_NONE)
        return err;
    const QStringList t = ZeloReply::tokens(reply);
    int count = 0;
    QVector<ZeloReply::CameraEntry> entries;
    if (ZeloReply::checkEcho(t, command, 2) != ERR_NONE
        || ZeloReply::parseCameraList(t, count, entries) != ERR_NONE) {
        logInvalid(command, reply, true);
        return ERR_INVALID_RESPONSE;
    }

    QMutexLocker camLock(&camerasMutex);
    const bool oldServer = serverMajor < 2 || (serverMajor == 2 && serverMinor <= 1);
    if (reconnecting && oldServer && count < cameras.size() && rejectedCameraListCount <= 14) {
        ++rejectedCameraListCount;
        logInvalid(command, (command + QLatin1Char(' ') + QString::number(count)).toUtf8(), true);
        return ERR_INVALID_RESPONSE;
    }

    ZeloProxyReply::CameraChanges changes;
    ZeloProxyReply::mergeCameraList(cameras, entries, firstConnect, changes);
    camLock.unlock();
    statusChangedCameras = changes.status;
    addedCameras += changes.added;
    removedCameras += changes.removed;
    nameChangedCameras += changes.renamed;
    permissionChangedCameras += changes.permission;
    for (int number : qAsConst(changes.status))
        QLOG_DEBUG() << (cameraStatus(number) == CAM_STATUS_OFFLINE ? "changed camera status: OFFLINE"
                                                                    : "changed camera status: ONLINE");
    return ERR_NONE;
}

void ZeloDvrProxy::sendCameraChangeSignals(bool isDvrOffline)
{
    for (int number : qAsConst(addedCameras)) {
        emit cameraAdded(number);
        QLOG_DEBUG() << objectName() << " camera added " << number;
    }
    for (int number : qAsConst(removedCameras)) {
        emit cameraRemoved(number);
        QLOG_DEBUG() << objectName() << " camera removed " << number;
    }
    for (int number : qAsConst(nameChangedCameras)) {
        const QString name = cameraName(number);
        emit cameraNameChanged(number, name);
        QLOG_DEBUG() << objectName() << " camera name changed " << number << name;
    }
    for (int number : qAsConst(statusChangedCameras)) {
        const int status = cameraStatus(number);
        {
            QMutexLocker streamsLock(&streamsMutex);
            for (ZeloStreamBase* stream : qAsConst(streams)) {
                if (stream->cameraNumber == number)
                    stream->cameraStatus = status;
            }
        }
        emit cameraStatusChanged(number, eCameraStatus(status), isDvrOffline);
        QLOG_DEBUG() << objectName() << " camera status changed " << number << status;
    }
    for (int number : qAsConst(permissionChangedCameras)) {
        const int flags = cameraFlags(number);
        emit cameraPermissionChanged(number, flags);
        QLOG_DEBUG() << objectName() << " camera permission changed " << number << flags;
    }
    addedCameras.clear();
    removedCameras.clear();
    nameChangedCameras.clear();
    statusChangedCameras.clear();
    permissionChangedCameras.clear();
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::cameraThumbnailApi(int cameraNumber, uchar** data, int& length)
{
    *data = nullptr;
    length = 0;
    QMutexLocker lock(&commandMutex);
    const QString rawName = cameraRawName(cameraNumber);
    if (!cameras.contains(cameraNumber))
        return ERR_CAMERA_NOT_FOUND;
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    const QString request = QStringLiteral("get_thumbnail ") + loginSessionId + QLatin1Char(' ')
        + QString::number(cameraNumber) + QLatin1Char(' ') + rawName + QLatin1Char('\n');
    const bool sent = sendRequest(request);
    logSendLine(request);
    if (!sent)
        return ERR_SEND_FAILED;
    ZeloChannel::BlockInfo info;
    err = ZeloChannel::readBlock(socket, kMaxThumbnailBytes, data, length, info, abortCheck());
    if (err == ERR_RECEIVE_FAILED) {
        if (info.stalled) {
            QLOG_ERROR() << objectName() << "camera-" << cameraNumber
                         << " get_thumbnail - 0 byte response recived even after several retry";
        } else if (!errorLogged) {
            QLOG_ERROR() << objectName() << " recvData() error" << (socket ? socket->errorString() : QString());
            errorLogged = true;
            lastLoggedError = ERR_SOCKET;
        }
        processNetworkError();
    } else if (err == ERR_INVALID_RESPONSE) {
        if (info.badLength)
            QLOG_ERROR() << objectName() << "camera-" << cameraNumber << " invalid data length received in tn API "
                         << QString::number(info.announced);
        QLOG_ERROR() << objectName() << "camera-" << cameraNumber << " get_thumbnail - invalid response - bytes recvd: "
                     << QString::number(info.firstBytes.size()) << " Buffer Data: "
                     << printable(info.firstBytes.left(16).toHex());
    }
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::updateThumbnails()
{
    if (!connected || networkErrorPending || paused)
        return ERR_NONE;
    QList<int> numbers;
    {
        QMutexLocker camLock(&camerasMutex);
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (it.value()->status == CAM_STATUS_ONLINE)
                numbers.append(it.key());
        }
    }
    for (int number : qAsConst(numbers)) {
        uchar* data = nullptr;
        int length = 0;
        const eErrorType err = cameraThumbnailApi(number, &data, length);
        if (err == ERR_INVALID_RESPONSE && !networkErrorPending)
            continue;   // this camera refused (hidden, no picture); the channel is in step, the others go on
        if (err != ERR_NONE)
            return err;
        {
            QMutexLocker camLock(&camerasMutex);
            if (ZeloCamera* cam = cameras.value(number))
                cam->setThumbnail(data, length);
        }
        delete[] data;
        if (!firstConnect)
            emit thumbnailUpdated(number);
    }
    return ERR_NONE;
}

void ZeloDvrProxy::updateMissingThumbnails()
{
    QList<int> numbers;
    {
        QMutexLocker camLock(&camerasMutex);
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (!it.value()->isThumbnailAvailable())
                numbers.append(it.key());
        }
    }
    for (int number : qAsConst(numbers)) {
        uchar* data = nullptr;
        int length = 0;
        if (cameraThumbnailApi(number, &data, length) != ERR_NONE)
            continue;
        {
            QMutexLocker camLock(&camerasMutex);
            if (ZeloCamera* cam = cameras.value(number))
                cam->setThumbnail(data, length);
        }
        delete[] data;
        emit thumbnailUpdated(number);
    }
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::cameraThumbnail(int cameraNumber, uchar** data, int& length)
{
    *data = nullptr;
    length = 0;
    QMutexLocker lock(&camerasMutex);
    ZeloCamera* cam = cameras.value(cameraNumber);
    if (!cam)
        return ERR_CAMERA_NOT_FOUND;
    return cam->getThumbnail(data, length);
}

QByteArray ZeloDvrProxy::cameraThumbnail(int cameraNumber)
{
    uchar* data = nullptr;
    int length = 0;
    if (cameraThumbnail(cameraNumber, &data, length) != ERR_NONE || !data)
        return QByteArray();
    const std::unique_ptr<uchar[]> owned(data);
    return QByteArray(reinterpret_cast<const char*>(data), length);
}

void ZeloDvrProxy::setThumbnailUpdateIntervalSecs(int secs)
{
    if (secs < 1)
        secs = 0;
    else if (secs > 86400)
        secs = 86400;
    else if (secs < 5)
        secs = 5;
    thumbnailIntervalSecs = secs;
    // The timer belongs to the proxy thread: the change runs there.
    postCall([this, secs] {
        doUpdateThumbnailUpdateIntervalSecs(secs);
        return 0;
    });
    emit thumbnailUpdateIntervalChanged(secs);
}

void ZeloDvrProxy::doUpdateThumbnailUpdateIntervalSecs(int secs)
{
    if (!thumbnailTimer)
        return;
    if (secs > 0)
        thumbnailTimer->start(secs * 1000);
    else
        thumbnailTimer->stop();
}

template <typename T, typename Read>
T ZeloDvrProxy::readCamera(int cameraNumber, T fallback, Read read)
{
    QMutexLocker lock(&camerasMutex);
    const ZeloCamera* cam = cameras.value(cameraNumber);
    return cam ? read(cam) : fallback;
}

QString ZeloDvrProxy::cameraName(int cameraNumber)
{
    return readCamera(cameraNumber, QString(QString()), [](const ZeloCamera* cam) { return QString(cam->name); });
}

QString ZeloDvrProxy::cameraRawName(int cameraNumber)
{
    return readCamera(cameraNumber, QString(QString()), [](const ZeloCamera* cam) { return QString(cam->rawName); });
}

int ZeloDvrProxy::cameraStatus(int cameraNumber)
{
    return readCamera(cameraNumber, int(int(CAM_STATUS_UNKNOWN)), [](const ZeloCamera* cam) { return int(cam->status); });
}

int ZeloDvrProxy::cameraType(int cameraNumber)
{
    return readCamera(cameraNumber, int(2), [](const ZeloCamera* cam) { return int(cam->getType()); });
}

int ZeloDvrProxy::cameraPermission(int cameraNumber)
{
    return readCamera(cameraNumber, int(int(PERM_NO_CAMERA)), [](const ZeloCamera* cam) { return int(cam->permission); });
}

int ZeloDvrProxy::cameraFlags(int cameraNumber)
{
    QMutexLocker lock(&camerasMutex);
    ZeloCamera* cam = cameras.value(cameraNumber);
    if (!cam)
        return 0;
    int flags = 0;
    if (cam->permission == PERM_DENIED)
        flags |= CAMFLAG_PERM_DENIED;
    if (cam->getPlaybackPermission())
        flags |= CAMFLAG_PLAYBACK_DENIED;
    if (!cam->getAnalogPTZPermission())
        flags |= CAMFLAG_PAN_TILT;
    if (!cam->getPTZZoomPermission())
        flags |= CAMFLAG_ZOOM;
    if (!cam->getPTZIrisPermission())
        flags |= CAMFLAG_IRIS;
    if (!cam->getPTZFocusPermission())
        flags |= CAMFLAG_FOCUS;
    if (!cam->getPTZPresetPermission())
        flags |= CAMFLAG_PRESET;
    if (cam->isAudioEnabled())
        flags |= CAMFLAG_AUDIO;
    if (!cam->getBackupPermission())
        flags |= CAMFLAG_BACKUP_ALLOWED;
    return flags;
}

int ZeloDvrProxy::numCameras()
{
    QMutexLocker lock(&camerasMutex);
    return cameras.size();
}

void ZeloDvrProxy::cameraNumbers(QList<int>& list)
{
    QMutexLocker lock(&camerasMutex);
    list = cameras.keys();
}

// ============================================================================
// Host classification
// ============================================================================

void ZeloDvrProxy::checkIfHostIsOnWAN(QHostInfo hInfo)
{
    hostInfo = hInfo;
    if (hInfo.error() == QHostInfo::NoError && !hInfo.addresses().isEmpty()) {
        address = hInfo.addresses().first();
        host = address.toString();
    } else {
        QLOG_ERROR() << objectName() << " host lookup failed: " << hInfo.errorString();
    }
    isWAN = isServerIpAddrWAN(host);
    // An empty name would leave the queue waiting for good; the lookup has
    // reported, so mark it finished with the name we asked for.
    lookupHostName = hInfo.hostName().isEmpty() ? host : hInfo.hostName();
    if (lookupHostName.isEmpty())
        lookupHostName = QStringLiteral("-");
    lookupDone = true;
    if (isWAN)
        QLOG_INFO_ALWAYS() << objectName() << host << " is on WAN";
    else if (lowBandwidth)
        QLOG_INFO_ALWAYS() << objectName() << host << " is on low bandwidth mode";
    // Run the requests that arrived while we waited, one per queued signal.
    const int runs = deferredRuns;
    deferredRuns = 0;
    for (int i = 0; i < runs; ++i)
        emit requestPosted();
}

void ZeloDvrProxy::setLocalAddressesForTesting(const QList<QHostAddress>& addresses)
{
    QMutexLocker lock(&gLocalAddressesMutex);
    gLocalAddresses = addresses;
}

bool ZeloDvrProxy::isServerIpAddrWAN(const QString& serverAddress)
{
    bool ok = false;
    const quint32 server = QHostAddress(serverAddress).toIPv4Address(&ok);
    const quint32 value = ok ? server : 0;

    QList<QHostAddress> locals;
    {
        QMutexLocker lock(&gLocalAddressesMutex);
        locals = gLocalAddresses;
    }
    if (locals.isEmpty())
        locals = QNetworkInterface::allAddresses();
    for (const QHostAddress& a : qAsConst(locals)) {
        const QString text = a.toString();
        if (text.startsWith(QLatin1String("0:")) || text.startsWith(QLatin1String("127.")) || a.isLoopback())
            continue;
        bool v4 = false;
        const quint32 mine = a.toIPv4Address(&v4);
        if (((v4 ? mine : 0u) ^ value) < 0x10000u)
            return false;
    }
    const quint32 first = value >> 24;
    const quint32 second = (value >> 16) & 0xff;
    if ((value ^ QHostAddress(QStringLiteral("192.168.0.0")).toIPv4Address()) < 0x10000u)
        return false;
    if (first == 10)
        return false;
    if (first == 172 && second >= 16 && second <= 31)
        return false;
    if (first == 127)
        return false;
    return true;
}

bool ZeloDvrProxy::isServerOnWAN()
{
    // Requests run only after the host lookup has reported, so the
    // classification is known whenever a request asks for it.
    return isWAN || lowBandwidth;
}

QString ZeloDvrProxy::ipCameraUrl(const QString& ip, eResolutionType res)
{
    QHostAddress a;
    if (!a.setAddress(ip) || a.protocol() != QAbstractSocket::IPv4Protocol || a.toString() != ip)
        return QString();
    return QStringLiteral("rtsp://%1:%2/video/%3").arg(ip).arg(gIpCameraRtspPort.load()).arg(int(res) > 9 ? 0 : 1);
}

void ZeloDvrProxy::setIpCameraRtspPort(quint16 p)
{
    gIpCameraRtspPort = p;
}

// ============================================================================
// Playback
// ============================================================================

void ZeloDvrProxy::setupPlaybackAsync(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec,
                                      eTimeSeekType seekType, QString tileId)
{
    postPlayback(ZeloRequestPlayback::Setup, stream, nullptr, speed, timeMsec, seekType, tileId);
}

void ZeloDvrProxy::changePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context,
                                       ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType)
{
    postPlayback(ZeloRequestPlayback::Change, stream, context, speed, timeMsec, seekType);
}

void ZeloDvrProxy::closePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    postPlayback(ZeloRequestPlayback::Close, stream, context);
}

void ZeloDvrProxy::pausePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    postPlayback(ZeloRequestPlayback::Pause, stream, context);
}

void ZeloDvrProxy::advanceFramePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context, uint count)
{
    postPlayback(ZeloRequestPlayback::Advance, stream, context, SPEED_UNCHANGED, 0, SEEK_NONE, QString(), count);
}

void ZeloDvrProxy::getCurrentPlaybackTimeAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    if (!context)
        return;
    postPlayback(ZeloRequestPlayback::CurrentTime, stream, context);
}

void ZeloDvrProxy::postPlayback(int kind, ZeloStreamBase* stream, ZeloStreamContextBase* context,
                                ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType,
                                const QString& tileId, uint count)
{
    ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull()) {
        QLOG_DEBUG() << objectName() << " playback request for a stream that is not open - dropped";
        return;
    }
    postRequest(std::make_unique<ZeloRequestPlayback>(ZeloRequestPlayback::Kind(kind), this, std::move(ref), context, speed,
                                        timeMsec, seekType, tileId, count));
}

int ZeloDvrProxy::normaliseSpeed(int speed)
{
    static const int kKnown[] = {0, 6, 12, 25, 50, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600,
                                 -100, -200, -400, -800, -1600, -3200, -6400, -12800, -25600};
    for (int k : kKnown) {
        if (k == speed)
            return speed;
    }
    return SPEED_UNCHANGED;
}

QString ZeloDvrProxy::completePlaybackUrl(const QString& location) const
{
    const QString trimmed = location.trimmed();
    if (!trimmed.startsWith(QLatin1String("rtsp://")))
        return QStringLiteral("rtsp://") + host + trimmed;
    // A full address is taken only when it points at the recorder itself.
    const QUrl url(trimmed);
    if (!url.isValid() || url.host().compare(host, Qt::CaseInsensitive) != 0 || !url.userInfo().isEmpty())
        return QString();
    return trimmed;
}

QString ZeloDvrProxy::streamLogName(ZeloStreamBase* stream) const
{
    return ZeloStreamBase::getStreamName(stream->cameraNumber, eResolutionType(stream->resolution.load()));
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::openPlaybackStreamApi(int cameraNumber, eResolutionType res, bool framePull,
                                                            QString& sessionId, QString& url)
{
    const QString command = QStringLiteral("open_play_streaming");
    QMutexLocker lock(&commandMutex);
    if (cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    const QString request = command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + QString::number(int(res))
        + QLatin1Char(' ') + QString::number(cameraNumber) + QLatin1Char(' ') + cameraRawName(cameraNumber)
        + QLatin1Char(' ') + (framePull ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\n');
    QByteArray reply;
    err = exchangeText(request, kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    bool portAdded = false;
    err = ZeloProxyReply::parsePlaybackOpen(reply, framePull, sessionId, url, portAdded);
    if (err == ERR_PLAYBACK_CHANNEL_LIMIT) {
        QLOG_ERROR() << objectName() << command << " - server has reached maximum limit for number of playback channels";
        return err;
    }
    if (err != ERR_NONE) {
        logInvalid(command, reply, false);
        return err;
    }
    if (portAdded)
        QLOG_ERROR() << objectName() << " improper Url received (no rtsp port) : "
                     << url.mid(int(qstrlen(ZeloProxyReply::defaultRtspPortPrefix())))
                     << " Using default rtsp port 556.";
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::startPlaybackStreamApi(QString sessionId, ePlaybackSpeedType speed,
                                                             long long timeMsec, eTimeSeekType seekType)
{
    const QString command = QStringLiteral("start_play_streaming");
    return simpleCommand(command, command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + sessionId
                                      + QLatin1Char(' ') + QString::number(int(speed)) + QLatin1Char(' ')
                                      + QString::number(timeMsec) + QLatin1Char(' ') + QString::number(int(seekType))
                                      + QLatin1Char('\n'),
                         1);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::frameAdvancePlaybackStreamApi(QString sessionId, unsigned int count)
{
    const QString command = QStringLiteral("frame_advance_play_streaming");
    return simpleCommand(command, command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + sessionId
                                      + QLatin1Char(' ') + QString::number(count) + QLatin1Char('\n'),
                         1);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::getPlaybackParamsApi(QString sessionId, long long& positionMsec, int& speed,
                                                           ZeloEnum::eVideoEncoderType& codec)
{
    const QString command = QStringLiteral("get_play_streaming_params");
    QByteArray reply;
    eErrorType err = simpleCommand(command, command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + sessionId
                                                + QLatin1Char('\n'),
                                   3, nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    qint64 position = 0;
    ZeloEnum::eVideoEncoderType reported = codec;
    bool hasCodec = false;
    err = ZeloProxyReply::parsePlaybackParams(reply, position, speed, reported, hasCodec);
    positionMsec = position;
    if (err != ERR_NONE) {
        QLOG_ERROR() << objectName() << "Playback session id = " << sessionId << " invalid params recvd";
        logInvalid(command, reply, false);
        return err;
    }
    if (hasCodec)
        codec = reported;
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::getCurrentPlaybackTimeApi(QString sessionId, long long& positionMsec)
{
    int speed = 0;
    ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
    return getPlaybackParamsApi(sessionId, positionMsec, speed, codec);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::startWithTable(const QString& sessionId, int speed, qint64 timeMsec, int seekType,
                                                     int& sentSpeed)
{
    sentSpeed = -1;
    if (speed == SPEED_UNCHANGED && seekType == SEEK_NONE)
        return ERR_NONE;
    sentSpeed = speed == SPEED_UNCHANGED ? int(SPEED_1X) : speed;
    return startPlaybackStreamApi(sessionId, ePlaybackSpeedType(sentSpeed), timeMsec, eTimeSeekType(seekType));
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doSetupPlayback(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec,
                                                      eTimeSeekType seekType, QString tileID)
{
    const QString name = streamLogName(stream);
    const int cameraNumber = stream->cameraNumber;
    const auto res = eResolutionType(stream->resolution.load());
    ZeloStreamContextBase* ctx = stream->getPlaybackContext(tileID);
    const bool framePull = stream->getStreamProtocolType() == 1;
    QString sessionId;
    QString url;
    eErrorType err = ERR_NONE;
    do {
        if (!ctx) {
            err = openPlaybackStreamApi(cameraNumber, res, framePull, sessionId, url);
            if (err != ERR_NONE) {
                QLOG_ERROR() << objectName() << name << " failed to open playback stream - server API failed.";
                break;
            }
        } else {
            sessionId = ctx->sessionId;
            url = ctx->url;
        }
        int sent = -1;
        err = startWithTable(sessionId, speed, timeMsec, seekType, sent);
        if (err != ERR_NONE) {
            QLOG_ERROR() << objectName() << name << " failed to start playback stream " << sessionId
                         << " - server API failed.";
            break;
        }
        QLOG_DEBUG() << objectName() << name << " playback setup: speed=" << QString::number(sent) << ", time= "
                     << QString::number(timeMsec) << "msecs,seektype=" << QString::number(int(seekType));
        long long position = 0;
        int reported = 0;
        ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
        err = getPlaybackParamsApi(sessionId, position, reported, codec);
        if (err != ERR_NONE) {
            QLOG_ERROR() << objectName() << name << " failed to get playback stream params" << sessionId
                         << " - server API failed.";
            break;
        }
        const int normal = normaliseSpeed(reported);
        err = stream->createPlaybackContext(url, sessionId, framePull, tileID);
        if (err != ERR_NONE) {
            if (!ctx && !sessionId.isEmpty())
                closePlaybackStreamApi(sessionId);   // no context will name this session
            stream->notifyPlaybackReady(ctx, tileID, err);
            return err;
        }
        ctx = stream->getPlaybackContext(tileID);
        if (ctx) {
            ZeloStreamBase::PlaybackState st;
            st.position = position;
            st.speed = normal;
            st.paused = normal == SPEED_PAUSED;
            st.codec = codec;
            if (seekType != SEEK_NONE) {
                st.seekTime = timeMsec;
                st.seekType = seekType;
            }
            stream->applyPlaybackState(ctx, st);
        }
        QLOG_INFO() << objectName() << name << " playback Setup" << stream->getStreamType() << " done.";
        stream->notifyPlaybackReady(ctx, tileID, ERR_NONE);
        return ERR_NONE;
    } while (false);
    QLOG_ERROR() << objectName() << name << " API error - " << ZeloError::getInstance()->errorString(err);
    stream->notifyPlaybackReady(ctx, tileID, err);
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doChangePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx,
                                                       ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType)
{
    const QString name = streamLogName(stream);
    int sent = -1;
    eErrorType err = startWithTable(ctx->sessionId, speed, timeMsec, seekType, sent);
    if (err != ERR_NONE) {
        QLOG_ERROR() << objectName() << name << " failed to start playback stream " << ctx->sessionId
                     << " - server API failed.";
    } else {
        QLOG_DEBUG() << objectName() << name << " change playback: speed=" << QString::number(sent) << ", time= "
                     << QString::number(timeMsec) << "msecs,seektype=" << QString::number(int(seekType));
        long long position = 0;
        int reported = 0;
        ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
        err = getPlaybackParamsApi(ctx->sessionId, position, reported, codec);
        if (err != ERR_NONE) {
            QLOG_ERROR() << objectName() << name << " failed to get playback params " << ctx->sessionId
                         << " - server API failed.";
        } else {
            ZeloStreamBase::PlaybackState st;
            st.position = position;
            st.speed = normaliseSpeed(reported);
            st.paused = *st.speed == SPEED_PAUSED;
            // The context is current before its new state shows.
            stream->changePlaybackContext(ctx);
            stream->applyPlaybackState(ctx, st);
            QLOG_INFO() << objectName() << name << " change playback speed/time " << " done.";
            return ERR_NONE;
        }
    }
    QLOG_ERROR() << objectName() << name << " API error - " << ZeloError::getInstance()->errorString(err);
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doPausePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx)
{
    const QString name = streamLogName(stream);
    long long position = 0;
    int reported = 0;
    ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
    ZeloStreamBase::PlaybackState st;
    if (getPlaybackParamsApi(ctx->sessionId, position, reported, codec) == ERR_NONE) {
        st.position = position;
        st.speed = normaliseSpeed(reported);
    } else {
        QLOG_ERROR() << objectName() << name << " failed to get playback params " << ctx->sessionId
                     << " - server API failed.";
    }
    const eErrorType err = startPlaybackStreamApi(ctx->sessionId, SPEED_PAUSED, -1, SEEK_NONE);
    if (err == ERR_NONE)
        st.paused = true;
    stream->applyPlaybackState(ctx, st);
    if (err != ERR_NONE)
        QLOG_ERROR() << objectName() << name << " failed to pause playback stream " << ctx->sessionId
                     << "  - server API failed.";
    stream->setPlayPositionSaved(true, ctx->tileID);
    if (err == ERR_NONE)
        QLOG_INFO() << objectName() << name << " pause playback stream " << ctx->sessionId << " done.";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doAdvanceFramePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx,
                                                             unsigned int count)
{
    const QString name = streamLogName(stream);
    const eErrorType err = frameAdvancePlaybackStreamApi(ctx->sessionId, count);
    if (err == ERR_NONE) {
        ZeloStreamBase::PlaybackState st;
        st.frameAdvance = true;
        stream->applyPlaybackState(ctx, st);
        QLOG_DEBUG() << objectName() << name << " frame advance done: numframes=" << count;
        QLOG_INFO() << objectName() << name << " advance playback stream " << ctx->sessionId << " done.";
    } else {
        QLOG_ERROR() << objectName() << name << " failed to advance playback stream " << ctx->sessionId
                     << " - server API failed.";
    }
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doClosePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx)
{
    if (!connected || networkErrorPending || ctx->getType() != CTX_PLAYBACK)
        return ERR_NONE;
    const QString name = streamLogName(stream);
    const eErrorType err = closePlaybackStreamApi(ctx->sessionId);
    if (err != ERR_NONE)
        QLOG_ERROR() << objectName() << name << " failed to close playback stream " << ctx->sessionId
                     << "  - server API failed.";
    else
        QLOG_INFO() << objectName() << name << " close playback stream " << ctx->sessionId << " done.";
    stream->destroyPlaybackContext(ctx);
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doGetCurrentPlaybackTime(ZeloStreamBase* stream, QString sessionId)
{
    long long position = 0;
    const eErrorType err = getCurrentPlaybackTimeApi(sessionId, position);
    if (err == ERR_NONE) {
        stream->updatePlaybackTime(position, sessionId);
        return ERR_NONE;
    }
    if (!(errorLogged && lastLoggedError == err)) {
        QLOG_ERROR() << objectName() << "Failed to get current playback time data from mobile server, error:" << int(err);
        errorLogged = true;
        lastLoggedError = err;
    }
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doRestorePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx)
{
    const QString name = streamLogName(stream);
    const bool framePull = stream->getStreamProtocolType() == 1;
    QString sessionId;
    QString location;
    eErrorType err = openPlaybackStreamApi(stream->cameraNumber, eResolutionType(stream->resolution.load()), framePull,
                                           sessionId, location);
    do {
        if (err != ERR_NONE) {
            QLOG_ERROR() << objectName() << name << " failed to open playback stream - server API failed.";
            break;
        }
        const QString url = framePull ? location : completePlaybackUrl(location);
        if (url.isEmpty()) {
            closePlaybackStreamApi(sessionId);
            err = ERR_PLAYBACK_SETUP_FAILED;
            break;
        }
        {
            ZeloStreamBase::PlaybackState st;
            st.url = url;
            st.sessionId = sessionId;
            st.closing = false;
            stream->applyPlaybackState(ctx, st);
        }
        // The current context resumes where it was; the others of the stream
        // get their session back paused at their saved position.
        const ZeloStreamBase::PlaybackState was = stream->playbackState(ctx);
        const qint64 savedPosition = *was.position;
        const bool current = stream->currentStreamContext() == ctx;
        const int speed = current ? *was.speed : int(SPEED_PAUSED);
        const int seekType = current ? *was.seekType : int(SEEK_ABSOLUTE);
        int sent = -1;
        err = startWithTable(sessionId, speed, savedPosition, seekType, sent);
        if (err != ERR_NONE) {
            QLOG_ERROR() << objectName() << name << " failed to start playback stream " << sessionId
                         << " - server API failed.";
            break;
        }
        QLOG_DEBUG() << objectName() << name << " playback setup: speed=" << QString::number(sent) << ", time= "
                     << QString::number(savedPosition) << "msecs,seektype=" << QString::number(seekType);
        long long position = 0;
        int reported = 0;
        ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
        err = getPlaybackParamsApi(sessionId, position, reported, codec);
        if (err != ERR_NONE) {
            QLOG_ERROR() << objectName() << name << " failed to get playback stream params" << sessionId
                         << " - server API failed.";
            break;
        }
        ZeloStreamBase::PlaybackState st;
        st.position = position;
        st.speed = normaliseSpeed(reported);
        st.paused = *st.speed == SPEED_PAUSED;
        stream->applyPlaybackState(ctx, st);
        if (current)
            stream->changePlaybackContext(ctx);
        QLOG_INFO() << objectName() << name << " change playback speed/time " << " done.";
        return ERR_NONE;
    } while (false);
    QLOG_ERROR() << objectName() << name << " API error - " << ZeloError::getInstance()->errorString(err);
    // No context keeps a session id of the broken connection: the tile is
    // told that its playback could not be restored.
    ZeloStreamBase::PlaybackState st;
    st.sessionId = QString();
    st.closing = true;
    stream->applyPlaybackState(ctx, st);
    stream->notifyPlaybackReady(nullptr, ctx->tileID, err);
    return err;
}

// ============================================================================
// PTZ and ePTZ resolution
// ============================================================================

bool ZeloDvrProxy::isCameraSupportsPTZ(int cameraNumber) { return cameraFlags(cameraNumber) & CAMFLAG_PAN_TILT; }
bool ZeloDvrProxy::isPTZCameraSupportsZoom(int cameraNumber) { return cameraFlags(cameraNumber) & CAMFLAG_ZOOM; }
bool ZeloDvrProxy::isPTZCameraSupportsIris(int cameraNumber) { return cameraFlags(cameraNumber) & CAMFLAG_IRIS; }
bool ZeloDvrProxy::isPTZCameraSupportsFocus(int cameraNumber) { return cameraFlags(cameraNumber) & CAMFLAG_FOCUS; }
bool ZeloDvrProxy::isPTZCameraSupportsPreset(int cameraNumber) { return cameraFlags(cameraNumber) & CAMFLAG_PRESET; }

void ZeloDvrProxy::executeAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op,
                                      int preset)
{
    postRequest(std::make_unique<ZeloRequestExecuteAPTZCommand>(this, cameraNumber, dir, op, preset));
}

void ZeloDvrProxy::executeEPTZChangeResCommand(eResolutionType res, int cameraNumber, QString cameraName,
                                               ZeloStreamBase* stream, int previous)
{
    // Without a registered stream the command still goes; only the putting
    // back of the stream's resolution on a refusal is left out.
    postRequest(std::make_unique<ZeloRequestExecuteePTZChangeResCommand>(this, res, cameraNumber, cameraName, streamRef(stream),
                                                           previous));
}

QString ZeloDvrProxy::ptzCommandText(int dir, int op)
{
    const bool start = op == PTZ_OP_START;
    if (!start && op != PTZ_OP_STOP)
        return QString();
    switch (dir) {
    case 1: case 2: case 4: case 5: case 6: case 8: case 9: case 10:
        return start ? QStringLiteral("ptz_pan_tilt_start") : QStringLiteral("ptz_pan_tilt_stop");
    case 16: case 32:
        return start ? QStringLiteral("ptz_focus_start") : QStringLiteral("ptz_focus_stop");
    case 64: case 128:
        return start ? QStringLiteral("ptz_zoom_start") : QStringLiteral("ptz_zoom_stop");
    case 256: case 512:
        return start ? QStringLiteral("ptz_iris_start") : QStringLiteral("ptz_iris_stop");
    case 0:
        return QStringLiteral("ptz_goto_preset_position");
    default:
        return QString();
    }
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doExecuteAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir,
                                                           ZeloEnum::ePTZCmdOpCntrl op, int preset)
{
    if (loginSessionId.isEmpty())
        return ERR_NO_SESSION;
    const QString command = ptzCommandText(int(dir), int(op));
    if (command.isEmpty()) {
        QLOG_ERROR() << objectName() << cameraNumber
                     << "-- No valid APTZ command string received from GUI, so ignoring call from core class --" << int(dir);
        return ERR_UNKNOWN;
    }
    QString line = command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + QString::number(cameraNumber);
    if (op == PTZ_OP_START)
        line += QLatin1Char(' ') + QString::number(int(dir) == PTZ_DIR_PRESET ? preset : int(dir));
    line += QLatin1Char('\n');
    const eErrorType err = IssueAPTZCommandApi(command, line);
    if (err != ERR_NONE)
        QLOG_ERROR() << objectName() << cameraNumber
                     << " Error occurs during  APTZ command API issued to the DVR mobile server from ZV client";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doExecuteEPTZChangeResCommand(eResolutionType res, int cameraNumber,
                                                                    QString cameraName)
{
    if (loginSessionId.isEmpty())
        return ERR_NO_SESSION;
    // The camera travels as its name token (blanks as "%20"), like in every
    // other command; a display name with blanks would become extra fields.
    QString token = cameraRawName(cameraNumber);
    if (token.isEmpty())
        token = QString(cameraName).replace(QLatin1Char(' '), QLatin1String("%20"));
    const QString line = QStringLiteral("change_resolution ") + loginSessionId + QLatin1Char(' ')
        + QString::number(int(res)) + QLatin1Char(' ') + QString::number(cameraNumber) + QLatin1Char(' ') + token
        + QLatin1Char('\n');
    const eErrorType err = IssueEPTZCommandApi(QStringLiteral("change_resolution"), line);
    if (err != ERR_NONE)
        QLOG_ERROR() << objectName() << cameraNumber
                     << " Error occurs during Execution of EPTZ Change Resolution Commands to DVR mobile server from ZV client";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::issueGatedCommand(QString command, QString requestLine, bool gateOk,
                                                        const char* gateText)
{
    QMutexLocker lock(&commandMutex);
    if (!gateOk) {
        QLOG_ERROR() << objectName() << gateText;
        return ERR_API_NOT_SUPPORTED;
    }
    eErrorType err = checkSession(false);
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(requestLine, kTextReplySize, reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloReply::checkEcho(ZeloReply::tokens(reply), command, 1) != ERR_NONE) {
        logInvalid(command, reply, false);
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::IssueAPTZCommandApi(QString command, QString requestLine)
{
    return issueGatedCommand(command, requestLine, serverMajor >= 2,
                             "Connected DVR mobile server version doesn't support APTZ fetatures, please update DVR");
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::IssueEPTZCommandApi(QString command, QString requestLine)
{
    return issueGatedCommand(command, requestLine, serverMajor > 2 || (serverMajor == 2 && serverMinor > 0),
                             "Connected DVR mobile server version doesn't support ePTZ change to HD fetatures, please update DVR");
}

// ============================================================================
// Live streams
// ============================================================================

namespace {
// One counter for the whole process: only every 102nd get_frame is logged.
std::atomic<int> gGetFrameLogCounter{0};
const char* const kNoPlaybackSession = "PB_SESSION_INVALID";
} // namespace

void ZeloDvrProxy::setupStreamAsync(int cameraNumber, eResolutionType res, QString& streamId, bool playback,
                                    bool framePull)
{
    QLOG_DEBUG() << objectName() << ZeloStreamBase::getStreamName(cameraNumber, res) << " received setupStream request";
    const QUuid id = QUuid::createUuid();
    streamId = id.toString();
    postRequest(std::make_unique<ZeloRequestSetupStream>(this, cameraNumber, res, id, playback, framePull));
}

void ZeloDvrProxy::closeStreamAsync(int cameraNumber, eResolutionType res)
{
    QLOG_DEBUG() << objectName() << ZeloStreamBase::getStreamName(cameraNumber, res) << " received closeStream request";
    postRequest(std::make_unique<ZeloRequestCloseStream>(this, cameraNumber, res));
}

void ZeloDvrProxy::closeStreamAsync(ZeloStreamBase* stream)
{
    const ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull())
        return;   // null, or closed already
    QLOG_DEBUG() << objectName() << ZeloStreamBase::getStreamName(ref.cameraNumber, ref.resolution)
                 << " received closeStream(Obj) request";
    postRequest(std::make_unique<ZeloRequestCloseStream>(this, ref.cameraNumber, ref.resolution));
}

void ZeloDvrProxy::closeStreamAsyncPrio(int cameraNumber, eResolutionType res)
{
    ZeloStreamBase* stream = nullptr;
    {
        QMutexLocker lock(&streamsMutex);
        stream = streams.value(hashKey(cameraNumber, res));
    }
    if (stream && stream->active)
        stream->stopStream();
    postRequest(std::make_unique<ZeloRequestCloseStream>(this, cameraNumber, res), true);
}

void ZeloDvrProxy::enableStreamAsync(ZeloStreamBase* stream, bool enable)
{
    ZeloStreamRef ref = streamRef(stream);
    if (!ref.isNull())
        postRequest(std::make_unique<ZeloRequestEnableStream>(this, std::move(ref), enable));
}

ZeloStreamRef ZeloDvrProxy::streamRef(const ZeloStreamBase* stream) const
{
    ZeloStreamRef ref;
    if (!stream)
        return ref;
    QMutexLocker lock(&streamsMutex);
    for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
        if (it.value() != stream)
            continue;
        // Registered, so alive: streams are deleted only after they have
        // left the registry under this lock.
        ZeloStreamBase* s = it.value();
        ref.key = it.key();
        ref.guard = s;
        ref.cameraNumber = s->cameraNumber;
        ref.resolution = eResolutionType(s->resolution.load());
        break;
    }
    return ref;
}

ZeloStreamBase* ZeloDvrProxy::resolveStream(const ZeloStreamRef& ref) const
{
    if (ref.isNull() || !ref.guard)
        return nullptr;
    QMutexLocker lock(&streamsMutex);
    ZeloStreamBase* s = streams.value(ref.key);
    return s == ref.guard.data() ? s : nullptr;
}

bool ZeloDvrProxy::isRegistered(const ZeloStreamBase* stream)
{
    return !streamRef(stream).isNull();
}

void ZeloDvrProxy::streamListForCamera(int cameraNumber, QList<ZeloStreamBase*>& list)
{
    QMutexLocker lock(&streamsMutex);
    for (ZeloStreamBase* s : qAsConst(streams)) {
        if (s->cameraNumber == cameraNumber)
            list.append(s);
    }
}

ZeloStreamBase* ZeloDvrProxy::getStreamObject(int cameraNumber, eResolutionType res)
{
    ZeloStreamBase* stream = nullptr;
    {
        QMutexLocker lock(&streamsMutex);
        stream = streams.value(hashKey(cameraNumber, res));
    }
    if (!stream)
        QLOG_ERROR() << objectName() << ZeloStreamBase::getStreamName(cameraNumber, res)
                     << " getStreamObject() failed - no stream found.";
    return stream;
}

ZeloStreamBase* ZeloDvrProxy::setupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback,
                                          bool framePull)
{
    const QString key = hashKey(cameraNumber, res);
    const QString name = ZeloStreamBase::getStreamName(cameraNumber, res);
    ZeloStreamBase* stream = nullptr;
    {
        QMutexLocker lock(&streamsMutex);
        stream = streams.value(key);
    }
    if (!stream) {
        ZeloEnum::eStreamApiType kind = STREAM_API_CUSTOM;
        if (!framePull) {
            const bool wan = isServerOnWAN();
            if (!wan && ZeloStreamBase::isHighRes(res))
                kind = STREAM_API_RTSP;
        }
        QString url;
        bool started = false;
        if (!playback) {
            const eErrorType err = startStreamApi(cameraNumber, res, kind, url);
            if (err != ERR_NONE) {
                QLOG_ERROR() << objectName() << name << " failed to start the stream - server API failed - "
                             << ZeloError::getInstance()->errorString(err);
                QLOG_INFO() << objectName() << name << " streamSetup" << QString() << " done.";
                return nullptr;
            }
            started = true;
        }
        if (kind == STREAM_API_CUSTOM) {
            stream = new ZeloStreamCustom(this, cameraNumber, res, id);
            if (!playback) {
                ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
                if (getStreamParamsApi(cameraNumber, res, codec) == ERR_NONE)
                    stream->setCodec(codec);
            } else {
                stream->setCodec(CODEC_MJPEG);
            }
        } else {
            // Recorder RTSP is only chosen for a LAN recorder outside
            // low-bandwidth mode, which this client never uses.
            QLOG_ERROR() << objectName() << name << " failed to create stream object for camera.";
            if (started)
                stopStreamApi(cameraNumber, res, kind);
            QLOG_INFO() << objectName() << name << " streamSetup" << QString() << " done.";
            return nullptr;
        }
        stream->streamApiType = kind;
        if (!playback)
            stream->streamEnabled = true;
        stream->cameraStatus = cameraStatus(cameraNumber);
        QMutexLocker lock(&streamsMutex);
        streams.insert(key, stream);
    }
    QLOG_INFO() << objectName() << name << " streamSetup" << stream->getStreamType() << " done.";
    return stream;
}

ZeloStreamBase* ZeloDvrProxy::setupStream(QString ip, eResolutionType res)
{
    const QString url = ipCameraUrl(ip, res);
    if (url.isEmpty()) {
        QLOG_ERROR() << objectName() << " Create an new IPC camera stream failed - invalid address " << ip;
        return nullptr;
    }
    auto* stream = new ZeloStreamRTSP(this, 0, res, url, QUuid::createUuid(), nullptr);
    if (proxyThread)
        stream->moveToThread(proxyThread.get());
    stream->streamEnabled = true;
    stream->streamApiType = STREAM_API_RTSP;
    QLOG_INFO() << objectName() << " Create an new IPC camera stream: " << ip << " is done.";
    return stream;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doSetupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback,
                                                    bool framePull)
{
    ZeloStreamBase* stream = setupStream(cameraNumber, res, id, playback, framePull);
    const eErrorType err = stream ? ERR_NONE : ERR_STREAM_SETUP_FAILED;
    emit streamReady(err, cameraNumber, res, id.toString());
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::closeStream(ZeloStreamBase* stream)
{
    if (!stream)
        return ERR_NONE;
    {
        QMutexLocker lock(&streamsMutex);
        if (streams.value(stream->hashKey) != stream)
            return ERR_NONE;
    }
    const eResolutionType res = eResolutionType(stream->resolution.load());
    const int cameraNumber = stream->cameraNumber;
    const bool linkUsable = connected && !networkErrorPending && !markedForDeletion;
    if (linkUsable && !signalsBlocked() && stream->threadState != STREAM_THREAD_STOPPED) {
        // Give the stream's thread a moment to finish before the close comes
        // round again, rather than spinning through the queue.
        if (!stream->active)
            stream->wait(50);
        if (stream->threadState != STREAM_THREAD_STOPPED || stream->isRunning()) {
            closeStreamAsyncPrio(cameraNumber, res);
            return ERR_STREAM_NOT_STOPPED;
        }
    }
    {
        QMutexLocker lock(&streamsMutex);
        streams.remove(stream->hashKey);
    }
    QList<QString> sessions;
    stream->getPlaybackSessionList(sessions);
    const bool wasEnabled = stream->streamEnabled;
    const auto kind = ZeloEnum::eStreamApiType(stream->streamApiType.load());
    const QString name = stream->objectName();
    stream->deleteLater();
    if (linkUsable) {
        if (wasEnabled)
            stopStreamApi(cameraNumber, res, kind);
        for (const QString& sid : qAsConst(sessions))
            closePlaybackStreamApi(sid);
    }
    QLOG_INFO() << objectName() << name << " closeStream done.";
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::closeStream(int cameraNumber, eResolutionType res)
{
    ZeloStreamBase* stream = nullptr;
    {
        QMutexLocker lock(&streamsMutex);
        stream = streams.value(hashKey(cameraNumber, res));
    }
    return stream ? closeStream(stream) : ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doCloseStream(int cameraNumber, eResolutionType res)
{
    return closeStream(cameraNumber, res);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doEnableStream(ZeloStreamBase* stream, bool)
{
    if (!stream || cameraStatus(stream->cameraNumber) != CAM_STATUS_ONLINE)
        return ERR_NONE;
    if (stream->streamEnabled)
        return ERR_NONE;
    QString address;
    const eErrorType err = startStreamApi(stream->cameraNumber, eResolutionType(stream->resolution.load()),
                                          ZeloEnum::eStreamApiType(stream->streamApiType.load()), address);
    if (err == ERR_NONE) {
        stream->streamEnabled = true;
        stream->resumeNow();   // its first frame is asked for at once
    }
    return err;
}

QString ZeloDvrProxy::cameraCommand(const QString& command, int resolutionField, int cameraNumber)
{
    const QString raw = cameraRawName(cameraNumber);
    return command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + QString::number(resolutionField)
        + QLatin1Char(' ') + QString::number(cameraNumber) + QLatin1Char(' ') + raw + QLatin1Char('\n');
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::simpleCommand(const QString& command, const QString& request, int minTokens,
                                                    QStringList* tokens, QByteArray* rawReply)
{
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(request, kTextReplySize, reply);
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

ZeloDvrProxy::eErrorType ZeloDvrProxy::startStreamApi(int cameraNumber, eResolutionType res,
                                                     ZeloEnum::eStreamApiType apiType, QString& url)
{
    if (cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    const bool custom = apiType == STREAM_API_CUSTOM;
    const QString command = custom ? QStringLiteral("start_stream") : QStringLiteral("start_streaming");
    int resField = int(res);
    if (custom && serverMajor <= 1)
        resField = ZeloStreamBase::isHighRes(res) ? 1 : 0;
    QByteArray reply;
    eErrorType err = simpleCommand(command, cameraCommand(command, resField, cameraNumber), custom ? 1 : 2, nullptr,
                                   &reply);
    if (err != ERR_NONE || custom)
        return err;
    bool portAdded = false;
    err = ZeloProxyReply::parseStreamStart(reply, true, url, portAdded);
    if (portAdded)
        QLOG_ERROR() << objectName() << " improper Url received (no rtsp port) : "
                     << url.mid(int(qstrlen(ZeloProxyReply::defaultRtspPortPrefix())))
                     << " Using default rtsp port 556.";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::getStreamParamsApi(int cameraNumber, eResolutionType res,
                                                         ZeloEnum::eVideoEncoderType& codec)
{
    if (serverMajor < 2)
        return ERR_API_NOT_SUPPORTED;
    if (cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    const QString command = QStringLiteral("get_streaming_params");
    QByteArray reply;
    const eErrorType err = simpleCommand(command, cameraCommand(command, int(res), cameraNumber), 2, nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloProxyReply::parseStreamParams(reply, codec) != ERR_NONE) {
        QLOG_ERROR() << objectName() << command << " invalid codec type recvd";
        logInvalid(command, reply, false);
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::stopStreamApi(int cameraNumber, eResolutionType res,
                                                    ZeloEnum::eStreamApiType apiType)
{
    if (cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    const bool custom = apiType == STREAM_API_CUSTOM;
    const QString command = custom ? QStringLiteral("stop_stream") : QStringLiteral("stop_streaming");
    int resField = int(res);
    if (custom && serverMajor <= 1)
        resField = ZeloStreamBase::isHighRes(res) ? 1 : 0;
    return simpleCommand(command, cameraCommand(command, resField, cameraNumber), 1);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::closePlaybackStreamApi(QString playbackSessionId)
{
    const QString command = QStringLiteral("close_play_streaming");
    return simpleCommand(command, command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + playbackSessionId
                                      + QLatin1Char('\n'),
                         1);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::frameRequestLine(int cameraNumber, eResolutionType res, bool spspps,
                                                       const QString& playbackSessionId, QString& command,
                                                       QString& request)
{
    const bool live = playbackSessionId == QLatin1String(kNoPlaybackSession);
    command = spspps ? QStringLiteral("get_spspps") : QStringLiteral("get_frame");
    if (!live)
        command = spspps ? QStringLiteral("get_play_spspps") : QStringLiteral("get_play_frame");
    if (live && cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    if (live) {
        int resField = int(res);
        if (serverMajor <= 1)
            resField = ZeloStreamBase::isHighRes(res) ? 1 : 0;
        request = cameraCommand(command, resField, cameraNumber);
    } else {
        request = command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + playbackSessionId + QLatin1Char('\n');
    }
    return ERR_NONE;
}

void ZeloDvrProxy::logFrameRequest(const QString& request)
{
    if (!request.contains(QLatin1String("get_frame"), Qt::CaseInsensitive)) {
        logSendLine(request);
    } else if (gGetFrameLogCounter.fetch_add(1) + 1 >= 102) {
        gGetFrameLogCounter = 0;
        logSendLine(request);
    }
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::readFrameReply(const QString& command, int cameraNumber, unsigned char** data,
                                                     int& length, bool moreFollow, bool& channelBroken,
                                                     bool* nothingToSend)
{
    ZeloChannel::BlockInfo info;
    const eErrorType err = ZeloChannel::readBlock(socket, kMaxBinaryBytes, data, length, info, abortCheck(), moreFollow,
                                                  ZeloChannel::timeouts().frameStallMs);
    channelBroken = false;
    if (nothingToSend)
        *nothingToSend = err == ERR_INVALID_RESPONSE && info.noFrame;
    if (err == ERR_RECEIVE_FAILED) {
        if (info.stalled)
            QLOG_ERROR() << objectName() << command << " - 0 byte response recived even after several retry";
        else if (!errorLogged) {
            QLOG_ERROR() << objectName() << " recvData() error" << (socket ? socket->errorString() : QString());
            errorLogged = true;
            lastLoggedError = ERR_SOCKET;
        }
        // The rest of a stalled reply may still come: the channel is out of
        // step either way and is replaced at once (processNetworkError).
        processNetworkError();
        channelBroken = true;
    } else if (err == ERR_INVALID_RESPONSE && !info.noFrame) {
        if (info.badLength && info.announced > kMaxBinaryBytes)
            QLOG_ERROR() << "camera-" << cameraNumber << " Invalid data length received in gf API "
                         << QString::number(info.announced);
        QLOG_ERROR() << objectName() << command << " - invalid response - bytes recvd: "
                     << QString::number(info.firstBytes.size()) << " Buffer data: "
                     << printable(info.firstBytes.left(16).toHex());
        // A whole refusal line leaves the channel in step: that frame is
        // dropped and pulling goes on. Anything else breaks the framing:
        // reconnect now rather than at the next housekeeping tick.
        if (!info.inStep) {
            processNetworkError();
            channelBroken = true;
        }
    } else if (err == ERR_NONE) {
        reconnectAttempts = 0;
    } else if (err != ERR_INVALID_RESPONSE) {
        channelBroken = true;   // out of memory: the payload is still on its way
        processNetworkError();
    }
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::getFrameApi(int cameraNumber, eResolutionType res, bool spspps,
                                                  unsigned char** data, int& length, QString playbackSessionId)
{
    *data = nullptr;
    length = 0;
    QString command;
    QString request;
    eErrorType err = frameRequestLine(cameraNumber, res, spspps, playbackSessionId, command, request);
    if (err != ERR_NONE)
        return err;
    QMutexLocker lock(&commandMutex);
    err = checkSession();
    if (err != ERR_NONE)
        return err;
    const bool sent = sendRequest(request);
    logFrameRequest(request);
    if (!sent)
        return ERR_SEND_FAILED;
    bool broken = false;
    return readFrameReply(command, cameraNumber, data, length, false, broken);
}

void ZeloDvrProxy::queueFrameRequest(int cameraNumber, eResolutionType res, bool spspps, QString hKey)
{
    bool post = false;
    {
        QMutexLocker lock(&frameQueueMutex);
        post = frameQueue.isEmpty();
        frameQueue.append(FramePull{cameraNumber, res, spspps, std::move(hKey)});
    }
    if (post)
        QMetaObject::invokeMethod(this, &ZeloDvrProxy::serveFrameRequests, Qt::QueuedConnection);
}

void ZeloDvrProxy::serveFrameRequests()
{
    QList<FramePull> pulls;
    {
        QMutexLocker lock(&frameQueueMutex);
        pulls.swap(frameQueue);
    }
    if (destroyPending || pulls.isEmpty())
        return;

    // Each registered stream gets exactly one answer: a frame, or a frame
    // without buffer when nothing could be fetched.
    struct Pull {
        ZeloStreamBase* stream = nullptr;
        int cameraNumber = 0;
        QString command;
        QString request;   // empty: nothing is sent
    };
    QVector<Pull> todo;
    todo.reserve(pulls.size());
    for (const FramePull& p : qAsConst(pulls)) {
        Pull pull;
        {
            QMutexLocker lock(&streamsMutex);
            pull.stream = streams.value(p.hKey);
        }
        if (!pull.stream)
            continue;   // closed meanwhile: nothing is delivered
        pull.cameraNumber = p.cameraNumber;
        QString sid;
        if (pull.stream->getMode() == CTX_PLAYBACK) {
            sid = pull.stream->getCurrentSessionID();
            if (sid.isEmpty())
                qDebug("Issue here sending get_frame() even stream context is in playback context");
        } else if (pull.stream->streamEnabled) {
            sid = QLatin1String(kNoPlaybackSession);
        }
        if (!sid.isEmpty())
            frameRequestLine(p.cameraNumber, p.res, p.spspps, sid, pull.command, pull.request);
        todo.append(pull);
    }

    QMutexLocker lock(&commandMutex);
    QString batch;
    int toRead = 0;
    for (const Pull& pull : qAsConst(todo)) {
        if (!pull.request.isEmpty()) {
            batch += pull.request;
            logFrameRequest(pull.request);
            ++toRead;
        }
    }
    // Every due request in one write; the replies are read back to back,
    // and each frame goes to its stream as soon as it is in.
    bool channelOk = toRead > 0 && checkSession() == ERR_NONE && sendRequest(batch);
    for (const Pull& pull : qAsConst(todo)) {
        unsigned char* data = nullptr;
        int length = 0;
        // A frame, or the recorder's "nothing to send", is FRAME_VIDEO (the
        // stream learns the camera's pace from both); a pull that failed is
        // FRAME_NONE and teaches the stream nothing.
        eFrameType type = FRAME_NONE;
        if (channelOk && !pull.request.isEmpty()) {
            bool broken = false;
            bool nothing = false;
            --toRead;
            if (readFrameReply(pull.command, pull.cameraNumber, &data, length, toRead > 0, broken, &nothing)
                == ERR_NONE) {
                type = FRAME_VIDEO;
            } else {
                data = nullptr;
                length = 0;
                if (nothing)
                    type = FRAME_VIDEO;
            }
            channelOk = !broken;
        }
        pull.stream->sendFrame(ZeloFrame(data, length, type));
    }
}

void ZeloDvrProxy::reconnectSoon(bool afterFailedConnect)
{
    if (reconnectScheduled || destroyPending || !recorderKind)
        return;
    const int tick = ZeloConnectionManager::tickIntervalMs();
    const int n = reconnectAttempts;
    const qint64 delayMs = n == 0 ? 0 : qMin<qint64>(qint64(kFirstReconnectPauseMs) << qMin(n - 1, 20), tick);
    if (afterFailedConnect && n > 0 && delayMs >= tick)
        return;
    ++reconnectAttempts;
    reconnectScheduled = true;
    QTimer::singleShot(int(delayMs), this, [this]() {
        reconnectScheduled = false;
        if (destroyPending)
            return;
        update();          // closes the broken connection
        if (!connected)
            update();      // and opens a new one
    });
}

void ZeloDvrProxy::getFrame(int cameraNumber, eResolutionType res, bool spspps, QString hKey)
{
    {
        QMutexLocker lock(&frameQueueMutex);
        frameQueue.append(FramePull{cameraNumber, res, spspps, std::move(hKey)});
    }
    serveFrameRequests();
}

// ============================================================================
// === Recorder queries ===
// Web port with reachability probes, activity data, backup estimate (server
// time and recorded days are with the version and login commands above).
// ============================================================================

namespace {

QMutex gWebPortProbeMutex;
ZeloDvrProxy::WebPortProbe gWebPortProbe;
std::atomic<int> gBackupRestoreDelayMs{7000};

const char* const kHttpPortCmd = "get_dvr_http_port";
const char* const kActivityCmd = "get_camera_activity";
const char* const kEstimateCmd = "backup_estimate_size";
const char* const kBackupCancelCmd = "backup_cancel";
// The highest camera number a backup mask carries (bit n = camera n).
constexpr int kMaxBackupCamera = 62;

} // namespace

ZeloDvrProxy::WebPortProbe ZeloDvrProxy::webPortProbe()
{
    QMutexLocker lock(&gWebPortProbeMutex);
    return gWebPortProbe;
}

void ZeloDvrProxy::setWebPortProbe(const WebPortProbe& probe)
{
    QMutexLocker lock(&gWebPortProbeMutex);
    gWebPortProbe = probe;
}

void ZeloDvrProxy::setBackupRestoreDelayMs(int ms)
{
    gBackupRestoreDelayMs = ms;
}

qint64 ZeloDvrProxy::cameraBit(int cameraNumber)
{
    if (cameraNumber < 0 || cameraNumber > 31)
        return 0;
    return qint64(qint32(quint32(1) << cameraNumber));
}

QString ZeloDvrProxy::currentLoginSessionId() const
{
    QMutexLocker lock(&sessionMutex);
    return loginSessionId;
}

void ZeloDvrProxy::setLoginSessionId(const QString& sid)
{
    QMutexLocker lock(&sessionMutex);
    loginSessionId = sid;
}

bool ZeloDvrProxy::sleepUnlessDestroyed(int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    QMutexLocker lock(&abortMutex);
    while (!destroyPending && !deadline.hasExpired())
        abortWake.wait(&abortMutex, deadline);
    return !destroyPending;
}

void ZeloDvrProxy::getDVRHTTPPort()
{
    postRequest(std::make_unique<ZeloRequestGetHTTPPort>(this));
}

void ZeloDvrProxy::getActivityGraphDataAsync(ZeloStreamBase* stream, int cameraNumber, long long startTime,
                                             int durationSecs, int samples)
{
    ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull()) {
        QLOG_DEBUG() << objectName() << " activity request for a stream that is not open - dropped";
        return;
    }
    postRequest(std::make_unique<ZeloRequestGetActivityGraph>(this, std::move(ref), cameraNumber, startTime, durationSecs, samples));
}

void ZeloDvrProxy::getBackupEstimateSize(long long cameraBitMask, int eventIndex, long long time, int durationSecs)
{
    postRequest(std::make_unique<ZeloRequestGetEstimatedBackupSize>(this, cameraBitMask, eventIndex, time, durationSecs));
}

// --- web port ---------------------------------------------------------------

QString ZeloDvrProxy::getHTTPPortAPI()
{
    const QString command = QLatin1String(kHttpPortCmd);
    const QString request = command + QLatin1Char(' ') + loginSessionId + QLatin1Char('\n');
    QMutexLocker lock(&commandMutex);
    if (checkSession(false) != ERR_NONE)
        return QString();
    QByteArray reply;
    if (exchangeText(request, kTextReplySize, reply) != ERR_NONE)
        return QString();
    int value = 0;
    if (ZeloProxyReply::parseHttpPort(reply, value) != ERR_NONE) {
        logInvalid(command, reply, false);
        return QString();
    }
    return QString::number(value);
}

bool ZeloDvrProxy::connectToHostDVR(QHostAddress address, quint16 p)
{
    const WebPortProbe probe = webPortProbe();
    QTcpSocket probeSocket;
    const QString text = address.toString();
    const bool ok = ZeloChannel::connectSocket(&probeSocket, text, p, abortCheck(), probe.connectMs);
    if (!ok)
        QLOG_WARN() << objectName() << "TCP test connection to DVR: " << text << ":" << p << "has failed with error:"
                    << probeSocket.errorString();
    probeSocket.disconnectFromHost();
    if (probeSocket.state() != QAbstractSocket::UnconnectedState
        && !probeSocket.waitForDisconnected(probe.disconnectMs))
        QLOG_WARN() << objectName() << "TCP test disconnection to DVR: " << text << ":" << p << "has failed with error:"
                    << probeSocket.errorString();
    probeSocket.abort();
    return ok;
}

bool ZeloDvrProxy::checkTCPSocketConnection(QHostAddress address, quint16 p)
{
    if (connectToHostDVR(address, p))
        return true;
    // The pause holds the request queue; a proxy being destroyed cuts it short.
    if (!sleepUnlessDestroyed(webPortProbe().retryPauseMs))
        return false;
    return connectToHostDVR(address, p);
}

void ZeloDvrProxy::doGetDVRHTTPPort()
{
    QString httpPort = getHTTPPortAPI();
    if (!httpPort.isEmpty()) {
        const quint16 fallbackPort = webPortProbe().fallbackPort;
        const QString fallback = QString::number(fallbackPort);
        const QHostAddress address(host);
        if (!checkTCPSocketConnection(address, quint16(httpPort.toInt()))) {
            QLOG_WARN() << objectName() << "Connect to DVR with DVR HTTP port is failed: "
                        << host + QLatin1Char(':') + httpPort
                        << (QStringLiteral(" using default port:") + fallback).toUtf8().constData();
            if (checkTCPSocketConnection(address, fallbackPort)) {
                emit connectionToConfigPortFailsDefaultPortWorks(host, httpPort);
                httpPort = fallback;
                QLOG_INFO() << objectName() << "Success: Connect to DVR using default port worked: "
                            << host + QLatin1Char(':') + fallback;
            } else {
                emit connectionToConfigPortAndDefaultPortFails(host, httpPort);
                QLOG_WARN() << objectName() << "TCP socket test to connect to DVR using default port is also failed: "
                            << host + QLatin1Char(':') + fallback;
            }
        }
    }
    emit serverHTTPPortRecieved(httpPort);
}

// --- activity data ------------------------------------------------------------

ZeloDvrProxy::eErrorType ZeloDvrProxy::getCameraActivityApi(int cameraNumber, long long startTime, int durationSecs,
                                                           int samples, unsigned char** data, int& length)
{
    *data = nullptr;
    length = 0;
    const QString request = QLatin1String(kActivityCmd) + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ')
        + QString::number(cameraNumber) + QLatin1Char(' ') + QString::number(startTime) + QLatin1Char(' ')
        + QString::number(durationSecs) + QLatin1Char(' ') + QString::number(samples) + QLatin1Char('\n');
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    if (!sendRequest(request))   // no debug lines for this command
        return ERR_SEND_FAILED;
    ZeloChannel::BlockInfo info;
    err = ZeloChannel::readBlock(socket, kMaxBinaryBytes, data, length, info, abortCheck());
    if (err == ERR_RECEIVE_FAILED) {
        if (info.stalled) {
            QLOG_ERROR() << objectName() << kActivityCmd << " - 0 byte response recived even after several retry";
        } else if (!errorLogged) {
            QLOG_ERROR() << objectName() << " recvData() error" << (socket ? socket->errorString() : QString());
            errorLogged = true;
            lastLoggedError = ERR_SOCKET;
        }
        processNetworkError();
    } else if (err == ERR_INVALID_RESPONSE) {
        const bool repeat = errorLogged && lastLoggedError == ERR_INVALID_RESPONSE;
        if (!repeat && info.firstBytes.size() != 2) {
            // Binary reply: its size and a short hex prefix, never the bytes as text.
            QLOG_ERROR() << objectName() << kActivityCmd << " - invalid response - bytes recvd: "
                         << QString::number(info.firstBytes.size()) << " Buffer data: "
                         << QString::fromLatin1(info.firstBytes.left(16).toHex());
            errorLogged = true;
            lastLoggedError = ERR_INVALID_RESPONSE;
        }
        // Bytes of a refused block may still be on their way.
        if (!info.noFrame)
            processNetworkError();
    }
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doGetActivityGraphData(ZeloStreamBase* stream, int cameraNumber,
                                                             long long startTime, int durationSecs, int samples)
{
    eErrorType result = ERR_FEATURE_NOT_SUPPORTED;
    ZeloFrame frame;
    if (featureMask & FEATURE_ACTIVITY) {
        unsigned char* data = nullptr;
        int length = 0;
        result = getCameraActivityApi(cameraNumber, startTime, durationSecs, samples, &data, length);
        if (result == ERR_NONE) {
            frame = ZeloFrame(data, length, FRAME_ACTIVITY);
            frame.d->width = durationSecs;
        } else {
            QLOG_ERROR() << objectName() << "Failed to get activity graph data from mobile server.";
        }
    }
    if (result != ERR_NONE) {
        // One byte of type FRAME_ACTIVITY means "no data".
        frame = ZeloFrame(1, FRAME_ACTIVITY);
        if (frame.d->data)
            frame.d->data[0] = 0;
    }
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(startTime * 1000, Qt::OffsetFromUTC, gmtOffsetSecs);
    if (stream)
        stream->updateActivityData(frame, stamp);
    return result;
}

// --- backup estimate ----------------------------------------------------------

ZeloDvrProxy::eErrorType ZeloDvrProxy::getBackupEstimateSizeApi(long long cameraBitMask, long long time,
                                                               int durationSecs, long long& size)
{
    const QString command = QLatin1String(kEstimateCmd);
    const QString request = command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ')
        + QString::number(cameraBitMask) + QLatin1Char(' ') + QString::number(time) + QLatin1Char(' ')
        + QString::number(durationSecs) + QLatin1Char('\n');
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    QByteArray reply;
    err = exchangeText(request, kTextReplySize, reply, false);
    if (err != ERR_NONE)
        return err;
    if (ZeloProxyReply::parseBackupEstimate(reply, size) != ERR_NONE) {
        QLOG_ERROR() << objectName() << command << " - invalid response - bytes recvd: "
                     << QString::number(reply.size());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doGetBackupEstimateSize(long long cameraBitMask, int eventIndex,
                                                              long long time, int durationSecs)
{
    if (!(featureMask & FEATURE_BACKUP))
        return ERR_FEATURE_NOT_SUPPORTED;
    long long total = -1;
    const eErrorType code = getBackupEstimateSizeApi(cameraBitMask, time, durationSecs, total);
    if (code != ERR_NONE) {
        QLOG_ERROR() << objectName() << "Getting Backup Estimate Size API has failed with retrun code:" << int(code);
        emit estimatedBackupSize(0, total, QList<QString>(), eventIndex);
        return code;
    }
    qint64 newMask = 0;
    QList<QString> noVideo;
    if (total > 0) {
        // The answer's mask has bit n for camera n (no sign extension, so
        // camera 31 never stands for cameras 32 and above). A one-camera
        // query keeps the recorder's signed form while no camera above 31 is
        // asked (camera 31's signed bit also sets bits 32 to 63).
        const bool wide = (quint64(cameraBitMask) >> 32) != 0;
        for (int camera = 0; camera <= kMaxBackupCamera; ++camera) {
            const qint64 bit = qint64(quint64(1) << camera);
            if ((cameraBitMask & bit) == 0)
                continue;
            const QString name = cameraName(camera);
            long long size = 0;
            const qint64 query = camera < 32 && !wide ? cameraBit(camera) : bit;
            if (getBackupEstimateSizeApi(query, time, durationSecs, size) != ERR_NONE)
                continue;
            if (size <= 0)
                noVideo.append(name);
            else
                newMask |= bit;
        }
    }
    emit estimatedBackupSize(newMask, total, noVideo, eventIndex);
    return ERR_NONE;
}

// ============================================================================
// === Audio channel ===
// ============================================================================

bool ZeloDvrProxy::isCameraSupportAudio(int, bool)
{
    return false;
}

void ZeloDvrProxy::startAudioStream(int cameraNumber, bool highRes)
{
    QMutexLocker lock(&audioMutex);
    if (!audio)
        audio = new ZeloProcessAudioStream(lookupDone ? host : QString(), port);
    // One forwarding, however many starts.
    connect(audio, &ZeloProcessAudioStream::nextAudioFrame, this, &ZeloDvrProxy::nextAudioFrame, Qt::UniqueConnection);
    connect(audio, &ZeloProcessAudioStream::audioNetworkError, this, &ZeloDvrProxy::audioNetworkError,
            Qt::UniqueConnection);
    audio->startLiveAudioStream(currentLoginSessionId(), cameraNumber, highRes ? RES_HIGH : RES_LOW);
}

void ZeloDvrProxy::stopAudioStream(int cameraNumber, bool highRes)
{
    QMutexLocker lock(&audioMutex);
    if (!audio)
        return;
    audio->stopLiveAudioStream(currentLoginSessionId(), cameraNumber, highRes ? RES_HIGH : RES_LOW);
    disconnect(audio, &ZeloProcessAudioStream::nextAudioFrame, this, &ZeloDvrProxy::nextAudioFrame);
    disconnect(audio, &ZeloProcessAudioStream::audioNetworkError, this, &ZeloDvrProxy::audioNetworkError);
}

void ZeloDvrProxy::startAudioPlayback(ZeloStreamContextBase* context)
{
    if (!context) {
        QLOG_ERROR() << objectName() << " Creation of audio stream object has failed, please retry";
        return;
    }
    QMutexLocker lock(&audioMutex);
    if (!audio)
        audio = new ZeloProcessAudioStream(lookupDone ? host : QString(), port);
    connect(audio, &ZeloProcessAudioStream::nextAudioFrame, this, &ZeloDvrProxy::nextAudioFrame, Qt::UniqueConnection);
    connect(audio, &ZeloProcessAudioStream::audioNetworkError, this, &ZeloDvrProxy::audioNetworkError,
            Qt::UniqueConnection);
    audio->startPlaybackAudioStream(currentLoginSessionId(), context->sessionId);
}

void ZeloDvrProxy::stopAudioPlayback(ZeloStreamContextBase* context)
{
    if (!context)
        return;
    QMutexLocker lock(&audioMutex);
    if (!audio)
        return;
    audio->stopPlaybackAudioStream(currentLoginSessionId(), context->sessionId);
    disconnect(audio, &ZeloProcessAudioStream::nextAudioFrame, this, &ZeloDvrProxy::nextAudioFrame);
    disconnect(audio, &ZeloProcessAudioStream::audioNetworkError, this, &ZeloDvrProxy::audioNetworkError);
}

void ZeloDvrProxy::deleteAudioChannel()
{
    ZeloProcessAudioStream* channel = nullptr;
    {
        QMutexLocker lock(&audioMutex);
        channel = audio;
        audio = nullptr;
    }
    delete channel;   // joins its thread
}

// ============================================================================
// === Backup ===
// ============================================================================

bool ZeloDvrProxy::backupVideoForCamera(qint64 cameraBitMask, qint64 timeval, int durationSecs, QString backupPath)
{
    if (!(featureMask & FEATURE_BACKUP))
        return false;
    {
        QMutexLocker lock(&backupMutex);
        if (!backup) {
            backup = new ZeloProcessBackup(this, lookupDone ? host : QString(), port, deviceName);
            // Connected once. The relays run on the worker's thread and let
            // through only the jobs the GUI still follows.
            connect(backup, &ZeloProcessBackup::cameraFileEstimation, this, &ZeloDvrProxy::relayFileEstimation,
                    Qt::DirectConnection);
            connect(backup, &ZeloProcessBackup::filegenerationProgress, this,
                    &ZeloDvrProxy::relayGenerationProgress, Qt::DirectConnection);
            connect(backup, &ZeloProcessBackup::downloadProgress, this, &ZeloDvrProxy::relayDownloadProgress,
                    Qt::DirectConnection);
            connect(backup, &ZeloProcessBackup::backupCameraDownloadCompleted, this,
                    &ZeloDvrProxy::relayCameraCompleted, Qt::DirectConnection);
            connect(backup, &ZeloProcessBackup::backupDownloadCompleted, this, &ZeloDvrProxy::relayBackupCompleted,
                    Qt::DirectConnection);
            connect(backup, &ZeloProcessBackup::backupNetworkError, this, &ZeloDvrProxy::relayNetworkError,
                    Qt::DirectConnection);
            connect(backup, &ZeloProcessBackup::backupOperationFailed, this, &ZeloDvrProxy::relayOperationFailed,
                    Qt::DirectConnection);
        }
        backupJobsFollowed.append(backup->jobQueued());
    }
    emit startBackupVideoForCamera(cameraBitMask, timeval, durationSecs, backupPath);
    return true;
}

void ZeloDvrProxy::pauseBackup(bool pause)
{
    QMutexLocker lock(&backupMutex);
    if (backup)
        backup->setPaused(pause);
}

void ZeloDvrProxy::backupCancel(bool isAll)
{
    QString backupSessionId;
    {
        QMutexLocker lock(&backupMutex);
        // Nothing more of the cancelled jobs reaches the GUI.
        backupJobsFollowed.clear();
        if (backup)
            backupSessionId = backup->cancelJobs();
    }
    // An empty id makes the request send nothing; the job that gets its id
    // only later queues the cancel itself (queueBackupCancel).
    postRequest(std::make_unique<ZeloRequestBackupCancel>(this, backupSessionId));
    // No lock is held: receivers may start the next job at once.
    emit backupCancelled(isAll);
}

void ZeloDvrProxy::queueBackupCancel(const QString& backupSessionId)
{
    postRequest(std::make_unique<ZeloRequestBackupCancel>(this, backupSessionId));
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doBackupCancel(QString backupSessionId)
{
    if (!(featureMask & FEATURE_BACKUP))
        return ERR_FEATURE_NOT_SUPPORTED;
    int result = 0;
    return backupCancelApi(backupSessionId, result);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::backupCancelApi(QString backupSessionId, int& result)
{
    const QString command = QLatin1String(kBackupCancelCmd);
    QMutexLocker lock(&commandMutex);
    eErrorType err = checkSession();
    if (err != ERR_NONE)
        return err;
    if (backupSessionId.isEmpty())
        return ERR_NO_SESSION;
    const QString request =
        command + QLatin1Char(' ') + loginSessionId + QLatin1Char(' ') + backupSessionId + QLatin1Char('\n');
    QByteArray reply;
    err = exchangeText(request, kTextReplySize, reply, false);
    if (err != ERR_NONE)
        return err;
    if (ZeloBackupReply::parseCancel(reply, result) != ERR_NONE) {
        QLOG_ERROR() << objectName() << command << " - invalid response - bytes recvd: "
                     << QString::number(reply.size());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

void ZeloDvrProxy::armBackupRestore()
{
    {
        QMutexLocker lock(&backupMutex);
        if (!backup)
            return;
    }
    QTimer::singleShot(gBackupRestoreDelayMs.load(), this, SLOT(updateBackupProcessReConnection()));
}

void ZeloDvrProxy::deleteBackupWorker()
{
    ZeloProcessBackup* worker = nullptr;
    {
        QMutexLocker lock(&backupMutex);
        worker = backup;
        backup = nullptr;
        backupJobsFollowed.clear();
    }
    if (worker) {
        worker->connectionClosed();
        delete worker;   // cancels its job and joins its thread
    }
}

bool ZeloDvrProxy::backupRelayOpen(bool ending)
{
    QMutexLocker lock(&backupMutex);
    if (!backup)
        return false;
    // We are on the worker's thread, inside one of its emissions.
    const int i = backupJobsFollowed.indexOf(backup->runningJob());
    if (i < 0)
        return false;
    if (ending)
        backupJobsFollowed.removeAt(i);
    return true;
}

void ZeloDvrProxy::relayFileEstimation(QString fileName, qlonglong estimateSize)
{
    if (backupRelayOpen(false))
        emit cameraFileEstimation(fileName, estimateSize);
}

void ZeloDvrProxy::relayGenerationProgress(int percent)
{
    if (backupRelayOpen(false))
        emit filegenerationProgress(percent);
}

void ZeloDvrProxy::relayDownloadProgress(qlonglong downloadSize)
{
    if (backupRelayOpen(false))
        emit downloadProgress(downloadSize);
}

void ZeloDvrProxy::relayCameraCompleted()
{
    if (backupRelayOpen(false))
        emit backupCameraDownloadCompleted();
}

void ZeloDvrProxy::relayBackupCompleted()
{
    if (backupRelayOpen(true))
        emit backupDownloadCompleted();
}

void ZeloDvrProxy::relayNetworkError()
{
    if (backupRelayOpen(true))
        emit backupNetworkError();
}

void ZeloDvrProxy::relayOperationFailed(int errorCode)
{
    if (backupRelayOpen(true))
        emit backupOperationFailed(errorCode);
}
