/*
 * Suspends whichever video is showing, with live checked before playback, and pauses the
 * recorders' proxies and the idle timer. It then queues a parentless resume box through the
 * prompter; closing that box undoes each step for the same view that was stopped, since `live` is
 * captured. The box is built only when the prompter's idle callback runs, and both callbacks are
 * tied to `context`.
 */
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
// The "Resume Video" box, parentless, released when it closes.
QMessageBox* makeResumeBox(QWidget* placement, bool stayOnTop)
{
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QCoreApplication::translate("CentralWidget", "Zelo Viewer Video Display Suspended"));
    box->setText(QCoreApplication::translate(
        "CentralWidget",
        "Video display has been automatically suspended to save energy. Click the button below to resume video "
        "display. You can disable this feature or change the idle time by using Edit->Preferences->Display."));
    box->addButton(QCoreApplication::translate("CentralWidget", "Resume Video"), QMessageBox::ActionRole);
    if (stayOnTop)
        box->setWindowFlags(Qt::WindowStaysOnTopHint);

    QScreen* screen = placement ? placement->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        box->adjustSize();
        const QRect area = screen->availableGeometry();
        // The box is centred horizontally: x is the middle of the available area minus half the
        // box width, and y is the area's vertical middle, so the box's top edge sits at the
        // centre. For example, an area 1920 wide starting at 0 with a box 400 wide gives x = 960 -
        // 200 = 760.
        box->move(area.left() + area.width() / 2 - box->width() / 2, area.top() + area.height() / 2);
    }
    return box;
}
} // namespace

void VideoSuspension::suspendUntilResumed(QWidget* placement)
{
    const bool live = isLiveVideoDisplayed();
    if (live) {
        enableIdleTimer(false);
        stopLiveVideoDisplay(true);
    } else if (isPlaybackVideoDisplayed()) {
        stopPlaybackVideoDisplay(true);
        enableIdleTimer(false);
    } else {
        return;
    }
    disableProxies(true);
    // The user may have left another box up: the video stops now, and the
    // box that resumes it comes once that one is closed.
    QObject* context = placement ? static_cast<QObject*>(placement) : QCoreApplication::instance();
    Prompter::whenIdle(context, [this, placement, context, live] {
        Prompter::instance().open(makeResumeBox(placement, live), context, [this, live](int) {
            enableIdleTimer(true);
            disableProxies(false);
            if (live)
                stopLiveVideoDisplay(false);
            else
                stopPlaybackVideoDisplay(false);
        });
    });
}
