#include "preferences/thumbnailpage.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr int neverStep = 121;
}

void Ui_thumbnailPageForm::setupUi(QWidget* thumbnailPageForm)
{
    if (thumbnailPageForm->objectName().isEmpty())
        thumbnailPageForm->setObjectName(QStringLiteral("thumbnailPageForm"));
    auto* outer = new QVBoxLayout(thumbnailPageForm);
    groupBox = new QGroupBox(thumbnailPageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* box = new QVBoxLayout(groupBox);
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    timeSlider = new QSlider(groupBox);
    timeSlider->setObjectName(QStringLiteral("timeSlider"));
    timeSlider->setOrientation(Qt::Horizontal);
    timeSlider->setRange(1, neverStep);
    box->addWidget(label);
    box->addWidget(timeSlider);
    box->addStretch(1);
    retranslateUi(thumbnailPageForm);
}

void Ui_thumbnailPageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("thumbnailPageForm", "Thumbnail Preferences"));
}

ThumbnailPage::ThumbnailPage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.timeSlider, &QSlider::valueChanged, this, &ThumbnailPage::timeChanged);
    timeChanged(ui.timeSlider->value());
}

int ThumbnailPage::getUpdateTime() const
{
    const int v = ui.timeSlider->value();
    return v >= neverStep ? -1 : v;
}

void ThumbnailPage::setUpdateTime(int minutes)
{
    ui.timeSlider->setValue(minutes == -1 ? neverStep : minutes);
    // The slider emits nothing when its value stays; the label follows anyway.
    timeChanged(ui.timeSlider->value());
}

void ThumbnailPage::timeChanged(int time)
{
    if (time <= 1)
        ui.label->setText(tr("Update thumbnails every minute"));
    else if (time < neverStep)
        ui.label->setText(tr("Update thumbnails every %n minutes", nullptr, time));
    else
        ui.label->setText(tr("Never update thumbnails"));
}
