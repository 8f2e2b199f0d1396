#ifndef ZELOPICTURE_H
#define ZELOPICTURE_H

#include <QImage>

#include "streams/zeloframe.h"

// Pictures of frames as images, for whoever reads the pixels (painting,
// ePTZ cropping, icons). Any thread.
namespace ZeloPicture {

// The picture of an Rgb24 or Rgb32 frame as a read-only image over the
// frame's own bytes (no copy): Format_RGB888 or Format_RGB32. It is good
// while the frame is held. A null image for a frame of any other format
// (a Jpeg one is decoded first: ZeloJpegDecoder) and for a picture with a
// side of 0 or above ZeloPictureScaler::kMaxEdge (no producer makes
// one).
QImage wrap(const ZeloFrame& frame);

} // namespace ZeloPicture

#endif // ZELOPICTURE_H
