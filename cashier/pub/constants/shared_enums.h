#pragma once

#include "pub/constants/cashier_type.h"
#include "pub/constants/revoke_type.h"

#include <QString>

#include <array>
#include <optional>

// Small enumerations shared by several screens. The text form of a value is the enumeration's
// name, a point and the value's name ("QueryType.phone").

enum class businessModel { payBefore, payAfter, mixed };
enum class clearTableModel { manual, automatic };
enum class orderType { all, cashier, cashierMini, tsScan, ziyinWM, daodianZQ, mtWM, elmWM, douyinWM, jdWM, zzOrder };
enum class EventType {
    all,
    register_,
    charge,
    consume,
    chargeReturn,
    consumeReturn,
    consumeCancel,
    manual,
    scoreConsume,
    scoreConsumeReturn,
    consumeOrderReverse
};
enum class QueryType { phone, name, cardNo };
enum class DialogStatus { loading, waiting, timeout };
enum class LabelType { singleLine, multiLine };
enum class TimeType { businessAnalysis, other };
enum class Codes { init = 0, sendData = 1, printResult = 2, rootIsolateToken = 3 };

namespace SharedEnums {
QString toString(businessModel v);
QString toString(clearTableModel v);
QString toString(orderType v);
QString toString(EventType v);
QString toString(QueryType v);
QString toString(CashierType v);
QString toString(RevokeType v);
QString toString(DialogStatus v);
QString toString(LabelType v);
QString toString(TimeType v);
QString toString(Codes v);

// Codes of the shop configuration ("1", "2", "3" / "1", "2").
QString code(businessModel v);
QString code(clearTableModel v);
std::optional<businessModel> businessModelFromCode(const QString &code);
std::optional<clearTableModel> clearTableModelFromCode(const QString &code);

// Order sources: the code sent to and read from the server, and the translation key of the name.
QString code(orderType v);
const char *nameKey(orderType v);
std::optional<orderType> orderTypeFromCode(const QString &code);
inline constexpr std::array allOrderTypes{orderType::all,      orderType::cashier, orderType::cashierMini,
                                          orderType::tsScan,   orderType::ziyinWM, orderType::daodianZQ,
                                          orderType::mtWM,     orderType::elmWM,   orderType::douyinWM,
                                          orderType::jdWM,     orderType::zzOrder};
// The value each discount kind carries.
int value(RevokeType v);
} // namespace SharedEnums
