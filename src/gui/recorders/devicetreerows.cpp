/*
 * Keeps the recorder rows and camera rows of the live and playback trees in step with each
 * recorder's proxy, making every change in both trees through trees(). addRecorder creates the
 * top-level rows. recorderReady and recorderChanged rebuild or disable the camera rows under them.
 * buildCameraRows queues each new camera for a thumbnail, and a zero-interval single-shot timer
 * drains that queue in time-boxed slices, rescheduling itself until the queue is empty. Decoded
 * thumbnails and resource icons are cached in hashes and handed out again, so a rebuilt row reuses
 * the icon object it had before.
 */
#include "recorders/devicetreerows.h"

#include <QBrush>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "recorders/devicetree.h"
#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "streams/zelojpegdecoder.h"
#include "streams/zelopicture.h"

using namespace ZeloEnum;

namespace {

const char* const kDvrIcon = ":/dvr.png";
const char* const kBrokenDvrIcon = ":/brokenDvr.png";
const char* const kLowResCamIcon = ":/lowResCam.png";
const char* const kHighResCamIcon = ":/highResCam.png";

// Matches the CameraKey stored in each child. A null recorder row gives null, so callers can pass
// recorderRow's result straight in when the recorder has no row in that tree.
QTreeWidgetItem* cameraRow(QTreeWidgetItem* row, CameraKey camera)
{
    for (int i = 0; row && i < row->childCount(); ++i) {
        if (DeviceTreeRows::cameraOfRow(row->child(i)) == camera)
            return row->child(i);
    }
    return nullptr;
}

} // namespace

CameraKey DeviceTreeRows::cameraOfRow(const QTreeWidgetItem* row)
{
    // Only a row with a parent counts as a camera row; top-level rows and null give an invalid
    // key.
    return row && row->parent() ? row->data(0, CameraKeyRole).value<CameraKey>() : CameraKey();
}

int DeviceTreeRows::recorderOfRow(const QTreeWidgetItem* row)
{
    return row && !row->parent() ? row->data(0, RecorderIdRole).toInt() : 0;
}

DeviceTreeRows::Row DeviceTreeRows::rowOf(const QTreeWidgetItem* row)
{
    const CameraKey camera = cameraOfRow(row);
    // For a camera row the recorder id comes from its key, because recorderOfRow returns 0 for any
    // row that has a parent.
    return {camera.isValid() ? camera.recorderId() : recorderOfRow(row), camera};
}

DeviceTreeRows::DeviceTreeRows(DeviceTree* liveTree, DeviceTree* playbackTree, ProxyLookup lookup, QObject* parent)
    : QObject(parent), live(liveTree), playback(playbackTree), proxyFor(std::move(lookup))
{
    thumbnailTimer.setSingleShot(true);
    // A zero interval runs the first slice on the next event-loop turn, after the rebuild that
    // queued the cameras has finished.
    thumbnailTimer.setInterval(0);
    connect(&thumbnailTimer, &QTimer::timeout, this, &DeviceTreeRows::applyPendingThumbnails);
}

QList<QTreeWidget*> DeviceTreeRows::trees() const
{
    return {live, playback};
}

void DeviceTreeRows::addRecorder(int id, const QString& name, bool broken)
{
    for (QTreeWidget* tree : trees()) {
        auto* item = new QTreeWidgetItem(tree);
        item->setData(0, RecorderIdRole, id);
        item->setText(0, name);
        item->setBackground(0, QBrush(QColor(QStringLiteral("White"))));
        item->setIcon(0, fileIcon(broken ? kBrokenDvrIcon : kDvrIcon));
    }
}

QTreeWidgetItem* DeviceTreeRows::recorderRow(QTreeWidget* tree, int id) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (recorderOfRow(item) == id)
            return item;
    }
    return nullptr;
}

void DeviceTreeRows::recorderReady(int id)
{
    for (QTreeWidget* tree : trees())
        rebuild(tree, id);
}

void DeviceTreeRows::recorderChanged(int id, Change change)
{
    for (QTreeWidget* tree : trees())
        update(tree, id, change);
}

void DeviceTreeRows::rebuild(QTreeWidget* tree, int id)
{
    QTreeWidgetItem* row = recorderRow(tree, id);
    if (!row)
        return;
    // Clears the broken icon that update sets when the connection breaks; on the playback tree
    // that case also disabled the row, so it is enabled again here.
    row->setIcon(0, fileIcon(kDvrIcon));
    if (tree == playback)
        row->setFlags(row->flags() | Qt::ItemIsEnabled);
    DvrProxy* proxy = proxyFor(id);
    if (!proxy)
        return;
    buildCameraRows(row, proxy, tree == playback);
    row->setExpanded(true);
    tree->header()->setMinimumSectionSize(250);
}

void DeviceTreeRows::update(QTreeWidget* tree, int id, Change change)
{
    QTreeWidgetItem* row = recorderRow(tree, id);
    if (!row)
        return;
    // The row stays collapsed on a broken connection. Its camera rows are kept but disabled until
    // a later rebuild replaces them.
    row->setExpanded(false);
    if (change == Change::ConnectionBroken) {
        for (int i = 0; i < row->childCount(); ++i) {
            QTreeWidgetItem* cam = row->child(i);
            cam->setFlags(cam->flags() & ~Qt::ItemIsEnabled);
        }
        row->setIcon(0, fileIcon(kBrokenDvrIcon));
        if (tree == playback)
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
        return;
    }
    DvrProxy* proxy = proxyFor(id);
    // When the recorder is not ready, the existing camera rows are left alone. buildCameraRows
    // would delete them before finding no core.
    if (proxy && proxy->isReady())
        buildCameraRows(row, proxy, tree == playback);
    row->setExpanded(true);
    tree->header()->setMinimumSectionSize(250);
}

void DeviceTreeRows::cameraRenamed(CameraKey camera)
{
    DvrProxy* proxy = camera.isValid() ? proxyFor(camera.recorderId()) : nullptr;
    if (!proxy || !proxy->isReady() || !proxy->coreProxy())
        return;
    for (QTreeWidget* tree : trees()) {
        if (QTreeWidgetItem* cam = cameraRow(recorderRow(tree, camera.recorderId()), camera))
            cam->setText(0, proxy->coreProxy()->cameras().cameraName(camera.cameraNumber()));
    }
}

void DeviceTreeRows::buildCameraRows(QTreeWidgetItem* row, DvrProxy* proxy, bool playbackTree)
{
    // The old camera rows are deleted first, so a rebuild never duplicates rows. Thumbnails still
    // queued find the new rows by key.
    qDeleteAll(row->takeChildren());
    // A recorder not yet ready shows no cameras.
    ZeloDvrProxy* core = proxy->isReady() ? proxy->coreProxy() : nullptr;
    if (!core)
        return;
    const QList<int> numbers = core->cameras().cameraNumbers();
    const int n = core->cameras().numCameras();
    const int recorderId = recorderOfRow(row);
    // Bounded by both numCameras and the list's size, so a count larger than the list never reads
    // past its end.
    for (int i = 0; i < n && i < numbers.size(); ++i) {
        const int c = numbers.at(i);
        const CameraKey camera(recorderId, c);
        if (!camera.isValid())
            continue;   // a number no key can hold
        // A camera with flag bit 0x2 set is left out of the playback tree only.
        if (playbackTree && (core->cameras().cameraFlags(c) & 0x2))
            continue;
        const QString name = core->cameras().cameraName(c);
        const eCameraStatus status = eCameraStatus(core->cameras().cameraStatus(c));
        // Cameras of unknown status, or without PERM_ALLOWED, get no row in either tree.
        if (status == CAM_STATUS_UNKNOWN || core->cameras().cameraPermission(c) != PERM_ALLOWED)
            continue;
        auto* item = new QTreeWidgetItem(row);
        item->setData(0, CameraKeyRole, QVariant::fromValue(camera));
        item->setText(0, name);
        item->setBackground(0, QBrush(QColor(QStringLiteral("White"))));
        // The camera-kind icon first; the thumbnail replaces it shortly,
        // decoded in a slice of its own. Camera type 0 is an analog camera.
        item->setIcon(0, fileIcon(core->cameras().cameraType(c) == 0 ? kLowResCamIcon : kHighResCamIcon));
        queueThumbnail(camera);
        // An offline camera is disabled only in the live tree; in the playback tree it stays
        // enabled.
        if (!playbackTree && status == CAM_STATUS_OFFLINE)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
}

// --- thumbnails ---------------------------------------------------------------------

void DeviceTreeRows::queueThumbnail(CameraKey entry)
{
    if (!entry.isValid())
        return;
    // The set keeps each camera in the list at most once while the list keeps the order. A camera
    // queued twice before its slice is decoded only once.
    if (!thumbnailQueued.contains(entry)) {
        thumbnailQueued.insert(entry);
        thumbnailQueue.append(entry);
    }
    if (!thumbnailTimer.isActive())
        thumbnailTimer.start();
}

void DeviceTreeRows::applyPendingThumbnails()
{
    QElapsedTimer slice;
    slice.start();
    // The budget is checked before each decode, so a slice can overrun by one decode. If every
    // decode took 2 ms, a slice would decode three (at 0, 2 and 4 ms), and 640 cameras would need
    // 214 slices.
    while (!thumbnailQueue.isEmpty() && slice.elapsed() < thumbnailSliceMs()) {
        const CameraKey entry = thumbnailQueue.takeFirst();
        thumbnailQueued.remove(entry);
        DvrProxy* proxy = proxyFor(entry.recorderId());
        // The entry has already left both the list and the set, so a later queueThumbnail can add
        // it again.
        if (!proxy || !proxy->isReady())
            continue;
        // One decode for both trees; a picture that does not decode leaves
        // the icon as it is.
        QIcon icon;
        bool tried = false;
        bool decoded = false;
        for (QTreeWidget* tree : trees()) {
            QTreeWidgetItem* cam = cameraRow(recorderRow(tree, entry.recorderId()), entry);
            if (!cam)
                continue;
            // Decodes only when at least one tree still has the camera's row, and decodes once for
            // both trees.
            if (!tried) {
                tried = true;
                decoded = thumbnailIcon(proxy, entry, icon);
            }
            if (decoded)
                cam->setIcon(0, icon);
        }
    }
    // Yields to the event loop and continues in the next slice.
    if (!thumbnailQueue.isEmpty())
        thumbnailTimer.start();
}

bool DeviceTreeRows::thumbnailIcon(DvrProxy* proxy, CameraKey camera, QIcon& icon)
{
    const QByteArray data =
        proxy->coreProxy() ? proxy->coreProxy()->cameras().cameraThumbnail(camera.cameraNumber()) : QByteArray();
    auto known = thumbnails.find(camera);
    // Reused only when the recorder sends exactly the same non-empty bytes as last time.
    if (!data.isEmpty() && known != thumbnails.end() && known->bytes == data) {
        icon = known->icon;   // the same picture again (a reconnect, a rebuilt row)
        return true;
    }
    bool ok = false;
    if (!data.isEmpty()) {
        // The recorder's JPEG, decoded straight to the icon's size (a
        // picture claiming more than the decoder takes gives none).
        const ZeloFrame picture = ZeloJpegDecoder::forThisThread().decode(
            reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
            QSize(thumbnailWidth(), thumbnailHeight()));
        const QImage image = ZeloPicture::wrap(picture);
        if (!image.isNull()) {
            // A copy: the decoder writes its next picture into these bytes.
            icon = QIcon(QPixmap::fromImage(image.copy()));
            ok = true;
        }
    }
    // On failure the cached entry is dropped, so an older icon is never handed out for a newer
    // picture that did not decode.
    if (ok)
        thumbnails.insert(camera, Thumbnail{data, icon});
    else
        thumbnails.remove(camera);
    return ok;
}

QIcon DeviceTreeRows::fileIcon(const char* path)
{
    // Keyed by the resource path, so each file is loaded into a QIcon once and then shared.
    const QString name = QString::fromLatin1(path);
    auto known = fileIcons.constFind(name);
    if (known != fileIcons.constEnd())
        return *known;
    const QIcon icon(name);
    fileIcons.insert(name, icon);
    return icon;
}

// Clears only the thumbnail cache. Queued entries for the recorder stay, and their slice skips
// them when no ready proxy or no row is found.
void DeviceTreeRows::forgetRecorder(int id)
{
    for (auto it = thumbnails.begin(); it != thumbnails.end();) {
        if (it.key().recorderId() == id)
            it = thumbnails.erase(it);
        else
            ++it;
    }
}
