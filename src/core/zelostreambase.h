#ifndef ZELOSTREAMBASE_H
#define ZELOSTREAMBASE_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUuid>

#include <atomic>

#include "zeloenum.h"
#include "zeloeptzsettings.h"
#include "zeloframe.h"

class QImage;

class ZeloDvrProxy;
class ZeloRequest;
class ZeloStreamContextBase;
class ZeloStreamContextLive;

// One camera stream at one resolution, shared by every tile that shows it.
// The object belongs to its proxy's thread, where its start and stop
// requests run; its own thread runs the network loop of the concrete stream
// (frame pulling or RTSP), decodes, and hands pictures to the GUI through
// nextFrame.
class ZeloStreamBase : public QThread
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;

    enum { STREAM_PROTOCOL_RTSP = 0, STREAM_PROTOCOL_CUSTOM = 1 };

    ZeloStreamBase(ZeloDvrProxy* proxy, int cameraNumber, ZeloEnum::eResolutionType resolution, QUuid uuid,
                   QObject* parent = nullptr);
    ~ZeloStreamBase() override;

    static QString getStreamName(int cameraNumber, ZeloEnum::eResolutionType res);
    static bool isHighRes(ZeloEnum::eResolutionType res);
    static bool isHardwareDecodingSupported() { return false; }

    virtual void sendFrame(ZeloFrame* frame);
    virtual void sendAudioFrame(const qint16* sample, int sampleSize);
    virtual int getStreamProtocolType() const = 0;
    virtual QString getStreamType() = 0;
    virtual void cleanup();
    virtual eErrorType doStartStream(QString tileID);
    virtual eErrorType doStopStream();
    virtual int getStreamFormat() = 0;
    virtual eErrorType openSession() = 0;
    virtual void closeSession() = 0;

    eErrorType getLastFrame(ZeloFrame& out) const;
    void decrementFrameQueueCount();
    int getFrameQueuedCount();
    void clearFrameQueueCount();

    int getMode();
    QString getCurrentSessionID();
    void getPlaybackSessionList(QList<QString>& ids);
    ZeloStreamContextBase* getPlaybackContext(QString tileID);
    bool hasContext(const ZeloStreamContextBase* context);
    void cleanupPBcontexts();
    void setCodec(ZeloEnum::eVideoEncoderType codec);
    ZeloStreamContextBase* changeStreamContext(ZeloStreamContextBase* ctx);
    ZeloStreamContextBase* currentStreamContext();

    void updateActivityData(const ZeloFrame& data, QDateTime dateTime);

    // --- playback (GUI thread) ---
    eErrorType goPlayback(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec, ZeloEnum::eTimeSeekType seekType,
                          QString tileID);
    eErrorType goPlayback(ZeloStreamContextBase* context);
    int changePlayback(ZeloStreamContextBase* context, ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                       ZeloEnum::eTimeSeekType seekType);
    int advancePlaybackFrame(ZeloStreamContextBase* context, unsigned int count);
    int closePlayback(ZeloStreamContextBase* context);
    int goLive();
    void getCurrentPlaybackTime(ZeloStreamContextBase* context);
    // Asks the recorder for a camera's activity samples; the answer comes
    // back as receivedActivityData.
    void getActivityGraphData(int cameraNumber, qint64 startTime, int durationSecs, int samples);

    // --- playback (proxy thread) ---
    eErrorType createPlaybackContext(QString url, QString sessionId, bool urlAsIs, QString tileID);
    void notifyPlaybackReady(ZeloStreamContextBase* context, QString tileID, ZeloEnum::eErrorType err);
    int changePlaybackContext(ZeloStreamContextBase* context);
    int destroyPlaybackContext(ZeloStreamContextBase* context);
    void setPlayPositionSaved(bool saved, QString tileID);
    // Stores the position in the playback context of that recorder session
    // (not whichever context happens to be current) and reports it.
    void updatePlaybackTime(qint64 curPlayTimeMsec, const QString& sessionId = QString());
    QList<ZeloStreamContextBase*> playbackContextList();

    // --- electronic PTZ ---
    void enableEPTZ(bool enable);
    void executeEPTZCommand(QString tileID, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op);
    ZeloFrame applyEPTZToFrame(ZeloFrame* frame);
    QImage getRGBImageFromFrame(ZeloFrame* frame);
    void setEPTZLastFrame(ZeloFrame* frame);
    // The recorder refused a resolution change: go back to what is in force.
    void eptzResolutionChangeFailed(int requested, int previous);
    ePTZSettings currentEPTZSettings() const { return eptzSettings.getEPTZSettings(); }
    ZeloEPTZSettings& eptz() { return eptzSettings; }

    // Members the owning proxy reads and writes.
    ZeloDvrProxy* proxy;
    std::atomic<int> cameraNumber;
    std::atomic<int> resolution;
    std::atomic<int> streamApiType{ZeloEnum::STREAM_API_RTSP};
    std::atomic<int> threadState{ZeloEnum::STREAM_THREAD_STOPPED};
    std::atomic<bool> active{false};
    std::atomic<bool> networkError{false};
    std::atomic<bool> modeChanged{false};
    std::atomic<bool> sessionOpen{false};
    std::atomic<bool> playPositionSaved{false};
    std::atomic<bool> proxyDestroying{false};
    std::atomic<bool> stopPending{false};
    std::atomic<bool> streamEnabled{false};
    std::atomic<int> cameraStatus{ZeloEnum::CAM_STATUS_ONLINE};
    QString hashKey;
    QUuid uuid;

signals:
    void nextFrame(ZeloFrame frame);
    void nextAudioFrame(const qint16* sample, int sampleSize);
    void streamInterrupted();
    void streamConnected();
    void streamStopped();
    void playbackStreamContextReady(eErrorType err, QString tileID);
    void playbackStreamContextChanged(QString tileID);
    void playbackStreamContextClosed(QString tileID);
    void playbackStreamPaused(QString tileID);
    void playbackTimeUpdate(qlonglong curPlayTimeMsec);
    void receivedActivityData(ZeloFrame data, QDateTime dateTime);
    void requestPosted();

public slots:
    virtual eErrorType startStream(QString tileID);
    virtual eErrorType stopStream();
    void processNetworkError();
    void eptzIssueRenderFrame();

private slots:
    void executeRequest();
    void update();

protected:
    // Sleeps up to `ms` in 10 ms steps; returns early (false) once the stream
    // is no longer active.
    bool sleepWhileActive(int ms);
    // The loop's end: stopping, session closed, stopped, streamStopped.
    void finishRun();
    QString logPrefix() const;

    QMutex startStopLock;
    QMutex sessionLock;
    QList<ZeloRequest*> requests;
    QMutex requestLock;
    ZeloFrame* lastFrame = nullptr;
    std::atomic<ZeloStreamContextBase*> currentContext{nullptr};
    ZeloStreamContextLive* liveContext = nullptr;
    QHash<QString, ZeloStreamContextBase*> playbackContexts;
    QMutex contextLock;
    mutable QMutex frameLock;
    // Contexts that stopped being current are kept until the stream goes, so
    // that a frame count reached through an old pointer never hits freed memory.
    QList<ZeloStreamContextBase*> retiredContexts;
    ZeloEPTZSettings eptzSettings;
    ZeloFrame* eptzLastFrame = nullptr;
    std::atomic<int> resolutionBeforeEPTZ{-1};
    std::atomic<int> eptzResolution{-1};
    bool eptzConnected = false;
};

#endif // ZELOSTREAMBASE_H
