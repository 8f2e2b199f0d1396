#include "live/ptztool.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void Ui_ptzUI::setupUi(QWidget* ptzUI)
{
    if (ptzUI->objectName().isEmpty())
        ptzUI->setObjectName(QStringLiteral("ptzUI"));
    ptzUI->resize(246, 272);
    ptzUI->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));

    groupBox = new QGroupBox(ptzUI);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(QRect(10, 0, 231, 241));

    auto key = [this](const char* name, const char* icon, int x, int y) {
        QPushButton* b = new QPushButton(groupBox);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(QRect(x, y, 43, 26));
        b->setIcon(QIcon(QLatin1String(icon)));
        return b;
    };
    NWButton = key("NWButton", ":/northwest.png", 10, 18);
    NButton = key("NButton", ":/north.png", 98, 18);
    NEButton = key("NEButton", ":/northeast.png", 170, 18);
    WButton = key("WButton", ":/west.png", 10, 49);
    HomeButton = key("HomeButton", ":/home.png", 98, 49);
    EButton = key("EButton", ":/east.png", 170, 49);
    SWButton = key("SWButton", ":/southwest.png", 10, 80);
    SButton = key("SButton", ":/south.png", 98, 80);
    SEButton = key("SEButton", ":/southeast.png", 170, 80);

    auto button = [ptzUI](const char* name, const QRect& r) {
        QPushButton* b = new QPushButton(ptzUI);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        return b;
    };
    auto label = [ptzUI](const char* name, const QRect& r) {
        QLabel* l = new QLabel(ptzUI);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // Created in stacking order.
    nearButton = button("nearButton", QRect(15, 109, 61, 41));
    wideButton = button("wideButton", QRect(15, 152, 61, 41));
    focusLabel = label("focusLabel", QRect(79, 117, 91, 20));
    farButton = button("farButton", QRect(170, 108, 61, 41));
    irisLabel = label("irisLabel", QRect(78, 204, 91, 20));
    zoomLabel = label("zoomLabel", QRect(79, 160, 91, 20));
    teleButton = button("teleButton", QRect(169, 152, 61, 41));
    closeButton = button("closeButton", QRect(15, 195, 61, 41));
    openButton = button("openButton", QRect(169, 195, 61, 41));
    doneButton = button("doneButton", QRect(14, 242, 221, 21));
    for (QPushButton* b : {nearButton, farButton, wideButton, teleButton, closeButton, openButton})
        b->setFocusPolicy(Qt::ClickFocus);

    retranslateUi(ptzUI);
}

void Ui_ptzUI::retranslateUi(QWidget* ptzUI)
{
    ptzUI->setWindowTitle(QCoreApplication::translate("ptzUI", "Form"));
    groupBox->setTitle(QCoreApplication::translate("ptzUI", "PTZ Controls"));
    nearButton->setText(QCoreApplication::translate("ptzUI", "Near"));
    focusLabel->setText(QCoreApplication::translate("ptzUI", "Focus"));
    farButton->setText(QCoreApplication::translate("ptzUI", "Far"));
    wideButton->setText(QCoreApplication::translate("ptzUI", "Out"));
    zoomLabel->setText(QCoreApplication::translate("ptzUI", "Zoom"));
    teleButton->setText(QCoreApplication::translate("ptzUI", "In"));
    closeButton->setText(QCoreApplication::translate("ptzUI", "Close"));
    irisLabel->setText(QCoreApplication::translate("ptzUI", "Iris"));
    openButton->setText(QCoreApplication::translate("ptzUI", "Open"));
    doneButton->setText(QCoreApplication::translate("ptzUI", "Done"));
}

PTZTool::PTZTool(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    struct Pair {
        QPushButton* button;
        void (PTZTool::*pressed)();
        void (PTZTool::*released)();
    };
    const Pair pairs[] = {
        {ui.NWButton, &PTZTool::NWPressed, &PTZTool::NWReleased},
        {ui.NButton, &PTZTool::NPressed, &PTZTool::NReleased},
        {ui.NEButton, &PTZTool::NEPressed, &PTZTool::NEReleased},
        {ui.WButton, &PTZTool::WPressed, &PTZTool::WReleased},
        {ui.HomeButton, &PTZTool::HomePressed, &PTZTool::HomeReleased},
        {ui.EButton, &PTZTool::EPressed, &PTZTool::EReleased},
        {ui.SWButton, &PTZTool::SWPressed, &PTZTool::SWReleased},
        {ui.SButton, &PTZTool::SPressed, &PTZTool::SReleased},
        {ui.SEButton, &PTZTool::SEPressed, &PTZTool::SEReleased},
        {ui.farButton, &PTZTool::farPressed, &PTZTool::farReleased},
        {ui.nearButton, &PTZTool::nearPressed, &PTZTool::nearReleased},
        {ui.teleButton, &PTZTool::telePressed, &PTZTool::teleReleased},
        {ui.wideButton, &PTZTool::widePressed, &PTZTool::wideReleased},
        {ui.closeButton, &PTZTool::closePressed, &PTZTool::closeReleased},
        {ui.openButton, &PTZTool::openPressed, &PTZTool::openReleased},
    };
    for (const Pair& p : pairs) {
        connect(p.button, &QPushButton::pressed, this, p.pressed);
        connect(p.button, &QPushButton::released, this, p.released);
    }
    connect(ui.doneButton, &QPushButton::clicked, this, &PTZTool::donePTZ);
}

QSize PTZTool::sizeHint() const
{
    return QSize(248, 266);
}

QSize PTZTool::minimumSizeHint() const
{
    return QSize(248, 266);
}

void PTZTool::setEPTZMode(bool on)
{
    enableFocus(!on);
    enableIris(!on);
}

void PTZTool::enableFocus(bool enable)
{
    ui.farButton->setEnabled(enable);
    ui.nearButton->setEnabled(enable);
    ui.focusLabel->setEnabled(enable);
}

void PTZTool::enableIris(bool enable)
{
    ui.closeButton->setEnabled(enable);
    ui.openButton->setEnabled(enable);
    ui.irisLabel->setEnabled(enable);
}

void PTZTool::enableZoom(bool enable)
{
    ui.wideButton->setEnabled(enable);
    ui.teleButton->setEnabled(enable);
    ui.zoomLabel->setEnabled(enable);
}

void PTZTool::enableHomeButton(bool enable)
{
    ui.HomeButton->setEnabled(enable);
}
