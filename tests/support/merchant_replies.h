#pragma once

#include "net/api_client_manager.h"

#include <QNetworkReply>

// The merchant client's requests whose replies the program has not taken yet (sent, or on their
// way back through the network stack's own thread). A test that moves a fake clock against the
// merchant server keeps time still while one is pending, so that no time-out on that clock runs
// out before the answer is in. The replies live under the clients' access managers.
inline int merchantRepliesPending()
{
    int pending = 0;
    for (const QNetworkReply *reply : ApiClientManager::instance().findChildren<QNetworkReply *>())
        if (!reply->isFinished())
            ++pending;
    return pending;
}
