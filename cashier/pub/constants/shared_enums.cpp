#include "pub/constants/clear_table_type.h"
#include "pub/constants/shared_enums.h"
#include "pub/constants/shop_type.h"

namespace {
template <std::size_t N>
QString named(const char *type, const std::array<const char *, N> &names, int index)
{
    if (index < 0 || index >= int(N))
        return QString::fromLatin1(type) + QStringLiteral(".unknown");
    return QString::fromLatin1(type) + QLatin1Char('.') + QString::fromLatin1(names[std::size_t(index)]);
}

constexpr std::array<const char *, 11> orderTypeNames{"all",  "cashier", "cashierMini", "tsScan",
                                                      "ziyinWM", "daodianZQ", "mtWM", "elmWM",
                                                      "douyinWM", "jdWM", "zzOrder"};
constexpr std::array<const char *, 11> orderTypeCodes{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a"};
constexpr std::array<const char *, 11> orderTypeKeys{
    QT_TRID_NOOP("quanBu"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_cashier"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_order_box"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_diner_in"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_self_takeaway"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_help_oneself"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_mei_tuan"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_e_le_me"),
    QT_TRID_NOOP("call_food_pick_up_setup_order_source_dou_yin"),
    QT_TRID_NOOP("jd_wm"),
    QT_TRID_NOOP("tessary_zizhi"),
};
} // namespace

namespace SharedEnums {
QString toString(businessModel v)
{
    return named("businessModel", std::array<const char *, 3>{"payBefore", "payAfter", "mixed"}, int(v));
}
QString toString(clearTableModel v)
{
    return named("clearTableModel", std::array<const char *, 2>{"manual", "automatic"}, int(v));
}
QString toString(orderType v) { return named("orderType", orderTypeNames, int(v)); }
QString toString(EventType v)
{
    return named("EventType",
                 std::array<const char *, 11>{"all", "register", "charge", "consume", "chargeReturn", "consumeReturn",
                                              "consumeCancel", "manual", "scoreConsume", "scoreConsumeReturn",
                                              "consumeOrderReverse"},
                 int(v));
}
QString toString(QueryType v) { return named("QueryType", std::array<const char *, 3>{"phone", "name", "cardNo"}, int(v)); }
QString toString(CashierType v)
{
    // Indexed by the enumeration's value, whose position also gives the code; position 2 has no
    // enumerator (the channel "3" that nothing sends).
    return named("CashierType",
                 std::array<const char *, 7>{"cash", "scan", "unknown", "member", "voucher", "onAccount", "ems"}, int(v));
}
QString toString(RevokeType v)
{
    return named("RevokeType",
                 std::array<const char *, 5>{"singleGoodsDiscount", "wholeOrderDiscount", "marketActivity", "coupon",
                                             "handZero"},
                 int(v));
}
QString toString(DialogStatus v)
{
    return named("DialogStatus", std::array<const char *, 3>{"loading", "waiting", "timeout"}, int(v));
}
QString toString(LabelType v) { return named("LabelType", std::array<const char *, 2>{"singleLine", "multiLine"}, int(v)); }
QString toString(TimeType v) { return named("TimeType", std::array<const char *, 2>{"businessAnalysis", "other"}, int(v)); }
QString toString(Codes v)
{
    return named("Codes", std::array<const char *, 4>{"init", "sendData", "printResult", "rootIsolateToken"}, int(v));
}

QString code(businessModel v)
{
    switch (v) {
    case businessModel::payBefore: return ShopType::payFirst;
    case businessModel::payAfter: return ShopType::payAfter;
    case businessModel::mixed: return ShopType::mixed;
    }
    return QString();
}
QString code(clearTableModel v)
{
    return v == clearTableModel::manual ? QString(ClearTableType::manual) : QString(ClearTableType::automatic);
}

std::optional<businessModel> businessModelFromCode(const QString &c)
{
    for (const businessModel v : {businessModel::payBefore, businessModel::payAfter, businessModel::mixed})
        if (c == code(v))
            return v;
    return std::nullopt;
}

std::optional<clearTableModel> clearTableModelFromCode(const QString &c)
{
    for (const clearTableModel v : {clearTableModel::manual, clearTableModel::automatic})
        if (c == code(v))
            return v;
    return std::nullopt;
}

QString code(orderType v) { return QString::fromLatin1(orderTypeCodes[std::size_t(v)]); }
const char *nameKey(orderType v) { return orderTypeKeys[std::size_t(v)]; }

std::optional<orderType> orderTypeFromCode(const QString &c)
{
    for (orderType v : allOrderTypes)
        if (code(v) == c)
            return v;
    return std::nullopt;
}

int value(RevokeType v) { return int(v); }
} // namespace SharedEnums
