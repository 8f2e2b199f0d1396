#ifndef ZELOPTZCONTROL_H
#define ZELOPTZCONTROL_H

// No locks of its own: it runs on the proxy thread and takes the command
// channel's exchange lock for each command.

#include <QString>

#include "base/zeloenum.h"

class ZeloCameraInventory;
class ZeloCommandChannel;
class ZeloRecorderSession;

// Pan, tilt, zoom, focus, iris and presets of a camera (PTZ), and the
// recorder-side resolution change of the electronic PTZ (ePTZ).
//
// Threads: `ptzCommandText` on any thread; the commands on the proxy thread.
class ZeloPtzControl
{
public:
    typedef ZeloEnum::eErrorType eErrorType;

    ZeloPtzControl(ZeloCommandChannel* channel, ZeloRecorderSession* session, ZeloCameraInventory* cameras);
    ZeloPtzControl(const ZeloPtzControl&) = delete;
    ZeloPtzControl& operator=(const ZeloPtzControl&) = delete;

    // The PTZ command text for a direction and operation; empty for none
    // (also for a value outside the enumerations).
    static QString ptzCommandText(ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op);

    // === Proxy thread ===============================================================
    eErrorType doExecuteAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op,
                                    int preset);
    eErrorType doExecuteEPTZChangeResCommand(ZeloEnum::eResolutionType res, int cameraNumber,
                                             const QString& cameraName);

private:
    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;
    ZeloCameraInventory* const cameras;
};

#endif // ZELOPTZCONTROL_H
