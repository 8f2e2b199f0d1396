#ifndef DISPLAYPAGE_H
#define DISPLAYPAGE_H

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Form of the Display page of the preferences dialog.
class Ui_displayPageForm
{
public:
    QGroupBox* groupBox;
    QRadioButton* neverRadioButton;
    QRadioButton* enableRadioButton;
    QLineEdit* timeEdit;
    QLabel* label;

    void setupUi(QWidget* displayPageForm);
    void retranslateUi(QWidget* displayPageForm);
};

// Display page: the idle time in minutes after which video is suspended, or
// never (-1).
class DisplayPage : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayPage(QWidget* parent = nullptr);

    // -1 for never; otherwise the field's number (0 when empty or no number).
    int getDisplayDisableTime() const;
    void setDisplayDisableTime(int minutes);

public slots:
    void neverButtonToggled();

private:
    Ui_displayPageForm ui;
};

#endif // DISPLAYPAGE_H
