#ifndef TILEPICTURE_H
#define TILEPICTURE_H

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "streams/zeloframe.h"

// The picture area of a tile. As a label it draws its box and whatever the
// tile puts in it (black, the broken-stream picture, the loading
// animation); while video is shown it paints the picture over its contents
// straight from the frame's bytes. A new picture repaints the contents
// only: the box stays as painted. A JPEG frame shared by several tiles is
// decoded once.
//
// GUI thread only.
class TilePicture : public QLabel
{
    Q_OBJECT
public:
    explicit TilePicture(QWidget* parent = nullptr);

    // Shows the picture `frame` holds, as its format says; false when it
    // holds none (no picture format, or bytes that are no picture).
    bool showFrame(const ZeloFrame& frame);
    // Black, or the broken-stream picture.
    void showBlank();
    void showBroken();
    // The colour of the box (a style sheet colour name).
    void setBoxColour(const QString& colour);

    // Shows `image` from now on; `frame` owns the bytes the image wraps and
    // is kept while the image is shown.
    void showVideo(const QImage& image, const ZeloFrame& frame);
    // Shows the label's own contents again and lets the picture go.
    void clearVideo();
    bool isVideoShown() const { return videoShown; }
    // A copy of the picture shown (null while no video is shown): the frame
    // it is painted from is written again once it is no longer shown (a
    // stream's pictures are recycled), so a snapshot gets bytes of its own.
    QImage videoImage() const { return videoShown ? shownImage.copy() : QImage(); }
    // What the area shows, for a snapshot: the video picture (a copy, as
    // above) while video is shown, else the label's contents as drawn.
    QPixmap snapshot();
    // Pictures painted since construction.
    int framesPainted() const { return paintedCount; }

signals:
    // The area changed size (the stream is told the new picture size).
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ZeloFrame shownFrame;
    QImage shownImage;
    QImage paintImage;   // shownImage as the painter draws it fastest
    bool videoShown = false;
    int paintedCount = 0;
};

#endif // TILEPICTURE_H
