#ifndef PBTOOLBAR_H
#define PBTOOLBAR_H

#include <QDateTime>
#include <QFrame>

class QBoxLayout;
class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class QTimer;

// Playback operation codes carried by PBToolbar::PBOperation and applied by
// every playback grid to its tiles.
enum PlaybackOperation {
    PBOP_STEP_BACK = 1,
    PBOP_REWIND = 2,
    PBOP_PLAY = 3,
    PBOP_PAUSE = 4,
    PBOP_FAST_FORWARD = 5,
    PBOP_STEP_FORWARD = 6,
};

// The controls above the activity graph: transport buttons, a date
// and time with Go, the playback mode, incidents, backup, snapshot and a
// clock. It keeps no playback state; every control becomes a signal.
// GUI thread only.
class PBToolbar : public QFrame
{
    Q_OBJECT
public:
    explicit PBToolbar(QWidget* parent = nullptr);

    void setBeginDateTime(const QDateTime& dateTime);
    void setEndDateTime(const QDateTime& dateTime);
    // Forgets the recorded-day range: any date may be typed again.
    void clearDateRange();
    void setCurrentDateTime(const QDateTime& dateTime);
    void setEnableSnapshot(bool enable);
    // The controls stand on one row when it fits, otherwise on two.
    bool isTwoRows() const;
    QSize minimumSizeHint() const override;
    void setInitialState() {}
    void cleanup() {}
    void setSynchronousMode(bool) {}
    void enableModeChange(bool) {}

    // The controls, read by the tests.
    QPushButton* stepBackButton() const { return stepBackBtn; }
    QPushButton* rewindButton() const { return rewindBtn; }
    QPushButton* playButton() const { return playBtn; }
    QPushButton* pauseButton() const { return pauseBtn; }
    QPushButton* fastForwardButton() const { return fastForwardBtn; }
    QPushButton* stepForwardButton() const { return stepForwardBtn; }
    QPushButton* goButton() const { return goBtn; }
    QPushButton* incidentsButton() const { return incidentsBtn; }
    QPushButton* backupButton() const { return backupBtn; }
    QPushButton* snapshotButton() const { return snapshotBtn; }
    QDateEdit* dateEdit() const { return dateField; }
    QTimeEdit* timeEdit() const { return timeField; }
    QLabel* clockLabel() const { return clock; }

signals:
    void PBOperation(int op);
    void goTo(int year, int month, int day, int hour, int minute, int second);
    void showEvents();
    void backup();
    void snapShot();
    // Signals of a synchronous mode (all tiles driven together) that the
    // tool bar does not offer: never emitted, and nothing connects to them.
    void selectAll();
    void unselectAll();
    void syncCameras();
    void modeChanged(bool isAsynchronousMode);

public slots:
    void rewindSS();
    void rewind();
    void play();
    void stop();
    void fastforward();
    void fastforwardSS();
    void go();
    void updateClock();
    // The switch into that synchronous mode: it does nothing, and nothing
    // connects to it.
    void changeMode() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr int OneRowHeight = 35;
    int oneRowWidth() const;
    void arrangeRows();

    QBoxLayout* rows;
    QPushButton* stepBackBtn;
    QPushButton* rewindBtn;
    QPushButton* playBtn;
    QPushButton* pauseBtn;
    QPushButton* fastForwardBtn;
    QPushButton* stepForwardBtn;
    QDateEdit* dateField;
    QTimeEdit* timeField;
    QPushButton* goBtn;
    QLabel* modeText;
    QPushButton* incidentsBtn;
    QPushButton* backupBtn;
    QPushButton* snapshotBtn;
    QLabel* clock;
    QTimer* clockTimer;
};

#endif // PBTOOLBAR_H
