#pragma once

#include "common/reply_limits.h"

#include <QNetworkReply>

namespace Brenlo {

// A port of 0 or below keeps the URL's own.
inline QNetworkRequest requestFor(const QString& address, int port)
{
    QUrl url(address);
    if (port > 0)
        url.setPort(port);
    return reply_limits::request(url);
}

// Frees a reply only when its handler returns. A handler may open a modal dialog, whose event loop
// must not find the reply due for deletion while it is still signalling.
using FinishedReply = QScopedPointer<QNetworkReply, QScopedPointerDeleteLater>;

} // namespace Brenlo
