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
// Threads: the const getters, the settings and the signal are its face to
// other threads (the proxy hands it out, ZeloDvrProxy::queries()); the
// queries run on the proxy thread, where only the proxy runs them: a
// question asked through ZeloDvrProxy::ask returns its answer, which the
// proxy hands to the asker's thread; the activity data goes to the stream
// that asked. The signal is emitted on the proxy thread.
//
// A new question is a function here returning its answer (a value type),
// the reply's parser in ZeloProxyReply, and the asker's call of
// ZeloDvrProxy::ask.
class ZeloRecorderQueries : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // --- the answers ------------------------------------------------------------------
    // The days with recorded video, counted back from the recorder's date.
    // `error` is set when there is no answer (the recorder offline, a
    // refused or unusable reply).
    struct RecordedDays {
        eErrorType error = ZeloEnum::ERR_NONE;
        ZeloRecordedDays days;
    };
    // The recorder's web port after the probes: `port` is the one to open
    // (empty when the recorder gave none). When the reported port did not
    // answer, `reach` says whether the fallback port did; `host` is the
    // address probed and `reportedPort` the port the recorder gave.
    struct WebPort {
        enum Reach { Reachable, FallbackReachable, Unreachable };
        QString port;
        Reach reach = Reachable;
        QString host;
        QString reportedPort;
    };
    // The size of a backup before it is made: the total over the cameras
    // asked (-1 when refused), the mask of the cameras with video and the
    // names of those without. `error` ERR_FEATURE_NOT_SUPPORTED: the
    // recorder has no backup, so it was not asked.
    struct BackupEstimate {
        eErrorType error = ZeloEnum::ERR_NONE;
        qint64 cameraMask = 0;
        qint64 size = -1;
        QList<QString> noVideoCameras;
    };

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
    // The recorder's offset from GMT in seconds.
    int gmtOffsetSecs() const { return gmtOffset.load(); }
    // The recorder's time as its last answer gave it.
    QString serverDateTime() const;

    // === Proxy thread ===============================================================
    // The server time; on success the answer is stored (text and offset).
    eErrorType fetchServerTime(QString* dateText = nullptr);
    // The questions (ZeloDvrProxy::ask): each asks the recorder and returns
    // the answer. The web port's probes may take about 30 seconds.
    RecordedDays recordedDays();
    WebPort webPort();
    BackupEstimate backupEstimate(long long cameraBitMask, long long time, int durationSecs);
    // The recorded days, fetched by the proxy's housekeeping: told by
    // recordedDatesReceived when the recorder answered.
    void refreshRecordedDays();
    // The activity over a span goes to the stream that asked.
    eErrorType doGetActivityGraphData(ZeloStreamBase* stream, int cameraNumber, long long startTime,
                                      int durationSecs, int samples);

signals:
    // The days with recorded video, as the housekeeping found them.
    void recordedDatesReceived(ZeloRecordedDays days);

private:
    eErrorType getServerDateTimeApi(QString& timeText, QString& dateText, int& gmtOffsetMinutes);
    eErrorType getRecordedDatesAPI(QString& days);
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
