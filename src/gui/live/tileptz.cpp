/*
 * Turns a tile's PTZ dialog keys into commands. show() builds the dialog with the tile highlighted
 * and connects its handlePTZ signal to handle(). handle() sends each key either to the tile's
 * stream (electronic PTZ) or to the recorder's core proxy (optical PTZ), taking the camera number
 * from the shared tile state and the recorder and stream from the stream control. The Home key of
 * optical PTZ opens a preset-number box at its press and sends the matching stop at its release.
 * The Done key, or finish(), ends in closeDialog(), which disconnects, hides and deletes the
 * dialog.
 */
#include "live/tileptz.h"

#include <QCoreApplication>
#include <QInputDialog>

#include "base/zeloenum.h"
#include "common/prompter.h"
#include "live/ptzdialog.h"
#include "live/ptztool.h"
#include "live/tilestate.h"
#include "live/tilestreamcontrol.h"
#include "live/tileview.h"
#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/dvrstream.h"

using namespace ZeloEnum;


// The tile id is turned into a string once here, and every electronic PTZ command on the stream is
// tagged with it.
TilePtz::TilePtz(QObject* parent, const TileState& state, TileView& view, const TileStreamControl& control)
    : QObject(parent), st(state), view(view), ctl(control), tileId(state.tileId.toString())
{
}

bool TilePtz::ready() const
{
    // Needs a recorder proxy that reports itself ready; handle() checks this before it calls
    // coreProxy() on the recorder directly.
    return ctl.recorder() && ctl.recorder()->isReady();
}

PTZDialog* TilePtz::createDialog(bool eptz)
{
    // The dialog is parented to the tile's widget and held in a QPointer, so the pointer clears
    // itself if the widget deletes the dialog.
    ptzDialog = new PTZDialog(eptz, view.widget());
    view.temporaryHighlight(true, TILE_HIGHLIGHT_BLUE);
    return ptzDialog;
}

void TilePtz::closeDialog()
{
    view.temporaryHighlight(false, 0);
    if (ptzDialog) {
        // The member is cleared before the dialog is hidden so a nested call sees no dialog, and
        // the signal is cut so no key arrives during deletion; deleteLater waits for the event
        // loop because this may run inside the dialog's own signal.
        PTZDialog* dialog = ptzDialog;
        ptzDialog = nullptr;
        disconnect(dialog, &PTZDialog::handlePTZ, this, &TilePtz::handle);
        dialog->hide();
        dialog->deleteLater();
    }
}

void TilePtz::finish()
{
    // Goes through handle() so that electronic PTZ is switched off on the stream exactly as a Done
    // key would do it.
    if (ptzDialog)
        handle(PTZDLG_TYPE_DONE, 0, 0, ptzDialog->isElectronic());
}

void TilePtz::show(bool eptz)
{
    // One dialog per tile: a second show() only brings the open one forward and ignores a
    // different eptz value.
    if (ptzDialog) {
        ptzDialog->raise();
        ptzDialog->activateWindow();
        return;
    }
    createDialog(eptz);
    connect(ptzDialog.data(), &PTZDialog::handlePTZ, this, &TilePtz::handle);
    DvrProxy* proxy = ctl.recorder();
    const int camera = st.cameraNumber;
    if (eptz) {
        // Electronic PTZ crops the tile's own stream, so it is switched on at the stream and no
        // camera flags are read.
        if (ctl.stream())
            ctl.stream()->enableEPTZ(true);
    } else {
        PTZTool* tool = ptzDialog->tool();
        ZeloDvrProxy* core = coreOf(proxy);
        // Each optional button is enabled only when the recorder's camera inventory flags that
        // capability for this camera; with no core proxy all four stay off.
        tool->enableHomeButton(core && (core->cameras().cameraFlags(camera) & ZeloProtocol::CAMFLAG_PRESET));
        tool->enableZoom(core && (core->cameras().cameraFlags(camera) & ZeloProtocol::CAMFLAG_ZOOM));
        tool->enableFocus(core && (core->cameras().cameraFlags(camera) & ZeloProtocol::CAMFLAG_FOCUS));
        tool->enableIris(core && (core->cameras().cameraFlags(camera) & ZeloProtocol::CAMFLAG_IRIS));
    }
    ptzDialog->show();
    ptzDialog->raise();
    ptzDialog->activateWindow();
}

void TilePtz::handle(int op, int arg, int cntl, bool eptz)
{
    DvrStream* stream = ctl.stream();
    const int camera = st.cameraNumber;
    // Any cntl other than PTZ_OP_STOP counts as a start.
    const ePTZCmdOpCntrl control = cntl == PTZ_OP_STOP ? PTZ_OP_STOP : PTZ_OP_START;
    if (op == PTZDLG_TYPE_PAN_TILT && arg == PTZDLG_KEY_HOME) {
        if (eptz) {
            if (stream)
                stream->executePTZCommand(tileId, PTZ_DIR_PRESET, control);
            return;
        }
        // The preset is asked once, at the press; the release sends the
        // stop for the same preset.
        if (control == PTZ_OP_START) {
            // A second press while the box is still up is ignored, so at most one box is open at a
            // time.
            if (presetAsked)
                return;
            // Clears any earlier preset, so a release that comes before the answer sends no stop
            // from the branch below.
            homePreset = -1;
            presetAsked = true;
            releasedWhileAsked = false;
            // On the heap: the tile may go while the box is open, and takes
            // its child dialog with it.
            QPointer<QInputDialog> input = new QInputDialog(view.widget());
            input->setWindowTitle(QCoreApplication::translate("TileWidget", "Preset Number Required"));
            input->setLabelText(QCoreApplication::translate("TileWidget", "Please Enter Preset Number:"));
            input->setInputMode(QInputDialog::IntInput);
            input->setIntRange(1, 255);
            input->setIntStep(1);
            input->setIntValue(1);
            // Prompter runs the box without blocking. The callback's QPointer is null if the tile
            // deleted the dialog, and the value is read before deleteLater.
            Prompter::instance().open(input, this, [this, input](int result) {
                presetAsked = false;
                if (!input)
                    return;
                const int value = input->intValue();
                input->deleteLater();
                if (result != QDialog::Accepted)
                    return;
                // The range and the recorder are checked again because the recorder may have gone
                // while the box was open.
                if (value < 1 || value > 255 || !ready())
                    return;
                // Set before the deferred release is replayed, so the nested handle() call finds
                // this preset and sends its stop.
                homePreset = value;
                ctl.recorder()->coreProxy()->executeAPTZCommand(st.cameraNumber, PTZ_DIR_PRESET, PTZ_OP_START, value);
                // The Home button let go while the number was asked: its stop follows.
                if (releasedWhileAsked)
                    handle(PTZDLG_TYPE_PAN_TILT, PTZDLG_KEY_HOME, PTZ_OP_STOP, false);
            });
        } else {
            // A release while the box is up is only noted; the callback sends the stop once the
            // preset number is known.
            if (presetAsked)
                releasedWhileAsked = true;
            // homePreset stays -1 until a number was accepted, so a release after a cancelled box
            // sends nothing; it is reset in either case.
            if (homePreset >= 1 && ready())
                ctl.recorder()->coreProxy()->executeAPTZCommand(camera, PTZ_DIR_PRESET, PTZ_OP_STOP, homePreset);
            homePreset = -1;
        }
        return;
    }
    // Every other key from pan-tilt through iris maps to a direction through the dialog; both
    // paths need a ready recorder and a stream, even the optical one.
    if (op >= PTZDLG_TYPE_PAN_TILT && op <= PTZDLG_TYPE_IRIS) {
        const ePTZDirType direction = PTZDialog::direction(op, arg);
        if (!ready() || !stream)
            return;
        if (eptz)
            stream->executePTZCommand(tileId, direction, control);
        else
            ctl.recorder()->coreProxy()->executeAPTZCommand(camera, direction, control, 1);   // no preset: 1 on the wire
        return;
    }
    if (op == PTZDLG_TYPE_DONE) {
        // The dialog and highlight go first; electronic PTZ is then switched off on the stream if
        // the tile still has one.
        closeDialog();
        if (eptz && ctl.stream())
            ctl.stream()->enableEPTZ(false);
    }
}
