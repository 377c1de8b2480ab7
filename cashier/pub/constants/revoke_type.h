#pragma once

#include <QString>

// Kinds of discount a cashier can revoke at checkout; each carries the value sent to the server.
enum class RevokeType { singleGoodsDiscount, wholeOrderDiscount, marketActivity, coupon, handZero };

namespace RevokeTypeValue {
QString value(RevokeType type);
}
