#ifndef VPNPAGE_H
#define VPNPAGE_H

#include <QWidget>

#include <memory>

class Ui_vpnPageForm;

// Bandwidth page: low-bandwidth mode, shown by the box the form names after
// it (PreferenceDialog). Without hardware decoding the mode is always on:
// the box is checked and cannot be changed.
class VPNPage : public QWidget
{
    Q_OBJECT

public:
    explicit VPNPage(QWidget* parent = nullptr);
    ~VPNPage() override;

private:
    std::unique_ptr<Ui_vpnPageForm> ui;
};

#endif // VPNPAGE_H
