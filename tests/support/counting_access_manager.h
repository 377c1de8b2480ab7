#pragma once

// The program's access manager for the merchant server, counting the replies that are still open.
// The client lets a reply go once it has read it and handed the answer on to the caller, so no
// open reply but those the fake server holds back means every answered request reached its
// handler: a wait on events where a pause of real time would only guess.

#include "net/api_client_manager.h"
#include "net/bare_http_reply.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>

class CountingAccessManager : public HttpAccessManager {
public:
    using HttpAccessManager::HttpAccessManager;

    // Replies made and not yet deleted, over every manager of this kind.
    static int openReplies()
    {
        QList<QPointer<QNetworkReply>> &list = replies();
        list.removeIf([](const QPointer<QNetworkReply> &reply) { return reply.isNull(); });
        return int(list.size());
    }
    // The clients made from now on use counting managers; `false` puts the program's own back.
    static void install(bool on)
    {
        if (!on) {
            ApiClientManager::setNetworkAccessManagerFactory({});
            replies().clear();
            return;
        }
        ApiClientManager::setNetworkAccessManagerFactory(
            [](const QString &, bool) -> QNetworkAccessManager * { return new CountingAccessManager; });
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        QNetworkReply *reply = HttpAccessManager::createRequest(op, request, outgoingData);
        // Watched by a guarded pointer, not a connection: the client disconnects a finished reply
        // from everything before it lets it go.
        replies().append(reply);
        return reply;
    }

private:
    static QList<QPointer<QNetworkReply>> &replies()
    {
        static QList<QPointer<QNetworkReply>> list;
        return list;
    }
};
