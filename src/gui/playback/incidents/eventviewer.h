#ifndef EVENTVIEWER_H
#define EVENTVIEWER_H

#include <QList>
#include <QWidget>

class JXEvent;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The incident list: one tree row per incident (name and estimated backup
// size) with its recorder, cameras, start and end beneath it, and the
// buttons New, Edit, Delete and Quit. It never changes incidents itself:
// the buttons only emit signals, and the playback manager answers them and
// hands the list back through showEvents(). The records are borrowed.
//
// Sizes arrive in KB. The size column and newBackupSize() show MB rounded up
// (a short incident never reads 0 MB); newBackupSizeKB() and
// selectedBackupSizeKB() give the exact figure for decisions.
//
// GUI thread only.
class EventViewer : public QWidget
{
    Q_OBJECT
public:
    // Item types of the tree rows: the incident at position i has type
    // i + 1, its detail rows (i + 1) * 10000 + the kind below.
    enum DetailKind { RecorderRow = 1, CameraRow = 2, StartRow = 3, EndRow = 4 };
    enum Column { NameColumn = 0, SizeColumn = 1 };

    explicit EventViewer(QWidget* parent = nullptr);
    ~EventViewer() override;

    bool init();
    bool showEvents(QList<JXEvent*> events);
    void clear();
    void showDoneButton(bool show);
    void setComputeBackupSize(bool on) { computeBackupSize = on; }
    // Refreshes the size text of incident row `index` and, unless that row is
    // selected already, makes it the only selected row; the buttons and the
    // reported size are recomputed in any case.
    void highlightItem(int index);
    // Appends the positions of the selected incidents, in the tree's order of
    // selected items (callers sort).
    void getSelectedEvents(QList<int>& positions) const;
    // The incidents last shown (borrowed), in row order.
    QList<JXEvent*> getEvents() const { return incidents; }
    // Sum of the selected incidents' estimates in KB; -1 when none is selected.
    qint64 selectedBackupSizeKB() const;

    // The size text of an estimate in KB ("3 MB").
    static QString sizeText(qint64 kb);

    // For tests.
    QTreeWidget* tree() const { return incidentTree; }
    QPushButton* newButtonWidget() const { return newButton; }
    QPushButton* editButtonWidget() const { return editButton; }
    QPushButton* deleteButtonWidget() const { return deleteButton; }
    QPushButton* quitButtonWidget() const { return quitButton; }

signals:
    void newEvent();
    void editEvent();
    void deleteEvent();
    void done();
    // Backup size of the selection in MB rounded up, -1 when nothing is
    // selected; only while the backup size is computed.
    void newBackupSize(qlonglong size);
    // The same in KB (-1 when nothing is selected).
    void newBackupSizeKB(qlonglong sizeKB);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void eventSelectionChanged();

private:
    QTreeWidgetItem* incidentRow(QTreeWidgetItem* item) const;
    void updateSelectionState();

    QTreeWidget* incidentTree = nullptr;
    QPushButton* quitButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* deleteButton = nullptr;
    bool computeBackupSize = false;
    bool adjustingSelection = false;
    QList<JXEvent*> incidents;
};

#endif // EVENTVIEWER_H
