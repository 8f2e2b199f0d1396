// What the RTSP client reads from a camera without a socket: the session
// description, the framing and values of RTSP replies, the SETUP target,
// the RTP sequence tracking and the receiver report.
#include <QtTest>

#include <memory>

#include "base/zeloenum.h"
#include "rtsp/zelomediasession.h"
#include "rtsp/zelomediasubsession.h"
#include "rtsp/zelortcp.h"
#include "rtsp/zelortspreply.h"
#include "rtsp/zelostreamrtsp.h"

using namespace ZeloEnum;

namespace {

// Lines joined with CR LF, as cameras send them.
QString sdpText(const QStringList& lines)
{
    // The last line gets a terminator too, so every line of the description ends with CR LF.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Minimal session-level lines; each row appends its own attribute and media lines after them.
const QStringList kHeader = {QStringLiteral("v=0"), QStringLiteral("o=- 1 1 IN IP4 127.0.0.1"),
                             QStringLiteral("s=Camera"), QStringLiteral("t=0 0")};

// The description the GStreamer RTSP server gives for an H.264 mount.
const char* const kGStreamerSdp =
    "v=0\r\n"
    "o=- 2669562208399833264 1 IN IP4 127.0.0.1\r\n"
    "s=Session streamed with GStreamer\r\n"
    "i=rtsp-server\r\n"
    "t=0 0\r\n"
    "a=tool:GStreamer\r\n"
    "a=type:broadcast\r\n"
    "a=control:*\r\n"
    "a=range:npt=now-\r\n"
    "m=video 0 RTP/AVP 96\r\n"
    "c=IN IP4 0.0.0.0\r\n"
    "b=AS:2097\r\n"
    "a=rtpmap:96 H264/90000\r\n"
    "a=framerate:25\r\n"
    "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0LAFdoFB+wFqDAwNSgAAAMACAAAAwGUeLF1,aM48gA==;"
    "profile-level-id=42c015;level-asymmetry-allowed=1\r\n"
    "a=control:stream=0\r\n"
    "a=ts-refclk:local\r\n"
    "a=mediaclk:sender\r\n"
    "a=ssrc:4218463924 cname:user1612484101@host-16b38bb0\r\n";

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// The tests need no network connection. Descriptions go through ZeloMediaSession::create, replies
// through ZeloRtspReply, SETUP targets through ZeloStreamRTSP::setupTarget, and RTP handling
// through ZeloRtcp's functions on a plain source record.
class TestZeloMediaSession : public QObject
{
    Q_OBJECT
private slots:
    void descriptions_data();
    void descriptions();
    void sessionLevelValues();
    void playableVideoSection_data();
    void playableVideoSection();
    void parameterSets_data();
    void parameterSets();

    void replyFraming_data();
    void replyFraming();
    void replyArrivesInAnySplit();
    void replyValues_data();
    void replyValues();
    void setupTarget_data();
    void setupTarget();

    void sequenceTracking_data();
    void sequenceTracking();
    void receiverReport();
    void datagramFilter();
};

// --- session description --------------------------------------------------------

void TestZeloMediaSession::descriptions_data()
{
    QTest::addColumn<QString>("sdp");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("codec");          // of the video section; -1: no video section
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QString>("control");    // of the video section
    QTest::addColumn<int>("payloadType");
    QTest::addColumn<QString>("audioControl");

    // The description has a session-level control "*" and one video section; the section's own
    // control is the one reported.
    QTest::newRow("GStreamer H.264") << QString::fromLatin1(kGStreamerSdp) << true << int(CODEC_H264) << "H264"
                                     << "stream=0" << 96 << QString();
    // "m=" inside a value starts no section.
    QTest::newRow("session control stream=0")
        << sdpText(kHeader + QStringList{"a=control:stream=0", "i=info with m=video inside", "m=video 0 RTP/AVP 96",
                                         "a=rtpmap:96 H264/90000", "a=control:stream=1"})
        << true << int(CODEC_H264) << "H264" << "stream=1" << 96 << QString();
    // Codec names match in any case, and codecName reports the lower-case "jpeg" for MJPEG.
    QTest::newRow("JPEG upper case")
        << sdpText(kHeader + QStringList{"m=video 0 RTP/AVP 26", "a=rtpmap:26 JPEG/90000", "a=control:trackID=1"})
        << true << int(CODEC_MJPEG) << "jpeg" << "trackID=1" << 26 << QString();
    // Payload type 26 is recognised as JPEG from the m= line alone, without an rtpmap line.
    QTest::newRow("static JPEG without rtpmap")
        << sdpText(kHeader + QStringList{"m=video 0 RTP/AVP 26", "a=control:trackID=0"}) << true << int(CODEC_MJPEG)
        << "jpeg" << "trackID=0" << 26 << QString();
    // Formats are tried in m= line order; VP8 is not known, so the second format, 96, is chosen
    // and reported as payloadType.
    QTest::newRow("first known format of several")
        << sdpText(kHeader + QStringList{"m=video 0 RTP/AVP 97 96", "a=rtpmap:97 VP8/90000", "a=rtpmap:96 H264/90000",
                                         "a=control:v"})
        << true << int(CODEC_H264) << "H264" << "v" << 96 << QString();
    // The audio section comes first but does not take the video's place; control values are
    // trimmed on both sides.
    QTest::newRow("audio first, blanks around control")
        << sdpText(kHeader + QStringList{"m=audio 0 RTP/AVP 0", "a=rtpmap:0 PCMU/8000", "a=control:  trackID=2 ",
                                         "m=video 0 RTP/AVP 96", "a=rtpmap:96 h264/90000", "a=control: trackID=1 "})
        << true << int(CODEC_H264) << "H264" << "trackID=1" << 96 << "trackID=2";
    // A key is matched as a key, not as text somewhere in the line.
    QTest::newRow("look-alike attributes")
        << sdpText(kHeader + QStringList{"m=video 0 RTP/AVP 96", "a=x-control:wrong", "a=rtpmap:96 H264/90000",
                                         "a=control:right"})
        << true << int(CODEC_H264) << "H264" << "right" << 96 << QString();
    // A lone LF and a lone CR both end a line, so every attribute is read as its own line.
    QTest::newRow("lone LF and lone CR")
        << QStringLiteral("v=0\ns=x\nm=video 0 RTP/AVP 96\ra=rtpmap:96 H264/90000\ra=control:t\n") << true
        << int(CODEC_H264) << "H264" << "t" << 96 << QString();
    // An unknown codec still gives a video section, with CODEC_UNKNOWN and an empty name.
    QTest::newRow("unknown video codec")
        << sdpText(kHeader + QStringList{"m=video 0 RTP/AVP 98", "a=rtpmap:98 H265/90000", "a=control:v"}) << true
        << int(CODEC_UNKNOWN) << QString() << "v" << 98 << QString();
    // A description whose only section is neither video nor audio still parses, but gives no video
    // section; -1 marks that in the table.
    QTest::newRow("application only")
        << sdpText(kHeader + QStringList{"m=application 0 RTP/AVP 107", "a=control:meta"}) << true << -1
        << QString() << QString() << -1 << QString();
    // Without any m= section create returns null.
    QTest::newRow("no media section") << sdpText(kHeader + QStringList{"a=control:*"}) << false << -1 << QString()
                                      << QString() << -1 << QString();
    // With more than one section, a section without its own control makes the whole description
    // fail.
    QTest::newRow("second section without control")
        << sdpText(kHeader + QStringList{"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000", "a=control:v",
                                         "m=audio 0 RTP/AVP 0", "a=rtpmap:0 PCMU/8000"})
        << false << -1 << QString() << QString() << -1 << QString();
    // A single section may lack a control; its control is then empty, and the session-level "*"
    // does not take its place.
    QTest::newRow("single section without control")
        << sdpText(kHeader + QStringList{"a=control:*", "m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000"}) << true
        << int(CODEC_H264) << "H264" << QString() << 96 << QString();
    // An m= line without a media type is rejected.
    QTest::newRow("empty m= line") << sdpText(kHeader + QStringList{"m=", "a=control:v"}) << false << -1 << QString()
                                   << QString() << -1 << QString();
}

void TestZeloMediaSession::descriptions()
{
    QFETCH(QString, sdp);
    QFETCH(bool, ok);
    QFETCH(int, codec);
    QFETCH(QString, codecName);
    QFETCH(QString, control);
    QFETCH(int, payloadType);
    QFETCH(QString, audioControl);

    // create returns a null pointer for a description it rejects, so only accepted rows go on to
    // the section checks.
    const std::unique_ptr<ZeloMediaSession> session = ZeloMediaSession::create(sdp);
    QCOMPARE(bool(session), ok);
    if (!ok)
        return;
    const ZeloMediaSubsession* video = session->getVideoSession();
    // A video section is expected exactly when the table gives a codec, CODEC_UNKNOWN included.
    QCOMPARE(video != nullptr, codec >= 0);
    if (video) {
        QCOMPARE(video->codec(), codec);
        QCOMPARE(video->codecName(), codecName);
        QCOMPARE(video->control(), control);
        QCOMPARE(video->payloadType(), payloadType);
    }
    const ZeloMediaSubsession* audio = session->getAudioSession();
    // A missing audio section compares as an empty control.
    QCOMPARE(audio ? audio->control() : QString(), audioControl);
}

void TestZeloMediaSession::sessionLevelValues()
{
    std::unique_ptr<ZeloMediaSession> s = ZeloMediaSession::create(QString::fromLatin1(kGStreamerSdp));
    QVERIFY(s);
    // The s= line gives the name and i= the info; the session-level a=control and a=type
    // attributes give their values.
    QCOMPARE(s->name(), QStringLiteral("Session streamed with GStreamer"));
    QCOMPARE(s->info(), QStringLiteral("rtsp-server"));
    QCOMPARE(s->control(), QStringLiteral("*"));
    QCOMPARE(s->type(), QStringLiteral("broadcast"));
    // One m= section gives one subsession. Its c= value is kept as text, and mediaText holds the
    // section's own lines with their CR LF.
    QCOMPARE(s->subsessions().size(), size_t(1));
    QCOMPARE(s->subsessions().front().connection(), QStringLiteral("IN IP4 0.0.0.0"));
    QVERIFY(s->subsessions().front().mediaText().startsWith(QLatin1String("m=video 0 RTP/AVP 96\r\n")));

    // The QuickTime title names the codec when the section does not.
    const QStringList video = {"m=video 0 RTP/AVP 96", "a=rtpmap:96 X-UNKNOWN/90000", "a=control:v"};
    // The rtpmap names a codec that is not known, so the session-level x-qt-text-nam title is
    // consulted, and MJPEG in it gives CODEC_MJPEG.
    s = ZeloMediaSession::create(sdpText(kHeader + QStringList{"a=x-qt-text-nam:MJPEG stream"} + video));
    QCOMPARE(s->getVideoSession()->codec(), int(CODEC_MJPEG));
    // A title reading "H.264 stream" leaves the codec unknown.
    s = ZeloMediaSession::create(sdpText(kHeader + QStringList{"a=x-qt-text-nam:H.264 stream"} + video));
    QCOMPARE(s->getVideoSession()->codec(), int(CODEC_UNKNOWN));
    // A codec the section names itself stands.
    s = ZeloMediaSession::create(sdpText(kHeader + QStringList{"a=x-qt-text-nam:H264 stream", "m=video 0 RTP/AVP 26",
                                                               "a=control:v"}));
    // Payload type 26 already marks the section as JPEG, and a title naming H264 does not override
    // it.
    QCOMPARE(s->getVideoSession()->codec(), int(CODEC_MJPEG));
    QCOMPARE(s->getVideoSession()->codecName(), QStringLiteral("jpeg"));
}

void TestZeloMediaSession::playableVideoSection_data()
{
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<QString>("control");   // of the section chosen; empty: none
    QTest::addColumn<int>("codec");

    const QStringList h265 = {"m=video 0 RTP/AVP 98", "a=rtpmap:98 H265/90000", "a=control:trackID=0"};
    const QStringList h264 = {"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000", "a=control:trackID=1"};
    const QStringList jpeg = {"m=video 0 RTP/AVP 26", "a=control:trackID=2"};
    const QStringList audio = {"m=audio 0 RTP/AVP 0", "a=control:trackID=3"};
    // getPlayableVideoSection takes the first video section with a known codec, skipping the H.265
    // one.
    QTest::newRow("H.265 first, then H.264") << h265 + h264 << "trackID=1" << int(CODEC_H264);
    // The order of the sections decides, not the codec: JPEG comes before H.264 and is chosen.
    QTest::newRow("H.265 first, then JPEG, then H.264") << h265 + jpeg + h264 << "trackID=2" << int(CODEC_MJPEG);
    // With no known video codec it falls back to the first video section; the audio section is not
    // a candidate.
    QTest::newRow("H.265 only: the first video section") << h265 + audio << "trackID=0" << int(CODEC_UNKNOWN);
    // Without a video section the result is null.
    QTest::newRow("audio only") << audio << QString() << -1;
}

void TestZeloMediaSession::playableVideoSection()
{
    QFETCH(QStringList, media);
    QFETCH(QString, control);
    QFETCH(int, codec);
    const std::unique_ptr<ZeloMediaSession> session = ZeloMediaSession::create(sdpText(kHeader + media));
    QVERIFY(session);
    const ZeloMediaSubsession* video = session->getPlayableVideoSession();
    QCOMPARE(video != nullptr, codec >= 0);
    if (video) {
        QCOMPARE(video->control(), control);
        QCOMPARE(video->codec(), codec);
    }
}

void TestZeloMediaSession::parameterSets_data()
{
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("sps");
    QTest::addColumn<QByteArray>("pps");

    // Each expected parameter set is the start code 00 00 00 01 followed by the decoded bytes of
    // its sprop-parameter-sets entry.
    const QByteArray sps = hex("00000001" "6742c015da0507ec05a8303035280000030008000003019478b175");
    const QByteArray pps = hex("00000001" "68ce3c80");
    const QString sprop = QStringLiteral("sprop-parameter-sets=Z0LAFdoFB+wFqDAwNSgAAAMACAAAAwGUeLF1,aM48gA==");
    // The sets are read from the fmtp line of the section's own payload type. The next row also
    // shows that the key matches in any case and may follow a blank after the semicolon: only its
    // 21 characters are upper-cased there.
    QTest::newRow("GStreamer") << QStringList{"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000",
                                              "a=fmtp:96 packetization-mode=1;" + sprop, "a=control:v"}
                               << true << sps << pps;
    // The fmtp line of another payload type comes first.
    QTest::newRow("other payload's fmtp first")
        << QStringList{"m=video 0 RTP/AVP 97 96", "a=rtpmap:96 H264/90000", "a=fmtp:97 apt=96",
                       "a=fmtp:96 packetization-mode=1; " + sprop.toUpper().left(21) + sprop.mid(21), "a=control:v"}
        << true << sps << pps;
    // The two sets may come in either order and with a blank after the comma; each still lands in
    // its own output.
    QTest::newRow("PPS first, extra blank")
        << QStringList{"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000",
                       "a=fmtp:96 sprop-parameter-sets=aM48gA==, Z0LAFdoFB+wFqDAwNSgAAAMACAAAAwGUeLF1", "a=control:v"}
        << true << sps << pps;
    // An fmtp line without sprop-parameter-sets finds nothing, and both outputs stay empty.
    QTest::newRow("in-band only") << QStringList{"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000",
                                                 "a=fmtp:96 packetization-mode=1", "a=control:v"}
                                  << false << QByteArray() << QByteArray();
    // The result is true only with both sets, but the SPS alone is still written to its output.
    QTest::newRow("SPS only") << QStringList{"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000",
                                             "a=fmtp:96 sprop-parameter-sets=Z0LAFdoFB+wFqDAwNSgAAAMACAAAAwGUeLF1",
                                             "a=control:v"}
                              << false << sps << QByteArray();
    // Entries that are not Base64 give false and leave both outputs empty.
    QTest::newRow("not Base64") << QStringList{"m=video 0 RTP/AVP 96", "a=rtpmap:96 H264/90000",
                                               "a=fmtp:96 sprop-parameter-sets=!!!,***", "a=control:v"}
                                << false << QByteArray() << QByteArray();
}

void TestZeloMediaSession::parameterSets()
{
    QFETCH(QStringList, media);
    QFETCH(bool, found);
    QFETCH(QByteArray, sps);
    QFETCH(QByteArray, pps);
    const std::unique_ptr<ZeloMediaSession> s = ZeloMediaSession::create(sdpText(kHeader + media));
    QVERIFY(s && s->getVideoSession());
    // The outputs start empty, so the test sees exactly what spropParameterSets writes, on false
    // as well.
    QByteArray gotSps;
    QByteArray gotPps;
    QCOMPARE(s->getVideoSession()->spropParameterSets(gotSps, gotPps), found);
    QCOMPARE(gotSps, sps);
    QCOMPARE(gotPps, pps);
}

// --- RTSP replies -----------------------------------------------------------------

void TestZeloMediaSession::replyFraming_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<int>>("results");     // Framing of each take until Incomplete or Invalid
    QTest::addColumn<int>("left");               // bytes left in the input at the end; -1: all

    using R = ZeloRtspReply;
    // A reply without body; take consumes it whole and then reports Incomplete on the empty rest.
    const QByteArray ok("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n");
    const QByteArray body(5000, 'x');
    const QByteArray withBody = "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Length: 5000\r\n\r\n" + body;
    // Each Complete or Skipped take removes one message from the front of the input, and results
    // lists the framing of consecutive takes.
    QTest::newRow("one reply") << ok << QList<int>{R::Complete, R::Incomplete} << 0;
    // The 5000-byte body is framed by its Content-Length, and the pipelined reply after it is
    // taken on its own.
    QTest::newRow("two pipelined, body beyond 4096 bytes")
        << withBody + ok << QList<int>{R::Complete, R::Complete, R::Incomplete} << 0;
    // One byte short of the body: nothing is consumed, and the whole input waits for the next
    // segment.
    QTest::newRow("body not yet complete") << withBody.left(withBody.size() - 1) << QList<int>{R::Incomplete}
                                           << withBody.size() - 1;
    // 26 is the whole input: a header block without its empty line is left in place.
    QTest::newRow("headers not yet complete") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\n")
                                              << QList<int>{R::Incomplete} << 26;
    // Blank lines before the status line are skipped, and a lone LF ends a line as CR LF does.
    QTest::newRow("LF line ends, leading blank lines")
        << QByteArray("\r\n\nRTSP/1.0 200 OK\nCSeq: 1\n\n") << QList<int>{R::Complete, R::Incomplete} << 0;
    // The '$' frame is an interleaved frame with channel byte 1 and a two-byte length of 3. Its
    // seven bytes are given with an explicit size because of the zero byte, and it and the OPTIONS
    // request from the server are each removed as Skipped before the reply.
    QTest::newRow("interleaved frame and server request skipped")
        << QByteArray("$\x01\x00\x03" "abc", 7) + "OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n" + ok
        << QList<int>{R::Skipped, R::Skipped, R::Complete, R::Incomplete} << 0;
    // Invalid consumes nothing, which the -1 in left stands for; an HTTP status line is not
    // accepted as RTSP.
    QTest::newRow("not RTSP") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << QList<int>{R::Invalid} << -1;
    QTest::newRow("status not a number") << QByteArray("RTSP/1.0 2x0 OK\r\n\r\n") << QList<int>{R::Invalid} << -1;
    // A Content-Length above the limit, a negative one, or two that differ in value make the reply
    // Invalid rather than waiting for more bytes.
    QTest::newRow("Content-Length too big")
        << QByteArray("RTSP/1.0 200 OK\r\nContent-Length: 9999999\r\n\r\n") << QList<int>{R::Invalid} << -1;
    QTest::newRow("Content-Length twice, different")
        << QByteArray("RTSP/1.0 200 OK\r\nContent-Length: 1\r\nContent-length: 2\r\n\r\nab")
        << QList<int>{R::Invalid} << -1;
    QTest::newRow("Content-Length negative")
        << QByteArray("RTSP/1.0 200 OK\r\nContent-Length: -1\r\n\r\n") << QList<int>{R::Invalid} << -1;
    // kMaxHeaderBytes of header data with no empty line is declared Invalid rather than
    // Incomplete.
    const QByteArray endless = "RTSP/1.0 200 OK\r\nX: " + QByteArray(R::kMaxHeaderBytes, 'y');
    QTest::newRow("header block without end") << endless << QList<int>{R::Invalid} << -1;
}

void TestZeloMediaSession::replyFraming()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<int>, results);
    QFETCH(int, left);
    // For rows that consume nothing, left becomes the input size.
    if (left < 0)
        left = input.size();
    for (int expected : std::as_const(results)) {
        // A fresh reply for each take, so no value carries over from the previous one.
        ZeloRtspReply reply;
        QCOMPARE(int(ZeloRtspReply::take(input, reply)), expected);
        // status is only read for Complete takes.
        if (expected == ZeloRtspReply::Complete)
            QCOMPARE(reply.status, 200);
    }
    QCOMPARE(input.size(), left);
}

void TestZeloMediaSession::replyArrivesInAnySplit()
{
    // However the replies are cut into two segments, they are put together
    // whole, with the same bodies, and nothing is left over. Line ends CR LF,
    // lone CR and lone LF; a reply without body whose last CR LF is cut in
    // the middle.
    const QByteArray sdp = QByteArray(kGStreamerSdp);
    // Content-Length is computed from the description, so the body is framed exactly.
    const QByteArray describe = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Type: application/sdp\r\nContent-Length: "
                                + QByteArray::number(sdp.size()) + "\r\n\r\n" + sdp;
    // crOnly keeps only the header block of describe, with each CR LF turned into a lone CR, and
    // lfOnly turns those into lone LFs. The description appended as body keeps its CR LF lines, so
    // only header line ends vary.
    QByteArray crOnly = describe.left(describe.indexOf("\r\n\r\n") + 4);
    crOnly.replace("\r\n", "\r");
    QByteArray lfOnly = crOnly;
    lfOnly.replace('\r', '\n');
    const QByteArray play("RTSP/1.0 200 OK\r\nCSeq: 3\r\nSession: 5A3C91\r\n\r\n");
    // Each stream is paired with the bodies its replies must yield in order; an empty QByteArray
    // stands for a reply without body.
    const QList<QPair<QByteArray, QList<QByteArray>>> streams = {
        {describe, {sdp}},
        {crOnly + sdp + play, {sdp, QByteArray()}},
        {lfOnly + sdp, {sdp}},
        {play + play, {QByteArray(), QByteArray()}},
    };
    for (const auto& stream : streams) {
        // Every cut from 1 to size-1 splits the stream into two segments, including cuts inside a
        // CR LF and inside a body.
        for (int cut = 1; cut < stream.first.size(); ++cut) {
            QByteArray input = stream.first.left(cut);
            QList<QByteArray> bodies;
            // The first pass appends nothing to the first segment, and the second appends the
            // rest. After each pass take runs until it stops returning Complete, and it must stop
            // on Incomplete.
            for (const QByteArray& more : {QByteArray(), stream.first.mid(cut)}) {
                input += more;
                ZeloRtspReply parsed;
                ZeloRtspReply::Framing f;
                while ((f = ZeloRtspReply::take(input, parsed)) == ZeloRtspReply::Complete) {
                    QCOMPARE(parsed.status, 200);
                    bodies.append(parsed.body);
                }
                QCOMPARE(int(f), int(ZeloRtspReply::Incomplete));
            }
            // Whatever the cut, the same bodies arrive in the same order and no bytes remain.
            QCOMPARE(bodies, stream.second);
            QVERIFY(input.isEmpty());
        }
    }
}

void TestZeloMediaSession::replyValues_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("cseq");
    QTest::addColumn<QString>("session");
    QTest::addColumn<bool>("sessionValid");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("rtcpPort");
    QTest::addColumn<qlonglong>("ssrc");   // -1: none

    // server_port 6970-6971 gives 6971 as the RTCP port, the ssrc is read as hexadecimal, and the
    // timeout comes from the Session header's parameter.
    QTest::newRow("SETUP")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 2\r\n"
                      "Transport: RTP/AVP;unicast;client_port=25000-25001;server_port=6970-6971;ssrc=1A2B3C4D\r\n"
                      "Session: 5A3C91;timeout=60\r\n\r\n")
        << 200 << 2 << "5A3C91" << true << 60 << 6971 << qlonglong(0x1A2B3C4D);
    // Header names and the timeout parameter match in any case, and blanks around values and
    // around "=" are dropped. A single server_port of 5000 gives RTCP port 5001.
    QTest::newRow("names in any case, values trimmed")
        << QByteArray("RTSP/1.0 200 OK\r\ncseq:   7  \r\nSESSION:  abc ; TimeOut = 30\r\n"
                      "transport: RTP/AVP;SERVER_PORT=5000\r\n\r\n")
        << 200 << 7 << "abc" << true << 30 << 5001 << qlonglong(-1);
    // Without server_port the RTCP port stays 0; without timeout sessionTimeout gives -1, and
    // without ssrc transportSsrc returns false.
    QTest::newRow("no server_port, no timeout")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 3\r\nSession: 12345678\r\nTransport: RTP/AVP;unicast\r\n\r\n")
        << 200 << 3 << "12345678" << true << -1 << 0 << qlonglong(-1);
    // A line starting with a blank continues the previous header, so server_port is found in
    // Transport. With no Session header the id is empty and not valid.
    QTest::newRow("folded header")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 4\r\nTransport: RTP/AVP;unicast;\r\n server_port=7000-7001\r\n\r\n")
        << 200 << 4 << QString() << false << -1 << 7001 << qlonglong(-1);
    // A non-numeric CSeq gives -1. A session id holding a control character is returned as it is,
    // but sessionValid is false; status 454 parses like 200.
    QTest::newRow("session id that cannot be sent back")
        << QByteArray("RTSP/1.0 454 Session Not Found\r\nCSeq: x\r\nSession: a\x01" "b\r\n\r\n")
        << 454 << -1 << QString::fromLatin1("a\x01" "b") << false << -1 << 0 << qlonglong(-1);
    // A port above 65535 leaves the RTCP port at 0; this row also expects no ssrc and, without a
    // CSeq header, a cseq of -1.
    QTest::newRow("server port out of range")
        << QByteArray("RTSP/1.0 200 OK\r\nTransport: RTP/AVP;server_port=70000-70001;ssrc=123456789\r\n\r\n")
        << 200 << -1 << QString() << false << -1 << 0 << qlonglong(-1);
}

void TestZeloMediaSession::replyValues()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(int, cseq);
    QFETCH(QString, session);
    QFETCH(bool, sessionValid);
    QFETCH(int, timeout);
    QFETCH(int, rtcpPort);
    QFETCH(qlonglong, ssrc);
    ZeloRtspReply r;
    // parse takes one whole reply that is already framed; these rows check the derived values
    // only.
    QVERIFY(r.parse(reply));
    QCOMPARE(r.status, status);
    QCOMPARE(r.cseq(), cseq);
    QCOMPARE(r.sessionId(), session);
    QCOMPARE(r.sessionValid(), sessionValid);
    QCOMPARE(r.sessionTimeout(), timeout);
    // serverPorts writes both ports, but only the RTCP one is compared.
    int rtp = 0;
    int rtcp = 0;
    r.serverPorts(rtp, rtcp);
    QCOMPARE(rtcp, rtcpPort);
    quint32 got = 0;
    // transportSsrc returns whether a value was found, and got is compared only then.
    QCOMPARE(r.transportSsrc(got), ssrc >= 0);
    if (ssrc >= 0)
        QCOMPARE(qlonglong(got), ssrc);
}

void TestZeloMediaSession::setupTarget_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    const QString url = QStringLiteral("rtsp://10.0.0.5:554/video/0");
    // A relative control is joined to the base with one slash.
    QTest::newRow("relative") << url << "trackID=1" << url + "/trackID=1";
    // A base ending in a slash gets no second one.
    QTest::newRow("base with slash") << url + "/" << "stream=0" << url + "/stream=0";
    // An absolute control replaces the base.
    QTest::newRow("absolute") << url << "rtsp://10.0.0.5:554/other/track" << "rtsp://10.0.0.5:554/other/track";
    // "*" addresses the whole session, so the base itself is the target.
    QTest::newRow("aggregate") << url << "*" << url;
    // A blank or a line break in the control gives an empty target instead of a URL, so such text
    // does not become part of one.
    QTest::newRow("blank inside") << url << "track 1" << QString();
    QTest::newRow("line break inside") << url << "t\r\nX-Injected: 1" << QString();
}

void TestZeloMediaSession::setupTarget()
{
    QFETCH(QString, base);
    QFETCH(QString, control);
    QFETCH(QString, target);
    QCOMPARE(ZeloStreamRTSP::setupTarget(base, control), target);
}

// --- RTP sequence tracking (RFC 3550 A.1) --------------------------------------------

void TestZeloMediaSession::sequenceTracking_data()
{
    QTest::addColumn<int>("first");               // sequence number the source starts from
    QTest::addColumn<QList<int>>("sequence");     // numbers after it
    QTest::addColumn<QList<int>>("valid");        // update_seq of each
    QTest::addColumn<int>("maxSeq");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<int>("received");            // packets counted (not those of the probation)

    // The first two packets in order end the probation (the second counts).
    QTest::newRow("in order") << 100 << QList<int>{101, 102, 103} << QList<int>{1, 1, 1} << 103 << 0 << 3;
    // 105 does not follow 100, so probation starts again from 105 and returns 0; 106 ends it, and
    // 106 and 107 count: 2.
    QTest::newRow("probation broken") << 100 << QList<int>{105, 106, 107} << QList<int>{0, 1, 1} << 107 << 0 << 2;
    // cycles holds the wrap count times 65536. Going from 65535 to 0 adds one wrap, so the
    // extended highest number is 65536 + 1.
    QTest::newRow("wrap-around")
        << 65533 << QList<int>{65534, 65535, 0, 1} << QList<int>{1, 1, 1, 1} << 1 << 65536 << 4;
    // 0 follows 65535 modulo 65536, so it ends probation; the counts restart from 0, which leaves
    // cycles at 0.
    QTest::newRow("wrap-around during probation") << 65535 << QList<int>{0, 1} << QList<int>{1, 1} << 1 << 0 << 2;
    // Late and duplicate packets count but leave the highest number alone.
    QTest::newRow("reordered and duplicated")
        << 10 << QList<int>{11, 13, 12, 13, 14} << QList<int>{1, 1, 1, 1, 1} << 14 << 0 << 5;
    // 65535 arriving after 0 is counted as late, not as a wrap backwards: cycles stays 65536 and
    // max_seq moves only from 0 to 1.
    QTest::newRow("late across the wrap")
        << 65534 << QList<int>{65535, 0, 65535, 1} << QList<int>{1, 1, 1, 1} << 1 << 65536 << 4;
    // A big jump is taken for a restarted sender only when the next follows it.
    QTest::newRow("restart") << 1000 << QList<int>{1001, 40000, 40001, 40002}
                             << QList<int>{1, 0, 1, 1} << 40002 << 0 << 2;
    // 1002 does not follow the rejected 40000, so tracking goes on from 1001, and received counts
    // 1001 and 1002.
    QTest::newRow("stray jump ignored") << 1000 << QList<int>{1001, 40000, 1002}
                                        << QList<int>{1, 0, 1} << 1002 << 0 << 2;
    // A forward jump of 2997 is accepted at once and counted.
    QTest::newRow("gap below the dropout limit") << 1 << QList<int>{2, 2999} << QList<int>{1, 1} << 2999 << 0 << 2;
}

void TestZeloMediaSession::sequenceTracking()
{
    QFETCH(int, first);
    QFETCH(QList<int>, sequence);
    QFETCH(QList<int>, valid);
    QFETCH(int, maxSeq);
    QFETCH(int, cycles);
    QFETCH(int, received);
    source s;
    // init_source sets the record up on probation, and the first update_seq with the same number
    // returns 0.
    ZeloRtcp::init_source(&s, quint16(first));
    QCOMPARE(ZeloRtcp::update_seq(&s, quint16(first)), 0);   // on probation
    for (int i = 0; i < sequence.size(); ++i)
        QCOMPARE(ZeloRtcp::update_seq(&s, quint16(sequence.at(i))), valid.at(i));
    QCOMPARE(int(s.max_seq), maxSeq);
    QCOMPARE(int(s.cycles), cycles);
    QCOMPARE(int(s.received), received);
}

void TestZeloMediaSession::receiverReport()
{
    source s;
    // init_seq sets base 0; the fields are then set directly to describe packets 0 to 65537, all
    // received.
    ZeloRtcp::init_seq(&s, 0);
    s.cycles = 65536;
    s.max_seq = 1;
    s.received = 65538;   // all of 0 .. 65537
    QByteArray rr = ZeloRtcp::receiverReport(0x11223344, 0xAABBCCDD, &s);
    // 32 bytes: an 8-byte header with the reporter's SSRC, then one 24-byte block for the source.
    // The extended highest number is 65536 + 1 = 65537 (00010001), and with nothing lost the loss
    // fields are zero.
    QCOMPARE(rr.size(), 32);
    QCOMPARE(rr.toHex(), QByteArray("81c90007" "11223344" "aabbccdd" "00000000" "00010001" "00000000" "00000000"
                                    "00000000"));

    // Ten more expected, five of them arrived: half of the interval lost.
    s.max_seq = 11;
    // The first report kept the prior counts, so the interval expects 10 (max_seq 1 to 11) and
    // receives 5. Fraction lost is 5 × 256 / 10 = 128 (0x80), and cumulative lost is 65548
    // expected minus 65543 received = 5.
    s.received += 5;
    rr = ZeloRtcp::receiverReport(1, 2, &s);
    // Bytes 12 to 15 hold the fraction lost in the top byte and the cumulative loss in the low
    // three.
    QCOMPARE(rr.mid(12, 4).toHex(), QByteArray("80000005"));
    // A generated SSRC must not be 0.
    QVERIFY(ZeloRtcp::generateSSRC() != 0);
}

void TestZeloMediaSession::datagramFilter()
{
    // Builds a zero-filled datagram. Only from 12 bytes on are the version, payload type and SSRC
    // written, at bytes 0, 1 and 8.
    auto datagram = [](int version, int payloadType, quint32 ssrc, int length = 20) {
        QByteArray d(length, '\0');
        if (length >= 12) {
            d[0] = char(version << 6);
            d[1] = char(0x80 | payloadType);   // marker set: not part of the type
            qToBigEndian<quint32>(ssrc, reinterpret_cast<uchar*>(d.data()) + 8);
        }
        return d;
    };
    // payloadType is the video type the caller already knows when the step runs.
    struct Step {
        QByteArray datagram;
        int payloadType;   // the video's, -1 unknown
        bool accepted;
    };
    const quint32 camera = 0x5EED1234;
    // The steps run in order against the shared locked and ssrc values, so each result depends on
    // the steps before it.
    const QList<Step> steps = {
        {datagram(2, 96, camera, 11), -1, false},      // shorter than the fixed header
        {datagram(1, 96, camera), -1, false},          // not RTP version 2
        {datagram(2, 72, camera), -1, false},          // RTCP sender report on the RTP port
        {datagram(2, 76, 0xBAD), -1, false},
        {datagram(2, 97, camera), -1, true},           // the first that passes names the source
        {datagram(2, 96, 0xBAD), -1, false},           // another source
        {datagram(2, 97, camera), 96, false},          // once known, only the video's type
        {datagram(2, 96, camera, 12), 96, true},
    };
    // locked stays false until a datagram is accepted, and ssrc then holds that datagram's source.
    bool locked = false;
    quint32 ssrc = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps.at(i);
        const bool accepted = ZeloRtcp::acceptDatagram(reinterpret_cast<const uchar*>(step.datagram.constData()),
                                                       step.datagram.size(), step.payloadType, locked, ssrc);
        // QVERIFY2 names the failing step.
        QVERIFY2(accepted == step.accepted, qPrintable(QStringLiteral("step %1").arg(i)));
    }
    // Only the camera's SSRC was accepted, so it is the one kept.
    QCOMPARE(ssrc, camera);

    // The first datagram sets the source up; probation as for any new source.
    source s;
    bool started = false;
    // With started false, trackSequence sets the source up from 40000 and sets started; the number
    // is on probation, so it returns 0.
    QCOMPARE(ZeloRtcp::trackSequence(&s, started, 40000), 0);
    QVERIFY(started);
    // 40001 follows it, so it ends probation and becomes max_seq.
    QCOMPARE(ZeloRtcp::trackSequence(&s, started, 40001), 1);
    QCOMPARE(int(s.max_seq), 40001);
}

QTEST_GUILESS_MAIN(TestZeloMediaSession)
#include "tst_zelomediasession.moc"
