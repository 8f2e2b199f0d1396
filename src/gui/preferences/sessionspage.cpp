#include "preferences/sessionspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/prompter.h"

void Ui_sessionsPageForm::setupUi(QWidget* sessionsPageForm)
{
    if (sessionsPageForm->objectName().isEmpty())
        sessionsPageForm->setObjectName(QStringLiteral("sessionsPageForm"));
    auto* outer = new QVBoxLayout(sessionsPageForm);
    groupBox = new QGroupBox(sessionsPageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* grid = new QGridLayout(groupBox);
    enableSessionsCheckBox = new QCheckBox(groupBox);
    enableSessionsCheckBox->setObjectName(QStringLiteral("enableSessionsCheckBox"));
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    startupSessionComboBox = new QComboBox(groupBox);
    startupSessionComboBox->setObjectName(QStringLiteral("startupSessionComboBox"));
    startupSessionComboBox->setEditable(false);
    startupSessionComboBox->setMaxVisibleItems(3);
    label_2 = new QLabel(groupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sessionFileLineEdit = new QLineEdit(groupBox);
    sessionFileLineEdit->setObjectName(QStringLiteral("sessionFileLineEdit"));
    browseButton = new QPushButton(groupBox);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    warnRadioButton = new QRadioButton(groupBox);
    warnRadioButton->setObjectName(QStringLiteral("warnRadioButton"));
    saveRadioButton = new QRadioButton(groupBox);
    saveRadioButton->setObjectName(QStringLiteral("saveRadioButton"));
    doNotWarnRadioButton = new QRadioButton(groupBox);
    doNotWarnRadioButton->setObjectName(QStringLiteral("doNotWarnRadioButton"));
    grid->addWidget(enableSessionsCheckBox, 0, 0, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(startupSessionComboBox, 1, 1, 1, 2);
    grid->addWidget(label_2, 2, 0);
    grid->addWidget(sessionFileLineEdit, 2, 1);
    grid->addWidget(browseButton, 2, 2);
    grid->addWidget(warnRadioButton, 3, 0, 1, 3);
    grid->addWidget(saveRadioButton, 4, 0, 1, 3);
    grid->addWidget(doNotWarnRadioButton, 5, 0, 1, 3);
    grid->setRowStretch(6, 1);
    retranslateUi(sessionsPageForm);
}

void Ui_sessionsPageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("sessionsPageForm", "Sessions"));
    enableSessionsCheckBox->setText(QCoreApplication::translate("sessionsPageForm", "Enable session management"));
    label->setText(QCoreApplication::translate("sessionsPageForm", "Startup session:"));
    label_2->setText(QCoreApplication::translate("sessionsPageForm", "Session File:"));
    browseButton->setText(QCoreApplication::translate("sessionsPageForm", "Browse"));
    warnRadioButton->setText(QCoreApplication::translate("sessionsPageForm", "Warn me if session is not saved on exit"));
    saveRadioButton->setText(QCoreApplication::translate("sessionsPageForm", "Always save session on exit"));
    doNotWarnRadioButton->setText(
        QCoreApplication::translate("sessionsPageForm", "Do not warn me if session is not saved on exit"));
}

SessionsPage::SessionsPage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.startupSessionComboBox->addItem(tr("Default"), 0);
    ui.startupSessionComboBox->addItem(tr("Custom"), 1);
    ui.startupSessionComboBox->addItem(tr("None"), 2);
    ui.startupSessionComboBox->setCurrentIndex(0);
    connect(ui.enableSessionsCheckBox, &QCheckBox::stateChanged, this, &SessionsPage::sessionChecked);
    connect(ui.startupSessionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionsPage::comboIndexChanged);
    connect(ui.browseButton, &QPushButton::clicked, this, &SessionsPage::browse);
    sessionChecked();
}

bool SessionsPage::getSessionsEnabled() const
{
    return ui.enableSessionsCheckBox->isChecked();
}

void SessionsPage::setSessionsEnabled(bool on)
{
    ui.enableSessionsCheckBox->setChecked(on);
}

bool SessionsPage::getSaveOnExit() const
{
    return ui.saveRadioButton->isChecked();
}

void SessionsPage::setSaveOnExit(bool on)
{
    ui.saveRadioButton->setChecked(on);
}

bool SessionsPage::getWarnOnExit() const
{
    return ui.warnRadioButton->isChecked();
}

void SessionsPage::setWarnOnExit(bool on)
{
    ui.warnRadioButton->setChecked(on);
}

void SessionsPage::setDontWarnOnExit(bool on)
{
    ui.doNotWarnRadioButton->setChecked(on);
}

QString SessionsPage::getStartupConfigType() const
{
    return ui.startupSessionComboBox->currentText();
}

void SessionsPage::setStartupConfigType(const QString& type)
{
    int index;
    if (type == tr("Default"))
        index = 0;
    else if (type == tr("Custom"))
        index = 1;
    else if (type == tr("None"))
        index = 2;
    else
        return;
    ui.startupSessionComboBox->setCurrentIndex(index);
    enableFileControls(index == 1);
}

QString SessionsPage::getStartupConfigFilename() const
{
    return ui.sessionFileLineEdit->text();
}

void SessionsPage::setStartupConfigFilename(const QString& name)
{
    ui.sessionFileLineEdit->setText(name);
}

void SessionsPage::sessionChecked()
{
    const bool on = ui.enableSessionsCheckBox->isChecked();
    ui.warnRadioButton->setEnabled(on);
    ui.saveRadioButton->setEnabled(on);
    ui.doNotWarnRadioButton->setEnabled(on);
    ui.startupSessionComboBox->setEnabled(on);
    enableFileControls(on && ui.startupSessionComboBox->currentIndex() == 1);
}

void SessionsPage::comboIndexChanged(int index)
{
    enableFileControls(index == 1);
}

void SessionsPage::browse()
{
    const QString name = Prompter::instance().getOpenFileName(this, tr("Select Session File"), QStringLiteral("."),
                                                              tr("Session Data Files (*.zelo);;All Files(*)"));
    if (!name.isEmpty())
        ui.sessionFileLineEdit->setText(name);
}

void SessionsPage::enableFileControls(bool on)
{
    ui.sessionFileLineEdit->setEnabled(on);
    ui.browseButton->setEnabled(on);
}
