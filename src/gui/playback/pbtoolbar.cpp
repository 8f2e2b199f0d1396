/*
 * Builds the playback tool bar as two halves in one box layout. The first half holds the transport
 * buttons with date, time and Go; the second holds the mode text, incidents, backup, snapshot and
 * clock. Resizes and layout requests call arrangeRows, which compares the frame width with
 * oneRowWidth and then lays the halves side by side or stacks them, adjusting the maximum height
 * to match. Clicks become signals, with PBOperation carrying a PlaybackOperation code, and a
 * one-second timer refreshes the clock.
 */
#include "playback/pbtoolbar.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

#include "common/datetexts.h"

namespace {
// Made without a parent; setLayout on the tool bar reparents it through the row layouts.
QPushButton* iconButton(const QString& icon, const QString& tip)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(25, 25);
    button->setIconSize(QSize(25, 25));
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    return button;
}
}

PBToolbar::PBToolbar(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setLineWidth(1);
    setMaximumHeight(OneRowHeight);

    stepBackBtn = iconButton(":/rewss.png", tr("Single-step rewind"));
    // Hidden but still connected, so rewindSS can still emit PBOP_STEP_BACK when called as a slot.
    stepBackBtn->hide();
    rewindBtn = iconButton(":/rewind.png", tr("Rewind video"));
    playBtn = iconButton(":/play.png", tr("Play video"));
    pauseBtn = iconButton(":/stop.png", tr("Pause video"));
    fastForwardBtn = iconButton(":/fastfwd.png", tr("Fast-forward video"));
    stepForwardBtn = iconButton(":/ffss.png", tr("Single-step fast-forward"));

    dateField = new QDateEdit;
    dateField->setDisplayFormat(DateTexts::dateFormat());
    dateField->setCalendarPopup(true);
    dateField->setToolTip(tr("Set date and time and click Go to jump to a specific date"));
    timeField = new QTimeEdit;
    timeField->setDisplayFormat("hh:mm:ss");
    timeField->setToolTip(tr("Set time here and click Go to jump to a specific time"));
    goBtn = new QPushButton(tr("Go"));
    goBtn->setToolTip(tr("Play video from time selected"));

    modeText = new QLabel(tr("Asynchronous Playback Mode"));
    modeText->setToolTip(tr("Current playback mode"));

    incidentsBtn = new QPushButton(tr("Incidents"));
    incidentsBtn->setMaximumHeight(25);
    incidentsBtn->setToolTip(tr("Create or edit incidents for backup"));
    backupBtn = iconButton(":/backup.png", tr("Backup video"));
    snapshotBtn = iconButton(":/snapshot.png", tr("Use '1x1' for Snapshots"));
    // Starts disabled; only setEnableSnapshot turns it on and swaps its tip.
    snapshotBtn->setEnabled(false);

    // The timer writes the first time a second after construction, since updateClock is not called
    // here.
    clock = new QLabel(QStringLiteral(" "));

    // Transport, date and time first; the mode label, incidents, backup,
    // snapshot and the clock after them on the same row when it is wide
    // enough, or on a second row below.
    auto* first = new QHBoxLayout;
    first->addWidget(stepBackBtn);
    first->addWidget(rewindBtn);
    first->addWidget(playBtn);
    first->addWidget(pauseBtn);
    first->addWidget(fastForwardBtn);
    first->addWidget(stepForwardBtn);
    first->addSpacing(10);
    first->addWidget(dateField);
    first->addWidget(timeField);
    first->addWidget(goBtn);
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    second->addWidget(modeText);
    second->addStretch(1);
    second->addWidget(incidentsBtn);
    second->addWidget(backupBtn);
    second->addWidget(snapshotBtn);
    second->addStretch(1);
    second->addWidget(clock);

    // Both halves stretch equally. Only this layout's direction changes between one and two rows;
    // the halves themselves stay the same.
    rows = new QBoxLayout(QBoxLayout::LeftToRight);
    rows->setContentsMargins(25, 0, 25, 0);
    rows->addLayout(first, 1);
    rows->addLayout(second, 1);
    setLayout(rows);

    connect(stepBackBtn, &QPushButton::clicked, this, &PBToolbar::rewindSS);
    connect(rewindBtn, &QPushButton::clicked, this, &PBToolbar::rewind);
    connect(playBtn, &QPushButton::clicked, this, &PBToolbar::play);
    connect(pauseBtn, &QPushButton::clicked, this, &PBToolbar::stop);
    connect(fastForwardBtn, &QPushButton::clicked, this, &PBToolbar::fastforward);
    connect(stepForwardBtn, &QPushButton::clicked, this, &PBToolbar::fastforwardSS);
    connect(goBtn, &QPushButton::clicked, this, &PBToolbar::go);
    connect(incidentsBtn, &QPushButton::clicked, this, &PBToolbar::showEvents);
    connect(backupBtn, &QPushButton::clicked, this, &PBToolbar::backup);
    connect(snapshotBtn, &QPushButton::clicked, this, &PBToolbar::snapShot);

    clockTimer = new QTimer(this);
    connect(clockTimer, &QTimer::timeout, this, &PBToolbar::updateClock);
    clockTimer->start(1000);
}

QSize PBToolbar::minimumSizeHint() const
{
    // Narrow enough for two rows: the tool bar never widens the viewer. The
    // frame takes its width on both sides, as in oneRowWidth().
    const QMargins m = rows->contentsMargins();
    int width = 0;
    for (int i = 0; i < rows->count(); ++i)
        width = qMax(width, rows->itemAt(i)->minimumSize().width());
    // For example, halves needing 400 and 300 px, margins of 25 each and a 1 px frame give 400 +
    // 50 + 2 = 452, the width of the stacked form.
    return QSize(width + m.left() + m.right() + 2 * frameWidth(), QFrame::minimumSizeHint().height());
}

int PBToolbar::oneRowWidth() const
{
    const QMargins m = rows->contentsMargins();
    // Adds the halves' size hints, the spacing between them, the margins and the frame on both
    // sides. Hints of 400 and 300, spacing 6, margins of 25 and a 1 px frame give 758.
    int width = m.left() + m.right() + rows->spacing() * (rows->count() - 1);
    for (int i = 0; i < rows->count(); ++i)
        width += rows->itemAt(i)->sizeHint().width();
    return width + 2 * frameWidth();
}

void PBToolbar::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so width() in arrangeRows already holds the new size.
    QFrame::resizeEvent(event);
    arrangeRows();
}

bool PBToolbar::event(QEvent* event)
{
    // A longer clock or mode text may no longer fit on one row.
    if (event->type() == QEvent::LayoutRequest)
        arrangeRows();
    return QFrame::event(event);
}

void PBToolbar::arrangeRows()
{
    const bool oneRow = width() >= oneRowWidth();
    const auto direction = oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // An unchanged direction returns early, so the frequent resize and layout-request calls leave
    // the layout and geometry alone.
    if (rows->direction() == direction)
        return;
    rows->setDirection(direction);
    // Two rows double the height cap from 35 px to 70 px.
    setMaximumHeight(oneRow ? OneRowHeight : 2 * OneRowHeight);
    // Makes the parent layout read the new size hint and maximum height.
    updateGeometry();
}

bool PBToolbar::isTwoRows() const
{
    return rows->direction() == QBoxLayout::TopToBottom;
}

void PBToolbar::rewindSS()
{
    emit PBOperation(PBOP_STEP_BACK);
}

void PBToolbar::rewind()
{
    emit PBOperation(PBOP_REWIND);
}

void PBToolbar::play()
{
    emit PBOperation(PBOP_PLAY);
}

void PBToolbar::stop()
{
    emit PBOperation(PBOP_PAUSE);
}

void PBToolbar::fastforward()
{
    emit PBOperation(PBOP_FAST_FORWARD);
}

void PBToolbar::fastforwardSS()
{
    emit PBOperation(PBOP_STEP_FORWARD);
}

void PBToolbar::go()
{
    const QDate d = dateField->date();
    const QTime t = timeField->time();
    // Date and time come from separate fields. The date field's range limits only the date, so any
    // time of that day goes through.
    emit goTo(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void PBToolbar::updateClock()
{
    clock->setText(DateTexts::dateTime(QDateTime::currentDateTime()));
}

void PBToolbar::setBeginDateTime(const QDateTime& dateTime)
{
    // Invalid values are skipped, and only the date part limits the field, so any time on the
    // first or last recorded day can still be chosen.
    if (dateTime.isValid())
        dateField->setMinimumDate(dateTime.date());
}

void PBToolbar::setEndDateTime(const QDateTime& dateTime)
{
    if (dateTime.isValid())
        dateField->setMaximumDate(dateTime.date());
}

void PBToolbar::clearDateRange()
{
    dateField->clearMinimumDate();
    dateField->clearMaximumDate();
}

void PBToolbar::setCurrentDateTime(const QDateTime& dateTime)
{
    dateField->setDate(dateTime.date());
    timeField->setTime(dateTime.time());
}

void PBToolbar::setEnableSnapshot(bool enable)
{
    snapshotBtn->setEnabled(enable);
    snapshotBtn->setToolTip(enable ? tr("Snapshot") : tr("Use '1x1' for Snapshots"));
}
