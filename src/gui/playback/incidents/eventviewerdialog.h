#ifndef EVENTVIEWERDIALOG_H
#define EVENTVIEWERDIALOG_H

#include <QDialog>
#include <QPointer>

class EventViewer;

// The modal "Incident Viewer" window: shows an EventViewer (which becomes
// its child) with its Quit button; Quit or the close button ends the run.
//
// GUI thread only.
class EventViewerDialog : public QDialog
{
    Q_OBJECT
public:
    EventViewerDialog(EventViewer* viewer, QWidget* parent = nullptr);
    ~EventViewerDialog() override;

    bool init();
    EventViewer* eventViewer() const { return viewer; }

    using QDialog::done;

public slots:
    // Accepts the dialog, which ends its modal run.
    void done();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<EventViewer> viewer;
};

#endif // EVENTVIEWERDIALOG_H
