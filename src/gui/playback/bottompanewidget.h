#ifndef BOTTOMPANEWIDGET_H
#define BOTTOMPANEWIDGET_H

#include <QWidget>

class ActivityWidget;
class PBToolbar;

// The playback viewer's bottom pane: the playback tool bar over the activity graph.
class BottomPaneWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BottomPaneWidget(QWidget* parent = nullptr);

    void setInitialState() {}

    PBToolbar* pbToolbar() const { return toolbar; }
    ActivityWidget* activityWidget() const { return activity; }

protected:
    // No menu of the dialog opens over the pane.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PBToolbar* toolbar;
    ActivityWidget* activity;
};

#endif // BOTTOMPANEWIDGET_H
