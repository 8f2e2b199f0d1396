#ifndef TESTRECORDERQUERIES_H
#define TESTRECORDERQUERIES_H

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>

class QTcpServer;
class TestRecorder;

// Teaches a TestRecorder the query commands that TestRecorder itself does
// not answer: get_camera_activity (a block of one byte per sample) and
// backup_estimate_size (the sum of per-camera sizes over the cameras of the
// mask). Server time, web port and recorded days are TestRecorder's own
// (setServerTime, setHttpPort, setRecordedDays).
//
// It also runs a small web server on 127.0.0.1 for the proxy's web-port
// probes; it lives on the thread that made it and answers while that thread
// processes events (a probe only needs the connection to be accepted).
class TestRecorderQueries : public QObject
{
    Q_OBJECT
public:
    explicit TestRecorderQueries(TestRecorder* recorder);
    ~TestRecorderQueries() override;

    // The activity payload for a request: `samples` bytes that depend on
    // every argument, so a reply can be checked byte for byte.
    static QByteArray activityBlock(int camera, qint64 startTime, int durationSecs, int samples);
    // Refuses activity requests with more samples than this (default 86400).
    void setMaxActivitySamples(int samples);

    // The size that backup_estimate_size reports for one camera (0 unless set).
    void setEstimate(int camera, qint64 bytes);
    // The bit of a camera in a mask, as the client builds it.
    static qint64 cameraBit(int camera);

    // Starts the web server (port 0 picks one) and returns its port.
    quint16 startWebServer(quint16 port = 0);
    void stopWebServer();
    // Connections the web server has accepted.
    int webConnections() const;
    // A loopback port that nothing listens on, held so for the rest of the
    // process.
    static quint16 closedPort();

private:
    TestRecorder* recorder;
    mutable QMutex mutex;
    QHash<int, qint64> estimates;
    int maxSamples = 86400;
    QTcpServer* web = nullptr;
    int webAccepted = 0;
};

#endif // TESTRECORDERQUERIES_H
