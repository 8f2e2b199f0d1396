#include "live/tileptz.h"

#include <QInputDialog>

#include "base/zeloenum.h"
#include "common/prompter.h"
#include "live/ptzdialog.h"
#include "live/ptztool.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrstream.h"

using namespace ZeloEnum;

namespace {
ePTZDirType ptzDirection(int op, int arg)
{
    switch (op) {
    case PTZDLG_TYPE_PAN_TILT:
        switch (arg) {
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
        if (arg == PTZDLG_KEY_ZOOM_WIDE)
            return PTZ_DIR_ZOOM_OUT;
        if (arg == PTZDLG_KEY_ZOOM_TELE)
            return PTZ_DIR_ZOOM_IN;
        break;
    case PTZDLG_TYPE_FOCUS:
        if (arg == PTZDLG_KEY_FOCUS_FAR)
            return PTZ_DIR_FOCUS_FAR;
        if (arg == PTZDLG_KEY_FOCUS_NEAR)
            return PTZ_DIR_FOCUS_NEAR;
        break;
    case PTZDLG_TYPE_IRIS:
        if (arg == PTZDLG_KEY_IRIS_OPEN)
            return PTZ_DIR_IRIS_OPEN;
        if (arg == PTZDLG_KEY_IRIS_CLOSE)
            return PTZ_DIR_IRIS_CLOSE;
        break;
    default:
        break;
    }
    return static_cast<ePTZDirType>(-1);
}
} // namespace

TilePtz::TilePtz(TileWidget* tile, QString tileId) : QObject(tile), tile(tile), tileId(std::move(tileId))
{
}

bool TilePtz::ready() const
{
    return tile->streamControl()->recorder() && tile->streamControl()->recorder()->ready;
}

PTZDialog* TilePtz::createDialog(bool eptz)
{
    ptzDialog = new PTZDialog(eptz, tile);
    tile->temporaryHighlight(true, TILE_HIGHLIGHT_BLUE);
    return ptzDialog;
}

void TilePtz::closeDialog()
{
    tile->temporaryHighlight(false, 0);
    if (ptzDialog) {
        PTZDialog* dialog = ptzDialog;
        ptzDialog = nullptr;
        disconnect(dialog, &PTZDialog::handlePTZ, this, &TilePtz::handle);
        dialog->hide();
        dialog->deleteLater();
    }
}

void TilePtz::finish()
{
    if (ptzDialog)
        handle(PTZDLG_TYPE_DONE, 0, 0, ptzDialog->isEPTZ);
}

void TilePtz::show(bool eptz)
{
    if (ptzDialog) {
        ptzDialog->raise();
        ptzDialog->activateWindow();
        return;
    }
    createDialog(eptz);
    connect(ptzDialog.data(), &PTZDialog::handlePTZ, this, &TilePtz::handle);
    DvrProxy* proxy = tile->streamControl()->recorder();
    const int camera = tile->getCameraNumber();
    if (eptz) {
        if (tile->streamControl()->stream())
            tile->streamControl()->stream()->enableEPTZ(true);
    } else {
        PTZTool* tool = ptzDialog->ptzTool;
        tool->enableHomeButton(proxy && proxy->cameraSupportsPreset(camera));
        tool->enableZoom(proxy && proxy->cameraSupportsZoom(camera));
        tool->enableFocus(proxy && proxy->cameraSupportsFocus(camera));
        tool->enableIris(proxy && proxy->cameraSupportsIris(camera));
    }
    ptzDialog->show();
    ptzDialog->raise();
    ptzDialog->activateWindow();
}

void TilePtz::handle(int op, int arg, int cntl, bool eptz)
{
    DvrStream* stream = tile->streamControl()->stream();
    const int camera = tile->getCameraNumber();
    const ePTZCmdOpCntrl control = cntl == 2 ? PTZ_OP_STOP : PTZ_OP_START;
    if (op == PTZDLG_TYPE_PAN_TILT && arg == PTZDLG_KEY_HOME) {
        if (eptz) {
            if (stream)
                stream->executePTZCommand(tileId, PTZ_DIR_PRESET, control);
            return;
        }
        // The preset is asked once, at the press; the release sends the
        // stop for the same preset.
        if (control == PTZ_OP_START) {
            if (presetAsked)
                return;
            homePreset = -1;
            presetAsked = true;
            releasedWhileAsked = false;
            // On the heap: the tile may go while the box is open, and takes
            // its child dialog with it.
            QPointer<QInputDialog> input = new QInputDialog(tile);
            input->setWindowTitle(TileWidget::tr("Preset Number Required"));
            input->setLabelText(TileWidget::tr("Please Enter Preset Number:"));
            input->setInputMode(QInputDialog::IntInput);
            input->setIntRange(1, 255);
            input->setIntStep(1);
            input->setIntValue(1);
            Prompter::instance().open(input, this, [this, input](int result) {
                presetAsked = false;
                if (!input)
                    return;
                const int value = input->intValue();
                input->deleteLater();
                if (result != QDialog::Accepted)
                    return;
                if (value < 1 || value > 255 || !ready())
                    return;
                homePreset = value;
                tile->streamControl()->recorder()->executePTZCommand(tile->getCameraNumber(), PTZ_DIR_PRESET,
                                                                     PTZ_OP_START, value);
                // The Home button let go while the number was asked: its stop follows.
                if (releasedWhileAsked)
                    handle(PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_HOME, 2, false);
            });
        } else {
            if (presetAsked)
                releasedWhileAsked = true;
            if (homePreset >= 1 && ready())
                tile->streamControl()->recorder()->executePTZCommand(camera, PTZ_DIR_PRESET, PTZ_OP_STOP, homePreset);
            homePreset = -1;
        }
        return;
    }
    if (op >= PTZDLG_TYPE_PAN_TILT && op <= PTZDLG_TYPE_IRIS) {
        const ePTZDirType direction = ptzDirection(op, arg);
        if (!ready() || !stream)
            return;
        if (eptz)
            stream->executePTZCommand(tileId, direction, control);
        else
            tile->streamControl()->recorder()->executePTZCommand(camera, direction, control, -1);
        return;
    }
    if (op == PTZDLG_TYPE_DONE) {
        closeDialog();
        if (eptz && tile->streamControl()->stream())
            tile->streamControl()->stream()->enableEPTZ(false);
    }
}
