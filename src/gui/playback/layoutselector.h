#ifndef LAYOUTSELECTOR_H
#define LAYOUTSELECTOR_H

#include <QWidget>

class QPushButton;

// A row of buttons that chooses the playback grid (1x1 to 6x6) or starts
// playback of all cameras. It shows no current choice. GUI thread only.
class LayoutSelector : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutSelector(QWidget* parent = nullptr);

    void setInitialState() {}
    void cleanup() {}

    // Button i chooses grid i + 1; button 6 is Playback All.
    QPushButton* button(int index) const { return buttons[index]; }

signals:
    void selectedLayout(int layoutDimension);
    void playbackAll();

private slots:
    void buttonL1pushed() { emit selectedLayout(1); }
    void buttonL4pushed() { emit selectedLayout(2); }
    void buttonL9pushed() { emit selectedLayout(3); }
    void buttonL16pushed() { emit selectedLayout(4); }
    void buttonL25pushed() { emit selectedLayout(5); }
    void buttonL32pushed() { emit selectedLayout(6); }
    void allButtonPushed() { emit playbackAll(); }

private:
    QPushButton* buttons[7];
};

#endif // LAYOUTSELECTOR_H
