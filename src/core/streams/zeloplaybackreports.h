#ifndef ZELOPLAYBACKREPORTS_H
#define ZELOPLAYBACKREPORTS_H

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>

#include "base/zeloenum.h"
#include "streams/zeloframe.h"

class ZeloStreamContextBase;
class ZeloStreamContexts;
class ZeloStreamOwner;

// What the owner reports of a stream's playback as it runs the recorder's
// answers, and the signals the GUI follows them by: a tile's playback
// context set up (or why not), made current, closed; the recorder paused a
// tile's playback and its position is saved; the play position; a
// camera's activity samples. The contexts themselves are the context
// table's (ZeloStreamContexts), which this part is handed; the requests
// that lead to these reports are the stream's (goPlayback and the others).
//
// Threads: the calls on the owner's thread (isPlayPositionSaved and
// notePositionSaved from any thread); the signals are emitted on the
// calling thread with no lock held, and reach the GUI queued. No lock of
// its own.
class ZeloPlaybackReports : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // `owner` (null for a stream of no owner) builds a playback address;
    // the log lines start with `logPrefix` and `logName`. `parent`: the
    // stream, which this part follows to its thread.
    ZeloPlaybackReports(ZeloStreamContexts& contexts, ZeloStreamOwner* owner, const QString& logPrefix,
                        const QString& logName, QObject* parent);

    // The tile's playback context for the recorder's session `sessionId`
    // at `url` (as the recorder gave it, or whole with `urlAsIs`); one the
    // tile has is renewed. It does not become current here.
    eErrorType createPlaybackContext(QString url, QString sessionId, bool urlAsIs, QString tileID);
    // The end of a playback set-up: a context (when there is one) becomes
    // current; playbackStreamContextReady tells the tile how it went.
    void notifyPlaybackReady(ZeloStreamContextBase* context, QString tileID, eErrorType err);
    // `context` becomes current; playbackStreamContextChanged when the tile changed.
    int changePlaybackContext(ZeloStreamContextBase* context);
    // The recorder closed the session: the context is retired, back to live
    // when it was current; playbackStreamContextClosed.
    int destroyPlaybackContext(ZeloStreamContextBase* context);
    // The recorder paused a tile's playback and its position is saved (or
    // not); playbackStreamPaused.
    void setPlayPositionSaved(bool saved, QString tileID);
    // Stores the position in the playback context of that recorder session
    // (not whichever context happens to be current) and reports it.
    void updatePlaybackTime(qint64 curPlayTimeMsec, const QString& sessionId = QString());
    void updateActivityData(const ZeloFrame& data, QDateTime dateTime);

    // Any thread: the last stop of a live stream, or the recorder's pause
    // of a playback one, is done; a start clears it.
    bool isPlayPositionSaved() const { return playPositionSaved; }
    // Any thread (the stream's start and stop): the same, told to nobody.
    void notePositionSaved(bool saved) { playPositionSaved = saved; }

signals:
    void playbackStreamContextReady(eErrorType err, QString tileID);
    void playbackStreamContextChanged(QString tileID);
    void playbackStreamContextClosed(QString tileID);
    void playbackStreamPaused(QString tileID);
    void playbackTimeUpdate(qlonglong curPlayTimeMsec);
    void receivedActivityData(ZeloFrame data, QDateTime dateTime);

private:
    ZeloStreamContexts& contexts;
    ZeloStreamOwner* const owner;
    const QString prefix;
    const QString name;
    std::atomic<bool> playPositionSaved{false};
};

#endif // ZELOPLAYBACKREPORTS_H
