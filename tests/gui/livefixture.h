#ifndef LIVEFIXTURE_H
#define LIVEFIXTURE_H

// A recorder for the live-view suites: the test recorder with video,
// playback and PTZ, registered in a device list as recorder 1000.

#include <QtTest>

#include <memory>

#include "clips.h"
#include "devicelisttestsupport.h"
#include "common/camerakey.h"
#include "recorders/devicetreerows.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "testrecorder.h"
#include "testrecorderplayback.h"
#include "testrecordervideo.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelochannel.h"
#include "base/zeloenum.h"

struct LiveRig
{
    // Camera n of the recorder as the GUI names it.
    static CameraKey key(int camera) { return CameraKey(1000, camera); }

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

    // Cameras 0..count-1; camera 0 H.264 176x144, camera 1 JPEG 320x240,
    // camera 2 H.264 230x106 (rows of 690 bytes) with PTZ, the others
    // H.264 176x144. Every camera serves both resolutions.
    explicit LiveRig(int count = 3)
    {
        recorder.reset(new TestRecorder);
        QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(count);
        if (count > 2)
            cams[2].ext1 = 0x2 | 0x4 | 0x20;   // PTZ, zoom, preset
        recorder->setCameras(cams);
        video.reset(new TestRecorderVideo(recorder.get()));
        playback.reset(new TestRecorderPlayback(recorder.get()));
        lowClip = TestClips::readData(QStringLiteral("low.h264"));
        oddClip = TestClips::readData(QStringLiteral("odd.h264"));
        for (int i = 0; i < 4; ++i)
            pictures.append(TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i)));
        for (int c = 0; c < count; ++c) {
            TestRecorderVideo::Source s = TestRecorderVideo::h264(c == 2 ? oddClip : lowClip);
            if (c == 1)
                s = TestRecorderVideo::jpeg(pictures);
            video->setSource(c, ZeloEnum::RES_LOW, s);
            video->setSource(c, ZeloEnum::RES_HIGH, s);
            playback->setFrames(c, pictures);
        }
    }

    ~LiveRig()
    {
        manager.reset();
        // Closed stream handles wait on the application's deletion list;
        // the collector's last sweeps run here, since no ticker is left.
        for (int i = 0; i < 12 && StreamDeletionList::size() > 0; ++i)
            StreamDeletionList::sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DvrProxy::waitForCoreTeardown();
        recorder->close();   // no handler runs once the video goes
        playback.reset();
        video.reset();
        recorder.reset();
    }

    // Starts the recorder and adds it to a new device list; with `waitReady`
    // waits for its login.
    bool start(bool waitReady = true)
    {
        if (!recorder->listen())
            return false;
        manager.reset(new DvrTreeWidgetManager);
        manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
        if (!populated(*manager, QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                       QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("Rec"), -1))
            return false;
        proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
        if (!proxy)
            return false;
        if (waitReady)
            return waitForReady();
        return true;
    }

    bool waitForReady()
    {
        return QTest::qWaitFor([this] { return proxy && proxy->isReady(); }, 15000);
    }

    // Selects camera rows (and nothing else) in the live device tree.
    void selectCameras(const QList<int>& cameras)
    {
        QTreeWidget* tree = manager->liveTree();
        tree->clearSelection();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            for (int j = 0; j < row->childCount(); ++j) {
                if (cameras.contains(DeviceTreeRows::cameraOfRow(row->child(j)).cameraNumber()))
                    row->child(j)->setSelected(true);
            }
        }
    }

    int commandCount(const QString& command) const { return recorder->requestCommands().count(command); }

    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderVideo> video;
    std::unique_ptr<TestRecorderPlayback> playback;
    std::unique_ptr<DvrTreeWidgetManager> manager;
    DvrProxy* proxy = nullptr;
    QByteArray lowClip;
    QByteArray oddClip;
    QList<QByteArray> pictures;
};

#endif // LIVEFIXTURE_H
