/*
 * Lists the stored names of the offered languages in a fixed array and fills the combo box with
 * each one's shown name, keeping the stored name as item data. currentLanguage follows the combo
 * box through comboIndexChanged. The activated signal, raised only by a user's pick, sets the flag
 * that setCurrentLanguage clears. The dialog reads both to decide whether to store the selection.
 */
#include "preferences/languagepage.h"

#include "ui_languagepage.h"

#include <QComboBox>
#include <QFile>

#include "preferences/languages.h"

LanguagePage::LanguagePage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_languagePageForm>())
{
    ui->setupUi(this);
    // English, then every language with a catalogue in the order of the
    // start-up table; the pseudo catalogue only for testers.
    languages[languageCount++] = QStringLiteral("English");
    const QString pseudo = QStringLiteral("pseudo");
    for (const QString& name : Languages::catalogueLanguages()) {
        // The table's pseudo row is skipped so that it is appended only when the test file exists.
        // Names past the array's ten slots are dropped.
        if (name != pseudo && languageCount < maxLanguages)
            languages[languageCount++] = name;
    }
    if (QFile::exists(QStringLiteral("pseudo.test")) && languageCount < maxLanguages)
        languages[languageCount++] = pseudo;
    // Shown by their own names; the entries keep the stored names.
    for (int i = 0; i < languageCount; ++i)
        ui->comboBox->addItem(Languages::languageDisplayName(languages[i]), languages[i]);
    ui->comboBox->setCurrentIndex(0);
    // Set directly because the slot is connected only below, after the combo box already sits on
    // row 0.
    currentLanguage = languages[0];
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LanguagePage::comboIndexChanged);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::activated), this, [this] { chosen = true; });
}

LanguagePage::~LanguagePage() = default;

void LanguagePage::setCurrentLanguage(const QString& name)
{
    chosen = false;
    for (int i = 0; i < languageCount; ++i) {
        if (languages[i] == name) {
            ui->comboBox->setCurrentIndex(i);
            // Needed when row i is already current: then setCurrentIndex raises no
            // currentIndexChanged, and the slot would not run.
            currentLanguage = languages[i];
        }
    }
}

bool LanguagePage::offersLanguage(const QString& name) const
{
    for (int i = 0; i < languageCount; ++i) {
        if (languages[i] == name)
            return true;
    }
    return false;
}

void LanguagePage::comboIndexChanged(int index)
{
    if (index >= 0 && index < languageCount)
        currentLanguage = languages[index];
}
