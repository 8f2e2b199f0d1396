#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

#include "app/sessionmodel.h"

class CentralWidget;
class MainMenus;
class PreferenceDialog;
class Preferences;
class QAction;
class QMenu;
class QToolBar;
class ZVEventFilter;

// The application's one top-level window: actions, menus and tool bar
// (MainMenus), status bar and About box around the CentralWidget. It owns
// the preferences, the idle filter and the session model (SessionModel),
// which keeps the window's session through the window's narrow face.
//
// GUI thread only.
class MainWindow : public QMainWindow, private SessionModel::Window
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    static constexpr int MaxRecentShown = 7;

    // The preferences model of this window.
    Preferences* getPreferences() const { return prefs; }
    // The dialog of the Preferences action.
    PreferenceDialog* preferenceDialog() const { return prefsDialog; }
    // The idle filter, for the application object to install.
    ZVEventFilter* getEventFilter() const { return idleFilter.get(); }

    SessionModel& session() const { return *sessionModel; }

    // Tells the user, in one box that is not waited for, that the settings
    // stores `kept` (Startup::setAsideIrregularStores) were moved aside and
    // the defaults are used.
    void tellStoresSetAside(const QStringList& kept);

    // Read by the tests.
    CentralWidget* centralPane() const { return central; }
    QAction* recentAction(int i) const;
    QToolBar* getToolBar() const;
    QAction* findAction(const QString& text) const;

public slots:
    void quit();
    void inactivityDetected();
    void enableIdleTimer(bool on);
    // A preference that needs a restart: the window closes through its close
    // handling and the event loop then ends with the restart code.
    void restartForPreferences();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void addDvr();
    void editDvr();
    void removeDvr();
    void setPreferences();
    void openSettings();
    void showToolbar(bool showOrHide);
    void showStatusBar(bool showOrHide);
    void showPlaybackTool();
    void showIPCViewer();
    void showBackupDownloadWindowIcon();
    void showBackupDownloadWindow();
    void about();

private:
    // Wires the menus' actions to the slots of this window, of the session
    // and of the central widget.
    void connectMenus();

    // SessionModel::Window
    QWidget* widget() override { return this; }
    bool isPaneShown(Pane pane) const override;
    void showPane(Pane pane, bool shown) override;
    void showRecentSessions(const QStringList& files) override;
    void showStatus(const QString& text, int milliseconds) override;

    Preferences* prefs = nullptr;
    PreferenceDialog* prefsDialog = nullptr;
    std::unique_ptr<ZVEventFilter> idleFilter;
    std::unique_ptr<MainMenus> menus;
    CentralWidget* central = nullptr;
    std::unique_ptr<SessionModel> sessionModel;
    bool restartPending = false;
    bool closeSettled = false;   // the session was settled: the next close goes through
};

#endif // MAINWINDOW_H
