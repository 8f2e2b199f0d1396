#ifndef ZELOSTREAMOWNER_H
#define ZELOSTREAMOWNER_H

#include <QString>

#include "base/zeloenum.h"

class ZeloStreamBase;

// What a stream's run loop needs from the recorder proxy that owns it, and
// nothing more. Every call may come from the stream's own thread; none
// waits on the network.
class ZeloStreamOwner
{
public:
    virtual ~ZeloStreamOwner() = default;

    // Logged in to the recorder (or camera).
    virtual bool ownerOnline() const = 0;
    // All video of the recorder is suspended (idle).
    virtual bool ownerPaused() const = 0;
    // The recorder's address, as the user gave it.
    virtual QString ownerHost() const = 0;
    // The name that leads the stream's log lines.
    virtual QString ownerName() const = 0;
    // A local UDP port pair for RTP and RTCP (0 when none is free), and
    // its return.
    virtual quint16 takeStreamPort() = 0;
    virtual void returnStreamPort(quint16 port) = 0;
    // Asks the recorder to start the stream's camera stream (queued).
    virtual void askToEnableStream(ZeloStreamBase* stream) = 0;
    // Queues one frame request of a frame-pull stream; the answer comes
    // back through the stream's sendFrame.
    virtual void requestFrame(int cameraNumber, ZeloEnum::eResolutionType res, bool spspps, const QString& hashKey) = 0;
};

#endif // ZELOSTREAMOWNER_H
