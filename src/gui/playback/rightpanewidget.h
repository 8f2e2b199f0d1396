#ifndef RIGHTPANEWIDGET_H
#define RIGHTPANEWIDGET_H

#include <QWidget>

class DaySelector;
class LayoutSelector;

// The playback viewer's right pane: layout selector, day calendar and the
// playback device tree, top to bottom.
class RightPaneWidget : public QWidget
{
    Q_OBJECT
public:
    RightPaneWidget(QWidget* treeWidget, QWidget* parent = nullptr);

    void setInitialState() {}

    LayoutSelector* layoutSelector() const { return layouts; }
    DaySelector* daySelector() const { return days; }

protected:
    // No menu of the dialog opens over the pane.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    LayoutSelector* layouts;
    DaySelector* days;
};

#endif // RIGHTPANEWIDGET_H
