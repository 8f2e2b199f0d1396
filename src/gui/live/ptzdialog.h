#ifndef PTZDIALOG_H
#define PTZDIALOG_H

#include <QDialog>

#include "base/zeloenum.h"

class PTZTool;

// Codes of handlePTZ: operation type and key.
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

// A small modal tool window around one PTZTool. Every press and release
// becomes one handlePTZ(type, key, 1 press / 2 release, isEPTZ); Done and a
// rejection (Escape, the close button) become (5, 0, 0, isEPTZ). The dialog
// never closes or deletes itself: the tile that opened it does.
class PTZDialog : public QDialog
{
    Q_OBJECT
public:
    PTZDialog(bool isEPTZ, QWidget* parent = nullptr);

    // The camera direction of a key of operation `type` (pan/tilt, zoom,
    // focus, iris); -1 for a key the operation does not have.
    static ZeloEnum::ePTZDirType direction(int type, int key);

    PTZTool* tool() const { return ptzTool; }
    // Electronic PTZ (the picture is panned and zoomed, not the camera).
    bool isElectronic() const { return isEPTZ; }

signals:
    void handlePTZ(int opType, int opDir, int opCntl, bool isEPTZ);

public slots:
    void sNWPressed();
    void sNWReleased();
    void sNPressed();
    void sNReleased();
    void sNEPressed();
    void sNEReleased();
    void sWPressed();
    void sWReleased();
    void sHomePressed();
    void sHomeReleased();
    void sEPressed();
    void sEReleased();
    void sSWPressed();
    void sSWReleased();
    void sSPressed();
    void sSReleased();
    void sSEPressed();
    void sSEReleased();
    void sfarPressed();
    void sfarReleased();
    void snearPressed();
    void snearReleased();
    void stelePressed();
    void steleReleased();
    void swidePressed();
    void swideReleased();
    void sclosePressed();
    void scloseReleased();
    void sopenPressed();
    void sopenReleased();
    void sdonePTZ();

private:
    PTZTool* ptzTool;
    bool isEPTZ;
};

#endif // PTZDIALOG_H
