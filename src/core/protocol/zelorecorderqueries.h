#ifndef ZELORECORDERQUERIES_H
#define ZELORECORDERQUERIES_H

// Locks of ZeloRecorderQueries (none is held while a signal is emitted):
//
// | lock      | guards                                   | nesting                                   |
// |-----------|------------------------------------------|-------------------------------------------|
// | timeMutex | `serverDateTimeText` against other threads | innermost                               |
//
// The commands take the channel's exchange lock.

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

#include "base/zeloenum.h"
#include "protocol/zelorecordeddays.h"

class ZeloCameraInventory;
class ZeloCommandChannel;
class ZeloRecorderSession;
class ZeloStreamBase;

// The recorder's answers to one-off questions: its server time and the days
// with recordings, its web port (checked for reachability), a camera's
// activity over a time span, and the size of a backup before it is made.
//
// Threads: the getters and settings on any thread; the queries on the proxy
// thread, each reporting through its signals (emitted there) or the stream
// asked.
class ZeloRecorderQueries : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // The waits of the web-port probes and the port tried when the reported
    // one does not answer; tests shorten the waits and move the fallback off
    // port 80, which needs privileges. Process-wide, any thread.
    struct WebPortProbe {
        int connectMs = 5000;
        int retryPauseMs = 5000;
        int disconnectMs = 5000;
        quint16 fallbackPort = 80;
    };
    static WebPortProbe webPortProbe();
    static void setWebPortProbe(const WebPortProbe& probe);

    ZeloRecorderQueries(ZeloCommandChannel* channel, ZeloRecorderSession* session, ZeloCameraInventory* cameras);
    ZeloRecorderQueries(const ZeloRecorderQueries&) = delete;
    ZeloRecorderQueries& operator=(const ZeloRecorderQueries&) = delete;

    // === Any thread ===============================================================
    int gmtOffsetSecs() const { return gmtOffset.load(); }
    // The recorder's time as its last answer gave it.
    QString serverDateTime() const;

    // === Proxy thread ===============================================================
    // The server time; on success the answer is stored (text and offset).
    eErrorType fetchServerTime(QString* dateText = nullptr);
    void doGetDVRRecordedDates();
    void doGetDVRHTTPPort();
    eErrorType doGetActivityGraphData(ZeloStreamBase* stream, int cameraNumber, long long startTime,
                                      int durationSecs, int samples);
    eErrorType doGetBackupEstimateSize(long long cameraBitMask, int eventIndex, long long time, int durationSecs);

signals:
    // The days with recorded video the recorder reported.
    void recordedDatesReceived(ZeloRecordedDays days);
    // The web port (empty when the recorder gave none), after the probes.
    void serverHTTPPortRecieved(QString sDvrHTTPPort);
    void connectionToConfigPortFailsDefaultPortWorks(QString dvrIP, QString sHttpPort);
    void connectionToConfigPortAndDefaultPortFails(QString dvrIP, QString sHttpPort);
    void estimatedBackupSize(qlonglong newCameraBitMask, qlonglong size, QList<QString> noVideoCameraList,
                             int eventIndex);

private:
    eErrorType getServerDateTimeApi(QString& timeText, QString& dateText, int& gmtOffsetMinutes);
    QString getRecordedDatesAPI();
    // The web port as the recorder reports it (1..65535 as text), empty on
    // any failure.
    QString getHTTPPortAPI();
    // The web-port probes: one attempt, a pause, one more attempt.
    bool checkTCPSocketConnection(const QHostAddress& address, quint16 port);
    bool connectToHostDVR(const QHostAddress& address, quint16 port);
    // On success *data is a new[] buffer of `length` bytes that the caller owns.
    eErrorType getCameraActivityApi(int cameraNumber, long long startTime, int durationSecs, int samples,
                                    unsigned char** data, int& length);
    eErrorType getBackupEstimateSizeApi(long long cameraBitMask, long long time, int durationSecs, long long& size);

    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;
    ZeloCameraInventory* const cameras;

    std::atomic<int> gmtOffset{0};
    mutable QMutex timeMutex;
    QString serverDateTimeText;
};

#endif // ZELORECORDERQUERIES_H
