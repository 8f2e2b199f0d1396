#ifndef ZELOMANAGEDRECORDER_H
#define ZELOMANAGEDRECORDER_H

class QObject;

// What the connection manager needs of a recorder it looks after, and
// nothing more: the manager knows recorders only through this face.
//
// A recorder is attached for as long as it lives and detaches itself on its
// own thread before it goes (ZeloConnectionManager::detach).
class ZeloManagedRecorder
{
public:
    virtual ~ZeloManagedRecorder() = default;

    // Any thread: the object that lives on the recorder's own thread. The
    // manager's tick is delivered to it there (queued), never run on the
    // ticking thread, and its delivery ends with the object.
    virtual QObject* housekeepingReceiver() = 0;
    // The recorder's thread: one housekeeping tick (a recorder that dropped
    // is logged in to again, the camera list is polled). May wait on the
    // network.
    virtual void housekeep() = 0;
};

#endif // ZELOMANAGEDRECORDER_H
