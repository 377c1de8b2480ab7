#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

// The settings that bind this register to its shop, removed in this order when it is unbound.
const QStringList &shopBindingKeys();
// Removes the shop binding, each removal awaited before the next. The language choice and the
// server base URL stay.
QCoro::Task<> cleanShopData();
