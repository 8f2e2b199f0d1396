#ifndef CONFIGIPCDIALOG_H
#define CONFIGIPCDIALOG_H

#include <QDialog>

#include "configipcform.h"

class QPushButton;

// Asks for a camera's new network settings: DHCP, or a static address with
// mask and gateway. Sends nothing itself; the IP camera panel reads the
// result after exec(). GUI thread.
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

    Ui_configIPCForm ui;

public slots:
    void accepted();
    void rejected();
    void checkData(const QString& text = QString());
    void radioButtonToggled(bool checked);

private:
    QPushButton* applyButton = nullptr;
    bool configSet = false;
    bool currentlyDhcp = false;
};

#endif // CONFIGIPCDIALOG_H
