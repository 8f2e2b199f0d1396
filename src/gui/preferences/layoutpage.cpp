#include "preferences/layoutpage.h"

#include "ui_layoutpage.h"

LayoutPage::LayoutPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_layoutPageForm>())
{
    ui->setupUi(this);
}

LayoutPage::~LayoutPage() = default;

bool LayoutPage::getEnableNames() const
{
    return ui->showCamNameCheckBox->isChecked();
}

void LayoutPage::setEnableNames(bool on)
{
    ui->showCamNameCheckBox->setChecked(on);
}

bool LayoutPage::getOpenLayoutWhenNeeded() const
{
    return ui->populatePolicyCheckBox->isChecked();
}

void LayoutPage::setOpenLayoutWhenNeeded(bool on)
{
    ui->populatePolicyCheckBox->setChecked(on);
}

bool LayoutPage::getWarnDeleteLayout() const
{
    return !ui->deletePolicyCheckBox->isChecked();
}

void LayoutPage::setWarnDeleteLayout(bool warn)
{
    ui->deletePolicyCheckBox->setChecked(!warn);
}
