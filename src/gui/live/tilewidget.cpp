#include "live/tilewidget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <deque>

#include "QsLog.h"
#include "recorders/dvrstream.h"
#include "recorders/recorderdirectory.h"
#include "preferences/liveoptions.h"
#include "common/prompter.h"
#include "live/ptzdialog.h"
#include "live/tileaudio.h"
#include "live/tileowner.h"
#include "live/tileplayback.h"
#include "live/tilenotices.h"
#include "live/tileptz.h"
#include "live/toolcontainerwidget.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

namespace {
int loginPollMs = 100;

// Tiles below this width scale with the fast transformation.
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
        if (entry.frame.d == frame.d)
            return entry.image;
    }
    QImage image;
    if (!frame.d->data || frame.d->length <= 0)
        return image;
    // The header's picture size is checked before anything is allocated:
    // a camera's frame may claim any size up to 65535 x 65535.
    QBuffer bytes;
    bytes.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(frame.d->data), frame.d->length));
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
    const int w = frame.d->width;
    const int h = frame.d->height;
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide || !frame.d->data)
        return QImage();
    if (qint64(w) * 3 * h > frame.d->length)
        return QImage();
    return QImage(frame.d->data, w, h, w * 3, QImage::Format_RGB888);
}

// A picture ready to paint (32-bit RGB, rows `stride` apart) over the
// frame's own bytes, read-only (no copy).
QImage wrapRgb32(const ZeloFrame& frame)
{
    const int w = frame.d->width;
    const int h = frame.d->height;
    const int stride = frame.d->stride;
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide || !frame.d->data)
        return QImage();
    if (stride < w * 4 || qint64(stride) * h > frame.d->length)
        return QImage();
    return QImage(static_cast<const uchar*>(frame.d->data), w, h, stride, QImage::Format_RGB32);
}

} // namespace

// The picture area: the label draws its frame and any pixmap or animation;
// a video picture is painted over the contents from the frame's bytes.
class TilePicture : public QLabel
{
public:
    explicit TilePicture(TileWidget* tile) : QLabel(tile), tile(tile) {}
    bool videoShown = false;
    // While video is shown the frame and the picture cover the whole area:
    // nothing beneath needs painting first.
    void setVideoShown(bool shown)
    {
        videoShown = shown;
        setAttribute(Qt::WA_OpaquePaintEvent, shown);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!videoShown || tile->shownImage.isNull())
            return;
        QPainter painter(this);
        const QRect target = contentsRect();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() >= kSmoothScalingMinWidth);
        // Live pictures come ready to paint at this size (the painter only
        // copies them). The raster engine scales only 32-bit pictures
        // directly; a 24-bit frame (ePTZ, no size told yet) is converted once
        // here, per painted frame, straight from its bytes.
        if (tile->paintImage.isNull())
            tile->paintImage = tile->shownImage.format() == QImage::Format_RGB888
                                   ? tile->shownImage.convertToFormat(QImage::Format_RGB32)
                                   : tile->shownImage;
        painter.drawImage(target, tile->paintImage);
        ++tile->paintedCount;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        tile->reportDisplaySize();
    }

private:
    TileWidget* tile;
};

TileWidget::TileWidget(QWidget* parent) : QWidget(parent), tileId(QUuid::createUuid())
{
    LiveOptions::initResources();
    owner = dynamic_cast<TileOwner*>(parent);
    setAcceptDrops(true);

    TilePicture* picture = new TilePicture(this);
    imageLabel = picture;
    imageLabel->setFrameShape(QFrame::Box);
    imageLabel->setFrameShadow(QFrame::Plain);
    imageLabel->setLineWidth(5);
    imageLabel->setStyleSheet(QStringLiteral("color:gray"));
    imageLabel->setBackgroundRole(QPalette::Base);
    imageLabel->setScaledContents(true);
    imageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    imageLabel->setMinimumSize(20, 15);
    setBlankBackground();

    QHBoxLayout* nameBar = new QHBoxLayout;
    nameBar->setContentsMargins(0, 0, 0, 0);
    nameLabel = new QLabel(this);
    nameLabel->setTextFormat(Qt::PlainText);
    QFont font = nameLabel->font();
    font.setPointSize(10);
    nameLabel->setFont(font);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameLabel->setStyleSheet(QStringLiteral("QLabel{background:gray}"));
    audioButton = new QPushButton(this);
    audioButton->setIcon(QIcon(QStringLiteral(":/mute.png")));
    audioButton->hide();
    audioButton->setMaximumSize(25, 12);
    audioButton->setStyleSheet(QStringLiteral("QPushButton{background-color:white}"));
    connect(audioButton, &QPushButton::clicked, this, &TileWidget::audioButtonClicked);
    nameBar->addWidget(nameLabel);
    nameBar->addWidget(audioButton);

    QVBoxLayout* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(imageLabel);
    box->addLayout(nameBar);
    setLayout(box);

    playbackCtl = new TilePlayback(this);
    ptz = new TilePtz(this, tileId.toString());
    audio = new TileAudio(this);
    connect(audio, &TileAudio::networkError, this, [this] {
        QLOG_ERROR() << "Audio network error!!!";
        stopAudioStream(tileNumber, cameraNumber, highResolution, 0);
    });

    loadingMovie = new QMovie(QStringLiteral(":/loading.gif"));
        loginTimer = new QTimer(this);
    connect(loginTimer, &QTimer::timeout, this, [this] {
        if (!waitingForLogin) {
            loginTimer->stop();
            return;
        }
        if (tileVisible && ready()) {
            loginTimer->stop();
            proxyFixed();
        }
    });
}

TileWidget::~TileWidget()
{
    // Owners may be half destroyed by now: nothing reaches them any more.
    blockSignals(true);
    stopLoginWait();
    ptz->finish();
    if (audio->isPlaying())
        stopAudioStream(tileNumber, cameraNumber, highResolution, 0);
    // Every occupied tile gives its stream back, started or not, and a
    // setup still unanswered is closed on the recorder.
    if (isOccupied())
        closeStream();
    disconnectProxy();
    delete loadingMovie;
}

QSize TileWidget::sizeHint() const
{
    return QSize(48, 27);
}

QSize TileWidget::minimumSizeHint() const
{
    return QSize(16, 9);
}

int TileWidget::heightForWidth(int w) const
{
    return w * 9 / 16;
}

void TileWidget::setLoginPollMs(int ms)
{
    loginPollMs = ms > 0 ? ms : 100;
}

QRect TileWidget::pictureArea() const
{
    const QRect inner = imageLabel->contentsRect();
    return QRect(imageLabel->mapTo(this, inner.topLeft()), inner.size());
}

QString TileWidget::tileMimeType()
{
    return QStringLiteral("application/x-zelo-tile");
}

// --- queries -----------------------------------------------------------------

bool TileWidget::ready() const
{
    return dvrProxy && dvrProxy->ready;
}

bool TileWidget::isConnected() const
{
    return ready() && !isOffline && !isRemoved;
}

bool TileWidget::isLive() const
{
    return !(tileState & TILE_STATE_PLAYBACK) || (tileState & TILE_STATE_LIVE);
}

bool TileWidget::isVideoDisplayed() const
{
    return isOccupied() && isConnected() && streamStarted;
}

bool TileWidget::isAudioPlaying() const
{
    return audio->isPlaying();
}

bool TileWidget::streamUnderConstruction(DvrProxy* p) const
{
    return p && p == dvrProxy && (setupPending || playbackCtl->contextPending);
}

bool TileWidget::isCameraOnline() const
{
    return dvrProxy && isOccupied() && dvrProxy->cameraStatus(cameraNumber) == CAM_STATUS_ONLINE;
}

QPixmap TileWidget::getPixmap() const
{
    if (!pictureShown)
        return QPixmap();
    if (static_cast<TilePicture*>(imageLabel)->videoShown && !shownImage.isNull())
        return QPixmap::fromImage(shownImage);
    return imageLabel->grab(imageLabel->contentsRect());
}

QString TileWidget::getCameraName() const
{
    return dvrProxy ? dvrProxy->cameraName(cameraNumber) : QString();
}

QString TileWidget::cameraNameText() const
{
    return getCameraName();
}

QString TileWidget::getTileName() const
{
    if (!dvrProxy)
        return QString();
    return dvrProxy->deviceName + QLatin1Char('_') + getCameraName();
}

QString TileWidget::nameText() const
{
    return nameLabel->text();
}

DvrProxy::StreamResolution TileWidget::resolution() const
{
    return highResolution ? DvrProxy::STREAM_RES_HIGH : DvrProxy::STREAM_RES_LOW;
}

// --- presentation --------------------------------------------------------------

void TileWidget::setTileStatusTip(const QString& tip)
{
    const QString before = statusTip();
    setStatusTip(tip);
    if (tip == before || before.isEmpty())
        return;
    // Qt shows a widget's tip when the pointer enters it and leaves it up
    // until the pointer moves on.
    auto* main = qobject_cast<QMainWindow*>(window());
    QStatusBar* bar = main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (bar && bar->currentMessage() == before) {
        QStatusTipEvent event(tip);
        QCoreApplication::sendEvent(main, &event);
    }
}

void TileWidget::setLabel(QString text)
{
    nameLabel->setText(text);
    setTileStatusTip(text);
    labelHasText = !text.isEmpty();
    nameLabel->setVisible(nameBarShown && labelHasText);
}

void TileWidget::setNameWithSuffix(const QString& suffix)
{
    if (!dvrProxy)
        return;
    setLabel(dvrProxy->deviceName + QStringLiteral(": ") + getCameraName() + suffix);
}

void TileWidget::updateName()
{
    if (!dvrProxy)
        return;
    setNameWithSuffix(getModeString());
}

QString TileWidget::getModeString() const
{
    if (tileState & TILE_STATE_CAMERA_REMOVED)
        return tr(" CAMERA REMOVED");
    if (tileState & TILE_STATE_PLAYBACK_ERROR)
        return tr(" ... connecting");
    if ((tileState & 9) == 1)
        return tr(" (LIVE)");
    if (tileState & TILE_STATE_PLAYBACK) {
        switch (playbackCtl->displayedSpeed) {
        case DSPEED_STOPPED: return tr(" (STOP)");
        case DSPEED_NORMAL: return tr(" (PLAY)");
        case DSPEED_HALF: return tr(" (1/2)");
        case DSPEED_QUARTER: return tr(" (1/4)");
        case DSPEED_EIGHTH: return tr(" (1/8)");
        case DSPEED_SIXTEENTH: return tr(" (1/16)");
        default: return tr(" (%1)").arg(playbackCtl->displayedSpeed);
        }
    }
    if (tileState & TILE_STATE_CAMERA_OFFLINE)
        return tr(" CAMERA OFFLINE");
    return QStringLiteral(" ");
}

void TileWidget::showNameBar(bool show)
{
    nameBarShown = show;
    nameLabel->setVisible(show && labelHasText);
}

void TileWidget::showAudioIcon(bool show)
{
    audioIconShown = show;
    audioButton->setIcon(QIcon(QStringLiteral(":/mute.png")));
    audioButton->setVisible(show);
}

void TileWidget::showPTZIcon(bool show)
{
    ptzIconShown = show;
}

void TileWidget::applyFrameStyle()
{
    const char* colour = selected ? "yellow" : "gray";
    imageLabel->setStyleSheet(QStringLiteral("color:%1").arg(QLatin1String(colour)));
    nameLabel->setStyleSheet(QStringLiteral("QLabel{background:%1}").arg(QLatin1String(colour)));
}

void TileWidget::setSelected(bool select)
{
    selected = select;
    applyFrameStyle();
}

void TileWidget::toggleSelection()
{
    setSelected(!selected);
}

void TileWidget::temporaryHighlight(bool on, int colour)
{
    if (!on) {
        applyFrameStyle();
        return;
    }
    const char* name = nullptr;
    switch (colour) {
    case TILE_HIGHLIGHT_RED: name = "red"; break;
    case TILE_HIGHLIGHT_GREEN: name = "green"; break;
    case TILE_HIGHLIGHT_BLUE: name = "blue"; break;
    default: return;
    }
    imageLabel->setStyleSheet(QStringLiteral("color:%1").arg(QLatin1String(name)));
    nameLabel->setStyleSheet(QStringLiteral("QLabel{background:%1}").arg(QLatin1String(name)));
}

void TileWidget::setBlankBackground()
{
    static_cast<TilePicture*>(imageLabel)->setVideoShown(false);
    shownImage = QImage();
    paintImage = QImage();
    shownFrame = ZeloFrame();
    QPixmap black(32, 32);
    black.fill(Qt::black);
    imageLabel->setPixmap(black);
    pictureShown = false;
}

void TileWidget::showBrokenPicture()
{
    static_cast<TilePicture*>(imageLabel)->setVideoShown(false);
    shownImage = QImage();
    paintImage = QImage();
    shownFrame = ZeloFrame();
    imageLabel->setPixmap(QPixmap(QStringLiteral(":/brokenStream.png")));
    pictureShown = false;
}

void TileWidget::showLoading()
{
    static_cast<TilePicture*>(imageLabel)->setVideoShown(false);
    shownImage = QImage();
    paintImage = QImage();
    shownFrame = ZeloFrame();
    imageLabel->setMovie(loadingMovie);
    loadingMovie->start();
    pictureShown = false;
}

void TileWidget::receiveFrame(ZeloFrame frame)
{
    if (dvrStream && frame.d->layout != ZeloFrameData::LAYOUT_RGB32)
        frameFormat = dvrStream->streamFormat();
    updateImage(frame, frameFormat);
}

bool TileWidget::updateImage(ZeloFrame frame, const QString& format)
{
    if (!pictureShown) {
        pictureShown = true;
        loadingMovie->stop();
    }
    if (!isOccupied() || isRemoved || isOffline)
        return false;
    QImage image;
    if (frame.d->layout == ZeloFrameData::LAYOUT_RGB32)
        image = wrapRgb32(frame);   // made by the stream at this tile's size
    else if (format == QLatin1String("JPG"))
        image = decodeJpeg(frame);
    else if (format == QLatin1String("RGB32"))
        image = wrapRgb(frame);
    if (image.isNull())
        return false;
    shownFrame = frame;
    shownImage = image;
    paintImage = QImage();
    ++shownCount;
    TilePicture* picture = static_cast<TilePicture*>(imageLabel);
    if (!picture->videoShown) {
        picture->setVideoShown(true);
        imageLabel->clear();   // drops the broken-stream picture or the animation
    }
    imageLabel->update();
    return true;
}

// --- recorder connections ------------------------------------------------------

void TileWidget::connectProxy()
{
    disconnectProxy();
    if (!dvrProxy)
        return;
    DvrProxy* p = dvrProxy;
    proxyConnections << connect(p, &DvrProxy::connectionClosed, this, &TileWidget::clearDisplayPhaseOne)
                     << connect(p, &DvrProxy::connectionClosedPhaseTwo, this, &TileWidget::clearDisplay)
                     << connect(p, &DvrProxy::cameraRemoved, this, &TileWidget::removeCamera)
                     << connect(p, &DvrProxy::cameraAdded, this, &TileWidget::addCamera)
                     << connect(p, &DvrProxy::cameraStatusChanged, this, &TileWidget::changedCameraStatus)
                     << connect(p, &DvrProxy::cameraNameChanged, this,
                                qOverload<int, int>(&TileWidget::updateName))
                     << connect(p, &DvrProxy::dvrNameChanged, this, &TileWidget::updateDvrName)
                     << connect(p, &DvrProxy::streamReady, this, &TileWidget::streamReady)
                     << connect(p, &DvrProxy::streamSetupFailed, this, &TileWidget::streamSetupFailed)
                     << connect(p, &DvrProxy::cameraPermissionChanged, this, &TileWidget::cameraPermissionChanged)
                     // A tile waiting for the login starts at once rather than at its next poll.
                     << connect(p, &DvrProxy::dvrReady, this, [this] {
                            if (waitingForLogin && tileVisible && ready()) {
                                loginTimer->stop();
                                proxyFixed();
                            }
                        });
}

void TileWidget::disconnectProxy()
{
    for (const QMetaObject::Connection& c : proxyConnections)
        disconnect(c);
    proxyConnections.clear();
}

void TileWidget::connectStream()
{
    disconnectStream();
    if (!dvrStream)
        return;
    DvrStream* s = dvrStream;
    streamConnections << connect(s, &DvrStream::nextFrame, this, &TileWidget::receiveFrame)
                      << connect(s, &DvrStream::streamInterrupted, this, &TileWidget::streamInterrupted)
                      << connect(s, &DvrStream::streamConnected, this, &TileWidget::streamReconnected)
                      << connect(s, &DvrStream::streamStopped, this, &TileWidget::streamStopped)
                      << connect(s, &DvrStream::playbackContextReady, playbackCtl,
                                 &TilePlayback::playbackStreamContextReady)
                      << connect(s, &DvrStream::playbackTimeUpdate, playbackCtl, &TilePlayback::playbackTimeUpdated)
                      << connect(s, &DvrStream::receivedActivityData, playbackCtl, &TilePlayback::activityDataReceived);
    reportDisplaySize();
}

void TileWidget::reportDisplaySize()
{
    if (dvrStream)
        dvrStream->setDisplaySize(imageLabel->contentsRect().size());
}

void TileWidget::disconnectStream()
{
    for (const QMetaObject::Connection& c : streamConnections)
        disconnect(c);
    streamConnections.clear();
}

void TileWidget::stopLoginWait()
{
    loginTimer->stop();
}

void TileWidget::resetMembers()
{
    dvrProxy = nullptr;
    cameraNumber = -1;
    cameraKey = -1;
    streamStarted = false;
    dvrStream = nullptr;
    stopLoginWait();
    setupPending = false;
    setupFailed = false;
    waitingForLogin = true;
    highResolution = false;
    playbackSupported = false;
    tileState = 0;
    isInterrupted = false;
    isRemoved = false;
    isOffline = false;
    pictureShown = false;
    playbackCtl->reset();
}

void TileWidget::clearInternalState()
{
    resetMembers();
    loadingMovie->stop();
}

// --- assignment ------------------------------------------------------------------

static DvrProxy* lookUpProxy(RecorderDirectory* directory, int cameraKey)
{
    if (!directory || cameraKey < 1000 || cameraKey % 1000 == 0)
        return nullptr;
    return directory->recorderProxy(cameraKey / 1000 * 1000);
}

static void reportMissingProxy()
{
    std::fputs("TileWidget: null proxy - ignoring camera assignment. Unexpected!\n", stderr);
}

void TileWidget::requestSetup(bool forPlayback)
{
    setNameWithSuffix(tr(" ... connecting"));
    setupPending = true;
    setupFailed = false;
    const bool twoByTwo = owner && owner->tileGridDimension() == 2;
    dvrProxy->setupStream(cameraNumber, resolution(), requestId, forPlayback, twoByTwo);
}

bool TileWidget::displayCamera(int key, RecorderDirectory* directory, bool highRes, bool forPlayback)
{
    if (key == -1)
        return true;
    if (isOccupied())
        clearDisplay();
    dvrStream = nullptr;
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    if (!p) {
        dvrProxy = nullptr;
        reportMissingProxy();
        return false;
    }
    dvrProxy = p;
    cameraKey = key;
    cameraNumber = key % 1000 - 1;
    highResolution = highRes;
    playbackSupported = (p->featuresSupported() & 0x02) != 0;
    connectProxy();
    showBrokenPicture();

    if (p->ready) {
        waitingForLogin = false;
        const int status = p->cameraStatus(cameraNumber);
        if (status == CAM_STATUS_OFFLINE && !forPlayback) {
            isOffline = true;
            tileState = TILE_STATE_CAMERA_OFFLINE;
            updateName();
            return false;
        }
        if (status == CAM_STATUS_UNKNOWN) {
            isRemoved = true;
            tileState = TILE_STATE_CAMERA_REMOVED;
            updateName();
            return false;
        }
        requestSetup(forPlayback);
        return false;
    }
    waitingForLogin = true;
    dvrStream = nullptr;
    playbackCtl->playbackContext = nullptr;
    streamStarted = false;
    setLabel(p->deviceName + tr(": connecting to NVR...."));
    // The login wait: a timer of this tile, polling until the tile is shown
    // and its recorder is logged in.
    loginTimer->start(loginPollMs);
    return false;
}

bool TileWidget::displayCamera(int key, RecorderDirectory* directory, bool highRes, DvrStream* stream,
                               int stateBits)
{
    if (key == -1) {
        if (stream)
            stream->close();
        return false;
    }
    if (isOccupied())
        clearDisplay();
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    if (!p) {
        dvrProxy = nullptr;
        reportMissingProxy();
        if (stream)
            stream->close();
        return false;
    }
    dvrProxy = p;
    cameraKey = key;
    cameraNumber = key % 1000 - 1;
    highResolution = highRes;
    playbackSupported = (p->featuresSupported() & 0x02) != 0;
    connectProxy();
    showBrokenPicture();

    if (!p->ready) {
        if (stream)
            stream->close();
        waitingForLogin = true;
        dvrStream = nullptr;
        playbackCtl->playbackContext = nullptr;
        streamStarted = false;
        tileState = 0;
        setLabel(p->deviceName + tr(": connecting to NVR...."));
        loginTimer->start(loginPollMs);
        return false;
    }
    waitingForLogin = false;
    tileState = stateBits;
    isRemoved = stateBits & TILE_STATE_CAMERA_REMOVED;
    isInterrupted = stateBits & TILE_STATE_PLAYBACK_ERROR;
    isOffline = stateBits & TILE_STATE_CAMERA_OFFLINE;
    if (stream) {
        dvrStream = stream;
        frameFormat = stream->streamFormat();
        updateName();
        connectStream();
        startStream();
        if (stateBits & (TILE_STATE_CAMERA_REMOVED | TILE_STATE_CAMERA_OFFLINE | TILE_STATE_PLAYBACK_ERROR)) {
            showBrokenPicture();
        } else {
            ZeloFrame last;
            if (stream->getLastFrame(last) == 0)
                updateImage(last, frameFormat);
            else
                showBrokenPicture();
        }
    } else {
        dvrStream = nullptr;
        playbackCtl->playbackContext = nullptr;
        QString suffix;
        if (isRemoved)
            suffix = tr(" CAMERA REMOVED");
        else if (isOffline)
            suffix = tr(" CAMERA OFFLINE");
        setNameWithSuffix(suffix);
    }
    return false;
}

bool TileWidget::displayCameraInPlayback(int key, RecorderDirectory* directory, bool highRes, TileWidget* source)
{
    if (key == -1 || !source)
        return true;
    if (isOccupied())
        clearDisplay();
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    if (!p) {
        dvrProxy = nullptr;
        reportMissingProxy();
        return false;
    }
    dvrProxy = p;
    cameraKey = key;
    cameraNumber = key % 1000 - 1;
    highResolution = highRes;
    if (!(p->featuresSupported() & 0x02)) {
        playbackSupported = false;
        return false;
    }
    playbackSupported = true;
    connectProxy();
    showBrokenPicture();
    if (!p->ready)
        return false;
    waitingForLogin = false;
    requestSetup(true);
    playbackCtl->continueFromSourcePending = true;
    playbackCtl->sourceTile = source;
    return true;
}

void TileWidget::proxyFixed()
{
    if (!isOccupied() || !waitingForLogin || !ready())
        return;
    stopLoginWait();
    playbackSupported = (dvrProxy->featuresSupported() & 0x02) != 0;
    waitingForLogin = false;
    const int status = dvrProxy->cameraStatus(cameraNumber);
    if (status == CAM_STATUS_OFFLINE) {
        isOffline = true;
        tileState = TILE_STATE_CAMERA_OFFLINE;
        updateName();
    } else if (status == CAM_STATUS_UNKNOWN) {
        isRemoved = true;
        tileState = TILE_STATE_CAMERA_REMOVED;
        updateName();
    } else {
        requestSetup(false);
    }
}

void TileWidget::streamReady(int camera, DvrProxy::StreamResolution res, QString whichStream)
{
    if (camera != cameraNumber || res != resolution() || !setupPending || whichStream != requestId)
        return;
    setupPending = false;
    setupFailed = false;
    tileState = TILE_STATE_LIVE;
    updateName();
    showLoading();
    if (!dvrProxy)
        return;
    if (dvrStream) {   // a handle left from an earlier answer
        disconnectStream();
        dvrStream->close();
    }
    dvrStream = new DvrStream(this, dvrProxy, cameraNumber, resolution());
    connectStream();
    frameFormat = dvrStream->streamFormat();
    if (playbackCtl->continueFromSourcePending)
        playbackCtl->continueFromSource();
    else if (playbackCtl->startPending)
        playbackCtl->startAtPlaybackTime();
    else
        startStream();
}

void TileWidget::streamSetupFailed(int camera, DvrProxy::StreamResolution res, QString whichStream, QString)
{
    if (camera != cameraNumber || res != resolution() || !setupPending || whichStream != requestId)
        return;
    setupPending = false;
    playbackCtl->continueFromSourcePending = false;
    tileState = 0;
    // A failed state instead of connecting for ever; the camera's next
    // status report (or the recorder coming back) asks again.
    setupFailed = true;
    showBrokenPicture();
    setNameWithSuffix(tr(" SETUP FAILED"));
}

// --- start, stop, close ------------------------------------------------------------

bool TileWidget::startStream()
{
    if (streamStarted)
        return true;
    if (!dvrStream || !tileVisible)
        return false;
    if (!dvrStream->startStream(tileId.toString()))
        return false;
    streamStarted = true;
    if (dvrProxy && dvrProxy->isCameraSupportAudio(cameraNumber, highResolution))
        showAudioIcon(true);
    if (tileState & TILE_STATE_PLAYBACK) {
        if (playbackCtl->playbackContext)
            dvrStream->getCurrentPlaybackTime(playbackCtl->playbackContext);
        playbackCtl->startTimer();
    }
    return true;
}

bool TileWidget::stopStream()
{
    if (!streamStarted)
        return false;
    stopAudioIfPlaying();
    if (dvrProxy && dvrProxy->isCameraSupportAudio(cameraNumber, highResolution))
        showAudioIcon(false);
    if (tileState & TILE_STATE_PLAYBACK)
        playbackCtl->stopTimer();
    if (dvrStream && dvrStream->stopStream()) {
        streamStarted = false;
        return true;
    }
    if (!dvrStream)
        streamStarted = false;
    return false;
}

bool TileWidget::closeStream()
{
    ptz->finish();   // ePTZ off before the stream goes
    stopAudioIfPlaying();
    if (dvrStream)
        stopStream();
    if (playbackCtl->playbackContext && dvrStream)
        dvrStream->closePlayback(playbackCtl->playbackContext);
    playbackCtl->playbackContext = nullptr;
    streamStarted = false;
    pictureShown = false;
    tileState = 0;
    playbackCtl->stopTimer();
    stopLoginWait();
    if (!dvrStream) {
        if (setupPending && dvrProxy)
            dvrProxy->closeStream(cameraNumber, resolution());
        setupPending = false;
        return false;
    }
    disconnectStream();
    DvrStream* stream = dvrStream;
    dvrStream = nullptr;
    setupPending = false;
    playbackCtl->contextPending = false;
    stream->close();
    return true;
}

void TileWidget::clearDisplay()
{
    if (!isOccupied())
        return;
    closeStream();
    disconnectProxy();
    resetMembers();
    loadingMovie->stop();
    setLabel(QStringLiteral(" "));
    setBlankBackground();
    showAudioIcon(false);
}

void TileWidget::clearDisplayPhaseOne()
{
    if (isOccupied())
        stopStream();
}

DvrStream* TileWidget::detachStream()
{
    if (!isOccupied())
        return nullptr;
    ptz->finish();
    stopAudioIfPlaying();
    if (dvrStream && streamStarted)
        stopStream();
    streamStarted = false;
    pictureShown = false;
    stopLoginWait();
    playbackCtl->stopTimer();
    // A setup still unanswered is given up like closeStream gives it up.
    if (!dvrStream && setupPending && dvrProxy)
        dvrProxy->closeStream(cameraNumber, resolution());
    disconnectStream();
    DvrStream* stream = dvrStream;
    dvrStream = nullptr;
    disconnectProxy();
    setLabel(QStringLiteral(" "));
    setBlankBackground();
    showAudioIcon(false);
    resetMembers();
    loadingMovie->stop();
    return stream;
}

void TileWidget::streamInterrupted()
{
    if (isInterrupted)
        return;
    isInterrupted = true;
    setTileStatusTip(tr("Stream interrupted.... attempting to repair"));
}

void TileWidget::streamReconnected()
{
    if (!dvrStream)
        return;
    tileState &= ~TILE_STATE_PLAYBACK_ERROR;
    isInterrupted = false;
    frameFormat = dvrStream->streamFormat();
    setTileStatusTip(nameLabel->text());
    updateName();
}

void TileWidget::streamStopped()
{
}

// --- recorder events ---------------------------------------------------------------

void TileWidget::removeCamera(int dvrType, int camNum)
{
    if (dvrType + camNum + 1 != cameraKey || waitingForLogin || isRemoved || !dvrProxy)
        return;
    closeStream();
    showBrokenPicture();
    setLabel(dvrProxy->deviceName + QStringLiteral(": ") + dvrProxy->cameraName(camNum) + tr(" CAMERA REMOVED"));
    tileState |= TILE_STATE_CAMERA_REMOVED;
    isRemoved = true;
    if (owner && owner->isPlaybackGrid())
        emit removedCamera(tileNumber, false);
}

void TileWidget::addCamera(int dvrType, int camNum)
{
    if (dvrType + camNum + 1 != cameraKey || !isRemoved || !ready())
        return;
    const int status = dvrProxy->cameraStatus(cameraNumber);
    if (status == CAM_STATUS_OFFLINE) {
        isRemoved = false;
        isOffline = true;
        tileState |= TILE_STATE_CAMERA_OFFLINE;
        dvrStream = nullptr;
        updateName();
    } else if (status == CAM_STATUS_UNKNOWN) {
        isRemoved = true;
        tileState = TILE_STATE_CAMERA_REMOVED;
        updateName();
    } else {
        requestSetup(false);
        isRemoved = false;
    }
}

void TileWidget::changedCameraStatus(int dvrType, int camNum, eCameraStatus status, bool isDvrOffline)
{
    if (dvrType + camNum + 1 != cameraKey || waitingForLogin || !dvrProxy)
        return;
    const int before = tileState;
    if (isDvrOffline)
        showBrokenPicture();
    if (status == CAM_STATUS_ONLINE) {
        if (tileState & TILE_STATE_PLAYBACK) {
            playbackCtl->offlineInPlayback = false;
            if (playbackCtl->failed) {
                setNameWithSuffix(tr(" PLAYBACK ERROR"));
                isInterrupted = true;
                tileState |= TILE_STATE_PLAYBACK_ERROR;
            } else {
                isOffline = false;
                tileState = TILE_STATE_PLAYBACK;
                updateName();
            }
        } else if (!dvrStream) {
            // Also the retry after a failed setup.
            if (!setupPending && ready())
                requestSetup(false);
            isOffline = false;
            playbackCtl->offlineInPlayback = false;
        } else {
            tileState &= ~TILE_STATE_CAMERA_OFFLINE;
            updateName();
            if (streamStarted && dvrProxy->isCameraSupportAudio(cameraNumber, highResolution))
                showAudioIcon(true);
            isOffline = false;
            playbackCtl->offlineInPlayback = false;
        }
        return;
    }
    if (status != CAM_STATUS_OFFLINE)
        return;
    isOffline = false;
    tileState |= TILE_STATE_CAMERA_OFFLINE;
    if (before & TILE_STATE_LIVE) {
        showBrokenPicture();
        playbackCtl->stopTimer();
        stopAudioIfPlaying();
        if (dvrProxy->isCameraSupportAudio(cameraNumber, highResolution))
            showAudioIcon(false);
        updateName();
    } else if (before & TILE_STATE_PLAYBACK) {
        if (playbackCtl->failed || isDvrOffline) {
            setNameWithSuffix(tr(" PLAYBACK ERROR"));
            isInterrupted = true;
            tileState |= TILE_STATE_PLAYBACK_ERROR;
        } else {
            playbackCtl->offlineInPlayback = true;
        }
    } else if (!setupPending) {
        updateName();   // a tile without a stream (failed setup) says offline too
    }
}

void TileWidget::updateName(int dvrType, int camNum)
{
    if (dvrType + camNum + 1 == cameraKey)
        updateName();
}

void TileWidget::updateDvrName(int)
{
    updateName();
}

void TileWidget::cameraPermissionChanged(int dvrType, int camNum, int permission)
{
    if (dvrType + camNum + 1 != cameraKey)
        return;
    if ((permission & 0x02) && (tileState & TILE_STATE_PLAYBACK)) {
        playbackCtl->showLive();
        playbackCtl->stopTimer();
        if (tileVisible)
            playbackCtl->denyPlayback();
    }
    if (permission & 0x80) {
        if (streamStarted && dvrProxy && dvrProxy->isCameraSupportAudio(cameraNumber, highResolution))
            showAudioIcon(true);
    } else {
        stopAudioIfPlaying();
        showAudioIcon(false);
    }
}

// --- audio -------------------------------------------------------------------------------

void TileWidget::audioButtonClicked()
{
    if (audio->isPlaying()) {
        if (owner)
            owner->stopTileAudio(tileNumber, cameraNumber);
        else
            stopAudioStream(tileNumber, cameraNumber, highResolution, 0);
    } else {
        if (owner)
            owner->startTileAudio(tileNumber, cameraNumber);
        else
            startAudioStream(tileNumber, cameraNumber, highResolution, 0);
    }
}

void TileWidget::startAudioStream(int tn, int cn, bool highRes, int)
{
    if (tn != tileNumber || cn != cameraNumber || !dvrProxy || !(tileState & (TILE_STATE_LIVE | TILE_STATE_PLAYBACK)))
        return;
    if (audio->isPlaying())
        return;
    ZeloStreamContextBase* playback = (tileState & TILE_STATE_PLAYBACK) ? playbackCtl->playbackContext : nullptr;
    if (!audio->start(dvrProxy, playback, tileState & TILE_STATE_LIVE, cameraNumber, highRes)) {
        setTileStatusTip(tr("No audio output device: the video goes on without sound."));
        TileNotices::notifyOnce(this, QStringLiteral("no-audio-device"), tr("Audio"),
                   tr("No audio output device is available. The video goes on without sound."), QString(), false);
        return;
    }
    audioButton->setIcon(QIcon(QStringLiteral(":/louder.png")));
    emit tileStartedPlayingAudio(tileNumber);
}

void TileWidget::stopAudioStream(int tn, int cn, bool highRes, int)
{
    if (!audio->isPlaying() || tn != tileNumber || cn != cameraNumber)
        return;
    audio->stop(dvrProxy, (tileState & TILE_STATE_PLAYBACK) ? playbackCtl->playbackContext : nullptr, cameraNumber, highRes);
    audioButton->setIcon(QIcon(QStringLiteral(":/mute.png")));
    emit tileStoppedPlayingAudio();
}

void TileWidget::stopAudioIfPlaying()
{
    if (audio->isPlaying())
        stopAudioStream(tileNumber, cameraNumber, highResolution, 0);
}

// --- PTZ ---------------------------------------------------------------------------------

void TileWidget::showPTZ(int tilenum, int camnum, bool eptz)
{
    if (tilenum != tileNumber || camnum != cameraNumber)
        return;
    ptz->show(eptz);
}

void TileWidget::handlePTZ(int op, int arg, int cntl, bool eptz)
{
    ptz->handle(op, arg, cntl, eptz);
}

PTZDialog* TileWidget::openPTZDialog() const
{
    return ptz->dialog();
}

// --- mouse, drag and drop ---------------------------------------------------------------

void TileWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (fullscreenTile) {
        if (setupPending || playbackCtl->contextPending)
            return;
        if (event->button() != Qt::RightButton || !ready()) {
            emit clicked();
            return;
        }
    } else {
        if (event->button() == Qt::LeftButton) {
            pressPosition = event->pos();
            toggleSelection();
            return;
        }
        if (event->button() != Qt::RightButton || !ready())
            return;
    }
    const bool audio = dvrProxy->isCameraSupportAudio(cameraNumber, highResolution);
    const int cntl = dvrProxy->cameraSupportsPTZ(cameraNumber) && (tileState & TILE_STATE_LIVE) ? 1 : 0;
    if (!setupPending && !playbackCtl->contextPending && !isInterrupted && !waitingForLogin && !isRemoved && !isOffline)
        emit rightClickSignal(tileNumber, cameraNumber, cntl, audio, false);
}

void TileWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (fullscreenTile || event->button() != Qt::LeftButton)
        return;
    toggleSelection();
    if (setupPending || playbackCtl->contextPending || isInterrupted || waitingForLogin || isRemoved || isOffline ||
        !isOccupied() || !ready())
        return;
    if (tileState & TILE_STATE_PLAYBACK)
        emit tileFullScreenSignal(tileNumber, cameraKey);
    else if (owner)
        owner->showTileFullscreen(tileNumber);   // may run a nested loop: nothing after it
}

void TileWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (fullscreenTile || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint d = event->pos() - pressPosition;
    if (d.manhattanLength() < QApplication::startDragDistance())
        return;
    toggleSelection();
    performDrag();
}

void TileWidget::resizeEvent(QResizeEvent*)
{
}

void TileWidget::performDrag()
{
    QMimeData* mime = new QMimeData;
    mime->setText(QStringLiteral("Tile: %1").arg(tileNumber));
    mime->setData(tileMimeType(), QByteArray::number(tileNumber));
    QDrag* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QStringLiteral(":/lowResCam.png")).scaled(30, 30));
    QPointer<TileWidget> self(this);
    const Qt::DropAction action = Prompter::instance().drag(drag, Qt::MoveAction);
    if (!self || action != Qt::IgnoreAction)
        return;
    if (!isOccupied() || setupPending || playbackCtl->contextPending)
        return;
    if (owner && owner->isPlaybackGrid()) {
        emit dropOutsideATile(tileNumber);
    } else {
        clearDisplay();
        LiveOptions::markSessionModified();
    }
}

bool TileWidget::acceptsDrag(const QDropEvent* event) const
{
    if (fullscreenTile || !event->mimeData())
        return false;
    QObject* source = event->source();
    if (event->mimeData()->hasFormat(tileMimeType())) {
        const TileWidget* from = qobject_cast<const TileWidget*>(source);
        return from && owner && from->owner == owner;
    }
    RecorderDirectory* directory = owner ? owner->tileRecorders() : recorders;
    if (!directory || !source)
        return false;
    return directory->isDeviceTree(source);
}

// Enter and move answer alike: a copy if the source may drop here, otherwise a refusal.
void TileWidget::answerDrag(QDragMoveEvent* event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->acceptProposedAction();
}

void TileWidget::dragEnterEvent(QDragEnterEvent* event)
{
    answerDrag(event);
}

void TileWidget::dragMoveEvent(QDragMoveEvent* event)
{
    answerDrag(event);
}

void TileWidget::dropEvent(QDropEvent* event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const TileWidget* from = qobject_cast<const TileWidget*>(event->source());
    if (from && event->mimeData()->hasFormat(tileMimeType()))
        emit dropReceived(QStringLiteral("Tile: %1").arg(from->tileNumber), tileNumber);
    else
        emit dropReceived(event->mimeData()->text(), tileNumber);
}

void TileWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    tileVisible = true;
    if (isOccupied())
        startStream();
}

void TileWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    tileVisible = false;
    if (isOccupied() && streamStarted)
        stopStream();
}
