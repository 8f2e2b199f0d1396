#ifndef ZELOSTREAMSESSION_H
#define ZELOSTREAMSESSION_H

#include <QString>

#include "base/zeloenum.h"
#include "streams/zelostreamcontexts.h"

// What the run loop (ZeloStreamRunLoop) drives: one kind of stream's
// session with its source of video. The RTSP stream (a camera's RTSP
// session) and the frame-pull stream (frame requests over a recorder's
// command channel) implement it; the loop knows nothing more of either. A
// new kind of stream is a ZeloStreamBase that implements these calls.
//
// Every call comes from the stream's thread, from the run loop, one at a
// time; none is made while another is under way.
class ZeloStreamSession
{
public:
    // The log line of a failed open: its first words, and the failure's
    // text (quoted by the log).
    struct Failure {
        const char* lead = "";
        QString text;
    };

    virtual ~ZeloStreamSession() = default;

    // Opens a session for `opening`: the context current when the loop
    // began the session, as it then stood, and the number the session's
    // frame requests carry. ERR_NONE: the session is open; otherwise why
    // not, and nothing of it is left open. Waits at most as long as the
    // kind's exchanges take; gives up early once the stream stops.
    virtual ZeloEnum::eErrorType openSession(const ZeloStreamContexts::Opening& opening) = 0;
    // After every successful open: the start line (and streamConnected,
    // where the kind has pictures to announce).
    virtual void sessionStarted() = 0;
    // One step of an open session: receive (or pull) and process, waiting
    // at most briefly, or until the loop is woken.
    virtual void sessionPass() = 0;
    // Closes the session; nothing happens when none is open.
    virtual void closeSession() = 0;
    // What the log says of a failed open.
    virtual Failure openFailure(ZeloEnum::eErrorType err) = 0;
};

#endif // ZELOSTREAMSESSION_H
