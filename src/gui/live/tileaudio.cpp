#include "live/tileaudio.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>

#include "QsLog.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/dvrproxy.h"

namespace {
bool outputless = false;
}

TileAudio::TileAudio(QObject* parent) : QObject(parent)
{
}

TileAudio::~TileAudio()
{
    delete output;
}

void TileAudio::setOutputlessForTesting(bool on)
{
    outputless = on;
}

bool TileAudio::ensureOutput()
{
    if (output || outputless)
        return true;
    // Made on first use: tiles work on machines without an audio device.
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (!device.isFormatSupported(format)) {
        format = device.nearestFormat(format);
        QLOG_ERROR() << "Default audio format is not supported, nearest Format selected:" << format.sampleRate()
                     << format.channelCount() << format.sampleSize() << format.codec();
    }
    output = new QAudioOutput(device, format);
    return true;
}

bool TileAudio::start(DvrProxy* proxy, ZeloStreamContextBase* playback, bool live, int cameraNumber, bool highRes)
{
    if (playing)
        return true;
    if (!ensureOutput())
        return false;
    // The samples come from the recorder's core proxy, to this tile alone
    // until it stops.
    if (ZeloDvrProxy* core = coreOf(proxy)) {
        connections << connect(&core->sideChannels(), &ZeloSideChannels::nextAudioFrame, this, &TileAudio::receive)
                    << connect(&core->sideChannels(), &ZeloSideChannels::audioNetworkError, this, &TileAudio::networkError);
        if (playback)
            core->startAudioPlayback(playback);
        else if (live)
            core->startAudioStream(cameraNumber, highRes);
    }
    buffer.close();
    buffer.buffer().clear();
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (output)
        output->start(&buffer);
    playing = true;
    return true;
}

void TileAudio::stop(DvrProxy* proxy, ZeloStreamContextBase* playback, int cameraNumber, bool highRes)
{
    if (!playing)
        return;
    if (ZeloDvrProxy* core = coreOf(proxy)) {
        if (playback)
            core->stopAudioPlayback(playback);
        else
            core->stopAudioStream(cameraNumber, highRes);
    }
    for (const QMetaObject::Connection& c : connections)
        disconnect(c);
    connections.clear();
    if (output)
        output->stop();
    buffer.close();
    buffer.buffer().clear();
    playing = false;
}

void TileAudio::receive(QByteArray samples, int sampleSize)
{
    if (!playing || samples.isEmpty() || sampleSize <= 0)
        return;
    if (sampleSize < samples.size())
        samples.truncate(sampleSize);
    QByteArray& data = buffer.buffer();
    // Played bytes go; the backlog is bounded so that a slow or absent
    // output never lets the delay grow: the oldest samples are dropped.
    const qint64 played = buffer.pos();
    if (played > 0) {
        data.remove(0, int(played));
        buffer.seek(0);
    }
    data.append(samples);
    if (data.size() > kBacklogLimit) {
        int excess = data.size() - kBacklogLimit;
        excess = (excess + 3) & ~3;   // whole 16-bit stereo frames
        data.remove(0, qMin(excess, data.size()));
        buffer.seek(0);
    }
}

int TileAudio::backlog() const
{
    if (!buffer.isOpen())
        return 0;
    return int(buffer.size() - buffer.pos());
}
