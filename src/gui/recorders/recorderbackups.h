#ifndef RECORDERBACKUPS_H
#define RECORDERBACKUPS_H

#include <QList>
#include <QtGlobal>

#include <functional>

#include "protocol/zelorecorderqueries.h"

struct BackupOrder;

class DvrProxy;
class QObject;
class QWidget;

// The backup downloads as the device list sees them: the orders of the
// playback viewer go through the list to them, and a recorder may leave the
// list only while no backup needs it. Installed by whoever builds the
// device list (DvrTreeWidgetManager::setBackups); the list works without.
class RecorderBackups
{
public:
    virtual ~RecorderBackups() = default;

    // Takes over the records (the list is emptied) and starts them. False
    // with a notice when nothing started.
    virtual bool newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent) = 0;
    // Asks the recorder for the size of an order starting at a local time;
    // the answer goes to `estimated` on `context`'s thread unless `context`
    // is gone first (ZeloDvrProxy::ask). Nothing is asked of a recorder not
    // connected.
    using Estimated = std::function<void(const ZeloRecorderQueries::BackupEstimate&)>;
    virtual void requestSizeEstimate(DvrProxy* proxy, qint64 cameraBitMask, qint64 startLocalMs, int durationSecs,
                                     const QObject* context, Estimated estimated) = 0;
    // True (and the window brought to the front) while downloads run.
    virtual bool isBackupDownloadInProgress() = 0;
    // True (with the window shown) while a backup needs the recorder.
    virtual bool holdsRecorder(DvrProxy* proxy) = 0;
    virtual void pauseAllBackupDownload(bool pause) = 0;
    // Cancels every running and queued backup and drops the orders.
    virtual void cancelAll() = 0;
    virtual void clearBackupEventMap() = 0;
    virtual void showWindow() = 0;
};

#endif // RECORDERBACKUPS_H
