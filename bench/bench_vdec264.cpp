// Cost of the viewer's H.264 decoder path against a bare libavcodec +
// libswscale loop (the baseline), measured in the same run on the same
// clips.
//
// The decoder path is what a frame-pull stream runs for every frame it
// pulls: a ZeloProcessStreamH264 with a ZeloVdec264 installed, given the
// stream's SPS and PPS, opened, then fed one whole access unit at a time
// through processVideoFrame(); each call hands back the RGB24 picture of
// that unit. The baseline is the shortest loop libavcodec allows for the
// same result: parser over the whole clip, decoder, sws_scale to RGB24 into
// one reused buffer. Both run on one thread with a single-threaded decoder
// and are timed in thread CPU time, alternating round by round.
//
// Without clip arguments a 720p and a 1080p clip are encoded into a
// temporary folder with the ffmpeg tool (libx264, testsrc2, 5 s at 25 fps,
// an IDR every 50 frames, baseline profile, yuv420p).
//
// Usage: bench_vdec264 [--rounds N] [clip.h264 ...]
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "clips.h"
#include "streams/zeloframe.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zelovdec264.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr double kTarget = 0.95;   // decoder path speed relative to the baseline

struct Clip {
    QString label;
    QString path;
    QByteArray bytes;
    QByteArray spsPps;              // first SPS and PPS, as get_spspps returns them
    std::vector<ZeloFrame> units;   // one frame per access unit, as pulled
    int width = 0;
    int height = 0;
};

// Minor page faults of this thread so far: fresh memory touched for the
// first time.
long threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Parser, decoder and converter over the whole clip; returns the number of
// pictures converted and the size of the last one.
int bareLoop(const QByteArray& padded, int size, int* width = nullptr, int* height = nullptr)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->thread_count = 1;
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    avcodec_open2(ctx, codec, nullptr);
    SwsContext* sws = nullptr;
    std::vector<uint8_t> rgb;
    int pictures = 0;

    auto receive = [&]() {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format),
                                       frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR,
                                       nullptr, nullptr, nullptr);
            rgb.resize(size_t(frame->width) * size_t(frame->height) * 3 + 64);
            uint8_t* dst[4] = {rgb.data(), nullptr, nullptr, nullptr};
            int stride[4] = {frame->width * 3, 0, 0, 0};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
            if (width)
                *width = frame->width;
            if (height)
                *height = frame->height;
            ++pictures;
        }
    };

    const auto* data = reinterpret_cast<const uint8_t*>(padded.constData());
    int left = size;
    for (bool flushed = false; !flushed;) {
        flushed = left == 0;   // a call without data lets the last unit out
        uint8_t* unit = nullptr;
        int unitSize = 0;
        const int used = av_parser_parse2(parser, ctx, &unit, &unitSize, data, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        data += used;
        left -= used;
        if (unitSize > 0) {
            packet->data = unit;
            packet->size = unitSize;
            avcodec_send_packet(ctx, packet);
            receive();
        }
    }
    avcodec_send_packet(ctx, nullptr);
    receive();
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return pictures;
}

// The frame-pull stream's decoding of one session: processor and decoder
// made and opened with the parameter sets, then one call per access unit.
int decoderPath(const Clip& clip)
{
    ZeloProcessStreamH264 processor(QStringLiteral("bench"));
    processor.setDecoder(new ZeloVdec264());
    processor.setSpsPps(clip.spsPps);
    processor.openDecoder();
    int pictures = 0;
    for (const ZeloFrame& unit : clip.units) {
        ZeloFrame input(unit);
        const ZeloFramePtr picture = processor.processVideoFrame(input);
        pictures += picture ? 1 : 0;
    }
    return pictures;
}

bool loadClip(Clip& clip, QTextStream& err)
{
    QFile file(clip.path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "bench_vdec264: cannot read " << clip.path << "\n";
        return false;
    }
    clip.bytes = file.readAll();
    // The first SPS and PPS, each behind a 4-byte start code as a recorder
    // sends them.
    QByteArray sps;
    QByteArray pps;
    for (const QByteArray& nal : TestClips::splitAnnexB(clip.bytes)) {
        const int type = TestClips::nalType(nal);
        QByteArray& set = type == 7 ? sps : pps;
        if ((type != 7 && type != 8) || !set.isEmpty())
            continue;
        const int skip = nal.startsWith(QByteArray("\x00\x00\x00\x01", 4)) ? 4 : 3;
        set = QByteArray("\x00\x00\x00\x01", 4) + nal.mid(skip);
    }
    clip.spsPps = sps + pps;
    for (const QByteArray& au : TestClips::accessUnits(clip.bytes)) {
        ZeloFrame frame(au.size(), ZeloEnum::FRAME_VIDEO);
        frame.copyData(reinterpret_cast<const unsigned char*>(au.constData()), au.size());
        clip.units.push_back(frame);
    }
    if (clip.units.empty()) {
        err << "bench_vdec264: no access units in " << clip.path << "\n";
        return false;
    }
    return true;
}

bool encodeClip(const QString& ffmpeg, const QString& size, const QString& path, QTextStream& err)
{
    const QStringList args = {
        QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
        QStringLiteral("-f"), QStringLiteral("lavfi"),
        QStringLiteral("-i"), QStringLiteral("testsrc2=size=%1:rate=25:duration=5").arg(size),
        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-profile:v"), QStringLiteral("baseline"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-x264-params"), QStringLiteral("keyint=50:min-keyint=50:scenecut=0"),
        QStringLiteral("-bsf:v"), QStringLiteral("h264_metadata=aud=remove"),
        QStringLiteral("-f"), QStringLiteral("h264"), path};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ffmpeg, args);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0 || QFileInfo(path).size() == 0) {
        err << "bench_vdec264: ffmpeg failed to encode the " << size << " clip (libx264 needed)\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    av_log_set_level(AV_LOG_QUIET);

    int rounds = 15;
    QList<Clip> clips;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size()) {
            rounds = std::max(1, args.at(++i).toInt());
        } else if (args.at(i).startsWith(QLatin1String("-"))) {
            err << "usage: bench_vdec264 [--rounds N] [clip.h264 ...]\n";
            return 2;
        } else {
            Clip clip;
            clip.path = args.at(i);
            clip.label = QFileInfo(clip.path).fileName();
            clips.append(clip);
        }
    }

    QTemporaryDir folder;
    if (clips.isEmpty()) {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) {
            err << "bench_vdec264: the ffmpeg tool (with libx264) is needed to make the 720p and 1080p clips;\n"
                   "install it (Debian: apt-get install ffmpeg) or pass clip paths: bench_vdec264 a.h264 b.h264\n";
            return 2;
        }
        if (!folder.isValid()) {
            err << "bench_vdec264: no temporary folder\n";
            return 2;
        }
        const QList<QPair<QString, QString>> sizes = {{QStringLiteral("720p"), QStringLiteral("1280x720")},
                                                      {QStringLiteral("1080p"), QStringLiteral("1920x1080")}};
        for (const auto& size : sizes) {
            Clip clip;
            clip.label = size.first;
            clip.path = folder.filePath(size.first + QStringLiteral(".h264"));
            out << "encoding " << size.second << " clip with ffmpeg..." << Qt::endl;
            if (!encodeClip(ffmpeg, size.second, clip.path, err))
                return 2;
            clips.append(clip);
        }
    }

    for (Clip& clip : clips) {
        if (!loadClip(clip, err))
            return 1;
        QByteArray padded = clip.bytes;
        padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, '\0'));

        // Warm both paths up once and check that they agree.
        const int expected = bareLoop(padded, clip.bytes.size(), &clip.width, &clip.height);
        const int got = decoderPath(clip);
        if (got != expected || expected == 0) {
            err << clip.label << ": picture counts differ: baseline " << expected << ", decoder path " << got << "\n";
            return 1;
        }

        // Alternate the order round by round so that drift hits both alike.
        // The headline is the median of the rounds' ratios, which a burst
        // of load elsewhere on the machine moves least.
        qint64 baseNs = 0;
        qint64 pathNs = 0;
        long baseFaults = 0;
        long pathFaults = 0;
        std::vector<double> ratios;
        for (int r = 0; r < rounds; ++r) {
            qint64 b = 0;
            qint64 p = 0;
            for (int leg = 0; leg < 2; ++leg) {
                const bool baseline = (leg == 0) == (r % 2 == 0);
                const long f0 = threadPageFaults();
                const qint64 t0 = threadCpuNs();
                if (baseline)
                    bareLoop(padded, clip.bytes.size());
                else
                    decoderPath(clip);
                (baseline ? b : p) = threadCpuNs() - t0;
                (baseline ? baseFaults : pathFaults) += threadPageFaults() - f0;
            }
            baseNs += b;
            pathNs += p;
            ratios.push_back(double(b) / double(p));
        }
        std::sort(ratios.begin(), ratios.end());
        const double median = rounds % 2 ? ratios[size_t(rounds / 2)]
                                         : (ratios[size_t(rounds / 2 - 1)] + ratios[size_t(rounds / 2)]) / 2;
        const double pictures = double(rounds) * expected;
        const bool met = median >= kTarget;
        out << clip.label << " (" << clip.width << "x" << clip.height << ", " << expected << " pictures, "
            << rounds << " rounds):\n";
        out << "  bare libavcodec + swscale (baseline):   " << QString::number(baseNs / pictures / 1e6, 'f', 3)
            << " ms CPU per picture, " << QString::number(baseFaults / pictures, 'f', 1)
            << " page faults per picture\n";
        out << "  decoder path (processor + ZeloVdec264): " << QString::number(pathNs / pictures / 1e6, 'f', 3)
            << " ms CPU per picture, " << QString::number(pathFaults / pictures, 'f', 1)
            << " page faults per picture\n";
        out << "  speed of decoder path vs baseline: " << QString::number(median, 'f', 3) << " (median; totals "
            << QString::number(double(baseNs) / double(pathNs), 'f', 3) << ", rounds "
            << QString::number(ratios.front(), 'f', 3) << " .. " << QString::number(ratios.back(), 'f', 3)
            << "; target >= " << kTarget << ": " << (met ? "met" : "MISSED") << ")\n";
        out.flush();
    }
    return 0;
}
