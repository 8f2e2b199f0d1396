#ifndef EVENTDIALOG_H
#define EVENTDIALOG_H

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <QTime>

class JXEvent;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimeEdit;

// The "Incident Editor": one recorder, up to 32 of its cameras, a start, an
// end and a name that is typed or generated from the others. OK is enabled
// only while the name is valid, the end lies after the start and a camera
// is checked. The caller fills it through the setters, shows it and, once
// it reports closed(), takes the incident with getEvent().
//
// GUI thread only.
class EventDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EventDialog(QWidget* parent = nullptr);
    ~EventDialog() override;

    bool init();
    void setDVRCountAndNames(int count, int currentIndex, QList<int> rows, QList<QString> names);
    bool setCameraNamesAndNumbers(int count, QList<int> numbers, QList<QString> names);
    bool setSelectedCameraNumber(int number);
    bool setStartAndEndTimes(QDateTime start, QDateTime end);
    bool setMinimumStartTime(QDateTime time);
    bool setMaximumEndTime(QDateTime time);
    bool setEventName(QString name);
    bool setAutoGenerateName(bool on);
    bool setupWidget();
    void makeSelectedVisible();
    // The finished incident (owned by the caller), or null unless the user
    // closed the editor with OK.
    JXEvent* getEvent();
    QString generateAutoName();
    // The character of camera `number` in an automatic name: "0" to "9",
    // then "A" to "Z" (10 to 35), "a" to "z" (36 to 61); larger numbers are
    // written "(n)". Every token is allowed in an incident name and a file
    // name.
    static QString cameraToken(int number);
    void setDuration();

    // Closed by the user, and whether with OK.
    bool isClosed() const { return dialogClosed; }
    bool isAccepted() const { return dialogAccepted; }

    static constexpr int checkBoxCount = 32;

    // For tests.
    QLineEdit* nameField() const { return nameEdit; }
    QCheckBox* cameraBox(int i) const { return cameraCheckBoxes[i]; }
    QCheckBox* autoNameBox() const { return autoNameCheckBox; }
    QPushButton* okButtonWidget() const { return okButton; }
    QPushButton* closeButtonWidget() const { return closeButton; }
    QLabel* durationText() const { return durationLabel; }
    QComboBox* dvrBox() const { return dvrComboBox; }
    QTimeEdit* endTime() const { return endTimeEdit; }

signals:
    void DvrIndexChanged(int index);
    // The user closed the editor (OK, Close or the window's close button);
    // isAccepted() tells which.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void startDateChanged(QDate sd);
    void startTimeChanged(QTime st);
    void endDateChanged(QDate ed);
    void endTimeChanged(QTime et);
    void nameEdited(QString name);
    void autoNameChanged(int state);
    void camSelectionChanged(int state);
    void dvrSelectionChanged(int index);
    void apply();
    void close();

private:
    void timesChanged(QDate sd, QTime st, QDate ed, QTime et);
    void applyOkRule();
    QList<int> checkedCameras() const;
    // \ / : * ? < > | and the double quote; refused in a typed name.
    static const QString& forbiddenNameCharacters();
    // Not blank and free of the forbidden characters.
    static bool nameAllowed(const QString& name);

    QLabel* startTimeLabel = nullptr;
    QDateEdit* startDateEdit = nullptr;
    QTimeEdit* startTimeEdit = nullptr;
    QLabel* endTimeLabel = nullptr;
    QLabel* offlineLabel = nullptr;
    QDateEdit* endDateEdit = nullptr;
    QTimeEdit* endTimeEdit = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QCheckBox* autoNameCheckBox = nullptr;
    QCheckBox* cameraCheckBoxes[checkBoxCount] = {};
    QLabel* camerasSelectedLabel = nullptr;
    QLabel* durationLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* closeButton = nullptr;
    QScrollArea* cameraScrollArea = nullptr;
    QWidget* cameraPanel = nullptr;
    QComboBox* dvrComboBox = nullptr;
    QList<int> dvrRows;
    QList<int> cameraNumbers;
    QList<QString> cameraNames;
    bool autoName = false;
    bool widgetSetUp = false;
    bool nameValid = false;
    bool timesValid = false;
    bool camerasSelected = false;
    bool initFailed = false;
    bool noCameras = false;
    bool dialogClosed = false;
    bool dialogAccepted = false;
};

#endif // EVENTDIALOG_H
