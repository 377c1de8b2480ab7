#pragma once

#include <QString>

// The server paths of the dine-in (pay after eating) checkout that its tests watch on the fake
// merchant server.
inline const QString previewPath = QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo");
inline const QString payPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
inline const QString listPath = QStringLiteral("shop/tessaryBusi/v1/queryPayList");
inline const QString resultPath = QStringLiteral("shop/tessaryBusi/v1/queryPayResult");
inline const QString discountPath = QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount");
inline const QString finishPostOrderPath = QStringLiteral("shop/tessaryBusi/v1/finishPostOrder");
