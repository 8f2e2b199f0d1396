#ifndef THUMBNAILPAGE_H
#define THUMBNAILPAGE_H

#include <QWidget>

#include <memory>

class Ui_thumbnailPageForm;

// Thumbnails page: the refresh period in minutes, 1 to 120; the slider's
// last step (121) stands for never (-1). The page shows the preference of
// its property's name (PreferenceDialog).
class ThumbnailPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int updateTime READ getUpdateTime WRITE setUpdateTime)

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
