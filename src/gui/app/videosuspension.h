#ifndef VIDEOSUSPENSION_H
#define VIDEOSUSPENSION_H

class QWidget;

// What suspending video for an idle user needs of the windows that show it.
// The central widget implements it (it holds the live view, the playback
// viewer and the device list, and reaches the main window's idle timer) and
// calls suspendUntilResumed() from its userInactivityDetected().
//
// GUI thread only.
class VideoSuspension
{
public:
    virtual ~VideoSuspension();

    // The live view shows video: a full-screen window is open, or the current
    // layout shows connected video.
    virtual bool isLiveVideoDisplayed() = 0;
    // Stops (true) or restarts (false) the live view's video.
    virtual void stopLiveVideoDisplay(bool stop) = 0;
    // The playback viewer exists and shows video.
    virtual bool isPlaybackVideoDisplayed() = 0;
    // Stops or restarts the playback viewer's video; nothing when it is gone.
    virtual void stopPlaybackVideoDisplay(bool stop) = 0;
    // Pauses (true) or resumes the recorders' background work.
    virtual void disableProxies(bool disable) = 0;
    // The main window's idle timer on or off (ZVEventFilter::enableTimer).
    virtual void enableIdleTimer(bool on) = 0;

    // When video is shown: stops it, shows the "Resume Video" box (through
    // the prompter, not waited for, once no other box is up), centred
    // horizontally on the screen of `placement`, and restarts the video when
    // the box closes, unless `placement` (the implementer's widget: the
    // continuation's context) is gone by then. Otherwise nothing happens.
    void suspendUntilResumed(QWidget* placement);
};

#endif // VIDEOSUSPENSION_H
