#ifndef ZELOENUM_H
#define ZELOENUM_H

#include <QMetaType>

// Enumerations shared by every layer of the viewer. Values are fixed: they
// travel in signals, are compared with numbers from the recorder and are
// stored in session files. Extend, never renumber.
namespace ZeloEnum {

// Result of (almost) every core operation; 0 is success.
enum eErrorType : int {
    ERR_NONE = 0,
    ERR_NO_MEMORY = 1,
    ERR_COMMAND_FAILED = 2,
    ERR_LOGIN_FAILED = 3,
    ERR_LOGOUT_FAILED = 4,
    ERR_NOT_LOGGED_IN = 5,
    ERR_CONNECTION_FAILED = 6,
    ERR_SEND_FAILED = 7,
    ERR_RECEIVE_FAILED = 8,
    ERR_INVALID_RESPONSE = 9,
    ERR_CAMERA_NOT_FOUND = 10,
    ERR_NO_SESSION = 11,
    ERR_INTERNAL = 12,
    ERR_UNKNOWN = 13,
    ERR_RTSP_SESSION_FAILED = 14,
    ERR_RTSP_DESCRIBE_FAILED = 15,
    ERR_RTSP_SETUP_FAILED = 16,
    ERR_RTSP_PLAY_FAILED = 17,
    ERR_RTSP_PAUSE_FAILED = 18,
    ERR_STREAM_NOT_FOUND = 19,
    ERR_INVALID_SDP = 20,
    ERR_SDP_NO_MEDIA = 21,
    ERR_SOCKET_BIND_FAILED = 22,
    ERR_SERVER_UPGRADE_NEEDED = 23,
    ERR_CLIENT_UPGRADE_NEEDED = 24,
    ERR_STREAM_SETUP_FAILED = 25,
    ERR_NVR_OFFLINE = 26,
    ERR_CODEC_NOT_SUPPORTED = 27,
    ERR_STREAM_NOT_STOPPED = 28,
    ERR_THUMBNAIL_NOT_READY = 29,
    ERR_NO_FREE_UDP_PORT = 30,
    ERR_SOCKET = 31,
    ERR_NO_DATA = 32,
    ERR_PLAYBACK_SETUP_FAILED = 33,
    ERR_INVALID_PLAYBACK_SESSION = 34,
    ERR_PLAYBACK_CONTEXT_NOT_FOUND = 35,
    ERR_WRONG_STREAM_MODE = 36,
    ERR_FEATURE_NOT_SUPPORTED = 37,
    ERR_SERVER_UPGRADE_FOR_FEATURES = 38,
    ERR_API_NOT_SUPPORTED = 39,
    ERR_NO_PLAYBACK_PERMISSION = 40,
    ERR_PLAYBACK_CHANNEL_LIMIT = 41,
    ERR_IP_ADDRESS_IN_USE = 42,
    ERR_SUBNET_MASK_NOT_STANDARD = 43,
    ERR_CLASS_A_ADDRESS = 44,
    ERR_CLASS_A_GATEWAY_MISMATCH = 45,
    ERR_CLASS_B_ADDRESS = 46,
    ERR_CLASS_B_GATEWAY_MISMATCH = 47,
    ERR_CLASS_C_ADDRESS = 48,
    ERR_CLASS_C_GATEWAY_MISMATCH = 49,
    ERR_SUBNET_MASK_ZERO = 50,
    ERR_SUBNET_MASK_ALL_ONES = 51,
    ERR_SUBNET_MASK_NOT_CONTIGUOUS = 52,
    ERR_IP_ZERO_OCTET = 53,
    ERR_IP_ALL_ZERO = 54,
    ERR_IP_BROADCAST = 55,
    ERR_IP_LOOPBACK = 56,
    ERR_IP_FIRST_OCTET_RANGE = 57,
    ERR_INVALID_IP_OR_MASK = 58,
    ERR_NETWORK_PORTION_ZERO = 59,
    ERR_GATEWAY_ZERO_OCTET = 60,
    ERR_GATEWAY_ALL_ZERO = 61,
    ERR_GATEWAY_LOOPBACK = 62,
    ERR_GATEWAY_BROADCAST = 63,
    ERR_GATEWAY_FIRST_OCTET_RANGE = 64,
    ERR_CHECK_SYSTEM_GATEWAY = 65,
    ERR_STREAM_NOT_READY = 66,
    ERR_BACKUP_FILE_WRITE_FAILED = 67,
    ERR_LAST = ERR_BACKUP_FILE_WRITE_FAILED
};

// Stream resolution as sent to the recorder; 10 and 11 are high resolution.
enum eResolutionType : int {
    RES_0 = 0,
    RES_LOW = 1,
    RES_2 = 2,
    RES_3 = 3,
    RES_4 = 4,
    RES_10 = 10,
    RES_HIGH = 11
};

// Playback speed in percent of real time; negative plays backwards.
enum ePlaybackSpeedType : int {
    SPEED_UNCHANGED = -1,
    SPEED_PAUSED = 0,
    SPEED_1_16X = 6,
    SPEED_1_8X = 12,
    SPEED_1_4X = 25,
    SPEED_1_2X = 50,
    SPEED_1X = 100,
    SPEED_2X = 200,
    SPEED_4X = 400,
    SPEED_8X = 800,
    SPEED_16X = 1600,
    SPEED_32X = 3200,
    SPEED_64X = 6400,
    SPEED_128X = 12800,
    SPEED_256X = 25600,
    SPEED_REV_1X = -100,
    SPEED_REV_2X = -200,
    SPEED_REV_4X = -400,
    SPEED_REV_8X = -800,
    SPEED_REV_16X = -1600,
    SPEED_REV_32X = -3200,
    SPEED_REV_64X = -6400,
    SPEED_REV_128X = -12800,
    SPEED_REV_256X = -25600
};

// How a playback time is meant.
enum eTimeSeekType : int {
    SEEK_NONE = -1,
    SEEK_RELATIVE = 0,     // offset in milliseconds
    SEEK_ABSOLUTE = 3      // milliseconds since the epoch, recorder time
};

// PTZ command codes: pan/tilt bits combine into diagonals; the rest stand alone.
enum ePTZDirType : int {
    PTZ_DIR_PRESET = 0,
    PTZ_DIR_LEFT = 1,
    PTZ_DIR_RIGHT = 2,
    PTZ_DIR_UP = 4,
    PTZ_DIR_UP_LEFT = 5,
    PTZ_DIR_UP_RIGHT = 6,
    PTZ_DIR_DOWN = 8,
    PTZ_DIR_DOWN_LEFT = 9,
    PTZ_DIR_DOWN_RIGHT = 10,
    PTZ_DIR_FOCUS_NEAR = 16,
    PTZ_DIR_FOCUS_FAR = 32,
    PTZ_DIR_ZOOM_IN = 64,
    PTZ_DIR_ZOOM_OUT = 128,
    PTZ_DIR_IRIS_OPEN = 256,
    PTZ_DIR_IRIS_CLOSE = 512
};

enum ePTZCmdOpCntrl : int {
    PTZ_OP_START = 1,      // button pressed
    PTZ_OP_STOP = 2        // button released
};

enum eCameraStatus : int {
    CAM_STATUS_UNKNOWN = 0,   // camera not found
    CAM_STATUS_ONLINE = 1,
    CAM_STATUS_OFFLINE = 2
};

enum ePermissionType : int {
    PERM_ALLOWED = 0,
    PERM_DENIED = 1,
    PERM_NO_CAMERA = 2
};

enum eFrameType : int {
    FRAME_NONE = 0,
    FRAME_VIDEO = 1,
    FRAME_SPS = 8,
    FRAME_PPS = 9,
    FRAME_JPEG = 10,
    FRAME_ACTIVITY = 13
};

enum eVideoEncoderType : int {
    CODEC_UNKNOWN = 0,
    CODEC_MJPEG = 1,
    CODEC_H264 = 2
};

enum eStreamApiType : int {
    STREAM_API_CUSTOM = 1,   // frame pulling over the command channel
    STREAM_API_RTSP = 2
};

// What a stream's nextFrame carries.
enum eStreamFormat : int {
    STREAM_FORMAT_RGB = 0,   // raw RGB888 pictures
    STREAM_FORMAT_JPEG = 1   // complete JPEG pictures
};

enum eStreamThreadState : int {
    STREAM_THREAD_RUNNING = 1,
    STREAM_THREAD_STOPPING = 2,
    STREAM_THREAD_STOPPED = 3
};

enum eContextType : int {
    CTX_LIVE = 1,
    CTX_PLAYBACK = 2
};

// Outcome of the GUI-side connection check (not an eErrorType).
enum eCheckResult : int {
    CHECK_USABLE = 0,
    CHECK_FAILED = 3,
    CHECK_LOGIN_REFUSED = 4
};

// State of a backup download row.
enum eDownloadStatus : int {
    DL_STATUS_DOWNLOADING = 0,
    DL_STATUS_DONE = 1,
    DL_STATUS_FAILED = 2,
    DL_STATUS_CANCELLED = 3
};

// Registers the enumerations above for queued signals, both under their
// qualified names and under the short names that signal signatures use.
void registerMetaTypes();

} // namespace ZeloEnum

Q_DECLARE_METATYPE(ZeloEnum::eErrorType)
Q_DECLARE_METATYPE(ZeloEnum::eResolutionType)
Q_DECLARE_METATYPE(ZeloEnum::eCameraStatus)

#endif // ZELOENUM_H
