#ifndef PTZTOOL_H
#define PTZTOOL_H

#include <QWidget>

#include "ui_ptztool.h"

// The pan-tilt-zoom keypad. Its form (ptztool.ui) has nine direction keys
// (Home in the middle), focus, zoom and iris pairs and Done, each at a fixed
// place. It only turns presses and releases into signals.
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
    void NWPressed();
    void NWReleased();
    void NPressed();
    void NReleased();
    void NEPressed();
    void NEReleased();
    void WPressed();
    void WReleased();
    void HomePressed();
    void HomeReleased();
    void EPressed();
    void EReleased();
    void SWPressed();
    void SWReleased();
    void SPressed();
    void SReleased();
    void SEPressed();
    void SEReleased();
    void farPressed();
    void farReleased();
    void nearPressed();
    void nearReleased();
    void telePressed();
    void teleReleased();
    void widePressed();
    void wideReleased();
    void closePressed();
    void closeReleased();
    void openPressed();
    void openReleased();
    void donePTZ();

private:
    Ui_ptzUI ui;
};

#endif // PTZTOOL_H
