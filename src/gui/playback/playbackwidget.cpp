/*
 * Builds the playback viewer dialog from a tile display, a right pane that takes over the device
 * list's playback tree, and a bottom pane, and creates a PlaybackManager wired to those panes when
 * setInitialState runs. Each way the window can close (closeEvent, QDialog::finished and the
 * destructor) stops the manager through exitPlayback. endPlayback also drops the manager's pane
 * connections and defers its deletion. It announces viewerFinished only once per opening, because
 * only setInitialState clears viewerClosed.
 */
#include "playback/playbackwidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "playback/activity/activitywidget.h"
#include "playback/bottompanewidget.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "playback/pbtoolbar.h"
#include "playback/playbackdisplay.h"
#include "playback/playbackmanager.h"
#include "playback/rightpanewidget.h"

PlaybackWidget::PlaybackWidget(DvrTreeWidgetManager* m, QWidget* parent)
    : QDialog(parent)
    , treeManager(m)
{
    setWindowTitle(tr("Playback Viewer"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    // The display gets the tree manager as given, which may be null.
    display = new PlaybackDisplay(m);
    // The pane owns the playback device tree from now on.
    if (m)
        tree = m->playbackTree();
    rightPane = new RightPaneWidget(tree);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(display);
    top->addWidget(rightPane);
    bottomPane = new BottomPaneWidget;
    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(top);
    box->addWidget(bottomPane);
    setLayout(box);

    setModal(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Leaves a 30-pixel strip at the top of the available area and shrinks the height by the
        // same 30.
        setGeometry(0, 30, area.width(), area.height() - 30);
    }
    setMinimumSize(800, 700);
    // QDialog::finished comes from accept, reject and done, so those ends stop playback as well as
    // a close from the title bar.
    connect(this, &QDialog::finished, this, &PlaybackWidget::finished);
    // Built hidden; the caller shows it and then calls setInitialState.
    hide();
}

PlaybackWidget::~PlaybackWidget()
{
    // Here the manager is deleted at once, not deferred, because the widget that delivers its
    // signals is going too.
    if (manager) {
        manager->exitPlayback();
        delete manager;
        manager = nullptr;
    }
    // While the device list lives, the tree goes back to it rather than
    // leaving it a dangling pointer.
    if (treeManager && tree)
        tree->setParent(nullptr);
}

void PlaybackWidget::setupManager()
{
    // After endPlayback, manager is null, so the next setInitialState builds a fresh manager
    // instead of reusing the old one.
    if (manager)
        return;
    // No Qt parent: the widget owns it through `manager` and releases it in endPlayback or the
    // destructor.
    manager = new PlaybackManager;
    manager->setLayoutSelector(rightPane->layoutSelector());
    manager->setDaySelector(rightPane->daySelector());
    manager->setDvrTreeWidgetManager(treeManager);
    manager->setPlaybackDisplay(display);
    manager->setPBToolbar(bottomPane->pbToolbar());
    manager->setActivityWidget(bottomPane->activityWidget());
}

void PlaybackWidget::setInitialState()
{
    // Cleared first: a close from here on is announced (viewerFinished).
    viewerClosed = false;
    // The activity graph measures its view: lay the window out first.
    if (layout())
        layout()->activate();
    rightPane->setInitialState();
    bottomPane->setInitialState();
    setupManager();
    // Runs last, after both panes are reset and the new manager is wired to them.
    manager->setInitialState();
}

void PlaybackWidget::instantPlayback(CameraKey camera, QString camName, int minutes)
{
    if (manager)
        manager->instantPlayback(camera, camName, minutes);
}

bool PlaybackWidget::isVideoDisplayed()
{
    // False while there is no manager, before the first setInitialState or after playback ended.
    return manager && manager->isVideoDisplayed();
}

bool PlaybackWidget::stopVideoDisplay(bool stop)
{
    return manager && manager->stopVideoDisplay(stop);
}

void PlaybackWidget::endPlayback()
{
    if (manager) {
        // The manager is released later, once no queued signal can reach it.
        PlaybackManager* ending = manager;
        // Cleared before exitPlayback, so a second end (closeEvent followed by finished) finds no
        // manager and does not stop it twice.
        manager = nullptr;
        ending->exitPlayback();
        ending->detachWidgets();
        ending->deleteLater();
    }
    // Emits only on the first end since setInitialState: a closeEvent followed by finished
    // announces once.
    const bool announce = !viewerClosed;
    viewerClosed = true;
    if (announce)
        emit viewerFinished();
}

void PlaybackWidget::closeEvent(QCloseEvent* event)
{
    // A receiver of viewerFinished may delete this widget; the base handler then runs only if the
    // widget still exists.
    QPointer<PlaybackWidget> self(this);
    endPlayback();
    event->accept();
    if (self)
        QDialog::closeEvent(event);
}

void PlaybackWidget::finished()
{
    // After a closeEvent this finds no manager and viewerClosed already set, so it does nothing.
    endPlayback();
}
