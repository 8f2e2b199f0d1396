#ifndef PREFERENCEDIALOG_H
#define PREFERENCEDIALOG_H

#include <QDialog>
#include <QMetaProperty>
#include <QStringList>
#include <QVector>

#include <functional>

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
class Preferences;

// The preferences dialog: the page list on the left, the pages stacked on the
// right, OK, Cancel and Apply below. It edits a Preferences model and holds
// no values of its own: every start() reloads the model from its store and
// fills the pages; Apply and OK copy the pages into the model and save it.
// Cancel closes it and changes nothing.
//
// A page shows a stored value by naming it (Preferences::value): a control
// of its form names the value in its dynamic property "preference" (with
// "inverted" set when a button says the opposite of a flag) and shows it
// through its user property (checked, value, text); or the page declares a
// property of the value's name, for a value it converts. The Sessions page,
// whose start-up and exit choices depend on each other, and the Language
// page are filled and read here.
// GUI thread only.
class PreferenceDialog : public QDialog
{
    Q_OBJECT

public:
    // The model must outlive the dialog.
    explicit PreferenceDialog(Preferences& prefs, QWidget* parent = nullptr);

    // Reloads the model, fills the pages and opens the dialog (through the
    // prompter, not waited for); `finished` gets its result unless `context`
    // is deleted first.
    void start(QObject* context, std::function<void(int result)> finished);

signals:
    // Apply or OK changed a preference that takes effect only at the next
    // start (bandwidth or language). The preferences are saved and the dialog
    // is closed when this is emitted; the receiver (the main window) ends the
    // application through its own close handling with
    // Preferences::RestartExitCode. Connect it queued so the dialog's modal
    // loop unwinds first.
    void restartRequested();
    // Apply or OK copied the pages into the model (emitted after the save,
    // also when it failed, and before a restartRequested()).
    void preferencesApplied();

private slots:
    void accept() override;
    void apply();

private:
    // A page's field that shows one stored value.
    struct BoundField {
        QObject* holder;
        QMetaProperty property;
        QString name;
        bool inverted;
    };
    void bindFields(QWidget* page);
    void fillPages();

    Preferences& prefs;
    // Tells the reasons for the restart one box after another, then asks
    // for it.
    void tellThenRestart(QStringList reasons);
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
    QVector<BoundField> boundFields;
};

#endif // PREFERENCEDIALOG_H
