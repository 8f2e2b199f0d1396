// The proxy's reply parsers on tables of real and malformed replies.
#include <QtTest>

#include "protocol/zelocamera.h"
#include "protocol/zeloproxyreply.h"

using namespace ZeloEnum;

namespace {

// One parser picked by name, its outcome as the error code and a short text
// of the values it read.
QString summary(const QString& kind, const QByteArray& reply, int& err)
{
    // Each branch runs one parser into freshly initialised outputs and folds what it read into one
    // string; replies() compares that string only when the code is ERR_NONE, so the text returned
    // on a failed parse is never checked.
    if (kind == QLatin1String("version")) {
        ZeloProxyReply::Version v;
        err = ZeloProxyReply::parseServerVersion(reply, v);
        // The three version fields are joined with dots, so "get_server_version 3 0 100" becomes
        // "3.0.100".
        return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.build);
    }
    if (kind == QLatin1String("login")) {
        QString sid;
        err = ZeloProxyReply::parseLogin(reply, sid);
        return sid;
    }
    if (kind == QLatin1String("name")) {
        QString name;
        err = ZeloProxyReply::parseDvrName(reply, name);
        return name;
    }
    if (kind == QLatin1String("time")) {
        ZeloProxyReply::ServerTime t;
        err = ZeloProxyReply::parseServerTime(reply, t);
        // The date text and the offset in minutes are joined by '|', so the "+14h" row reads
        // "12.31.2030|840".
        return t.dateText + QLatin1Char('|') + QString::number(t.offsetMinutes);
    }
    if (kind == QLatin1String("days")) {
        QString days;
        err = ZeloProxyReply::parseRecordedDays(reply, days);
        return days;
    }
    if (kind == QLatin1String("port")) {
        // The port starts at 0, so a row where nothing is written prints "0".
        int port = 0;
        err = ZeloProxyReply::parseHttpPort(reply, port);
        return QString::number(port);
    }
    if (kind == QLatin1String("estimate")) {
        qint64 size = 0;
        err = ZeloProxyReply::parseBackupEstimate(reply, size);
        return QString::number(size);
    }
    if (kind == QLatin1String("start")) {
        QString url;
        bool added = false;
        // As the rows show, a URL without a port comes back with ":556" in front and added set,
        // which shows as " +port"; ":554/live/1" is kept as sent.
        err = ZeloProxyReply::parseStreamStart(reply, true, url, added);
        return url + (added ? QStringLiteral(" +port") : QString());
    }
    if (kind == QLatin1String("params")) {
        // CODEC_UNKNOWN is only the starting value; the printed number is whatever the parser
        // stored.
        eVideoEncoderType codec = CODEC_UNKNOWN;
        err = ZeloProxyReply::parseStreamParams(reply, codec);
        return QString::number(int(codec));
    }
    if (kind == QLatin1String("open") || kind == QLatin1String("open-pull")) {
        QString sid;
        QString url;
        bool added = false;
        // Only "open-pull" passes true: the rows show "open" turning "pb/7" into ":556/pb/7",
        // while "open-pull" keeps "pb/7" as it came.
        err = ZeloProxyReply::parsePlaybackOpen(reply, kind == QLatin1String("open-pull"), sid, url, added);
        return url + QLatin1Char('|') + sid;
    }
    if (kind == QLatin1String("pbparams")) {
        qint64 position = 0;
        int speed = 0;
        eVideoEncoderType codec = CODEC_UNKNOWN;
        bool hasCodec = false;
        err = ZeloProxyReply::parsePlaybackParams(reply, position, speed, codec, hasCodec);
        // A reply without the third field leaves hasCodec false and prints -1 in its place, so
        // "get_play_streaming_params 5 0" gives "5 0 -1".
        return QStringLiteral("%1 %2 %3").arg(position).arg(speed).arg(hasCodec ? int(codec) : -1);
    }
    // A kind that no branch knows reports -1 and an empty string.
    err = -1;
    return QString();
}

} // namespace

// Table-driven checks of each reply parser, plus the camera list merge on a first and a later
// list.
class TestZeloProxyReply : public QObject
{
    Q_OBJECT
private slots:
    // Every row names a parser kind, a raw reply, the expected error code and, for a successful
    // parse, the expected summary text.
    void replies_data();
    void replies();
    // Checks which camera entries are kept and which changes are reported across two successive
    // lists.
    void cameraMerge();
};

void TestZeloProxyReply::replies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("err");
    // Failure rows put "" here, since replies() skips the value on error.
    QTest::addColumn<QString>("value");   // checked only on success

    QTest::newRow("version") << "version" << QByteArray("get_server_version 3 0 100\n") << int(ERR_NONE) << "3.0.100";
    // A bare "ERROR" is ERR_COMMAND_FAILED for the version, whereas the same reply to a login is
    // ERR_LOGIN_FAILED.
    QTest::newRow("version refused") << "version" << QByteArray("ERROR\n") << int(ERR_COMMAND_FAILED) << "";
    // Two numbers instead of three is rejected, because the count of fields is checked.
    QTest::newRow("version short") << "version" << QByteArray("get_server_version 2 7\n") << int(ERR_INVALID_RESPONSE) << "";
    // Fields that are not numbers still pass and read as zeros; only the number of fields decides.
    QTest::newRow("version junk numbers") << "version" << QByteArray("get_server_version x y z\n") << int(ERR_NONE) << "0.0.0";

    // The trailing "\r\n" is not part of the session id.
    QTest::newRow("login") << "login" << QByteArray("login S3ss10n\r\n") << int(ERR_NONE) << "S3ss10n";
    QTest::newRow("login refused") << "login" << QByteArray("ERROR\n") << int(ERR_LOGIN_FAILED) << "";
    QTest::newRow("login no sid") << "login" << QByteArray("login\n") << int(ERR_INVALID_RESPONSE) << "";
    // A control character inside the session id, tab here and DEL in the next row, rejects the
    // whole reply.
    QTest::newRow("login sid with tab") << "login" << QByteArray("login ab\tcd\n") << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("login sid with DEL") << "login" << QByteArray("login ab\x7f" "cd\n") << int(ERR_INVALID_RESPONSE) << "";
    // The text ends at a NUL byte: nothing after it reaches a request line.
    QTest::newRow("login sid with NUL") << "login" << QByteArray("login ab\0cd\n", 12) << int(ERR_NONE) << "ab";
    // 128 characters is the longest session id accepted; the 129-character row is refused.
    QTest::newRow("login sid 128") << "login" << "login " + QByteArray(128, 'a') + "\n" << int(ERR_NONE) << QString(128, 'a');
    QTest::newRow("login sid 129") << "login" << "login " + QByteArray(129, 'a') + "\n" << int(ERR_INVALID_RESPONSE) << "";

    // The name arrives percent-encoded: "%20" is decoded to a space.
    QTest::newRow("name") << "name" << QByteArray("get_dvr_name Main%20NVR\n") << int(ERR_NONE) << "Main NVR";
    QTest::newRow("name missing") << "name" << QByteArray("get_dvr_name\n") << int(ERR_INVALID_RESPONSE) << "";

    // Seven date and time fields follow the command; each row appends the eighth, the offset in
    // minutes, whose allowed range the rows probe.
    const QByteArray time = "get_server_date_time 12 31 2030 23 59 58 0 ";
    QTest::newRow("time +0") << "time" << time + "0\n" << int(ERR_NONE) << "12.31.2030|0";
    // 840 minutes is 14 hours, the largest offset accepted in either direction; 841 and -841 fail.
    QTest::newRow("time +14h") << "time" << time + "840\n" << int(ERR_NONE) << "12.31.2030|840";
    QTest::newRow("time -14h") << "time" << time + "-840\n" << int(ERR_NONE) << "12.31.2030|-840";
    QTest::newRow("time +841") << "time" << time + "841\n" << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("time -841") << "time" << time + "-841\n" << int(ERR_INVALID_RESPONSE) << "";
    // Values far outside the range, up to one that does not fit in 64 bits, fail instead of
    // wrapping into range.
    QTest::newRow("time int max") << "time" << time + "2147483647\n" << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("time int min") << "time" << time + "-2147483648\n" << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("time past int64") << "time" << time + "99999999999999999999\n" << int(ERR_INVALID_RESPONSE) << "";
    // A non-numeric offset is read as 0 and accepted, unlike an offset that is out of range.
    QTest::newRow("time no number") << "time" << time + "abc\n" << int(ERR_NONE) << "12.31.2030|0";
    // Without the offset field there are only seven fields, which is invalid.
    QTest::newRow("time short") << "time" << QByteArray("get_server_date_time 12 31 2030 23 59 58 0\n")
                                << int(ERR_INVALID_RESPONSE) << "";

    // The days come as a string of '0' and '1' characters; any other character, as in "11x1",
    // rejects the reply.
    QTest::newRow("days") << "days" << QByteArray("backup_get_recorded_days 1101\n") << int(ERR_NONE) << "1101";
    QTest::newRow("days junk") << "days" << QByteArray("backup_get_recorded_days 11x1\n") << int(ERR_INVALID_RESPONSE) << "";

    QTest::newRow("port") << "port" << QByteArray("get_dvr_http_port 8080\n") << int(ERR_NONE) << "8080";
    // The port must lie in 1..65535; 0, 65536 and a number followed by a path are all refused.
    QTest::newRow("port 0") << "port" << QByteArray("get_dvr_http_port 0\n") << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("port 65536") << "port" << QByteArray("get_dvr_http_port 65536\n") << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("port path") << "port" << QByteArray("get_dvr_http_port 80/evil\n") << int(ERR_INVALID_RESPONSE) << "";

    // 123456789012 does not fit in 32 bits, so the estimate is read as a 64-bit value.
    QTest::newRow("estimate") << "estimate" << QByteArray("backup_estimate_size 123456789012\n") << int(ERR_NONE) << "123456789012";
    // A negative estimate is passed through unchanged, not treated as an error.
    QTest::newRow("estimate negative") << "estimate" << QByteArray("backup_estimate_size -5\n") << int(ERR_NONE) << "-5";
    QTest::newRow("estimate missing") << "estimate" << QByteArray("backup_estimate_size\n") << int(ERR_INVALID_RESPONSE) << "";

    QTest::newRow("start with port") << "start" << QByteArray("start_streaming :554/live/1\n") << int(ERR_NONE) << ":554/live/1";
    QTest::newRow("start no port") << "start" << QByteArray("start_streaming live/1\n") << int(ERR_NONE) << ":556/live/1 +port";
    QTest::newRow("start no url") << "start" << QByteArray("start_streaming\n") << int(ERR_INVALID_RESPONSE) << "";

    // Codec 0 maps to H.264 and 1 to MJPEG, while 3 is refused.
    QTest::newRow("params h264") << "params" << QByteArray("get_streaming_params 0\n") << int(ERR_NONE) << QString::number(CODEC_H264);
    QTest::newRow("params mjpeg") << "params" << QByteArray("get_streaming_params 1\n") << int(ERR_NONE) << QString::number(CODEC_MJPEG);
    QTest::newRow("params 3") << "params" << QByteArray("get_streaming_params 3\n") << int(ERR_INVALID_RESPONSE) << "";

    QTest::newRow("open") << "open" << QByteArray("open_play_streaming :556/pb/7 PB77\n") << int(ERR_NONE) << ":556/pb/7|PB77";
    QTest::newRow("open no port") << "open" << QByteArray("open_play_streaming pb/7 PB77\n") << int(ERR_NONE) << ":556/pb/7|PB77";
    QTest::newRow("open pull") << "open-pull" << QByteArray("open_play_streaming pb/7 PB77\n") << int(ERR_NONE) << "pb/7|PB77";
    // "ERROR 5" is the one error number mapped to the playback channel limit; other numbers, such
    // as 4, are ERR_INVALID_RESPONSE.
    QTest::newRow("open limit") << "open" << QByteArray("ERROR 5\n") << int(ERR_PLAYBACK_CHANNEL_LIMIT) << "";
    QTest::newRow("open other error") << "open" << QByteArray("ERROR 4\n") << int(ERR_INVALID_RESPONSE) << "";
    // Both the URL and the session id are required, and a carriage return inside the id rejects
    // the reply.
    QTest::newRow("open no sid") << "open" << QByteArray("open_play_streaming pb/7\n") << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("open sid with CR") << "open" << QByteArray("open_play_streaming pb/7 PB\r77\n") << int(ERR_INVALID_RESPONSE) << "";

    // Position, speed and codec come in that order; codec 0 is expected as CODEC_H264.
    QTest::newRow("pb params") << "pbparams" << QByteArray("get_play_streaming_params 1700000000000 100 0\n") << int(ERR_NONE)
                               << QStringLiteral("1700000000000 100 %1").arg(int(CODEC_H264));
    QTest::newRow("pb params no codec") << "pbparams" << QByteArray("get_play_streaming_params 5 0\n") << int(ERR_NONE) << "5 0 -1";
    QTest::newRow("pb params bad time") << "pbparams" << QByteArray("get_play_streaming_params t 0\n") << int(ERR_INVALID_RESPONSE) << "";
    QTest::newRow("pb params bad speed") << "pbparams" << QByteArray("get_play_streaming_params 5 fast\n") << int(ERR_INVALID_RESPONSE) << "";
    // The codec is optional, but when present it must be known: 9 is refused.
    QTest::newRow("pb params bad codec") << "pbparams" << QByteArray("get_play_streaming_params 5 0 9\n") << int(ERR_INVALID_RESPONSE) << "";
}

void TestZeloProxyReply::replies()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, reply);
    QFETCH(int, err);
    // got starts at -1 so that a summary() which never sets it cannot pass for a parser result.
    int got = -1;
    const QString value = summary(kind, reply, got);
    QCOMPARE(got, err);
    // The value is compared only for rows expected to succeed.
    if (err == ERR_NONE)
        QTEST(value, "value");
}

void TestZeloProxyReply::cameraMerge()
{
    using Entry = ZeloReply::CameraEntry;
    // qFatal is used because QVERIFY returns void and cannot be used in a lambda that returns the
    // entries; a refused list aborts the whole test run.
    auto parse = [](const QByteArray& reply) {
        int count = 0;
        QVector<Entry> entries;
        const QStringList t = ZeloReply::tokens(reply);
        if (ZeloReply::parseCameraList(t, count, entries) != ERR_NONE)
            qFatal("list refused");
        return entries;
    };
    // The map holds raw camera pointers that the merge fills in; they are freed by qDeleteAll when
    // the test ends.
    QMap<int, ZeloCamera*> cameras;
    ZeloProxyReply::CameraChanges changes;

    // Duplicates count once (first entry wins); a negative number, a number
    // that is no number (it would read as camera 0) and a bad type are dropped;
    // a huge number is an ordinary camera.
    ZeloProxyReply::mergeCameraList(
        cameras,
        parse("get_camera_info 6 0 A 0 0 0 0 0 B 1 0 0 0 -3 N 0 0 0 0 2147483647 H 0 0 0 0 "
              "99999999999 X 0 0 0 0 5 T 7 0 0 0\n"),
        true, changes);
    // QMap keys come back sorted. Of six entries, each six tokens long, only 0 and 2147483647
    // survive: the second 0, -3, 99999999999 (which does not fit in an int) and 5 with type 7 are
    // dropped.
    QCOMPARE(cameras.keys(), (QList<int>{0, 2147483647}));
    QCOMPARE(cameras.value(0)->name(), QStringLiteral("A"));
    // Type 0 comes from the first entry "A"; the duplicate "B" carried type 1 and was ignored.
    QCOMPARE(cameras.value(0)->getType(), 0);
    // The true flag marks the first list, so cameras that appear for the first time are not
    // reported as added.
    QVERIFY(changes.added.isEmpty());   // the first connect reports nothing

    // The next list: camera 0 renamed and gone offline, 2147483647 removed,
    // 4 added; a duplicate of 0 changes nothing more.
    changes = ZeloProxyReply::CameraChanges();
    // With false, the differences from the stored map are reported: camera 0 now has name "Lobby"
    // and other values in its later fields, and camera 4 is new.
    ZeloProxyReply::mergeCameraList(
        cameras, parse("get_camera_info 3 0 Lobby 0 1 64 0 4 New 1 0 0 0 0 Other 0 0 0 0\n"), false, changes);
    QCOMPARE(cameras.keys(), (QList<int>{0, 4}));
    QCOMPARE(cameras.value(0)->name(), QStringLiteral("Lobby"));
    // The second entry for camera 0 ("Other") adds no change of its own, so each list below holds
    // a single number.
    QCOMPARE(changes.added, QList<int>{4});
    QCOMPARE(changes.removed, QList<int>{2147483647});
    QCOMPARE(changes.renamed, QList<int>{0});
    QCOMPARE(changes.status, QList<int>{0});
    QCOMPARE(changes.permission, QList<int>{0});
    // The merge leaves the camera objects to the caller, so the test deletes them here.
    qDeleteAll(cameras);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestZeloProxyReply)
#include "tst_zeloproxyreply.moc"
