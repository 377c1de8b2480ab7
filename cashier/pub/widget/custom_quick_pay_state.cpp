/*
 * Lays payment methods out as rows of button cells and turns taps into calls on the cart's host. A
 * tap on a method passes the panel's own checks, the host's refusal and the goods check; only then
 * do vouchers, the commission question and the payment follow, in that order. The last button
 * skips the refusal and opens the checkout after the goods check. Hosts and a replacement goods
 * check sit in process-wide slots of plain pointers that own nothing, so an installed object must
 * stay alive until its slot is changed.
 */
#include "pub/widget/custom_quick_pay_state.h"

#include "intl/messages.h"

#include "pub/constants/payment_kinds.h"
#include "pub/constants/payment_method_source.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"
#include "pub/service/check_goods_utils.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "utils/key_board_utils.h"

#include <QVariantMap>

namespace {

// Returns the slot by reference, so one function serves both reading and installing. The two slots
// start null and are independent: setting one leaves the other cart untouched.
QuickPayHost *&quickPayHostSlot(bool isQuickMeal)
{
    static QuickPayHost *payFirst = nullptr;
    static QuickPayHost *fastFood = nullptr;
    return isQuickMeal ? fastFood : payFirst;
}

class ProgramGoodsCheck final : public QuickPayGoodsCheck {
public:
    bool check(bool isQuickMeal) override
    {
        CheckGoodsUtils utils;
        return isQuickMeal ? utils.checkGoodsList() : utils.checkAdvanceGoodsList();
    }
};

QuickPayGoodsCheck *&goodsCheckSlot()
{
    static QuickPayGoodsCheck *check = nullptr;
    return check;
}

QuickPayHost *quickPayHostOrLog(bool isQuickMeal)
{
    QuickPayHost *host = QuickPayHost::installed(isQuickMeal);
    if (!host)
        UnsetSeamLog::once(isQuickMeal ? QStringLiteral("QuickPayHost.fastFood") : QStringLiteral("QuickPayHost.payFirst"));
    return host;
}

// A cart whose total is not read pays nothing: the tap says why and goes no further.
bool quickPayRefused(bool isQuickMeal)
{
    const QuickPayHost *host = QuickPayHost::installed(isQuickMeal);
    // No host counts as no refusal, so the tap still reaches the goods check before the missing
    // host is logged.
    if (!host || !host->refusesPayment())
        return false;
    QuickPayHost::writeLog(QStringLiteral("合计未算出, 不支付"));
    return true;
}

} // namespace

QuickPayHost *QuickPayHost::installed(bool isQuickMeal) { return quickPayHostSlot(isQuickMeal); }
void QuickPayHost::installPayFirst(QuickPayHost *host) { quickPayHostSlot(false) = host; }
void QuickPayHost::installFastFood(QuickPayHost *host) { quickPayHostSlot(true) = host; }
void QuickPayHost::writeLog(const QString &text) { LogWork::writeLog(QStringLiteral("[快捷支付] ") + text, LogErrorType::payLog); }

QuickPayGoodsCheck &QuickPayGoodsCheck::current()
{
    static ProgramGoodsCheck program;
    // The slot is read at each call, so installing null brings the built-in check back.
    return goodsCheckSlot() ? *goodsCheckSlot() : program;
}
void QuickPayGoodsCheck::install(QuickPayGoodsCheck *check) { goodsCheckSlot() = check; }

QString QuickPayItemRules::getLocalImager(const PayTypeInfo &method)
{
    static const QString custom = QStringLiteral("assets/images/pay_type_custom_icon.png");
    if (method.source == PaymentMethodSource::custom)
        return custom;
    const QString path = PaymentKinds::icon(method.paymentType.value_or(QString()));
    // A type for which no icon path is found shares the custom icon, so the cell still gets a
    // path.
    return path.isEmpty() ? custom : path;
}

quint32 QuickPayItemRules::getLocalColor(const PayTypeInfo &method) { return method.quickPayColor(); }

QString QuickPayItemRules::label(const PayTypeInfo &method)
{
    const auto &cash = CommonDataManager::instance().state().cashPayType;
    // cash.id is tested first: while no cash method is known, a method that has no id either would
    // otherwise match and read as cash.
    if (cash.id && method.id == cash.id)
        return Messages::text(QStringLiteral("hc_xian_jin_t__good"));
    return method.paymentName.value_or(QString());
}

CustomQuickPayState::CustomQuickPayState(QObject *parent) : QObject(parent) {}

// Unlike the setters below, this signals even for an equal list. It does not end following: the
// next stateChanged replaces the list given here.
void CustomQuickPayState::setPayTypeList(QList<PayTypeInfo> list)
{
    _list = std::move(list);
    Q_EMIT changed();
}

#define CASHIER_QUICK_PAY_SETTER(name, member)                                                                      \
    void CustomQuickPayState::name(decltype(member) value)                                                         \
    {                                                                                                              \
        if (member == value)                                                                                       \
            return;                                                                                                \
        member = value;                                                                                            \
        Q_EMIT changed();                                                                                          \
    }
CASHIER_QUICK_PAY_SETTER(setEnabled, _enabled)
CASHIER_QUICK_PAY_SETTER(setIsQuickMeal, _isQuickMeal)
CASHIER_QUICK_PAY_SETTER(setShowTips, _showTips)
CASHIER_QUICK_PAY_SETTER(setPanelWidth, _panelWidth)
CASHIER_QUICK_PAY_SETTER(setItemHeight, _itemHeight)
#undef CASHIER_QUICK_PAY_SETTER

void CustomQuickPayState::setFollowsQuickPaymentList(bool on)
{
    if (_follows == on)
        return;
    _follows = on;
    // Turning following off ends the connection but keeps the list shown last. When turning it on
    // there is no live connection and this does nothing.
    QObject::disconnect(_followConnection);
    if (on) {
        QuickPayQuickPaymentListNotifier &notifier = QuickPayQuickPaymentListNotifier::instance();
        _followConnection = connect(&notifier, &QuickPayQuickPaymentListNotifier::stateChanged, this,
                                    [this] { setPayTypeList(QuickPayQuickPaymentListNotifier::shownList()); });
        // Assigned directly, since the signal below covers both the list and the flag.
        _list = QuickPayQuickPaymentListNotifier::shownList();
    }
    Q_EMIT changed();
}

// Three methods give one row of 3 plus the last button; four give rows of 3 and 1 plus last; six
// give 3 and 3 plus last; seven give 4 and 3 plus last.
QVariantList CustomQuickPayState::rows() const
{
    const qsizetype n = _list.size();
    // One row below four methods; else the first three (four above six) and then the rest.
    const qsizetype firstRow = n < 4 ? n : (n > 6 ? 4 : 3);
    const bool small = qFuzzyCompare(_itemHeight, qreal(39));
    const auto methodCell = [&](qsizetype i) {
        const PayTypeInfo &m = _list.at(i);
        // The colour is padded to eight hex digits, so 0x00FF8000 becomes #00ff8000 and alpha
        // stays in front.
        return QVariantMap{{QStringLiteral("last"), false},
                           {QStringLiteral("index"), int(i)},
                           {QStringLiteral("label"), QuickPayItemRules::label(m)},
                           {QStringLiteral("icon"), QuickPayItemRules::getLocalImager(m)},
                           {QStringLiteral("color"), QStringLiteral("#%1").arg(QuickPayItemRules::getLocalColor(m), 8, 16, QLatin1Char('0'))},
                           {QStringLiteral("small"), small}};
    };
    QVariantList first, second;
    for (qsizetype i = 0; i < firstRow; ++i)
        first << methodCell(i);
    for (qsizetype i = firstRow; i < n; ++i)
        second << methodCell(i);
    QVariantList &lastRow = n < 4 ? first : second;
    // The row is empty here only without methods, as a second row holds at least one. The index -1
    // is one that tapMethod() rejects.
    lastRow << QVariantMap{{QStringLiteral("last"), true},
                           {QStringLiteral("index"), -1},
                           {QStringLiteral("label"), lastRow.isEmpty() ? QStringLiteral("goToPay") : QStringLiteral("more")},
                           {QStringLiteral("small"), small}};
    // Each row goes in as one QVariant holding its cells. A braced QVariantList{first} is not that:
    // compilers that treat a one-element list of the same type as a copy (clang) give the cells.
    QVariantList out;
    out << QVariant(first);
    if (n >= 4)
        out << QVariant(second);
    return out;
}

void CustomQuickPayState::tapMethod(int index)
{
    if (!_enabled || index < 0 || index >= _list.size())
        return;
    if (quickPayRefused(_isQuickMeal))
        return;
    KeyBoardUtils::closeKeyBoard();
    // The flag goes on a copy, so the method in the list stays unchanged.
    PayTypeInfo copy = _list.at(index).copyWith();
    copy.autoFinishOrder = true;
    // The task is not awaited: it starts at once and runs on by itself.
    _pay(_isQuickMeal, std::move(copy));
}

// Static, with its arguments taken by value, so that nothing after the co_await touches the panel.
QCoro::Task<> CustomQuickPayState::_pay(bool isQuickMeal, PayTypeInfo method)
{
    if (!QuickPayGoodsCheck::current().check(isQuickMeal))
        co_return;
    QuickPayHost *host = quickPayHostOrLog(isQuickMeal);
    if (!host)
        co_return;
    host->addCouponPay();
    co_await host->selectCommission();
    // The panel may be gone by now; the host is looked up again.
    if (QuickPayHost *still = QuickPayHost::installed(isQuickMeal))
        still->toPay(std::move(method));
}

void CustomQuickPayState::tapLast()
{
    // Opening the checkout pays nothing: its own controls wait for the total.
    if (!_enabled)
        return;
    if (twoRows())
        KeyBoardUtils::closeKeyBoard();
    if (!QuickPayGoodsCheck::current().check(_isQuickMeal))
        return;
    if (QuickPayHost *host = quickPayHostOrLog(_isQuickMeal))
        host->showCheckout();
}

// The goods check reads as unset while the built-in one is at work.
SeamEntries QuickPayHost::seamEntries()
{
    return {{QStringLiteral("QuickPayHost.payFirst"), quickPayHostSlot(false) != nullptr},
            {QStringLiteral("QuickPayHost.fastFood"), quickPayHostSlot(true) != nullptr},
            {QStringLiteral("QuickPayGoodsCheck"), goodsCheckSlot() != nullptr}};
}

#include "moc_custom_quick_pay_state.cpp"
