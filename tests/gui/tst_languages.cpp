// Every language of the start-up table on screen: the catalogue installed as
// start-up installs it, the main window's menus, the Add NVR dialog and the
// playback viewer's tool bar show the catalogue's texts, and no label or
// button of these windows, nor of the preference pages, is narrower than its
// text.
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "adddvrdialog.h"
#include "bottompanewidget.h"
#include "centralwidget.h"
#include "dvrproxy.h"
#include "dvrtreewidgetmanager.h"
#include "mainwindow.h"
#include "pbtoolbar.h"
#include "playbackwidget.h"
#include "preferences.h"
#include "scriptedprompter.h"
#include "startup.h"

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
        } else {
            continue;
        }
        if (c->width() < c->sizeHint().width())
            out << QStringLiteral("%1 \"%2\" in %3: %4 wide, needs %5")
                       .arg(nameOf(c), text, nameOf(c->parentWidget()))
                       .arg(c->width())
                       .arg(c->sizeHint().width());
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
        MainWindow::underConstruction = true;
        MainWindow::desktopWidth = desktopWidth;
        MainWindow::desktopHeight = desktopHeight;
        std::unique_ptr<MainWindow> w(new MainWindow);
        w->setGeometry(50, 50, desktopWidth - 100, desktopHeight - 100);
        w->centralPane()->manager()->setConnectionCheck(
            [](QString, QString, QString, QString) { return int(DvrProxy::CHECK_LOGIN_REFUSED); });
        w->show();
        MainWindow::isSessionModified = false;
        w->loadPreviousSession();
        MainWindow::underConstruction = false;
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

    static PBToolbar* toolBar(PlaybackWidget* viewer) { return viewer->bottomPaneWidget()->pbToolbar; }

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
        QVERIFY(englishAddNvr.size() >= 6);
        QVERIFY(englishToolBar.size() >= 10);
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DvrTreeWidgetManager::sweepStreamDeletionList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void languageOnScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("english") << QStringLiteral("English");
        for (const QString& name : Startup::catalogueLanguages())
            QTest::newRow(qPrintable(Startup::catalogueBaseName(name))) << name;
    }

    void languageOnScreen()
    {
        QFETCH(QString, stored);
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
            }
        } uninstall{translators};
        const bool english = language == QLatin1String("English");
        QVERIFY2(!messages.contains(QLatin1String("pre-compiled")), qPrintable(messages));
        QCOMPARE(translators.compiledIn.isEmpty(), english);

        QStringList faults;
        int translatable = 0, differing = 0;
        auto w = startWindow();
        faults << compare(englishMenus, menuTexts(*w), translators.compiledIn, &translatable, &differing);

        AddDvrDialog add;
        add.show();
        QVERIFY(QTest::qWaitForWindowExposed(&add));
        faults << compare(englishAddNvr, widgetTexts(&add, QStringLiteral("addDvrDialog")), translators.compiledIn,
                          &translatable, &differing);

        PlaybackWidget* viewer = openViewer(*w);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        faults << compare(englishToolBar, widgetTexts(toolBar(viewer), QStringLiteral("PBToolbar")),
                          translators.compiledIn, &translatable, &differing);

        // Nearly every text reads differently from English (a few words,
        // such as "NVR", may stay).
        if (english)
            QCOMPARE(differing, 0);
        else
            QVERIFY2(differing * 10 >= translatable * 9,
                 qPrintable(QStringLiteral("only %1 of %2 texts differ from English").arg(differing).arg(translatable)));

        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        faults << overflowing(w.get()) << overflowing(&add) << overflowing(viewer);
        // At the viewer's narrowest the tool bar takes a second row rather
        // than cutting its texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        viewer->resize(viewer->minimumSizeHint().expandedTo(viewer->minimumSize()).width(), viewer->height());
        QTRY_VERIFY(toolBar(viewer)->isTwoRows());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        faults << overflowing(toolBar(viewer));
        viewer->hide();

        // Every page of the preferences dialog, at its own size.
        Preferences* prefs = MainWindow::getPreferences();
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
