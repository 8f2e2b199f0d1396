/*
 * Tests the camera records: defaults after construction for the analog and IP kinds, how one ext1
 * word becomes status, permission and audio values, and how thumbnails are copied in and out. The
 * ext1 cases are driven by a table: ext1Bits_data lists each word with the values expected from
 * it, and ext1Bits checks one row at a time. Every buffer returned by getThumbnail is handed to a
 * unique_ptr<uchar[]>, because the caller owns it.
 */
#include <QtTest>

#include <memory>

#include "protocol/zelocamera.h"

class TestZeloCamera : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void ext1Bits_data();
    void ext1Bits();
    void thumbnails();
    void thumbnailEdgeCases();
};

void TestZeloCamera::construction()
{
    ZeloCameraAnalog a(3, QStringLiteral("Front door"), ZeloEnum::PERM_DENIED);
    ZeloCameraIP ip(4, QStringLiteral("Yard"), ZeloEnum::PERM_ALLOWED);
    // getType tells the two kinds apart, 0 for analog and 1 for IP, as the two records built above
    // show.
    QCOMPARE(a.getType(), 0);
    QCOMPARE(ip.getType(), 1);
    QCOMPARE(a.number(), 3);
    QCOMPARE(a.name(), QStringLiteral("Front door"));
    // rawName stays empty even though the constructor was given a name.
    QVERIFY(a.rawName().isEmpty());
    QCOMPARE(a.permission(), int(ZeloEnum::PERM_DENIED));
    QCOMPARE(a.status(), int(ZeloEnum::CAM_STATUS_OFFLINE));
    QCOMPARE(a.ext1(), 0);
    QCOMPARE(a.ext2(), 0);
    QVERIFY(!a.isThumbnailAvailable());
    // Whatever setExt2 stores is read back unchanged, here a large positive int.
    a.setExt2(0x7fff1234);
    QCOMPARE(a.ext2(), 0x7fff1234);
}

void TestZeloCamera::ext1Bits_data()
{
    QTest::addColumn<int>("ext1");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("playback");
    QTest::addColumn<int>("panTilt");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("iris");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("backup");
    QTest::addColumn<bool>("audio");
    //                          ext1    status PB PT Z  I  F  P  BK audio
    QTest::newRow("0")      << 0x0   << 1 << 0 << 1 << 1 << 1 << 1 << 1 << 0 << false;
    QTest::newRow("0x40")   << 0x40  << 2 << 0 << 1 << 1 << 1 << 1 << 1 << 0 << false;
    QTest::newRow("0x1C0")  << 0x1C0 << 2 << 0 << 1 << 1 << 1 << 1 << 1 << 1 << true;
    // Setting all the bits of 0x3E takes away pan/tilt, zoom, iris, focus and preset together,
    // while status, playback and backup stay as in row 0.
    QTest::newRow("0x3E")   << 0x3E  << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << false;
    QTest::newRow("0x1")    << 0x1   << 1 << 1 << 1 << 1 << 1 << 1 << 1 << 0 << false;
    // Bits above 0x1FF change nothing: 0xFFFFFE00 gives the same values as row 0.
    QTest::newRow("high")   << int(0xFFFFFE00) << 1 << 0 << 1 << 1 << 1 << 1 << 1 << 0 << false;
    QTest::newRow("all")    << -1    << 2 << 1 << 0 << 0 << 0 << 0 << 0 << 1 << true;
}

void TestZeloCamera::ext1Bits()
{
    QFETCH(int, ext1);
    ZeloCameraAnalog c(0, QString(), ZeloEnum::PERM_ALLOWED);
    // Flipping bit 0x40 makes the first word give the other status (1 against 2 in the table), so
    // a row fails if the status from the first call is kept.
    c.setExt1(ext1 ^ 0x40);   // the status always follows the newest word
    c.setExt1(ext1);
    QCOMPARE(c.ext1(), ext1);
    QTEST(c.status(), "status");
    QTEST(c.getPlaybackPermission(), "playback");
    QTEST(c.getAnalogPTZPermission(), "panTilt");
    QTEST(c.getPTZZoomPermission(), "zoom");
    QTEST(c.getPTZIrisPermission(), "iris");
    QTEST(c.getPTZFocusPermission(), "focus");
    QTEST(c.getPTZPresetPermission(), "preset");
    QTEST(c.getBackupPermission(), "backup");
    QTEST(c.isAudioEnabled(), "audio");
}

void TestZeloCamera::thumbnails()
{
    std::unique_ptr<ZeloCamera> cam(new ZeloCameraIP(1, QStringLiteral("c"), ZeloEnum::PERM_ALLOWED));
    // A non-null sentinel and a length of 99 show that a failed getThumbnail sets both outputs
    // back to nullptr and 0.
    uchar* data = reinterpret_cast<uchar*>(0x1);
    int length = 99;
    QCOMPARE(cam->getThumbnail(&data, length), ZeloEnum::ERR_THUMBNAIL_NOT_READY);
    QCOMPARE(data, nullptr);
    QCOMPARE(length, 0);

    QByteArray first("\xFF\xD8" "first" "\xFF\xD9");
    cam->setThumbnail(reinterpret_cast<const uchar*>(first.constData()), first.size());
    first.fill('x');   // the camera keeps its own copy
    QVERIFY(cam->isThumbnailAvailable());
    QCOMPARE(cam->getThumbnail(&data, length), ZeloEnum::ERR_NONE);
    std::unique_ptr<uchar[]> copy1(data);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), QByteArray("\xFF\xD8" "first" "\xFF\xD9"));

    const QByteArray second("\xFF\xD8" "second picture" "\xFF\xD9");
    cam->setThumbnail(reinterpret_cast<const uchar*>(second.constData()), second.size());
    // The buffer handed out earlier is left alone by the new setThumbnail: each getThumbnail
    // returns a copy of its own.
    QCOMPARE(QByteArray(reinterpret_cast<char*>(copy1.get()), length), QByteArray("\xFF\xD8" "first" "\xFF\xD9"));
    QCOMPARE(cam->getThumbnail(&data, length), ZeloEnum::ERR_NONE);
    std::unique_ptr<uchar[]> copy2(data);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), second);
    cam.reset();   // deleting through the base frees the held frame (ASan checks)
}

void TestZeloCamera::thumbnailEdgeCases()
{
    ZeloCameraAnalog cam(1, QStringLiteral("c"), ZeloEnum::PERM_ALLOWED);
    const QByteArray pic("jpeg");
    cam.setThumbnail(reinterpret_cast<const uchar*>(pic.constData()), pic.size());
    // Nonsense input leaves the previous picture in place.
    cam.setThumbnail(nullptr, 10);
    // A negative length is ignored in the same way as the null pointer before it, so the 4-byte
    // picture set first is still the one returned.
    cam.setThumbnail(reinterpret_cast<const uchar*>(pic.constData()), -1);
    // Because both outputs start at nullptr and 0, only a successful call can fill them.
    uchar* data = nullptr;
    int length = 0;
    QCOMPARE(cam.getThumbnail(&data, length), ZeloEnum::ERR_NONE);
    std::unique_ptr<uchar[]> copy(data);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), pic);
}

QTEST_GUILESS_MAIN(TestZeloCamera)
#include "tst_zelocamera.moc"
