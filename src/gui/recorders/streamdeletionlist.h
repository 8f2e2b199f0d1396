#ifndef STREAMDELETIONLIST_H
#define STREAMDELETIONLIST_H

#include <functional>

class QObject;

// Closed stream handles waiting to be deleted, oldest first. A handle goes
// once it says its stream stopped, or after eleven sweeps at the latest;
// the device list's one-second tick sweeps it. The list knows a handle only
// as an object to delete and a question whether its stream stopped.
//
// GUI thread only; no locks.
class StreamDeletionList
{
public:
    StreamDeletionList() = delete;

    // Lists `handle` (its sweeps counted from 0 again if it was listed).
    static void put(QObject* handle, std::function<bool()> stopped);
    // One sweep: stopped or overdue handles are deleted later.
    static void sweep();
    static int size();
    // Sweeps a listed handle has been through (0 when not listed).
    static int sweepsOf(const QObject* handle);
    // At exit: deletes every handle still listed, stopped or not (their
    // streams are gone with their recorders by then).
    static void flush();
    // A handle deleted by other means leaves the list.
    static void drop(const QObject* handle);
};

#endif // STREAMDELETIONLIST_H
