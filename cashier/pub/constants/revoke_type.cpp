#include "pub/constants/revoke_type.h"

QString RevokeTypeValue::value(RevokeType type)
{
    switch (type) {
    case RevokeType::singleGoodsDiscount: return QStringLiteral("singleGoodsDiscount");
    case RevokeType::wholeOrderDiscount: return QStringLiteral("wholeOrderDiscount");
    case RevokeType::marketActivity: return QStringLiteral("marketActivity");
    case RevokeType::coupon: return QStringLiteral("coupon");
    case RevokeType::handZero: return QStringLiteral("handZero");
    }
    return QString();
}
