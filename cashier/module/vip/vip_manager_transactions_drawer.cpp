// The member order detail drawer of the transactions tab: the order fetched for a row, what the
// drawer shows of it, and the cancel of a recharge or an import.
#include "module/vip/vip_manager_transactions_logic.h"

#include "intl/messages.h"
#include "module/vip/vip_rows.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/member_api.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/codes/member_order_status.h"
#include "pub/entity/codes/member_transaction_type.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/provider/currency_symbol.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QDateTime>
#include <QTimer>

// Linear search through a small table, compared by the code's text. The answer is a plain look
// name that drawer() passes on as "badge"; a new transaction type needs an entry here as well as
// one in kTypeLabels, which holds the labels and signs.
QString VipManagerTransactionsLogic::badgeOf(const std::optional<QString> &code)
{
    // The type badge's look: each kind its own tint, none for an unknown one.
    const std::pair<QLatin1StringView, const char *> looks[] = {
        {MemberTransactionType::recharge, "green"},          {MemberTransactionType::consumption, "blue"},
        {MemberTransactionType::rechargeCancellation, "orange"}, {MemberTransactionType::consumptionRefund, "grey"},
        {MemberTransactionType::cancelRefund, "grey"},       {MemberTransactionType::memberImport, "violet"},
    };
    // An absent code equals none of the entries, so it falls through to "none" just as an unlisted
    // one does.
    for (const auto &[type, look] : looks)
        if (code == type)
            return QString::fromLatin1(look);
    return QStringLiteral("none");
}

void VipManagerTransactionsLogic::openDetails(int row, QObject *context)
{
    // The index comes from the view, while a refresh may have shortened the list since: with 20
    // rows only 0 to 19 pass, and anything else is dropped without a toast.
    if (row < 0 || row >= _orderList.size())
        return;
    const PageAllOrderEntityItems &item = _orderList.at(row);
    // The fields go by value because the coroutine outlives this call, and a reload may clear the
    // list that `item` refers into. An absent id or type travels as an empty string.
    VipRows::detach(runOpenDetails(item.orderId.value_or(QString()), item.type.value_or(QString()), item.paymentName,
                                    QPointer<QObject>(context)));
}

QCoro::Task<> VipManagerTransactionsLogic::runOpenDetails(QString orderId, QString type,
                                                           std::optional<QString> paymentName,
                                                           QPointer<QObject> context)
{
    // Taken before the first wait: after a co_await this object may be gone, and only the QPointer
    // can tell.
    QPointer<VipManagerTransactionsLogic> self(this);
    const QString id = orderId;
    const QString kind = type;
    const std::optional<QString> payment = paymentName;
    const QPointer<QObject> at = context;
    // getMemberOrder stores the order itself and answers only whether one came, so `_memberOrder`
    // is already the new one here even if the drawer then stays shut.
    const bool found = co_await getMemberOrder(id, kind);
    if (!self)
        co_return;
    // The row's view may have gone meanwhile (the tab or the page left).
    if (!found || !at) {
        AppToast::showToastCenter(Messages::text("vip_failedToObtainOrderDetailsToast"));
        co_return;
    }
    // The payment name comes from the list row, not from the fetched order. It is set only once
    // the order has come, and before updated(), so the drawer opens on values that belong
    // together.
    _detailPaymentName = payment;
    Q_EMIT updated();
    CommonUtils::openEndDrawer(at.data());
}

QCoro::Task<bool> VipManagerTransactionsLogic::getMemberOrder(QString orderId, QString type)
{
    QPointer<VipManagerTransactionsLogic> self(this);
    const std::optional<QString> id = orderId;
    const std::optional<QString> kind = type;
    NetResult<MemberOrderEntity> reply = co_await MemberApi::instance().getMemberOrder(id, kind);
    // The order of the tests matters: first that this object lives, then that the reply succeeded,
    // then that it holds an entity, then that the entity has data. Each dereference relies on the
    // test before it.
    if (!self || !reply || !reply->has_value() || !(**reply).data)
        co_return false;
    _memberOrder = *(**reply).data;
    Q_EMIT updated();
    co_return true;
}

// Two coupons, A with a count of 2 and B without a count, give "A*2 、B*0"; no coupons give an
// empty string.
QString VipManagerTransactionsLogic::getCouponStr() const
{
    QStringList parts;
    if (_memberOrder.coupon)
        for (const MemberOrderEntityData::Coupon &coupon : *_memberOrder.coupon)
            parts << coupon.couponName.value_or(QString()) + QStringLiteral("*")
                         + QString::number(coupon.count.value_or(0));
    return parts.join(QStringLiteral(" 、"));
}

// Compares calendar days in local time, not a span of 24 hours: a time of 23:59 is no longer today
// at 00:01. An absent time is never today.
bool VipManagerTransactionsLogic::isToday(std::optional<qint64> msecs)
{
    if (!msecs)
        return false;
    return QDateTime::fromMSecsSinceEpoch(*msecs).toLocalTime().date() == AppClock::now().toLocalTime().date();
}

bool VipManagerTransactionsLogic::canCancel(const MemberOrderEntityData &order)
{
    const QString type = order.type.value_or(QString());
    if (type == MemberTransactionType::recharge)
        return order.status.value_or(QString()) != MemberOrderStatus::cancelBlocked && isToday(order.updateTime);
    // An import is bound to neither day nor status, only to its amount: 500 paid with no gift
    // gives 500 > 0 and may be cancelled, while 0 and 0 may not.
    if (type == MemberTransactionType::memberImport)
        return order.rechargeActual.value_or(0) + order.rechargePresent.value_or(0) > 0;
    return false;
}

QCoro::Task<bool> VipManagerTransactionsLogic::cancelRecharge()
{
    // The flag is tested and set before the first wait, so a second call made while the permission
    // or shift check is still pending already finds it set.
    if (_cancelling)
        co_return false;
    _cancelling = true;
    Q_EMIT updated();
    QPointer<VipManagerTransactionsLogic> self(this);
    // A copy, since another openDetails may replace `_memberOrder` during the waits; the type test
    // and the request below must concern the same order.
    const MemberOrderEntityData order = _memberOrder;
    const QString title = Messages::text("account_authorization_vipCancelRecharge");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::vipCancelRecharge);
    bool open = false;
    // The shift is asked about only once the right is granted; otherwise `open` stays false and
    // the cancel ends below.
    if (self && granted)
        open = co_await CommonUtils::isOpenShift();
    if (!self)
        co_return false;
    if (!granted || !open) {
        // Each way out on which this object still lives must clear the flag, or later cancels
        // would be turned away at the top.
        _cancelling = false;
        Q_EMIT updated();
        co_return false;
    }
    bool done = false;
    // The two requests name the order by different ids: an import by its `orderId`, everything
    // else by `someoneOrderId`.
    if (order.type.value_or(QString()) == MemberTransactionType::memberImport) {
        const std::optional<QString> orderId = order.orderId.value_or(QString());
        done = co_await MemberApi::instance().cancelImportMemberOrder(orderId);
    } else {
        const std::optional<QString> busiOrderId = order.someoneOrderId.value_or(QString());
        done = co_await OrderRecordApi::instance().vipOrderRefund(busiOrderId);
    }
    // The request has been made, so the answer is true even though this object is gone; no member
    // may be touched here.
    if (!self)
        co_return true;
    _cancelling = false;
    // The list shows the cancel; the totals are not asked again.
    if (done)
        fetchApi(true);
    // Sent whether or not the cancel succeeded, because `cancelling` has changed either way.
    Q_EMIT updated();
    co_return true;
}

void VipManagerTransactionsLogic::cancelFromDrawer(QObject *drawer)
{
    const QPointer<QObject> view(drawer);
    // The lambda is a coroutine, so it takes its data as parameters, which are copied into the
    // coroutine's frame. Captures would live in the temporary lambda object, which is destroyed at
    // the end of this statement, before the waits are over.
    VipRows::detach([](QPointer<VipManagerTransactionsLogic> self, QPointer<QObject> at) -> QCoro::Task<> {
        if (!self)
            co_return;
        // False keeps the drawer open: the right was refused, no shift is open, or another cancel
        // is running.
        const bool close = co_await self->cancelRecharge();
        // After the next frame, while the drawer is still there.
        if (close && at)
            QTimer::singleShot(0, at.data(), [at] {
                // Called by name through the meta-object, so no drawer type is needed here; the
                // object must offer an invokable "close".
                if (at)
                    QMetaObject::invokeMethod(at.data(), "close");
            });
    }(QPointer<VipManagerTransactionsLogic>(this), view));
}

QVariantMap VipManagerTransactionsLogic::drawer() const
{
    const MemberOrderEntityData &order = _memberOrder;
    const QString type = order.type.value_or(QString());
    // Only a cancelled recharge reads negative in the drawer. The list rows follow isNegative
    // instead, which also covers a consumption refund.
    const QString sign = type == MemberTransactionType::rechargeCancellation ? QStringLiteral("-") : QString();
    const QString symbol = CurrencySymbol::instance().symbol();
    // Puts sign, currency symbol and number together in that order. For a cancelled recharge of
    // 500 with a gift of 100, the total is "-", the symbol, then 600 formatted.
    const auto money = [&](qint64 fen) { return sign + symbol + IntFormating::currencyFormatWithDef(fen); };
    const qint64 actual = order.rechargeActual.value_or(0);
    const qint64 present = order.rechargePresent.value_or(0);
    const QString time = VipRows::localTime(order.updateTime);
    // An absent name and an empty one both show as "--".
    const bool hasPayment = _detailPaymentName && !_detailPaymentName->isEmpty();
    const QString cardNo = order.cardNo.value_or(QString());
    // Built anew on each read from the stored order. An unknown type gives an empty label here,
    // not the "--" that getType returns for the rows, and every type but consumption gets the
    // recharge title for its total.
    return {{QStringLiteral("orderId"), order.orderId.value_or(QString())},
            {QStringLiteral("badge"), badgeOf(order.type)},
            {QStringLiteral("typeLabel"), getType(order.type) == QStringLiteral("--") ? QString() : getType(order.type)},
            {QStringLiteral("phone"), QStringLiteral("+") + order.countryDialCode.value_or(QString()) + QStringLiteral(" ")
                                          + StringExt::telAsterisk(order.memberTel)},
            {QStringLiteral("cardNo"), cardNo.isEmpty() ? QStringLiteral("--") : cardNo},
            {QStringLiteral("time"), time},
            {QStringLiteral("operatorName"), order.operatorName.value_or(QString())},
            {QStringLiteral("totalKey"), type == MemberTransactionType::consumption ? QStringLiteral("vip_totalConsumptionAmount")
                                                                                 : QStringLiteral("vip_totalRechargeAmount")},
            {QStringLiteral("total"), money(actual + present)},
            {QStringLiteral("actual"), money(actual)},
            {QStringLiteral("present"), money(present)},
            {QStringLiteral("payment"), hasPayment ? *_detailPaymentName : QStringLiteral("--")},
            {QStringLiteral("coupons"), getCouponStr()},
            {QStringLiteral("score"), QString::number(order.scoreAttain.value_or(0))},
            {QStringLiteral("growth"), QString::number(order.growthAttain.value_or(0))},
            {QStringLiteral("canCancel"), canCancel(order)}};
}
