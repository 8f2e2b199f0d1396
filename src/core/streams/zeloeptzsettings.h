#ifndef ZELOEPTZSETTINGS_H
#define ZELOEPTZSETTINGS_H

// Locks of ZeloEPTZSettings (no signal is emitted under it):
//
// | lock          | guards                         | nesting                |
// |---------------|--------------------------------|------------------------|
// | settingsLock  | `settings`, `stepperStarted`   | alone: nothing inside  |

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

// The crop of electronic PTZ, in percent of the picture: (0, 0, 100, 100)
// is the whole picture.
struct ePTZSettings {
    QString name;        // tile that issued the running command
    bool active = false; // a command is held
    int x1 = 0;
    int y1 = 0;
    int x2 = 100;
    int y2 = 100;
    int command = -1;    // ZeloEnum::ePTZDirType, -1 for none

    bool isWholePicture() const { return x1 == 0 && y1 == 0 && x2 == 100 && y2 == 100; }
};

// Holds one stream's crop and, while a direction or zoom is held, steps the
// rectangle by 2 percentage points every 100 ms. The steps come from a timer
// on a thread of this object's own (started at the first press, joined by
// the destructor), which runs nothing but the steps: the threads of the
// stream and its owner wait on the network (a recorder's proxy thread runs
// every exchange with the recorder, thumbnails and queries included), and a
// held key must not wait with them. Each step reads and writes the crop in
// one hold of the lock, so a release that has returned ends the stepping: no
// step taken before it can land after it.
//
// Threads: press and release from any thread (the GUI thread in the
// program); tick from any thread (the timer calls it on the stepping thread;
// tests call it directly); getEPTZSettings and setEPTZSettings from any
// thread. ePTZSettingsChanged is emitted on the thread that stepped (the
// pressing thread for a press's first step, the stepping thread after it):
// a receiver connects directly and does no more than note the change, as
// the stream does, whose own thread then renders the crop. The object may
// live on any thread and be deleted on any thread but the stepping one.
class ZeloEPTZSettings : public QObject
{
    Q_OBJECT
public:
    explicit ZeloEPTZSettings(QObject* parent = nullptr);
    ~ZeloEPTZSettings() override;

    ePTZSettings getEPTZSettings() const;
    void setEPTZSettings(const ePTZSettings& settings);

    // One step of `command` from the rectangle in `s` (only the rectangle
    // changes). Panning keeps the size and stops at the edges; zooming in
    // stops before the crop would vanish.
    static ePTZSettings step(const ePTZSettings& s, int command);

    // The pause between steps, 100 ms unless a test changes it. Takes effect
    // at the next press.
    static void setStepIntervalMs(int ms);

    // A press: holds `command` for tile `name`, steps once at once (so a tap
    // moves or resets the crop however soon the release follows) and starts
    // the timer for the steps that follow.
    void press(const QString& name, int command);
    // The release: no further step is stored once this has returned.
    void release();

    // Ends the stepping thread and waits for it (any thread but that one):
    // no step runs after this has returned, and none is taken again. For an
    // owner whose receivers of ePTZSettingsChanged go before this object.
    void endStepping();

    // The step the timer takes: one step of the held command. Returns
    // whether a command is still held (false: the timer may stop).
    bool tick();

signals:
    void ePTZSettingsChanged();

private:
    void onStepTimer();

    ePTZSettings settings;
    bool stepperStarted = false;   // guarded by settingsLock
    mutable QMutex settingsLock;
    QThread stepThread;   // an event loop for stepTimer, nothing else
    QTimer stepTimer;     // lives on stepThread: started, stopped and fired there only
};

#endif // ZELOEPTZSETTINGS_H
