#ifndef ZELOPROXYREQUESTS_H
#define ZELOPROXYREQUESTS_H

#include <QString>
#include <QUuid>

#include "base/zeloenum.h"
#include "protocol/zelorequest.h"
#include "protocol/zelostreamref.h"

class ZeloPlaybackSessions;
class ZeloPtzControl;
class ZeloRecorderQueries;
class ZeloSideChannels;
class ZeloStreamContextBase;
class ZeloStreamRegistry;

// The requests the proxy's posting operations queue: each carries its
// arguments to the proxy thread and runs the handler of the part that does
// the work. Only the proxy makes them; the parts know none of them.

class ZeloRequestGetRecordedDates : public ZeloRequest
{
public:
    explicit ZeloRequestGetRecordedDates(ZeloRecorderQueries* queries) : queries(queries) {}
    int execute() override;
    int getType() const override { return TYPE_GET_RECORDED_DATES; }
private:
    ZeloRecorderQueries* queries;
};

// Requests naming a stream hold a ZeloStreamRef and resolve it against the
// proxy's registry when they run: a stream closed after the request was
// queued is never reached.
class ZeloRequestSetupStream : public ZeloRequest
{
public:
    ZeloRequestSetupStream(ZeloStreamRegistry* registry, int cameraNumber, ZeloEnum::eResolutionType res, QUuid id,
                           bool playback, bool framePull)
        : registry(registry), cameraNumber(cameraNumber), res(res), id(id), playback(playback), framePull(framePull) {}
    int execute() override;
    int getType() const override { return TYPE_SETUP_STREAM; }
private:
    ZeloStreamRegistry* registry;
    int cameraNumber;
    ZeloEnum::eResolutionType res;
    QUuid id;
    bool playback;
    bool framePull;
};

class ZeloRequestCloseStream : public ZeloRequest
{
public:
    ZeloRequestCloseStream(ZeloStreamRegistry* registry, int cameraNumber, ZeloEnum::eResolutionType res)
        : registry(registry), cameraNumber(cameraNumber), res(res) {}
    int execute() override;
    int getType() const override { return TYPE_CLOSE_STREAM; }
private:
    ZeloStreamRegistry* registry;
    int cameraNumber;
    ZeloEnum::eResolutionType res;
};

class ZeloRequestEnableStream : public ZeloRequest
{
public:
    ZeloRequestEnableStream(ZeloStreamRegistry* registry, ZeloStreamRef stream, bool enable);
    int execute() override;
    int getType() const override { return TYPE_ENABLE_STREAM; }
private:
    ZeloStreamRegistry* registry;
    ZeloStreamRef stream;
    bool enable;
};

// Playback requests name a stream and one of its contexts; both are checked
// when the request runs (the stream must still be registered with the
// proxy, the context still one of the stream's). The context pointer is
// only compared until then; the current-time request reads the context's
// playback session id when it runs.
class ZeloRequestPlayback : public ZeloRequest
{
public:
    enum Kind { Setup, Change, Close, Pause, Advance, CurrentTime };
    ZeloRequestPlayback(Kind kind, ZeloPlaybackSessions* sessions, ZeloStreamRegistry* registry, ZeloStreamRef stream, ZeloStreamContextBase* context,
                        ZeloEnum::ePlaybackSpeedType speed = ZeloEnum::SPEED_UNCHANGED, qint64 timeMsec = 0,
                        ZeloEnum::eTimeSeekType seekType = ZeloEnum::SEEK_NONE, QString text = QString(),
                        unsigned int count = 0);
    int execute() override;
    int getType() const override;
private:
    Kind kind;
    ZeloPlaybackSessions* sessions;
    ZeloStreamRegistry* registry;
    ZeloStreamRef stream;
    const ZeloStreamContextBase* context;   // compared only, until the stream vouches for it
    ZeloEnum::ePlaybackSpeedType speed;
    qint64 timeMsec;
    ZeloEnum::eTimeSeekType seekType;
    QString text;   // tile id (setup)
    unsigned int count;
};

class ZeloRequestExecuteAPTZCommand : public ZeloRequest
{
public:
    ZeloRequestExecuteAPTZCommand(ZeloPtzControl* ptz, int cameraNumber, ZeloEnum::ePTZDirType dir,
                                  ZeloEnum::ePTZCmdOpCntrl op, int preset)
        : ptz(ptz), dir(dir), op(op), cameraNumber(cameraNumber), preset(preset) {}
    int execute() override;
    int getType() const override { return TYPE_EXECUTE_APTZ; }
private:
    ZeloPtzControl* ptz;
    ZeloEnum::ePTZDirType dir;
    ZeloEnum::ePTZCmdOpCntrl op;
    int cameraNumber;
    int preset;
};

class ZeloRequestExecuteePTZChangeResCommand : public ZeloRequest
{
public:
    ZeloRequestExecuteePTZChangeResCommand(ZeloPtzControl* ptz, ZeloStreamRegistry* registry, ZeloEnum::eResolutionType res, int cameraNumber,
                                           QString cameraName, ZeloStreamRef stream, int previous);
    int execute() override;
    int getType() const override { return TYPE_EXECUTE_EPTZ_CHANGE_RES; }
private:
    ZeloPtzControl* ptz;
    ZeloStreamRegistry* registry;
    ZeloEnum::eResolutionType res;
    int cameraNumber;
    QString cameraName;
    ZeloStreamRef stream;   // null: nothing to put back on a refusal
    int previous;
};

// --- Recorder queries and backup cancel ---------------------------------------

class ZeloRequestGetHTTPPort : public ZeloRequest
{
public:
    explicit ZeloRequestGetHTTPPort(ZeloRecorderQueries* queries) : queries(queries) {}
    int execute() override;
    int getType() const override { return TYPE_GET_HTTP_PORT; }
private:
    ZeloRecorderQueries* queries;
};

// Answers through the stream that asked, which must still be registered
// when the request runs.
class ZeloRequestGetActivityGraph : public ZeloRequest
{
public:
    ZeloRequestGetActivityGraph(ZeloRecorderQueries* queries, ZeloStreamRegistry* registry, ZeloStreamRef stream, int cameraNumber, qint64 startTime,
                                int durationSecs, int samples);
    int execute() override;
    int getType() const override { return TYPE_GET_ACTIVITY_GRAPH; }
private:
    ZeloRecorderQueries* queries;
    ZeloStreamRegistry* registry;
    ZeloStreamRef stream;
    int cameraNumber;
    qint64 startTime;
    int durationSecs;
    int samples;
};

class ZeloRequestGetEstimatedBackupSize : public ZeloRequest
{
public:
    ZeloRequestGetEstimatedBackupSize(ZeloRecorderQueries* queries, qint64 cameraMask, int eventIndex, qint64 time,
                                      int durationSecs)
        : queries(queries), cameraMask(cameraMask), eventIndex(eventIndex), time(time), durationSecs(durationSecs) {}
    int execute() override;
    int getType() const override { return TYPE_GET_ESTIMATED_BACKUP_SIZE; }
private:
    ZeloRecorderQueries* queries;
    qint64 cameraMask;
    int eventIndex;
    qint64 time;
    int durationSecs;
};

class ZeloRequestBackupCancel : public ZeloRequest
{
public:
    ZeloRequestBackupCancel(ZeloSideChannels* channels, QString backupSessionId)
        : channels(channels), backupSessionId(std::move(backupSessionId)) {}
    int execute() override;
    int getType() const override { return TYPE_BACKUP_CANCEL; }
private:
    ZeloSideChannels* channels;
    QString backupSessionId;
};

#endif // ZELOPROXYREQUESTS_H
