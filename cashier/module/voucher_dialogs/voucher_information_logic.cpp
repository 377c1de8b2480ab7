/*
 * Carries a voucher from the opened dialog to the payment call of a checkout. The base class reads
 * the inputs, keeps the write-off count within its bounds and formats the texts; the two derived
 * controllers turn the confirmed count into line ids through choose(), cutting a line where
 * needed. Checkouts are reached through CheckoutPorts and looked up again after waits, since one
 * may close meanwhile. The payment steps are coroutines that can outlive the dialog and its
 * controller, so they work on copies of the voucher, pay type, count and handle.
 */
#include "module/voucher_dialogs/voucher_information_logic.h"

#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/config/checkout_rules.h"
#include "module/config/pay_utils.h"
#include "module/member/member_information_logic.h"
#include "module/voucher_dialogs/voucher_line_choice.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QQuickItem>
#include <QRandomGenerator>

using namespace VoucherLineChoice;

namespace {

// The label is a message key: its text fills the first placeholder of label_value, and the
// currency symbol with the amount fills the second. An absent amount is left to the formatter's
// default.
QString moneyLine(const char *label, std::optional<qint64> fen)
{
    return Messages::text("label_value").arg(Messages::text(QString::fromLatin1(label)),
                                             CurrencySymbol::instance().symbol() + QLatin1Char(' ')
                                                 + IntFormating::currencyFormatWithDef(fen));
}

void logVoucher(const QString &text) { LogWork::writeLog(text, LogErrorType::coupon); }

// The checkout that takes a pay-first voucher payment: the shop's configuration decides.
VoucherCheckoutCalls *paymentCheckout()
{
    // Both conditions must hold for the fast-food checkout. The opening's isFromQuickMeal flag
    // plays no part here; it decides in cartCheckout(), so the cart and the payment are picked by
    // separate rules.
    const ShopManager &shop = ShopManager::instance();
    if (shop.isMixedPayShop() && shop._shopBusinessModeType == ShopBusinessModeType::fastFood)
        return CheckoutPorts::quickMealCheckout();
    return CheckoutPorts::advanceBill();
}

// The checkout whose cart and offers the dialog works on.
VoucherCheckoutCalls *cartCheckout(bool fromQuickMeal)
{
    if (fromQuickMeal)
        return CheckoutPorts::quickMealCheckout();
    return CheckoutPorts::advanceBill();
}

// A line without an id adds an empty string, so the result has one entry for each index. The
// indexes must be positions in this same list, as choose() returns them for it.
QStringList idsOf(const QList<GoodsInfo> &lines, const QList<int> &indexes)
{
    QStringList ids;
    for (int i : indexes)
        ids << lines[i].itemId.value_or(QString());
    return ids;
}

} // namespace

// ---- shared ----

QString VoucherInformationLogicBase::jsonTextOf(const QVariant &value)
{
    // recordOf() parses this text when a variant holds neither the record nor text, such as a map
    // coming from QML.
    return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
}

// An invalid value, an empty list and a list without one readable entry all give none, so a list
// that is returned has at least one line. Of three entries with one unreadable, two lines remain
// and the third is logged.
std::optional<QList<GoodsInfo>> VoucherInformationLogicBase::linesOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QList<GoodsInfo> lines;
    if (value.metaType() == QMetaType::fromType<QList<GoodsInfo>>())
        lines = value.value<QList<GoodsInfo>>();
    else
        for (const QVariant &line : value.toList())
            if (std::optional<GoodsInfo> read = recordOf<GoodsInfo>(line))
                lines << *read;
            else
                logVoucher(QStringLiteral("voucher dialog: a goods line could not be read"));
    if (lines.isEmpty())
        return std::nullopt;
    return lines;
}

void VoucherInformationLogicBase::initCounts(Voucher v, PayTypeInfo method, std::optional<QList<GoodsInfo>> goods)
{
    voucher = std::move(v);
    itemInfo = std::move(method);
    goodsList = std::move(goods);
    // isPackageVoucher() reads the voucher member, so the members have to be assigned before the
    // bounds are worked out. The signal comes last and lets the view read the new count and limits
    // together.
    const Bounds b = bounds(voucher.count, voucher.minConsume, isPackageVoucher(), goodsList);
    minCount = b.minCount;
    maxCount = b.maxCount;
    writeOffCount = b.writeOffCount;
    Q_EMIT updated();
}

void VoucherInformationLogicBase::quantityPlus()
{
    // The count moves one step at a time and stops at the bound. With bounds 2 and 5, a tap at 5
    // leaves the count alone and shows the limit message instead of emitting updated().
    if (writeOffCount < maxCount) {
        ++writeOffCount;
        Q_EMIT updated();
    } else {
        AppToast::showToastCenter(Messages::text(QStringLiteral("useNumMaxLimitTips")));
    }
}

void VoucherInformationLogicBase::quantityReduction()
{
    // The lower bound need not be 1: initCounts() takes it from bounds(), which is also given the
    // voucher's minimum consumption.
    if (writeOffCount > minCount) {
        --writeOffCount;
        Q_EMIT updated();
    } else {
        AppToast::showToastCenter(Messages::text(QStringLiteral("useNumLessLimitTips")));
    }
}

QString VoucherInformationLogicBase::titleText() const
{
    return PayUtils::instance().getCouponSourceDes(itemInfo.paymentType.value_or(QString()),
                                                   voucher.couponCode.value_or(QString()));
}
QString VoucherInformationLogicBase::marketPriceText() const { return moneyLine("markrtPrice", voucher.originPrice); }
QString VoucherInformationLogicBase::groupPriceText() const { return moneyLine("groupPrice", voucher.salePrice); }
QString VoucherInformationLogicBase::buyPriceText() const { return moneyLine("buyPrice", voucher.couponBuyPrice); }
QString VoucherInformationLogicBase::limitText() const
{
    return Messages::text(QStringLiteral("useVoucherLimitTips"),
                          {QString::number(minCount), QString::number(maxCount)});
}
// The total follows the count: a deduction price of 1500 with 3 vouchers is formatted from 4500. A
// voucher without that price counts 1 for each.
QString VoucherInformationLogicBase::deductionText() const
{
    return CurrencySymbol::instance().symbol() + QLatin1Char(' ')
        + IntFormating::currencyFormatWithDef(voucher.deductionPrice.value_or(1) * writeOffCount);
}

// Until start() has passed the view here the handle is unset, and closeDialog() then does nothing.
void VoucherInformationLogicBase::keepView(QQuickItem *view) { handle = DialogsQml::handleOf(view); }

void VoucherInformationLogicBase::closeDialog(const QVariant &result)
{
    if (handle.isValid())
        handle.close(result);
}

// ---- pay-first and fast food ----

AdvanceVoucherInformationLogic::AdvanceVoucherInformationLogic(const VoucherDialogs::AdvanceInformationInputs &inputs)
{
    isFromQuickMeal = inputs.isFromQuickMeal;
    const std::optional<CouponPrepareDetail> prepared = recordOf<CouponPrepareDetail>(inputs.couponInfo);
    // An unreadable voucher is logged and the dialog still opens with an empty one. Nothing can be
    // paid with it, because verification() stops when the market price is absent.
    if (!prepared)
        logVoucher(QStringLiteral("AdvanceVoucherInformationDialog: no readable voucher"));
    // linesOf() turns an empty goods list into none, which verification() takes as the caller
    // naming no lines.
    initData(prepared.value_or(CouponPrepareDetail()), recordOf<PayTypeInfo>(inputs.payType).value_or(PayTypeInfo()),
             linesOf(QVariant::fromValue(inputs.goodsList)));
}

void AdvanceVoucherInformationLogic::initData(CouponPrepareDetail prepared, PayTypeInfo method,
                                              std::optional<QList<GoodsInfo>> goods)
{
    // The parameter is moved into the member first, and the fields below are then read from the
    // member. Reading them from the parameter after the move would give unspecified contents.
    detail = std::move(prepared);
    // The values are matched to Voucher by position. Several neighbours share a type, so a changed
    // order in the struct would still compile but mix up the prices.
    Voucher v{detail.title,        detail.originPrice, detail.salePrice, detail.couponBuyPrice, detail.deductionPrice,
              detail.count,        detail.minConsume,  detail.type,      detail.couponCode};
    initCounts(std::move(v), std::move(method), std::move(goods));
}

std::optional<GoodsInfo> AdvanceVoucherInformationLogic::cut(const QString &itemId, qint64 n) const
{
    // The fast-food cart is split here through its line calls, while the pay-first checkout has a
    // split call of its own. Both give the new line, or none when nothing could be cut.
    if (isFromQuickMeal)
        return _quickMealSplit(itemId, n);
    VoucherCheckoutCalls *checkout = cartCheckout(false);
    if (!checkout) {
        logVoucher(QStringLiteral("voucher: no pay-first cart is open to cut a line"));
        return std::nullopt;
    }
    return checkout->voucherSplit(itemId, n);
}

namespace {

// The kinds of offers found on the extra lines, gathered before the dialog closes so that
// conflictThenPay() needs nothing from the controller.
struct ConflictRemoval {
    bool member = false;
    bool wholeOrder = false;
    bool campaign = false;
    QStringList itemUniqueIds;
};

// After the conflict question: drops the offers (no recalculation in between), then pays with a
// recalculation first. Runs after the information dialog closed.
QCoro::Task<> conflictThenPay(CouponPrepareDetail detail, PayTypeInfo itemInfo, qint64 count, QStringList ids,
                              ConflictRemoval removal, bool fromQuickMeal)
{
    // isPartPaid keeps its default of false, so the dialog asks its question instead of showing
    // the notice.
    VoucherDialogs::AdvanceAbnormalInputs question;
    question.detail = detail;
    question.itemInfo = itemInfo;
    const std::optional<bool> go = co_await DialogUtils::open(VoucherDialogs::advanceAbnormal, std::move(question));
    // Closing without an answer and answering no are treated alike: no offer is dropped and
    // nothing is paid.
    if (!go || !*go)
        co_return;
    // Looked up only after the answer, as the checkout may have closed while the question was
    // open.
    VoucherCheckoutCalls *checkout = cartCheckout(fromQuickMeal);
    if (!checkout) {
        logVoucher(QStringLiteral("voucher: the checkout closed before its offers were dropped"));
        co_return;
    }
    // The member controller may not be registered, in which case only the checkout is told. The
    // entity is cleared before the call, so the checkout is updated when the member is already
    // gone.
    if (removal.member) {
        if (auto *member = qobject_cast<MemberInformationLogic *>(
                ControllerRegistry::instance().find(QStringLiteral("MemberInformationLogic"))))
            member->setDetailMemberEntity(std::nullopt);
        checkout->voucherUpdateTel();
    }
    if (removal.wholeOrder)
        checkout->voucherClearOrderDiscount();
    for (const QString &uniqueId : removal.itemUniqueIds)
        checkout->voucherRemoveFavourableByUniqueId(uniqueId);
    if (removal.campaign)
        checkout->voucherClearActId();
    // The final true asks for a recalculation before the payment, because the offers above were
    // dropped without one and the order's amounts must be renewed.
    co_await AdvanceVoucherInformationLogic::_verificationNext(std::move(detail), count, std::move(ids),
                                                               std::move(itemInfo), true);
}

} // namespace

// Works out which lines the vouchers pay for and starts the payment. A package voucher with named
// lines goes through choose(), whose result leads to whole lines, a cut line, or further lines
// after the conflict question; other vouchers pass on the lines as given.
void AdvanceVoucherInformationLogic::verification(bool fromQuickMeal)
{
    if (busy)
        return;
    // A voucher without its market price would be paid at 1 fen apiece.
    if (!detail.originPrice) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("voucherNoOriginPriceTips")));
        logVoucher(QStringLiteral("voucher: no originPrice, nothing paid"));
        return;
    }
    // This method does not reset the flag, since each path below ends by closing the dialog.
    busy = true;
    isFromQuickMeal = fromQuickMeal;
    const qint64 n = writeOffCount;
    // What the steps after the close need, copied: the controller goes with its dialog.
    const CouponPrepareDetail prepared = detail;
    const PayTypeInfo method = itemInfo;
    // The payment task is not awaited: a QCoro task starts at once and runs on when its task
    // object is dropped. It takes its parameters by value, so the dialog can close behind it while
    // it is suspended. The captured references are used only during this call.
    const auto payAndClose = [this, &prepared, &method, n](QStringList ids, bool recalculate) {
        _verificationNext(prepared, n, std::move(ids), method, recalculate);
        closeDialog();
    };
    // For such a voucher the count does not select lines: the ids of all named lines are sent, or
    // an empty list when none were named.
    if (!isPackageVoucher()) {
        QStringList ids;
        for (const GoodsInfo &line : goodsList.value_or(QList<GoodsInfo>()))
            ids << line.itemId.value_or(QString());
        payAndClose(ids, false);
        return;
    }
    if (!goodsList) {
        payAndClose({}, false);
        return;
    }
    const QList<GoodsInfo> lines = *goodsList;
    const Choice choice = choose(lines, n);
    // The direct lines hold exactly the count, so they are paid whole and the cart stays as it
    // was; no recalculation is asked for.
    if (choice.kind == Case::equal) {
        payAndClose(idsOf(lines, choice.direct), false);
        return;
    }
    if (choice.kind == Case::below) {
        QStringList ids = idsOf(lines, choice.walk.taken);
        // When the whole lines taken already add up to the count, no cut is needed. For 4
        // vouchers, two taken lines of 2 units each go straight to payment.
        if (choice.walk.total == n) {
            payAndClose(ids, false);
            return;
        }
        std::optional<GoodsInfo> made;
        if (choice.walk.cut >= 0)
            made = cut(lines[choice.walk.cut].itemId.value_or(QString()), choice.walk.cutUnits);
        // A successful cut has changed the cart, so this payment recalculates first. Without a new
        // line the payment is dropped, since the ids would cover fewer units than the vouchers
        // written off.
        if (made) {
            ids << made->itemId.value_or(QString());
            payAndClose(ids, true);
        } else {
            logVoucher(QStringLiteral("voucher: no line to cut, nothing paid"));
            closeDialog();
        }
        return;
    }
    // More vouchers than the direct lines hold: other lines too, after the conflict question.
    QStringList ids = idsOf(lines, choice.direct);
    // Only the lines added beyond the direct ones are collected here, because theirs are the
    // discounts that the conflict question is about.
    QList<GoodsInfo> chosen;
    for (int i : choice.walk.taken)
        chosen << lines[i];
    if (choice.walk.cut >= 0)
        if (std::optional<GoodsInfo> made =
                cut(lines[choice.walk.cut].itemId.value_or(QString()), choice.walk.cutUnits))
            chosen << *made;
    ConflictRemoval removal;
    for (const GoodsInfo &line : chosen) {
        ids << line.itemId.value_or(QString());
        for (const DiscountInfo &d : line.discountList.value_or(QList<DiscountInfo>())) {
            const QString type = d.discountType.value_or(QString());
            // The tests form a chain, so a discount counts for the first kind it matches. The
            // first three kinds are dropped once for the order and need just a flag, while item
            // discounts are dropped line by line and need the line's unique id.
            if (isMemberBenefit(type))
                removal.member = true;
            else if (CommonUtils::isMarketActivityDiscount(type))
                removal.campaign = true;
            else if (isWholeOrderDiscount(type))
                removal.wholeOrder = true;
            else if (isItemDiscount(type))
                removal.itemUniqueIds << line.uniqueId.value_or(QString());
        }
    }
    // The dialog closes before the question opens. What follows uses local copies and the
    // parameter, not members, as the controller may go with its dialog.
    closeDialog();
    conflictThenPay(prepared, method, n, ids, removal, fromQuickMeal);
}

// Recalculates if asked, submits the order if this is its first payment, and then pays. A failed
// step ends the task before any payment is started.
QCoro::Task<> AdvanceVoucherInformationLogic::_verificationNext(CouponPrepareDetail detail, qint64 count,
                                                                QStringList itemIdList, PayTypeInfo itemInfo,
                                                                bool isNeedOrderView)
{
    const PayType kind = PayUtils::instance().getPayTypeByPaymentType(itemInfo.paymentType.value_or(QString()));
    // The same test as in paymentCheckout(). The two must stay alike, or the log text and the way
    // of waiting below would not fit the checkout that is used.
    const bool fastFood = ShopManager::instance().isMixedPayShop()
        && ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood;
    if (!paymentCheckout()) {
        logVoucher(fastFood ? QStringLiteral("voucher: no fast-food checkout is open")
                            : QStringLiteral("voucher: no pay-first bill is open"));
        co_return;
    }
    if (isNeedOrderView) {
        const bool priced = co_await paymentCheckout()->voucherRecalculate();
        // The port is fetched again after each wait instead of being kept in a variable: a pointer
        // taken before the wait could outlive its checkout.
        if (!priced || !paymentCheckout())
            co_return;
    }
    // The order has to be submitted before its first payment; later payments skip this step and go
    // on with the order as it stands.
    if (paymentCheckout()->voucherIsFirstPayment()) {
        const bool submitted = co_await paymentCheckout()->voucherSubmitOrder(CommissionStaff::id(), CommissionStaff::name());
        if (!submitted || !paymentCheckout())
            co_return;
    }
    VoucherFirstPayArgs args;
    args.couponNum = count;
    args.itemIdList = std::move(itemIdList);
    args.couponInfo = detail;
    args.payType = kind;
    // The market price is charged for each voucher: 5800 with 2 vouchers gives 11600. The fallback
    // of 1 is not reached from verification(), which refuses a voucher without that price.
    const qint64 amount = detail.originPrice.value_or(1) * count;
    if (fastFood) {
        co_await paymentCheckout()->voucherFirstPay(amount, std::move(itemInfo), CommonUtils::requestPayId(),
                                                    std::move(args));
    } else {
        // The counter shows the payment's progress itself; it is not waited for.
        paymentCheckout()->voucherFirstPay(amount, std::move(itemInfo), CommonUtils::requestPayId(), std::move(args));
    }
}

std::optional<GoodsInfo> AdvanceVoucherInformationLogic::_quickMealSplit(const QString &itemId, qint64 n)
{
    VoucherCheckoutCalls *checkout = CheckoutPorts::quickMealCheckout();
    if (!checkout) {
        CheckoutPorts::notWired("quickMealCheckout");
        return std::nullopt;
    }
    const QList<GoodsInfo> lines = checkout->voucherCartLines();
    if (lines.isEmpty())
        return std::nullopt;
    int index = 0;
    // Searching from the end means that the last of several lines with the same id is the one
    // found.
    for (int i = lines.size() - 1; i >= 0; --i)
        if (lines[i].itemId == itemId) {
            index = i;
            break;
        }
    const GoodsInfo &source = lines[index];
    std::optional<GoodsInfo> copy;
    // The new line is rebuilt from the JSON form of the old one, so it starts with the fields that
    // form carries. This comes before the cart is changed: if the copy cannot be read, the old
    // line keeps its units.
    if (auto read = GoodsInfo::fromJson(source.toJson()))
        copy = *read;
    if (!copy)
        return std::nullopt;
    // The units are divided between the two lines: from a line of 5 with n = 2, the old one keeps
    // 3 and the new one gets 2. The total in the cart stays the same.
    checkout->voucherSetLineNum(index, VoucherLineChoice::units(source) - n);
    QRandomGenerator *random = QRandomGenerator::global();
    // The id is one digit from 1 to 9, the time in milliseconds and a number from 0 to 999 without
    // padding. The upper bounds of bounded() are exclusive, so the id does not begin with a zero.
    copy->itemId = QString::number(random->bounded(1, 10)) + QString::number(QDateTime::currentMSecsSinceEpoch())
        + QString::number(random->bounded(0, 1000));
    copy->num = n;
    try {
        checkout->voucherInsertGoodsInfo(index + 1, *copy);
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("Provider action failed: ") + QString::fromUtf8(e.what()), LogErrorType::netError);
    }
    return copy;
}

// ---- dine-in ----

AfterVoucherInformationLogic::AfterVoucherInformationLogic(const VoucherDialogs::AfterInformationInputs &inputs)
{
    couponFirstFlag = inputs.couponFirstFlag;
    const std::optional<AfterCouponPrepareEntity> prepared = recordOf<AfterCouponPrepareEntity>(inputs.prepare);
    // As in the pay-first dialog, an unreadable voucher is logged and replaced by an empty one, so
    // the dialog still opens.
    if (!prepared)
        logVoucher(QStringLiteral("AfterVoucherInformationDialog: no readable voucher"));
    const PayTypeInfo method = recordOf<PayTypeInfo>(inputs.payTypeInfo).value_or(PayTypeInfo());
    // The coupon source is derived from the pay type here and replaces the member's default. pay()
    // later turns it back into the payment kind.
    initData(prepared.value_or(AfterCouponPrepareEntity()), method,
             PayUtils::instance().getCouponSource(method.paymentType.value_or(QString())), linesOf(QVariant::fromValue(inputs.goodsList)));
}

void AfterVoucherInformationLogic::initData(AfterCouponPrepareEntity prepared, PayTypeInfo method, QString source,
                                            std::optional<QList<GoodsInfo>> goods)
{
    detail = std::move(prepared);
    couponSource = std::move(source);
    // Filled by position, as in the pay-first controller, and read from the member because the
    // parameter has been moved from.
    Voucher v{detail.title,        detail.originPrice, detail.salePrice, detail.couponBuyPrice, detail.deductionPrice,
              detail.count,        detail.minConsume,  detail.type,      detail.couponCode};
    initCounts(std::move(v), std::move(method), std::move(goods));
}

void AfterVoucherInformationLogic::confirm()
{
    // In the voucher-first flow the dialog's result is the count and no payment starts. Otherwise
    // the task runs on by itself, and verification() guards against a second tap.
    if (couponFirstFlag)
        verifyCouponFirst();
    else
        verification();
}

QCoro::Task<> AfterVoucherInformationLogic::verification()
{
    if (busy)
        co_return;
    busy = true;
    // The steps may close the dialog, and the controller can be destroyed with it before they
    // return. The guarded pointer then reads null and the flag is left untouched.
    QPointer<AfterVoucherInformationLogic> self(this);
    co_await _verification();
    // A step that stopped early leaves the dialog open for another try.
    if (self)
        busy = false;
}

// Fills the payment request from its arguments alone, so it can run after the controller is gone.
// The checkout is looked up at the time of the call, and without one nothing is paid.
QCoro::Task<> AfterVoucherInformationLogic::pay(AfterCouponPrepareEntity detail, PayTypeInfo itemInfo,
                                                QString couponSource, qint64 count, QStringList itemIdList,
                                                bool isCloseDialog)
{
    AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier();
    if (!checkout) {
        logVoucher(QStringLiteral("voucher: no dine-in checkout is open"));
        co_return;
    }
    VoucherOrderPayArgs args;
    args.couponNum = count;
    args.itemIdList = std::move(itemIdList);
    args.couponInfo = detail.couponInfo.value_or(QString());
    // The payment kind comes from the coupon source here, whereas the pay-first path derives it
    // from the pay type's payment type.
    args.payType = PayUtils::instance().getPayTypeByCouponSource(couponSource);
    args.couponCode = detail.couponCode;
    args.couponType = detail.type;
    args.originPrice = detail.originPrice;
    args.couponCodeList = detail.couponCodeList;
    args.isCloseDialog = isCloseDialog;
    co_await checkout->voucherPostOrderPay(std::move(itemInfo), CommonUtils::requestPayId(), std::move(args));
}

QCoro::Task<> AfterVoucherInformationLogic::verifyCouponNew(QStringList itemIdList, AfterCouponPrepareEntity detail,
                                                            PayTypeInfo itemInfo, QString couponSource, qint64 count,
                                                            DialogHandle dialog)
{
    // The order matters: the dialog goes first, then the bill is read again, and the payment
    // starts when that is done. If no checkout is open the reading is skipped, and pay() logs this
    // and stops.
    if (dialog.isValid())
        dialog.close();
    if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
        co_await checkout->preOrderInfo();
    co_await pay(std::move(detail), std::move(itemInfo), std::move(couponSource), count, std::move(itemIdList), false);
}

// The dine-in steps. Paths that stop before closing the dialog return to verification(), which
// clears the busy flag so that the cashier can try again.
QCoro::Task<> AfterVoucherInformationLogic::_verification()
{
    QPointer<AfterVoucherInformationLogic> self(this);
    // Everything needed after a wait is copied into the coroutine's own locals, including the
    // handle, because the members are gone once the controller is destroyed.
    const qint64 n = writeOffCount;
    const AfterCouponPrepareEntity prepared = detail;
    const PayTypeInfo method = itemInfo;
    const QString source = couponSource;
    const DialogHandle dialog = handle;
    AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier();
    if (!checkout) {
        logVoucher(QStringLiteral("voucher: no dine-in checkout is open"));
        co_return;
    }
    if (!isPackageVoucher()) {
        QStringList ids;
        for (const GoodsInfo &line : goodsList.value_or(QList<GoodsInfo>()))
            ids << line.itemId.value_or(QString());
        bool otherRows = false;
        // One discount row of a type other than w1 is enough to choose the path that closes the
        // dialog and reads the bill again before paying. A bill with no rows, or with w1 rows
        // alone, is paid at once, and the dialog closes afterwards.
        for (const DiscountInfo &row : checkout->billDiscountRows())
            if (row.discountType.value_or(QString()) != QLatin1String("w1"))
                otherRows = true;
        if (otherRows) {
            co_await verifyCouponNew(ids, prepared, method, source, n, dialog);
        } else {
            co_await pay(prepared, method, source, n, ids, false);
            if (dialog.isValid())
                dialog.close();
        }
        co_return;
    }
    // With no lines named there is nothing to choose or cut, so the payment goes out with an empty
    // id list.
    if (!goodsList) {
        co_await pay(prepared, method, source, n, {}, false);
        if (dialog.isValid())
            dialog.close();
        co_return;
    }
    const QList<GoodsInfo> lines = *goodsList;
    // All named lines are searched, not just those the vouchers will end up paying for, because
    // this check runs before choose().
    bool campaign = false;
    bool blocking = false;
    for (const GoodsInfo &line : lines)
        for (const DiscountInfo &d : line.discountList.value_or(QList<DiscountInfo>())) {
            const QString type = d.discountType.value_or(QString());
            if (type == QLatin1String("a21") || type == QLatin1String("a22") || type == QLatin1String("a23"))
                campaign = true;
            if (type == QLatin1String("c1"))
                blocking = true;
        }
    if (campaign) {
        const bool go = co_await DialogUtils::showCancelDialog(
            Messages::text(QStringLiteral("coupon_delete_cancel_title_tips_a21")),
            Messages::text(QStringLiteral("continueWriteOff")), Messages::text(QStringLiteral("discus_conflict_title_tips")),
            Messages::text(QStringLiteral("cancel")));
        // Besides a refusal, a controller that went away during the question also ends the flow.
        if (!go || !self)
            co_return;
    }
    // A c1 discount cannot be overridden here: the cashier gets a notice and the flow ends unpaid.
    // If a line also has one of the a21 to a23 types, that question has already been asked.
    if (blocking) {
        PayDialogs::MessageInputs inputs;
        inputs.message = Messages::text(QStringLiteral("coupon_delete_cancel_title_tips_c1"));
        co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
        co_return;
    }
    // Splits `moved` units off a line on the server; the new line's id, none on failure.
    const auto divide = [](QString itemId, qint64 stay, qint64 moved) -> QCoro::Task<std::optional<QString>> {
        // The lambda captures nothing and takes its arguments by value. A capture would live in
        // the lambda object, not in the coroutine, and could be gone after a wait.
        AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier();
        if (!port)
            co_return std::nullopt;
        const std::optional<QMap<QString, QString>> map = co_await port->dividedOrderGoods(itemId, stay, moved);
        // The answer maps the id of the old line to that of the new one. An answer without the old
        // id counts as a failed split, like no answer at all.
        if (!map || !map->contains(itemId)) {
            logVoucher(QStringLiteral("voucher: the line split has no new line, nothing paid"));
            co_return std::nullopt;
        }
        co_return map->value(itemId);
    };
    const Choice choice = choose(lines, n);
    if (choice.kind == Case::equal) {
        co_await pay(prepared, method, source, n, idsOf(lines, choice.direct), false);
        if (dialog.isValid())
            dialog.close();
        co_return;
    }
    if (choice.kind == Case::below) {
        QStringList ids = idsOf(lines, choice.walk.taken);
        if (choice.walk.total != n) {
            // Whole lines do not reach the count and no line can be cut, so nothing is paid and
            // the dialog stays open.
            if (choice.walk.cut < 0)
                co_return;
            const GoodsInfo &line = lines[choice.walk.cut];
            // The units that stay come first, then those that move: for a line of 5 with cutUnits
            // 2 the call passes 3 and 2, and the new line is the one paid for.
            const std::optional<QString> made = co_await divide(
                line.itemId.value_or(QString()), units(line) - choice.walk.cutUnits, choice.walk.cutUnits);
            if (!made || !self)
                co_return;
            ids << *made;
            // The split changed the order on the server, so the bill is read again before the
            // payment refers to the new line's id.
            if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier())
                co_await port->preOrderInfo();
        }
        co_await pay(prepared, method, source, n, ids, false);
        if (dialog.isValid())
            dialog.close();
        co_return;
    }
    QStringList ids = idsOf(lines, choice.direct);
    QStringList discountIds;
    // The direct lines are already in the id list. The lines added here are the ones searched for
    // item discounts that would have to be revoked.
    for (int i : choice.walk.taken) {
        ids << lines[i].itemId.value_or(QString());
        for (const DiscountInfo &d : lines[i].discountList.value_or(QList<DiscountInfo>()))
            if (isRevocableItemDiscount(d.discountType.value_or(QString())))
                discountIds << d.uniqueId.value_or(QString());
    }
    const std::optional<GoodsInfo> split =
        choice.walk.cut >= 0 ? std::optional<GoodsInfo>(lines[choice.walk.cut]) : std::nullopt;
    const qint64 k = choice.walk.cutUnits;
    const bool splitHasItemDiscount = split && hasDiscount(*split, isRevocableItemDiscount);
    // With a discount to revoke, the rest of the work passes to the conflict dialog. The line has
    // not been split yet at this point, so the question carries the line and the units to move,
    // and its id list lacks the new line.
    if (!discountIds.isEmpty() || splitHasItemDiscount) {
        VoucherDialogs::AfterAbnormalInputs question;
        question.couponSource = source;
        question.detail = prepared;
        question.splitHasItemDiscount = splitHasItemDiscount;
        question.itemIdList = ids;
        question.itemInfo = method;
        question.splitNum = k;
        question.writeOffCount = n;
        question.splitGoods = split;
        question.discountItemIdList = discountIds;
        // The information dialog closes before the question is shown, and only locals are used
        // from here on.
        if (dialog.isValid())
            dialog.close();
        DialogUtils::present(VoucherDialogs::afterAbnormal, question);
        co_return;
    }
    // No discount stands in the way, so the split is made right here. If it fails, or the dialog
    // has gone meanwhile, the flow ends before the payment.
    if (split) {
        const std::optional<QString> made =
            co_await divide(split->itemId.value_or(QString()), units(*split) - k, k);
        if (!made || !self)
            co_return;
        ids << *made;
    }
    // This path pays through verifyCouponNew(), which reads the bill again after closing the
    // dialog, so the split above needs no separate reading.
    co_await verifyCouponNew(ids, prepared, method, source, n, dialog);
}

#include "moc_voucher_information_logic.cpp"
