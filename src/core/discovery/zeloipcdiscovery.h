#ifndef ZELOIPCDISCOVERY_H
#define ZELOIPCDISCOVERY_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

#include "base/zeloenum.h"
#include "discovery/zeloipcanswer.h"
#include "discovery/zeloipcconfig.h"

class ZeloIPCameraOwner;
class ZeloStreamBase;

// The IP camera tool's engine: finds IP cameras on the local network with a
// UDP search request, turns their answers into one ZeloIPCAnswer per
// camera, sends a camera new network settings, checks such settings before
// they go out, and makes the RTSP streams through which the tool shows a
// camera.
//
// Wire format (plain text, every line ends in CR LF):
//   search request   <identifier> CRLF CRLF                      -> requestPort
//   camera answer    key=value lines (ip_address, dhcp, subnet,  <- answerPort
//                    gateway, mac_address, firmware)
//   configuration    <identifier> CRLF <mac> CRLF
//                    device_info?action=set&k=v&... CRLF CRLF    -> requestPort
//
// Threads. The object lives on the GUI thread; only run() (the search) runs
// on its own thread, and it emits discoveredNewCamera (a ZeloIPCAnswer,
// registered as a metatype by the constructor) and discoveryEnded there. A
// background check of new network settings (checkInBackground) runs on a
// short-lived thread of its own with a copy of the settings and
// of the network probe, touches no member, and hands its result back to the
// GUI thread as checkFinished. The destructor ends the search and joins it
// and every check still running; the shared instance (getInstance) is
// destroyed when the application object goes, so none of these threads
// outlives the program's end. Everything else is GUI thread only. No locks:
//   - particularAddress, reportedMacs, reportedSenders and the endpoints are
//     written by the GUI thread only while no search runs (before start(),
//     and in clearAllState() after stopDiscovery() has waited for the end);
//     the search thread uses them only while it runs;
//   - stopSearchRequested is an atomic flag, raised by the GUI thread and
//     read by the search thread after each send and each answer round.
//
// Answers come from the network and are checked before they become a
// ZeloIPCAnswer: every value must be printable and free of ';', '&' and '='
// (the last two separate the configuration datagram's settings), addresses
// must be dotted IPv4 and the MAC six hex pairs. A particular search takes answers only from
// the address searched for.
class ZeloIPCDiscovery : public QThread
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // The protocol identifier that starts every datagram the client sends.
    static const QByteArray ZELO_IPC_DISCOVERY_MAGIC_BYTES;
    static const QByteArray ZELO_IPC_DISCOVERY_END_STRING;

    static constexpr int kMaxAnswerBytes = 4096;   // larger datagrams are dropped
    static constexpr int kMaxValueChars = 128;     // longer values drop the answer

    // Where the search and the configuration go, and how long a search
    // listens. Tests point them at 127.0.0.1 and free ports.
    struct Endpoints {
        QHostAddress target = QHostAddress(QHostAddress::Broadcast);
        quint16 requestPort = 8023;
        quint16 answerPort = 8024;
        QHostAddress answerBind = QHostAddress(QHostAddress::AnyIPv4);
        int rounds = 299;    // answer rounds of one search
        int roundMs = 100;   // wait for an answer per round
    };

    using Answer = ZeloIPCAnswer;
    enum ParseResult {
        AnswerOk = 0,
        AnswerEmpty,            // nothing before the first zero byte
        AnswerTooLarge,
        AnswerMissingKey,       // a required key absent or empty
        AnswerBadValue          // a value failed its check
    };
    // Parses one answer datagram (any thread; pure).
    static ParseResult parseAnswer(const QByteArray& datagram, Answer* answer);

    // Value checks shared with the configuration datagram and the panel.
    static bool isDottedIPv4(const QString& text);
    static bool isMacAddress(const QString& text);
    // Printable, no ";", "&", "=" and at most kMaxValueChars characters.
    static bool isSafeValue(const QString& text);

    // The configuration datagram for new settings of a camera; empty unless
    // the MAC and (for static settings) the three addresses check out.
    static QByteArray configurationDatagram(const ZeloIPCConfig& config);
    // The 36-byte search request.
    static QByteArray discoveryRequest();

    // The instance the IP camera tool shares, made on first use (GUI
    // thread) and destroyed when the application object goes.
    static ZeloIPCDiscovery* getInstance();
    explicit ZeloIPCDiscovery(QObject* parent = nullptr);
    ~ZeloIPCDiscovery() override;

    // GUI thread, while no search runs.
    void setEndpoints(const Endpoints& endpoints);
    Endpoints endpoints() const { return ends; }

    // --- search (GUI thread) ---------------------------------------------------
    // Starts a search of all cameras (empty address) or of the one at
    // `address`. Call stopDiscovery() first when a search may be running.
    void startDiscovery(QString address);
    // Stops a running search and waits for its thread (at most one answer
    // round); then clears the state. Without a search it only clears.
    void stopDiscovery();
    void clearAllState();
    // The address each camera's answer of the last search came from, in
    // order of arrival (valid after discoveryEnded); the discovery suite
    // reads it.
    QList<QHostAddress> foundSenders() const { return reportedSenders; }

    // --- configuration (GUI thread) ------------------------------------------
    // Builds the configuration datagram for `config` and, with `send`, sends
    // it to the request port of the target. Nothing is sent for settings
    // that do not check out; false then, or when the send failed.
    bool configureIPCCamera(const ZeloIPCConfig& config, bool send);

    // --- checks of new network settings ----------------------------------------
    // The whole check, blocking: it pings the new address, which takes
    // seconds when nobody answers. Never on the GUI thread; the validation
    // suite calls it (the background check runs the same steps on its
    // thread).
    eErrorType validateCameraParameters(const ZeloIPCConfig& config);
    // The same check off the GUI thread, the way the GUI has settings
    // checked. GUI thread. Returns a ticket; checkFinished brings it back
    // with the code, on the GUI thread, unless this object went first.
    int checkInBackground(const ZeloIPCConfig& config);
    // The steps of the check. publicNetworkValidation runs the public steps
    // with the current network probe; nothing calls it today: the check runs
    // the same steps (checkPublic) with the probe it took when it started.
    eErrorType publicNetworkValidation(const ZeloIPCConfig& config);
    static eErrorType privateNetworkValidation(const ZeloIPCConfig& config);
    static eErrorType publicSubnetValidation(QString mask);
    static eErrorType publicIPValidation(QString address);
    static eErrorType publicIPSubnetValidation(QString address, QString mask);
    static eErrorType publicGatewayValidation(QString gateway);
    static eErrorType validatePrivateInputFileds(QString address, QString mask, QString gateway);

    // The outside world the checks consult. The defaults ping with the
    // system's ping program (an argument list, never a shell) and read the
    // IPv4 default routes of the routing table; tests replace them.
    struct NetworkProbe {
        std::function<bool(const QString& address)> addressAnswers;   // true: answered a ping
        std::function<QStringList()> defaultGateways;                  // dotted IPv4, any order
    };
    static NetworkProbe networkProbe();
    static void setNetworkProbe(const NetworkProbe& probe);   // empty members restore the defaults
    static bool systemPing(const QString& address);
    static QStringList systemDefaultGateways();
    // The default gateways listed in a Linux routing table (/proc/net/route).
    static QStringList parseRouteTable(const QByteArray& table);

    // --- streams (GUI thread) -------------------------------------------------
    // The streams live on the thread of an IP camera owner made for the
    // first of them; releaseCameraOwner deletes the streams still held and
    // the owner, joining its thread (at the application's end, or sooner).
    ZeloStreamBase* setupStream(QString address, ZeloEnum::eResolutionType res);
    void closeStream(ZeloStreamBase* stream);
    void releaseCameraOwner();
    bool hasCameraOwner() const { return bool(cameraOwner); }

signals:
    // GUI thread: the result of checkInBackground(`ticket`).
    void checkFinished(int ticket, int code);
    // Search thread.
    void discoveredNewCamera(ZeloIPCAnswer camera);
    // Search thread; exactly once per started search.
    void discoveryEnded(int numCamsFound);
    // Search thread, before discoveryEnded: the search could not listen for
    // answers (ERR_SOCKET_BIND_FAILED); the count that follows means nothing.
    void discoveryFailed(int error);

protected:
    void run() override;

private slots:
    void streamStopped();

private:
    void broadcastIPCDiscoveryCmd();
    void handleAnswer(const QByteArray& datagram, const QHostAddress& sender);
    void releaseStream(ZeloStreamBase* stream);
    // The whole check of new settings with the given probe (any thread).
    static eErrorType checkConfig(const ZeloIPCConfig& config, const NetworkProbe& probe);
    static eErrorType checkPublic(const ZeloIPCConfig& config, const NetworkProbe& probe);
    static eErrorType checkSystemGateway(QString gateway, const NetworkProbe& probe);

    static ZeloIPCDiscovery* theInstance;

    std::unique_ptr<ZeloIPCameraOwner> cameraOwner;
    Endpoints ends;
    QString particularAddress;
    QStringList reportedMacs;
    QList<QHostAddress> reportedSenders;
    std::atomic<bool> stopSearchRequested{false};
    QSet<ZeloStreamBase*> streams;   // made by setupStream, not yet released
    int lastTicket = 0;
    QList<QThread*> checks;   // background checks not yet collected
};

#endif // ZELOIPCDISCOVERY_H
