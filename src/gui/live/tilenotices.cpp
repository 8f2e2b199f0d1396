#include "live/tilenotices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include <functional>

#include "common/prompter.h"
#include "live/tilestate.h"
#include "live/tileview.h"

namespace {
// Message texts that name recorder values: escaped when Qt would read the
// box's text as rich text.
QString boxText(const QString& pattern, const QStringList& values)
{
    QString plain = pattern;
    for (const QString& v : values)
        plain = plain.arg(v);
    if (!Qt::mightBeRichText(plain))
        return plain;
    QString rich = pattern;
    for (const QString& v : values)
        rich = rich.arg(v.toHtmlEscaped());
    return rich;
}

// Notices waiting or being shown, by cause.
struct PendingNotice {
    QString title;
    std::function<QString(const QStringList&)> text;
    QStringList items;
    // The tiles outlined red, each with its widget to see whether it is still there.
    QList<QPair<QPointer<QWidget>, TileView*>> highlighted;
    bool showing = false;
};
QHash<QString, PendingNotice>& notices()
{
    static QHash<QString, PendingNotice> n;
    return n;
}

// When each cause's notice was last closed: failures of the same wave that
// arrive just after it give no second box.
const qint64 kNoticeQuietMs = 5000;
QHash<QString, qint64>& noticeClosed()
{
    static QHash<QString, qint64> closed;
    return closed;
}
qint64 noticeClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
} // namespace

void TileNotices::notifyOnce(TileView* view, const QString& key, const QString& title, const QString& text,
                             const QString& item, bool highlightRed)
{
    QHash<QString, PendingNotice>& all = notices();
    auto it = all.find(key);
    if (it != all.end()) {
        // The same cause while its notice waits or shows: one box for all.
        if (!it->showing && !item.isEmpty() && !it->items.contains(item))
            it->items << item;
        if (highlightRed && !it->showing) {
            view->temporaryHighlight(true, TILE_HIGHLIGHT_RED);
            it->highlighted << qMakePair(QPointer<QWidget>(view->widget()), view);
        }
        return;
    }
    const auto closed = noticeClosed().constFind(key);
    if (closed != noticeClosed().constEnd() && noticeClock() - closed.value() < kNoticeQuietMs)
        return;
    PendingNotice notice;
    notice.title = title;
    const QString pattern = text;
    notice.text = [pattern](const QStringList& items) {
        return items.isEmpty() ? pattern : boxText(pattern, {items.join(QStringLiteral(", "))});
    };
    if (!item.isEmpty())
        notice.items << item;
    if (highlightRed) {
        view->temporaryHighlight(true, TILE_HIGHLIGHT_RED);
        notice.highlighted << qMakePair(QPointer<QWidget>(view->widget()), view);
    }
    all.insert(key, notice);
    // Raised by a stream's or a recorder's event, at any time: shown once no
    // other box is up; the same cause meanwhile joins this notice.
    Prompter::whenIdle(qApp, [key] {
        auto found = notices().find(key);
        if (found == notices().end())
            return;
        found->showing = true;
        const QString boxTitle = found->title;
        const QString boxBody = found->text(found->items);
        // The quiet time and the end of the red start once the box is dismissed.
        Prompter::instance().ask(nullptr, QMessageBox::Information, boxTitle, boxBody, QMessageBox::Ok,
                                 QMessageBox::Ok, qApp, [key](QMessageBox::StandardButton) {
            const PendingNotice done = notices().take(key);
            noticeClosed().insert(key, noticeClock());
            for (const auto& t : done.highlighted) {
                if (t.first)
                    t.second->temporaryHighlight(false, 0);
            }
        });
    });
}
