/*
 * Wraps an EventViewer in a modal tool window. The constructor turns the viewer's done signal into
 * accept() and shows its Quit button, init() lays the viewer out, and closing the window accepts
 * it just as Quit does.
 */
#include "playback/incidents/eventviewerdialog.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "playback/incidents/eventviewer.h"

EventViewerDialog::EventViewerDialog(EventViewer* viewer_, QWidget* parent)
    : QDialog(parent)
    , viewer(viewer_)
{
    if (viewer) {
        // qOverload<> picks the parameterless done() slot; QDialog::done(int) is also in scope
        // through the using declaration.
        connect(viewer, &EventViewer::done, this, qOverload<>(&EventViewerDialog::done));
        viewer->showDoneButton(true);
    }
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

EventViewerDialog::~EventViewerDialog()
{
    if (viewer)
        disconnect(viewer, &EventViewer::done, this, qOverload<>(&EventViewerDialog::done));
}

bool EventViewerDialog::init()
{
    if (!viewer)
        return false;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(viewer);
    setWindowTitle(tr("Incident Viewer"));
    return true;
}

void EventViewerDialog::done()
{
    accept();
}

void EventViewerDialog::closeEvent(QCloseEvent* event)
{
    accept();
    event->accept();
}
