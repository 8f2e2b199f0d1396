#include "preferences/tourpage.h"

#include "ui_tourpage.h"

#include <QSlider>

TourPage::TourPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_tourPageForm>())
{
    ui->setupUi(this);
    connect(ui->tourTimeSlider, &QSlider::valueChanged, this, &TourPage::timeChanged);
}

TourPage::~TourPage() = default;

bool TourPage::getTourAll() const
{
    return ui->tourAllRadioButton->isChecked();
}

void TourPage::setTourAll(bool on)
{
    ui->tourAllRadioButton->setChecked(on);
}

void TourPage::setTourSelected(bool on)
{
    ui->tourSelectedRadioButton->setChecked(on);
}

int TourPage::getTourTime() const
{
    return ui->tourTimeSlider->value();
}

void TourPage::setTourTime(int seconds)
{
    ui->tourTimeSlider->setValue(seconds);
}

void TourPage::timeChanged(int time)
{
    ui->label->setText(tr("Sequence interval (%n seconds)", nullptr, time));
}
