// Every picture and file the GUI names by a resource path (":/...") is
// compiled into the application and loads; a missing one shows as a blank
// button with nothing else to tell.
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

static void initResources()
{
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(zelogui);
    Q_INIT_RESOURCE(liveview);
    Q_INIT_RESOURCE(catalogues);
}

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void everyNamedResourceExists();
};

void TestResources::everyNamedResourceExists()
{
    // "…" literals starting with ":/" in the GUI's sources; a "%1" stands
    // for the numbers 1 to 6 (the layout pictures). Catalogues named as
    // ":/" + a name are checked by the language suites.
    const QRegularExpression literal(QStringLiteral("\":/([^\"]+)\""));
    QMap<QString, QString> named;   // resource path -> first file naming it
    QDirIterator it(QStringLiteral(ZELO_GUI_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
        const QString text = QString::fromUtf8(f.readAll());
        auto m = literal.globalMatch(text);
        while (m.hasNext()) {
            const QString path = QStringLiteral(":/") + m.next().captured(1);
            if (path.contains(QLatin1Char('<')))
                continue;   // a description in a comment
            const QStringList paths = path.contains(QStringLiteral("%1"))
                                          ? [&]() {
                                                QStringList l;
                                                for (int i = 1; i <= 6; ++i)
                                                    l << QString(path).replace(QStringLiteral("%1"), QString::number(i));
                                                return l;
                                            }()
                                          : QStringList{path};
            for (const QString& p : paths)
                if (!named.contains(p))
                    named.insert(p, QFileInfo(file).fileName());
        }
    }
    QVERIFY2(named.size() > 40, "the scan found the GUI's resource paths");
    QStringList missing;
    for (auto n = named.cbegin(); n != named.cend(); ++n) {
        if (!QFile::exists(n.key())) {
            missing << n.key() + " (" + n.value() + ")";
            continue;
        }
        const QString suffix = QFileInfo(n.key()).suffix();
        if (suffix == "png" || suffix == "gif") {
            QImageReader reader(n.key());
            if (reader.read().isNull())
                missing << n.key() + " does not load: " + reader.errorString();
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
