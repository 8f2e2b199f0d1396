#include "preferences/displaypage.h"

#include "ui_displaypage.h"

#include <QIntValidator>
#include <QLocale>
#include <QRadioButton>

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

DisplayPage::DisplayPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_displayPageForm>())
{
    ui->setupUi(this);
    ui->timeEdit->setText(QStringLiteral("30"));
    ui->timeEdit->setValidator(new IdleMinutesValidator(30, 5000, this));
    connect(ui->neverRadioButton, &QRadioButton::toggled, this, &DisplayPage::neverButtonToggled);
}

DisplayPage::~DisplayPage() = default;

int DisplayPage::getDisplayDisableTime() const
{
    if (ui->neverRadioButton->isChecked())
        return -1;
    const QString text = ui->timeEdit->text();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int minutes = text.toInt(&ok, 10);
    return ok ? minutes : 0;
}

void DisplayPage::setDisplayDisableTime(int minutes)
{
    if (minutes == -1) {
        ui->neverRadioButton->setChecked(true);
        ui->enableRadioButton->setChecked(false);
        ui->timeEdit->setEnabled(false);
        return;
    }
    ui->neverRadioButton->setChecked(false);
    ui->enableRadioButton->setChecked(true);
    ui->timeEdit->setEnabled(true);
    ui->timeEdit->setText(tr("%1").arg(minutes));
}

void DisplayPage::neverButtonToggled()
{
    ui->timeEdit->setEnabled(!ui->neverRadioButton->isChecked());
}
