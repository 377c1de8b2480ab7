#pragma once

// The register of the kitchen-display tests: shop "S7", bind-print type "1" (the main cashier),
// and its kitchen-display server listening on loopback at a port the system picks.

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_server.h"
#include "pub/manager/add_device_manager.h"

#include <QCoro/QCoroTask>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <gtest/gtest.h>

// Where the test's kitchen-display server is reached: 127.0.0.1 at the port of its last bind (read
// back from the server, since port 0 lets the system choose a free one), so that nothing else on
// the machine holding 9999 gets in the way. Make one before the server starts.
class KdsEndpoint {
public:
    KdsEndpoint()
    {
        WebSocketServer::setListenAddress(address(), 0);
        _bound = QObject::connect(&WebSocketServer::instance(), &WebSocketServer::bound, &WebSocketServer::instance(),
                                  [this] { _lastPort = WebSocketServer::instance().serverPort(); });
    }
    ~KdsEndpoint() { QObject::disconnect(_bound); }
    KdsEndpoint(const KdsEndpoint &) = delete;
    KdsEndpoint &operator=(const KdsEndpoint &) = delete;

    static QHostAddress address() { return QHostAddress(QHostAddress::LocalHost); }
    // The port the server listens on now, or listened on last (0 before its first bind).
    quint16 port() const
    {
        const quint16 now = WebSocketServer::instance().serverPort();
        return now ? now : _lastPort;
    }

    // For tests of a taken port: `squatter` takes a free port, and the server is told to listen
    // there (and keeps to it when the squatter has gone).
    static bool takeWithSquatter(QTcpServer &squatter)
    {
        if (!squatter.listen(address(), 0))
            return false;
        WebSocketServer::setListenAddress(address(), squatter.serverPort());
        return true;
    }

private:
    QMetaObject::Connection _bound;
    quint16 _lastPort = 0;
};

// Use as ASSERT_NO_FATAL_FAILURE(prepareKdsRegister()).
inline void prepareKdsRegister()
{
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
    AddDeviceManager::instance().bindPrintType = QStringLiteral("1");
}
