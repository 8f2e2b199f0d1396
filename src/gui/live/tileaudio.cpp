/*
 * Plays a tile's camera audio through a Qt audio output, with small adapters hiding the Qt 5 and
 * Qt 6 types. start connects to the core proxy's side channels, asks it for live or playback audio
 * and starts the sink reading an in-memory QBuffer; receive appends samples, dropping played bytes
 * and capping the backlog; stop undoes start. The sink is made once by ensureOutput and kept
 * across starts and stops; the outputless flag lets tests run without a device.
 */
#include "live/tileaudio.h"

#include <QAudioFormat>
#include <QtGlobal>

// Qt 6 renamed the output (QAudioSink) and the device (QAudioDevice, from
// QMediaDevices), and its formats are always native-endian PCM: a sample
// format replaces the codec, byte order, size and type of Qt 5.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
namespace {
using AudioDevice = QAudioDevice;
using AudioSink = QAudioSink;
AudioDevice defaultDevice() { return QMediaDevices::defaultAudioOutput(); }
void setSigned16(QAudioFormat& f) { f.setSampleFormat(QAudioFormat::Int16); }
// Qt 6 offers no nearest format, so the device's preferred format is taken as it is.
QAudioFormat nearestFormat(const AudioDevice& d, const QAudioFormat&) { return d.preferredFormat(); }
int sampleBits(const QAudioFormat& f) { return f.bytesPerSample() * 8; }
} // namespace
#else
#include <QAudioDeviceInfo>
#include <QAudioOutput>
namespace {
using AudioDevice = QAudioDeviceInfo;
using AudioSink = QAudioOutput;
AudioDevice defaultDevice() { return QAudioDeviceInfo::defaultOutputDevice(); }
void setSigned16(QAudioFormat& f)
{
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
}
QAudioFormat nearestFormat(const AudioDevice& d, const QAudioFormat& f) { return d.nearestFormat(f); }
int sampleBits(const QAudioFormat& f) { return f.sampleSize(); }
} // namespace
#endif

#include "QsLog.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/dvrproxy.h"

namespace {
// Process-wide and shared by every TileAudio; only tests set it.
bool outputless = false;
}

// Keeps the version-specific sink type out of the header.
class TileAudio::Output
{
public:
    Output(const AudioDevice& device, const QAudioFormat& format) : sink(device, format) {}
    AudioSink sink;
};

TileAudio::TileAudio(QObject* parent) : QObject(parent)
{
}

// Defaulted here, where Output is complete, so the unique_ptr can delete it.
TileAudio::~TileAudio() = default;

void TileAudio::setOutputlessForTesting(bool on)
{
    outputless = on;
}

QAudioFormat TileAudio::format()
{
    QAudioFormat format;
    // At 8000 Hz, 2 channels and 2 bytes a sample, one second is 32000 bytes.
    format.setSampleRate(8000);
    format.setChannelCount(2);
    setSigned16(format);
    return format;
}

bool TileAudio::hasOutputDevice()
{
    return !defaultDevice().isNull();
}

bool TileAudio::ensureOutput()
{
    // In outputless mode true is returned with no sink, so start only fills the buffer.
    if (output || outputless)
        return true;
    // Made on first use: tiles work on machines without an audio device.
    const AudioDevice device = defaultDevice();
    if (device.isNull())
        return false;
    QAudioFormat wanted = format();
    if (!device.isFormatSupported(wanted)) {
        wanted = nearestFormat(device, wanted);
        QLOG_ERROR() << "Default audio format is not supported, nearest Format selected:" << wanted.sampleRate()
                     << wanted.channelCount() << sampleBits(wanted);
    }
    // Kept for every later start; it is not rebuilt per stream.
    output = std::make_unique<Output>(device, wanted);
    return true;
}

bool TileAudio::start(DvrProxy* proxy, ZeloStreamContextBase* playback, bool live, int cameraNumber, bool highRes)
{
    // A repeated start changes nothing and makes no second set of connections.
    if (playing)
        return true;
    if (!ensureOutput())
        return false;
    // The samples come from the recorder's core proxy, to this tile alone
    // until it stops.
    if (ZeloDvrProxy* core = coreOf(proxy)) {
        connections << connect(&core->sideChannels(), &ZeloSideChannels::nextAudioFrame, this, &TileAudio::receive)
                    << connect(&core->sideChannels(), &ZeloSideChannels::audioNetworkError, this, &TileAudio::networkError);
        // Playback takes precedence over live; with neither, the connections are made but no audio
        // is requested.
        if (playback)
            core->startAudioPlayback(playback);
        else if (live)
            core->startAudioStream(cameraNumber, highRes);
    }
    // Any bytes from an earlier start are thrown away, and the buffer reopens at position 0.
    buffer.close();
    buffer.buffer().clear();
    // Read-only because receive edits the byte array directly; unbuffered so the sink's reads see
    // what is appended at once.
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (output)
        output->sink.start(&buffer);
    playing = true;
    return true;
}

void TileAudio::stop(DvrProxy* proxy, ZeloStreamContextBase* playback, int cameraNumber, bool highRes)
{
    if (!playing)
        return;
    // The proxy is told to stop before the connections are dropped.
    if (ZeloDvrProxy* core = coreOf(proxy)) {
        if (playback)
            core->stopAudioPlayback(playback);
        else
            core->stopAudioStream(cameraNumber, highRes);
    }
    // Only the connections start made are removed, so this tile gets no further frames.
    for (const QMetaObject::Connection& c : connections)
        disconnect(c);
    connections.clear();
    if (output)
        output->sink.stop();
    buffer.close();
    buffer.buffer().clear();
    playing = false;
}

void TileAudio::receive(QByteArray samples, int sampleSize)
{
    if (!playing || samples.isEmpty() || sampleSize <= 0)
        return;
    // sampleSize counts the valid bytes; anything past it is cut off.
    if (sampleSize < samples.size())
        samples.truncate(sampleSize);
    QByteArray& data = buffer.buffer();
    // Played bytes go; the backlog is bounded so that a slow or absent
    // output never lets the delay grow: the oldest samples are dropped.
    const qint64 played = buffer.pos();
    if (played > 0) {
        // For example, 6000 bytes read to position 4000: 4000 go, leaving 2000 unplayed at
        // position 0.
        data.remove(0, int(played));
        buffer.seek(0);
    }
    data.append(samples);
    if (data.size() > kBacklogLimit) {
        int excess = data.size() - kBacklogLimit;
        // Rounds up to a multiple of 4 bytes, one stereo frame: 16006 bytes give an excess of 6,
        // rounded to 8, leaving 15998.
        excess = (excess + 3) & ~3;   // whole 16-bit stereo frames
        data.remove(0, qMin(excess, data.size()));
        // The front was removed, so reading resumes from the new start.
        buffer.seek(0);
    }
}

int TileAudio::backlog() const
{
    if (!buffer.isOpen())
        return 0;
    // Everything from the read position to the end has not yet been played.
    return int(buffer.size() - buffer.pos());
}
