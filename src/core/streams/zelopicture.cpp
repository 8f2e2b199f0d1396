/*
 * Shows Rgb24 and Rgb32 frames as QImages over the frame's own bytes, with no copy.
 */
#include "streams/zelopicture.h"

#include "streams/zelopicturescaler.h"

QImage ZeloPicture::wrap(const ZeloFrame& frame)
{
    const int w = frame.width();
    const int h = frame.height();
    // These checks repeat the setters' limits, so a frame without buffer or with a zero side gives
    // a null image.
    if (!frame.data() || w <= 0 || h <= 0 || w > ZeloPictureScaler::kMaxEdge || h > ZeloPictureScaler::kMaxEdge)
        return QImage();
    // The frame's setters made sure the rows fit in its buffer.
    const uchar* bytes = frame.data();
    switch (frame.format()) {
    case ZeloFrameFormat::Rgb24:
        // Rgb24 rows are exactly width * 3 bytes, so a 640-wide picture has rows 1920 bytes long.
        return QImage(bytes, w, h, w * 3, QImage::Format_RGB888);
    case ZeloFrameFormat::Rgb32:
        return QImage(bytes, w, h, frame.stride(), QImage::Format_RGB32);
    case ZeloFrameFormat::Jpeg:
    case ZeloFrameFormat::Bytes:
        break;
    }
    return QImage();
}
