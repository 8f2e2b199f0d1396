#ifndef ZELOSTREAMCONTEXTS_H
#define ZELOSTREAMCONTEXTS_H

// Locks of ZeloStreamContexts (no signal is emitted under it; a switch's
// callback only notes the change for the run loop and wakes it):
//
// | lock         | guards                                              | nesting                              |
// |--------------|-----------------------------------------------------|--------------------------------------|
// | contextLock  | the switching of the current context, the playback  | after the stream's startStopLock and |
// |              | contexts and the retired ones, every field of every | a kind's sessionLock; before the run |
// |              | context but its frame count, the open session's     | loop's wakeLock (a switch wakes the  |
// |              | context and the numbers handed out (the open one is | loop under it); never together with  |
// |              | also read alone, atomically)                        | a context's own frame-count lock     |

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include "base/zeloenum.h"
#include "streams/zeloplaybackstate.h"
#include "streams/zelopullsession.h"

class ZeloStreamContextBase;
class ZeloStreamContextLive;

// A stream's contexts and sessions: its live context and one playback
// context per tile that plays recorded video through it; which of them is
// current (the one whose video the run loop fetches); which session the
// stream has open and for which context; and what each outstanding frame
// request belongs to. Every context lives as long as this table (one that
// stopped being current is retired, not deleted), so a pointer read without
// the lock stays good.
//
// The rule for late answers lives here: every session the run loop opens
// gets a number of its own (ZeloPullSession), its frame requests carry it,
// and an answer is taken only while the session that asked is open
// (isOpenSession); a request of a closed session is not sent (pullTarget).
//
// Threads, as each call says: the GUI asks questions and reads snapshots
// (any thread); the owner's thread registers, switches and retires
// playback contexts as it runs the recorder's answers; the stream's thread
// (its run loop and its kind) opens and closes sessions and asks what a
// request is for; the owner's thread asks what to pull for a request. Only
// this table writes the contexts' fields.
class ZeloStreamContexts
{
public:
    // What the table tells the run loop: another tile's context became
    // current (called under contextLock: the loop closes its session and
    // opens one for it), and a playback state was applied (called after the
    // lock is left: a pause, resume or frame step acts at once).
    struct Changes {
        std::function<void()> switched;
        std::function<void()> applied;
    };

    // What a playback start asks the recorder for.
    struct PlaybackStart {
        ZeloEnum::ePlaybackSpeedType speed = ZeloEnum::SPEED_1X;
        ZeloEnum::eTimeSeekType seekType = ZeloEnum::SEEK_RELATIVE;
        qint64 timeMsec = 0;
    };

    // What a session is opened for: the context current when the run loop
    // began it, as it then stood.
    struct Opening {
        ZeloPullSession session;
        bool live = true;
        int codec = ZeloEnum::CODEC_UNKNOWN;
        QByteArray sps;
        QByteArray pps;
    };

    // What the next frame request of the open session is for.
    struct Request {
        bool forOpenSession = false;   // false: another context became current; ask nothing
        bool paused = false;           // the context's playback is paused
        bool frameStep = false;        // a step was granted: this request takes it
    };

    // What the session `asker` pulls frames for (see pullTarget).
    struct PullTarget {
        bool open = false;          // false: `asker` has closed, nothing is to be pulled
        bool playback = false;      // a playback context (else the live one)
        QString playbackSession;    // the recorder's playback session (playback only)
    };

    // The live context: `liveAddress` is where the live video comes from
    // (the camera's URL, or the kind's name for a frame-pull stream), its
    // tile the stream's own id.
    ZeloStreamContexts(const QString& liveAddress, const QString& liveTile, Changes changes);
    ~ZeloStreamContexts();
    ZeloStreamContexts(const ZeloStreamContexts&) = delete;
    ZeloStreamContexts& operator=(const ZeloStreamContexts&) = delete;

    // --- which context is current (any thread) ---
    ZeloStreamContextBase* currentStreamContext() const { return current.load(); }
    // Lock-free, asked for every frame.
    bool playbackIsCurrent() const;
    int getMode() const;                    // CTX_LIVE or CTX_PLAYBACK
    QString getCurrentSessionID() const;    // the recorder's playback session; empty for live
    QString currentUrl() const;
    bool currentContextPaused() const;
    bool liveIsCurrent() const;

    // --- the playback contexts (any thread) ---
    ZeloStreamContextBase* getPlaybackContext(const QString& tileID) const;
    QList<ZeloStreamContextBase*> playbackContextList() const;
    // Replaces `ids` by the recorder session of every playback context.
    void getPlaybackSessionList(QList<QString>& ids) const;
    bool hasContext(const ZeloStreamContextBase* context) const;
    // Every field of the context, read under the lock (empty for null).
    ZeloPlaybackState playbackState(const ZeloStreamContextBase* context) const;

    // --- the owner's thread, as it runs the recorder's answers ---
    // The current context's codec (from the stream parameters).
    void setCodec(int codec);
    // Playback fields as the recorder reported them (an empty field stays);
    // any thread.
    void applyPlaybackState(ZeloStreamContextBase* context, const ZeloPlaybackState& state);
    // Registers the tile's playback context, or renews the one it has
    // (returns true then: its location and session are replaced, its close
    // called off, its other fields kept). It does not become current.
    bool registerPlayback(const QString& url, const QString& sessionId, const QString& tileID);
    // `context` becomes current (null: nothing changes).
    void makeCurrent(ZeloStreamContextBase* context);
    // The same; the tile switched to, or empty when the tile stays.
    QString switchTo(ZeloStreamContextBase* context);
    // Unregisters `context`, back to live when it was current; it is kept
    // until the table goes. Returns its tile.
    QString retire(ZeloStreamContextBase* context);
    // The play position of the playback context of that recorder session
    // (empty: of a current playback context).
    void storePosition(qint64 ms, const QString& sessionId);
    // Back to live (no switch for the run loop) and every playback context retired.
    void cleanupPBcontexts();

    // --- the stream's own start, stop and playback requests ---
    // startStream (any thread): the tile's playback context that a stop
    // paused, set to start again where it stopped; null for any other tile.
    ZeloStreamContextBase* resumeAfterStop(const QString& tileID);
    // doStartStream (owner's thread): the tile's playback context (fresh, or
    // paused by a stop) becomes current, else the live one.
    void startFor(const QString& tileID);
    // doStopStream (owner's thread): the current playback context, marked
    // paused by the stop; null while live.
    ZeloStreamContextBase* pauseForStop();
    // goPlayback (GUI): `tileID` plays recorded video on this stream now.
    bool isPlayingBack(const QString& tileID) const;
    // goPlayback of a context (GUI): stores `start` in it (when given) and
    // gives the start as it stands; nothing for a context not registered.
    std::optional<PlaybackStart> storeStart(ZeloStreamContextBase* context, const PlaybackStart* start);
    // closePlayback (GUI).
    void markClosing(ZeloStreamContextBase* context);
    // goLive (GUI): back to the live context. `wasLive`: nothing changed.
    // Returns the playback context to pause (null when it is closing).
    ZeloStreamContextBase* backToLive(bool& wasLive);

    // --- sessions (stream thread: the run loop) ---
    // A session is being opened for the current context: it gets the next
    // number. From endSession on, no request of it is sent and no answer to
    // one is taken.
    Opening beginSession();
    void endSession();

    // --- what a frame request is for ---
    // Any thread: the session open now (none: serial 0), and whether
    // `asker` is it.
    ZeloPullSession openPullSession() const { return ZeloPullSession{openSerial.load()}; }
    bool isOpenSession(ZeloPullSession asker) const
    {
        return asker.serial != 0 && asker.serial == openSerial.load();
    }
    // Stream thread, as a frame-pull session asks for its next frame.
    Request nextRequest();
    // Stream thread: a parameter-set block met in the video, kept in the
    // current context for the next session.
    void storeParameterSets(const QByteArray& block);
    // Any thread (the owner, as it serves a pull): what the session `asker`
    // pulls frames for, which is the context it was opened for, not
    // necessarily the current one. A pull is served for the session that
    // asked, and only while it is open: it never takes a frame the recorder
    // keeps for the next session (such as a frame step), and the next
    // session never takes its answer.
    PullTarget pullTarget(ZeloPullSession asker) const;

    // --- frames handed to the display and not yet taken (any thread) ---
    // Counted on the current context (its own lock, never contextLock), so
    // the GUI never waits for contextLock.
    void frameHandedOn();
    // A consumer took a frame; true when that leaves 2 waiting (a pull held
    // back for the display may go).
    bool frameTaken();
    int getFrameQueuedCount() const;
    void clearFrameQueueCount();

private:
    // Under contextLock: `ctx` becomes current unless it is the current
    // tile's; the previous one.
    ZeloStreamContextBase* changeStreamContext(ZeloStreamContextBase* ctx);
    // Under contextLock: the fields `state` has.
    static void store(ZeloStreamContextBase* ctx, const ZeloPlaybackState& state);

    const Changes changes;
    mutable QMutex contextLock;
    ZeloStreamContextLive* const liveContext;
    std::atomic<ZeloStreamContextBase*> current;
    QHash<QString, ZeloStreamContextBase*> playbackContexts;
    // Contexts that stopped being current, kept so that a frame count
    // reached through an old pointer never hits freed memory.
    QList<ZeloStreamContextBase*> retiredContexts;
    // The context the open session was opened for (null: none open).
    ZeloStreamContextBase* sessionContext = nullptr;
    // The open session's number (0: none) and the last one handed out.
    std::atomic<quint64> openSerial{0};
    quint64 lastSerial = 0;
};

#endif // ZELOSTREAMCONTEXTS_H
