/*
 * Builds the dialog, binds page properties and form controls to named preferences through Qt's
 * meta-object system, and moves values between the pages and the Preferences model. The
 * constructor adds pages in the list's row order, binds each page once, and fills them. fillPages
 * writes model values into the bound properties, then fills the Sessions and Language pages by
 * hand. apply reads the pages back into the model and saves. When bandwidth or language changed,
 * it closes the dialog and shows each reason before emitting restartRequested.
 */
#include "preferences/preferencedialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "QsLog.h"
#include "common/prompter.h"
#include "preferences/displaypage.h"
#include "preferences/languagepage.h"
#include "preferences/layoutpage.h"
#include "preferences/preferences.h"
#include "preferences/sessionspage.h"
#include "preferences/thumbnailpage.h"
#include "preferences/tourpage.h"
#include "preferences/vpnpage.h"

PreferenceDialog::PreferenceDialog(Preferences& prefs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      prefs(prefs)
{
    setMinimumSize(650, 400);
    setWindowTitle(tr("Preferences"));

    pageList = new QListWidget;
    pageList->addItem(tr("Layouts"));
    pageList->addItem(tr("Sequence"));
    pageList->addItem(tr("Thumbnails"));
    pageList->addItem(tr("Bandwidth"));
    pageList->addItem(tr("Sessions"));
    pageList->addItem(tr("Display"));
    pageList->addItem(tr("Language"));
    pageList->setSelectionMode(QAbstractItemView::SingleSelection);
    pageList->setMinimumWidth(150);
    pageList->setMaximumWidth(250);
    pageList->setMinimumHeight(400);
    pageList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    pagesWidget = new QStackedWidget;
    layoutPage = new LayoutPage;
    tourPage = new TourPage;
    thumbnailPage = new ThumbnailPage;
    vpnPage = new VPNPage;
    sessionsPage = new SessionsPage;
    displayPage = new DisplayPage;
    languagePage = new LanguagePage;
    // Added in the list's row order: currentRowChanged passes the row straight to setCurrentIndex,
    // so a mismatch shows the wrong page.
    pagesWidget->addWidget(layoutPage);
    pagesWidget->addWidget(tourPage);
    pagesWidget->addWidget(thumbnailPage);
    pagesWidget->addWidget(vpnPage);
    pagesWidget->addWidget(sessionsPage);
    pagesWidget->addWidget(displayPage);
    pagesWidget->addWidget(languagePage);
    // Binding runs once, after every page is built; each later fill and apply walks the same
    // boundFields.
    for (int i = 0; i < pagesWidget->count(); ++i)
        bindFields(pagesWidget->widget(i));
    pagesWidget->setMinimumSize(595, 400);
    pagesWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(pageList);
    splitter->addWidget(pagesWidget);
    splitter->setStretchFactor(1, 1);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply,
                                     Qt::Horizontal);
    // Apply has the apply role, which raises neither accepted nor rejected, so its clicked signal
    // is connected on its own below.
    applyButton = buttonBox->button(QDialogButtonBox::Apply);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(splitter);
    mainLayout->addWidget(buttonBox);

    connect(pageList, &QListWidget::currentRowChanged, pagesWidget, &QStackedWidget::setCurrentIndex);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &PreferenceDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &PreferenceDialog::apply);
    // Selected after the connection, so the first page is shown through it.
    pageList->setCurrentRow(0);

    // Page texts differ in length from language to language: the stack is
    // never narrower than its widest page needs, nor the dialog than its
    // content, so that no check box or label is cut.
    pageList->setMinimumWidth(
        qBound(150, pageList->sizeHintForColumn(0) + 2 * pageList->frameWidth() + 8, 250));
    pagesWidget->setMinimumSize(pagesWidget->minimumSize().expandedTo(pagesWidget->minimumSizeHint()));
    setMinimumSize(minimumSize().expandedTo(mainLayout->totalMinimumSize()));
    // Filled at construction too, so the pages show the model before any start().
    fillPages();
}

void PreferenceDialog::start(QObject* context, std::function<void(int)> finished)
{
    // loadPreferences resets to defaults first and keeps them for a store not of its own format,
    // so the pages then show defaults.
    prefs.loadPreferences();
    fillPages();
    // Returns at once; the result reaches `finished` later.
    Prompter::instance().open(this, context, std::move(finished));
}

void PreferenceDialog::bindFields(QWidget* page)
{
    const QMetaObject* pageClass = page->metaObject();
    // Starts past QWidget's own properties, so only properties declared by the page's class are
    // considered, such as DisplayPage's displayDisableTime.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < pageClass->propertyCount(); ++i) {
        const QMetaProperty property = pageClass->property(i);
        const QString name = QString::fromLatin1(property.name());
        // value() is invalid for a name the model does not know, so unrelated page properties are
        // skipped without a warning.
        if (prefs.value(name).isValid())
            boundFields.append({page, property, name, false});
    }
    // findChildren is recursive, so controls nested in group boxes or layouts bind as well.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QString name = control->property("preference").toString();
        if (name.isEmpty())
            continue;
        // The user property is the control's main value, e.g. checked for a check box or value for
        // a spin box.
        const QMetaProperty property = control->metaObject()->userProperty();
        if (!prefs.value(name).isValid() || !property.isWritable()) {
            QLOG_WARN() << "Preferences:" << control->objectName() << "shows no stored value" << name;
            continue;
        }
        // A control without "inverted" gives an invalid variant, whose toBool is false, so it
        // binds uninverted.
        boundFields.append({control, property, name, control->property("inverted").toBool()});
    }
}

void PreferenceDialog::fillPages()
{
    for (const BoundField& field : boundFields) {
        const QVariant value = prefs.value(field.name);
        // An inverted box shows the flag's opposite: a stored true leaves the "Do not warn me" box
        // unchecked.
        field.property.write(field.holder, field.inverted ? QVariant(!value.toBool()) : value);
    }

    sessionsPage->setSessionsEnabled(prefs.getSessionsEnabled());
    sessionsPage->setSaveOnExit(prefs.getAlwaysSaveOnExit());
    sessionsPage->setWarnOnExit(prefs.getWarnUnsavedOnExit());
    // The third exit choice is on only when neither of the others is: saving false and warning
    // true give false here.
    sessionsPage->setDontWarnOnExit(!prefs.getAlwaysSaveOnExit() && !prefs.getWarnUnsavedOnExit());
    sessionsPage->setStartupConfigType(prefs.getStartupConfigType());
    sessionsPage->setStartupConfigFilename(prefs.getStartupConfigName());
    sessionsPage->sessionChecked();

    // Also clears the page's user-choice flag; a stored language the page lacks leaves the combo
    // box on its previous entry.
    languagePage->setCurrentLanguage(prefs.getCurrentLanguage());
}

void PreferenceDialog::accept()
{
    // Apply runs first, so OK saves exactly as Apply does.
    apply();
    QDialog::accept();
}

void PreferenceDialog::apply()
{
    // Read before the bound fields are copied, because the bandwidth flag is one of them; the
    // getter applies the same bound as the model.
    const bool previousBandwidth = prefs.getUseWANonLAN();
    for (const BoundField& field : boundFields) {
        const QVariant value = field.property.read(field.holder);
        // setValue brings the value into the entry's range and emits changed only if a value
        // differs.
        prefs.setValue(field.name, field.inverted ? QVariant(!value.toBool()) : value);
    }

    prefs.setSessionsEnabled(sessionsPage->getSessionsEnabled());
    // With sessions off, the page's start-up choice is cleared before it is read below, so the
    // model stores type 0 and an empty name.
    if (!prefs.getSessionsEnabled()) {
        sessionsPage->setStartupConfigType(0);
        sessionsPage->setStartupConfigFilename(QString());
    }
    prefs.setAlwaysSaveOnExit(sessionsPage->getSaveOnExit());
    prefs.setWarnUnsavedOnExit(sessionsPage->getWarnOnExit());
    prefs.setStartupConfigType(sessionsPage->getStartupConfigType());
    prefs.setStartupConfigName(sessionsPage->getStartupConfigFilename());

    // A stored language the page does not offer stays until the user picks
    // an entry; the entry the page fell back to is no choice of the user's.
    const QString previousLanguage = prefs.getCurrentLanguage();
    // A stored name the page does not offer is overwritten only after a user pick; otherwise the
    // combo box's fallback entry would replace it and count as a language change.
    if (languagePage->offersLanguage(previousLanguage) || languagePage->languageChosen())
        prefs.setCurrentLanguage(languagePage->selectedLanguage());

    // On a failed save, listeners still hear of the applied values, but no restart is asked for.
    if (!prefs.savePreferences()) {
        // Nothing changed needs a restart: a restart would not see the
        // changes either.
        Prompter::instance().warn(
            this, tr("Preferences Not Saved"),
            tr("The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.")
                .arg(prefs.storeFileName()));
        emit preferencesApplied();
        return;
    }
    emit preferencesApplied();

    QStringList reasons;
    if (prefs.getUseWANonLAN() != previousBandwidth) {
        reasons << tr("Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer "
                      "manually.");
    }
    // Compared after the language is set, so an unchanged or kept language adds no reason.
    if (prefs.getCurrentLanguage() != previousLanguage) {
        reasons << tr("Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer "
                      "manually.");
    }
    if (reasons.isEmpty())
        return;
    // The dialog closes first; the boxes stand on what remains, and the
    // restart waits until the user has read them.
    QDialog::accept();
    // The base accept is called, not the override, which would run apply again. The boxes use the
    // parent widget because this dialog is already closed.
    tellThenRestart(reasons);
}

void PreferenceDialog::tellThenRestart(QStringList reasons)
{
    // Each box shows one reason; its handler gets a copy of the rest. With two reasons, two boxes
    // appear in turn, then restartRequested is emitted.
    const QString text = reasons.takeFirst();
    Prompter::instance().ask(parentWidget(), QMessageBox::Information, tr("Exiting Zelo Viewer"), text,
                             QMessageBox::Ok, QMessageBox::Ok, this, [this, reasons](QMessageBox::StandardButton) {
                                 if (reasons.isEmpty())
                                     emit restartRequested();
                                 else
                                     tellThenRestart(reasons);
                             });
}
