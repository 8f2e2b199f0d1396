#include "common/windowend.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// Child of the watched window: sees its hide event, and goes with it or
// with its context, whichever goes first.
class WindowEndWatch : public QObject
{
public:
    WindowEndWatch(QWidget* window, QObject* context, std::function<void()> action)
        : QObject(window)
        , context(context)
        , action(std::move(action))
    {
        window->installEventFilter(this);
        // Later: the context may go from within the action.
        connect(context, &QObject::destroyed, this, [this] {
            this->action = nullptr;
            deleteLater();
        });
    }

    ~WindowEndWatch() override { fire(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) {
            watched->removeEventFilter(this);
            deleteLater();
            fire();
        }
        return false;
    }

private:
    void fire()
    {
        if (!action)
            return;
        // Taken first: the action may hide or delete the window again.
        std::function<void()> run = std::move(action);
        action = nullptr;
        if (context)
            run();
    }

    QPointer<QObject> context;
    std::function<void()> action;
};

} // namespace

void whenWindowEnds(QWidget* window, QObject* context, std::function<void()> action)
{
    if (!window || !context || !action)
        return;
    new WindowEndWatch(window, context, std::move(action));
}
