#include "live/tilepicture.h"

#include <QPaintEvent>
#include <QPainter>

#include <deque>

#include "streams/zelojpegdecoder.h"
#include "streams/zelopicture.h"

namespace {
// Areas below this width scale with the fast transformation.
const int kSmoothScalingMinWidth = 480;

// Recently decoded JPEG frames, by their shared data block: every tile that
// shows a stream gets the same frame, and decodes it only when it is not
// here yet. The cache keeps its frames, so a block cannot be reused while
// listed.
struct DecodedFrame {
    ZeloFrame jpeg;
    ZeloFrame picture;   // Rgb32, the JPEG picture at its own size
};
std::deque<DecodedFrame>& jpegCache()
{
    static std::deque<DecodedFrame> cache;
    return cache;
}
const size_t kJpegCacheSize = 8;

// The picture of a Jpeg frame, decoded on this (the GUI) thread; a frame
// without buffer when the bytes are no picture.
ZeloFrame decodeJpeg(const ZeloFrame& frame)
{
    std::deque<DecodedFrame>& cache = jpegCache();
    for (const DecodedFrame& entry : cache) {
        if (entry.jpeg.sharesBlockWith(frame))
            return entry.picture;
    }
    const ZeloFrame picture = ZeloJpegDecoder::forThisThread().decode(frame, QSize());
    if (!picture.data())
        return picture;
    cache.push_front({frame, picture});
    if (cache.size() > kJpegCacheSize)
        cache.pop_back();
    return picture;
}

} // namespace

TilePicture::TilePicture(QWidget* parent) : QLabel(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(5);
    setBoxColour(QStringLiteral("gray"));
    setBackgroundRole(QPalette::Base);
    setScaledContents(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(20, 15);
    showBlank();
}

bool TilePicture::showFrame(const ZeloFrame& frame)
{
    // Live pictures come as Rgb32 frames made by the stream at this area's
    // size; a JPEG picture is decoded here (no size told yet, an ePTZ crop,
    // an IP camera), a 24-bit one is shown as it is.
    const ZeloFrame picture = frame.format() == ZeloFrameFormat::Jpeg ? decodeJpeg(frame) : frame;
    const QImage image = ZeloPicture::wrap(picture);
    if (image.isNull())
        return false;
    showVideo(image, picture);
    return true;
}

void TilePicture::showBlank()
{
    clearVideo();
    QPixmap black(32, 32);
    black.fill(Qt::black);
    setPixmap(black);
}

void TilePicture::showBroken()
{
    clearVideo();
    setPixmap(QPixmap(QStringLiteral(":/brokenStream.png")));
}

void TilePicture::setBoxColour(const QString& colour)
{
    setStyleSheet(QStringLiteral("color:%1").arg(colour));
}

void TilePicture::showVideo(const QImage& image, const ZeloFrame& frame)
{
    shownFrame = frame;
    shownImage = image;
    paintImage = QImage();
    if (!videoShown) {
        // The box and the picture cover the whole area: nothing beneath
        // needs painting first.
        videoShown = true;
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        clear();   // drops the broken-stream picture or the animation (and repaints all)
    }
    update(contentsRect());
}

void TilePicture::clearVideo()
{
    videoShown = false;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    shownImage = QImage();
    paintImage = QImage();
    shownFrame = ZeloFrame();
}

QPixmap TilePicture::snapshot()
{
    if (videoShown)
        return QPixmap::fromImage(videoImage());
    return grab(contentsRect());
}

void TilePicture::paintEvent(QPaintEvent* event)
{
    const bool video = videoShown && !shownImage.isNull();
    // The box is drawn only when the region reaches it.
    if (!video || !contentsRect().contains(event->rect()))
        QLabel::paintEvent(event);
    if (!video)
        return;
    QPainter painter(this);
    const QRect target = contentsRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() >= kSmoothScalingMinWidth);
    // Live pictures come ready to paint at this size (the painter only
    // copies them). The raster engine scales only 32-bit pictures directly;
    // a 24-bit frame (ePTZ, no size told yet) is converted here, once per
    // picture.
    if (paintImage.isNull())
        paintImage = shownImage.format() == QImage::Format_RGB888 ? shownImage.convertToFormat(QImage::Format_RGB32)
                                                                  : shownImage;
    painter.drawImage(target, paintImage);
    ++paintedCount;
}

void TilePicture::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    emit resized();
}
