#ifndef LIVEOPTIONS_H
#define LIVEOPTIONS_H

#include <functional>

// What the live view reads of the preferences and tells the application
// shell, in one place: the values come from the application's Preferences
// object (or, without one, from its store with the defaults); the shell
// installs its session-modified hook.
//
// GUI thread only.
class LiveOptions
{
public:
    static bool showCameraNames();     // Layout/showCameraNames, default false
    static bool newLayoutIfNeeded();   // Layout/newLayoutIfNeeded, default false
    static bool warnDeleteLayout();    // Layout/warnDeleteLayout, default true
    static bool tourSelected();        // Tour/tourSelected, default false
    // Tour/tourTime in seconds, default 10, clamped to the 5..120 the
    // preference dialog offers (the store may hold anything).
    static int tourTime();
    static bool playbackSelected() { return true; }

    // A value reader; `key` is the store key ("Tour/tourTime"). An empty
    // function restores reading the store.
    using Reader = std::function<int(const char* key, int defaultValue)>;
    static void setReader(Reader reader);

    // The session was changed by the user.
    static void markSessionModified();
    static void setSessionModifiedHook(std::function<void()> hook);
    // How often markSessionModified was called (for tests).
    static int sessionModifiedCount();

    // Registers the live view's compiled-in pictures (idempotent).
    static void initResources();
};

#endif // LIVEOPTIONS_H
