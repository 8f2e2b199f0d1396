/*
 * Builds the recorder's text command lines for camera PTZ moves and for the ePTZ resolution
 * change, then sends them through the command channel. Each command needs the recorder session's
 * id and is gated on the server version the session holds: APTZ needs major version 2 or higher,
 * the resolution change a version above 2.0. Failures are logged with the channel's log name and
 * returned unchanged.
 */
#include "protocol/zeloptzcontrol.h"

#include "QsLog.h"
#include "protocol/zelocamerainventory.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zelorecordersession.h"

using namespace ZeloEnum;

ZeloPtzControl::ZeloPtzControl(ZeloCommandChannel* c, ZeloRecorderSession* s, ZeloCameraInventory* cams)
    : channel(c)
    , session(s)
    , cameras(cams)
{
}

QString ZeloPtzControl::ptzCommandText(ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op)
{
    // Any operation other than start or stop yields the empty string, which the caller turns into
    // ERR_UNKNOWN.
    const bool start = op == PTZ_OP_START;
    if (!start && op != PTZ_OP_STOP)
        return QString();
    // The eight pan and tilt directions share one command word; the direction itself travels as
    // the last field of a start line.
    switch (dir) {
    case PTZ_DIR_LEFT:
    case PTZ_DIR_RIGHT:
    case PTZ_DIR_UP:
    case PTZ_DIR_UP_LEFT:
    case PTZ_DIR_UP_RIGHT:
    case PTZ_DIR_DOWN:
    case PTZ_DIR_DOWN_LEFT:
    case PTZ_DIR_DOWN_RIGHT:
        return start ? QStringLiteral("ptz_pan_tilt_start") : QStringLiteral("ptz_pan_tilt_stop");
    case PTZ_DIR_FOCUS_NEAR:
    case PTZ_DIR_FOCUS_FAR:
        return start ? QStringLiteral("ptz_focus_start") : QStringLiteral("ptz_focus_stop");
    case PTZ_DIR_ZOOM_IN:
    case PTZ_DIR_ZOOM_OUT:
        return start ? QStringLiteral("ptz_zoom_start") : QStringLiteral("ptz_zoom_stop");
    case PTZ_DIR_IRIS_OPEN:
    case PTZ_DIR_IRIS_CLOSE:
        return start ? QStringLiteral("ptz_iris_start") : QStringLiteral("ptz_iris_stop");
    // Going to a preset uses the same word for start and stop.
    case PTZ_DIR_PRESET:
        return QStringLiteral("ptz_goto_preset_position");
    }
    return QString();   // a value the GUI should not send (two directions at once)
}

ZeloPtzControl::eErrorType ZeloPtzControl::doExecuteAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir,
                                                           ZeloEnum::ePTZCmdOpCntrl op, int preset)
{
    // Without a session id no line is built or sent.
    if (session->sessionId().isEmpty())
        return ERR_NO_SESSION;
    const QString command = ptzCommandText(dir, op);
    if (command.isEmpty()) {
        QLOG_ERROR() << channel->logName() << cameraNumber
                     << "-- No valid APTZ command string received from GUI, so ignoring call from core class --" << int(dir);
        return ERR_UNKNOWN;
    }
    // For example, zoom on camera 3 gives "ptz_zoom_start <sid> 3 <dir>"; a start of
    // PTZ_DIR_PRESET with preset 7 ends in "7" instead of the direction value; a stop line has no
    // fourth field.
    QString line = command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + QString::number(cameraNumber);
    if (op == PTZ_OP_START)
        line += QLatin1Char(' ') + QString::number(dir == PTZ_DIR_PRESET ? preset : int(dir));
    line += QLatin1Char('\n');
    // The gate passed to the channel is server major version 2 or higher; the message text goes
    // with it.
    const eErrorType err = channel->issueGatedCommand(
        command, line, session->serverMajor() >= 2,
        "Connected DVR mobile server version doesn't support APTZ fetatures, please update DVR");
    if (err != ERR_NONE)
        QLOG_ERROR() << channel->logName() << cameraNumber
                     << " Error occurs during  APTZ command API issued to the DVR mobile server from ZV client";
    return err;
}

ZeloPtzControl::eErrorType ZeloPtzControl::doExecuteEPTZChangeResCommand(ZeloEnum::eResolutionType res, int cameraNumber,
                                                                    const QString& cameraName)
{
    if (session->sessionId().isEmpty())
        return ERR_NO_SESSION;
    // The camera travels as its name token (blanks as "%20"), like in every
    // other command; a display name with blanks would become extra fields.
    QString token = cameras->cameraRawName(cameraNumber);
    // When the inventory has no name token for the camera, the display name is used with its
    // blanks encoded, so "Front Door" becomes "Front%20Door".
    if (token.isEmpty())
        token = QString(cameraName).replace(QLatin1Char(' '), QLatin1String("%20"));
    // Field order is command word, session id, resolution value, camera number, name token.
    const QString line = QStringLiteral("change_resolution ") + session->sessionId() + QLatin1Char(' ')
        + QString::number(int(res)) + QLatin1Char(' ') + QString::number(cameraNumber) + QLatin1Char(' ') + token
        + QLatin1Char('\n');
    const int serverMajor = session->serverMajor();
    const eErrorType err = channel->issueGatedCommand(
        QStringLiteral("change_resolution"), line, serverMajor > 2 || (serverMajor == 2 && session->serverMinor() > 0),
        "Connected DVR mobile server version doesn't support ePTZ change to HD fetatures, please update DVR");
    if (err != ERR_NONE)
        QLOG_ERROR() << channel->logName() << cameraNumber
                     << " Error occurs during Execution of EPTZ Change Resolution Commands to DVR mobile server from ZV client";
    return err;
}
