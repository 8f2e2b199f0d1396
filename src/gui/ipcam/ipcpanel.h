#ifndef IPCPANEL_H
#define IPCPANEL_H

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "discovery/zeloipcanswer.h"
#include "discovery/zeloipcconfig.h"

class IPCTileWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class ConfigIPCDialog;
class QTreeWidgetItem;
class SRWidget;
class ZeloIPCDiscovery;
class ZeloStreamBase;

// The search panel of the IP camera window: searches the local network for
// IP cameras (all, or one address), lists them with their network settings,
// gives one camera new settings after checking them, and shows one camera's
// video in the window's tile. GUI thread; the discovery reports queued from
// its search thread.
class IPCPanel : public QWidget
{
    Q_OBJECT
public:
    // Item types of the result rows.
    enum RowType { ROW_CAMERA = 0, ROW_DHCP = 1, ROW_SUBNET = 2, ROW_GATEWAY = 3, ROW_MAC = 4, ROW_FIRMWARE = 5 };

    // Shows the chosen camera's video in `tile` (a sibling in the window,
    // which may go first).
    IPCPanel(QWidget* parent, IPCTileWidget* tile);
    ~IPCPanel() override;

    QSize sizeHint() const override { return QSize(300, 630); }
    QSize minimumSizeHint() const override { return QSize(300, 630); }

    bool isSearching() const { return searchInProgress; }
    ZeloStreamBase* shownStream() const { return currentStream; }
    QString shownAddress() const { return currentCameraAddress; }

    SRWidget* resultTree() const { return results; }
    QLineEdit* addressEdit() const { return addressLine; }
    QPushButton* searchAllButton() const { return searchAllBtn; }
    QPushButton* stopSearchButton() const { return stopSearchBtn; }
    QPushButton* configureButton() const { return configureBtn; }

signals:
    // The panel's buttons went off while a search or a stream start runs,
    // or on again: the window's Dismiss follows them.
    void controlsEnabled(bool enabled);

public slots:
    void searchAll();
    void searchParticular();
    void configureIPC();
    void displayIPC();
    void discoveredCamera(const ZeloIPCAnswer& camera);
    void searchDone(int numCamsFound);
    void clearTile();
    void closeStreams();
    void stopSearch();

private slots:
    void searchFailed(int error);
    // A background check of settings the dialog had not checked is back.
    void checkFinished(int ticket, int code);

private:
    // Shows an information box once no other box is up.
    void informWhenIdle(const QString& title, const QString& text);
    void doSearch(QString address);
    void removeOldSearchResults();
    void displayCameraInfo(const ZeloIPCAnswer& answer);
    // The camera row chosen for an action, or null after the notice.
    QTreeWidgetItem* chooseCamera(const QString& noSelectionText);
    QTreeWidgetItem* detailRow(QTreeWidgetItem* camera, int type) const;
    // The result row of the camera with this MAC address, or null.
    QTreeWidgetItem* cameraRow(const QString& mac) const;
    // The settings of the closed configuration dialog, for the camera `mac`.
    void configurationChosen(ConfigIPCDialog* dialog, const QString& mac);
    // Sends a reconfiguration; says so when it could not be sent.
    void enableControls(bool enable);
    bool sendConfig(const ZeloIPCConfig& config);
    void tellBeingReconfigured();
    // Goes on with checked static settings: the notices the check's code
    // calls for, and the datagram when it may go.
    void configureChecked(QTreeWidgetItem* camera, const ZeloIPCConfig& config, int code);
    void markReconfigured(QTreeWidgetItem* camera, const QString& address, const QString& mask,
                          const QString& gateway);
    void retranslateUi();

    QPushButton* searchAllBtn = nullptr;
    QPushButton* searchParticularBtn = nullptr;
    QPushButton* stopSearchBtn = nullptr;
    QPushButton* configureBtn = nullptr;
    QPushButton* displayVideoBtn = nullptr;
    QLineEdit* addressLine = nullptr;
    QLabel* addressLabel = nullptr;
    QLabel* orLabel = nullptr;
    SRWidget* results = nullptr;
    QPointer<IPCTileWidget> ipcTile;
    ZeloIPCDiscovery* discovery = nullptr;
    ZeloStreamBase* currentStream = nullptr;
    QString currentCameraAddress;
    bool searchInProgress = false;
    bool searchError = false;
    bool cursorHeld = false;
    int camerasFound = 0;
    ZeloIPCConfig pendingConfig;   // settings whose check is under way
    int pendingTicket = 0;         // of that check; 0: none
};

#endif // IPCPANEL_H
