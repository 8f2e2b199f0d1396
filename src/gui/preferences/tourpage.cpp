#include "preferences/tourpage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void Ui_tourPageForm::setupUi(QWidget* tourPageForm)
{
    if (tourPageForm->objectName().isEmpty())
        tourPageForm->setObjectName(QStringLiteral("tourPageForm"));
    auto* outer = new QVBoxLayout(tourPageForm);
    groupBox = new QGroupBox(tourPageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* grid = new QGridLayout(groupBox);
    tourSelectedRadioButton = new QRadioButton(groupBox);
    tourSelectedRadioButton->setObjectName(QStringLiteral("tourSelectedRadioButton"));
    tourAllRadioButton = new QRadioButton(groupBox);
    tourAllRadioButton->setObjectName(QStringLiteral("tourAllRadioButton"));
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tourTimeSlider = new QSlider(groupBox);
    tourTimeSlider->setObjectName(QStringLiteral("tourTimeSlider"));
    tourTimeSlider->setOrientation(Qt::Horizontal);
    tourTimeSlider->setRange(5, 120);
    tourTimeSlider->setValue(10);
    tourTimeSlider->setTickInterval(10);
    tourTimeSlider->setTickPosition(QSlider::NoTicks);
    tourTimeSlider->setInvertedControls(false);
    grid->addWidget(tourSelectedRadioButton, 0, 0, 1, 2);
    grid->addWidget(tourAllRadioButton, 1, 0, 1, 2);
    grid->addWidget(label, 2, 0);
    grid->addWidget(tourTimeSlider, 2, 1);
    grid->setRowStretch(3, 1);
    retranslateUi(tourPageForm);
}

void Ui_tourPageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("tourPageForm", "Sequence Preferences"));
    tourSelectedRadioButton->setText(
        QCoreApplication::translate("tourPageForm", "Cycle through only selected cameras in a layout"));
    tourAllRadioButton->setText(QCoreApplication::translate("tourPageForm", "Cycle through all cameras in a layout"));
    label->setText(QCoreApplication::translate("tourPageForm", "Sequence interval (10 seconds)"));
}

TourPage::TourPage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.tourTimeSlider, &QSlider::valueChanged, this, &TourPage::timeChanged);
}

bool TourPage::getTourAll() const
{
    return ui.tourAllRadioButton->isChecked();
}

void TourPage::setTourAll(bool on)
{
    ui.tourAllRadioButton->setChecked(on);
}

void TourPage::setTourSelected(bool on)
{
    ui.tourSelectedRadioButton->setChecked(on);
}

int TourPage::getTourTime() const
{
    return ui.tourTimeSlider->value();
}

void TourPage::setTourTime(int seconds)
{
    ui.tourTimeSlider->setValue(seconds);
}

void TourPage::timeChanged(int time)
{
    ui.label->setText(tr("Sequence interval (%n seconds)", nullptr, time));
}
