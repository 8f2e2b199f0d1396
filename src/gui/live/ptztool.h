#ifndef PTZTOOL_H
#define PTZTOOL_H

#include <QWidget>

#include "base/zeloenum.h"
#include "ui_ptztool.h"

// The pan-tilt-zoom keypad. Its form (ptztool.ui) has nine direction keys
// (Home in the middle), focus, zoom and iris pairs and Done, each at a fixed
// place; the key table (ptzkeys.h) gives the keys their icons and codes. It
// only turns presses and releases into signals.
class PTZTool : public QWidget
{
    Q_OBJECT
public:
    explicit PTZTool(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // ePTZ has no focus or iris.
    void setEPTZMode(bool on);
    void enableFocus(bool enable);
    void enableIris(bool enable);
    void enableZoom(bool enable);
    void enableHomeButton(bool enable);

    // The form's widgets, read-only (tests press and read them).
    const Ui_ptzUI& form() const { return ui; }

signals:
    // A key of the keypad (ptzkeys.h) went down (PTZ_OP_START) or up
    // (PTZ_OP_STOP).
    void keyChanged(int type, int code, ZeloEnum::ePTZCmdOpCntrl control);
    void donePTZ();

private:
    Ui_ptzUI ui;
};

#endif // PTZTOOL_H
