#include "live/tilepicture.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
// Areas below this width scale with the fast transformation.
const int kSmoothScalingMinWidth = 480;
} // namespace

TilePicture::TilePicture(QWidget* parent) : QLabel(parent) {}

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
