/*
 * Carries out the search, the settings check and the stream bookkeeping of the IP camera tool. A
 * search runs in run() on the object's own thread: it binds the answer socket, sends up to three
 * requests, then reads at most one datagram per round, and each datagram goes through parseAnswer
 * and handleAnswer, which drops repeats by MAC and emits the rest. Configuration builds a datagram
 * with configurationDatagram and sends it from the caller's thread. A settings check runs
 * checkPublic, then the private-range rules, with a NetworkProbe copied when it starts, either
 * blocking or on a throwaway thread whose result comes back with a ticket. Streams come from a
 * lazily made camera owner and are tracked until stopped, closed or released.
 */
#include "discovery/zeloipcdiscovery.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QUdpSocket>

#include <memory>

#include "QsLog.h"
#include "rtsp/zeloipcameraowner.h"
#include "streams/zelostreambase.h"

using namespace ZeloEnum;

// "ZeloIPCDiscovery" in hex: 32 lowercase hex digits.
const QByteArray ZeloIPCDiscovery::ZELO_IPC_DISCOVERY_MAGIC_BYTES = QByteArrayLiteral("5a656c6f495043446973636f76657279");
const QByteArray ZeloIPCDiscovery::ZELO_IPC_DISCOVERY_END_STRING = QByteArrayLiteral("\r\n");

ZeloIPCDiscovery* ZeloIPCDiscovery::theInstance = nullptr;

namespace {

// One probe for the whole process, made on first use; it may hold empty members, which
// networkProbe fills with the defaults on each read without storing them back.
ZeloIPCDiscovery::NetworkProbe& probeSlot()
{
    static ZeloIPCDiscovery::NetworkProbe probe;
    return probe;
}

// Octets of a dotted string: exactly four pieces, each read as base 10 with
// blanks around it ignored. False when the text does not read so.
bool octets(const QString& text, int out[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        out[i] = parts[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// ============================================================================
// Answers and datagrams
// ============================================================================

bool ZeloIPCDiscovery::isDottedIPv4(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

bool ZeloIPCDiscovery::isMacAddress(const QString& text)
{
    // The captured separator (':', '-' or none) must repeat between all six pairs through the
    // backreference, so "00:11:22:33:44:55" and "001122334455" pass while "00:11-22:33:44:55"
    // fails.
    static const QRegularExpression re(
        QStringLiteral("^[0-9A-Fa-f]{2}([:-]?)[0-9A-Fa-f]{2}(\\1[0-9A-Fa-f]{2}){4}$"));
    return re.match(text).hasMatch();
}

bool ZeloIPCDiscovery::isSafeValue(const QString& text)
{
    if (text.size() > kMaxValueChars)
        return false;
    for (const QChar c : text) {
        // Refuses C0 control characters, DEL and the C1 range 0x80 to 0x9F besides the three
        // separators; an empty text passes, which lets an empty firmware through.
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return false;
        if (c == QLatin1Char(';') || c == QLatin1Char('&') || c == QLatin1Char('='))
            return false;
    }
    return true;
}

ZeloIPCDiscovery::ParseResult ZeloIPCDiscovery::parseAnswer(const QByteArray& datagram, Answer* answer)
{
    // The size check is on the raw bytes and comes first, so a datagram of 4097 bytes is refused
    // even when a zero byte would cut it short.
    if (datagram.size() > kMaxAnswerBytes)
        return AnswerTooLarge;
    const int nul = datagram.indexOf('\0');
    // Text stops at the first zero byte; fromLatin1 maps each byte to one character, so no byte
    // sequence fails to decode.
    const QString text = QString::fromLatin1(nul < 0 ? datagram : datagram.left(nul));
    if (text.isEmpty())
        return AnswerEmpty;

    // key=value lines; the key is the first piece, the value the last, and a
    // key given twice holds both values run together.
    QHash<QString, QString> values;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        // A line "a=b=c" gives key "a" and value "c"; a line with no '=' is its own key and value.
        // A repeated mac_address yields 24 hex digits, which isMacAddress then refuses.
        const QStringList pieces = line.split(QLatin1Char('='));
        values[pieces.first()] += pieces.last();
    }

    Answer a;
    a.ipAddress = values.value(QStringLiteral("ip_address"));
    a.dhcp = values.value(QStringLiteral("dhcp"));
    a.subnet = values.value(QStringLiteral("subnet"));
    a.gateway = values.value(QStringLiteral("gateway"));
    a.macAddress = values.value(QStringLiteral("mac_address"));
    a.firmware = values.value(QStringLiteral("firmware"));
    // Only firmware may be missing or empty; a key present with an empty value counts as missing.
    if (a.macAddress.isEmpty() || a.ipAddress.isEmpty() || a.dhcp.isEmpty() || a.gateway.isEmpty()
        || a.subnet.isEmpty())
        return AnswerMissingKey;
    // The address and MAC patterns already exclude ';', '&' and '=', so only dhcp and firmware,
    // free text otherwise, need isSafeValue; dhcp is not limited to "0" or "1".
    if (!isDottedIPv4(a.ipAddress) || !isDottedIPv4(a.subnet) || !isDottedIPv4(a.gateway)
        || !isMacAddress(a.macAddress) || !isSafeValue(a.dhcp) || !isSafeValue(a.firmware))
        return AnswerBadValue;
    // With a null pointer the call only classifies the datagram.
    if (answer)
        *answer = a;
    return AnswerOk;
}

QByteArray ZeloIPCDiscovery::discoveryRequest()
{
    // 32 identifier bytes followed by two CR LF pairs, 36 bytes in all, the same on every call.
    return ZELO_IPC_DISCOVERY_MAGIC_BYTES + ZELO_IPC_DISCOVERY_END_STRING + ZELO_IPC_DISCOVERY_END_STRING;
}

QByteArray ZeloIPCDiscovery::configurationDatagram(const ZeloIPCConfig& config)
{
    // The MAC goes into the datagram as written, separators and letter case included.
    if (!isMacAddress(config.mac))
        return QByteArray();
    QByteArray settings;
    if (config.dhcp) {
        settings = "&dhcp=1";
    } else {
        if (!isDottedIPv4(config.ipAddress) || !isDottedIPv4(config.subnet) || !isDottedIPv4(config.gateway))
            return QByteArray();
        // Every value here passed isDottedIPv4, so none can hold '&' or '=' and add a setting;
        // with DHCP no address is sent at all.
        settings = "&dhcp=0&ip_address=" + config.ipAddress.toUtf8() + "&subnet=" + config.subnet.toUtf8()
                   + "&gateway=" + config.gateway.toUtf8();
    }
    // Whole layout for DHCP: identifier CRLF, mac CRLF, "device_info?action=set&dhcp=1", CRLF
    // CRLF.
    QByteArray datagram = ZELO_IPC_DISCOVERY_MAGIC_BYTES + ZELO_IPC_DISCOVERY_END_STRING;
    datagram += config.mac.toUtf8() + ZELO_IPC_DISCOVERY_END_STRING;
    datagram += "device_info?action=set" + settings;
    datagram += ZELO_IPC_DISCOVERY_END_STRING + ZELO_IPC_DISCOVERY_END_STRING;
    return datagram;
}

// ============================================================================
// Life
// ============================================================================

ZeloIPCDiscovery* ZeloIPCDiscovery::getInstance()
{
    if (!theInstance) {
        theInstance = new ZeloIPCDiscovery();
        // The streams and their owner's thread end with the application.
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, theInstance, &ZeloIPCDiscovery::releaseCameraOwner);
        // The routine is registered once even if the instance is later deleted and made again; it
        // deletes whatever instance is current then, and the destructor nulls theInstance behind
        // it.
        static bool routineAdded = false;
        if (!routineAdded) {
            routineAdded = true;
            // Run while the application object is still whole: the search
            // and the checks end and are joined.
            qAddPostRoutine([] { delete theInstance; });
        }
    }
    return theInstance;
}

ZeloIPCDiscovery::ZeloIPCDiscovery(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("IPC-Discovery"));
    // Registering the metatype lets discoveredNewCamera carry a ZeloIPCAnswer through queued
    // connections to other threads.
    qRegisterMetaType<ZeloIPCAnswer>("ZeloIPCAnswer");
    clearAllState();
}

ZeloIPCDiscovery::~ZeloIPCDiscovery()
{
    // Order: the streams and the owner's thread go first, then the search is stopped and joined,
    // then each background check. wait() on a thread that never started returns at once.
    releaseCameraOwner();
    stopSearchRequested = true;
    wait();
    // A check's probe waits for its ping at most (a few seconds).
    for (QThread* check : std::as_const(checks)) {
        check->wait();
        delete check;
    }
    checks.clear();
    clearAllState();
    if (theInstance == this)
        theInstance = nullptr;
}

void ZeloIPCDiscovery::setEndpoints(const Endpoints& e)
{
    // run() reads ends without a lock, so changes are refused while the thread runs; the next
    // search picks them up.
    if (isRunning()) {
        qWarning() << "ZeloIPCDiscovery: endpoints not changed during a search";
        return;
    }
    ends = e;
}

// ============================================================================
// Search
// ============================================================================

void ZeloIPCDiscovery::startDiscovery(QString address)
{
    // When no search runs, the MACs reported by an earlier search stay in reportedMacs, so those
    // cameras are not reported again until stopDiscovery or clearAllState has run.
    if (isRunning())
        stopDiscovery();
    particularAddress = address;
    start(QThread::InheritPriority);
}

void ZeloIPCDiscovery::stopDiscovery()
{
    stopSearchRequested = true;
    // The flag is read after each send and each answer round, so wait() returns within one round
    // (100 ms by default) plus any answer being handled; clearing comes after the wait so the
    // search thread never sees the lists change.
    wait();
    clearAllState();
}

void ZeloIPCDiscovery::clearAllState()
{
    particularAddress.clear();
    reportedMacs.clear();
    reportedSenders.clear();
    // Lowering the flag readies the next search; per the thread rules this runs only while no
    // search thread runs.
    stopSearchRequested = false;
}

void ZeloIPCDiscovery::broadcastIPCDiscoveryCmd()
{
    // A fresh socket per request; a short write is only logged, and the search goes on listening.
    QUdpSocket socket;
    const QByteArray request = discoveryRequest();
    if (socket.writeDatagram(request, ends.target, ends.requestPort) != request.size())
        qWarning() << "IPC discovery: search request not sent:" << socket.errorString();
}

void ZeloIPCDiscovery::run()
{
    // With the flag already raised before the thread got going, nothing is bound or sent, and
    // discoveryEnded still fires with the current count.
    if (!stopSearchRequested) {
        // The answer socket is bound before the first request goes out, so
        // a camera that answers at once is heard.
        QUdpSocket answers;
        if (!answers.bind(ends.answerBind, ends.answerPort,
                          QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
            qWarning() << "IPC discovery: cannot listen on port" << ends.answerPort << ":" << answers.errorString();
            // No request goes out when the answer socket could not be bound.
            emit discoveryFailed(ERR_SOCKET_BIND_FAILED);
        } else {
            // All copies of the request go out before the first read.
            for (int i = 0; i < 3 && !stopSearchRequested; ++i)
                broadcastIPCDiscoveryCmd();
            // One byte more than the limit: a datagram longer than 4096 bytes is cut to 4097 on
            // read, which tells it apart from one of exactly 4096.
            QByteArray buffer(kMaxAnswerBytes + 1, Qt::Uninitialized);
            // Each round handles at most one datagram and waits up to roundMs only when none is
            // queued; with the defaults a quiet search ends after 299 × 100 ms, about 30 s, a busy
            // one sooner.
            for (int round = 0; round < ends.rounds && !stopSearchRequested; ++round) {
                if (!answers.hasPendingDatagrams())
                    answers.waitForReadyRead(ends.roundMs);
                if (answers.hasPendingDatagrams()) {
                    QHostAddress sender;
                    const qint64 n = answers.readDatagram(buffer.data(), buffer.size(), &sender);
                    // n is -1 on a read error and 0 for an empty datagram; both are skipped.
                    if (n > kMaxAnswerBytes)
                        qDebug() << "IPC discovery: oversized answer from" << sender.toString() << "dropped";
                    else if (n > 0)
                        handleAnswer(QByteArray(buffer.constData(), int(n)), sender);
                }
            }
        }
    }
    // Emitted on every path, stop and bind failure included; the count is the number of entries in
    // reportedMacs.
    emit discoveryEnded(reportedMacs.size());
}

void ZeloIPCDiscovery::handleAnswer(const QByteArray& datagram, const QHostAddress& sender)
{
    Answer a;
    const ParseResult r = parseAnswer(datagram, &a);
    if (r != AnswerOk) {
        // Empty datagrams are dropped silently; other rejects are logged with their ParseResult
        // number.
        if (r != AnswerEmpty)
            qDebug() << "IPC discovery: answer from" << sender.toString() << "dropped, reason" << int(r);
        return;
    }
    // Repeats are judged on the MAC text as received, so a camera answering each of the three
    // requests is reported once.
    if (reportedMacs.contains(a.macAddress))
        return;
    if (!particularAddress.isEmpty()) {
        // A particular search believes only the camera itself.
        const QHostAddress wanted(particularAddress);
        // Both the claimed ip_address and the real sender must equal the searched address;
        // ConvertV4MappedToIPv4 lets a sender seen as ::ffff:a.b.c.d match a.b.c.d.
        if (a.ipAddress != particularAddress
            || !wanted.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4)) {
            qDebug() << "IPC discovery: answer for" << a.ipAddress << "from" << sender.toString() << "ignored";
            return;
        }
    }
    // The two lists grow in step, so entry i of foundSenders belongs to the i-th reported camera.
    reportedMacs.append(a.macAddress);
    reportedSenders.append(sender);
    emit discoveredNewCamera(a);
}

// ============================================================================
// Configuration
// ============================================================================

bool ZeloIPCDiscovery::configureIPCCamera(const ZeloIPCConfig& config, bool send)
{
    const QByteArray datagram = configurationDatagram(config);
    // An empty datagram is the only sign of settings that failed the format checks.
    if (datagram.isEmpty()) {
        qWarning() << "IPC configuration refused, malformed settings for" << config.mac;
        return false;
    }
    qDebug() << "Configuring camera info....." << datagram;
    // With send false the datagram is built and logged but not sent, and true means it checked
    // out.
    if (!send)
        return true;
    QUdpSocket socket;
    // Sent to the same target and request port as the search, broadcast by default; the camera is
    // picked out by the MAC line inside.
    if (socket.writeDatagram(datagram, ends.target, ends.requestPort) != datagram.size()) {
        qWarning() << "IPC configuration not sent:" << socket.errorString();
        return false;
    }
    return true;
}

// ============================================================================
// Checks of new network settings
// ============================================================================

ZeloIPCDiscovery::NetworkProbe ZeloIPCDiscovery::networkProbe()
{
    // A copy: the caller keeps the functions it got even if setNetworkProbe changes the shared
    // slot later, which is how a background check keeps the probe it started with.
    NetworkProbe p = probeSlot();
    if (!p.addressAnswers)
        p.addressAnswers = &ZeloIPCDiscovery::systemPing;
    if (!p.defaultGateways)
        p.defaultGateways = &ZeloIPCDiscovery::systemDefaultGateways;
    return p;
}

void ZeloIPCDiscovery::setNetworkProbe(const NetworkProbe& probe)
{
    // Stored as given, empty members included; networkProbe fills them in on each read.
    probeSlot() = probe;
}

bool ZeloIPCDiscovery::systemPing(const QString& address)
{
    // Only a plain dotted address reaches the program, as one argument.
    if (!isDottedIPv4(address))
        return false;
    QProcess ping;
    // Output goes to this process's own stdout and stderr. A ping that cannot start, times out or
    // exits non-zero counts as no answer, so the address counts as free.
    ping.setProcessChannelMode(QProcess::ForwardedChannels);
    ping.start(QStringLiteral("ping"), {QStringLiteral("-w"), QStringLiteral("2"), address});
    // Bounds: 3 s to start, 5 s to finish (ping's own -w deadline is 2 s), then a kill and 1 s
    // more to reap, about 9 s at worst.
    if (!ping.waitForStarted(3000))
        return false;
    if (!ping.waitForFinished(5000)) {
        ping.kill();
        ping.waitForFinished(1000);
        return false;
    }
    return ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0;
}

QStringList ZeloIPCDiscovery::parseRouteTable(const QByteArray& table)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; addresses
    // in hex, in the machine's byte order (little-endian on the hosts we run).
    QStringList gateways;
    const QList<QByteArray> lines = table.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cols = lines[i].simplified().split(' ');
        if (cols.size() < 8)
            continue;
        bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
        const quint32 dest = cols[1].toUInt(&ok1, 16);
        const quint32 gw = cols[2].toUInt(&ok2, 16);
        const quint32 flags = cols[3].toUInt(&ok3, 16);
        const quint32 mask = cols[7].toUInt(&ok4, 16);
        if (!ok1 || !ok2 || !ok3 || !ok4 || cols[1].size() != 8 || cols[2].size() != 8)
            continue;
        const quint32 RTF_UP = 0x1, RTF_GATEWAY = 0x2;
        // Only default routes count: destination 0, mask 0, and both the up and gateway flags set.
        if (dest != 0 || mask != 0 || (flags & (RTF_UP | RTF_GATEWAY)) != (RTF_UP | RTF_GATEWAY))
            continue;
        const QString text = QStringLiteral("%1.%2.%3.%4")
                                 .arg(gw & 0xff)
                                 .arg((gw >> 8) & 0xff)
                                 .arg((gw >> 16) & 0xff)
                                 .arg((gw >> 24) & 0xff);
        // Two default routes through the same gateway on different interfaces give one entry.
        if (!gateways.contains(text))
            gateways << text;
    }
    return gateways;
}

QStringList ZeloIPCDiscovery::systemDefaultGateways()
{
    QFile f(QStringLiteral("/proc/net/route"));
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "Default gateway unknown: cannot read the routing table:" << f.errorString();
        return QStringList();
    }
    // Reads at most 1 MiB; an unreadable file gives an empty list, which checkSystemGateway turns
    // into ERR_CHECK_SYSTEM_GATEWAY.
    return parseRouteTable(f.read(1 << 20));
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::validateCameraParameters(const ZeloIPCConfig& config)
{
    // Blocks for the ping and the route read, with the probe current at the call.
    return checkConfig(config, networkProbe());
}

int ZeloIPCDiscovery::checkInBackground(const ZeloIPCConfig& config)
{
    // Tickets count up from 1 per object; several checks may run at once, so the caller matches
    // checkFinished by ticket.
    const int ticket = ++lastTicket;
    const NetworkProbe probe = networkProbe();
    // The code sits in a shared atomic so the worker and the finished handler can both hold it,
    // whichever ends last.
    auto code = std::make_shared<std::atomic<int>>(ERR_UNKNOWN);
    // The lambda captures copies of config and probe and no member, so the worker needs nothing
    // from this object.
    QThread* worker = QThread::create([config, probe, code]() { code->store(checkConfig(config, probe)); });
    worker->setObjectName(QStringLiteral("IPC settings check"));
    checks.append(worker);
    // Queued to this object: dropped when it is gone by then (its
    // destructor joins and deletes the thread instead).
    connect(worker, &QThread::finished, this, [this, worker, ticket, code]() {
        // Removed from checks before deletion so the destructor never waits on a deleted thread.
        checks.removeOne(worker);
        worker->wait();   // past its finished signal: returns at once
        delete worker;
        // The result travels as an int; the slot runs on the GUI thread because its context object
        // lives there.
        emit checkFinished(ticket, code->load());
    });
    worker->start();
    return ticket;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::checkConfig(const ZeloIPCConfig& config, const NetworkProbe& probe)
{
    qDebug() << "Settings check for camera" << config.mac;
    // The private-range rules run only after every public step passed; the first code other than
    // ERR_NONE is returned.
    eErrorType code = checkPublic(config, probe);
    if (code == ERR_NONE)
        code = privateNetworkValidation(config);
    return code;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::publicNetworkValidation(const ZeloIPCConfig& config)
{
    return checkPublic(config, networkProbe());
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::checkPublic(const ZeloIPCConfig& config, const NetworkProbe& probe)
{
    if (config.dhcp) {
        qDebug() << "DHCP=1. Network parameter validation not required";
        return ERR_NONE;
    }
    // Blanks are removed again because a config need not come from staticAddress.
    const QString address = QString(config.ipAddress).remove(QLatin1Char(' '));
    const QString mask = QString(config.subnet).remove(QLatin1Char(' '));
    const QString gateway = QString(config.gateway).remove(QLatin1Char(' '));
    // Only well-formed addresses reach the checks and the ping.
    if (!isDottedIPv4(address) || !isDottedIPv4(mask) || !isDottedIPv4(gateway))
        return ERR_INVALID_IP_OR_MASK;

    // The ping runs before the subnet, address and gateway rules, so an address that answers
    // reports ERR_IP_ADDRESS_IN_USE even when those would fail too.
    if (probe.addressAnswers(address)) {
        qDebug() << " Ping successful. IP address is in use. Not available for IPC";
        return ERR_IP_ADDRESS_IN_USE;
    }
    eErrorType code = publicSubnetValidation(mask);
    if (code == ERR_NONE)
        code = publicIPValidation(address);
    if (code == ERR_NONE)
        code = publicIPSubnetValidation(address, mask);
    if (code == ERR_NONE)
        code = publicGatewayValidation(gateway);
    // The system gateway step comes last; on a machine with no known default route every static
    // configuration stops here.
    if (code == ERR_NONE)
        code = checkSystemGateway(gateway, probe);
    return code;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::privateNetworkValidation(const ZeloIPCConfig& config)
{
    if (config.dhcp) {
        qDebug() << "DHCP=1. Network parameter validation not required";
        return ERR_NONE;
    }
    // The private rules compare the mask as exact text, so blanks are dropped first.
    return validatePrivateInputFileds(QString(config.ipAddress).remove(QLatin1Char(' ')),
                                      QString(config.subnet).remove(QLatin1Char(' ')),
                                      QString(config.gateway).remove(QLatin1Char(' ')));
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::publicSubnetValidation(QString mask)
{
    int m[4];
    if (!octets(mask, m))
        return ERR_INVALID_IP_OR_MASK;
    // All-zero and all-ones masks get their own codes before the contiguity scan.
    if (m[0] == 0 && m[1] == 0 && m[2] == 0 && m[3] == 0)
        return ERR_SUBNET_MASK_ZERO;
    if (m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255)
        return ERR_SUBNET_MASK_ALL_ONES;
    // From the lowest bit up: once a one was seen, every further bit is one.
    bool seenOne = false;
    for (int octet = 3; octet >= 0; --octet) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool one = (m[octet] >> bit) & 1;
            if (one)
                seenOne = true;
            else if (seenOne)
                return ERR_SUBNET_MASK_NOT_CONTIGUOUS;
        }
    }
    return ERR_NONE;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::publicIPValidation(QString address)
{
    int a[4];
    if (!octets(address, a))
        return ERR_INVALID_IP_OR_MASK;
    if (a[0] == 0 || a[3] == 0)
        return ERR_IP_ZERO_OCTET;
    if (a[0] == 255 && a[1] == 255 && a[2] == 255 && a[3] == 255)
        return ERR_IP_BROADCAST;
    if (a[0] == 127)
        return ERR_IP_LOOPBACK;
    if (a[0] > 223)
        return ERR_IP_FIRST_OCTET_RANGE;
    return ERR_NONE;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::publicIPSubnetValidation(QString address, QString mask)
{
    int a[4], m[4];
    if (!octets(address, a) || !octets(mask, m))
        return ERR_INVALID_IP_OR_MASK;
    // Only first octets take part. 10.x with 255.x: 10 & 255 = 10, passes; 64.x with 128.x: 64 &
    // 128 = 0, ERR_NETWORK_PORTION_ZERO; equal first octets give ERR_INVALID_IP_OR_MASK.
    const int a0 = a[0] & 0xff;
    const int m0 = m[0] & 0xff;
    if (a0 == m0)
        return ERR_INVALID_IP_OR_MASK;
    if ((a0 & m0) == 0)
        return ERR_NETWORK_PORTION_ZERO;
    return ERR_NONE;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::publicGatewayValidation(QString gateway)
{
    int g[4];
    if (!octets(gateway, g))
        return ERR_GATEWAY_ZERO_OCTET;
    if (g[0] == 255 && g[1] == 255 && g[2] == 255 && g[3] == 255)
        return ERR_GATEWAY_BROADCAST;
    if (g[0] == 0 || g[3] == 0 || g[3] == 255)
        return ERR_GATEWAY_ZERO_OCTET;
    if (g[0] == 127)
        return ERR_GATEWAY_LOOPBACK;
    if (g[0] > 223)
        return ERR_GATEWAY_FIRST_OCTET_RANGE;
    return ERR_NONE;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::checkSystemGateway(QString gateway, const NetworkProbe& probe)
{
    // Any of the machine's IPv4 default routes may be the camera's; with
    // none known the settings count as not matching (a warning only).
    const QStringList gateways = probe.defaultGateways();
    return gateways.contains(gateway.remove(QLatin1Char(' '))) ? ERR_NONE : ERR_CHECK_SYSTEM_GATEWAY;
}

ZeloIPCDiscovery::eErrorType ZeloIPCDiscovery::validatePrivateInputFileds(QString address, QString mask,
                                                                         QString gateway)
{
    enum { ClassA, ClassB, ClassC } netClass;
    if (mask == QLatin1String("255.0.0.0"))
        netClass = ClassA;
    else if (mask == QLatin1String("255.255.0.0"))
        netClass = ClassB;
    else if (mask == QLatin1String("255.255.255.0"))
        netClass = ClassC;
    else
        return ERR_SUBNET_MASK_NOT_STANDARD;
    int a[4], g[4];
    if (!octets(address, a) || !octets(gateway, g))
        return ERR_INVALID_IP_OR_MASK;
    switch (netClass) {
    case ClassA:
        if (a[0] != 10)
            return ERR_CLASS_A_ADDRESS;
        if (g[0] != 10)
            return ERR_CLASS_A_GATEWAY_MISMATCH;
        break;
    case ClassB:
        if (a[0] != 172 || a[1] < 16 || a[1] > 31)
            return ERR_CLASS_B_ADDRESS;
        if (g[0] != 172 || g[1] != a[1])
            return ERR_CLASS_B_GATEWAY_MISMATCH;
        break;
    case ClassC:
        if (a[0] != 192 || a[1] != 168)
            return ERR_CLASS_C_ADDRESS;
        if (g[0] != 192 || g[1] != 168 || g[2] != a[2])
            return ERR_CLASS_C_GATEWAY_MISMATCH;
        break;
    }
    return ERR_NONE;
}

// ============================================================================
// Streams
// ============================================================================

ZeloStreamBase* ZeloIPCDiscovery::setupStream(QString address, ZeloEnum::eResolutionType res)
{
    // The owner, and with it the streams' thread, is made for the first stream and again after
    // each releaseCameraOwner.
    if (!cameraOwner)
        cameraOwner = std::make_unique<ZeloIPCameraOwner>();
    ZeloStreamBase* stream = cameraOwner->setupStream(address, res);
    if (!stream) {
        QLOG_ERROR() << "failed to create an IPC stream object for camera:" << address;
        return nullptr;
    }
    // Lets a stream that stops on its own be released; releaseStream drops this connection before
    // deletion.
    connect(stream, &ZeloStreamBase::streamStopped, this, &ZeloIPCDiscovery::streamStopped);
    // closeStream and releaseStream act only on streams in this set.
    streams.insert(stream);
    return stream;
}

void ZeloIPCDiscovery::closeStream(ZeloStreamBase* stream)
{
    if (!stream || !streams.contains(stream))
        return;
    stream->stopStream();
    // A stream whose thread never ran reports no stop: once the stop request
    // has run on the owner's thread, look again from here.
    // (The owner's thread ends first in the destructor, so `this` outlives
    // every call made there.)
    QMetaObject::invokeMethod(
        stream,
        [this, stream]() {
            // Both routes end in releaseStream, which ignores a stream already removed from the
            // set, so the stream is deleted once even if both fire.
            if (stream->isRunning())
                return;   // its streamStopped is on the way
            QMetaObject::invokeMethod(
                this, [this, stream]() { releaseStream(stream); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ZeloIPCDiscovery::releaseCameraOwner()
{
    // Streams still held are deleted on the owner's thread, which owns them,
    // while the owner lives: a stream's own thread uses its owner (port
    // pool) until the stream's destructor has joined it.
    for (ZeloStreamBase* s : std::as_const(streams))
        disconnect(s, nullptr, this, nullptr);
    const QList<ZeloStreamBase*> held = streams.values();
    streams.clear();
    if (cameraOwner)
        cameraOwner->deleteStreams(held);
    else
        qDeleteAll(held);
    cameraOwner.reset();   // joins its thread; streams released earlier went with its last events
}

void ZeloIPCDiscovery::streamStopped()
{
    // A direct call without a sender gives null, which releaseStream ignores.
    releaseStream(qobject_cast<ZeloStreamBase*>(sender()));
}

void ZeloIPCDiscovery::releaseStream(ZeloStreamBase* stream)
{
    // The set decides: a stream not in it, or already removed, is left alone, so repeated calls do
    // nothing.
    if (!stream || !streams.remove(stream))
        return;
    disconnect(stream, nullptr, this, nullptr);
    // The stream belongs to the owner's thread; it is deleted there.
    stream->deleteLater();
}
