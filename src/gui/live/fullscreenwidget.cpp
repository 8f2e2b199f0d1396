#include "live/fullscreenwidget.h"

#include <QAction>

#include <algorithm>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "preferences/liveoptions.h"
#include "live/playbacktool.h"
#include "common/prompter.h"
#include "live/tilewidget.h"

namespace {
int dwellStepMs = 50;
}

FullscreenWidget::FullscreenWidget(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Fullscreen + Sequence"));

    windowTile = new TileWidget(this);
    windowTile->tileNumber = 0;
    windowTile->setLabel(QStringLiteral(" "));
    windowTile->showNameBar(true);
    windowTile->showAudioIcon(false);
    windowTile->showPTZIcon(false);
    windowTile->setSelected(false);
    windowTile->fullscreenTile = true;

    dismissButton = new QPushButton(tr("Dismiss"), this);
    dismissButton->setDefault(true);
    toolPanel = new PlaybackTool(this);
    toolPanel->hide();

    QHBoxLayout* row = new QHBoxLayout;
    row->addWidget(toolPanel);
    row->addWidget(windowTile, 1);
    QVBoxLayout* column = new QVBoxLayout(this);
    column->addLayout(row, 1);
    column->addWidget(dismissButton);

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
        setMinimumSize(std::max(0, x2 - x1 - 399), std::max(0, y2 - y1 - 399));
    }

    connect(dismissButton, &QPushButton::clicked, this, &FullscreenWidget::buttonClicked);
    connect(this, &QDialog::rejected, this, &FullscreenWidget::buttonClicked);
    connect(windowTile, &TileWidget::clicked, this, &FullscreenWidget::indicateDone);
    connect(windowTile, &TileWidget::rightClickSignal, this, &FullscreenWidget::rightClickSlot);
    connect(toolPanel, &PlaybackTool::playPressed, windowTile->playback(), &TilePlayback::playClicked);
    connect(toolPanel, &PlaybackTool::stopPressed, windowTile->playback(), &TilePlayback::stopClicked);
    connect(toolPanel, &PlaybackTool::ffPressed, windowTile->playback(), &TilePlayback::ffClicked);
    connect(toolPanel, &PlaybackTool::rewPressed, windowTile->playback(), &TilePlayback::rewClicked);
    connect(toolPanel, &PlaybackTool::gotoRelativeTime, windowTile->playback(), &TilePlayback::gotoRelativeTime);
    connect(toolPanel, &PlaybackTool::gotoAbsoluteTime, windowTile,
            [this](QDate d, QTime t) { windowTile->playback()->gotoAbsoluteTime(d, t); });
    connect(toolPanel, &PlaybackTool::goLive, windowTile->playback(), &TilePlayback::goLive);
    connect(toolPanel, &PlaybackTool::slowMotion, windowTile->playback(), &TilePlayback::slowMotionClicked);

    ptzAction = new QAction(tr("Show PTZ Controls"), this);
    ptzAction->setStatusTip(tr("Enable PTZ for this camera"));
    connect(ptzAction, &QAction::triggered, this, &FullscreenWidget::showPTZ);
    eptzAction = new QAction(tr("Show EPTZ Controls"), this);
    eptzAction->setStatusTip(tr("Enable EPTZ for this camera"));
    connect(eptzAction, &QAction::triggered, this, &FullscreenWidget::showEPTZ);
    audioAction = new QAction(tr("Play Audio"), this);
    audioAction->setStatusTip(tr("Play Audio for this camera"));
    connect(audioAction, &QAction::triggered, this, &FullscreenWidget::PlayorStopAudio);
}

void FullscreenWidget::setDwellStepMs(int ms)
{
    dwellStepMs = ms > 0 ? ms : 50;
}

void FullscreenWidget::setPlaybackToolVisible(bool visible)
{
    toolPanel->setVisible(visible);
}

void FullscreenWidget::setLabel(QString text)
{
    windowTile->setLabel(text);
}

// Closing always works: a setup still pending is given up by the run's
// clean-up (the tile closes it on the recorder).
void FullscreenWidget::buttonClicked()
{
    if (finished)
        return;
    finished = true;
    emit windowDone();
    accept();
}

void FullscreenWidget::indicateDone()
{
    buttonClicked();
}

bool FullscreenWidget::waitUntilDone()
{
    QPointer<FullscreenWidget> self(this);
    if (!finished) {
        QEventLoop loop;
        connect(this, &FullscreenWidget::windowDone, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !self.isNull();
}

FullscreenWidget::DwellResult FullscreenWidget::dwell(int seconds, std::function<bool()> suspended)
{
    QPointer<FullscreenWidget> self(this);
    const qint64 micro = qint64(seconds) * 1000000;
    if (micro >= 50000 && !finished) {
        const int steps = int(micro / 50000);
        int counted = 0;
        QEventLoop loop;
        QTimer tick;
        connect(&tick, &QTimer::timeout, &loop, [&] {
            if (!suspended || !suspended())
                ++counted;
            if (counted >= steps)
                loop.quit();
        });
        connect(this, &FullscreenWidget::windowDone, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        tick.start(dwellStepMs);
        loop.exec();
    }
    if (!self)
        return DwellGone;
    return finished ? DwellFinished : DwellDone;
}

void FullscreenWidget::rightClickSlot(int tilenum, int camnum, int cntl, bool audio, bool)
{
    rightClickedTile = tilenum;
    rightClickedCamera = camnum;
    rightClickedPtz = cntl;
    rightClickedAudio = audio;
}

void FullscreenWidget::showPTZ()
{
    windowTile->showPTZ(rightClickedTile, rightClickedCamera, false);
}

void FullscreenWidget::showEPTZ()
{
    windowTile->showPTZ(rightClickedTile, rightClickedCamera, true);
}

void FullscreenWidget::PlayorStopAudio()
{
    if (audioAction->text() == tr("Play Audio"))
        windowTile->startAudioStream(rightClickedTile, rightClickedCamera, true, windowTile->getTileState());
    else
        windowTile->stopAudioStream(rightClickedTile, rightClickedCamera, true, windowTile->getTileState());
}

void FullscreenWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!sequenceMode && rightClickedCamera >= 0) {
        // On the heap: should this widget go while the menu is up, the menu
        // goes with it.
        QPointer<QMenu> menu = new QMenu(tr("Actions"), this);
        if (rightClickedPtz > 0)
            menu->addAction(ptzAction);
        menu->addAction(eptzAction);
        if (rightClickedAudio) {
            menu->addSeparator();
            if (windowTile->isAudioPlaying()) {
                audioAction->setText(tr("Stop Audio"));
                audioAction->setStatusTip(tr("Stop Audio for this camera"));
            } else {
                audioAction->setText(tr("Play Audio"));
                audioAction->setStatusTip(tr("Play Audio for this camera"));
            }
            menu->addAction(audioAction);
        }
        menu->addSeparator();
        QPointer<FullscreenWidget> self(this);
        Prompter::instance().menu(menu, event->globalPos());
        if (!self)
            return;
        delete menu.data();
    }
    rightClickedCamera = -1;
    rightClickedPtz = -1;
}

void FullscreenWidget::runSequence(FullscreenWidget* window, DvrTreeWidgetManager* manager, int count,
                                   const std::function<bool(int)>& usable, const std::function<int(int)>& cameraAt,
                                   const std::function<bool()>& alive,
                                   const std::function<bool()>& suspended, const QString& title, int total,
                                   const QString& offline)
{
    QPointer<FullscreenWidget> guard(window);
    QList<DvrStream*> kept;
    for (int i = 0; i < count; ++i)
        kept << nullptr;
    bool gone = false;
    bool done = false;
    while (!done && !gone) {
        int shown = 0;
        for (int i = 0; i < count && !done && !gone; ++i) {
            if (!usable(i))
                continue;
            const int camera = cameraAt(i);
            if (kept[i]) {
                window->windowTile->displayCamera(camera, manager, true, kept[i], TILE_STATE_LIVE);
                kept[i] = nullptr;
            } else {
                window->windowTile->displayCamera(camera, manager, true, false);
            }
            ++shown;
            window->setWindowTitle(title.arg(shown).arg(total));
            const DwellResult r = window->dwell(LiveOptions::tourTime(), suspended);
            if (r == DwellGone || !alive() || !guard) {
                gone = true;
                break;
            }
            kept[i] = window->windowTile->detachStream();
            done = r == DwellFinished;
        }
        if (!done && !gone && shown == 0) {
            window->setLabel(offline);
            const DwellResult r = window->dwell(LiveOptions::tourTime(), nullptr);
            gone = r == DwellGone || !alive() || !guard;
            done = r == DwellFinished;
        }
    }
    for (DvrStream* s : kept) {
        if (s)
            s->close();
    }
}
