/*
 * Keeps one process-wide list of handles, each with its stop question and a count of the sweeps it
 * has survived. sweep deletes the stopped or overdue handles later, flush deletes the rest at
 * once, and drop forgets a handle without deleting it.
 */
#include "recorders/streamdeletionlist.h"

#include <QList>
#include <QObject>

namespace {

struct Entry {
    QObject* handle;
    std::function<bool()> stopped;
    int sweeps;
};

QList<Entry>& listed()
{
    static QList<Entry> entries;
    return entries;
}

int indexOf(const QObject* handle)
{
    const QList<Entry>& list = listed();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).handle == handle)
            return i;
    }
    return -1;
}

} // namespace

void StreamDeletionList::put(QObject* handle, std::function<bool()> stopped)
{
    if (!handle)
        return;
    const int i = indexOf(handle);
    if (i >= 0)
        listed()[i].sweeps = 0;
    else
        listed().append(Entry{handle, std::move(stopped), 0});
}

void StreamDeletionList::sweep()
{
    QList<Entry>& list = listed();
    // Walked from the end so removeAt does not shift entries not yet visited.
    for (int i = list.size() - 1; i >= 0; --i) {
        Entry& e = list[i];
        // A handle put at 0 is counted up to 11 by its first eleven sweeps and goes on the twelfth
        // unless it reported stopped sooner; a null question leaves only the count to decide.
        if (e.sweeps >= 11 || (e.stopped && e.stopped())) {
            QObject* handle = e.handle;
            list.removeAt(i);
            handle->deleteLater();
        } else {
            ++e.sweeps;
        }
    }
}

void StreamDeletionList::flush()
{
    // Taken off the list first: a handle's destructor looks itself up there.
    QList<Entry> left;
    left.swap(listed());
    for (const Entry& e : std::as_const(left))
        delete e.handle;
}

void StreamDeletionList::drop(const QObject* handle)
{
    const int i = indexOf(handle);
    if (i >= 0)
        listed().removeAt(i);
}

int StreamDeletionList::size()
{
    return listed().size();
}

int StreamDeletionList::sweepsOf(const QObject* handle)
{
    const int i = indexOf(handle);
    return i >= 0 ? listed().at(i).sweeps : 0;
}
