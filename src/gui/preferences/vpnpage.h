#ifndef VPNPAGE_H
#define VPNPAGE_H

#include <QWidget>

class QCheckBox;
class QGroupBox;

// Form of the Bandwidth page of the preferences dialog.
class Ui_vpnPageForm
{
public:
    QGroupBox* groupBox;
    QCheckBox* vpnModeCheckBox;

    void setupUi(QWidget* vpnPageForm);
    void retranslateUi(QWidget* vpnPageForm);
};

// Bandwidth page: low-bandwidth mode. Without hardware decoding the mode is
// always on: the box is checked and cannot be changed.
class VPNPage : public QWidget
{
    Q_OBJECT

public:
    explicit VPNPage(QWidget* parent = nullptr);

    bool getVPNMode() const;
    void setVPNMode(bool on);

private:
    Ui_vpnPageForm ui;
};

#endif // VPNPAGE_H
