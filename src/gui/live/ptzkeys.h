#ifndef PTZKEYS_H
#define PTZKEYS_H

#include <QVector>

#include "base/zeloenum.h"

class QPushButton;
class Ui_ptzUI;

// Codes of PTZDialog::handlePTZ: operation type and key.
enum {
    PTZDLG_TYPE_PAN_TILT = 1,
    PTZDLG_TYPE_ZOOM = 2,
    PTZDLG_TYPE_FOCUS = 3,
    PTZDLG_TYPE_IRIS = 4,
    PTZDLG_TYPE_DONE = 5
};
enum {
    PTZDLG_KEY_NW = 1,
    PTZDLG_KEY_N = 2,
    PTZDLG_KEY_NE = 3,
    PTZDLG_KEY_W = 4,
    PTZDLG_KEY_HOME = 5,
    PTZDLG_KEY_E = 6,
    PTZDLG_KEY_SW = 7,
    PTZDLG_KEY_S = 8,
    PTZDLG_KEY_SE = 9,
    PTZDLG_KEY_ZOOM_WIDE = 10,
    PTZDLG_KEY_ZOOM_TELE = 11,
    PTZDLG_KEY_FOCUS_FAR = 12,
    PTZDLG_KEY_FOCUS_NEAR = 13,
    PTZDLG_KEY_IRIS_OPEN = 14,
    PTZDLG_KEY_IRIS_CLOSE = 15
};

// One key of the PTZ keypad: the form's button, the operation and key code
// the dialog reports while it is held, the camera direction those steer, and
// the button's icon (none for the keys that carry a text). Done is no key:
// it ends the dialog.
struct PTZKey {
    int type;                          // PTZDLG_TYPE_*
    int code;                          // PTZDLG_KEY_*
    ZeloEnum::ePTZDirType direction;
    const char* icon;                  // a resource, or null
    QPushButton* Ui_ptzUI::*button;
};

// Every key of the keypad, in the form's order. The one place a key is named:
// the tool builds its buttons from it, the dialog reports by it, and
// PTZDialog::direction reads it.
const QVector<PTZKey>& ptzKeys();

#endif // PTZKEYS_H
