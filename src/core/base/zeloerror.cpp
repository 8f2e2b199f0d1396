/*
 * Turns result codes into readable messages. A table holds one text per code, indexed by the code
 * itself, and a compile-time check keeps its length in step with the enumeration. A range-checked
 * lookup returns the raw text or null. The shared instance's errorString builds the displayed
 * message from it, with a fallback text, and always appends the number. Callers get that instance
 * through getInstance; errorString reads only the table, so it keeps no state of its own between
 * calls.
 */
#include "base/zeloerror.h"

namespace {

// Indexed by code; 42 has no text of its own.
const char* const kTexts[] = {
    "No Error",                                                          // 0
    "Memory allocation failed, not enough memory",
    "Command failed",
    "Login failed",
    "Logout failed",
    "User not logged in",                                                // 5
    "Connection failed",
    "Socket error while sending",
    "Socket error while receiving",
    "Invalid response from server",
    "Camera not found",                                                  // 10
    "No active session",
    "Internal error",
    "Unknown error",
    "RTSP session failed",
    "RTSP Describe command failed",                                      // 15
    "RTSP Setup command failed",
    "RTSP Play command failed",
    "RTSP Pause command failed",
    "Stream not found",
    "Invalid SDP",                                                       // 20
    "No media session found in SDP",
    "Socket bind failed",
    "Upgrading of server is needed",
    "Upgrading of client is needed",
    "Stream failed to setup",                                            // 25
    "NVR is offline",
    "Invalid codec type or codec not supported",
    "Stream not stopped",
    "Thumbnail not ready yet",
    "No free port available for UDP socket",                             // 30
    "Socket error",
    "No data available",
    "Playback stream failed to setup",
    "Invalid playback session ID from server",
    "Playback stream context does not exist",                            // 35
    "Stream is in incorrect mode for the operation",
    "Feature not supported, server upgrade required",
    "Upgrading of server needed to enable some features",
    "API not supported",
    "No playback permission",                                            // 40
    "Reached maximum limit for playback channels on the server side",
    nullptr,
    "Non-standard subnet mask found. Not in Class A, B, C subnet mask",
    "Class A ip address starts from 10.x.x.x",
    "first part of ip and gateway should be same in class A network",    // 45
    "class B ip starts from 172.16.x.x and ends in 172.31.x.x",
    "first two part of ip and gateway should be same in class B",
    "class C ip starts from 192.168.x.x",
    "first three part of ip and gateway should be same in class C",
    "Subnet mask cannot be 0.0.0.0",                                     // 50
    "Subnet mask cannot be 255.255.255.255",
    "You entered an invalid subnet mask. Subnet mask has to be contigous",
    "IP address should not start/end with zero",
    "IP address cannot be 0.0.0.0",
    "IP address cannot be 255.255.255.255",                              // 55
    "IP address starting from 127 are not valid becasue they are reserved for loop-back",
    "First part of the IP address should be in the range 1-223",
    "Invalid IP or subnet mask found",
    "Network portion of the IP address should not be set to zero",
    "Gateway address should not start/end with zero",                    // 60
    "Gateway address cannot be 0.0.0.0",
    "Gateway address starting from 127 are not valid becasue they are reserved for loop-back address",
    "255.255.255.255 is not used and it is used for broadcasting",
    "First part of the gateway address should be in the range 1-223",
    "Check the default system gateway address",                          // 65
    "Stream is not ready yet",
    "Writing backup content to a file is failed with error",
};
// ERR_LAST is 67, so the table must hold exactly 68 entries. Adding a code to the enumeration
// without adding a text, or a nullptr placeholder, at the same index stops the build. Without that
// placeholder every later text would be off by one.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == ZeloEnum::ERR_LAST + 1,
              "one entry per result code");

} // namespace

// Every caller gets the same object, and none of them owns it or may delete it.
ZeloError* ZeloError::getInstance()
{
    // Function-local static: initialised once, safely, whichever thread asks first.
    static ZeloError instance;
    return &instance;
}

const char* ZeloError::text(int code)
{
    // The array has no slots below 0 or above ERR_LAST, so this check must come before indexing.
    // For example, text(-1) and text(68) both return nullptr.
    if (code < 0 || code > ZeloEnum::ERR_LAST)
        return nullptr;
    // This can still be nullptr for a code inside the range whose entry is empty, as code 42 is.
    // Callers must test the result before using it.
    return kTexts[code];
}

// The result always has the form of text, then the code in parentheses, then a full stop, with no
// space before the parenthesis. ERR_LOGIN_FAILED gives "Login failed(3).".
QString ZeloError::errorString(ZeloEnum::eErrorType error) const
{
    const int code = static_cast<int>(error);
    const char* t = text(code);
    // A null text, for a code out of range or code 42, falls back to a generic message. Code 42
    // yields "Unknown error value(42).".
    QString s = t ? QString::fromLatin1(t) : QStringLiteral("Unknown error value");
    s += QLatin1Char('(');
    s += QString::number(code);
    s += QLatin1String(").");
    return s;
}
