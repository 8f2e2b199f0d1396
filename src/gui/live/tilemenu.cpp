#include "live/tilemenu.h"

#include <QAction>
#include <QMenu>

TileMenu::TileMenu(Window w, Owner& o, QObject* parent)
    : QObject(parent)
    , window(w)
    , owner(o)
    , title(tr("Actions"))
    , playAudio{tr("Play Audio"), tr("Play Audio for this camera")}
    , stopAudio{tr("Stop Audio"), tr("Stop Audio for this camera")}
{
    // Full screen has always named its PTZ entries after the controls they
    // open; the grids name them short.
    switch (window) {
    case Window::LiveGrid:
        ptzAction = action({tr("PTZ"), tr("Enable PTZ for this camera")}, &Owner::showPTZ);
        eptzAction = action({tr("E-PTZ"), tr("Enable E-PTZ for this camera")}, &Owner::showEPTZ);
        break;
    case Window::FullScreen:
        ptzAction = action({tr("Show PTZ Controls"), tr("Enable PTZ for this camera")}, &Owner::showPTZ);
        eptzAction = action({tr("Show EPTZ Controls"), tr("Enable EPTZ for this camera")}, &Owner::showEPTZ);
        break;
    case Window::PlaybackGrid:
        eptzAction = action({tr("E-PTZ"), tr("Enable E-PTZ for this camera")}, &Owner::showEPTZ);
        break;
    }
    audioAction = new QAction(playAudio.text, this);
    audioAction->setStatusTip(playAudio.statusTip);
    connect(audioAction, &QAction::triggered, this, [this] { owner.playOrStopAudio(audioStarts); });
    if (window != Window::FullScreen) {
        selectAllAction = action({tr("Select All"), tr("Select all tiles in the layout")}, &Owner::selectAll);
        unselectAllAction = action({tr("Unselect All"), tr("Unselect all tiles in the layout")}, &Owner::unselectAll);
        swapAction = action({tr("Swap Video"), tr("Swap video between two selected tiles")}, &Owner::swapSelectedVideo);
        removeAction = action({tr("Remove Video"), tr("Remove video from selected tiles")}, &Owner::removeSelectedVideo);
    }
}

QAction* TileMenu::action(const Entry& entry, void (Owner::*chosen)())
{
    auto* a = new QAction(entry.text, this);
    a->setStatusTip(entry.statusTip);
    connect(a, &QAction::triggered, this, [this, chosen] { (owner.*chosen)(); });
    return a;
}

QMenu* TileMenu::newMenu(QWidget* parent) const
{
    return new QMenu(title, parent);
}

void TileMenu::addCameraEntries(QMenu* menu, const Offer& offer)
{
    const bool ptz = offer.ptz && ptzAction;
    const bool eptz = offer.eptz && eptzAction;
    if (ptz)
        menu->addAction(ptzAction);
    if (eptz)
        menu->addAction(eptzAction);
    if (ptz || eptz)
        menu->addSeparator();
    if (offer.audio) {
        audioStarts = !offer.audioPlaying;
        const Entry& e = audioStarts ? playAudio : stopAudio;
        audioAction->setText(e.text);
        audioAction->setStatusTip(e.statusTip);
        menu->addAction(audioAction);
        menu->addSeparator();
    }
}

void TileMenu::addGridEntries(QMenu* menu) const
{
    if (window == Window::FullScreen)
        return;
    menu->addAction(selectAllAction);
    menu->addAction(unselectAllAction);
    menu->addSeparator();
    menu->addAction(swapAction);
    menu->addAction(removeAction);
}
