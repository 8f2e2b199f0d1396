/*
 * Builds the Layouts page from its generated form; it holds no logic.
 */
#include "preferences/layoutpage.h"

#include "ui_layoutpage.h"

LayoutPage::LayoutPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_layoutPageForm>())
{
    ui->setupUi(this);
}

LayoutPage::~LayoutPage() = default;
