#ifndef ACTIVITYSA_H
#define ACTIVITYSA_H

#include <QScrollArea>

class ActivityCore;

// The scroll area around the activity graph: measures the visible area for
// the graph and couples its horizontal scroll bar to the graph's time range.
// Calls and signals go to and come from the graph itself (ActivityWidget
// holds both). GUI thread only.
class ActivitySA : public QScrollArea
{
    Q_OBJECT
public:
    explicit ActivitySA(QWidget* parent = nullptr);

    ActivityCore* core() const { return graph; }

    // Hands the graph the size of the visible area, before its
    // setInitialState().
    void measureViewport();

    int getVerticalScrollbarWidth() const;

public slots:
    void horizontalScrollBarValueChanged(int value);
    void setHorizontalScrollValue(int value);

private:
    ActivityCore* graph;
};

#endif // ACTIVITYSA_H
