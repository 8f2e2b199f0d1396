#ifndef ZELOEPTZSETTINGS_H
#define ZELOEPTZSETTINGS_H

// Locks of ZeloEPTZSettings (no signal is emitted under it):
//
// | lock          | guards                                        | nesting                |
// |---------------|-----------------------------------------------|------------------------|
// | settingsLock  | `settings`, `owedCommand`, `finishing`        | alone: nothing inside  |

#include <QMutex>
#include <QString>
#include <QThread>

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
// rectangle by 2 percentage points every 100 ms on a thread of its own.
class ZeloEPTZSettings : public QThread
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

    // The pause between steps, 100 ms unless a test shortens it.
    static void setStepIntervalMs(int ms);

    // A press: holds `command` for tile `name` and starts stepping. The
    // command moves (or resets) the crop at least once, however soon the
    // release follows. GUI thread.
    void press(const QString& name, int command);
    // The release: no further steps.
    void release();

signals:
    void ePTZSettingsChanged();

protected:
    void run() override;

private:
    ePTZSettings settings;
    int owedCommand = -1;      // a press not yet stepped once
    bool finishing = false;    // the thread has decided to end
    mutable QMutex settingsLock;
};

#endif // ZELOEPTZSETTINGS_H
