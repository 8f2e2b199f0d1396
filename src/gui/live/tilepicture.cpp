#include "live/tilepicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <deque>

namespace {
// Areas below this width scale with the fast transformation.
const int kSmoothScalingMinWidth = 480;

// The largest picture a frame may claim (checked against its byte length).
const int kMaxPictureSide = 8192;

// Recently decoded JPEG frames, by their shared data block: every tile that
// shows a stream gets the same frame, and decodes it only when it is not
// here yet. The cache keeps its frames, so a block cannot be reused while
// listed.
struct DecodedFrame {
    ZeloFrame frame;
    QImage image;
};
std::deque<DecodedFrame>& jpegCache()
{
    static std::deque<DecodedFrame> cache;
    return cache;
}
const size_t kJpegCacheSize = 8;

QImage decodeJpeg(const ZeloFrame& frame)
{
    std::deque<DecodedFrame>& cache = jpegCache();
    for (const DecodedFrame& entry : cache) {
        if (entry.frame.sharesBlockWith(frame))
            return entry.image;
    }
    QImage image;
    if (!frame.data() || frame.length() <= 0)
        return image;
    // The header's picture size is checked before anything is allocated:
    // a camera's frame may claim any size up to 65535 x 65535.
    QBuffer bytes;
    bytes.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(frame.data()), frame.length()));
    bytes.open(QIODevice::ReadOnly);
    QImageReader reader(&bytes, "JPG");
    const QSize size = reader.size();
    if (size.width() <= 0 || size.height() <= 0 || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return image;
    reader.read(&image);
    if (image.isNull())
        return image;
    cache.push_front({frame, image});
    if (cache.size() > kJpegCacheSize)
        cache.pop_back();
    return image;
}

// A 24-bit RGB frame as an image over the frame's own bytes (no copy).
QImage wrapRgb(const ZeloFrame& frame)
{
    const int w = frame.width();
    const int h = frame.height();
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide || !frame.data())
        return QImage();
    if (qint64(w) * 3 * h > frame.length())
        return QImage();
    return QImage(frame.data(), w, h, w * 3, QImage::Format_RGB888);
}

// A picture ready to paint (32-bit RGB, rows `stride` apart) over the
// frame's own bytes, read-only (no copy).
QImage wrapRgb32(const ZeloFrame& frame)
{
    const int w = frame.width();
    const int h = frame.height();
    const int stride = frame.stride();
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide || !frame.data())
        return QImage();
    if (stride < w * 4 || qint64(stride) * h > frame.length())
        return QImage();
    return QImage(static_cast<const uchar*>(frame.data()), w, h, stride, QImage::Format_RGB32);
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

bool TilePicture::showFrame(const ZeloFrame& frame, const QString& format)
{
    QImage image;
    if (frame.layout() == ZeloFrameData::LAYOUT_RGB32)
        image = wrapRgb32(frame);   // made by the stream at this area's size
    else if (format == QLatin1String("JPG"))
        image = decodeJpeg(frame);
    else if (format == QLatin1String("RGB32"))
        image = wrapRgb(frame);
    if (image.isNull())
        return false;
    showVideo(image, frame);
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
