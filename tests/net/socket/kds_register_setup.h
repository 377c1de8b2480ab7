#pragma once

// The register of the kitchen-display tests: shop "S7", bind-print type "1" (the main cashier),
// and its kitchen-display server listening on the test's claimed loopback address.

#include "loopback_claim.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_server.h"
#include "pub/manager/add_device_manager.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

// Use as ASSERT_NO_FATAL_FAILURE(prepareKdsRegister(claim)).
inline void prepareKdsRegister(const LoopbackClaim &claim)
{
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
    AddDeviceManager::instance().bindPrintType = QStringLiteral("1");
    ASSERT_TRUE(claim.isValid());
    WebSocketServer::setListenAddress(claim.address(), claim.port());
}
