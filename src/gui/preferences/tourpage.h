#ifndef TOURPAGE_H
#define TOURPAGE_H

#include <QWidget>

#include <memory>

class Ui_tourPageForm;

// Sequence page: which cameras a Sequence cycles through, and how long each
// is shown (5 to 120 seconds).
class TourPage : public QWidget
{
    Q_OBJECT

public:
    explicit TourPage(QWidget* parent = nullptr);
    ~TourPage() override;

    bool getTourAll() const;
    void setTourAll(bool on);
    void setTourSelected(bool on);
    int getTourTime() const;
    // Values outside 5..120 are brought into that range by the slider.
    void setTourTime(int seconds);

public slots:
    void timeChanged(int time);

private:
    std::unique_ptr<Ui_tourPageForm> ui;
};

#endif // TOURPAGE_H
