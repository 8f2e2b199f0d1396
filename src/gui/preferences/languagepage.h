#ifndef LANGUAGEPAGE_H
#define LANGUAGEPAGE_H

#include <QString>
#include <QWidget>

#include <memory>

class Ui_languagePageForm;

// Language page: the interface language used from the next start. Offers
// "English" and every language of the start-up table (Startup::
// catalogueLanguages), and "pseudo" only when a file "pseudo.test" is in the
// working folder at construction. Each language is shown by its own name
// (Languages::languageDisplayName, "Polski", "Русский", "简体中文"); the page
// takes and gives the stored names ("Język Polski", "русский", "中國"), which
// existing preference files hold.
class LanguagePage : public QWidget
{
    Q_OBJECT

public:
    explicit LanguagePage(QWidget* parent = nullptr);
    ~LanguagePage() override;

    // Selects `name` when it is offered (case-sensitive); otherwise nothing changes.
    void setCurrentLanguage(const QString& name);
    bool offersLanguage(const QString& name) const;
    // True once the user picked an entry in the combo box since the last
    // setCurrentLanguage().
    bool languageChosen() const { return chosen; }

    // The entry selected last.
    QString selectedLanguage() const { return currentLanguage; }

public slots:
    void comboIndexChanged(int index);

private:
    QString currentLanguage;
    std::unique_ptr<Ui_languagePageForm> ui;
    static constexpr int maxLanguages = 10;
    QString languages[maxLanguages];
    int languageCount = 0;
    bool chosen = false;
};

#endif // LANGUAGEPAGE_H
