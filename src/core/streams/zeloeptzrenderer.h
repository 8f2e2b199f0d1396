#ifndef ZELOEPTZRENDERER_H
#define ZELOEPTZRENDERER_H

#include <QImage>
#include <QString>

#include <atomic>
#include <optional>

#include "streams/zeloeptzsettings.h"
#include "streams/zeloframe.h"

// Electronic PTZ of one stream: the crop (ZeloEPTZSettings, stepped while a
// key is held), a picture cut to the crop, and the resolution ePTZ asks the
// recorder for (a low-resolution stream is switched to high while ePTZ is
// on, and back as it goes off).
//
// A crop is made in the kind of frame it was cut from: a JPEG picture
// again, else 24-bit RGB in tight rows. With the whole picture a frame
// passes as it is, without any image work.
//
// Threads: crop and render on the stream's thread, and on the GUI thread as
// ePTZ goes off (a JPEG picture goes through the calling thread's decoder);
// enable from the GUI thread; refused from the owner's thread. The settings
// say their own threads. No lock of its own.
class ZeloEptzRenderer
{
public:
    // A change of the stream's resolution to ask the recorder for: to `to`
    // from `inForce`.
    struct ResolutionSwitch {
        int to = 0;
        int inForce = 0;
    };

    // `settingsParent`: the object the settings follow to its thread; the
    // log lines start with `logPrefix` and `logName`.
    ZeloEptzRenderer(QObject* settingsParent, const QString& logPrefix, const QString& logName);
    ZeloEptzRenderer(const ZeloEptzRenderer&) = delete;
    ZeloEptzRenderer& operator=(const ZeloEptzRenderer&) = delete;

    ZeloEPTZSettings& settings() { return eptzSettings; }

    // GUI thread: ePTZ goes on or off on a stream at resolution `current`
    // (`high`: a high resolution). The crop is the whole picture again (a
    // command may be held while on). Returned: the switch to ask for, if any
    // (off: back to the resolution from before, unless it never changed).
    std::optional<ResolutionSwitch> enable(bool on, int current, bool high);
    // Owner's thread: the recorder refused a switch; `previous` is in force.
    void refused(int previous) { inForce = previous; }

    // Stream thread: `frame` as it is to be shown: the frame itself for the
    // whole picture, else its crop (no buffer: none could be made).
    ZeloFrame crop(const ZeloFrame& frame) const;
    // The crop of `frame` as the settings stand (no buffer: none could be made).
    ZeloFrame render(const ZeloFrame& frame) const;
    // The picture of a frame as an RGB888 image (null: none).
    QImage rgbImage(const ZeloFrame& frame) const;

private:
    ZeloEPTZSettings eptzSettings;
    const QString prefix;
    const QString name;
    std::atomic<int> resolutionBefore{-1};   // the resolution when ePTZ went on (-1: never on)
    std::atomic<int> inForce{-1};            // the resolution asked for while on
};

#endif // ZELOEPTZRENDERER_H
