#ifndef LIVEOPTIONS_H
#define LIVEOPTIONS_H

// What the live view needs set up once. Its preferences are handed to it
// (VideoDisplayWidget), and it tells the changes of the session by signals.
//
// GUI thread only.
class LiveOptions
{
public:
    // Registers the live view's compiled-in pictures (idempotent).
    static void initResources();
};

#endif // LIVEOPTIONS_H
