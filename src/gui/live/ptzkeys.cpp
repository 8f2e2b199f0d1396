/*
 * Defines the one key table shared by the PTZ keypad and dialog. Each row ties an operation and
 * key code to a camera direction, an optional icon resource and a member pointer into the
 * generated form, so callers reach the button as ui.*key.button without naming it. Wide maps to
 * zooming out and tele to zooming in.
 */
#include "live/ptzkeys.h"

#include "ui_ptztool.h"

using namespace ZeloEnum;

const QVector<PTZKey>& ptzKeys()
{
    // Built once on the first call; C++ makes that initialisation thread-safe, and the reference
    // stays valid until the program ends.
    static const QVector<PTZKey> keys = {
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_NW, PTZ_DIR_UP_LEFT, ":/northwest.png", &Ui_ptzUI::NWButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_N, PTZ_DIR_UP, ":/north.png", &Ui_ptzUI::NButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_NE, PTZ_DIR_UP_RIGHT, ":/northeast.png", &Ui_ptzUI::NEButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_W, PTZ_DIR_LEFT, ":/west.png", &Ui_ptzUI::WButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_HOME, PTZ_DIR_PRESET, ":/home.png", &Ui_ptzUI::HomeButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_E, PTZ_DIR_RIGHT, ":/east.png", &Ui_ptzUI::EButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_SW, PTZ_DIR_DOWN_LEFT, ":/southwest.png", &Ui_ptzUI::SWButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_S, PTZ_DIR_DOWN, ":/south.png", &Ui_ptzUI::SButton},
        {PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_SE, PTZ_DIR_DOWN_RIGHT, ":/southeast.png", &Ui_ptzUI::SEButton},
        {PTZDLG_TYPE_FOCUS, PTZDLG_KEY_FOCUS_NEAR, PTZ_DIR_FOCUS_NEAR, nullptr, &Ui_ptzUI::nearButton},
        {PTZDLG_TYPE_FOCUS, PTZDLG_KEY_FOCUS_FAR, PTZ_DIR_FOCUS_FAR, nullptr, &Ui_ptzUI::farButton},
        {PTZDLG_TYPE_ZOOM, PTZDLG_KEY_ZOOM_WIDE, PTZ_DIR_ZOOM_OUT, nullptr, &Ui_ptzUI::wideButton},
        {PTZDLG_TYPE_ZOOM, PTZDLG_KEY_ZOOM_TELE, PTZ_DIR_ZOOM_IN, nullptr, &Ui_ptzUI::teleButton},
        {PTZDLG_TYPE_IRIS, PTZDLG_KEY_IRIS_CLOSE, PTZ_DIR_IRIS_CLOSE, nullptr, &Ui_ptzUI::closeButton},
        {PTZDLG_TYPE_IRIS, PTZDLG_KEY_IRIS_OPEN, PTZ_DIR_IRIS_OPEN, nullptr, &Ui_ptzUI::openButton},
    };
    // The six focus, zoom and iris rows carry null icons, so the tool leaves their form texts
    // alone.
    return keys;
}
