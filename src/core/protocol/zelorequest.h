#ifndef ZELOREQUEST_H
#define ZELOREQUEST_H

#include <functional>

// One operation handed from the thread that asks for it to the proxy thread
// that performs it: a call carrying its arguments. Created by the asker,
// executed once (or discarded) and deleted by the proxy's queue. It knows
// nothing of the parts: the proxy's posting operations make the calls that
// run a part's handler, and a part queues its own work as a call.
class ZeloRequestCall
{
public:
    explicit ZeloRequestCall(std::function<int()> work) : work(std::move(work)) {}
    // Runs the work; returns its result code (not used by the queue).
    int execute() { return work(); }

private:
    std::function<int()> work;
};

#endif // ZELOREQUEST_H
