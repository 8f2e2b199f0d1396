/*
 * Builds the keypad from the key table: it sets the icons, and each button's press and release
 * become keyChanged with PTZ_OP_START or PTZ_OP_STOP, while Done emits donePTZ. The enable methods
 * switch a button pair together with its label; setEPTZMode turns focus and iris off for
 * electronic PTZ and back on otherwise.
 */
#include "live/ptztool.h"

#include <QIcon>
#include <QPushButton>

#include "live/ptzkeys.h"
#include "common/liveresources.h"

PTZTool::PTZTool(QWidget* parent) : QWidget(parent)
{
    // The icon resources must be registered before the loop below loads them.
    LiveResources::init();   // the keys' icons
    ui.setupUi(this);
    for (const PTZKey& key : ptzKeys()) {
        // The row's member pointer picks the button out of this form.
        QPushButton* button = ui.*key.button;
        if (key.icon)
            button->setIcon(QIcon(QLatin1String(key.icon)));
        // Copied out so each button's lambdas capture its own type and code by value.
        const int type = key.type;
        const int code = key.code;
        connect(button, &QPushButton::pressed, this, [this, type, code] { emit keyChanged(type, code, ZeloEnum::PTZ_OP_START); });
        connect(button, &QPushButton::released, this, [this, type, code] { emit keyChanged(type, code, ZeloEnum::PTZ_OP_STOP); });
    }
    connect(ui.doneButton, &QPushButton::clicked, this, &PTZTool::donePTZ);
}

QSize PTZTool::sizeHint() const
{
    // The fixed size the hand-placed form needs.
    return QSize(248, 266);
}

QSize PTZTool::minimumSizeHint() const
{
    return QSize(248, 266);
}

void PTZTool::setEPTZMode(bool on)
{
    // Passing false gives focus and iris back; zoom and Home are left as they are.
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
