#ifndef LIVEOPTIONS_H
#define LIVEOPTIONS_H

#include <functional>

// What the live view tells the application shell, in one place: the shell
// installs its session-modified hook. The live view's preferences are handed
// to it (VideoDisplayWidget).
//
// GUI thread only.
class LiveOptions
{
public:
    // The session was changed by the user.
    static void markSessionModified();
    static void setSessionModifiedHook(std::function<void()> hook);
    // How often markSessionModified was called (for tests).
    static int sessionModifiedCount();

    // Registers the live view's compiled-in pictures (idempotent).
    static void initResources();
};

#endif // LIVEOPTIONS_H
