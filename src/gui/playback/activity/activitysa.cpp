/*
 * Wraps the activity graph in a framed scroll area with both scroll bars always shown and a style
 * sheet for them. It connects the horizontal scroll bar to the graph in both directions: a new bar
 * value sets the graph's time boundaries, and the graph's requested displacement moves the bar,
 * which then reports back through the same path. measureViewport hands the graph the visible size
 * minus one scroll-bar extent and one pixel; it must run before the graph's setInitialState.
 */
#include "playback/activity/activitysa.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "playback/activity/activitycore.h"

namespace {
// Grey, bordered scroll bars with blue handles and arrows. The 20-pixel margins leave room for the
// step buttons at each end.
const char* const scrollBarStyle =
    "QScrollBar:horizontal { border: 2px solid darkGray; background: lightGray; height: 15px;"
    " margin: 0px 20px 0px 20px; }"
    "QScrollBar::handle:horizontal { background: blue; min-width: 10px; }"
    "QScrollBar::add-line:horizontal { border: 2px solid darkGray; background: lightGray; width: 20px;"
    " subcontrol-position: right; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:horizontal { border: 2px solid darkGray; background: lightGray; width: 20px;"
    " subcontrol-position: left; subcontrol-origin: margin; }"
    "QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { width: 3px; height: 3px;"
    " background: blue; }"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"
    "QScrollBar:vertical { border: 2px solid darkGray; background: lightGray; width: 15px;"
    " margin: 20px 0px 20px 0px; }"
    "QScrollBar::handle:vertical { background: blue; min-height: 10px; }"
    "QScrollBar::add-line:vertical { border: 2px solid darkGray; background: lightGray; height: 20px;"
    " subcontrol-position: bottom; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:vertical { border: 2px solid darkGray; background: lightGray; height: 20px;"
    " subcontrol-position: top; subcontrol-origin: margin; }"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 3px; height: 3px;"
    " background: blue; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";
}

ActivitySA::ActivitySA(QWidget* parent)
    : QScrollArea(parent)
    , graph(new ActivityCore)
{
    setMinimumHeight(100);
    setContentsMargins(1, 0, 1, 1);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Dark);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setToolTip(tr("Use mouse scroll wheel to zoom activity graph"));
    setStyleSheet(QString::fromLatin1(scrollBarStyle));
    // With resizing off, the graph sets its own size through resizeSurface, and that size becomes
    // the scrolled extent.
    setWidgetResizable(false);
    // The scroll area takes ownership of the graph.
    setWidget(graph);

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ActivitySA::horizontalScrollBarValueChanged);
    connect(graph, &ActivityCore::setXDisplacement, this, &ActivitySA::setHorizontalScrollValue);
}

int ActivitySA::getVerticalScrollbarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void ActivitySA::measureViewport()
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For example, a width of 820 with a 16-pixel extent gives 803. Both sizes are at least 1, so
    // the graph's -1 width check fails only if this is never called.
    graph->setViewport(std::max(1, width() - 1 - extent), std::max(1, height() - 1 - extent));
}

void ActivitySA::horizontalScrollBarValueChanged(int value)
{
    graph->setHScrollValue(value);
}

void ActivitySA::setHorizontalScrollValue(int value)
{
    // The scroll bar clamps the value to its range and emits valueChanged only when the value
    // actually changes.
    horizontalScrollBar()->setValue(value);
}
