#include "preferences/layoutpage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

void Ui_layoutPageForm::setupUi(QWidget* layoutPageForm)
{
    if (layoutPageForm->objectName().isEmpty())
        layoutPageForm->setObjectName(QStringLiteral("layoutPageForm"));
    auto* outer = new QVBoxLayout(layoutPageForm);
    groupBox = new QGroupBox(layoutPageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(false);
    groupBox->setCheckable(false);
    outer->addWidget(groupBox);
    auto* box = new QVBoxLayout(groupBox);
    showCamNameCheckBox = new QCheckBox(groupBox);
    showCamNameCheckBox->setObjectName(QStringLiteral("showCamNameCheckBox"));
    populatePolicyCheckBox = new QCheckBox(groupBox);
    populatePolicyCheckBox->setObjectName(QStringLiteral("populatePolicyCheckBox"));
    deletePolicyCheckBox = new QCheckBox(groupBox);
    deletePolicyCheckBox->setObjectName(QStringLiteral("deletePolicyCheckBox"));
    box->addWidget(showCamNameCheckBox);
    box->addWidget(populatePolicyCheckBox);
    box->addWidget(deletePolicyCheckBox);
    box->addStretch(1);
    retranslateUi(layoutPageForm);
}

void Ui_layoutPageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("layoutPageForm", "Layout Preferences"));
    showCamNameCheckBox->setText(
        QCoreApplication::translate("layoutPageForm", "Show camera names when opening a layout"));
    populatePolicyCheckBox->setText(
        QCoreApplication::translate("layoutPageForm", "Open new layout if selected cameras do not fit in current"));
    deletePolicyCheckBox->setText(
        QCoreApplication::translate("layoutPageForm", "Do not warn me when deleting a non-empty layout"));
}

LayoutPage::LayoutPage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

bool LayoutPage::getEnableNames() const
{
    return ui.showCamNameCheckBox->isChecked();
}

void LayoutPage::setEnableNames(bool on)
{
    ui.showCamNameCheckBox->setChecked(on);
}

bool LayoutPage::getOpenLayoutWhenNeeded() const
{
    return ui.populatePolicyCheckBox->isChecked();
}

void LayoutPage::setOpenLayoutWhenNeeded(bool on)
{
    ui.populatePolicyCheckBox->setChecked(on);
}

bool LayoutPage::getWarnDeleteLayout() const
{
    return !ui.deletePolicyCheckBox->isChecked();
}

void LayoutPage::setWarnDeleteLayout(bool warn)
{
    ui.deletePolicyCheckBox->setChecked(!warn);
}
