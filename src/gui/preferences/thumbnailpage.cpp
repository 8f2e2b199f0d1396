/*
 * Page for the thumbnail refresh period: a slider whose steps 1 to 120 are minutes and whose last
 * step means never, with a label that describes the slider's current position.
 */
#include "preferences/thumbnailpage.h"

#include "ui_thumbnailpage.h"

#include <QSlider>

namespace {
// The slider's last step, its maximum in thumbnailpage.ui.
constexpr int neverStep = 121;
}

ThumbnailPage::ThumbnailPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_thumbnailPageForm>())
{
    ui->setupUi(this);
    connect(ui->timeSlider, &QSlider::valueChanged, this, &ThumbnailPage::timeChanged);
    timeChanged(ui->timeSlider->value());
}

ThumbnailPage::~ThumbnailPage() = default;

int ThumbnailPage::getUpdateTime() const
{
    const int v = ui->timeSlider->value();
    // Maps the never step back to the stored -1: a slider at 121 gives -1, and a slider at 30
    // gives 30.
    return v >= neverStep ? -1 : v;
}

void ThumbnailPage::setUpdateTime(int minutes)
{
    ui->timeSlider->setValue(minutes == -1 ? neverStep : minutes);
    // The slider emits nothing when its value stays; the label follows anyway.
    timeChanged(ui->timeSlider->value());
}

void ThumbnailPage::timeChanged(int time)
{
    // A time of 1 or less gets the singular text; %n picks the translated plural form for larger
    // counts.
    if (time <= 1)
        ui->label->setText(tr("Update thumbnails every minute"));
    else if (time < neverStep)
        ui->label->setText(tr("Update thumbnails every %n minutes", nullptr, time));
    else
        ui->label->setText(tr("Never update thumbnails"));
}
