// Every language of the start-up table on screen: the catalogue installed as
// start-up installs it, the main window's menus, the Add NVR dialog and the
// playback viewer's tool bar show the catalogue's texts, and no label or
// button of these windows, nor of the live view's playback controls and the
// preference pages, is narrower than its text.
#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "recorders/adddvrdialog.h"
#include "playback/bottompanewidget.h"
#include "app/centralwidget.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "app/mainwindow.h"
#include "live/playbacktool.h"
#include "playback/pbtoolbar.h"
#include "playback/playbackwidget.h"
#include "preferences/languages.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "app/startup.h"

namespace {

// The translatable texts a window shows, in a fixed order, with the
// context they are looked up in.
struct Text {
    QString where;     // widget or action, for messages
    QString context;
    QString text;
};

void addText(QList<Text>& out, const QString& where, const QString& context, const QString& text)
{
    if (!text.trimmed().isEmpty())
        out << Text{where, context, text};
}

QString nameOf(const QObject* o)
{
    return QStringLiteral("%1 '%2'").arg(QLatin1String(o->metaObject()->className()), o->objectName());
}

QList<Text> menuTexts(MainWindow& w)
{
    QList<Text> out;
    const QString context = QStringLiteral("MainWindow");
    for (QAction* entry : w.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        addText(out, QStringLiteral("menu"), context, menu->title());
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            addText(out, QStringLiteral("action of menu ") + menu->title(), context, a->text());
            addText(out, QStringLiteral("status tip of ") + a->text(), context, a->statusTip());
        }
    }
    return out;
}

// Window title, labels, buttons, group boxes and line edits (place holder,
// tool tip) under `root`.
QList<Text> widgetTexts(QWidget* root, const QString& context)
{
    QList<Text> out;
    addText(out, QStringLiteral("window title"), context, root->isWindow() ? root->windowTitle() : QString());
    for (QWidget* c : root->findChildren<QWidget*>()) {
        const QString where = nameOf(c);
        if (auto* l = qobject_cast<QLabel*>(c))
            addText(out, where, context, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            addText(out, where, context, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            addText(out, where, context, g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            addText(out, where + QStringLiteral(" place holder"), context, e->placeholderText());
        addText(out, where + QStringLiteral(" tool tip"), context, c->toolTip());
    }
    return out;
}

// The width a label or button needs to show its text whole: its size hint,
// but for a push button its text, icon and the style's margins only (the
// style's hint never goes below 80 pixels, however short the text: "--"
// is whole in a 40 pixel button).
int neededWidth(QWidget* c)
{
    auto* b = qobject_cast<QPushButton*>(c);
    if (!b)
        return c->sizeHint().width();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.features = b->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    int w = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    if (!b->icon().isNull())
        w += b->iconSize().width() + 4;
    w += b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b)
         + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    if (b->autoDefault())
        w += 2 * b->style()->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &opt, b);
    return std::min(w, b->sizeHint().width());
}

// The labels and buttons of `root` that are narrower (or, wrapping, lower)
// than their text needs, as shown.
QStringList overflowing(QWidget* root)
{
    QStringList out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* c : widgets) {
        if (!c->isVisible())
            continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            text = l->text();
            if (l->wordWrap()) {
                if (c->height() < c->heightForWidth(c->width()))
                    out << QStringLiteral("%1 \"%2\": %3 high, needs %4")
                               .arg(nameOf(c), text).arg(c->height()).arg(c->heightForWidth(c->width()));
                continue;
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            text = b->text();
            if (text.isEmpty())
                continue;   // an icon button: no text to cut
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            // The hint of an empty field is cut when it is wider than the
            // text area (QLineEdit keeps 2 pixels each side of it).
            QStyleOptionFrame frame;
            frame.initFrom(e);
            frame.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e) : 0;
            const QMargins m = e->textMargins();
            const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &frame, e).width() - m.left()
                             - m.right() - 4;
            const int needs = e->fontMetrics().horizontalAdvance(e->placeholderText());
            if (!e->placeholderText().isEmpty() && needs > room)
                out << QStringLiteral("%1 hint \"%2\": %3 wide, needs %4")
                           .arg(nameOf(c), e->placeholderText()).arg(room).arg(needs);
            continue;
        } else {
            continue;
        }
        const int needs = neededWidth(c);
        if (c->width() < needs)
            out << QStringLiteral("%1 \"%2\" in %3: %4 wide, needs %5")
                       .arg(nameOf(c), text, nameOf(c->parentWidget()))
                       .arg(c->width())
                       .arg(needs);
    }
    return out;
}

} // namespace

class TstLanguages : public QObject
{
    Q_OBJECT

    // The pseudo catalogue translates every text lupdate finds: it tells
    // the translatable texts from the ones a window makes up (clock, names).
    QTranslator everyText;
    QList<Text> englishMenus, englishAddNvr, englishToolBar;

    static void writePrefs(const QString& language)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                        Preferences::settingsApplication());
        store.clear();
        store.setValue(QStringLiteral("Sessions/sessionsEnabled"), true);
        store.setValue(QStringLiteral("Sessions/startupConfigType"), 2);
        if (language != QLatin1String("English"))
            store.setValue(QStringLiteral("Language/currentLanguage"), language);
        store.sync();
    }

    // The windows are sized for a 1280 x 800 desktop, as main and the
    // viewer size them from the screen (the offscreen screen is smaller).
    static constexpr int desktopWidth = 1280, desktopHeight = 800;

    static std::unique_ptr<MainWindow> startWindow()
    {
        std::unique_ptr<MainWindow> w(new MainWindow);
        w->session().setDesktopSize(QSize(desktopWidth, desktopHeight));
        w->setGeometry(50, 50, desktopWidth - 100, desktopHeight - 100);
        w->centralPane()->manager()->setConnectionCheck(
            [](QString, QString, QString, QString) { return int(DvrProxy::CHECK_LOGIN_REFUSED); });
        w->show();
        w->session().loadPreviousSession();
        w->session().setUnderConstruction(false);
        return w;
    }

    static PlaybackWidget* openViewer(MainWindow& w)
    {
        PlaybackWidget* viewer = w.centralPane()->playbackViewer();
        viewer->setGeometry(0, 30, desktopWidth, desktopHeight - 30);
        viewer->show();
        viewer->setInitialState();
        // The clock reads one blank until its first tick a second later and
        // the time after that: it reads the time from now on, whenever the
        // tick comes, so its text and width do not depend on how long the
        // test took to get here.
        toolBar(viewer)->updateClock();
        return viewer;
    }

    static PBToolbar* toolBar(PlaybackWidget* viewer) { return viewer->bottomPaneWidget()->pbToolbar(); }

    // Each shown text is the catalogue's for its English text; returns the
    // faults and counts the texts that differ from English.
    QStringList compare(const QList<Text>& english, const QList<Text>& shown, const QTranslator& catalogue,
                        int* translatable, int* differing) const
    {
        QStringList faults;
        if (english.size() != shown.size())
            return {QStringLiteral("%1 texts in English, %2 translated").arg(english.size()).arg(shown.size())};
        for (int i = 0; i < english.size(); ++i) {
            const Text& e = english.at(i);
            if (everyText.translate(qPrintable(e.context), qPrintable(e.text)).isEmpty())
                continue;
            ++*translatable;
            const QString expected = QCoreApplication::translate(qPrintable(e.context), qPrintable(e.text));
            if (!catalogue.isEmpty() && catalogue.translate(qPrintable(e.context), qPrintable(e.text)).isEmpty())
                faults << QStringLiteral("%1: \"%2\" not in the catalogue (context %3)").arg(e.where, e.text, e.context);
            else if (shown.at(i).text != expected)
                faults << QStringLiteral("%1: shows \"%2\", catalogue \"%3\"").arg(shown.at(i).where, shown.at(i).text, expected);
            if (shown.at(i).text != e.text)
                ++*differing;
        }
        return faults;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(catalogues);
        Startup::registerMetaTypes();
        QVERIFY(everyText.load(QStringLiteral(":/pseudo.qm")));
        writePrefs(QStringLiteral("English"));
        ScriptedPrompter prompter;
        auto w = startWindow();
        englishMenus = menuTexts(*w);
        englishToolBar = widgetTexts(toolBar(openViewer(*w)), QStringLiteral("PBToolbar"));
        AddDvrDialog add;
        englishAddNvr = widgetTexts(&add, QStringLiteral("addDvrDialog"));
        QVERIFY(englishMenus.size() > 40);
        QStringList titles;
        for (QAction* entry : w->menuBar()->actions())
            titles << entry->text();
        QCOMPARE(titles, (QStringList{"File", "Edit", "View", "Tools", "Help"}));
        QVERIFY(englishAddNvr.size() >= 6);
        QVERIFY(englishToolBar.size() >= 10);
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StreamDeletionList::sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void languageOnScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("december");   // the calendar's month, as a native speaker writes it
        QTest::addColumn<QString>("dateShown");  // December 13 2026 in the tool bar's date field
        const QHash<QString, QStringList> dates{
            {"english", {"December", "December 13 2026"}},
            {"french", {"d\u00e9cembre", "13 d\u00e9cembre 2026"}},
            {"italian", {"dicembre", "13 dicembre 2026"}},
            {"polish", {"grudzie\u0144", "13 grudnia 2026"}},
            {"portuguese", {"dezembro", "13 de dezembro de 2026"}},
            {"spanish", {"diciembre", "13 de diciembre de 2026"}},
            {"german", {"Dezember", "13. Dezember 2026"}},
            {"russian", {"\u0434\u0435\u043a\u0430\u0431\u0440\u044c", "13 \u0434\u0435\u043a\u0430\u0431\u0440\u044f 2026 \u0433."}},
            {"chinese", {"\u5341\u4e8c\u6708", "2026\u5e7412\u670813\u65e5"}},
            {"pseudo", {"December", "December 13 2026"}},
        };
        QTest::newRow("english") << QStringLiteral("English") << dates["english"].at(0) << dates["english"].at(1);
        for (const QString& name : Languages::catalogueLanguages()) {
            const QString base = Languages::catalogueBaseName(name);
            QVERIFY2(dates.contains(base), qPrintable(base));
            QTest::newRow(qPrintable(base)) << name << dates[base].at(0) << dates[base].at(1);
        }
    }

    void languageOnScreen()
    {
        QFETCH(QString, stored);
        QFETCH(QString, december);
        QFETCH(QString, dateShown);
        // Started as main starts: the language comes from the store.
        writePrefs(stored);
        const QString language = Startup::storedLanguage();
        QCOMPARE(language, stored);
        ScriptedPrompter prompter;

        QString messages;
        QTextStream err(&messages);
        QTemporaryDir noIncremental;
        Startup::Translators translators;
        Startup::installTranslators(translators, language,
                                    Startup::qtCatalogueFolder(Startup::pluginFolderFor(Startup::executablePath())),
                                    noIncremental.path(), err);
        struct Uninstall {
            Startup::Translators& t;
            ~Uninstall()
            {
                QCoreApplication::removeTranslator(&t.incremental);
                QCoreApplication::removeTranslator(&t.compiledIn);
                QCoreApplication::removeTranslator(&t.qtLibrary);
                QCoreApplication::removeTranslator(&t.qtFallback);
            }
        } uninstall{translators};
        const bool english = language == QLatin1String("English");
        QVERIFY2(!messages.contains(QLatin1String("pre-compiled")), qPrintable(messages));
        // English installs its plural forms only.
        QVERIFY(!translators.compiledIn.isEmpty());
        QTranslator none;
        const QTranslator& catalogue = english ? none : translators.compiledIn;
        // Qt's own buttons speak the language too (Debian has Portuguese
        // only per region).
        if (!english && language != QLatin1String("pseudo"))
            QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
                     qPrintable(messages));

        QStringList faults;
        int translatable = 0, differing = 0;
        auto w = startWindow();
        faults << compare(englishMenus, menuTexts(*w), catalogue, &translatable, &differing);

        AddDvrDialog add;
        add.show();
        QVERIFY(QTest::qWaitForWindowExposed(&add));
        faults << compare(englishAddNvr, widgetTexts(&add, QStringLiteral("addDvrDialog")), catalogue,
                          &translatable, &differing);

        PlaybackWidget* viewer = openViewer(*w);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        faults << compare(englishToolBar, widgetTexts(toolBar(viewer), QStringLiteral("PBToolbar")),
                          catalogue, &translatable, &differing);

        // Dates in the chosen language, whatever the system's: the day
        // calendar's month and the tool bar's date field.
        auto* calendar = viewer->findChild<QCalendarWidget*>();
        QVERIFY(calendar);
        calendar->setCurrentPage(2026, 12);
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), december);
        toolBar(viewer)->dateEdit()->setDate(QDate(2026, 12, 13));
        // Qt's locale data (CLDR) spaces some dates with a no-break or
        // narrow no-break space, and the choice changed between Qt 5 and
        // Qt 6: every kind of space reads as one.
        QString shown = toolBar(viewer)->dateEdit()->text();
        shown.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
        QCOMPARE(shown, dateShown);

        // Nearly every text reads differently from English (a few words,
        // such as "NVR", may stay).
        if (english)
            QCOMPARE(differing, 0);
        else
            QVERIFY2(differing * 10 >= translatable * 9,
                 qPrintable(QStringLiteral("only %1 of %2 texts differ from English").arg(differing).arg(translatable)));

        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The live view's playback controls, as the left pane and full
        // screen show them.
        PlaybackTool controls;
        controls.show();
        QVERIFY(QTest::qWaitForWindowExposed(&controls));
        faults << overflowing(w.get()) << overflowing(&add) << overflowing(viewer) << overflowing(&controls);
        controls.hide();
        // The main tool bar shows every button of the default preferences
        // (no session buttons, no backup running) at the window's width,
        // none hidden behind its arrow.
        {
            QToolBar* bar = w->getToolBar();
            const QList<QAction*> actions = bar->actions();
            QList<QAction*> sessionGroup;
            for (int i = actions.size() - 1; i >= 0 && sessionGroup.isEmpty(); --i) {
                if (actions.at(i)->isSeparator())
                    sessionGroup = actions.mid(i);
            }
            QList<QAction*> hidden;
            for (QAction* a : sessionGroup) {
                if (a->isVisible()) {
                    a->setVisible(false);
                    hidden << a;
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(more);
            // The pseudo catalogue widens every text by a third on purpose.
            if (more->isVisible() && language != QLatin1String("pseudo")) {
                QStringList cut;
                for (QAction* a : actions) {
                    QWidget* b = bar->widgetForAction(a);
                    if (a->isVisible() && !a->isSeparator() && b && !b->isVisible())
                        cut << a->iconText();
                }
                faults << QStringLiteral("main tool bar at %1 wide hides %2").arg(bar->width()).arg(cut.join(", "));
            }
            for (QAction* a : hidden)
                a->setVisible(true);

            // Once a backup has started, its button joins them with a label
            // as short as theirs; the long name is its tool tip.
            QVERIFY(QMetaObject::invokeMethod(w.get(), "showBackupDownloadWindowIcon"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QAction* backups = w->findAction(MainWindow::tr("Backup Download Progress"));
            QVERIFY(backups && backups->isVisible());
            auto* backupsButton = qobject_cast<QToolButton*>(bar->widgetForAction(backups));
            QVERIFY(backupsButton);
            int widest = 0;
            for (QAction* a : actions) {
                if (a != backups && a->isVisible() && !a->isSeparator() && bar->widgetForAction(a))
                    widest = std::max(widest, bar->widgetForAction(a)->sizeHint().width());
            }
            if (backupsButton->sizeHint().width() > widest)
                faults << QStringLiteral("backup button \"%1\" in the main tool bar: %2 wide, the widest other %3")
                              .arg(backups->iconText())
                              .arg(backupsButton->sizeHint().width())
                              .arg(widest);
            if (backups->toolTip() != backups->text())
                faults << QStringLiteral("backup button's tool tip \"%1\"").arg(backups->toolTip());
        }
        // At the viewer's narrowest the tool bar takes a second row rather
        // than cutting its texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        viewer->resize(viewer->minimumSizeHint().expandedTo(viewer->minimumSize()).width(), viewer->height());
        QTRY_VERIFY(toolBar(viewer)->isTwoRows());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        faults << overflowing(toolBar(viewer));
        viewer->hide();

        // Every page of the preferences dialog, at its own size.
        PreferenceDialog* prefs = w->preferenceDialog();
        prefs->show();
        QVERIFY(QTest::qWaitForWindowExposed(prefs));
        auto* pages = prefs->findChild<QStackedWidget*>();
        QVERIFY(pages);
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            faults << overflowing(pages->currentWidget());
        }
        prefs->hide();
        for (const QString& f : faults)
            qWarning().noquote() << language << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2").arg(faults.size()).arg(faults.value(0))));
    }
};

QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
