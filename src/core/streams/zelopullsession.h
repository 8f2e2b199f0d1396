#ifndef ZELOPULLSESSION_H
#define ZELOPULLSESSION_H

#include <QtGlobal>

// Which session of a frame-pull stream a frame request was asked for. The
// stream numbers its sessions as it opens them; a request carries the
// number to the stream's owner, and the answer brings it back. The stream
// takes an answer only while the session that asked is open: one that comes
// after that session closed (a slow recorder, a switch between live and
// playback, a reconnect) is nobody's answer.
struct ZeloPullSession {
    quint64 serial = 0;   // 0: no session

    bool operator==(ZeloPullSession other) const { return serial == other.serial; }
    bool operator!=(ZeloPullSession other) const { return serial != other.serial; }
};

#endif // ZELOPULLSESSION_H
