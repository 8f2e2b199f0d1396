#ifndef CONFIGIPCDIALOG_H
#define CONFIGIPCDIALOG_H

#include <QDialog>

#include "discovery/zeloipcconfig.h"
#include "ui_configipcdialog.h"

class QPushButton;
class ZeloIPCDiscovery;

// Asks for a camera's new network settings: DHCP, or a static address with
// mask and gateway (form configipcdialog.ui: fixed positions, no layouts,
// widgets made in their focus order). Sends nothing itself; the IP camera
// panel reads the result after exec(). GUI thread.
//
// Given a discovery (setChecker), Apply of static settings first has them
// checked there in the background (the check pings the new address, which
// takes seconds when nothing answers). Meanwhile the dialog is busy: wait
// cursor, fields and Apply disabled, a second Apply ignored; Cancel still
// closes it. The dialog closes with the check's code (checkCode()).
class ConfigIPCDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigIPCDialog(QWidget* parent);

    QSize sizeHint() const override { return QSize(400, 300); }
    QSize minimumSizeHint() const override { return QSize(400, 300); }

    // Whether the camera has DHCP on now (chooses the recommendation).
    void setHeaders(bool dhcp);
    void setCurrentConfig(QString address, QString mask, QString gateway);

    bool newConfigSet() const { return configSet; }
    bool newConfigDHCP() const;
    // The fields as typed (blanks included).
    QString newConfigIP() const;
    QString newConfigSubnetMask() const;
    QString newConfigGateway() const;

    void setChecker(ZeloIPCDiscovery* discovery, const QString& mac);
    // Whether the background check ran to its end, the settings it checked
    // and its code.
    bool checked() const { return checkDone; }
    ZeloIPCConfig checkedConfig() const { return config; }
    int checkCode() const { return code; }
    bool checking() const { return ticket != 0; }

    // The form's widgets, read-only (tests press and read them).
    const Ui_configIPCForm& form() const { return ui; }

public slots:
    void accepted();
    void rejected();
    void checkData(const QString& text = QString());
    void radioButtonToggled(bool checked);
    // Every way of closing: a check still running is forgotten.
    void done(int r) override;

private:
    void checkFinished(int ticket, int code);
    void setBusy(bool busy);

    Ui_configIPCForm ui;
    QPushButton* applyButton = nullptr;
    bool configSet = false;
    bool currentlyDhcp = false;
    ZeloIPCDiscovery* discovery = nullptr;
    QString mac;
    ZeloIPCConfig config;
    bool checkDone = false;
    int code = 0;
    int ticket = 0;   // of the check under way; 0: none
};

#endif // CONFIGIPCDIALOG_H
