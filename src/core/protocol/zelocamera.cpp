/*
 * Implements the per-camera record. Its plain setters store list fields, its permission getters
 * read bits of the ext1 capability word, and setThumbnail and getThumbnail keep a thumbnail copy
 * that only thumbnailMutex guards.
 */
#include "protocol/zelocamera.h"

#include <cstring>
#include <new>

#include "streams/zeloframe.h"

// Starts offline, with zero capability words and no thumbnail, until setExt1 and setThumbnail fill
// them in.
ZeloCamera::ZeloCamera(int n, QString nm, ZeloEnum::ePermissionType perm, QObject* parent)
    : QObject(parent)
    , cameraNumber(n)
    , displayName(std::move(nm))
    , permissionType(perm)
    , cameraStatus(ZeloEnum::CAM_STATUS_OFFLINE)
    , ext1Word(0)
    , ext2Word(0)
    , thumbnail(nullptr)
{
}

ZeloCamera::~ZeloCamera()
{
    delete thumbnail;
}

void ZeloCamera::setExt1(int value)
{
    ext1Word = value;
    // Status is recomputed on each call and overwrites whatever setStatus stored before.
    cameraStatus = (value & EXT1_OFFLINE) ? ZeloEnum::CAM_STATUS_OFFLINE : ZeloEnum::CAM_STATUS_ONLINE;
}

void ZeloCamera::setExt2(int value)
{
    ext2Word = value;
}

// Playback returns its raw bit, 1 when denied, while the PTZ getters invert theirs, so a set
// capability bit reads 0, meaning available.
int ZeloCamera::getPlaybackPermission() const { return ext1Word & EXT1_PLAYBACK_DENIED; }
int ZeloCamera::getAnalogPTZPermission() const { return (ext1Word & EXT1_PAN_TILT) ? 0 : 1; }
int ZeloCamera::getPTZZoomPermission() const { return (ext1Word & EXT1_ZOOM) ? 0 : 1; }
int ZeloCamera::getPTZIrisPermission() const { return (ext1Word & EXT1_IRIS) ? 0 : 1; }
int ZeloCamera::getPTZFocusPermission() const { return (ext1Word & EXT1_FOCUS) ? 0 : 1; }
int ZeloCamera::getPTZPresetPermission() const { return (ext1Word & EXT1_PRESET) ? 0 : 1; }
// Shifting by 8 turns the 0x100 bit into 1 when denied and 0 when allowed.
int ZeloCamera::getBackupPermission() const { return (ext1Word & EXT1_BACKUP_DENIED) >> 8; }
bool ZeloCamera::isAudioEnabled() const { return (ext1Word & EXT1_AUDIO) != 0; }

void ZeloCamera::setThumbnail(const uchar* data, int length)
{
    // A negative length, or data null with a positive length, keeps the old thumbnail, while
    // length 0 stores an empty frame.
    if (length < 0 || (!data && length > 0))
        return;
    auto* frame = new ZeloFrame(length, ZeloEnum::FRAME_VIDEO);
    if (length > 0 && !frame->data()) {   // allocation failed: keep the old picture
        delete frame;
        return;
    }
    // The frame is built and filled outside the lock, so readers wait only for the pointer swap.
    frame->copyData(data, length);
    QMutexLocker lock(&thumbnailMutex);
    delete thumbnail;
    thumbnail = frame;
}

ZeloEnum::eErrorType ZeloCamera::getThumbnail(uchar** data, int& length)
{
    QMutexLocker lock(&thumbnailMutex);
    *data = nullptr;
    length = 0;
    if (!thumbnail)
        return ZeloEnum::ERR_THUMBNAIL_NOT_READY;
    const int n = thumbnail->length();
    // At least one byte is allocated, so an empty thumbnail still hands out a non-null buffer for
    // the caller's delete[]. nothrow turns a failed allocation into ERR_NO_MEMORY instead of an
    // exception.
    auto* copy = new (std::nothrow) uchar[static_cast<size_t>(n > 0 ? n : 1)];
    if (!copy)
        return ZeloEnum::ERR_NO_MEMORY;
    if (n > 0)
        std::memcpy(copy, thumbnail->data(), static_cast<size_t>(n));
    *data = copy;
    length = n;
    return ZeloEnum::ERR_NONE;
}

bool ZeloCamera::isThumbnailAvailable() const
{
    QMutexLocker lock(&thumbnailMutex);
    return thumbnail != nullptr;
}

ZeloCameraAnalog::ZeloCameraAnalog(int n, QString nm, ZeloEnum::ePermissionType perm, QObject* parent)
    : ZeloCamera(n, std::move(nm), perm, parent)
{
}

ZeloCameraIP::ZeloCameraIP(int n, QString nm, ZeloEnum::ePermissionType perm, QObject* parent)
    : ZeloCamera(n, std::move(nm), perm, parent)
{
}
