#include "live/ptztool.h"

#include <QPushButton>

PTZTool::PTZTool(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    struct Pair {
        QPushButton* button;
        void (PTZTool::*pressed)();
        void (PTZTool::*released)();
    };
    const Pair pairs[] = {
        {ui.NWButton, &PTZTool::NWPressed, &PTZTool::NWReleased},
        {ui.NButton, &PTZTool::NPressed, &PTZTool::NReleased},
        {ui.NEButton, &PTZTool::NEPressed, &PTZTool::NEReleased},
        {ui.WButton, &PTZTool::WPressed, &PTZTool::WReleased},
        {ui.HomeButton, &PTZTool::HomePressed, &PTZTool::HomeReleased},
        {ui.EButton, &PTZTool::EPressed, &PTZTool::EReleased},
        {ui.SWButton, &PTZTool::SWPressed, &PTZTool::SWReleased},
        {ui.SButton, &PTZTool::SPressed, &PTZTool::SReleased},
        {ui.SEButton, &PTZTool::SEPressed, &PTZTool::SEReleased},
        {ui.farButton, &PTZTool::farPressed, &PTZTool::farReleased},
        {ui.nearButton, &PTZTool::nearPressed, &PTZTool::nearReleased},
        {ui.teleButton, &PTZTool::telePressed, &PTZTool::teleReleased},
        {ui.wideButton, &PTZTool::widePressed, &PTZTool::wideReleased},
        {ui.closeButton, &PTZTool::closePressed, &PTZTool::closeReleased},
        {ui.openButton, &PTZTool::openPressed, &PTZTool::openReleased},
    };
    for (const Pair& p : pairs) {
        connect(p.button, &QPushButton::pressed, this, p.pressed);
        connect(p.button, &QPushButton::released, this, p.released);
    }
    connect(ui.doneButton, &QPushButton::clicked, this, &PTZTool::donePTZ);
}

QSize PTZTool::sizeHint() const
{
    return QSize(248, 266);
}

QSize PTZTool::minimumSizeHint() const
{
    return QSize(248, 266);
}

void PTZTool::setEPTZMode(bool on)
{
    enableFocus(!on);
    enableIris(!on);
}

void PTZTool::enableFocus(bool enable)
{
    ui.farButton->setEnabled(enable);
    ui.nearButton->setEnabled(enable);
    ui.focusLabel->setEnabled(enable);
}

void PTZTool::enableIris(bool enable)
{
    ui.closeButton->setEnabled(enable);
    ui.openButton->setEnabled(enable);
    ui.irisLabel->setEnabled(enable);
}

void PTZTool::enableZoom(bool enable)
{
    ui.wideButton->setEnabled(enable);
    ui.teleButton->setEnabled(enable);
    ui.zoomLabel->setEnabled(enable);
}

void PTZTool::enableHomeButton(bool enable)
{
    ui.HomeButton->setEnabled(enable);
}
