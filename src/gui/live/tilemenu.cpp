#include "live/tilemenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "common/prompter.h"
#include "live/layout.h"
#include "live/tileaudio.h"
#include "live/tileptz.h"
#include "live/tilestreamcontrol.h"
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
    bool (*offered)(const TileWidget&);
    void (*chosen)(TileWidget&, bool on);
    bool (*isOn)(const TileWidget&) = nullptr;
    const char* onText = nullptr;
    const char* onTip = nullptr;
};

enum { Controls, Sound, GroupCount };

bool always(const TileWidget&) { return true; }
bool ptzOffered(const TileWidget& t) { return t.hasLivePtz(); }
// The playback grids offer ePTZ where they show high resolution.
bool smallGrid(const TileWidget& t) { return t.gridDimension() < 3; }
bool audioOffered(const TileWidget& t) { return audioOfferedForTesting || t.cameraHasAudio(); }
bool audioPlaying(const TileWidget& t) { return t.audioPlayer()->isPlaying(); }
void showPtz(TileWidget& t, bool) { t.ptzControl()->show(false); }
void showEptz(TileWidget& t, bool) { t.ptzControl()->show(true); }
void playOrStopAudio(TileWidget& t, bool playing) { t.playAudio(!playing); }

// Full screen has always named its PTZ entries after the controls they open;
// the grids name them short.
const CameraEntry cameraEntries[] = {
    {TileMenu::LiveGrid, Controls, QT_TRANSLATE_NOOP("TileMenu", "PTZ"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable PTZ for this camera"), ptzOffered, showPtz},
    {TileMenu::FullScreen, Controls, QT_TRANSLATE_NOOP("TileMenu", "Show PTZ Controls"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable PTZ for this camera"), ptzOffered, showPtz},
    {TileMenu::LiveGrid, Controls, QT_TRANSLATE_NOOP("TileMenu", "E-PTZ"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable E-PTZ for this camera"), always, showEptz},
    {TileMenu::FullScreen, Controls, QT_TRANSLATE_NOOP("TileMenu", "Show EPTZ Controls"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable EPTZ for this camera"), always, showEptz},
    {TileMenu::PlaybackGrid, Controls, QT_TRANSLATE_NOOP("TileMenu", "E-PTZ"),
     QT_TRANSLATE_NOOP("TileMenu", "Enable E-PTZ for this camera"), smallGrid, showEptz},
    {TileMenu::AllWindows, Sound, QT_TRANSLATE_NOOP("TileMenu", "Play Audio"),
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
// while it is up, it goes with it.
void run(QMenu* menu, const QPoint& globalPos)
{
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
    TileWidget* tile = qobject_cast<TileWidget*>(at);
    if (tile && tile->isCameraReady()) {
        addCameraEntries(menu, tile);
        if (host)
            host->addCameraEntries(menu, tile);
    }
    if (host)
        host->addWindowEntries(menu);
    addGridEntries(menu);
    run(menu, globalPos);
}

void TileMenu::addCameraEntries(QMenu* menu, TileWidget* tile)
{
    // An entry acts on the camera it was offered for: should the tile have
    // gone, or show another camera by the time it is chosen, it does nothing.
    const QPointer<TileWidget> guard(tile);
    const CameraKey camera = tile->streamControl()->key();
    for (int group = 0; group < GroupCount; ++group) {
        bool shown = false;
        for (const CameraEntry& entry : cameraEntries) {
            if (entry.group != group || !(entry.windows & window) || !entry.offered(*tile))
                continue;
            const bool on = entry.isOn && entry.isOn(*tile);
            QAction* action = on ? newAction(menu, entry.onText, entry.onTip) : newAction(menu, entry.text, entry.tip);
            auto chosen = entry.chosen;
            connect(action, &QAction::triggered, this, [guard, camera, chosen, on] {
                if (guard && guard->streamControl()->key() == camera)
                    chosen(*guard, on);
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
    const QPointer<Layout> grid = host ? host->menuGrid() : nullptr;
    if (!grid)
        return;
    for (const GridEntry& entry : gridEntries) {
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = newAction(menu, entry.text, entry.tip);
        auto chosen = entry.chosen;
        connect(action, &QAction::triggered, this, [grid, chosen] {
            if (grid)
                (grid.data()->*chosen)();
        });
    }
}

void TileMenu::popUpForIpCamera(QWidget* tile, const QPoint& globalPos, const std::function<void()>& showEptz)
{
    auto* menu = new QMenu(tr("Actions"), tile);
    QAction* action = newAction(menu, QT_TRANSLATE_NOOP("TileMenu", "Show EPTZ Controls"),
                                QT_TRANSLATE_NOOP("TileMenu", "Enable EPTZ for this camera"));
    connect(action, &QAction::triggered, tile, showEptz);
    run(menu, globalPos);
}
