/*
 * Builds the camera network-settings form by hand: widgets at fixed pixel rectangles on the given
 * parent, with no layouts. setupUi creates every widget, names it and places it, then calls
 * retranslateUi to fill in the texts. Three small helpers build lines, edits and labels. The
 * dialog code reaches the widgets through the public pointers.
 */
#ifndef CONFIGIPCFORM_H
#define CONFIGIPCFORM_H

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

// The form of the IP camera configuration dialog: fixed positions, no
// layouts. Widgets are made in their focus order.
class Ui_configIPCForm
{
public:
    // Every pointer is null until setupUi runs; retranslateUi and the dialog dereference them, so
    // neither may run before it.
    QFrame* line_2 = nullptr;
    QRadioButton* sRadioButton = nullptr;
    QLineEdit* ipEdit = nullptr;
    QLineEdit* gtEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QLabel* label2 = nullptr;
    QLabel* snlabel = nullptr;
    QLabel* gtLabel = nullptr;
    QLabel* ipLabel = nullptr;
    QLabel* label1 = nullptr;
    QLabel* label3 = nullptr;
    QLineEdit* snEdit = nullptr;
    QRadioButton* dRadioButton = nullptr;
    QFrame* line = nullptr;

    // Qt's default Tab order follows creation order, so moving these creation lines changes how
    // focus moves through the form.
    void setupUi(QWidget* configIPCForm)
    {
        // A name the caller already set is kept; only an unnamed parent gets the form's name.
        if (configIPCForm->objectName().isEmpty())
            configIPCForm->setObjectName(QStringLiteral("configIPCForm"));
        // Only the starting size; the dialog's own size hints can still change what is shown.
        configIPCForm->resize(474, 262);
        line_2 = hLine(configIPCForm, QStringLiteral("line_2"), QRect(17, 202, 441, 20));
        sRadioButton = new QRadioButton(configIPCForm);
        sRadioButton->setObjectName(QStringLiteral("sRadioButton"));
        sRadioButton->setGeometry(QRect(44, 101, 211, 21));
        ipEdit = edit(configIPCForm, QStringLiteral("ipEdit"), QRect(180, 121, 164, 25));
        gtEdit = edit(configIPCForm, QStringLiteral("gtEdit"), QRect(180, 176, 164, 25));
        buttonBox = new QDialogButtonBox(configIPCForm);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setGeometry(QRect(38, 220, 391, 32));
        buttonBox->setOrientation(Qt::Horizontal);
        // No OK button: the dialog accepts through Apply's clicked signal, and Cancel supplies the
        // rejected signal.
        buttonBox->setStandardButtons(QDialogButtonBox::Apply | QDialogButtonBox::Cancel);
        buttonBox->setCenterButtons(false);
        label2 = label(configIPCForm, QStringLiteral("label2"), QRect(20, 37, 451, 16));
        // The field labels end 9 pixels before the edits (20 + 151 = 171 against 180), and right
        // alignment puts their text against that gap.
        snlabel = label(configIPCForm, QStringLiteral("snlabel"), QRect(20, 153, 151, 20), true);
        gtLabel = label(configIPCForm, QStringLiteral("gtLabel"), QRect(20, 179, 151, 20), true);
        ipLabel = label(configIPCForm, QStringLiteral("ipLabel"), QRect(20, 124, 151, 20), true);
        label1 = label(configIPCForm, QStringLiteral("label1"), QRect(20, 15, 451, 16));
        label3 = label(configIPCForm, QStringLiteral("label3"), QRect(20, 62, 261, 16));
        snEdit = edit(configIPCForm, QStringLiteral("snEdit"), QRect(180, 148, 164, 25));
        dRadioButton = new QRadioButton(configIPCForm);
        dRadioButton->setObjectName(QStringLiteral("dRadioButton"));
        // The DHCP button sits above the static one (y 78 against 101), although it is created
        // later.
        dRadioButton->setGeometry(QRect(44, 78, 111, 21));
        line = hLine(configIPCForm, QStringLiteral("line"), QRect(17, 50, 441, 20));
        // Must stay last: it sets text on every label and button, so each one has to exist first.
        retranslateUi(configIPCForm);
    }

    // Translation context "configIPCForm" must match what the translation files use, or the source
    // English is shown; the dialog's setHeaders later overwrites label1 and label2.
    void retranslateUi(QWidget* configIPCForm)
    {
        // Only the title is set on the parent; the dialog gives no other title, so this is the one
        // shown.
        configIPCForm->setWindowTitle(QCoreApplication::translate("configIPCForm", "Form"));
        label1->setText(QCoreApplication::translate("configIPCForm", "The camera currently has a static IP address."));
        label2->setText(QCoreApplication::translate("configIPCForm", "We strongly recommend keeping a static IP address."));
        label3->setText(QCoreApplication::translate("configIPCForm", "New Network Settings:"));
        dRadioButton->setText(QCoreApplication::translate("configIPCForm", "DHCP"));
        sRadioButton->setText(QCoreApplication::translate("configIPCForm", "Static IP"));
        ipLabel->setText(QCoreApplication::translate("configIPCForm", "IP Address:"));
        snlabel->setText(QCoreApplication::translate("configIPCForm", "Subnet Mask:"));
        gtLabel->setText(QCoreApplication::translate("configIPCForm", "Gateway:"));
    }

private:
    // A sunken horizontal frame drawn as a separator line; its rectangle is taller than the line
    // itself.
    static QFrame* hLine(QWidget* parent, const QString& name, const QRect& r)
    {
        auto* f = new QFrame(parent);
        f->setObjectName(name);
        f->setGeometry(r);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }
    // The edits start with no text or input mask; address rules are enforced by the dialog's
    // checkData.
    static QLineEdit* edit(QWidget* parent, const QString& name, const QRect& r)
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(r);
        return e;
    }
    // Labels are left-aligned unless right is true; only the three field captions pass true.
    static QLabel* label(QWidget* parent, const QString& name, const QRect& r, bool right = false)
    {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setGeometry(r);
        if (right)
            l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        return l;
    }
};

#endif // CONFIGIPCFORM_H
