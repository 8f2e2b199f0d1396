/*
 * Dialog page for session preferences: a check box that turns session management on, three radio
 * buttons for what exit does with an unsaved session, a start-up combo box, and a file field with
 * a browse button. The getters and setters read and set the widgets directly. The slots keep the
 * enabled states consistent: the exit choices and the combo box follow the check box, and the file
 * field and its button are on only for the Custom start-up entry.
 */
#include "preferences/sessionspage.h"

#include "ui_sessionspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "common/prompter.h"

SessionsPage::SessionsPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_sessionsPageForm>())
{
    ui->setupUi(this);
    // Each entry carries its start-up type as item data, so currentData() and findData() translate
    // between combo position and stored type. Adding the entries in this order also makes index 1
    // the Custom entry that the slots test for.
    ui->startupSessionComboBox->addItem(tr("Default"), 0);
    ui->startupSessionComboBox->addItem(tr("Custom"), 1);
    ui->startupSessionComboBox->addItem(tr("None"), 2);
    ui->startupSessionComboBox->setCurrentIndex(0);
    connect(ui->enableSessionsCheckBox, &QCheckBox::toggled, this, &SessionsPage::sessionChecked);
    connect(ui->startupSessionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionsPage::comboIndexChanged);
    connect(ui->browseButton, &QPushButton::clicked, this, &SessionsPage::browse);
    // Run once here so the widgets' enabled states match the check box's initial state before any
    // toggle.
    sessionChecked();
}

SessionsPage::~SessionsPage() = default;

bool SessionsPage::getSessionsEnabled() const
{
    return ui->enableSessionsCheckBox->isChecked();
}

void SessionsPage::setSessionsEnabled(bool on)
{
    ui->enableSessionsCheckBox->setChecked(on);
}

bool SessionsPage::getSaveOnExit() const
{
    return ui->saveRadioButton->isChecked();
}

void SessionsPage::setSaveOnExit(bool on)
{
    ui->saveRadioButton->setChecked(on);
}

bool SessionsPage::getWarnOnExit() const
{
    return ui->warnRadioButton->isChecked();
}

void SessionsPage::setWarnOnExit(bool on)
{
    ui->warnRadioButton->setChecked(on);
}

void SessionsPage::setDontWarnOnExit(bool on)
{
    ui->doNotWarnRadioButton->setChecked(on);
}

int SessionsPage::getStartupConfigType() const
{
    return ui->startupSessionComboBox->currentData().toInt();
}

void SessionsPage::setStartupConfigType(int type)
{
    const int index = ui->startupSessionComboBox->findData(type);
    if (index < 0)
        return;
    ui->startupSessionComboBox->setCurrentIndex(index);
    // setCurrentIndex() emits nothing when the index stays the same, so the file controls are also
    // set directly here.
    enableFileControls(type == 1);
}

QString SessionsPage::getStartupConfigFilename() const
{
    return ui->sessionFileLineEdit->text();
}

void SessionsPage::setStartupConfigFilename(const QString& name)
{
    ui->sessionFileLineEdit->setText(name);
}

void SessionsPage::sessionChecked()
{
    const bool on = ui->enableSessionsCheckBox->isChecked();
    ui->warnRadioButton->setEnabled(on);
    ui->saveRadioButton->setEnabled(on);
    ui->doNotWarnRadioButton->setEnabled(on);
    ui->startupSessionComboBox->setEnabled(on);
    enableFileControls(on && ui->startupSessionComboBox->currentIndex() == 1);
}

void SessionsPage::comboIndexChanged(int index)
{
    enableFileControls(index == 1);
}

void SessionsPage::browse()
{
    const QString name = Prompter::instance().getOpenFileName(this, tr("Select Session File"), QStringLiteral("."),
                                                              tr("Session Data Files (*.zelo);;All Files(*)"));
    // An empty name means the user cancelled, so the field keeps its previous text.
    if (!name.isEmpty())
        ui->sessionFileLineEdit->setText(name);
}

void SessionsPage::enableFileControls(bool on)
{
    ui->sessionFileLineEdit->setEnabled(on);
    ui->browseButton->setEnabled(on);
}
