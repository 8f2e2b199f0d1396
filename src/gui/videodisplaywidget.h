#ifndef VIDEODISPLAYWIDGET_H
#define VIDEODISPLAYWIDGET_H

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QWidget>

class DvrProxy;
class DvrTreeWidgetManager;
class SimpleCrypt;
class ToolContainerWidget;

// The live view: the tabs of layouts plus the "Create New Layout" tab.
// This is the face the device list and the shell use; the layouts, tiles
// and their streams live behind it.
class VideoDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VideoDisplayWidget(QWidget* parent = nullptr);
    ~VideoDisplayWidget() override;

    void setDvrWidgetManager(DvrTreeWidgetManager* manager);
    void setToolContainer(ToolContainerWidget* container);

    // False while a tile of a layout tab has a stream under construction on
    // that recorder; true otherwise, also for a null proxy.
    bool canRemoveDvr(DvrProxy* proxy);
    // Removes every layout tab except "Create New Layout".
    void clear();

    void makeFullscreen();
    void tourAll();
    void selectAll();
    void unselectAll();
    void showSelectedCameras();
    void showAllCameras();
    void showIPCViewer(QByteArray& geometry);
    void suspendTopLayoutStreams();
    void resumeTopLayoutStreams();
    bool isVideoDisplayed();
    void stopVideoDisplay(bool stop);
    bool saveSettings(QSettings& settings, SimpleCrypt* cipher);
    bool restoreFromSettings(QSettings& settings, SimpleCrypt* cipher);

signals:
    void instantPlayback(int camnum, QString camName, int minutes);

public slots:
    // Shows the cameras selected in the live device tree.
    void doubleClick();

private:
    DvrTreeWidgetManager* manager = nullptr;
    ToolContainerWidget* toolContainer = nullptr;
};

#endif // VIDEODISPLAYWIDGET_H
