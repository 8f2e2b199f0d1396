// The IP camera tile on a stream of the test's own: starting when visible,
// painting, the interruption notice once per interruption, electronic PTZ,
// the context menu and drags.
#include <QContextMenuEvent>
#include <QDrag>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "ipcam/ipctilewidget.h"
#include "live/ptzdialog.h"
#include "scriptedprompter.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamsession.h"

namespace {

// A stream that only records its start requests; its signals are emitted
// by the test.
class FakeStream : public ZeloStreamBase, private ZeloStreamSession
{
public:
    FakeStream()
        : ZeloStreamBase(nullptr, 0, ZeloEnum::RES_HIGH, QUuid::createUuid(), *this, QStringLiteral("fake"), nullptr)
    {
    }
    int getStreamProtocolType() const override { return ZeloEnum::STREAM_API_RTSP; }
    QString getStreamType() override { return QStringLiteral("FAKE"); }
    eErrorType openSession(const ZeloStreamContexts::Opening&) override { return ZeloEnum::ERR_NONE; }
    void sessionStarted() override {}
    void sessionPass() override {}
    void closeSession() override {}
    Failure openFailure(eErrorType) override { return Failure{"fake stream", QString()}; }
    eErrorType startStream(QString tileID) override
    {
        starts << tileID;
        return ZeloEnum::ERR_NONE;
    }

    QStringList starts;
};

ZeloFrame jpegFrame()
{
    QFile f(qEnvironmentVariable("ZELO_TEST_DATA") + QStringLiteral("/pic-0.jpg"));
    if (!f.open(QIODevice::ReadOnly))
        return ZeloFrame();
    const QByteArray bytes = f.readAll();
    ZeloFrame frame(bytes.size(), ZeloEnum::FRAME_VIDEO);
    frame.copyData(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    frame.setJpegPicture();
    return frame;
}

} // namespace

class TestIPCTileWidget : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startsOnlyWhenVisible();
    void paintsUntilCleared();
    void oneNoticePerInterruption();
    void electronicPTZ();
    void dragsAndDrops();
};

void TestIPCTileWidget::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestIPCTileWidget::startsOnlyWhenVisible()
{
    FakeStream stream;
    IPCTileWidget tile;
    QVERIFY(!tile.displayCamera(-1, &stream));
    QCOMPARE(tile.getCameraNumber(), -1);
    QVERIFY(!tile.stream());

    QVERIFY(tile.displayCamera(1, &stream));   // hidden: not started yet
    QVERIFY(stream.starts.isEmpty());
    tile.show();
    QTRY_COMPARE(stream.starts.size(), 1);
    QCOMPARE(tile.getTileState(), int(TILE_STATE_LIVE));

    // Closing forgets the stream without stopping it; signals no longer arrive.
    QVERIFY(tile.closeStream());
    QVERIFY(!tile.stream());
    QCOMPARE(tile.getTileState(), 0);
    ScriptedPrompter prompter;
    emit stream.streamInterrupted();
    QCoreApplication::processEvents();
    QVERIFY(prompter.asked.isEmpty());
}

void TestIPCTileWidget::paintsUntilCleared()
{
    const ZeloFrame frame = jpegFrame();
    QVERIFY(frame.length() > 0);
    FakeStream stream;
    IPCTileWidget tile;
    tile.show();
    tile.displayCamera(1, &stream);
    tile.setLabel("HD Video for camera at 127.0.0.1");
    emit stream.streamConnected();
    emit stream.nextFrame(frame);
    QVERIFY(tile.isPictureShown());
    QVERIFY(!tile.getPixmap().isNull());

    tile.closeStream();
    tile.clearDisplay();
    QCOMPARE(tile.getCameraNumber(), -1);
    QVERIFY(!tile.isPictureShown());
    tile.receiveFrame(frame);   // a late frame is not painted
    QVERIFY(!tile.isPictureShown());
    QCOMPARE(tile.nameText().trimmed(), QString());
}

void TestIPCTileWidget::oneNoticePerInterruption()
{
    ScriptedPrompter prompter;
    FakeStream stream;
    IPCTileWidget tile;
    tile.show();
    tile.displayCamera(1, &stream);
    // The stream retries and reports every failed attempt.
    for (int i = 0; i < 5; ++i)
        emit stream.streamInterrupted();
    QCOMPARE(prompter.titles(), QStringList{"Could Not Connect To Camera"});
    emit stream.streamConnected();
    for (int i = 0; i < 3; ++i)
        emit stream.streamInterrupted();
    QCOMPARE(prompter.titles(), (QStringList{"Could Not Connect To Camera", "Could Not Connect To Camera"}));
}

void TestIPCTileWidget::electronicPTZ()
{
    FakeStream stream;
    IPCTileWidget tile;
    tile.show();
    tile.displayCamera(1, &stream);

    tile.showPTZ(0, 1, false);   // no recorder PTZ here
    tile.showPTZ(0, 2, true);    // another camera
    QVERIFY(!tile.openPTZDialog());
    tile.showPTZ(0, 1, true);
    QPointer<PTZDialog> dialog = tile.openPTZDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isElectronic());

    // Zoom in while held, then pan right: the crop moves.
    emit dialog->handlePTZ(PTZDLG_TYPE_ZOOM, PTZDLG_KEY_ZOOM_TELE, 1, true);
    QTRY_VERIFY(stream.eptz().getEPTZSettings().x2 - stream.eptz().getEPTZSettings().x1 <= 90);
    emit dialog->handlePTZ(PTZDLG_TYPE_ZOOM, PTZDLG_KEY_ZOOM_TELE, 2, true);
    QTRY_VERIFY(!stream.eptz().getEPTZSettings().active);
    const int left = stream.eptz().getEPTZSettings().x1;
    emit dialog->handlePTZ(PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_E, 1, true);
    QTRY_VERIFY(stream.eptz().getEPTZSettings().x1 > left);
    emit dialog->handlePTZ(PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_E, 2, true);
    QTRY_VERIFY(!stream.eptz().getEPTZSettings().active);

    // Escape in the dialog ends ePTZ like Done.
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!dialog);
    QVERIFY(!tile.openPTZDialog());
}

void TestIPCTileWidget::dragsAndDrops()
{
    FakeStream stream;
    IPCTileWidget tile;
    tile.show();
    tile.displayCamera(1, &stream);
    QSignalSpy cleared(&tile, &IPCTileWidget::clearTile);
    QSignalSpy dropped(&tile, &IPCTileWidget::dropReceived);

    ScriptedPrompter prompter;
    QString dragText;
    prompter.answerDrag([&](QDrag* d) {
        dragText = d->mimeData()->text();
        return Qt::MoveAction;
    });
    prompter.answerDrag(Qt::IgnoreAction);

    // A right click (the press, then the context menu event Qt sends the
    // tile): the menu of the tile's ePTZ controls.
    QStringList entries;
    prompter.answerMenu([&entries](QMenu* menu) {
        entries << menu->title();
        for (QAction* a : menu->actions())
            entries << a->text() + " | " + a->statusTip();
        return menu->actions().value(0);
    });
    QTest::mousePress(&tile, Qt::RightButton, {}, QPoint(5, 5));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), tile.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&tile, &menuEvent);
    QVERIFY(menuEvent.isAccepted());
    QCOMPARE(entries, QStringList({"Actions", "Show EPTZ Controls | Enable EPTZ for this camera"}));
    QVERIFY(tile.openPTZDialog() && tile.openPTZDialog()->isElectronic());
    tile.handlePTZ(PTZDLG_TYPE_DONE, 0, 0, true);

    // Accepted somewhere (here: by the tile itself): the tile keeps its camera.
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), QPointF(tile.mapToGlobal(QPoint(40, 40))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&tile, &move);
    QCOMPARE(dragText, QString("Tile: 0"));
    QCOMPARE(cleared.size(), 0);
    QCOMPARE(tile.getCameraNumber(), 1);

    // Dropped nowhere: clearTile once and the tile empties.
    QApplication::sendEvent(&tile, &move);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(tile.getCameraNumber(), -1);

    // An empty tile has no menu: the event goes on to the parent.
    const int menus = prompter.asked.size();
    QContextMenuEvent emptyEvent(QContextMenuEvent::Mouse, QPoint(5, 5), tile.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&tile, &emptyEvent);
    QVERIFY(!emptyEvent.isAccepted());
    QCOMPARE(prompter.asked.size(), menus);

    // Only the search list's drag is passed on.
    for (const QString& text : {QString("IPCDrop: "), QString("Tile: 0"), QString("ipcdrop: ")}) {
        QMimeData mime;
        mime.setText(text);
        // Qt hands a drop to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tile, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tile, &drop);
    }
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped[0][0].toString(), QString("IPCDrop: "));
}

QTEST_MAIN(TestIPCTileWidget)
#include "tst_ipctilewidget.moc"
