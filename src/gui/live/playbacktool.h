#ifndef PLAYBACKTOOL_H
#define PLAYBACKTOOL_H

#include <QDate>
#include <QTime>
#include <QWidget>

#include "ui_playbacktool.h"

// Playback controls for a tile showing recorded video. It keeps no playback
// state: every control becomes a signal. The form (playbacktool.ui) places
// every widget for English texts; the tool widens it where a language needs
// more room.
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
    void fitTexts();

    Ui_playbackUI ui;
    int contentWidth = 243;   // from the controls' left edge to their right edge
    int timeDelta = 0;
    int timeScale = 0;   // 0 seconds, 1 minutes, 2 hours
};

#endif // PLAYBACKTOOL_H
