/*
 * Builds and runs the incident editor. init creates the widgets and wires their signals, the
 * setters load recorders, cameras, times and name, and setupWidget lays everything out once. Every
 * edit ends in three flags (nameValid, timesValid, camerasSelected) that applyOkRule combines to
 * enable OK. While automatic naming is on, the name is rebuilt from the recorder text, the checked
 * cameras' tokens and both timestamps whenever one of them changes. OK checks each checked camera
 * against JXEvent::cameraMask before accepting, and getEvent then turns the checked boxes, times
 * and trimmed name into a new JXEvent. init must run before the setters and setupWidget, which use
 * the widgets it creates.
 */
#include "playback/incidents/eventdialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <climits>

#include "common/datetexts.h"
#include "playback/incidents/jxevent.h"
#include "common/prompter.h"

EventDialog::EventDialog(QWidget* parent)
    : QDialog(parent)
{
    // Until setCameraNamesAndNumbers runs, box i stands for camera number i, so
    // setSelectedCameraNumber and automatic names already work on a fresh dialog.
    for (int i = 0; i < checkBoxCount; ++i)
        cameraNumbers.append(i);
}

EventDialog::~EventDialog()
{
    // closed() is also emitted here, so a listener may get it again after apply or close has
    // already reported it; isClosed and isAccepted tell whether the user closed the editor.
    emit closed();
}

bool EventDialog::init()
{
    startTimeLabel = new QLabel(tr("Incident Start Time:"), this);
    startTimeEdit = new QTimeEdit(this);
    startTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    connect(startTimeEdit, &QTimeEdit::timeChanged, this, &EventDialog::startTimeChanged);
    startDateEdit = new QDateEdit(this);
    startDateEdit->setDisplayFormat(DateTexts::dateFormat());
    startDateEdit->setCalendarPopup(true);
    connect(startDateEdit, &QDateEdit::dateChanged, this, &EventDialog::startDateChanged);
    endTimeLabel = new QLabel(tr("Incident End Time:"), this);
    offlineLabel = new QLabel(
        tr("Cameras are offline or don't have backup permission. Please check and try again later."), this);
    offlineLabel->hide();
    endTimeEdit = new QTimeEdit(this);
    endTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    connect(endTimeEdit, &QTimeEdit::timeChanged, this, &EventDialog::endTimeChanged);
    endDateEdit = new QDateEdit(this);
    endDateEdit->setDisplayFormat(DateTexts::dateFormat());
    endDateEdit->setCalendarPopup(true);
    connect(endDateEdit, &QDateEdit::dateChanged, this, &EventDialog::endDateChanged);
    nameLabel = new QLabel(tr("Incident Name:"), this);
    nameEdit = new QLineEdit(this);
    connect(nameEdit, &QLineEdit::textEdited, this, &EventDialog::nameEdited);
    autoNameCheckBox = new QCheckBox(tr("Generate Incident Name Automatically"), this);
    connect(autoNameCheckBox, &QCheckBox::toggled, this, &EventDialog::autoNameChanged);
    camerasSelectedLabel = new QLabel(tr("Cameras Selected: 0"), this);
    durationLabel = new QLabel(tr("Incident duration: 0 seconds"), this);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, Qt::Horizontal, this);
    okButton = buttonBox->button(QDialogButtonBox::Ok);
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    okButton->setEnabled(false);
    closeButton = buttonBox->button(QDialogButtonBox::Close);
    closeButton->setDefault(false);
    closeButton->setAutoDefault(false);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &EventDialog::apply);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &EventDialog::close);
    cameraScrollArea = new QScrollArea(this);
    // Created without a parent; setupWidget hands it to the scroll area, which then owns it.
    cameraPanel = new QWidget;
    dvrComboBox = new QComboBox(cameraPanel);
    connect(dvrComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &EventDialog::dvrSelectionChanged);
    // Every box starts hidden and is shown only when setCameraNamesAndNumbers gives it a name.
    // Each toggle runs camSelectionChanged, which recounts the checked boxes and reapplies the OK
    // rule.
    for (int i = 0; i < checkBoxCount; ++i) {
        cameraCheckBoxes[i] = new QCheckBox(cameraPanel);
        cameraCheckBoxes[i]->hide();
        connect(cameraCheckBoxes[i], &QCheckBox::toggled, this, &EventDialog::camSelectionChanged);
    }
    return true;
}

void EventDialog::setDVRCountAndNames(int count, int currentIndex, QList<int> rows, QList<QString> names)
{
    // The blocker keeps filling and setting the index from emitting DvrIndexChanged, so only a
    // user's choice reports a recorder change.
    const QSignalBlocker block(dvrComboBox);
    // At most count names are added, and never more than names holds; rows maps each combo index
    // to the value that DvrIndexChanged sends.
    for (int i = 0; i < count && i < names.size(); ++i)
        dvrComboBox->addItem(names.at(i));
    dvrComboBox->setCurrentIndex(currentIndex);
    dvrRows = rows;
}

bool EventDialog::setCameraNamesAndNumbers(int count, QList<int> numbers, QList<QString> names)
{
    if (initFailed)
        return false;
    // The offline notice is only toggled while the dialog is on screen; before that, setupWidget
    // sets its visibility from noCameras.
    const bool onScreen = isVisible();
    if (count < 1) {
        noCameras = true;
        if (onScreen)
            offlineLabel->show();
        for (QCheckBox* box : cameraCheckBoxes) {
            box->hide();
            box->setChecked(false);
        }
        return true;
    }
    noCameras = false;
    if (onScreen)
        offlineLabel->hide();
    // Each box is unchecked, and through its toggled signal the selected count and OK state
    // follow. Boxes past count or past the names given are hidden, so with count 5 and 3 names
    // only boxes 0 to 2 show.
    for (int i = 0; i < checkBoxCount; ++i) {
        QCheckBox* box = cameraCheckBoxes[i];
        if (i < count && i < names.size()) {
            box->setText(names.at(i));
            box->setVisible(true);
        } else {
            box->hide();
        }
        box->setChecked(false);
    }
    cameraNumbers = numbers;
    cameraNames = names;
    return true;
}

bool EventDialog::setSelectedCameraNumber(int number)
{
    if (initFailed)
        return false;
    // Checks the first box whose camera number matches and returns false when the number is not
    // listed, leaving the selection as it was.
    for (int i = 0; i < checkBoxCount && i < cameraNumbers.size(); ++i) {
        if (cameraNumbers.at(i) == number) {
            cameraCheckBoxes[i]->setChecked(true);
            return true;
        }
    }
    return false;
}

bool EventDialog::setStartAndEndTimes(QDateTime start, QDateTime end)
{
    if (initFailed)
        return false;
    // Each setter can emit its own change signal and judge a half-updated pair. The explicit call
    // below judges the complete pair, and it also covers values that did not change and so emitted
    // nothing.
    startTimeEdit->setTime(start.time());
    startDateEdit->setDate(start.date());
    endTimeEdit->setTime(end.time());
    endDateEdit->setDate(end.date());
    timesChanged(startDateEdit->date(), startTimeEdit->time(), endDateEdit->date(), endTimeEdit->time());
    return true;
}

bool EventDialog::setMinimumStartTime(QDateTime time)
{
    if (initFailed)
        return false;
    // Only the dates are bounded; the time of day of the limit is not applied.
    startDateEdit->setMinimumDate(time.date());
    endDateEdit->setMinimumDate(time.date());
    return true;
}

bool EventDialog::setMaximumEndTime(QDateTime time)
{
    if (initFailed)
        return false;
    startDateEdit->setMaximumDate(time.date());
    endDateEdit->setMaximumDate(time.date());
    return true;
}

bool EventDialog::setEventName(QString name)
{
    if (initFailed)
        return false;
    nameEdit->setText(name);
    nameValid = true;
    applyOkRule();
    return true;
}

bool EventDialog::setAutoGenerateName(bool on)
{
    if (initFailed)
        return false;
    // autoName is set before the box so that the toggled handler, if the state changes, already
    // sees the new mode.
    autoName = on;
    autoNameCheckBox->setChecked(on);
    if (on)
        nameEdit->setText(generateAutoName());
    return true;
}

bool EventDialog::setupWidget()
{
    if (initFailed)
        return false;
    // Layout is built once; a second call returns true without touching the widgets.
    if (widgetSetUp)
        return true;
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    auto* panelLayout = new QVBoxLayout(cameraPanel);
    panelLayout->setAlignment(Qt::AlignTop);
    panelLayout->addWidget(dvrComboBox);
    panelLayout->addWidget(offlineLabel);
    offlineLabel->setVisible(noCameras);
    for (QCheckBox* box : cameraCheckBoxes)
        panelLayout->addWidget(box);
    cameraScrollArea->setWidget(cameraPanel);
    cameraScrollArea->setWidgetResizable(true);
    // The panel resizes with its content, while the scroll area keeps a fixed height, so 32
    // visible boxes scroll instead of growing the dialog.
    cameraScrollArea->setFixedHeight(280);

    auto* main = new QVBoxLayout(this);
    main->addWidget(cameraScrollArea);
    main->addWidget(camerasSelectedLabel, 0, Qt::AlignHCenter);
    main->addSpacing(15);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(startTimeLabel);
    startRow->addWidget(startDateEdit);
    startRow->addWidget(startTimeEdit);
    main->addLayout(startRow);
    auto* endRow = new QHBoxLayout;
    endRow->addWidget(endTimeLabel);
    endRow->addWidget(endDateEdit);
    endRow->addWidget(endTimeEdit);
    main->addLayout(endRow);
    main->addWidget(durationLabel, 0, Qt::AlignHCenter);
    main->addSpacing(15);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameEdit);
    main->addLayout(nameRow);
    main->addWidget(autoNameCheckBox);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    main->addWidget(line);
    main->addWidget(buttonBox);
    setWindowTitle(tr("Incident Editor"));
    setMinimumWidth(500);
    setMaximumHeight(550);
    camerasSelectedLabel->setText(tr("Cameras Selected: %1").arg(checkedCameras().size()));
    widgetSetUp = true;
    // Fills the duration label from the current editors, since no time signal may have fired yet.
    setDuration();
    return true;
}

void EventDialog::makeSelectedVisible()
{
    // Scrolls to the first checked box only; with none checked nothing moves.
    for (QCheckBox* box : cameraCheckBoxes) {
        if (box->isChecked()) {
            cameraScrollArea->ensureWidgetVisible(box, 0, 0);
            return;
        }
    }
}

// Returns box indices, not camera numbers; callers map them through cameraNumbers. The null check
// lets this run before init.
QList<int> EventDialog::checkedCameras() const
{
    QList<int> boxes;
    for (int i = 0; i < checkBoxCount; ++i) {
        if (cameraCheckBoxes[i] && cameraCheckBoxes[i]->isChecked())
            boxes.append(i);
    }
    return boxes;
}

QString EventDialog::cameraToken(int number)
{
    // For example, 5 gives "5", 12 gives "C" ('A' + 2), 40 gives "e" ('a' + 4) and 70 gives
    // "(70)".
    if (number >= 0 && number <= 9)
        return QString(QChar('0' + number));
    if (number >= 10 && number <= 35)
        return QString(QChar('A' + number - 10));
    if (number >= 36 && number <= 61)
        return QString(QChar('a' + number - 36));
    return QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
}

QString EventDialog::generateAutoName()
{
    QString name = dvrComboBox->currentText() + QLatin1Char('-');
    const QList<int> boxes = checkedCameras();
    for (int i : boxes) {
        // Only the last three digits pick the token: camera 1012 is written as 12, that is "C".
        // With no camera checked the name carries "X" in their place.
        name += cameraToken(cameraNumbers.value(i) % 1000);
    }
    if (boxes.isEmpty())
        name += QLatin1Char('X');
    // Each stamp is a dash followed by year, month, day, hour, minute and second with no
    // separators; a start at 09:05:07 ends its stamp in "090507".
    auto stamp = [](const QDateTime& t) {
        return QString::asprintf("-%4d%02d%02d%02d%02d%02d", t.date().year(), t.date().month(), t.date().day(),
                                 t.time().hour(), t.time().minute(), t.time().second());
    };
    name += stamp(QDateTime(startDateEdit->date(), startTimeEdit->time()));
    name += stamp(QDateTime(endDateEdit->date(), endTimeEdit->time()));
    return name;
}

void EventDialog::setDuration()
{
    const qint64 s =
        QDateTime(startDateEdit->date(), startTimeEdit->time()).secsTo(QDateTime(endDateEdit->date(), endTimeEdit->time()));
    if (s < 0) {
        durationLabel->setText(tr("Incident Duration: negative - start time later than end time"));
        return;
    }
    // Days are capped at INT_MAX to fit an int; the other parts are remainders. For example, 90061
    // seconds gives 1 day, 1 hour, 1 minute and 1 second, and 3599 seconds gives 59 minutes and 59
    // seconds.
    const int days = int(qMin<qint64>(s / 86400, INT_MAX)), hours = int((s / 3600) % 24),
              minutes = int((s / 60) % 60), seconds = int(s % 60);
    // Each count in its own plural form; the sentence orders them.
    const QString d = tr("%n days", nullptr, days), h = tr("%n hours", nullptr, hours),
                  m = tr("%n minutes", nullptr, minutes), sec = tr("%n seconds", nullptr, seconds);
    // Larger units are dropped only while they are zero from the top, so 1 day and 0 hours still
    // shows all four parts.
    if (s >= 86400)
        durationLabel->setText(tr("Incident Duration: %1 %2 %3 %4").arg(d, h, m, sec));
    else if (hours > 0)
        durationLabel->setText(tr("Incident Duration: %1 %2 %3").arg(h, m, sec));
    else if (minutes > 0)
        durationLabel->setText(tr("Incident Duration: %1 %2").arg(m, sec));
    else
        durationLabel->setText(tr("Incident Duration: %1").arg(sec));
}

void EventDialog::applyOkRule()
{
    // okButton is null before init, when this can run through a setter.
    if (okButton)
        okButton->setEnabled(nameValid && timesValid && camerasSelected);
}

void EventDialog::timesChanged(QDate sd, QTime st, QDate ed, QTime et)
{
    if (autoName)
        nameEdit->setText(generateAutoName());
    // The end must lie strictly after the start: equal times give 0 seconds and keep OK disabled.
    timesValid = QDateTime(sd, st).secsTo(QDateTime(ed, et)) > 0;
    applyOkRule();
    setDuration();
}

void EventDialog::startDateChanged(QDate sd)
{
    timesChanged(sd, startTimeEdit->time(), endDateEdit->date(), endTimeEdit->time());
}

void EventDialog::startTimeChanged(QTime st)
{
    timesChanged(startDateEdit->date(), st, endDateEdit->date(), endTimeEdit->time());
}

void EventDialog::endDateChanged(QDate ed)
{
    timesChanged(startDateEdit->date(), startTimeEdit->time(), ed, endTimeEdit->time());
}

void EventDialog::endTimeChanged(QTime et)
{
    timesChanged(startDateEdit->date(), startTimeEdit->time(), endDateEdit->date(), et);
}

const QString& EventDialog::forbiddenNameCharacters()
{
    static const QString forbidden = QStringLiteral("\\/:*?<>|\"");
    return forbidden;
}

bool EventDialog::nameAllowed(const QString& name)
{
    QString copy = name;
    copy.remove(QLatin1Char(' '));
    if (copy.isEmpty())
        return false;
    for (QChar c : forbiddenNameCharacters())
        if (copy.contains(c))
            return false;
    return true;
}

void EventDialog::nameEdited(QString name)
{
    // toggled sends false, which arrives as state 0, so autoName is cleared before the typed text
    // is judged.
    if (autoNameCheckBox->isChecked())
        autoNameCheckBox->setChecked(false);   // runs autoNameChanged(0)
    QString copy = name;
    // Spaces are ignored, so a name of only spaces counts as empty and disables OK.
    copy.remove(QLatin1Char(' '));
    if (copy.isEmpty()) {
        nameValid = false;
        okButton->setEnabled(false);
        return;
    }
    for (QChar c : forbiddenNameCharacters()) {
        if (copy.contains(c)) {
            // The message is HTML-escaped so that the listed < and > show literally, and the
            // escaped break tag is then turned back into a real line break.
            Prompter::instance().warn(this, tr("Incident Name error"),
                                      tr("An incident name cannot contain any of the following characters: <br> "
                                         "\\ / : * ? \" < > |")
                                          .toHtmlEscaped()
                                          .replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>")));
            nameEdit->backspace();
            // The character just typed is gone: OK follows what is left.
            nameValid = nameAllowed(nameEdit->text());
            applyOkRule();
            return;
        }
    }
    nameValid = true;
    applyOkRule();
}

void EventDialog::autoNameChanged(int state)
{
    // The box's toggled(bool) arrives as 1 or 0, so any state above 0 means on.
    if (state > 0) {
        autoName = true;
        nameEdit->setText(generateAutoName());
        nameValid = !nameEdit->text().isEmpty();
    } else {
        autoName = false;
        // When the box is unchecked, the name left in the field stays valid as long as it is not
        // blank.
        nameValid = !nameEdit->text().trimmed().isEmpty();
    }
    applyOkRule();
}

void EventDialog::camSelectionChanged(int)
{
    const int count = checkedCameras().size();
    camerasSelected = count > 0;
    camerasSelectedLabel->setText(tr("Cameras Selected: %1").arg(count));
    if (autoName)
        nameEdit->setText(generateAutoName());
    applyOkRule();
}

void EventDialog::dvrSelectionChanged(int index)
{
    // Index -1 (an empty combo) or an index past the rows given emits nothing; otherwise the
    // recorder's row is sent, not the combo index.
    if (index >= 0 && index < dvrRows.size())
        emit DvrIndexChanged(dvrRows.at(index));
}

void EventDialog::apply()
{
    // A camera the recorder's backup mask cannot carry is refused here, not
    // folded onto another camera's bit.
    for (int i : checkedCameras()) {
        const int n = cameraNumbers.value(i);
        quint64 mask = 0;
        if (!JXEvent::cameraMask({n}, mask)) {
            Prompter::instance().warn(this, tr("Incident Editor"),
                                      tr("Camera %1 cannot be part of a backup incident: its number is beyond "
                                         "what the NVR's backup request can carry. Please uncheck it.")
                                          .arg(cameraNames.value(i).toHtmlEscaped()));
            return;
        }
    }
    // The flags are set after the dialog is accepted, and closed() is emitted last, so a listener
    // reading isAccepted or getEvent sees the outcome.
    QDialog::accept();
    dialogClosed = true;
    dialogAccepted = true;
    emit closed();
}

void EventDialog::close()
{
    // Called for the Close button; it records a close without OK, as the window's close button
    // does in closeEvent.
    QDialog::reject();
    dialogClosed = true;
    dialogAccepted = false;
    emit closed();
}

void EventDialog::closeEvent(QCloseEvent* event)
{
    dialogClosed = true;
    dialogAccepted = false;
    // Accepting the event lets the window close; the outcome is recorded like Close.
    event->accept();
    emit closed();
}

JXEvent* EventDialog::getEvent()
{
    // Null until the user has closed the editor with OK.
    if (!dialogClosed || !dialogAccepted)
        return nullptr;
    QList<int> numbers;
    QList<QString> names;
    // Numbers and names are collected in box order, so each camera keeps the same position in both
    // lists.
    for (int i : checkedCameras()) {
        numbers.append(cameraNumbers.value(i));
        names.append(cameraNames.value(i));
    }
    quint64 mask = 0;
    // The mask is built again over all checked numbers, and no incident is made if it cannot be
    // built.
    if (!JXEvent::cameraMask(numbers, mask))
        return nullptr;
    auto* event = new JXEvent;
    // An out-of-range combo index gives row 0 through QList::value.
    event->set(numbers.size(), dvrRows.value(dvrComboBox->currentIndex()), dvrComboBox->currentText(), numbers, names,
               mask, nameEdit->text().trimmed(), QDateTime(startDateEdit->date(), startTimeEdit->time()),
               QDateTime(endDateEdit->date(), endTimeEdit->time()), autoName, 0);
    return event;
}
