#ifndef PREFERENCEDIALOG_H
#define PREFERENCEDIALOG_H

#include <QDialog>

class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QSplitter;
class QStackedWidget;
class LayoutPage;
class TourPage;
class ThumbnailPage;
class VPNPage;
class SessionsPage;
class DisplayPage;
class LanguagePage;

// The frame of the preferences dialog: the page list on the left, the pages
// stacked on the right, OK, Cancel and Apply below. It holds no values;
// Preferences derives from it, fills the pages and reads them back.
// GUI thread only.
class PreferenceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferenceDialog(QWidget* parent = nullptr);

protected slots:
    void accept() override;
    virtual void apply();

protected:
    QListWidget* pageList;
    QStackedWidget* pagesWidget;
    QDialogButtonBox* buttonBox;
    LayoutPage* layoutPage;
    TourPage* tourPage;
    ThumbnailPage* thumbnailPage;
    VPNPage* vpnPage;
    SessionsPage* sessionsPage;
    DisplayPage* displayPage;
    LanguagePage* languagePage;
    QSplitter* splitter;
    QPushButton* applyButton;
};

#endif // PREFERENCEDIALOG_H
