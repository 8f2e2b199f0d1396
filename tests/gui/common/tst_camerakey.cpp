/*
 * Tests CameraKey, a value type that names one camera by a recorder id and a camera number and
 * packs both into a single stored int. storedForm decodes stored ints and checks the round trip
 * back. parts builds keys from their two parts. equalityAndHash covers comparison, hashing,
 * carrying a key in QVariant and QDataStream, and the recorder-id helpers. Each _data slot
 * declares columns and rows that QFETCH reads, in the same order, in the slot of the same name.
 */
#include "common/camerakey.h"
#include "metatypes.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <QtTest>

#include <climits>

class TestCameraKey : public QObject
{
    Q_OBJECT
private slots:
    void storedForm_data();
    void storedForm();
    void parts_data();
    void parts();
    void equalityAndHash();
};

// The int kept in session files and tree items: recorder id + camera number + 1.
void TestCameraKey::storedForm_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("recorder");
    QTest::addColumn<int>("camera");

    QTest::newRow("first camera") << 1001 << true << 1000 << 0;
    QTest::newRow("second recorder") << 2005 << true << 2000 << 4;
    QTest::newRow("last camera number") << 1999 << true << 1000 << 998;
    // Stored form is id + camera + 1, so MaxRecorderId + 999 decodes to recorder MaxRecorderId
    // with camera 998.
    QTest::newRow("largest recorder") << CameraKey::MaxRecorderId + 999 << true << CameraKey::MaxRecorderId << 998;
    QTest::newRow("none") << -1 << false << 0 << -1;
    QTest::newRow("zero") << 0 << false << 0 << -1;
    QTest::newRow("below a recorder") << 999 << false << 0 << -1;
    QTest::newRow("a camera number alone") << 5 << false << 0 << -1;
    // A bare recorder id would mean camera -1, so it names no camera.
    QTest::newRow("recorder id alone") << 3000 << false << 0 << -1;
    QTest::newRow("negative") << -1001 << false << 0 << -1;
    QTest::newRow("most negative") << INT_MIN << false << 0 << -1;
    QTest::newRow("recorder out of range") << CameraKey::MaxRecorderId + 1001 << false << 0 << -1;
    QTest::newRow("largest int") << INT_MAX << false << 0 << -1;
}

void TestCameraKey::storedForm()
{
    QFETCH(int, stored);
    QFETCH(bool, valid);
    QFETCH(int, recorder);
    QFETCH(int, camera);

    const CameraKey key = CameraKey::fromStored(stored);
    QCOMPARE(key.isValid(), valid);
    QCOMPARE(key.recorderId(), recorder);
    QCOMPARE(key.cameraNumber(), camera);
    // Every invalid input stores as -1, whatever int it came from; for example, 999 gives -1.
    QCOMPARE(key.toStored(), valid ? stored : -1);
    // The round trip holds for invalid keys too: fromStored(-1) must equal the invalid key made
    // from any other bad input.
    QCOMPARE(CameraKey::fromStored(key.toStored()), key);
    // Invalid rows list recorder 0, which no valid key belongs to, so this is false for them.
    QCOMPARE(key.belongsTo(recorder), valid);
    if (valid)
        QCOMPARE(CameraKey(recorder, camera), key);
}

// Keys made of their parts: only ids the device list hands out and camera
// numbers the stored form can hold.
void TestCameraKey::parts_data()
{
    QTest::addColumn<int>("recorder");
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("stored");

    QTest::newRow("first") << 1000 << 0 << 1001;
    QTest::newRow("camera 998") << 7000 << 998 << 7999;
    // 7000 + 999 + 1 = 8000 would read back as recorder 8000 alone, so camera 999 is rejected.
    QTest::newRow("camera 999 overflows the recorder") << 7000 << 999 << -1;
    QTest::newRow("negative camera") << 7000 << -1 << -1;
    QTest::newRow("recorder 0") << 0 << 3 << -1;
    QTest::newRow("recorder not a multiple") << 1500 << 3 << -1;
    QTest::newRow("negative recorder") << -1000 << 3 << -1;
    QTest::newRow("recorder past the range") << CameraKey::MaxRecorderId + 1000 << 3 << -1;
    // 2147483000 + 998 + 1 passes INT_MAX (2147483647), so the key must come out invalid.
    QTest::newRow("recorder near the int's end") << INT_MAX / 1000 * 1000 << 998 << -1;
}

void TestCameraKey::parts()
{
    QFETCH(int, recorder);
    QFETCH(int, camera);
    QFETCH(int, stored);

    const CameraKey key(recorder, camera);
    QCOMPARE(key.toStored(), stored);
    QCOMPARE(key.isValid(), stored != -1);
    // Any invalid key equals the default-constructed one.
    QCOMPARE(key == CameraKey(), stored == -1);
}

void TestCameraKey::equalityAndHash()
{
    const CameraKey a(2000, 3);
    const CameraKey b = CameraKey::fromStored(2004);
    QVERIFY(a == b);
    QCOMPARE(qHash(a), qHash(b));
    QVERIFY(a != CameraKey(3000, 3));
    QVERIFY(a != CameraKey(2000, 4));
    QVERIFY(CameraKey(2000, 998) < CameraKey(3000, 0));
    // 3000 and -7 both decode to invalid keys, and all invalid keys compare equal.
    QVERIFY(CameraKey::fromStored(3000) == CameraKey::fromStored(-7));   // both name no camera

    QSet<CameraKey> set{a, b, CameraKey(3000, 3), CameraKey(2000, 4)};
    // a and b are equal, so the set keeps three of the four.
    QCOMPARE(set.size(), 3);
    QHash<CameraKey, int> tiles;
    tiles.insert(a, 1);
    QCOMPARE(tiles.value(CameraKey::fromStored(2004), -1), 1);

    // Carried by QVariant (queued signals, spies).
    const QVariant v = QVariant::fromValue(a);
    QCOMPARE(v.value<CameraKey>(), a);
    QVERIFY(metaTypeKnown("CameraKey"));
    // Streamed in a QVariant (a dragged device-tree row); a key read out of
    // range names no camera.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The two qint32 values after the variant are read back as a CameraKey; camera
        // MaxCameraNumber + 1 must leave it invalid, replacing the valid (3000, 1) it held.
        out << v << qint32(2000) << qint32(CameraKey::MaxCameraNumber + 1);
    }
    QDataStream in(bytes);
    QVariant read;
    CameraKey outOfRange(3000, 1);
    in >> read >> outOfRange;
    // Out-of-range values invalidate the key, not the stream.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.value<CameraKey>(), a);
    QVERIFY(!outOfRange.isValid());

    QVERIFY(CameraKey::isRecorderId(CameraKey::recorderIdAt(5)));
    QCOMPARE(CameraKey::recorderIndexOf(CameraKey::recorderIdAt(5)), 5);
    QVERIFY(!CameraKey::isRecorderId(0));
    // 1001 is a stored key, not a recorder id.
    QVERIFY(!CameraKey::isRecorderId(1001));
    QVERIFY(!CameraKey::isRecorderId(CameraKey::MaxRecorderId + 1000));
}

QTEST_GUILESS_MAIN(TestCameraKey)
#include "tst_camerakey.moc"
