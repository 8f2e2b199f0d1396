#include <QApplication>
#include <QScreen>
#include <QSplashScreen>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/zveventfilter.h"
#include "webui/settingsbrowserengine.h"

static void initCatalogues()
{
#ifdef ZELO_HAS_CATALOGUES
    Q_INIT_RESOURCE(catalogues);
#endif
}

int main(int argc, char** argv)
{
    // Empty without a bundle plug-in folder: Qt's own catalogues are then
    // looked up where Qt installed them.
    const QString pluginFolder = Startup::applyPluginFolder();
    // What the settings browser's engine needs before the application
    // object exists; the engine itself starts with the first settings window.
    SettingsBrowserEngine::prepare();
    int rc = 0;
    {
        QApplication app(argc, argv);
        initCatalogues();
        Q_INIT_RESOURCE(app);
        Startup::Translators translators;
        Startup::setApplicationIdentity();
        const QStringList setAside = Startup::setAsideIrregularStores();

        const QString language = Startup::storedLanguage();
        QTextStream out(stdout);
        out << "Language set to: " << language << '\n';
        out.flush();
        QTextStream err(stderr);
        Startup::installTranslators(translators, language,
                                    Startup::qtCatalogueFolder(pluginFolder),
                                    QCoreApplication::applicationDirPath(), err);
        for (const QString& kept : setAside)
            err << "ZV Error: a settings store was not a regular file and was moved to " << kept << '\n';
        err.flush();

        Startup::setupLogging();
        Startup::writeStartLine();
        Startup::registerMetaTypes();
        out << "Qt Version:: " << qVersion() << '\n';
        out.flush();

        auto* splash = new QSplashScreen(QPixmap());
        splash->setPixmap(QPixmap(QStringLiteral(":/splash.png")));
        splash->show();
        splash->showMessage(QCoreApplication::translate("main", "Loading...."), Qt::AlignRight | Qt::AlignTop,
                            Qt::white);

        {
            // Its session starts under construction: building the window and
            // loading the first session are no user changes.
            std::unique_ptr<MainWindow> window(new MainWindow);
            SessionModel& session = window->session();
            if (QScreen* screen = QGuiApplication::primaryScreen())
                session.setDesktopSize(screen->availableGeometry().size());
            window->setWindowFlags(Qt::WindowFlags(int(window->windowFlags()) & 0x0FFFFFFF));
            window->show();
            splash->finish(window.get());
            delete splash;
            session.loadPreviousSession();
            window->tellStoresSetAside(setAside);
            session.setUnderConstruction(false);
            app.installEventFilter(window->getEventFilter());
            session.storeGeometry();

            rc = app.exec();
            Startup::writeExitLine();
            app.removeEventFilter(window->getEventFilter());
        }
        // The recorders closed with the window are deleted now, and with
        // them every stream handle still waiting for its stream to stop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StreamDeletionList::sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StreamDeletionList::flush();
    }
    return Startup::exitStatus(rc);
}
