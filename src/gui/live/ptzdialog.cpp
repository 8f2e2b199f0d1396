#include "live/ptzdialog.h"

#include <QHBoxLayout>

#include "live/ptztool.h"

using namespace ZeloEnum;

ePTZDirType PTZDialog::direction(int type, int key)
{
    switch (type) {
    case PTZDLG_TYPE_PAN_TILT:
        switch (key) {
        case PTZDLG_KEY_NW: return PTZ_DIR_UP_LEFT;
        case PTZDLG_KEY_N: return PTZ_DIR_UP;
        case PTZDLG_KEY_NE: return PTZ_DIR_UP_RIGHT;
        case PTZDLG_KEY_W: return PTZ_DIR_LEFT;
        case PTZDLG_KEY_HOME: return PTZ_DIR_PRESET;
        case PTZDLG_KEY_E: return PTZ_DIR_RIGHT;
        case PTZDLG_KEY_SW: return PTZ_DIR_DOWN_LEFT;
        case PTZDLG_KEY_S: return PTZ_DIR_DOWN;
        case PTZDLG_KEY_SE: return PTZ_DIR_DOWN_RIGHT;
        default: break;
        }
        break;
    case PTZDLG_TYPE_ZOOM:
        if (key == PTZDLG_KEY_ZOOM_WIDE)
            return PTZ_DIR_ZOOM_OUT;
        if (key == PTZDLG_KEY_ZOOM_TELE)
            return PTZ_DIR_ZOOM_IN;
        break;
    case PTZDLG_TYPE_FOCUS:
        if (key == PTZDLG_KEY_FOCUS_FAR)
            return PTZ_DIR_FOCUS_FAR;
        if (key == PTZDLG_KEY_FOCUS_NEAR)
            return PTZ_DIR_FOCUS_NEAR;
        break;
    case PTZDLG_TYPE_IRIS:
        if (key == PTZDLG_KEY_IRIS_OPEN)
            return PTZ_DIR_IRIS_OPEN;
        if (key == PTZDLG_KEY_IRIS_CLOSE)
            return PTZ_DIR_IRIS_CLOSE;
        break;
    default:
        break;
    }
    return static_cast<ePTZDirType>(-1);
}

PTZDialog::PTZDialog(bool eptz, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ptzTool(nullptr), isEPTZ(eptz)
{
    ptzTool = new PTZTool(this);
    QHBoxLayout* box = new QHBoxLayout(this);
    box->addWidget(ptzTool);
    ptzTool->setEPTZMode(isEPTZ);
    setModal(true);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Pan-Tilt-Zoom"));
    connect(ptzTool, &PTZTool::NWPressed, this, &PTZDialog::sNWPressed);
    connect(ptzTool, &PTZTool::NWReleased, this, &PTZDialog::sNWReleased);
    connect(ptzTool, &PTZTool::NPressed, this, &PTZDialog::sNPressed);
    connect(ptzTool, &PTZTool::NReleased, this, &PTZDialog::sNReleased);
    connect(ptzTool, &PTZTool::NEPressed, this, &PTZDialog::sNEPressed);
    connect(ptzTool, &PTZTool::NEReleased, this, &PTZDialog::sNEReleased);
    connect(ptzTool, &PTZTool::WPressed, this, &PTZDialog::sWPressed);
    connect(ptzTool, &PTZTool::WReleased, this, &PTZDialog::sWReleased);
    connect(ptzTool, &PTZTool::HomePressed, this, &PTZDialog::sHomePressed);
    connect(ptzTool, &PTZTool::HomeReleased, this, &PTZDialog::sHomeReleased);
    connect(ptzTool, &PTZTool::EPressed, this, &PTZDialog::sEPressed);
    connect(ptzTool, &PTZTool::EReleased, this, &PTZDialog::sEReleased);
    connect(ptzTool, &PTZTool::SWPressed, this, &PTZDialog::sSWPressed);
    connect(ptzTool, &PTZTool::SWReleased, this, &PTZDialog::sSWReleased);
    connect(ptzTool, &PTZTool::SPressed, this, &PTZDialog::sSPressed);
    connect(ptzTool, &PTZTool::SReleased, this, &PTZDialog::sSReleased);
    connect(ptzTool, &PTZTool::SEPressed, this, &PTZDialog::sSEPressed);
    connect(ptzTool, &PTZTool::SEReleased, this, &PTZDialog::sSEReleased);
    connect(ptzTool, &PTZTool::farPressed, this, &PTZDialog::sfarPressed);
    connect(ptzTool, &PTZTool::farReleased, this, &PTZDialog::sfarReleased);
    connect(ptzTool, &PTZTool::nearPressed, this, &PTZDialog::snearPressed);
    connect(ptzTool, &PTZTool::nearReleased, this, &PTZDialog::snearReleased);
    connect(ptzTool, &PTZTool::telePressed, this, &PTZDialog::stelePressed);
    connect(ptzTool, &PTZTool::teleReleased, this, &PTZDialog::steleReleased);
    connect(ptzTool, &PTZTool::widePressed, this, &PTZDialog::swidePressed);
    connect(ptzTool, &PTZTool::wideReleased, this, &PTZDialog::swideReleased);
    connect(ptzTool, &PTZTool::closePressed, this, &PTZDialog::sclosePressed);
    connect(ptzTool, &PTZTool::closeReleased, this, &PTZDialog::scloseReleased);
    connect(ptzTool, &PTZTool::openPressed, this, &PTZDialog::sopenPressed);
    connect(ptzTool, &PTZTool::openReleased, this, &PTZDialog::sopenReleased);
    connect(ptzTool, &PTZTool::donePTZ, this, &PTZDialog::sdonePTZ);
    connect(this, &QDialog::rejected, this, &PTZDialog::sdonePTZ);
}

void PTZDialog::sNWPressed()
{
    emit handlePTZ(1, 1, 1, isEPTZ);
}

void PTZDialog::sNWReleased()
{
    emit handlePTZ(1, 1, 2, isEPTZ);
}

void PTZDialog::sNPressed()
{
    emit handlePTZ(1, 2, 1, isEPTZ);
}

void PTZDialog::sNReleased()
{
    emit handlePTZ(1, 2, 2, isEPTZ);
}

void PTZDialog::sNEPressed()
{
    emit handlePTZ(1, 3, 1, isEPTZ);
}

void PTZDialog::sNEReleased()
{
    emit handlePTZ(1, 3, 2, isEPTZ);
}

void PTZDialog::sWPressed()
{
    emit handlePTZ(1, 4, 1, isEPTZ);
}

void PTZDialog::sWReleased()
{
    emit handlePTZ(1, 4, 2, isEPTZ);
}

void PTZDialog::sHomePressed()
{
    emit handlePTZ(1, 5, 1, isEPTZ);
}

void PTZDialog::sHomeReleased()
{
    emit handlePTZ(1, 5, 2, isEPTZ);
}

void PTZDialog::sEPressed()
{
    emit handlePTZ(1, 6, 1, isEPTZ);
}

void PTZDialog::sEReleased()
{
    emit handlePTZ(1, 6, 2, isEPTZ);
}

void PTZDialog::sSWPressed()
{
    emit handlePTZ(1, 7, 1, isEPTZ);
}

void PTZDialog::sSWReleased()
{
    emit handlePTZ(1, 7, 2, isEPTZ);
}

void PTZDialog::sSPressed()
{
    emit handlePTZ(1, 8, 1, isEPTZ);
}

void PTZDialog::sSReleased()
{
    emit handlePTZ(1, 8, 2, isEPTZ);
}

void PTZDialog::sSEPressed()
{
    emit handlePTZ(1, 9, 1, isEPTZ);
}

void PTZDialog::sSEReleased()
{
    emit handlePTZ(1, 9, 2, isEPTZ);
}

void PTZDialog::sfarPressed()
{
    emit handlePTZ(3, 12, 1, isEPTZ);
}

void PTZDialog::sfarReleased()
{
    emit handlePTZ(3, 12, 2, isEPTZ);
}

void PTZDialog::snearPressed()
{
    emit handlePTZ(3, 13, 1, isEPTZ);
}

void PTZDialog::snearReleased()
{
    emit handlePTZ(3, 13, 2, isEPTZ);
}

void PTZDialog::stelePressed()
{
    emit handlePTZ(2, 11, 1, isEPTZ);
}

void PTZDialog::steleReleased()
{
    emit handlePTZ(2, 11, 2, isEPTZ);
}

void PTZDialog::swidePressed()
{
    emit handlePTZ(2, 10, 1, isEPTZ);
}

void PTZDialog::swideReleased()
{
    emit handlePTZ(2, 10, 2, isEPTZ);
}

void PTZDialog::sclosePressed()
{
    emit handlePTZ(4, 15, 1, isEPTZ);
}

void PTZDialog::scloseReleased()
{
    emit handlePTZ(4, 15, 2, isEPTZ);
}

void PTZDialog::sopenPressed()
{
    emit handlePTZ(4, 14, 1, isEPTZ);
}

void PTZDialog::sopenReleased()
{
    emit handlePTZ(4, 14, 2, isEPTZ);
}

void PTZDialog::sdonePTZ()
{
    emit handlePTZ(PTZDLG_TYPE_DONE, 0, 0, isEPTZ);
}
