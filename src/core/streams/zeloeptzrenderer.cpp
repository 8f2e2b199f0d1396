/*
 * Cuts a stream's frames to the ePTZ crop and tracks which resolution ePTZ asks the recorder for.
 * enable resets the crop and records the resolutions. crop passes whole-picture frames through or
 * calls render. render takes an RGB888 image from rgbImage, cuts the rectangle the settings give
 * in percent, and re-encodes it as JPEG for a JPEG source, else copies it into tight RGB rows.
 */
#include "streams/zeloeptzrenderer.h"

#include <QBuffer>
#include <QByteArray>

#include <cstring>

#include "QsLog.h"
#include "base/zeloenum.h"
#include "streams/zelojpegdecoder.h"
#include "streams/zelopicture.h"

using namespace ZeloEnum;

ZeloEptzRenderer::ZeloEptzRenderer(QObject* settingsParent, const QString& logPrefix, const QString& logName)
    : eptzSettings(settingsParent), prefix(logPrefix), name(logName)
{
}

// Turning on at a low resolution, say 1, asks for RES_HIGH from 1. Turning off asks to go back to
// resolutionBefore, unless ePTZ never went on or that resolution is already in force.
std::optional<ZeloEptzRenderer::ResolutionSwitch> ZeloEptzRenderer::enable(bool on, int current, bool high)
{
    ePTZSettings defaults;
    defaults.active = on;
    eptzSettings.setEPTZSettings(defaults);
    if (on) {
        resolutionBefore = current;
        if (high) {
            inForce = current;
            return std::nullopt;
        }
        inForce = RES_HIGH;
        return ResolutionSwitch{RES_HIGH, current};
    }
    const int before = resolutionBefore;
    if (before < 0 || before == inForce)
        return std::nullopt;
    // inForce takes the resolution from before; the value it held becomes the switch's origin.
    const int was = inForce.exchange(before);
    return ResolutionSwitch{before, was};
}

ZeloFrame ZeloEptzRenderer::crop(const ZeloFrame& frame) const
{
    if (eptzSettings.getEPTZSettings().isWholePicture())
        return frame;
    return render(frame);
}

QImage ZeloEptzRenderer::rgbImage(const ZeloFrame& frame) const
{
    if (!frame.data() || frame.length() <= 0) {
        QLOG_ERROR() << prefix << name << "empty video frame stored in last frame! failed to generate ePTZ.";
        return QImage();
    }
    ZeloFrame picture = frame;
    if (frame.format() == ZeloFrameFormat::Jpeg)
        picture = ZeloJpegDecoder::forThisThread().decode(frame, QSize());
    const QImage image = ZeloPicture::wrap(picture);
    if (image.isNull()) {
        QLOG_ERROR() << prefix << name << "ePTZ: unknown input video frame format to convert it to RGB88";
        return image;
    }
    if (image.format() == QImage::Format_RGB888 && picture.sharesBlockWith(frame))
        return image;   // over the caller's frame, which the caller holds
    return image.convertToFormat(QImage::Format_RGB888);
}

ZeloFrame ZeloEptzRenderer::render(const ZeloFrame& frame) const
{
    const QImage image = rgbImage(frame);
    if (!image.isNull()) {
        const ePTZSettings es = eptzSettings.getEPTZSettings();
        const int W = image.width();
        const int H = image.height();
        // Percent to pixels, e.g. W=1920, x1=25, x2=75: left=480, cw=1440-480=960.
        const int left = W * es.x1 / 100;
        const int top = H * es.y1 / 100;
        // An inverted crop clamps to zero, which skips both branches below and ends at the error
        // log with an empty frame.
        const int cw = qMax(W * es.x2 / 100 - left, 0);
        const int ch = qMax(H * es.y2 / 100 - top, 0);
        const bool jpeg = frame.format() == ZeloFrameFormat::Jpeg;
        if (cw > 0 && ch > 0 && jpeg) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (image.copy(left, top, cw, ch).save(&buffer, "JPEG")) {
                ZeloFrame out(bytes.size(), FRAME_VIDEO);
                out.copyData(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
                out.setSize(cw, ch);
                // When the picture cannot be set, this falls through to the warning and then the
                // error, returning an empty frame.
                if (out.setJpegPicture())
                    return out;
            }
            QLOG_WARN() << prefix << name << "ePTZ: unable to convert Jpeg image from RGB image";
        } else if (cw > 0 && ch > 0) {
            // Tight rows, as the decoder writes them.
            ZeloFrame out(cw * ch * 3, FRAME_VIDEO);
            if (out.data()) {
                // QImage rows may be padded, so each row is copied on its own from byte left*3 of
                // scan line top+y.
                for (int y = 0; y < ch; ++y)
                    std::memcpy(out.data() + size_t(y) * cw * 3, image.constScanLine(top + y) + left * 3,
                                size_t(cw) * 3);
                if (out.setRgb24Picture(cw, ch))
                    return out;
            }
        }
    }
    QLOG_ERROR() << prefix << name << "unable to process input video frames! failed to generate ePTZ image";
    return ZeloFrame();
}
