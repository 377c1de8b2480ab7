/*
 * Keeps the shop's remark and reason presets, one list per kind, for the screens that offer them.
 * getRemark asks the shop configuration service, sorts the returned rows into the lists through
 * the table in lists(), then signals every list by name. The object lives in the controller
 * registry, and to() creates it there on first use.
 */
#include "pub/get_logic/local_remark_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "net/repository/shop_config_api.h"

#include <QPointer>

namespace {
constexpr auto localRemarkTypeName = "LocalRemarkLogic";
}

const std::array<LocalRemarkLogic::ListInfo, LocalRemarkLogic::listCount> &LocalRemarkLogic::lists()
{
    // Ties each list to its signal name and the server's remark type. getRemark relies on it both
    // to place rows and to signal, so a kind without an entry is neither filled nor announced.
    static const std::array<ListInfo, listCount> table{{
        {List::wholeRemarkList, "wholeRemarkList", remark_type::orderRemark},
        {List::goodsRemarkList, "goodsRemarkList", remark_type::goodsLineRemark},
        {List::freeReasonList, "freeReasonList", remark_type::freeOrderReason},
        {List::discountReasonList, "discountReasonList", remark_type::discountReason},
        {List::reduceReasonList, "reduceReasonList", remark_type::reductionReason},
        {List::giftReasonList, "giftReasonList", remark_type::giveGoodsReason},
        {List::returnReasonList, "returnReasonList", remark_type::returnGoodsReason},
        {List::cancelReasonList, "cancelReasonList", remark_type::cancelOrderReason},
        {List::refundReasonList, "refundReasonList", remark_type::refundReason},
        {List::reverseReasonList, "reverseReasonList", remark_type::reverseSettlementReason},
    }};
    return table;
}

LocalRemarkLogic::LocalRemarkLogic(QObject *parent) : QObject(parent)
{
    // The built-in reasons are looked up once, at construction, in the language in force then.
    for (const char *key : {"order_cancel_reason0", "order_cancel_reason1", "order_cancel_reason2", "order_cancel_reason3"})
        _builtInCancelReasons.append(ShopRemarks(Messages::text(QString::fromLatin1(key))));
    for (const char *key : {"reverse_reason_modify_goods_info", "reverse_reason_change_payment_type",
                            "reverse_reason_settle_refund_goods"})
        _builtInReverseReasons.append(ShopRemarks(Messages::text(QString::fromLatin1(key)),
                                                  QString::fromLatin1(remark_type::reverseSettlementReason)));
}

void LocalRemarkLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(localRemarkTypeName), [] { return new LocalRemarkLogic(); });
}

LocalRemarkLogic *LocalRemarkLogic::to()
{
    // Registered before put, which names the type and needs its factory to make the object.
    registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(localRemarkTypeName);
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner, false, true);
    return qobject_cast<LocalRemarkLogic *>(registry.find(type));
}

QCoro::Task<> LocalRemarkLogic::getRemark()
{
    // The controller may be destroyed while the request is pending; the guard is then null and the
    // coroutine ends before touching its members.
    QPointer<LocalRemarkLogic> self(this);
    const std::optional<RemarkListEntity> reply = co_await ShopConfigApi::instance().shopRemarkList();
    if (!self)
        co_return;
    // Cleared after the reply, so the old presets stay readable during the request. A failed
    // request therefore leaves every list empty.
    for (QList<ShopRemarks> &list : _lists)
        list.clear();
    if (reply && reply->rows) {
        for (const RemarkListEntityRows &row : *reply->rows) {
            for (const ListInfo &info : lists()) {
                if (row.remarkTypeId != QLatin1String(info.remarkTypeId))
                    continue;
                // A later row of the same type replaces an earlier one.
                if (row.shopRemarks)
                    _lists[static_cast<int>(info.list)] = *row.shopRemarks;
                // A row fills at most one list. One without shopRemarks keeps what an earlier row
                // set, and one of an unknown type matches no entry and is dropped.
                break;
            }
        }
    }
    // Signals go out after all lists are filled, and also after a failed request, so a listener
    // never reads a half-sorted state.
    for (const ListInfo &info : lists())
        Q_EMIT listChanged(QString::fromLatin1(info.name));
}

#include "moc_local_remark_logic.cpp"
