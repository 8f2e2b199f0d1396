#include "preferences/displaypage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// QIntValidator lets a number above its top stand as "intermediate" while it
// has no more digits than the top (6000 against 5000); here nothing above the
// top may be typed at all.
class IdleMinutesValidator : public QIntValidator
{
public:
    IdleMinutesValidator(int bottom, int top, QObject* parent)
        : QIntValidator(bottom, top, parent)
    {
        // Digits only, whatever the language: the text is read back with
        // QString::toInt, which knows no group separators ("1.000").
        QLocale digits = QLocale::c();
        digits.setNumberOptions(QLocale::RejectGroupSeparator);
        setLocale(digits);
    }
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        if (state == Intermediate) {
            bool ok = false;
            const qlonglong value = input.toLongLong(&ok);
            if (ok && value > top())
                return Invalid;
        }
        return state;
    }
};
} // namespace

void Ui_displayPageForm::setupUi(QWidget* displayPageForm)
{
    if (displayPageForm->objectName().isEmpty())
        displayPageForm->setObjectName(QStringLiteral("displayPageForm"));
    auto* outer = new QVBoxLayout(displayPageForm);
    groupBox = new QGroupBox(displayPageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* grid = new QGridLayout(groupBox);
    neverRadioButton = new QRadioButton(groupBox);
    neverRadioButton->setObjectName(QStringLiteral("neverRadioButton"));
    enableRadioButton = new QRadioButton(groupBox);
    enableRadioButton->setObjectName(QStringLiteral("enableRadioButton"));
    timeEdit = new QLineEdit(groupBox);
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    // The idle time goes on its own row, indented under its button: the
    // button's text is long in several languages.
    grid->addWidget(neverRadioButton, 0, 0, 1, 4);
    grid->addWidget(enableRadioButton, 1, 0, 1, 4);
    grid->addWidget(timeEdit, 2, 1);
    grid->addWidget(label, 2, 2);
    grid->setColumnMinimumWidth(0, 20);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    retranslateUi(displayPageForm);
}

void Ui_displayPageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("displayPageForm", "Video Display Control"));
    neverRadioButton->setText(QCoreApplication::translate("displayPageForm", "Never disable video display"));
    enableRadioButton->setText(
        QCoreApplication::translate("displayPageForm", "Disable video display if there is no user activity for"));
    timeEdit->setText(QCoreApplication::translate("displayPageForm", "30"));
    label->setText(QCoreApplication::translate("displayPageForm", "Minutes"));
}

DisplayPage::DisplayPage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.timeEdit->setText(QStringLiteral("30"));
    ui.timeEdit->setValidator(new IdleMinutesValidator(30, 5000, this));
    connect(ui.neverRadioButton, &QRadioButton::toggled, this, &DisplayPage::neverButtonToggled);
}

int DisplayPage::getDisplayDisableTime() const
{
    if (ui.neverRadioButton->isChecked())
        return -1;
    const QString text = ui.timeEdit->text();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int minutes = text.toInt(&ok, 10);
    return ok ? minutes : 0;
}

void DisplayPage::setDisplayDisableTime(int minutes)
{
    if (minutes == -1) {
        ui.neverRadioButton->setChecked(true);
        ui.enableRadioButton->setChecked(false);
        ui.timeEdit->setEnabled(false);
        return;
    }
    ui.neverRadioButton->setChecked(false);
    ui.enableRadioButton->setChecked(true);
    ui.timeEdit->setEnabled(true);
    ui.timeEdit->setText(tr("%1").arg(minutes));
}

void DisplayPage::neverButtonToggled()
{
    ui.timeEdit->setEnabled(!ui.neverRadioButton->isChecked());
}
