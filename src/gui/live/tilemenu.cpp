#include "live/tilemenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "common/prompter.h"
#include "live/tilemenuface.h"
#include "live/tilewidget.h"

namespace {

bool audioOfferedForTesting = false;

// An entry of a camera: the windows that offer it, its group, its texts,
// whether the tile offers it and what it does. A toggle (`isOn` given) shows
// its second texts while on, and is told what it showed.
struct CameraEntry {
    unsigned windows;
    int group;
    const char* text;
    const char* tip;
    bool (*offered)(const TileMenuFace&);
    void (*chosen)(TileMenuFace&, bool on);
    bool (*isOn)(const TileMenuFace&) = nullptr;
    const char* onText = nullptr;
    const char* onTip = nullptr;
};

enum { Controls, Sound, GroupCount };

bool always(const TileMenuFace&) { return true; }
bool ptzOffered(const TileMenuFace& t) { return t.hasLivePtz(); }
// The playback grids offer ePTZ where they show high resolution.
bool smallGrid(const TileMenuFace& t) { return t.gridDimension() < 3; }
bool audioOffered(const TileMenuFace& t) { return audioOfferedForTesting || t.cameraHasAudio(); }
bool audioPlaying(const TileMenuFace& t) { return t.isAudioPlaying(); }
void showPtz(TileMenuFace& t, bool) { t.showPtzControls(false); }
void showEptz(TileMenuFace& t, bool) { t.showPtzControls(true); }
void playOrStopAudio(TileMenuFace& t, bool playing) { t.playAudio(!playing); }

// Full screen and the IP camera tool have always named their PTZ entries
// after the controls they open; the grids name them short.
const CameraEntry cameraEntries[] = {
    {TileMenu::LiveGrid, Controls, QT_TRANSLATE_NOOP("TileMenu", "PTZ"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable PTZ for this camera"), ptzOffered, showPtz},
    {TileMenu::FullScreen, Controls, QT_TRANSLATE_NOOP("TileMenu", "Show PTZ Controls"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable PTZ for this camera"), ptzOffered, showPtz},
    {TileMenu::LiveGrid, Controls, QT_TRANSLATE_NOOP("TileMenu", "E-PTZ"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable E-PTZ for this camera"), always, showEptz},
    {TileMenu::FullScreen | TileMenu::IpCamera, Controls, QT_TRANSLATE_NOOP("TileMenu", "Show EPTZ Controls"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable EPTZ for this camera"), always, showEptz},
    {TileMenu::PlaybackGrid, Controls, QT_TRANSLATE_NOOP("TileMenu", "E-PTZ"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable E-PTZ for this camera"), smallGrid, showEptz},
    {TileMenu::RecorderWindows, Sound, QT_TRANSLATE_NOOP("TileMenu", "Play Audio"),
     QT_TRANSLATE_NOOP("TileMenu", "Play Audio for this camera"), audioOffered, playOrStopAudio, audioPlaying,
     QT_TRANSLATE_NOOP("TileMenu", "Stop Audio"), QT_TRANSLATE_NOOP("TileMenu", "Stop Audio for this camera")},
};

// The grid's entries; a null text is a separator.
struct GridEntry {
    const char* text;
    const char* tip;
    void (TileMenu::Grid::*chosen)();
};
const GridEntry gridEntries[] = {
    {QT_TRANSLATE_NOOP("TileMenu", "Select All"), QT_TRANSLATE_NOOP("TileMenu", "Select all tiles in the layout"),
     &TileMenu::Grid::selectAll},
    {QT_TRANSLATE_NOOP("TileMenu", "Unselect All"), QT_TRANSLATE_NOOP("TileMenu", "Unselect all tiles in the layout"),
     &TileMenu::Grid::unselectAll},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("TileMenu", "Swap Video"),
     QT_TRANSLATE_NOOP("TileMenu", "Swap video between two selected tiles"), &TileMenu::Grid::swapSelectedVideo},
    {QT_TRANSLATE_NOOP("TileMenu", "Remove Video"), QT_TRANSLATE_NOOP("TileMenu", "Remove video from selected tiles"),
     &TileMenu::Grid::removeSelectedVideo},
};

QString translated(const char* text)
{
    return QCoreApplication::translate("TileMenu", text);
}

QAction* newAction(QMenu* menu, const char* text, const char* tip)
{
    QAction* action = menu->addAction(translated(text));
    action->setStatusTip(translated(tip));
    return action;
}

// Shows `menu` (owned) and lets it go once it is closed; should its parent go
// while it is up, it goes with it. Separators stand only between entries.
void run(QMenu* menu, const QPoint& globalPos)
{
    while (!menu->actions().isEmpty() && menu->actions().constLast()->isSeparator())
        menu->removeAction(menu->actions().constLast());
    if (menu->actions().isEmpty()) {
        delete menu;
        return;
    }
    QPointer<QMenu> guard(menu);
    Prompter::instance().menu(menu, globalPos);
    delete guard.data();
}

} // namespace

TileMenu::TileMenu(Window w, Host* h, QObject* parent) : QObject(parent), window(w), host(h)
{
}

void TileMenu::setAudioOfferedForTesting(bool on)
{
    audioOfferedForTesting = on;
}

void TileMenu::popUp(QWidget* at, const QPoint& globalPos)
{
    auto* menu = new QMenu(tr("Actions"), at);
    TileMenuFace* tile = dynamic_cast<TileMenuFace*>(at);
    if (tile && tile->isCameraReady()) {
        addCameraEntries(menu, at, tile);
        auto* recorderTile = qobject_cast<TileWidget*>(at);
        if (host && recorderTile)
            host->addCameraEntries(menu, recorderTile);
    }
    if (host)
        host->addWindowEntries(menu);
    addGridEntries(menu);
    run(menu, globalPos);
}

void TileMenu::addCameraEntries(QMenu* menu, QWidget* at, TileMenuFace* tile)
{
    // An entry acts on the camera it was offered for: should the tile have
    // gone, or show another camera by the time it is chosen, it does nothing.
    const QPointer<QWidget> alive(at);
    const TileMenuFace::Camera camera = tile->menuCamera();
    for (int group = 0; group < GroupCount; ++group) {
        bool shown = false;
        for (const CameraEntry& entry : cameraEntries) {
            if (entry.group != group || !(entry.windows & window) || !entry.offered(*tile))
                continue;
            const bool on = entry.isOn && entry.isOn(*tile);
            QAction* action = on ? newAction(menu, entry.onText, entry.onTip) : newAction(menu, entry.text, entry.tip);
            auto chosen = entry.chosen;
            connect(action, &QAction::triggered, this, [alive, tile, camera, chosen, on] {
                if (alive && tile->menuCamera() == camera)
                    chosen(*tile, on);
            });
            shown = true;
        }
        if (shown)
            menu->addSeparator();
    }
}

void TileMenu::addGridEntries(QMenu* menu)
{
    // The grid on show now: should the window show another by the time an
    // entry is chosen, or this one have gone, the entry does not act on it.
    Grid* const grid = host ? host->menuGrid() : nullptr;
    if (!grid)
        return;
    const QPointer<QObject> alive(grid->gridObject());
    for (const GridEntry& entry : gridEntries) {
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = newAction(menu, entry.text, entry.tip);
        auto chosen = entry.chosen;
        connect(action, &QAction::triggered, this, [alive, grid, chosen] {
            if (alive)
                (grid->*chosen)();
        });
    }
}
