#include "live/playbacktool.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimeEdit>

#include <algorithm>
#include <cstdlib>

#include "common/datetexts.h"

namespace {

// The width `b` needs to show its icon and the widest of `texts` whole: they
// and the style's margins (not the style's size hint, which never goes below
// 80 pixels however short the text).
int textWidth(const QPushButton* b, const QStringList& texts)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, b->fontMetrics().size(Qt::TextShowMnemonic, t).width());
    if (!b->icon().isNull())
        widest += b->iconSize().width() + 4;
    return widest + b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b)
           + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
}

} // namespace

void Ui_playbackUI::setupUi(QWidget* playbackUI)
{
    if (playbackUI->objectName().isEmpty())
        playbackUI->setObjectName(QStringLiteral("playbackUI"));
    playbackUI->resize(264, 243);

    auto button = [](QWidget* parent, const char* name, const QRect& r, const char* icon) {
        QPushButton* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        if (icon)
            b->setIcon(QIcon(QLatin1String(icon)));
        return b;
    };

    // Created bottom to top.
    gotoBox = new QGroupBox(playbackUI);
    gotoBox->setObjectName(QStringLiteral("gotoBox"));
    gotoBox->setGeometry(QRect(0, 141, 262, 98));
    playbackBox = new QGroupBox(playbackUI);
    playbackBox->setObjectName(QStringLiteral("playbackBox"));
    playbackBox->setGeometry(QRect(0, 0, 262, 139));

    slowMoButton = button(playbackBox, "slowMoButton", QRect(211, 20, 40, 31), ":/fastfwd.png");
    label = new QLabel(playbackBox);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(60, 80, 141, 20));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    tsButton = button(playbackBox, "tsButton", QRect(10, 100, 89, 31), nullptr);
    goButton = button(playbackBox, "goButton", QRect(108, 100, 65, 31), nullptr);
    goLiveButton = button(playbackBox, "goLiveButton", QRect(182, 100, 71, 31), nullptr);

    timeEdit = new QTimeEdit(gotoBox);
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    timeEdit->setGeometry(QRect(136, 29, 117, 25));
    timeEdit->setDisplayFormat(DateTexts::clockFormat());
    timeEdit->setMaximumTime(QTime(23, 59, 59));
    timeEdit->setCalendarPopup(false);
    gotoButton = button(gotoBox, "gotoButton", QRect(11, 61, 242, 26), nullptr);

    rewindButton = button(playbackUI, "rewindButton", QRect(10, 20, 40, 31), ":/rewind.png");
    playButton = button(playbackUI, "playButton", QRect(60, 20, 40, 31), ":/play.png");
    pauseButton = button(playbackUI, "pauseButton", QRect(109, 20, 40, 31), ":/stop.png");
    ffButton = button(playbackUI, "ffButton", QRect(160, 20, 40, 31), ":/fastfwd.png");

    dateEdit = new QDateEdit(playbackUI);
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateEdit->setGeometry(QRect(10, 170, 117, 25));
    dateEdit->setDisplayFormat(DateTexts::dateFormat(QLocale(), true));
    dateEdit->setCalendarPopup(true);
    dateEdit->setMinimumDateTime(QDateTime(QDate(2011, 1, 1), QTime(0, 0, 0)));
    dateEdit->setMinimumDate(QDate(2011, 1, 1));
    dateEdit->setMaximumDate(QDate(2101, 1, 31));

    timeSlider = new QSlider(playbackUI);
    timeSlider->setObjectName(QStringLiteral("timeSlider"));
    timeSlider->setGeometry(QRect(10, 60, 243, 16));
    timeSlider->setOrientation(Qt::Horizontal);
    timeSlider->setMinimum(-300);
    timeSlider->setMaximum(300);
    timeSlider->setTracking(true);
    timeSlider->setValue(0);

    retranslateUi(playbackUI);
}

void Ui_playbackUI::retranslateUi(QWidget* playbackUI)
{
    playbackUI->setWindowTitle(QCoreApplication::translate("playbackUI", "Form"));
    playbackBox->setTitle(QCoreApplication::translate("playbackUI", "Playback Controls"));
    slowMoButton->setText(QCoreApplication::translate("playbackUI", "--"));
    label->setText(QCoreApplication::translate("playbackUI", "0 mins"));
    tsButton->setText(QCoreApplication::translate("playbackUI", "Seconds"));
    goButton->setText(QCoreApplication::translate("playbackUI", "Go"));
    goLiveButton->setText(QCoreApplication::translate("playbackUI", "Go Live"));
    gotoBox->setTitle(QCoreApplication::translate("playbackUI", "Select Playback Start Time"));
    gotoButton->setText(QCoreApplication::translate("playbackUI", "Go To Time Selected"));
    fitTexts(playbackUI);
}

// The form's places are for English; a language whose texts need more room
// widens the buttons of the Go row (left to right) and the Go To button, and
// the form grows to the right with them.
void Ui_playbackUI::fitTexts(QWidget* playbackUI)
{
    const QStringList scales{PlaybackTool::tr("Seconds"), PlaybackTool::tr("Minutes"), PlaybackTool::tr("Hours"),
                             tsButton->text()};
    const int tsWidth = std::max(89, textWidth(tsButton, scales));
    const int goWidth = std::max(65, textWidth(goButton, {goButton->text()}));
    const int liveWidth = std::max(71, textWidth(goLiveButton, {goLiveButton->text()}));
    tsButton->setGeometry(10, 100, tsWidth, 31);
    goButton->setGeometry(tsButton->geometry().right() + 10, 100, goWidth, 31);
    goLiveButton->setGeometry(goButton->geometry().right() + 10, 100, liveWidth, 31);
    contentWidth = std::max({243, goLiveButton->geometry().right() + 1 - 10,
                             textWidth(gotoButton, {gotoButton->text()}) + 1});

    const int right = 10 + contentWidth;   // the right edge of the controls
    playbackBox->setGeometry(0, 0, contentWidth + 19, 139);
    gotoBox->setGeometry(0, 141, contentWidth + 19, 98);
    const int slowMoWidth = std::max(40, textWidth(slowMoButton, {slowMoButton->text()}));
    slowMoButton->setGeometry(right - 2 - slowMoWidth, 20, slowMoWidth, 31);
    timeSlider->setGeometry(10, 60, contentWidth, 16);
    label->setGeometry(10 + (contentWidth - 141) / 2, 80, 141, 20);
    timeEdit->setGeometry(right - 117, 29, 117, 25);
    gotoButton->setGeometry(11, 61, contentWidth - 1, 26);
    playbackUI->resize(contentWidth + 21, 243);
}

PlaybackTool::PlaybackTool(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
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
    timeScale = 0;
    sliderMoved(0);
}

QSize PlaybackTool::sizeHint() const
{
    return QSize(ui.contentWidth + 22, 250);
}

QSize PlaybackTool::minimumSizeHint() const
{
    return sizeHint();
}

void PlaybackTool::rewindClicked()
{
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
    ui.timeSlider->setValue(0);
}

void PlaybackTool::sliderMoved(int value)
{
    const int v = std::abs(value);
    int h = 0;
    int m = 0;
    int s = 0;
    switch (timeScale) {
    case 0:
        m = v / 60;
        s = v % 60;
        break;
    case 1:
        h = v / 60;
        m = v % 60;
        break;
    case 2: {
        const int t = v * 576;   // 300 steps span 48 hours
        h = t / 3600;
        m = (t % 3600) / 60;
        s = t % 60;
        break;
    }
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
    ui.label->setText(value < 0 ? QLatin1Char('-') + text : text);
}
