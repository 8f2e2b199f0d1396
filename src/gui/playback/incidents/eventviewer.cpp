/*
 * Shows the incidents as a two-column tree with New, Edit, Delete and Quit buttons. Each incident
 * is a top-level row with its name and estimated size, expanded into child rows for the recorder,
 * each camera, the start and the end. The selection is kept at incident level: a click on a child
 * line selects its top-level row instead. Each selection change enables Edit for exactly one
 * incident and Delete for one or more and, when computeBackupSize is set, emits the summed
 * estimate of the selected incidents in KB and in display MB. Top-level row positions index the
 * list passed to showEvents.
 */
#include "playback/incidents/eventviewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "common/datetexts.h"
#include "playback/incidents/jxevent.h"

EventViewer::EventViewer(QWidget* parent)
    : QWidget(parent)
{
}

EventViewer::~EventViewer() = default;

bool EventViewer::init()
{
    // A second call keeps the existing widgets and returns true.
    if (incidentTree)
        return true;
    quitButton = new QPushButton(tr("Quit"), this);
    connect(quitButton, &QPushButton::clicked, this, &EventViewer::done);
    quitButton->setDefault(true);
    quitButton->setAutoDefault(true);
    newButton = new QPushButton(tr("New"), this);
    connect(newButton, &QPushButton::clicked, this, &EventViewer::newEvent);
    newButton->setAutoDefault(false);
    editButton = new QPushButton(tr("Edit"), this);
    connect(editButton, &QPushButton::clicked, this, &EventViewer::editEvent);
    editButton->setAutoDefault(false);
    editButton->setEnabled(false);
    deleteButton = new QPushButton(tr("Delete"), this);
    connect(deleteButton, &QPushButton::clicked, this, &EventViewer::deleteEvent);
    deleteButton->setEnabled(false);
    deleteButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(editButton);
    buttons->addWidget(deleteButton);
    buttons->addWidget(quitButton);

    incidentTree = new QTreeWidget(this);
    incidentTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    incidentTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    incidentTree->setLineWidth(4);
    incidentTree->setColumnCount(2);
    incidentTree->setSortingEnabled(false);
    incidentTree->setHeaderHidden(false);
    incidentTree->setHeaderLabels({tr("No Incidents To Display"), QString()});
    incidentTree->header()->setStretchLastSection(false);
    incidentTree->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    incidentTree->header()->setSectionResizeMode(SizeColumn, QHeaderView::ResizeToContents);
    incidentTree->setMinimumWidth(400);
    incidentTree->setMaximumWidth(400);
    incidentTree->setMinimumHeight(300);
    incidentTree->setMaximumHeight(300);
    incidentTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    incidentTree->setStyleSheet(QStringLiteral("QTreeView::item{ margin-top : 2px}"));
    incidentTree->setAutoScroll(true);
    connect(incidentTree, &QTreeWidget::itemSelectionChanged, this, &EventViewer::eventSelectionChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(incidentTree);
    layout->addLayout(buttons);
    return true;
}

QString EventViewer::sizeText(qint64 kb)
{
    return tr("%1 MB").arg(JXEvent::kbToDisplayMb(kb));
}

bool EventViewer::showEvents(QList<JXEvent*> events)
{
    if (!incidentTree)
        return false;
    // The list is kept as given and the tree is rebuilt from it; a null entry gets no row, so
    // later positions no longer match list indices.
    incidents = events;
    clear();
    for (int i = 0; i < incidents.size(); ++i) {
        const JXEvent* event = incidents.at(i);
        if (!event)
            continue;
        // Item types encode the position: the third incident (i = 2) has type 3, and its children
        // have 30000 plus their kind.
        const int base = (i + 1) * 10000;
        auto* row = new QTreeWidgetItem(i + 1);
        row->setText(NameColumn, event->name());
        row->setText(SizeColumn, sizeText(event->estimatedSize()));
        row->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        auto addDetail = [&](int kind, const QString& text) {
            auto* detail = new QTreeWidgetItem(row, base + kind);
            detail->setText(NameColumn, text);
        };
        addDetail(RecorderRow, tr("NVR: ") + event->dvrName());
        for (int c = 0; c < event->cameraCount(); ++c)
            addDetail(CameraRow, event->cameraNames().value(c));
        addDetail(StartRow, tr("Start Time: ") + DateTexts::dateTime(event->start()));
        addDetail(EndRow, tr("End Time: ") + DateTexts::dateTime(event->end()));
        incidentTree->addTopLevelItem(row);
        row->setExpanded(true);
    }
    incidentTree->headerItem()->setText(NameColumn,
                                        incidents.isEmpty() ? tr("No Incidents To Display") : tr("Incidents"));
    // Runs once after the rebuild, since clear blocks the tree's signals while rows are removed.
    updateSelectionState();
    return true;
}

void EventViewer::clear()
{
    if (!incidentTree)
        return;
    // Blocking signals keeps the removal of selected rows from running eventSelectionChanged on a
    // half-emptied tree. Rows are taken from the end so the remaining indices stay valid.
    const QSignalBlocker block(incidentTree);
    for (int i = incidentTree->topLevelItemCount() - 1; i >= 0; --i)
        delete incidentTree->takeTopLevelItem(i);
}

void EventViewer::showDoneButton(bool show)
{
    if (quitButton)
        quitButton->setVisible(show);
}

void EventViewer::highlightItem(int index)
{
    if (!incidentTree)
        return;
    QTreeWidgetItem* row = incidentTree->topLevelItem(index);
    if (row) {
        // Refreshes the size text from the incident's current estimate; an index without a row or
        // an incident only re-runs the selection handling.
        if (const JXEvent* event = incidents.value(index))
            row->setText(SizeColumn, sizeText(event->estimatedSize()));
    }
    // A row that is already selected keeps the selection as it is: answers
    // for several selected incidents must not narrow it to the last one.
    if (row && incidentTree->currentItem() != row && !row->isSelected())
        incidentTree->setCurrentItem(row);   // runs the selection handler
    else
        eventSelectionChanged();
}

QTreeWidgetItem* EventViewer::incidentRow(QTreeWidgetItem* item) const
{
    while (item && item->parent())
        item = item->parent();
    return item;
}

void EventViewer::getSelectedEvents(QList<int>& positions) const
{
    if (!incidentTree)
        return;
    for (QTreeWidgetItem* item : incidentTree->selectedItems()) {
        // Child lines are skipped, so each selected incident counts once by its top-level
        // position. Positions are appended, so the caller passes an empty list.
        if (item->parent())
            continue;
        const int position = incidentTree->indexOfTopLevelItem(item);
        if (position >= 0)
            positions.append(position);
    }
}

qint64 EventViewer::selectedBackupSizeKB() const
{
    QList<int> positions;
    getSelectedEvents(positions);
    // -1 means nothing is selected, which differs from a selection whose estimate is 0 KB.
    if (positions.isEmpty())
        return -1;
    qint64 sum = 0;
    for (int position : positions) {
        // A negative estimate counts as 0: estimates of 500, -1 and 300 KB sum to 800.
        if (const JXEvent* event = incidents.value(position))
            sum += std::max<qint64>(0, event->estimatedSize());
    }
    return sum;
}

void EventViewer::eventSelectionChanged()
{
    // The flag stops re-entry while the selection is being moved from child lines to their
    // incidents.
    if (adjustingSelection || !incidentTree)
        return;
    // A click on any line of an incident selects the whole incident.
    adjustingSelection = true;
    {
        const QSignalBlocker block(incidentTree);
        for (QTreeWidgetItem* item : incidentTree->selectedItems()) {
            if (!item->parent())
                continue;
            // For example, selecting a camera line of the second incident leaves that incident's
            // top-level row selected and the camera line unselected.
            incidentRow(item)->setSelected(true);
            item->setSelected(false);
        }
    }
    adjustingSelection = false;
    updateSelectionState();
}

void EventViewer::updateSelectionState()
{
    QList<int> positions;
    getSelectedEvents(positions);
    // Edit takes exactly one incident, Delete one or more. This assumes init has created the
    // buttons.
    editButton->setEnabled(positions.size() == 1);
    deleteButton->setEnabled(!positions.isEmpty());
    if (!computeBackupSize)
        return;
    const qint64 kb = selectedBackupSizeKB();
    emit newBackupSizeKB(kb);
    // Nothing selected sends -1 on both signals; otherwise the KB sum and its display MB are sent.
    emit newBackupSize(kb < 0 ? -1 : JXEvent::kbToDisplayMb(kb));
}

void EventViewer::closeEvent(QCloseEvent* event)
{
    // The window is simply let close; nothing else is done here.
    event->accept();
}
