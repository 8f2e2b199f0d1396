#ifndef ZELOPROTOCOL_H
#define ZELOPROTOCOL_H

#include <QString>
#include <QtGlobal>

// Constants of the recorder's command protocol shared by the proxy and its
// parts: the client version it announces, the bounds of the replies it
// reads, and the bits of the feature and camera capability words. Plain
// values, any thread.
namespace ZeloProtocol {

// Feature bits derived from the server version.
enum Feature {
    FEATURE_PLAYBACK = 0x02,
    FEATURE_ACTIVITY = 0x10,
    FEATURE_RECORDED_DAYS = 0x20,
    FEATURE_BACKUP = 0x40
};

// Bits of the per-camera capability word (cameraFlags).
enum CameraFlag {
    CAMFLAG_PERM_DENIED = 0x1,
    CAMFLAG_PLAYBACK_DENIED = 0x2,
    CAMFLAG_PAN_TILT = 0x4,
    CAMFLAG_ZOOM = 0x8,
    CAMFLAG_IRIS = 0x10,
    CAMFLAG_FOCUS = 0x20,
    CAMFLAG_PRESET = 0x40,
    CAMFLAG_AUDIO = 0x80,
    CAMFLAG_BACKUP_ALLOWED = 0x100
};

// Commands whose lines the channel and the login both write and recognise.
constexpr const char kServerVersionCmd[] = "get_server_version";
constexpr const char kLoginCmd[] = "login";

// A recorder's port as the user typed it (decimal); 0 when it is no number.
inline quint16 toPort(const QString& text)
{
    return quint16(text.toInt(nullptr, 10));
}

constexpr int kClientMajor = 3;
constexpr int kClientMinor = 0;
constexpr int kClientBuild = 11440;
constexpr int kTextReplySize = 256;
// The camera list is one line that grows with the names (long names on a
// large recorder pass 32 KiB); it is read into a growing buffer up to the
// channel's 1 MiB line bound.
constexpr int kCameraListReplySize = 1 << 20;
constexpr int kMaxThumbnailBytes = 200000;
constexpr int kMaxBinaryBytes = 990000;

// The camera's bit in the masks of the backup estimate and download: the
// 32-bit value 1 << n widened with its sign (camera 31 sets bits 31..63); 0
// outside 0..31.
constexpr qint64 cameraBit(int cameraNumber)
{
    return cameraNumber < 0 || cameraNumber > 31 ? 0 : qint64(qint32(quint32(1) << cameraNumber));
}

} // namespace ZeloProtocol

#endif // ZELOPROTOCOL_H
