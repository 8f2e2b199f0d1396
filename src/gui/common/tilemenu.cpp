/*
 * Builds the tile context menu from one set of actions, created once per TileMenu and shared by
 * every menu it fills. newMenu makes an empty titled menu, and the caller then adds
 * addCameraEntries and addGridEntries in turn. The actions are children of the TileMenu, so a menu
 * only references them. Each action's trigger is forwarded as the matching *Chosen signal.
 */
#include "common/tilemenu.h"

#include <QAction>
#include <QMenu>

TileMenu::TileMenu(const Texts& t, QObject* parent)
    : QObject(parent)
    , texts(t)
{
    ptzAction = action(texts.ptz);
    connect(ptzAction, &QAction::triggered, this, &TileMenu::ptzChosen);
    eptzAction = action(texts.eptz);
    connect(eptzAction, &QAction::triggered, this, &TileMenu::eptzChosen);
    audioAction = action(texts.playAudio);
    // Reads audioStarts when triggered, so the signal reports what the last addCameraEntries
    // offered.
    connect(audioAction, &QAction::triggered, this, [this] { emit audioChosen(audioStarts); });
    selectAllAction = action(texts.selectAll);
    connect(selectAllAction, &QAction::triggered, this, &TileMenu::selectAllChosen);
    unselectAllAction = action(texts.unselectAll);
    connect(unselectAllAction, &QAction::triggered, this, &TileMenu::unselectAllChosen);
    swapAction = action(texts.swap);
    connect(swapAction, &QAction::triggered, this, &TileMenu::swapChosen);
    removeAction = action(texts.remove);
    connect(removeAction, &QAction::triggered, this, &TileMenu::removeChosen);
}

QAction* TileMenu::action(const Entry& entry)
{
    auto* a = new QAction(entry.text, this);
    a->setStatusTip(entry.statusTip);
    return a;
}

QMenu* TileMenu::newMenu(QWidget* parent) const
{
    return new QMenu(texts.title, parent);
}

void TileMenu::addCameraEntries(QMenu* menu, const Offer& offer)
{
    // An entry whose text is empty is left out, and the separator follows only if at least one of
    // the two went in.
    const bool ptz = offer.ptz && !texts.ptz.text.isEmpty();
    const bool eptz = offer.eptz && !texts.eptz.text.isEmpty();
    if (ptz)
        menu->addAction(ptzAction);
    if (eptz)
        menu->addAction(eptzAction);
    if (ptz || eptz)
        menu->addSeparator();
    if (offer.audio && !texts.playAudio.text.isEmpty()) {
        // A tile already playing offers Stop; the same action is relabelled rather than swapped
        // for another.
        audioStarts = !offer.audioPlaying;
        const Entry& e = audioStarts ? texts.playAudio : texts.stopAudio;
        audioAction->setText(e.text);
        audioAction->setStatusTip(e.statusTip);
        menu->addAction(audioAction);
        menu->addSeparator();
    }
}

void TileMenu::addGridEntries(QMenu* menu) const
{
    menu->addAction(selectAllAction);
    menu->addAction(unselectAllAction);
    menu->addSeparator();
    menu->addAction(swapAction);
    menu->addAction(removeAction);
}
