#ifndef THUMBNAILPAGE_H
#define THUMBNAILPAGE_H

#include <QWidget>

#include <memory>

class Ui_thumbnailPageForm;

// Thumbnails page: the refresh period in minutes, 1 to 120; the slider's
// last step (121) stands for never (-1).
class ThumbnailPage : public QWidget
{
    Q_OBJECT

public:
    explicit ThumbnailPage(QWidget* parent = nullptr);
    ~ThumbnailPage() override;

    int getUpdateTime() const;
    void setUpdateTime(int minutes);

public slots:
    void timeChanged(int time);

private:
    std::unique_ptr<Ui_thumbnailPageForm> ui;
};

#endif // THUMBNAILPAGE_H
