/*
 * Lays out and drives the playback control panel. fitTexts sizes the buttons to their translated
 * texts and places every widget by hand from contentWidth, which sizeHint and minimumSizeHint then
 * report. Each button's slot emits playbackControl first and then its own signal. The slider and
 * the time-scale button share timeScale: tsClicked cycles the scale and resets the slider, and
 * sliderMoved turns the slider position into timeDelta, which Go emits and jumpSeconds returns,
 * and into the label's hh:mm:ss text.
 */
#include "live/playbacktool.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdlib>

#include "common/datetexts.h"

namespace {

// The width `b` needs to show its icon and the widest of `texts` whole: they
// and the style's margins (not the style's size hint, which never goes below
// 80 pixels however short the text).
int textWidth(const QPushButton* b, const QStringList& texts)
{
    // The option carries this button's state and font, so the style answers its margins for this
    // button.
    QStyleOptionButton opt;
    opt.initFrom(b);
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, b->fontMetrics().size(Qt::TextShowMnemonic, t).width());
    // Room for the icon plus a 4-pixel gap before the text.
    if (!b->icon().isNull())
        widest += b->iconSize().width() + 4;
    return widest + b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b)
           + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
}

} // namespace

// The form's places are for English; a language whose texts need more room
// widens the buttons of the Go row (left to right) and the Go To button, and
// the form grows to the right with them.
void PlaybackTool::fitTexts()
{
    // The scale button cycles through all three texts, so it must fit the widest; its current text
    // is included as well.
    const QStringList scales{tr("Seconds"), tr("Minutes"), tr("Hours"), ui.tsButton->text()};
    // The floors are the form's English widths: a longer text can only widen a button, never
    // narrow it.
    const int tsWidth = std::max(89, textWidth(ui.tsButton, scales));
    const int goWidth = std::max(65, textWidth(ui.goButton, {ui.goButton->text()}));
    const int liveWidth = std::max(71, textWidth(ui.goLiveButton, {ui.goLiveButton->text()}));
    ui.tsButton->setGeometry(10, 100, tsWidth, 31);
    // Each button starts 10 pixels past the previous one's right(), which is left + width - 1.
    ui.goButton->setGeometry(ui.tsButton->geometry().right() + 10, 100, goWidth, 31);
    ui.goLiveButton->setGeometry(ui.goButton->geometry().right() + 10, 100, liveWidth, 31);
    // With the English widths 89, 65 and 71, the Go Live button ends at x 252, giving exactly 243;
    // Go To may ask for more.
    contentWidth = std::max({243, ui.goLiveButton->geometry().right() + 1 - 10,
                             textWidth(ui.gotoButton, {ui.gotoButton->text()}) + 1});

    const int right = 10 + contentWidth;   // the right edge of the controls
    // Both boxes are 19 pixels wider than the content, keeping the form's margins.
    ui.playbackBox->setGeometry(0, 0, contentWidth + 19, 139);
    ui.gotoBox->setGeometry(0, 141, contentWidth + 19, 98);
    const int slowMoWidth = std::max(40, textWidth(ui.slowMoButton, {ui.slowMoButton->text()}));
    // Right-aligned 2 pixels inside the controls' right edge.
    ui.slowMoButton->setGeometry(right - 2 - slowMoWidth, 20, slowMoWidth, 31);
    ui.timeSlider->setGeometry(10, 60, contentWidth, 16);
    // Centred: with contentWidth 243 the 141-wide label starts at x 61.
    ui.label->setGeometry(10 + (contentWidth - 141) / 2, 80, 141, 20);
    ui.timeEdit->setGeometry(right - 117, 29, 117, 25);
    ui.gotoButton->setGeometry(11, 61, contentWidth - 1, 26);
    resize(contentWidth + 21, 243);
}

PlaybackTool::PlaybackTool(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    // The formats follow the user's locale and clock.
    ui.timeEdit->setDisplayFormat(DateTexts::clockFormat());
    ui.dateEdit->setDisplayFormat(DateTexts::dateFormat(QLocale(), true));
    // Runs after setupUi, so it measures the translated texts the form has set.
    fitTexts();
    ui.dateEdit->setDate(QDate::currentDate());
    ui.timeEdit->setTime(QTime::currentTime());
    connect(ui.rewindButton, &QPushButton::clicked, this, &PlaybackTool::rewindClicked);
    connect(ui.playButton, &QPushButton::clicked, this, &PlaybackTool::playClicked);
    connect(ui.pauseButton, &QPushButton::clicked, this, &PlaybackTool::pauseClicked);
    connect(ui.ffButton, &QPushButton::clicked, this, &PlaybackTool::ffClicked);
    connect(ui.slowMoButton, &QPushButton::clicked, this, &PlaybackTool::slowMoClicked);
    connect(ui.goButton, &QPushButton::clicked, this, &PlaybackTool::goClicked);
    connect(ui.goLiveButton, &QPushButton::clicked, this, &PlaybackTool::goLiveClicked);
    connect(ui.gotoButton, &QPushButton::clicked, this, &PlaybackTool::gotoClicked);
    connect(ui.tsButton, &QPushButton::clicked, this, &PlaybackTool::tsClicked);
    connect(ui.timeSlider, &QSlider::valueChanged, this, &PlaybackTool::sliderMoved);
    // Seconds scale first, matching the text the form starts the scale button with.
    timeScale = 0;
    // Called directly because setting an untouched slider to 0 fires no valueChanged; it shows
    // 00h:00m:00s and zeroes timeDelta.
    sliderMoved(0);
}

QSize PlaybackTool::sizeHint() const
{
    // One pixel wider and seven taller than the size fitTexts gives the widget.
    return QSize(contentWidth + 22, 250);
}

QSize PlaybackTool::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout never squeezes the hand-placed widgets.
    return sizeHint();
}

void PlaybackTool::rewindClicked()
{
    // Every control emits playbackControl before its own signal, so a receiver can react to any
    // control first.
    emit playbackControl();
    emit rewPressed();
}

void PlaybackTool::playClicked()
{
    emit playbackControl();
    emit playPressed();
}

void PlaybackTool::pauseClicked()
{
    emit playbackControl();
    emit stopPressed();
}

void PlaybackTool::ffClicked()
{
    emit playbackControl();
    emit ffPressed();
}

void PlaybackTool::slowMoClicked()
{
    emit playbackControl();
    emit slowMotion();
}

void PlaybackTool::goClicked()
{
    emit playbackControl();
    // The offset last computed by sliderMoved, negative to go back.
    emit gotoRelativeTime(timeDelta);
}

void PlaybackTool::goLiveClicked()
{
    emit playbackControl();
    emit goLive();
}

void PlaybackTool::gotoClicked()
{
    emit playbackControl();
    emit gotoAbsoluteTime(ui.dateEdit->date(), ui.timeEdit->time());
}

void PlaybackTool::tsClicked()
{
    const QString text = ui.tsButton->text();
    // Compared with the translated texts; a text that matches none keeps the scale but still
    // resets the slider.
    if (text == tr("Seconds")) {
        ui.tsButton->setText(tr("Minutes"));
        timeScale = 1;
    } else if (text == tr("Minutes")) {
        ui.tsButton->setText(tr("Hours"));
        timeScale = 2;
    } else if (text == tr("Hours")) {
        ui.tsButton->setText(tr("Seconds"));
        timeScale = 0;
    }
    // If the slider is already at 0 no valueChanged fires; 0 reads 00h:00m:00s on every scale, so
    // the label stays right.
    ui.timeSlider->setValue(0);
}

void PlaybackTool::sliderMoved(int value)
{
    // Works on the magnitude; the sign is put back on timeDelta and the label below.
    const int v = std::abs(value);
    int h = 0;
    int m = 0;
    int s = 0;
    switch (timeScale) {
    case 0:
        // Seconds scale: 125 steps read 00h:02m:05s.
        m = v / 60;
        s = v % 60;
        break;
    case 1:
        // Minutes scale: 125 steps read 02h:05m:00s.
        h = v / 60;
        m = v % 60;
        break;
    case 2: {
        // Each step is 576 seconds: 7 steps give 4032 s, read as 01h:07m:12s.
        const int t = v * 576;   // 300 steps span 48 hours
        h = t / 3600;
        m = (t % 3600) / 60;
        s = t % 60;
        break;
    }
    // An unknown scale leaves everything zero.
    default:
        break;
    }
    timeDelta = h * 3600 + m * 60 + s;
    if (value < 0)
        timeDelta = -timeDelta;
    const QString text = QStringLiteral("%1h:%2m:%3s")
                             .arg(h, 2, 10, QLatin1Char('0'))
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(s, 2, 10, QLatin1Char('0'));
    // A backward jump gets a leading minus: "-00h:02m:05s".
    ui.label->setText(value < 0 ? QLatin1Char('-') + text : text);
}
