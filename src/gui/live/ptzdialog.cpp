/*
 * Wraps one PTZTool in a modal tool dialog and forwards its key events as handlePTZ with the
 * dialog's electronic flag added. Done and a rejection both end in the same done report. direction
 * looks a key up in the shared key table.
 */
#include "live/ptzdialog.h"

#include <QHBoxLayout>

#include "live/ptztool.h"

using namespace ZeloEnum;

ePTZDirType PTZDialog::direction(int type, int key)
{
    // Linear search; the first row matching both type and code wins.
    for (const PTZKey& k : ptzKeys()) {
        if (k.type == type && k.code == key)
            return k.direction;
    }
    // No row matches: -1 is cast to the enum.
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
    connect(ptzTool, &PTZTool::keyChanged, this,
            [this](int type, int code, ePTZCmdOpCntrl control) { emit handlePTZ(type, code, control, isEPTZ); });
    connect(ptzTool, &PTZTool::donePTZ, this, &PTZDialog::sdonePTZ);
    // Escape and the close button report done just as the Done button does.
    connect(this, &QDialog::rejected, this, &PTZDialog::sdonePTZ);
}

void PTZDialog::sdonePTZ()
{
    emit handlePTZ(PTZDLG_TYPE_DONE, 0, 0, isEPTZ);
}
