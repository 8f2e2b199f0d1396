#include "preferences/languagepage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "preferences/languages.h"

void Ui_languagePageForm::setupUi(QWidget* languagePageForm)
{
    if (languagePageForm->objectName().isEmpty())
        languagePageForm->setObjectName(QStringLiteral("languagePageForm"));
    auto* outer = new QVBoxLayout(languagePageForm);
    groupBox = new QGroupBox(languagePageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* grid = new QGridLayout(groupBox);
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    comboBox = new QComboBox(groupBox);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setEditable(false);
    comboBox->setFrame(true);
    warnLabel = new QLabel(groupBox);
    warnLabel->setObjectName(QStringLiteral("warnLabel"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(comboBox, 0, 1);
    grid->addWidget(warnLabel, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    retranslateUi(languagePageForm);
}

void Ui_languagePageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("languagePageForm", "Language Preference"));
    label->setText(QCoreApplication::translate("languagePageForm", "Please select a language"));
    warnLabel->setText(
        QCoreApplication::translate("languagePageForm", "Note that language change requires a restart of Zelo Viewer"));
}

LanguagePage::LanguagePage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // English, then every language with a catalogue in the order of the
    // start-up table; the pseudo catalogue only for testers.
    languages[languageCount++] = QStringLiteral("English");
    const QString pseudo = QStringLiteral("pseudo");
    for (const QString& name : Languages::catalogueLanguages()) {
        if (name != pseudo && languageCount < maxLanguages)
            languages[languageCount++] = name;
    }
    if (QFile::exists(QStringLiteral("pseudo.test")) && languageCount < maxLanguages)
        languages[languageCount++] = pseudo;
    // Shown by their own names; the entries keep the stored names.
    for (int i = 0; i < languageCount; ++i)
        ui.comboBox->addItem(Languages::languageDisplayName(languages[i]), languages[i]);
    ui.comboBox->setCurrentIndex(0);
    currentLanguage = languages[0];
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LanguagePage::comboIndexChanged);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::activated), this, [this] { chosen = true; });
}

void LanguagePage::setCurrentLanguage(const QString& name)
{
    chosen = false;
    for (int i = 0; i < languageCount; ++i) {
        if (languages[i] == name) {
            ui.comboBox->setCurrentIndex(i);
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
