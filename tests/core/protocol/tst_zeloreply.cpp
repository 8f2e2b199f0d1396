/*
 * Checks the static parsing helpers of ZeloReply against literal server replies, with one data
 * table per helper feeding a row-by-row test. tokens splits a raw reply line into blank-separated
 * words. checkEcho accepts a token list only when it repeats the command and has enough tokens.
 * parseBlockHeader reads the decimal length prefix of a binary block and reports how many header
 * bytes it used. parseCameraList turns the camera reply into entries, and displayName
 * percent-decodes a name token; no socket is involved, so each helper is driven with fixed input.
 */
#include <QtTest>

#include "protocol/zeloreply.h"

using namespace ZeloEnum;

class TestZeloReply : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void echo_data();
    void echo();
    void blockHeader_data();
    void blockHeader();
    void cameraList_data();
    void cameraList();
    void displayName();
};

void TestZeloReply::tokens_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain") << QByteArray("login abc\n") << QStringList{"login", "abc"};
    // Leading, repeated and trailing blanks yield no empty tokens, and the CR before the LF is
    // dropped, so the three numbers arrive as separate tokens.
    QTest::newRow("runs of blanks, CR") << QByteArray("  get_server_version   2  7 11\r\n") << QStringList{"get_server_version", "2", "7", "11"};
    // A bare line end gives an empty list, not a list holding one empty string.
    QTest::newRow("empty") << QByteArray("\n") << QStringList{};
    // The bytes are decoded as UTF-8, so the two-byte sequence becomes one character of the token.
    QTest::newRow("utf8") << QByteArray("get_dvr_name K\xC3\xBC" "che\n") << QStringList{"get_dvr_name", QString::fromUtf8("K\xC3\xBC" "che")};
}

void TestZeloReply::tokens()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expected);
    QCOMPARE(ZeloReply::tokens(reply), expected);
}

void TestZeloReply::echo_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<int>("minTokens");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << QStringList{"login", "x"} << 2 << int(ERR_NONE);
    // minTokens counts the command itself: the echoed "login" alone is one token short of two.
    QTest::newRow("too few") << QStringList{"login"} << 2 << int(ERR_INVALID_RESPONSE);
    QTest::newRow("ERROR") << QStringList{"ERROR"} << 1 << int(ERR_INVALID_RESPONSE);
    // The echo is compared case-sensitively; an ERROR reply or an empty list fails even with a
    // minimum of 1 or 0.
    QTest::newRow("case") << QStringList{"Login", "x"} << 2 << int(ERR_INVALID_RESPONSE);
    QTest::newRow("none") << QStringList{} << 0 << int(ERR_INVALID_RESPONSE);
}

void TestZeloReply::echo()
{
    QFETCH(QStringList, tokens);
    QFETCH(int, minTokens);
    QTEST(int(ZeloReply::checkEcho(tokens, QStringLiteral("login"), minTokens)), "expected");
}

void TestZeloReply::blockHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("headerBytes");
    QTest::addColumn<qint64>("length");
    // headerBytes is the digits plus the one blank that ends them: "12 " gives 3 whether or not
    // the 12 body bytes have arrived yet.
    QTest::newRow("complete") << QByteArray("12 abcdefghijkl") << 3 << qint64(12);
    QTest::newRow("header only") << QByteArray("12 ") << 3 << qint64(12);
    // 0 means wait for more bytes: digits without the closing blank could still be followed by
    // more digits.
    QTest::newRow("digits only, wait") << QByteArray("12") << 0 << qint64(12);
    QTest::newRow("nothing yet") << QByteArray() << 0 << qint64(0);
    QTest::newRow("zero") << QByteArray("0 ") << 2 << qint64(0);
    // -1 rejects the input: a leading blank, a sign, letters or an eleven-digit length.
    QTest::newRow("leading blank") << QByteArray(" 12 ab") << -1 << qint64(0);
    QTest::newRow("minus") << QByteArray("-5 abc") << -1 << qint64(0);
    QTest::newRow("letters") << QByteArray("ERROR\n") << -1 << qint64(0);
    QTest::newRow("11 digits") << QByteArray("12345678901 x") << -1 << qint64(0);
}

void TestZeloReply::blockHeader()
{
    QFETCH(QByteArray, bytes);
    // length is only compared for rows where a whole header was read; for results 0 and -1 its
    // value is not checked.
    qint64 length = -1;
    QTEST(ZeloReply::parseBlockHeader(bytes, length), "headerBytes");
    QFETCH(int, headerBytes);
    if (headerBytes > 0)
        QTEST(length, "length");
}

void TestZeloReply::cameraList_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("validEntries");
    // Each camera takes six tokens after the count: number, name token, type, permission, ext1 and
    // ext2; entry 1 here is 1, Yard, 1, 1, 64, 7.
    QTest::newRow("two") << "get_camera_info 2 0 Front%20door 0 0 2 0 1 Yard 1 1 64 7" << int(ERR_NONE) << 2 << 2;
    QTest::newRow("zero") << "get_camera_info 0" << int(ERR_NONE) << 0 << 0;
    // Entries with type 2 or permission 5 are still returned and counted, but their valid flag is
    // false.
    QTest::newRow("bad type and permission skipped")
        << "get_camera_info 2 0 A 2 0 0 0 1 B 0 5 0 0" << int(ERR_NONE) << 2 << 0;
    // Three cameras announced but tokens for only one: the whole reply fails and no entries are
    // returned.
    QTest::newRow("announces more than it holds") << "get_camera_info 3 0 A 0 0 0 0" << int(ERR_INVALID_RESPONSE) << 3 << 0;
    // A count of 129 is rejected just like a negative or non-numeric count.
    QTest::newRow("129") << "get_camera_info 129" << int(ERR_INVALID_RESPONSE) << 0 << 0;
    QTest::newRow("negative") << "get_camera_info -1" << int(ERR_INVALID_RESPONSE) << 0 << 0;
    QTest::newRow("not a number") << "get_camera_info x" << int(ERR_INVALID_RESPONSE) << 0 << 0;
}

void TestZeloReply::cameraList()
{
    QFETCH(QString, reply);
    int count = -1;
    QVector<ZeloReply::CameraEntry> entries;
    // The reply is split on single spaces, so the percent-encoded name stays one token.
    QTEST(int(ZeloReply::parseCameraList(reply.split(QLatin1Char(' ')), count, entries)), "result");
    QFETCH(int, result);
    if (result == ERR_NONE) {
        QTEST(count, "count");
        // On success there is one entry per announced camera, whether valid or not.
        QCOMPARE(entries.size(), count);
    } else {
        QVERIFY(entries.isEmpty());
    }
    int valid = 0;
    for (const auto& e : entries)
        valid += e.valid ? 1 : 0;
    QTEST(valid, "validEntries");
    if (QTest::currentDataTag() == QByteArray("two")) {
        QCOMPARE(entries[0].nameToken, QStringLiteral("Front%20door"));
        QCOMPARE(entries[0].ext1, 2);
        QCOMPARE(entries[1].number, 1);
        QCOMPARE(entries[1].type, 1);
        QCOMPARE(entries[1].permission, 1);
        QCOMPARE(entries[1].ext1, 64);
        QCOMPARE(entries[1].ext2, 7);
    }
}

void TestZeloReply::displayName()
{
    QCOMPARE(ZeloReply::displayName(QStringLiteral("Front%20door%20cam")), QStringLiteral("Front door cam"));
    // A percent sign not followed by two hex digits is kept as it is.
    QCOMPARE(ZeloReply::displayName(QStringLiteral("100%2")), QStringLiteral("100%2"));
}

QTEST_GUILESS_MAIN(TestZeloReply)
#include "tst_zeloreply.moc"
