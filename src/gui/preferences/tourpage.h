#ifndef TOURPAGE_H
#define TOURPAGE_H

#include <QWidget>

#include <memory>

class Ui_tourPageForm;

// Sequence page: which cameras a Sequence cycles through, and how long each
// is shown (5 to 120 seconds). Its buttons and slider show their
// preferences by the names the form gives them (PreferenceDialog); the label
// follows the slider.
class TourPage : public QWidget
{
    Q_OBJECT

public:
    explicit TourPage(QWidget* parent = nullptr);
    ~TourPage() override;

public slots:
    void timeChanged(int time);

private:
    std::unique_ptr<Ui_tourPageForm> ui;
};

#endif // TOURPAGE_H
