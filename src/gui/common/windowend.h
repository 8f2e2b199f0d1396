#ifndef WINDOWEND_H
#define WINDOWEND_H

#include <functional>

class QObject;
class QWidget;

// For windows that are shown and not waited for: runs `action` once, the
// first time the program hides `window` (closed, accepted, rejected or
// dismissed all hide it) or it is destroyed after this call. A window the
// user minimises has not ended: the window system's hide (a spontaneous
// one) is not its end. Dropped when `context` goes first.
// The action runs from the window's hide event or from its destruction: it
// must not delete the window itself (deleteLater does).
//
// GUI thread only.
void whenWindowEnds(QWidget* window, QObject* context, std::function<void()> action);

#endif // WINDOWEND_H
