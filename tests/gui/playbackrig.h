#ifndef PLAYBACKRIG_H
#define PLAYBACKRIG_H

// Recorders for the playback viewer suites: test recorders with recorded
// video, activity and recorded days, registered in one device list, and the
// playback viewer over that list.

#include <QtTest>

#include <memory>
#include <vector>

#include "clips.h"
#include "devicelisttestsupport.h"
#include "recorders/devicetreerows.h"
#include "recorders/dvrproxy.h"
#include "backup/backupdownloadmanager.h"
#include "backup/downloadprogresswidget.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "live/layout.h"
#include "playback/playbackdisplay.h"
#include "playback/playbackmanager.h"
#include "playback/playbackwidget.h"
#include "testrecorder.h"
#include "testrecorderplayback.h"
#include "testrecorderqueries.h"
#include "testrecordervideo.h"
#include "protocol/zelochannel.h"
#include "protocol/zeloconnectionmanager.h"
#include "base/zeloenum.h"

struct PlaybackRig
{
    struct Recorder {
        std::unique_ptr<TestRecorder> recorder;
        std::unique_ptr<TestRecorderVideo> video;
        std::unique_ptr<TestRecorderPlayback> playback;
        std::unique_ptr<TestRecorderQueries> queries;
        DvrProxy* proxy = nullptr;
    };

    static void initOnce()
    {
        ZeloEnum::registerMetaTypes();
        DvrProxy::registerMetaTypes();
        qRegisterMetaType<ZeloFrame>("ZeloFrame");
        ZeloConnectionManager::setTickIntervalMs(300);
        ZeloChannel::Timeouts t;
        t.connectMs = 3000;
        t.ioMs = 2000;
        ZeloChannel::setTimeouts(t);
    }

    // Camera `camera` of recorder `index` (0 based, in order of adding) as the GUI names it.
    static CameraKey key(int index, int camera) { return CameraKey(CameraKey::recorderIdAt(index + 1), camera); }

    PlaybackRig()
    {
        for (int i = 0; i < 4; ++i)
            pictures.append(TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i)));
        manager.reset(new DvrTreeWidgetManager);
        backups = new BackupDownloadManager([m = manager.get()](int row) { return m->getDvrProxyFromDvrID(row); },
                                            manager.get(), manager.get());
        manager->setBackups(backups);
        manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    }

    ~PlaybackRig()
    {
        viewer.reset();
        // The tiles' closed stream handles wait on the deletion list; sweep
        // it (a handle goes once its stream stopped, or after 11 sweeps).
        for (int i = 0; i < 40 && StreamDeletionList::size() > 0; ++i) {
            StreamDeletionList::sweep();
            QTest::qWait(50);
        }
        manager.reset();
        DvrProxy::waitForCoreTeardown();
        recorders.clear();
    }

    // A recorder with `cameras` JPEG cameras and the recorded-day string
    // `days`, added to the device list; waits for its login.
    bool addRecorder(int cameras, const QString& name, const QString& days = QStringLiteral("1101"))
    {
        auto r = std::make_unique<Recorder>();
        r->recorder.reset(new TestRecorder);
        r->recorder->setCameras(TestRecorder::makeCameras(cameras));
        r->recorder->setRecordedDays(days);
        r->video.reset(new TestRecorderVideo(r->recorder.get()));
        r->playback.reset(new TestRecorderPlayback(r->recorder.get()));
        r->queries.reset(new TestRecorderQueries(r->recorder.get()));
        for (int c = 0; c < cameras; ++c) {
            r->video->setSource(c, ZeloEnum::RES_LOW, TestRecorderVideo::jpeg(pictures));
            r->video->setSource(c, ZeloEnum::RES_HIGH, TestRecorderVideo::jpeg(pictures));
            r->playback->setFrames(c, pictures);
        }
        if (!r->recorder->listen())
            return false;
        const int id = int(recorders.size() + 1) * 1000;
        if (!populated(*manager, QStringLiteral("127.0.0.1"), QString::number(r->recorder->port()),
                       QStringLiteral("admin"), QStringLiteral("1234"), name, -1))
            return false;
        r->proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(id));
        if (!r->proxy)
            return false;
        DvrProxy* proxy = r->proxy;
        recorders.push_back(std::move(r));
        expectedCameras += cameras;
        // Ready, and the camera rows are in the playback tree.
        return QTest::qWaitFor(
            [&] { return proxy->isReady() && manager->getAllCamerasCount(manager->playbackTree()) >= cameraTotal(); },
            20000);
    }

    int cameraTotal() const { return expectedCameras; }

    // The viewer, shown and reset as the shell opens it.
    PlaybackManager* open()
    {
        if (!viewer)
            viewer.reset(new PlaybackWidget(manager.get()));
        viewer->show();
        viewer->setInitialState();
        return viewer->playbackManager();
    }

    PlaybackDisplay* display() const { return viewer->playbackDisplay(); }

    // Selects exactly these camera rows of the playback tree.
    void selectCameras(const QList<CameraKey>& keys)
    {
        QTreeWidget* tree = manager->playbackTree();
        tree->clearSelection();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            for (int j = 0; j < row->childCount(); ++j) {
                if (keys.contains(DeviceTreeRows::cameraOfRow(row->child(j))))
                    row->child(j)->setSelected(true);
            }
        }
    }

    // The request lines of a command sent to recorder `index`, split at blanks.
    QList<QStringList> requests(int index, const QString& command) const
    {
        QList<QStringList> out;
        const QStringList lines = recorders.at(size_t(index))->recorder->requestLines();
        for (const QString& line : lines) {
            const QStringList t = line.trimmed().split(QLatin1Char(' '));
            if (t.value(0) == command)
                out.append(t);
        }
        return out;
    }

    TestRecorder* recorder(int index) const { return recorders.at(size_t(index))->recorder.get(); }

    std::vector<std::unique_ptr<Recorder>> recorders;
    std::unique_ptr<DvrTreeWidgetManager> manager;
    BackupDownloadManager* backups = nullptr;   // the manager's
    std::unique_ptr<PlaybackWidget> viewer;
    QList<QByteArray> pictures;
    int expectedCameras = 0;
};

#endif // PLAYBACKRIG_H
