#ifndef DISPLAYPAGE_H
#define DISPLAYPAGE_H

#include <QWidget>

#include <memory>

class Ui_displayPageForm;

// Display page: the idle time in minutes after which video is suspended, or
// never (-1). The form puts the idle time on its own row, indented under its
// button: the button's text is long in several languages. The page shows
// the preference of its property's name (PreferenceDialog).
class DisplayPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int displayDisableTime READ getDisplayDisableTime WRITE setDisplayDisableTime)

public:
    explicit DisplayPage(QWidget* parent = nullptr);
    ~DisplayPage() override;

    // -1 for never; otherwise the field's number (0 when empty or no number).
    int getDisplayDisableTime() const;
    void setDisplayDisableTime(int minutes);

public slots:
    void neverButtonToggled();

private:
    std::unique_ptr<Ui_displayPageForm> ui;
};

#endif // DISPLAYPAGE_H
