#ifndef LEFTPANEWIDGET_H
#define LEFTPANEWIDGET_H

#include <QWidget>

class QSplitter;
class ToolContainerWidget;

// The left pane of the main window: the live device tree above the live
// playback tool, in a vertical splitter. GUI thread only.
class LeftPaneWidget : public QWidget
{
    Q_OBJECT
public:
    LeftPaneWidget(QWidget* deviceTree, QWidget* parent = nullptr);

    ToolContainerWidget* getToolContainer() const { return toolContainer; }

private:
    QSplitter* paneSplitter = nullptr;
    ToolContainerWidget* toolContainer = nullptr;
};

#endif // LEFTPANEWIDGET_H
