/*
 * Sequence page whose only logic keeps the label's seconds count in step with the interval slider;
 * the form does the rest.
 */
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

void TourPage::timeChanged(int time)
{
    ui->label->setText(tr("Sequence interval (%n seconds)", nullptr, time));
}
