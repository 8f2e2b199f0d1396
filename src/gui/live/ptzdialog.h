#ifndef PTZDIALOG_H
#define PTZDIALOG_H

#include <QDialog>

#include "base/zeloenum.h"
#include "live/ptzkeys.h"

class PTZTool;

// A small modal tool window around one PTZTool. Every press and release of a
// key becomes one handlePTZ(type, key, PTZ_OP_START / PTZ_OP_STOP, isEPTZ)
// with the key's codes (ptzkeys.h); Done and a rejection (Escape, the close
// button) become (PTZDLG_TYPE_DONE, 0, 0, isEPTZ). The dialog
// never closes or deletes itself: the tile that opened it does.
class PTZDialog : public QDialog
{
    Q_OBJECT
public:
    PTZDialog(bool isEPTZ, QWidget* parent = nullptr);

    // The camera direction of a key of operation `type` (pan/tilt, zoom,
    // focus, iris), as the key table gives it; -1 for a key the operation
    // does not have.
    static ZeloEnum::ePTZDirType direction(int type, int key);

    PTZTool* tool() const { return ptzTool; }
    // Electronic PTZ (the picture is panned and zoomed, not the camera).
    bool isElectronic() const { return isEPTZ; }

signals:
    void handlePTZ(int opType, int opDir, int opCntl, bool isEPTZ);

private slots:
    void sdonePTZ();

private:
    PTZTool* ptzTool;
    bool isEPTZ;
};

#endif // PTZDIALOG_H
