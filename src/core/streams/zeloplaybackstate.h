#ifndef ZELOPLAYBACKSTATE_H
#define ZELOPLAYBACKSTATE_H

#include <QString>

#include <optional>

// Playback fields of one stream context, by value: what the recorder
// reported (the proxy thread hands it to the stream), or a snapshot of the
// context read under the stream's context lock (any thread). An empty
// field is left as it is.
struct ZeloPlaybackState {
    std::optional<qint64> position;     // the last reported play position
    std::optional<int> speed;
    std::optional<bool> paused;
    std::optional<int> codec;
    std::optional<qint64> seekTime;     // where the next start goes
    std::optional<int> seekType;
    std::optional<QString> url;
    std::optional<QString> sessionId;
    std::optional<bool> closing;
    bool frameAdvance = false;          // release one frame of paused playback
};

#endif // ZELOPLAYBACKSTATE_H
