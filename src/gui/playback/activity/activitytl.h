#ifndef ACTIVITYTL_H
#define ACTIVITYTL_H

#include <QDateTime>
#include <QString>
#include <QVector>
#include <QWidget>

class ActivitySA;

// The time line above the activity graph: a tick every 10 pixels and the time
// of day every 100 pixels for the part of the 24-hour window in view.
// GUI thread only.
class ActivityTL : public QWidget
{
    Q_OBJECT
public:
    struct Tick {
        int x;
        bool labelled;   // a long tick
        QString label;   // empty without a time span
    };

    explicit ActivityTL(ActivitySA* scrollArea, QWidget* parent = nullptr);

    void setInitialState();
    void cleanup() {}
    void setStartAndEndTimes(int year1, int month1, int day1, int hour1, int minute1, int second1, int year2,
                             int month2, int day2, int hour2, int minute2, int second2);

    // The ticks of a ruler `width` pixels wide whose left edge is `left` and
    // which spans `spanSeconds` (0: no labels).
    static QVector<Tick> ticks(int width, const QDateTime& left, int spanSeconds);
    // The ruler's 12-hour form: "hh:mm:ss AM" for 0..11 (midnight 00), "PM" after.
    static QString twelveHour(const QTime& time);

    int spanSeconds() const { return rulerSpanSeconds; }
    QDateTime leftTime() const { return rulerLeftTime; }

public slots:
    void boundaryTimesChanged(QDateTime left, QDateTime right);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measure();

    static constexpr int rulerBaselineY = 19;
    static constexpr int longTickTopY = 12;
    static constexpr int shortTickTopY = 16;
    static constexpr int tickSpacing = 10;

    int rulerWidth = 0;
    int rulerSpanSeconds = 0;
    QDateTime rulerLeftTime;
    ActivitySA* scrollArea;
};

#endif // ACTIVITYTL_H
