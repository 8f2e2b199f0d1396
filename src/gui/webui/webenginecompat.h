#ifndef WEBENGINECOMPAT_H
#define WEBENGINECOMPAT_H

// The few names of the web engine that differ between Qt 5 and Qt 6, in
// one place: the rest of webui/ is written once for both.
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QWebEngineDownloadRequest>
// A download the engine asks about (owned by the profile).
using WebDownload = QWebEngineDownloadRequest;
#else
#include <QWebEngineDownloadItem>
using WebDownload = QWebEngineDownloadItem;
#endif

#endif // WEBENGINECOMPAT_H
