/*
 * Keeps one activity picture per camera and paints them as stacked rows inside a scroll area, with
 * zoom, scrolling, a playback pointer, click-to-play and a menu of window shifts. setActivityData
 * expands each block to 86400 samples and renders it once into a 28800-column picture, and
 * paintEvent scales only the exposed columns of each row. setViewport must be called before
 * setInitialState, which derives the surface width and secondsPerPixel from the viewport width.
 * applyZoom later changes both values, and setHScrollValue turns a scroll position into the left
 * and right times it emits. activityWindowStart anchors every conversion between pixels and times:
 * in pointerColumn, in setHScrollValue and on a click.
 */
#include "playback/activity/activitycore.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

#include "QsLog.h"
#include "common/prompter.h"

namespace {

// Colour table of the activity pictures (8-bit indexed).
enum PictureColour : uchar { White = 0, Red = 1, DarkGreen = 2, Green = 3, Black = 4 };

// While true, blankPicture returns a null image, so renderPicture and zeroedPicture also give null
// pictures.
bool picturesFail = false;

// Builds a white 28800 x 31 indexed picture whose rows 29 and 30 hold the `baseline` colour index.
// It returns null when the failure flag is set or the allocation fails.
QImage blankPicture(uchar baseline)
{
    if (picturesFail)
        return QImage();
    QImage image(ActivityCore::PictureColumns, ActivityCore::PictureHeight, QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    // The pixels hold indices into this table, so its order must match the PictureColour values:
    // index 1 is red, index 3 is light green, and so on.
    image.setColorTable({QColor(Qt::white).rgb(), QColor(Qt::red).rgb(), QColor(Qt::darkGreen).rgb(),
                         QColor(Qt::green).rgb(), QColor(Qt::black).rgb()});
    image.fill(White);
    // The baseline is two pixels thick (rows 29 and 30).
    for (int row = ActivityCore::Baseline - 1; row <= ActivityCore::Baseline; ++row)
        std::memset(image.scanLine(row), baseline, ActivityCore::PictureColumns);
    return image;
}

// The date and time are built from a QDate and a QTime with no time spec, so they are read as
// local time; out-of-range parts give an invalid value.
QDateTime localDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

// Entries 0 to 5 are Back 24, 18, 12, 6, 4 and 2 hours, and entries 6 to 11 are Forward by the
// same steps. Each action emits shiftActivity with the signed hour count.
ActivityCore::ActivityCore(QWidget* parent)
    : QWidget(parent)
{
    const int hours[6] = {24, 18, 12, 6, 4, 2};
    for (int i = 0; i < 6; ++i) {
        const int h = hours[i];
        shiftActions[i] = new QAction(tr("Back %n hours", nullptr, h), this);
        connect(shiftActions[i], &QAction::triggered, this, [this, h] { emit shiftActivity(-h); });
        shiftActions[6 + i] = new QAction(tr("Forward %n hours", nullptr, h), this);
        connect(shiftActions[6 + i], &QAction::triggered, this, [this, h] { emit shiftActivity(h); });
    }
    activityWindowStart = localDateTime(2000, 1, 1, 0, 0, 0);
    leftBoundary = rightBoundary = activityWindowStart;
}

ActivityCore::~ActivityCore() = default;

// For an 800-pixel view this gives a width of 800, 36 picture columns per pixel, a zoom step of
// (36 - 1) / 15 ≈ 2.33 and 108 seconds per pixel. For a view of 40000 pixels the width is clamped
// to 28800 and the zoom step is 0.
void ActivityCore::setInitialState()
{
    // -1 means setViewport was never called with a measured width. The state is then left
    // unchanged.
    if (viewportWidth == -1) {
        Prompter::instance().inform(nullptr, tr("Internal Error"),
                                    tr("Please contact Zelo Labs about Internal Error 'PW=-1'"));
        return;
    }
    // A view wider than the picture shows it at one column per pixel.
    graphWidth = std::clamp(viewportWidth, 1, PictureColumns);
    maxColumnsPerPixel = double(PictureColumns) / graphWidth;
    minColumnsPerPixel = 1.0;
    columnsPerPixel = maxColumnsPerPixel;
    zoomStep = (maxColumnsPerPixel - 1.0) / ZoomNotches;
    secondsPerPixel = double(FullSamples) / graphWidth;
    zoomNotch = 0;
    graphHeight = viewportHeight;
    resizeSurface();
    scrollValue = 0;
    activityWindowStart = localDateTime(2000, 1, 1, 0, 0, 0);
    leftBoundary = rightBoundary = activityWindowStart;
    fullscreenGraphCamera = CameraKey();
}

void ActivityCore::resizeSurface()
{
    // resize() keeps the position the scroll area gave the surface.
    resize(graphWidth, std::max(graphHeight, 1));
}

// Only the label and tile are stored here. A row appears after setActivityData stores a picture,
// because painting walks graphPictures.
void ActivityCore::showActivityForCamera(CameraKey camera, int tile, const QString& label)
{
    cameraLabels[camera] = label;
    cameraTiles[camera] = tile;
}

void ActivityCore::removeActivityForCamera(CameraKey camera, int tile)
{
    graphPictures.remove(camera);
    cameraLabels.remove(camera);
    graphRects.remove(camera);
    pointerBandRects.remove(camera);
    pointerTimes.remove(camera);
    cameraTiles.remove(camera);
    // The sample count is keyed by tile, not by camera, so the tile passed in must be the one the
    // camera used.
    tileSampleCounts.remove(tile);
    if (!graphPictures.isEmpty()) {
        // With three rows left, the height is 3 * 55 + 2 = 167, or the viewport height if that is
        // larger.
        graphHeight = std::max(int(graphPictures.size()) * RowPitch + FirstRowY, viewportHeight);
        resizeSurface();
    } else {
        // With no rows left, the graph returns to its initial state and emits invalid boundary
        // times.
        setInitialState();
        emit boundaryTimesChanged(QDateTime(), QDateTime());
    }
    update();
}

// For example, 7200 samples repeat 12 times each and fill all 86400. 1000 samples repeat 86 times,
// which fills 86000, so the last 400 stay zero. 50000 samples repeat once, leaving 36400 zeros. A
// null or empty block gives all zeros.
QByteArray ActivityCore::expandSamples(const char* data, int length)
{
    if (!data || length <= 0)
        return QByteArray(FullSamples, '\0');
    if (length >= FullSamples)
        return QByteArray(data, length);
    // Zero-filled, so the tail that the repetition does not reach draws nothing.
    QByteArray expanded(FullSamples, '\0');
    const int repeat = FullSamples / length;
    char* out = expanded.data();
    for (int i = 0; i < length; ++i, out += repeat)
        std::memset(out, data[i], size_t(repeat));
    return expanded;
}

QImage ActivityCore::renderPicture(const QByteArray& samples, bool bright)
{
    QImage image = blankPicture(Red);
    if (image.isNull())
        return image;
    const uchar colour = bright ? Green : DarkGreen;
    const int count = samples.size();
    // An 86400-sample block gives 3 samples per column. Blocks shorter than 28800 give one column
    // per sample, and the columns after them stay blank.
    const int group = std::max(1, count / PictureColumns);
    // Samples are read as signed, so bytes above 127 are negative and, after the max with 0, draw
    // only the one-pixel bar.
    const auto* bytes = reinterpret_cast<const signed char*>(samples.constData());
    int column = 0;
    for (int at = 0; at < count; at += group, ++column) {
        // This can happen when the count is not a multiple of 28800: 86401 samples with a group of
        // 3 need 28801 columns.
        if (column >= PictureColumns) {
            QLOG_WARN() << "Activity block of" << count << "samples is longer than the graph; the rest is dropped";
            break;
        }
        const int end = std::min(count, at + group);
        int h = 0;
        for (int s = at; s < end; ++s)
            h = std::max(h, int(bytes[s]));
        h = std::min(h, MaxBar);
        // A bar of height h covers rows 30 - h to 30; height 0 is one pixel.
        for (int row = Baseline - h; row <= Baseline; ++row)
            image.scanLine(row)[column] = colour;
    }
    return image;
}

void ActivityCore::setPicturesFailForTesting(bool fail)
{
    picturesFail = fail;
}

QImage ActivityCore::zeroedPicture()
{
    return blankPicture(Black);
}

void ActivityCore::setActivityData(CameraKey camera, int tile, int length, int kind, const char* data, int year,
                                   int month, int day, int hour, int minute, int second, int brightBars)
{
    // Only kind 1 is drawn. Other kinds, a null block or an empty block are ignored without any
    // change to state.
    if (kind != 1 || !data || length < 1)
        return;
    // wheelEvent reads this count to decide whether the tile still needs a full-resolution
    // request.
    tileSampleCounts[tile] = length;

    const QDateTime start = localDateTime(year, month, day, hour, minute, second);
    bool windowChanged = true;
    // The first picture always counts as a window change, so the boundaries get emitted at least
    // once.
    if (!graphPictures.isEmpty())
        windowChanged = activityWindowStart != start;
    activityWindowStart = start;

    QImage image = renderPicture(expandSamples(data, length), brightBars != 0);
    // The window start and sample count are already updated at this point, but the camera keeps
    // whatever picture it had before.
    if (image.isNull()) {
        // Raised by data arriving: it waits for any box that is up.
        const QString title = tr("Memory Allocation Failure");
        const QString text = tr("Out of memory. Please restart ZV playback tool!");
        Prompter::whenIdle(this, [title, text] { Prompter::instance().inform(nullptr, title, text); });
        return;
    }
    graphPictures[camera] = image;

    graphHeight = std::max(int(graphPictures.size()) * RowPitch + FirstRowY, viewportHeight);
    resizeSurface();
    // Re-emits the left and right times for the new window at the current scroll position.
    if (windowChanged)
        setHScrollValue(scrollValue);
    update();
}

// Cameras without a picture are left alone. A zeroed picture keeps the row visible, with a black
// baseline and no bars.
void ActivityCore::zeroOutActivityData(CameraKey camera, int /*tile*/)
{
    auto it = graphPictures.find(camera);
    if (it == graphPictures.end())
        return;
    it.value() = zeroedPicture();
    update();
}

void ActivityCore::zeroOutAllActivityData()
{
    for (auto it = graphPictures.begin(); it != graphPictures.end(); ++it)
        it.value() = zeroedPicture();
    update();
}

// For example, with 108 seconds per pixel, a time 3600 s after the window start falls in column
// 33. Invalid times and times outside seconds 0 to 86399 give -1.
int ActivityCore::pointerColumn(const QDateTime& t) const
{
    const qint64 s = activityWindowStart.secsTo(t);
    if (!t.isValid() || s < 0 || s >= FullSamples)
        return -1;
    return int(double(s) / secondsPerPixel);
}

void ActivityCore::setPlaybackTime(CameraKey camera, int /*tile*/, int year, int month, int day, int hour, int minute,
                                   int second)
{
    const QDateTime t = localDateTime(year, month, day, hour, minute, second);
    bool firstTime = false;
    // In synchronous mode the time is stored for every camera that has a picture, and firstTime is
    // set if any of them lacked a pointer. Otherwise only this camera is updated.
    auto store = [&] {
        if (synchronousMode) {
            for (auto it = graphPictures.cbegin(); it != graphPictures.cend(); ++it) {
                firstTime = firstTime || !pointerTimes.contains(it.key());
                pointerTimes[it.key()] = t;
            }
        } else {
            firstTime = !pointerTimes.contains(camera);
            pointerTimes[camera] = t;
        }
    };
    // The repaint happens only when the pointer first appears or moves to another column. At 108
    // seconds per pixel, a time that advances by one second repaints about once every 108 calls.
    if (pointerTimes.contains(camera)) {
        const int before = pointerColumn(pointerTimes.value(camera));
        store();
        if (firstTime || before != pointerColumn(t))
            update();
    } else if (graphPictures.contains(camera)) {
        store();
        const qint64 s = activityWindowStart.secsTo(t);
        if (firstTime || (s >= 0 && s < FullSamples))
            update();
    }
}

// With 108 seconds per pixel and an 800-pixel view, scroll value 0 gives the window start as the
// left time and start + 86400 s as the right time.
void ActivityCore::setHScrollValue(int value)
{
    scrollValue = value;
    const qint64 left = qint64(value * secondsPerPixel);
    leftBoundary = activityWindowStart.addSecs(left);
    rightBoundary = activityWindowStart.addSecs(left + qint64(secondsPerPixel * viewportWidth));
    emit boundaryTimesChanged(leftBoundary, rightBoundary);
}

void ActivityCore::setFullscreenCam(CameraKey camera, bool on)
{
    // An invalid key means every row is shown.
    fullscreenGraphCamera = on ? camera : CameraKey();
    update();
}

// This tile is the one sent with playVideoFrom when a row is clicked.
void ActivityCore::changeTilenum(CameraKey camera, int tile)
{
    cameraTiles[camera] = tile;
}

// Rows are placed in key order at y = 2, 57, 112 and so on. Each has 31 rows of bars with an
// 8-pixel band directly below them. In fullscreen only that camera is placed, at y = 2. The rects
// of skipped cameras are left as they were.
void ActivityCore::layoutRows()
{
    int y = FirstRowY;
    for (auto it = graphPictures.cbegin(); it != graphPictures.cend(); ++it) {
        const CameraKey camera = it.key();
        if (fullscreenGraphCamera.isValid() && camera != fullscreenGraphCamera)
            continue;
        graphRects[camera] = QRect(0, y, graphWidth, PictureHeight);
        pointerBandRects[camera] = QRect(0, y + PictureHeight, graphWidth, BandHeight);
        y += RowPitch;
    }
}

void ActivityCore::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect();
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(text);
    painter.setBrush(QBrush(Qt::lightGray));

    layoutRows();
    for (auto it = graphPictures.cbegin(); it != graphPictures.cend(); ++it) {
        const CameraKey camera = it.key();
        if (fullscreenGraphCamera.isValid() && camera != fullscreenGraphCamera)
            continue;
        const QRect bars = graphRects.value(camera);
        const QRect band = pointerBandRects.value(camera);
        const int y = bars.top();
        // A row is skipped when none of its 55 pixels overlap the exposed area.
        if (y > exposed.bottom() || y + RowPitch <= exposed.top())
            continue;

        // Only the columns of the exposed area are scaled from the picture.
        const QRect target = bars.intersected(exposed);
        if (!target.isEmpty()) {
            // For example, at width 800 the scale is 36, so exposed x values 100 to 199 take
            // picture columns 3600 to 7199.
            const double scale = double(PictureColumns) / graphWidth;
            const QRectF source(target.left() * scale, target.top() - y, target.width() * scale, target.height());
            painter.drawImage(QRectF(target), it.value(), source);
        }

        painter.drawRect(band);

        const int x = pointerColumn(pointerTimes.value(camera));
        if (x >= 0) {
            painter.setPen(Qt::cyan);
            painter.drawLine(x, y, x, y + PictureHeight);
            // The marker is 10 pixels wide and centred on the pointer. It is shifted right at x <
            // 5 and clipped at the right edge: x = 797 on a width of 800 gives left 792 and width
            // 8.
            const int left = std::max(0, x - 5);
            const int width = std::min(10, graphWidth - left);
            painter.setBrush(QBrush(Qt::cyan));
            painter.drawRoundedRect(QRect(left, y + PictureHeight, width, BandHeight), 25, 25, Qt::RelativeSize);
            painter.setBrush(QBrush(Qt::lightGray));
            painter.setPen(text);
        }

        // The label repeats once per view width so it is seen wherever the view is.
        const QString label = cameraLabels.value(camera);
        const int step = std::max(1, viewportWidth);
        for (int lx = 0; lx < graphWidth; lx += step) {
            // Only the copies that start near the exposed area are drawn.
            if (lx + step < exposed.left() || lx > exposed.right())
                continue;
            painter.drawText(lx, y + LabelOffset, label);
        }
    }
}

// In fullscreen every point maps to the fullscreen camera. Otherwise the bar rects are checked
// first, then the bands. Points in the label gap give an invalid key.
CameraKey ActivityCore::cameraAt(const QPoint& pos) const
{
    if (fullscreenGraphCamera.isValid())
        return fullscreenGraphCamera;
    for (auto it = graphRects.cbegin(); it != graphRects.cend(); ++it) {
        if (graphPictures.contains(it.key()) && it.value().contains(pos))
            return it.key();
    }
    for (auto it = pointerBandRects.cbegin(); it != pointerBandRects.cend(); ++it) {
        if (graphPictures.contains(it.key()) && it.value().contains(pos))
            return it.key();
    }
    return CameraKey();
}

void ActivityCore::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        graphPressPosition = event->pos();
}

// A click counts only when the left button is pressed and released at the same position, so drags
// play nothing.
void ActivityCore::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->pos() != graphPressPosition)
        return;
    // The rects are otherwise refreshed only when painting, so they are recomputed here before the
    // hit test.
    layoutRows();
    const CameraKey camera = cameraAt(event->pos());
    if (!camera.isValid())
        return;
    // For example, x = 400 at 108 seconds per pixel gives 43200 s, which is noon of the window.
    // The result is clamped to seconds 0 to 86399.
    const qint64 s = std::clamp<qint64>(qint64(event->pos().x() * secondsPerPixel), 0, FullSamples - 1);
    const QDateTime t = activityWindowStart.addSecs(s);
    // An unknown tile is sent as -1.
    emit playVideoFrom(camera, cameraTiles.value(camera, -1), t.date().year(), t.date().month(), t.date().day(),
                       t.time().hour(), t.time().minute(), t.time().second());
}

void ActivityCore::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void ActivityCore::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
}

// With an 800-pixel view, notch 3 gives 36 - 3 * 2.33 = 29 columns per pixel. That makes the width
// int(28800 / 29) = 993 and about 87 seconds per pixel. Notch 15 gives a width of 28800 and 3
// seconds per pixel. The width never drops below the view width, capped at 28800.
void ActivityCore::applyZoom(int notch)
{
    zoomNotch = notch;
    // The last notch lands exactly on one column per pixel.
    columnsPerPixel =
        notch >= ZoomNotches ? minColumnsPerPixel : std::max(minColumnsPerPixel, maxColumnsPerPixel - notch * zoomStep);
    graphWidth = std::clamp(int(PictureColumns / columnsPerPixel), std::min(viewportWidth, PictureColumns),
                            PictureColumns);
    secondsPerPixel = double(FullSamples) / graphWidth;
    graphHeight = std::max(graphHeight, viewportHeight);
    resizeSurface();
    update();
}

void ActivityCore::wheelEvent(QWheelEvent* event)
{
    // The event is accepted even when it is ignored, so the scroll area does not scroll with the
    // wheel.
    event->accept();
    if (graphPictures.isEmpty() || viewportWidth < 1)
        return;
    // The first zoom asks once for full resolution.
    for (auto it = tileSampleCounts.begin(); it != tileSampleCounts.end(); ++it) {
        if (it.value() < FullSamples) {
            it.value() = FullSamples;
            emit getActivityGraphData(it.key(), FullSamples);
        }
    }
    // Each notch is 120 units and upward turns zoom in. Deltas under one notch round to zero and
    // are dropped by the equality check below.
    const int notches = event->angleDelta().y() / 120;
    const int notch = std::clamp(zoomNotch + notches, 0, ZoomNotches);
    if (notch == zoomNotch)
        return;

    // This keeps the time under the mouse under it. x is in surface coordinates, and offset is the
    // mouse position within the view. For example, at 108 seconds per pixel with scroll 0, x = 400
    // is 43200 s. After zooming to about 87 seconds per pixel, that time sits at about 496, so the
    // new scroll value is 96.
    const int x = int(event->position().x());
    const double mouseSeconds = x * secondsPerPixel;
    const int offset = x - scrollValue;

    applyZoom(notch);
    // This recomputes the boundaries for the new scale even if the scroll bar value ends up
    // unchanged, since the scroll bar emits no change signal then.
    setHScrollValue(scrollValue);

    const int target = int(mouseSeconds / secondsPerPixel) - offset;
    // ActivitySA sets the scroll bar to this value, and its change signal calls setHScrollValue
    // again.
    emit setXDisplacement(target <= 0 ? 0 : std::min(target, graphWidth - viewportWidth));
}

QMenu* ActivityCore::createContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(tr("Actions"), parent);
    const bool enabled = !graphPictures.isEmpty();
    // Back 2 ... Back 24, then Forward 2 ... Forward 24.
    for (int i = 5; i >= 0; --i) {
        // The actions belong to this widget, so they outlive every menu they are added to.
        shiftActions[i]->setEnabled(enabled);
        menu->addAction(shiftActions[i]);
    }
    menu->addSeparator();
    for (int i = 11; i >= 6; --i) {
        shiftActions[i]->setEnabled(enabled);
        menu->addAction(shiftActions[i]);
    }
    return menu;
}

void ActivityCore::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is a child: should the graph go while it is open, the menu
    // went with it.
    QPointer<QMenu> menu = createContextMenu(this);
    Prompter::instance().menu(menu, event->globalPos());
    // Deleting through a null QPointer does nothing.
    delete menu.data();
}
