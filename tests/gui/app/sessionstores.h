#ifndef SESSIONSTORES_H
#define SESSIONSTORES_H

// What the suites of the session model and of the main window share: the
// preferences and stores they start from, damage to stores, what a session
// shows, and the conditions of a full disk.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

#include "app/centralwidget.h"
#include "app/sessionfiles.h"
#include "app/sessionpassworddialog.h"
#include "common/simplecrypt.h"
#include "live/layout.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"
#include "live/videodisplaywidget.h"
#include "preferences/preferences.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "scriptedprompter.h"

namespace {
// Everything written to standard error and every Qt message while it
// lives (the standard error is restored when it goes).
class OutputWatch
{
public:
    OutputWatch()
    {
        std::fflush(stderr);
        saved = ::dup(2);
        std::FILE* file = std::tmpfile();
        capture = file ? ::dup(::fileno(file)) : -1;
        if (file)
            std::fclose(file);
        if (capture >= 0)
            ::dup2(capture, 2);
        messages().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            messages() << text;
        });
    }
    ~OutputWatch()
    {
        qInstallMessageHandler(previous);
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, 2);
            ::close(saved);
        }
        if (capture >= 0)
            ::close(capture);
    }
    // What was written so far, standard error and messages.
    QString text() const
    {
        std::fflush(stderr);
        QByteArray bytes;
        if (capture >= 0) {
            char buffer[4096];
            ::lseek(capture, 0, SEEK_SET);
            ssize_t n;
            while ((n = ::read(capture, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, int(n));
        }
        return QString::fromLocal8Bit(bytes) + messages().join(QLatin1Char('\n'));
    }

private:
    static QStringList& messages()
    {
        static QStringList m;
        return m;
    }
    int saved = -1;
    int capture = -1;
    QtMessageHandler previous = nullptr;
};

// While it lives no file of this process may grow past a few bytes, as on
// a full disk; unlike file modes this stops root too.
class FullDisk
{
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

struct Snapshot {
    QStringList recorders;   // "id name ip port user password"
    QStringList tabs;        // "title|cameras"
    int current = -1;
    bool operator==(const Snapshot& o) const
    {
        return recorders == o.recorders && tabs == o.tabs && current == o.current;
    }
};

inline Snapshot snapshot(CentralWidget& central)
{
    Snapshot s;
    DvrTreeWidgetManager* m = central.manager();
    for (int r = 0; r < m->liveTree()->topLevelItemCount(); ++r) {
        const int id = DeviceTreeRows::recorderOfRow(m->liveTree()->topLevelItem(r));
        auto* p = qobject_cast<DvrProxy*>(m->getDvrProxy(id));
        if (!p) {
            s.recorders << QStringLiteral("%1 without proxy").arg(id);
            continue;
        }
        s.recorders << QStringLiteral("%1 [%2] %3 %4 %5 %6")
                           .arg(id)
                           .arg(p->deviceName(), p->ipAddress(), p->port(), p->userName(), p->password());
    }
    VideoDisplayWidget* v = central.liveView();
    for (int i = 0; i < v->count(); ++i) {
        QString entry = QStringLiteral("[%1]|").arg(v->tabText(i));
        if (auto* l = qobject_cast<Layout*>(v->widget(i))) {
            for (int t = 0; t < l->getTileCount(); ++t)
                entry += QString::number(l->getCameraKey(t).toStored()) + QLatin1Char(' ');
        } else {
            entry += QStringLiteral("fixed");
        }
        s.tabs << entry;
    }
    s.current = v->currentIndex();
    return s;
}

inline char* toString(const Snapshot& s)
{
    return qstrdup(qPrintable(s.recorders.join(QLatin1String(" / ")) + QLatin1String(" || ")
                              + s.tabs.join(QLatin1String(" / ")) + QStringLiteral(" || current %1").arg(s.current)));
}
inline void writePrefs(int startupType, bool sessions = true, bool warnUnsaved = true)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                    Preferences::settingsApplication());
    store.clear();
    store.setValue(QStringLiteral("Sessions/sessionsEnabled"), sessions);
    store.setValue(QStringLiteral("Sessions/startupConfigType"), startupType);
    store.setValue(QStringLiteral("Sessions/warnUnsavedOnExit"), warnUnsaved);
    store.setValue(QStringLiteral("Sessions/alwaysSaveOnExit"), false);
    store.sync();
}

// Recorders are made as a session read makes them (with their ids): a new
// one would need a recorder that answers.
// Two recorders and three layouts around the fixed tab, titles that the
// old entry form could not carry.
inline void buildSession(CentralWidget& central)
{
    DvrTreeWidgetManager* m = central.manager();
    m->populateWidget("127.0.0.1", "9001", "admin", "pw1", "Front Door", 1000);
    m->populateWidget("127.0.0.1", "9002", "user", "p%20w", " two  words ", 2000);
    VideoDisplayWidget* v = central.liveView();
    Layout* a = v->createNewTabForCountWithTitle(4, "Front Door", 0, 0);
    a->getTileWidget(0)->streamControl()->displayCamera(CameraKey(1000, 0), m, true, false);
    a->getTileWidget(3)->streamControl()->displayCamera(CameraKey(2000, 3), m, true, false);
    v->createNewTabForCountWithTitle(1, "", 2, 1);   // behind the fixed tab, empty title
    v->setTabText(2, QString());
    Layout* c = v->createNewTabForCountWithTitle(9, "Create New Layout", 3, 0);
    c->getTileWidget(8)->streamControl()->displayCamera(CameraKey(1000, 2), m, false, false);
    v->createNewTabForCountWithTitle(16, "50%20off 100%", 4, 0);
    v->setCurrentIndex(3);
}

// A store as a save writes it, with the built-in key: `recorders`
// recorders (ids 1000, 2000, ...) and the layouts "Front" (current) and
// "Back" before the fixed tab.
inline void writeStore(const QString& file, int recorders = 3)
{
    std::unique_ptr<SimpleCrypt> c(SessionFiles::builtInEncryptionEngine());
    QSettings s(file, QSettings::IniFormat);
    s.clear();
    s.setValue("version", 1);
    s.beginGroup("Devices");
    s.setValue("count", c->encryptToString(QStringLiteral("Count:%1").arg(recorders)));
    for (int r = 0; r < recorders; ++r) {
        s.setValue(QStringLiteral("dvr%1").arg(r),
                   c->encryptToString(QStringLiteral("%1 127.0.0.1 %2 u p NVR%3").arg((r + 1) * 1000).arg(9001 + r).arg(r)));
    }
    s.endGroup();
    s.beginGroup("Layouts");
    s.setValue("count", c->encryptToString("Count:3"));
    s.setValue("titles", c->encryptToString("Titles:percent"));
    s.setValue("layout0", c->encryptToString("Front .i 0 .c 1 .d 2 .ni 4 .nb 0 .t 0 1001 1 -1 2 -1 3 2001 "));
    s.setValue("layout1", c->encryptToString("Back .i 1 .c 0 .d 1 .ni 1 .nb 0 .t 0 3001 "));
    s.setValue("layout2", c->encryptToString("Create%20New%20Layout .i 2 .c 0 "));
    s.endGroup();
}

inline QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    QVERIFY(f.flush());
    // QSettings keeps what it read of a file while the file's size and
    // time stamp stay the same; a byte changed in place within the same
    // millisecond would go unseen. Give every rewrite a time of its own.
    static qint64 stamp = 1000000000;
    QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime));
}

// The copies a damaged default configuration was kept as.
inline QStringList keptCopies()
{
    const QFileInfo store(SessionFiles::defaultConfigPath());
    QStringList found;
    for (const QFileInfo& f : store.dir().entryInfoList({store.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System))
        if (!f.fileName().endsWith(".declined"))
            found << f.absoluteFilePath();
    return found;
}

inline void removeKeptCopies()
{
    for (const QString& f : keptCopies()) {
        QFile::remove(SessionFiles::declinedMark(f));
        if (!QFile::remove(f))
            QDir(f).removeRecursively();
    }
}

inline QStringList tabTitles(CentralWidget& central)
{
    QStringList titles;
    VideoDisplayWidget* v = central.liveView();
    for (int i = 0; i < v->count(); ++i)
        titles << (qobject_cast<Layout*>(v->widget(i)) ? v->tabText(i) : QStringLiteral("+"));
    return titles;
}

inline void fillPassword(ScriptedPrompter& prompter, const QString& password)
{
    prompter.answerDialog([password](QDialog* d) {
        auto* pd = qobject_cast<SessionPasswordDialog*>(d);
        if (!pd || password.isEmpty())
            return int(QDialog::Rejected);
        pd->findChild<QLineEdit*>("passEdit")->setText(password);
        pd->findChild<QLineEdit*>("rePassEdit")->setText(password);
        pd->accept();
        return int(QDialog::Accepted);
    });
}
} // namespace

#endif // SESSIONSTORES_H
