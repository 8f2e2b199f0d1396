#ifndef STREAMHOLDER_H
#define STREAMHOLDER_H

class ZeloStreamBase;

// What a recorder's DvrProxy needs of a handle holding one of its shared
// streams: which stream it holds, and a way to make it let go when the
// recorder's core goes. GUI thread only.
class StreamHolder
{
public:
    virtual ZeloStreamBase* sharedStream() const = 0;
    // The shared stream object is about to be freed: the holder drops it.
    virtual void detachFromProxy() = 0;

protected:
    ~StreamHolder() = default;
};

#endif // STREAMHOLDER_H
