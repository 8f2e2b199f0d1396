#ifndef LIVEOPTIONS_H
#define LIVEOPTIONS_H

#include <functional>

// What the live view reads of the preferences and tells the application
// shell, in one place: the values come from the live Preferences object (its
// defaults without one); the shell installs its session-modified hook.
//
// GUI thread only.
class LiveOptions
{
public:
    static bool showCameraNames();     // Layout/showCameraNames, default false
    static bool newLayoutIfNeeded();   // Layout/newLayoutIfNeeded, default false
    static bool warnDeleteLayout();    // Layout/warnDeleteLayout, default true
    static bool tourSelected();        // Tour/tourSelected, default false
    // Tour/tourTime in seconds, default 10, 5..120 as the preference dialog
    // offers.
    static int tourTime();
    static bool playbackSelected() { return true; }

    // The session was changed by the user.
    static void markSessionModified();
    static void setSessionModifiedHook(std::function<void()> hook);
    // How often markSessionModified was called (for tests).
    static int sessionModifiedCount();

    // Registers the live view's compiled-in pictures (idempotent).
    static void initResources();
};

#endif // LIVEOPTIONS_H
