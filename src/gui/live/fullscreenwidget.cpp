/*
 * A modal dialog with one large tile, used to show one camera full screen or to cycle through a
 * Sequence of cameras. startSequence stores the Sequence and starts a timer that calls step every
 * dwellStepMs. step counts toward the turn's length, pausing while suspended; at the end it keeps
 * the current slot's stream and calls nextTurn. nextTurn shows the next usable slot, reusing a
 * kept stream when it has one. dismiss and the destructor both call stopSequence, which deletes
 * the timer and closes every kept stream.
 */
#include "live/fullscreenwidget.h"

#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "live/playbacktool.h"
#include "live/tilemenu.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"

namespace {
// One step length shared by every window, set through setDwellStepMs.
int dwellStepMs = 50;
}

FullscreenWidget::FullscreenWidget(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Fullscreen + Sequence"));

    tile = new TileWidget(this);
    tile->setLabel(QStringLiteral(" "));
    tile->showNameBar(true);
    tile->showAudioIcon(false);
    tile->showPTZIcon(false);
    tile->setSelected(false);
    tile->setFullscreenTile();

    dismissBtn = new QPushButton(tr("Dismiss"), this);
    dismissBtn->setDefault(true);
    toolPanel = new PlaybackTool(this);
    toolPanel->hide();

    QHBoxLayout* row = new QHBoxLayout;
    row->addWidget(toolPanel);
    row->addWidget(tile, 1);
    QVBoxLayout* column = new QVBoxLayout(this);
    column->addLayout(row, 1);
    column->addWidget(dismissBtn);

    setModal(true);
    setSizeGripEnabled(true);

    QScreen* screen = nullptr;
    if (parent && parent->window() && parent->window()->windowHandle())
        screen = parent->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect a = screen->availableGeometry();
        const int x1 = a.left();
        const int y1 = a.top();
        const int x2 = a.right();
        const int y2 = a.bottom();
        setGeometry(QRect(QPoint(x1 + 10, y1 + 10), QPoint(x2 - 10, y2 - 30)));
        // On a 1920x1080 screen at (0,0) the minimum width is 1919-0-399 = 1520. std::max keeps
        // very small screens from producing a negative size.
        setMinimumSize(std::max(0, x2 - x1 - 399), std::max(0, y2 - y1 - 399));
    }

    connect(dismissBtn, &QPushButton::clicked, this, &FullscreenWidget::dismiss);
    connect(this, &QDialog::rejected, this, &FullscreenWidget::dismiss);
    connect(tile, &TileWidget::clicked, this, &FullscreenWidget::indicateDone);
    connect(toolPanel, &PlaybackTool::playPressed, tile->playback(), &TilePlayback::playClicked);
    connect(toolPanel, &PlaybackTool::stopPressed, tile->playback(), &TilePlayback::stopClicked);
    connect(toolPanel, &PlaybackTool::ffPressed, tile->playback(), &TilePlayback::ffClicked);
    connect(toolPanel, &PlaybackTool::rewPressed, tile->playback(), &TilePlayback::rewClicked);
    connect(toolPanel, &PlaybackTool::gotoRelativeTime, tile->playback(), &TilePlayback::gotoRelativeTime);
    connect(toolPanel, &PlaybackTool::gotoAbsoluteTime, tile,
            [this](QDate d, QTime t) { tile->playback()->gotoAbsoluteTime(d, t); });
    connect(toolPanel, &PlaybackTool::goLive, tile->playback(), &TilePlayback::goLive);
    connect(toolPanel, &PlaybackTool::slowMotion, tile->playback(), &TilePlayback::slowMotionClicked);

    // The camera's entries of the tile menu only: full screen has no grid.
    tile->setMenu(new TileMenu(TileMenu::FullScreen, nullptr, this));
}

void FullscreenWidget::setDwellStepMs(int ms)
{
    // A zero or negative value falls back to 50.
    dwellStepMs = ms > 0 ? ms : 50;
}

void FullscreenWidget::setPlaybackToolVisible(bool visible)
{
    toolPanel->setVisible(visible);
}

void FullscreenWidget::setLabel(QString text)
{
    tile->setLabel(text);
}

// Closing always works: a setup still pending is given up by the run's
// clean-up (the tile closes it on the recorder).
void FullscreenWidget::dismiss()
{
    // Dismiss, the tile's click and rejection all lead here; the flag makes windowDone go out
    // once.
    if (finished)
        return;
    finished = true;
    stopSequence();
    // A receiver of windowDone may delete the window, so accept runs only if it still exists.
    QPointer<FullscreenWidget> self(this);
    emit windowDone();
    if (self)
        accept();
}

FullscreenWidget::~FullscreenWidget()
{
    finished = true;
    stopSequence();
}

void FullscreenWidget::indicateDone()
{
    dismiss();
}

void FullscreenWidget::startSequence(Sequence run)
{
    // Only one Sequence runs at a time, and none starts after the window is done.
    if (finished || sequenceTimer)
        return;
    sequence = std::move(run);
    // A Sequence of cameras offers no menu.
    tile->setMenu(nullptr);
    kept.clear();
    // One kept entry per slot, all empty at the start.
    for (int i = 0; i < sequence.count; ++i)
        kept << nullptr;
    sequenceTimer = new QTimer(this);
    connect(sequenceTimer, &QTimer::timeout, this, &FullscreenWidget::step);
    nextSlot = 0;
    shownInRound = 0;
    nextTurn();
    // Checked again because stopSequence nulls the timer if the Sequence was stopped during the
    // first turn.
    if (sequenceTimer)
        sequenceTimer->start(dwellStepMs);
}

void FullscreenWidget::nextTurn()
{
    // 20 steps a second; at least one, so that a turn never ends at once.
    const qint64 micro = qint64(sequence.turnSeconds()) * 1000000;
    // The step count assumes 50 ms steps: 5 s gives 5,000,000/50,000 = 100 steps, and 0 s gives 1
    // step. A shorter dwellStepMs therefore shortens each turn in time.
    turnSteps = int(std::max<qint64>(1, micro / 50000));
    stepsCounted = 0;
    // Two passes let a round wrap around. With count 3, only slot 0 usable and nextSlot 1, the
    // first pass finds nothing, the round was not empty, and the second pass shows slot 0. A round
    // that showed nothing breaks out to the offline turn.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = nextSlot; i < sequence.count; ++i) {
            if (!sequence.usable(i))
                continue;
            const CameraKey camera = sequence.cameraAt(i);
            if (kept[i]) {
                // The kept stream goes back to the tile, and its entry is cleared so stopSequence
                // does not close it.
                tile->streamControl()->displayCamera(camera, sequence.manager, true, kept[i], TILE_STATE_LIVE);
                kept[i] = nullptr;
            } else {
                tile->streamControl()->displayCamera(camera, sequence.manager, true, false);
            }
            ++shownInRound;
            setWindowTitle(sequence.title.arg(shownInRound).arg(sequence.total));
            turnSlot = i;
            nextSlot = i + 1;
            // A camera turn's time pauses while suspended; the offline turn runs regardless.
            turnCountsSuspension = true;
            return;
        }
        // The end of a round.
        const bool emptyRound = shownInRound == 0;
        nextSlot = 0;
        shownInRound = 0;
        if (emptyRound)
            break;
    }
    setLabel(sequence.offline);
    turnSlot = -1;
    turnCountsSuspension = false;
}

void FullscreenWidget::step()
{
    if (finished)
        return;
    if (!turnCountsSuspension || !sequence.suspended || !sequence.suspended())
        ++stepsCounted;
    if (stepsCounted < turnSteps)
        return;
    // The slot's stream is detached and kept, so its next turn needs no new connection.
    if (turnSlot >= 0 && turnSlot < kept.size())
        kept[turnSlot] = tile->streamControl()->detachStream();
    nextTurn();
}

void FullscreenWidget::stopSequence()
{
    if (!sequenceTimer)
        return;
    // The timer goes first, so no step runs during clean-up.
    delete sequenceTimer;
    sequenceTimer = nullptr;
    // The slot on show gives up its stream as well, unless one is already kept; the offline turn
    // has none.
    if (turnSlot >= 0 && turnSlot < kept.size() && !kept[turnSlot])
        kept[turnSlot] = tile->streamControl()->detachStream();
    turnSlot = -1;
    // kept is emptied before any stream is closed.
    const QList<DvrStream*> streams = kept;
    kept.clear();
    for (DvrStream* s : streams) {
        if (s)
            s->close();
    }
}
