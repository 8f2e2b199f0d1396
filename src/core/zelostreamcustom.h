#ifndef ZELOSTREAMCUSTOM_H
#define ZELOSTREAMCUSTOM_H

#include <QList>
#include <QMutex>

#include "zelostreambase.h"

class ZeloProcessStreamBase;
class ZeloProcessStreamH264;

// The frame-pull stream of every recorder camera: its thread asks the proxy
// for one frame at a time over the command channel, recognises H.264 or JPEG
// from the bytes, decodes through the matching payload processor and hands
// the pictures to the GUI. It paces itself against the GUI, honours paused
// playback and frame stepping, and reconnects when the stream freezes.
class ZeloStreamCustom : public ZeloStreamBase
{
    Q_OBJECT
public:
    ZeloStreamCustom(ZeloDvrProxy* proxy, int cameraNumber, ZeloEnum::eResolutionType res, QUuid uuid,
                     QObject* parent = nullptr);
    ~ZeloStreamCustom() override;

    void sendFrame(ZeloFrame* frame) override;
    int getStreamProtocolType() const override { return STREAM_PROTOCOL_CUSTOM; }
    QString getStreamType() override { return QStringLiteral("Custom"); }
    int getStreamFormat() override;
    eErrorType openSession() override;
    void closeSession() override;
    virtual void processVideoFrame();

    // The freeze check's period in pulling passes of 10 ms (6000 = 60 s);
    // tests shorten it.
    static void setFreezePassesForTesting(int passes);

signals:
    void needFrame(int cameraNumber, eResolutionType res, bool spspps, QString hKey);

protected:
    void run() override;

private:
    void setProcessor(ZeloProcessStreamBase* p);
    ZeloProcessStreamH264* makeH264Processor();
    void emitNeedFrame();

    QMutex frameRequestLock;
    int receivedFrameCount = 0;
    bool frameReady = false;
    QList<ZeloFrame*> pendingFrames;
    QMutex pendingFramesLock;
    ZeloProcessStreamBase* processor = nullptr;   // stream thread only
    std::atomic<int> publishedFormat{-1};          // the processor's format, for other threads
    std::atomic<bool> formatWarned{false};
    bool needSpsPps = false;
};

#endif // ZELOSTREAMCUSTOM_H
