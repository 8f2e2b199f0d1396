#ifndef THUMBNAILPAGE_H
#define THUMBNAILPAGE_H

#include <QWidget>

class QGroupBox;
class QLabel;
class QSlider;

// Form of the Thumbnails page of the preferences dialog.
class Ui_thumbnailPageForm
{
public:
    QGroupBox* groupBox;
    QLabel* label;
    QSlider* timeSlider;

    void setupUi(QWidget* thumbnailPageForm);
    void retranslateUi(QWidget* thumbnailPageForm);
};

// Thumbnails page: the refresh period in minutes, 1 to 120; the slider's
// last step (121) stands for never (-1).
class ThumbnailPage : public QWidget
{
    Q_OBJECT

public:
    explicit ThumbnailPage(QWidget* parent = nullptr);

    int getUpdateTime() const;
    void setUpdateTime(int minutes);

public slots:
    void timeChanged(int time);

private:
    Ui_thumbnailPageForm ui;
};

#endif // THUMBNAILPAGE_H
