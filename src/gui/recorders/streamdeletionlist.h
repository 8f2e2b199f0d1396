#ifndef STREAMDELETIONLIST_H
#define STREAMDELETIONLIST_H

class DvrStream;

// Closed stream handles waiting to be deleted, oldest first. A handle goes
// once its stream reports stopped, or after eleven sweeps at the latest;
// the device list's one-second tick sweeps it.
//
// GUI thread only; no locks.
class StreamDeletionList
{
public:
    StreamDeletionList() = delete;

    static void put(DvrStream* stream);
    // One sweep: stopped or overdue handles are deleted later.
    static void sweep();
    static int size();
    // At exit: deletes every handle still listed, stopped or not (their
    // streams are gone with their recorders by then).
    static void flush();
    // A handle deleted by other means leaves the list.
    static void drop(DvrStream* stream);
};

#endif // STREAMDELETIONLIST_H
