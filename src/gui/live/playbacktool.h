#ifndef PLAYBACKTOOL_H
#define PLAYBACKTOOL_H

#include <QDate>
#include <QTime>
#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimeEdit;

// The playback controls form, every widget at a fixed place; the places
// are for English texts, and the form widens where a language needs it.
class Ui_playbackUI
{
public:
    QGroupBox* gotoBox;
    QGroupBox* playbackBox;
    QPushButton* slowMoButton;
    QLabel* label;
    QPushButton* tsButton;
    QPushButton* goButton;
    QPushButton* goLiveButton;
    QTimeEdit* timeEdit;
    QPushButton* gotoButton;
    QPushButton* rewindButton;
    QPushButton* playButton;
    QPushButton* pauseButton;
    QPushButton* ffButton;
    QDateEdit* dateEdit;
    QSlider* timeSlider;

    int contentWidth = 243;   // from the controls' left edge to their right edge

    void setupUi(QWidget* playbackUI);
    void retranslateUi(QWidget* playbackUI);

private:
    void fitTexts(QWidget* playbackUI);
};

// Playback controls for a tile showing recorded video. It keeps no playback
// state: every control becomes a signal.
class PlaybackTool : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackTool(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int jumpSeconds() const { return timeDelta; }

    // The form's widgets, read-only (tests press and read them).
    const Ui_playbackUI& form() const { return ui; }

signals:
    void playbackControl();
    void playPressed();
    void stopPressed();
    void ffPressed();
    void rewPressed();
    void slowMotion();
    void goLive();
    void gotoRelativeTime(int timeDelta);
    void gotoAbsoluteTime(QDate d, QTime t);

private slots:
    void rewindClicked();
    void playClicked();
    void pauseClicked();
    void ffClicked();
    void slowMoClicked();
    void goClicked();
    void goLiveClicked();
    void gotoClicked();
    void tsClicked();
    void sliderMoved(int value);

private:
    Ui_playbackUI ui;
    int timeDelta = 0;
    int timeScale = 0;   // 0 seconds, 1 minutes, 2 hours
};

#endif // PLAYBACKTOOL_H
