#include "app/videosuspension.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "common/prompter.h"

VideoSuspension::~VideoSuspension() = default;

namespace {
void runResumeBox(QWidget* placement, bool stayOnTop)
{
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::translate("CentralWidget", "Zelo Viewer Video Display Suspended"));
    box.setText(QCoreApplication::translate(
        "CentralWidget",
        "Video display has been automatically suspended to save energy. Click the button below to resume video "
        "display. You can disable this feature or change the idle time by using Edit->Preferences->Display."));
    box.addButton(QCoreApplication::translate("CentralWidget", "Resume Video"), QMessageBox::ActionRole);
    if (stayOnTop)
        box.setWindowFlags(Qt::WindowStaysOnTopHint);

    QScreen* screen = placement ? placement->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        box.adjustSize();
        const QRect area = screen->availableGeometry();
        box.move(area.left() + area.width() / 2 - box.width() / 2, area.top() + area.height() / 2);
    }
    Prompter::instance().exec(&box);
}
} // namespace

void VideoSuspension::suspendUntilResumed(QWidget* placement)
{
    if (isLiveVideoDisplayed()) {
        enableIdleTimer(false);
        stopLiveVideoDisplay(true);
        disableProxies(true);
        runResumeBox(placement, true);
        enableIdleTimer(true);
        disableProxies(false);
        stopLiveVideoDisplay(false);
    } else if (isPlaybackVideoDisplayed()) {
        stopPlaybackVideoDisplay(true);
        enableIdleTimer(false);
        disableProxies(true);
        runResumeBox(placement, false);
        enableIdleTimer(true);
        disableProxies(false);
        stopPlaybackVideoDisplay(false);
    }
}
