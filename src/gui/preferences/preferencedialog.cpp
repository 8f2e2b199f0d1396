#include "preferences/preferencedialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "preferences/displaypage.h"
#include "preferences/languagepage.h"
#include "preferences/layoutpage.h"
#include "preferences/sessionspage.h"
#include "preferences/thumbnailpage.h"
#include "preferences/tourpage.h"
#include "preferences/vpnpage.h"

PreferenceDialog::PreferenceDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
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
    pagesWidget->addWidget(layoutPage);
    pagesWidget->addWidget(tourPage);
    pagesWidget->addWidget(thumbnailPage);
    pagesWidget->addWidget(vpnPage);
    pagesWidget->addWidget(sessionsPage);
    pagesWidget->addWidget(displayPage);
    pagesWidget->addWidget(languagePage);
    pagesWidget->setMinimumSize(595, 400);
    pagesWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(pageList);
    splitter->addWidget(pagesWidget);
    splitter->setStretchFactor(1, 1);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply,
                                     Qt::Horizontal);
    applyButton = buttonBox->button(QDialogButtonBox::Apply);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(splitter);
    mainLayout->addWidget(buttonBox);

    connect(pageList, &QListWidget::currentRowChanged, pagesWidget, &QStackedWidget::setCurrentIndex);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &PreferenceDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &PreferenceDialog::apply);
    pageList->setCurrentRow(0);

    // Page texts differ in length from language to language: the stack is
    // never narrower than its widest page needs, nor the dialog than its
    // content, so that no check box or label is cut.
    pageList->setMinimumWidth(
        qBound(150, pageList->sizeHintForColumn(0) + 2 * pageList->frameWidth() + 8, 250));
    pagesWidget->setMinimumSize(pagesWidget->minimumSize().expandedTo(pagesWidget->minimumSizeHint()));
    setMinimumSize(minimumSize().expandedTo(mainLayout->totalMinimumSize()));
}

void PreferenceDialog::accept()
{
    QDialog::accept();
}

void PreferenceDialog::apply()
{
}
