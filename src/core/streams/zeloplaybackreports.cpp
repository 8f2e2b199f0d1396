/*
 * Takes the owner's reports of a tile's playback and passes them on. Each call first updates the
 * context table it was handed (register, make current, switch, retire, store position) and then
 * emits the matching signal. Nothing here keeps playback state of its own except the
 * position-saved flag.
 */
#include "streams/zeloplaybackreports.h"

#include "QsLog.h"
#include "streams/zelostreamcontexts.h"
#include "streams/zelostreamowner.h"

using namespace ZeloEnum;

ZeloPlaybackReports::ZeloPlaybackReports(ZeloStreamContexts& c, ZeloStreamOwner* o, const QString& logPrefix,
                                         const QString& logName, QObject* parent)
    : QObject(parent), contexts(c), owner(o), prefix(logPrefix), name(logName)
{
}

ZeloPlaybackReports::eErrorType ZeloPlaybackReports::createPlaybackContext(QString url, QString sessionId,
                                                                           bool urlAsIs, QString tileID)
{
    QString full = url;
    if (!urlAsIs) {
        // With no owner, or an owner that builds no address for `url`, the set-up fails before the
        // table is touched.
        full = owner ? owner->playbackUrl(url) : QString();
        if (full.isEmpty())
            return ERR_PLAYBACK_SETUP_FAILED;   // a location off the recorder's own host
    }
    // A true result means the tile's existing context was renewed rather than a new one made. That
    // is worth a warning but is not an error.
    if (contexts.registerPlayback(full, sessionId, tileID))
        QLOG_WARN() << prefix << name << " createPlaybackContext - reusing the context object.";
    return ERR_NONE;
}

void ZeloPlaybackReports::notifyPlaybackReady(ZeloStreamContextBase* context, QString tileID, eErrorType err)
{
    contexts.makeCurrent(context);
    emit playbackStreamContextReady(err, tileID);
}

int ZeloPlaybackReports::changePlaybackContext(ZeloStreamContextBase* context)
{
    const QString changedTo = contexts.switchTo(context);
    // An empty result means the current tile did not change, so no signal is emitted.
    if (!changedTo.isEmpty())
        emit playbackStreamContextChanged(changedTo);
    return 0;
}

int ZeloPlaybackReports::destroyPlaybackContext(ZeloStreamContextBase* context)
{
    // A null context retires nothing and emits no close signal.
    if (!context)
        return 0;
    const QString tile = contexts.retire(context);
    emit playbackStreamContextClosed(tile);
    return 0;
}

void ZeloPlaybackReports::setPlayPositionSaved(bool saved, QString tileID)
{
    playPositionSaved = saved;
    emit playbackStreamPaused(tileID);
}

void ZeloPlaybackReports::updatePlaybackTime(qint64 t, const QString& sessionId)
{
    contexts.storePosition(t, sessionId);
    emit playbackTimeUpdate(t);
}

void ZeloPlaybackReports::updateActivityData(const ZeloFrame& data, QDateTime dateTime)
{
    emit receivedActivityData(data, dateTime);
}
