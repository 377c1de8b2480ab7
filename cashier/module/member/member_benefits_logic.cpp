/*
 * Keeps the choices made for a member at checkout: paying from the balance, using points, member
 * prices and a coupon. The public calls take flags that saleOf turns into a kind of sale, and
 * portOf finds the checkout that serves it; amounts due, coupons and price changes go through that
 * port. The due amount feeds the balance payment, the points reduce that payment, and under the
 * sufficient-payment rule the result decides whether member prices apply. Coupons are loaded in
 * pages and may be checked against the goods of the sale. Several steps wait for a reply, so the
 * object is tested through a QPointer before its state is touched again.
 */
#include "module/member/member_benefits_logic.h"

#include "pub/ext/int_formating.h"

#include "module/config/pay_type.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/entity/codes/member_discount_rule.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/member_details_state.h"
#include "module/member/member_information_logic.h"
#include "net/repository/marketing_api.h"
#include "net/repository/member_api.h"
#include "net/repository/voucher_api.h"
#include "pub/entity/member/request_coupon_pre_check.h"
#include "pub/manager/shop_manager.h"
#include "net/repository_hooks.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "pub/entity/member/calculate_member_score_amt.h"
#include "pub/entity/member/list_coupon_entity_member.h"

#include <QPointer>
#include <QTimer>

namespace {

bool benefitsFastFoodMode() { return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood; }

// An undefined or null value from QML becomes nullopt, which keeps "not given" apart from an
// explicit false.
std::optional<bool> benefitsFlag(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toBool();
}

// A strip page holds two cards.
int benefitsPages(int total) { return total <= 0 ? 0 : (total + 1) / 2; }

} // namespace

void MemberBenefitsLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new MemberBenefitsLogic(); });
}

MemberBenefitsLogic *MemberBenefitsLogic::to() { return findPageController<MemberBenefitsLogic>(); }

// Paying an existing order wins over the shop's mode. Otherwise isFromQuickMeal counts only in
// fast food mode; in other modes the sale is dine-in whatever that flag says.
MemberBenefitsLogic::Sale MemberBenefitsLogic::saleOf(std::optional<bool> isFromQuickMeal,
                                                       std::optional<bool> orderFastFoodPay)
{
    if (orderFastFoodPay.value_or(false))
        return Sale::orderPay;
    if (benefitsFastFoodMode())
        return isFromQuickMeal.value_or(false) ? Sale::quickMeal : Sale::payFirst;
    return Sale::dineIn;
}

// The result can be null, and the callers here test for it. It is looked up per use rather than
// stored, since a port can go away with its screen.
MemberSaleCalls *MemberBenefitsLogic::portOf(Sale sale)
{
    switch (sale) {
    case Sale::dineIn: return CheckoutPorts::afterAccountCashier();
    case Sale::payFirst: return CheckoutPorts::advanceBill();
    case Sale::quickMeal: return CheckoutPorts::quickMealCheckout();
    case Sale::orderPay: return CheckoutPorts::orderPay();
    }
    return nullptr;
}

// Gives a starting flag only under the full payment rule; nullopt leaves the matter open. Without
// a port or without goods lines the flag is "0", with at least one line "1".
std::optional<QString> MemberBenefitsLogic::defaultUseMemberFlagOnLogin(std::optional<bool> isFromQuickMeal)
{
    if (MemberConfigNotifier::memberConfigProvider().memberDiscountRule() != MemberDiscountRule::fullPayment)
        return std::nullopt;
    MemberSaleCalls *port = portOf(saleOf(isFromQuickMeal, std::nullopt));
    const bool empty = !port || port->couponGoodsLines().isEmpty();
    return empty ? QStringLiteral("0") : QStringLiteral("1");
}

MemberBenefitsLogic::MemberBenefitsLogic(QObject *parent) : QObject(parent)
{
    // The coupon cards' texts (thresholds, names of kinds) are made in the language of the moment.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &MemberBenefitsLogic::changed);
}

// Balance payment goes back to on and points to off. Nothing is emitted here, so bindings learn of
// the reset with the next changed().
void MemberBenefitsLogic::reSet()
{
    couponList.clear();
    tableId.clear();
    selectCouponEntity.reset();
    _pageIndex = 0;
    _pageCount = 0;
    _couponTotal = 0;
    _usePay = true;
    _useDiscountable = false;
    amountEdited = false;
    payAmount = 0;
    remainMoney = 0;
    _score = 0;
    _maxUseScore = 0;
    _useScore = 0;
    _scoreToAmt = 0;
    _loadedFromServer = 0;
}

QString MemberBenefitsLogic::memberDiscountRule() const
{
    return MemberConfigNotifier::memberConfigProvider().memberDiscountRule();
}

// No member, or a member without a balance, counts as 0, which also caps the balance payment at 0.
qint64 MemberBenefitsLogic::balanceSum() const
{
    const MemberInfo *info = _info();
    return info ? info->balanceSum.value_or(0) : 0;
}

// A member without a phone number is identified by the member id instead; updateMember uses the
// same fallback.
std::optional<QString> MemberBenefitsLogic::_memberPhone() const
{
    const MemberInfo *info = _info();
    if (!info)
        return std::nullopt;
    if (info->tel && !info->tel->isEmpty())
        return info->tel;
    return info->memberId;
}

// Dine-in keeps a member per table, so the flag is read by tableId; the other sales share the one
// current member.
std::optional<QString> MemberBenefitsLogic::_saleMemberFlag(Sale sale)
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    if (sale == Sale::dineIn)
        return members->getDetailMemberEntityByTableId(tableId).useMemberFlag;
    return members->currentMember().useMemberFlag;
}

// ---- amounts ----

qint64 MemberBenefitsLogic::getRemainMoney(std::optional<bool> isFromQuickMeal, std::optional<bool> orderFastFoodPay)
{
    // Besides returning the due amount this stores it in remainMoney, which getPayAmt and the
    // eligibility check read. Without a port the due amount is 0.
    const Sale sale = saleOf(isFromQuickMeal, orderFastFoodPay);
    qint64 due = 0;
    if (MemberSaleCalls *port = portOf(sale)) {
        due = port->getRemainMoney();
        // An unpaid order paid later keeps a negative due (paid more than its amount).
        if (sale != Sale::orderPay && due < 0)
            due = 0;
    }
    remainMoney = due;
    return due;
}

// Sets the balance payment from the due amount, then limits it by the balance, then by zero. With
// 5000 due and a balance of 3000 it becomes 3000. Under the sufficient-payment rule a typed 2000
// stays at 5000 due but drops to 1500 once only 1500 is due; under other rules a typed amount
// gives way to the due amount.
void MemberBenefitsLogic::setPayAmount(std::optional<bool> isFromQuickMeal, std::optional<bool> orderFastFoodPay)
{
    const qint64 due = getRemainMoney(isFromQuickMeal, orderFastFoodPay);
    if (isMemberDiscountRuleSufficient()) {
        // A typed amount is kept while it does not exceed the amount due.
        if (!amountEdited)
            payAmount = due;
        if (due < payAmount)
            payAmount = due;
    } else {
        payAmount = due;
    }
    if (balanceSum() < payAmount)
        payAmount = balanceSum();
    // Needed for an order paid later, whose due amount may be negative.
    if (payAmount < 0)
        payAmount = 0;
    if (_useDiscountable && _usePay)
        _adjustPayAmountByScore();
    Q_EMIT changed();
}

void MemberBenefitsLogic::_adjustPayAmountByScore()
{
    if (!_usePay || !_useDiscountable)
        return;
    // Points are taken off first and the balance covers the rest. With 5000 due and points worth
    // 800 the rest is 4200: a balance of 3000 pays 3000, a balance of 10000 pays 4200. Points that
    // cover everything leave 0.
    const qint64 rest = remainMoney - _scoreToAmt;
    payAmount = rest > 0 ? std::min(rest, balanceSum()) : 0;
}

// Works out the payment without changing payAmount, so switching balance payment off and on loses
// nothing. With points on, an amount that together with them stays below the due amount stands as
// it is; otherwise it is cut. For 5000 due, payAmount 5000 and points worth 800, the sum of 5800
// is too much and 4200 remains if the balance allows it.
qint64 MemberBenefitsLogic::getPayAmt() const
{
    if (!_usePay)
        return 0;
    if (!_useDiscountable)
        return payAmount;
    if (payAmount + _scoreToAmt < remainMoney)
        return payAmount;
    return std::max<qint64>(0, std::min(remainMoney - _scoreToAmt, balanceSum()));
}

QString MemberBenefitsLogic::getPayAmtStr() const
{
    if (!_usePay)
        return QStringLiteral("0");
    return IntFormating::currencyFormatWithDef(getPayAmt());
}

void MemberBenefitsLogic::changeAmount(std::optional<qint64> amount, std::optional<bool> isFromQuickMeal)
{
    // No amount is no edit: amountEdited stays as it was, so setPayAmount may go on following the
    // due amount.
    if (!amount)
        return;
    amountEdited = true;
    // The limits here are zero and the balance; the due amount is applied by setPayAmount.
    payAmount = std::max<qint64>(0, std::min(*amount, balanceSum()));
    _recheckMemberDiscountEligible(isFromQuickMeal);
    Q_EMIT changed();
}

void MemberBenefitsLogic::changeAmountText(const QString &yuan, const QVariant &isFromQuickMeal)
{
    changeAmount(yuanTextToFen(yuan), benefitsFlag(isFromQuickMeal));
}

// ---- switches ----

bool MemberBenefitsLogic::checkMemberDiscountEligible(std::optional<bool> isFromQuickMeal)
{
    // Member prices under the sufficient-payment rule need the balance to settle the whole bill:
    // balance payment on, points off, no row already paid by other means, and a payAmount that
    // covers the due amount. With 5000 due, 4999 fails and 5000 passes; with nothing due and
    // payAmount 0 the answer is false.
    if (!_usePay || _useDiscountable)
        return false;
    MemberSaleCalls *port = portOf(saleOf(isFromQuickMeal, std::nullopt));
    const QList<PayRowsInfo> pays = port ? port->payList() : QList<PayRowsInfo>();
    for (const PayRowsInfo &row : pays)
        if (row.payType != PayTypeCode::memberBalance && row.payStatus == PayStatus::paid)
            return false;
    // Called for its effect on remainMoney, which the comparison below must see up to date.
    getRemainMoney(isFromQuickMeal);
    return payAmount > 0 && payAmount >= remainMoney;
}

// Sets the member price switch when the benefits are first shown. Under the sufficient-payment
// rule it follows from the amounts and is then passed on to the sale; under other rules it comes
// from the port, unless the member already carries a flag.
void MemberBenefitsLogic::fetchUseVipBenefitsStatus(std::optional<bool> isFromQuickMeal)
{
    if (isMemberDiscountRuleSufficient()) {
        setPayAmount(isFromQuickMeal);
        const bool eligible = checkMemberDiscountEligible(isFromQuickMeal);
        useVipBenefits = eligible;
        // After the dialog has been drawn.
        QPointer<MemberBenefitsLogic> self(this);
        QTimer::singleShot(0, this, [self, eligible, isFromQuickMeal] {
            if (!self)
                return;
            if (eligible)
                self->_refreshPreviewForRule2(isFromQuickMeal);
            else
                self->changeUseVipBenefits(false, isFromQuickMeal);
        });
        Q_EMIT changed();
        return;
    }
    const Sale sale = saleOf(isFromQuickMeal, std::nullopt);
    // Tests whether a flag is present, not its value: a stored "0" is a choice too and must not be
    // overwritten by the port's answer.
    if (_saleMemberFlag(sale))
        return;
    MemberSaleCalls *port = portOf(sale);
    useVipBenefits = port && port->isExistVipBenefits();
    // The table's figures depend on the member prices, so they are worked out again once these are
    // known to apply.
    if (sale == Sale::dineIn && *useVipBenefits)
        MemberInformationLogic::recomputeTable(tableId);
    Q_EMIT changed();
}

// Asks the checkout to switch member prices and takes the new state over only when it reports
// success. The points are asked for afterwards in either case, because the amount due may have
// changed with the prices.
QCoro::Task<> MemberBenefitsLogic::changeUseVipBenefits(bool use, std::optional<bool> isFromQuickMeal,
                                                         std::optional<bool> orderFastFoodPay)
{
    QPointer<MemberBenefitsLogic> self(this);
    if (isMemberDiscountRuleSufficient() && use && !checkMemberDiscountEligible(isFromQuickMeal)) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("memberDiscountNotSatisfiedToast")));
        // The value has not changed, but the signal lets a switch already moved by the user read
        // it again and go back.
        Q_EMIT changed();
        co_return;
    }
    const Sale sale = saleOf(isFromQuickMeal, std::nullopt);
    if (MemberSaleCalls *port = portOf(sale)) {
        const bool done = co_await port->userVipBenefits(use);
        if (!self)
            co_return;
        if (done) {
            if (sale == Sale::dineIn)
                MemberInformationLogic::recomputeTable(tableId);
            useVipBenefits = use;
        }
    }
    calculateMemberScoreAmt(isFromQuickMeal, std::nullopt, orderFastFoodPay);
    Q_EMIT changed();
}

// Switching off leaves payAmount alone, since getPayAmt answers 0 while _usePay is false. Under
// the sufficient-payment rule the member prices follow this switch in both directions.
void MemberBenefitsLogic::changeUsePay(bool use, std::optional<bool> isFromQuickMeal,
                                       std::optional<bool> orderFastFoodPay)
{
    _usePay = use;
    if (use) {
        // An amount typed earlier survives switching off and on; only an untouched one is taken
        // from the due amount again.
        if (!amountEdited)
            setPayAmount(isFromQuickMeal, orderFastFoodPay);
        if (_useDiscountable)
            _adjustPayAmountByScore();
    }
    if (isMemberDiscountRuleSufficient()) {
        if (use) {
            const bool eligible = checkMemberDiscountEligible(isFromQuickMeal);
            useVipBenefits = eligible;
            // A sale whose member flag is already yes needs no second request to the checkout.
            if (eligible && _saleMemberFlag(saleOf(isFromQuickMeal, std::nullopt)) != Flag::yes)
                changeUseVipBenefits(true, isFromQuickMeal, orderFastFoodPay);
        } else {
            // Cleared ahead of the request, so the switch shows off without waiting for the
            // checkout's answer.
            useVipBenefits = false;
            changeUseVipBenefits(false, isFromQuickMeal, orderFastFoodPay);
        }
    }
    Q_EMIT changed();
}

void MemberBenefitsLogic::changeUseDiscountable(bool use, std::optional<bool> isFromQuickMeal,
                                                std::optional<bool> orderFastFoodPay)
{
    _useDiscountable = use;
    // Giving up points returns to the full due amount, so a typed amount must no longer hold
    // setPayAmount back. Only then can the balance cover the bill and member prices become
    // possible again.
    if (!use && isMemberDiscountRuleSufficient())
        amountEdited = false;
    setPayAmount(isFromQuickMeal, orderFastFoodPay);
    if (use && _usePay)
        _adjustPayAmountByScore();
    // Under the sufficient-payment rule points and member prices exclude each other: with
    // _useDiscountable on, the check answers false and the member prices are switched off.
    _recheckMemberDiscountEligible(isFromQuickMeal);
    Q_EMIT changed();
}

void MemberBenefitsLogic::switchVipBenefits(bool use, const QVariant &isFromQuickMeal, const QVariant &orderFastFoodPay)
{
    changeUseVipBenefits(use, benefitsFlag(isFromQuickMeal), benefitsFlag(orderFastFoodPay));
}

void MemberBenefitsLogic::switchUsePay(bool use, const QVariant &isFromQuickMeal, const QVariant &orderFastFoodPay)
{
    changeUsePay(use, benefitsFlag(isFromQuickMeal), benefitsFlag(orderFastFoodPay));
}

void MemberBenefitsLogic::switchDiscountable(bool use, const QVariant &isFromQuickMeal,
                                             const QVariant &orderFastFoodPay)
{
    changeUseDiscountable(use, benefitsFlag(isFromQuickMeal), benefitsFlag(orderFastFoodPay));
}

// Brings member prices into line with the amounts after an edit. It acts under the
// sufficient-payment rule alone and passes the result to changeUseVipBenefits, which does not call
// back here, so the two cannot loop.
void MemberBenefitsLogic::_recheckMemberDiscountEligible(std::optional<bool> isFromQuickMeal)
{
    if (!isMemberDiscountRuleSufficient())
        return;
    const bool eligible = checkMemberDiscountEligible(isFromQuickMeal);
    useVipBenefits = eligible;
    // The sale already uses member prices, so the checkout is not asked again.
    if (eligible && _saleMemberFlag(saleOf(isFromQuickMeal, std::nullopt)) == Flag::yes)
        return;
    changeUseVipBenefits(eligible, isFromQuickMeal);
}

// Marks the member as using member prices and then has the checkout work out its amounts anew. The
// flag is stored first so that it is in place when the checkout is called. Dine-in does this
// through the table's member and preOrderInfo, the other sales through the current member and
// updateTel.
QCoro::Task<> MemberBenefitsLogic::_refreshPreviewForRule2(std::optional<bool> isFromQuickMeal)
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    const Sale sale = saleOf(isFromQuickMeal, std::nullopt);
    if (sale == Sale::dineIn) {
        DetailInquiryEntity member = members->getDetailMemberEntityByTableId(tableId);
        // Written only when it differs, which spares a needless update of the table's member.
        if (member.useMemberFlag != Flag::yes) {
            member.useMemberFlag = QStringLiteral("1");
            members->updateEntityList(member, tableId);
        }
        if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
            co_await checkout->preOrderInfo();
        co_return;
    }
    DetailInquiryEntity current = members->currentMember();
    if (current.useMemberFlag != Flag::yes) {
        current.useMemberFlag = QStringLiteral("1");
        members->setDetailMemberEntity(current);
    }
    const MemberInfo *info = _info();
    // Named before the co_await: GCC 12 may destroy a ?: temporary of a co_await expression twice.
    const std::optional<QString> dialCode = info ? info->countryDialCode : std::nullopt;
    const std::optional<QString> name = info ? info->name : std::nullopt;
    if (MemberSaleCalls *port = portOf(sale))
        co_await port->updateTel(dialCode, _memberPhone(), name);
}

// ---- points ----

QCoro::Task<> MemberBenefitsLogic::calculateMemberScoreAmt(std::optional<bool> isFromQuickMeal,
                                                            std::optional<QString> curUseScore,
                                                            std::optional<bool> orderFastFoodPay)
{
    const MemberInfo *info = _info();
    // Without a member id there is nobody to ask about, and the points figures stay as they are.
    if (!info || !info->memberId || info->memberId->isEmpty())
        co_return;
    const QString memberId = *info->memberId;
    const qint64 due = getRemainMoney(isFromQuickMeal, orderFastFoodPay);
    QPointer<MemberBenefitsLogic> self(this);
    const NetResult<CalculateMemberScoreAmt> reply = co_await MemberApi::instance().calculateMemberScoreAmt(
        memberId, QString::number(due), curUseScore);
    // A request without a reply keeps the earlier figures, whereas a reply without data sets all
    // four to 0 below.
    if (!self || !reply)
        co_return;
    const std::optional<MemberScoreCalculate> data = reply->has_value() ? (*reply)->data : std::nullopt;
    _maxUseScore = data ? data->maxUseScore.value_or(0) : 0;
    _useScore = data ? data->useScore.value_or(0) : 0;
    _scoreToAmt = data ? data->scoreToAmt.value_or(0) : 0;
    _score = data ? data->score.value_or(0) : 0;
    // The value of the points may have changed, so the balance payment is fitted to it; the helper
    // does nothing while points are off.
    if (_usePay)
        _adjustPayAmountByScore();
    Q_EMIT changed();
}

// ---- member and coupons ----

QCoro::Task<bool> MemberBenefitsLogic::updateMember(DetailMemberEntity detail, std::optional<bool> isFromQuickMeal,
                                                    std::optional<bool> orderFastFoodPay)
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    DetailInquiryEntity inquiry;
    // The flag already chosen for the current member is carried over; the default is asked for
    // only when there is none, so a new coupon does not undo a choice.
    inquiry.useMemberFlag = members->currentMember().useMemberFlag;
    if (!inquiry.useMemberFlag)
        inquiry.useMemberFlag = defaultUseMemberFlagOnLogin(isFromQuickMeal);
    inquiry.entity = detail;
    const Sale sale = saleOf(isFromQuickMeal, orderFastFoodPay);
    // Paying an existing order writes nothing to a table or cart and counts as done.
    if (sale == Sale::orderPay)
        co_return true;
    const std::optional<MemberInfo> info = detail.data;
    const std::optional<QString> dialCode = info ? info->countryDialCode : std::nullopt;
    const std::optional<QString> name = info ? info->name : std::nullopt;
    const std::optional<QString> phone = info && info->tel && !info->tel->isEmpty()
        ? info->tel
        : (info ? info->memberId : std::nullopt);
    // Copied before the first co_await, so the coupon sent is the one chosen when the call began.
    const std::optional<CouponEntity> coupon = selectCouponEntity;
    QPointer<MemberBenefitsLogic> self(this);
    if (sale == Sale::dineIn) {
        // A deselected coupon tells the bill to drop the one it had.
        const std::optional<QString> mark = coupon ? std::nullopt : std::optional<QString>(QStringLiteral("1"));
        const QString table = tableId;
        // A table that already has a member entry is updated and any other gets a new one; both
        // receive the mark.
        if (members->contains(table))
            members->updateEntityList(inquiry, table, mark);
        else
            members->addEntityList(inquiry, table, mark);
        if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
            co_await checkout->setCouponEntity(coupon, mark, info);
        co_return true;
    }
    MemberSaleCalls *port = portOf(sale);
    if (!port)
        co_return true;
    co_await port->setCouponEntity(coupon, std::nullopt, std::nullopt);
    if (sale == Sale::quickMeal)
        port->clearUnionExcludedActivity();
    // The port may have gone with its screen while the coupon was applied.
    if (MemberSaleCalls *still = portOf(sale))
        co_await still->updateTel(dialCode, phone, name);
    co_return true;
}

// Loads the next part of the member's coupons and appends it to couponList. Before that it may
// take over the coupon already chosen in the sale, so the list and the checkout show the same one.
QCoro::Task<> MemberBenefitsLogic::featApi(std::optional<bool> detail, std::optional<bool> isFromQuickMeal,
                                           std::optional<bool> orderFastFoodPay)
{
    const Sale sale = saleOf(isFromQuickMeal, orderFastFoodPay);
    // Skipped for the details view and whenever orderFastFoodPay is given at all, even as false.
    if (!detail.value_or(false) && !orderFastFoodPay) {
        // In a shop without mixed payment a quick meal reads its coupon from the pay-first port.
        const Sale saleCart = sale == Sale::quickMeal && !ShopManager::instance().isMixedPayShop() ? Sale::payFirst : sale;
        MemberSaleCalls *port = portOf(saleCart);
        // A missing port clears the selection except for dine-in, which keeps the one it has.
        if (port || sale != Sale::dineIn)
            selectCouponEntity = port ? port->selectCouponEntity() : std::nullopt;
    }
    const MemberInfo *info = _info();
    if (info && info->cardType == MemberCardType::anonymous)
        co_return;
    // From the first coupon on; a later call asks for the ones after those already loaded.
    if (_couponTotal > 0 && _loadedFromServer >= _couponTotal)
        _loadedFromServer = 0;
    const qint64 offset = _loadedFromServer;
    const std::optional<QString> dialCode = info ? info->countryDialCode : std::nullopt;
    QPointer<MemberBenefitsLogic> self(this);
    const std::optional<ListCouponEntityMember> page =
        co_await MarketingApi::instance().listCouponEntityByMember(offset, _memberPhone(), dialCode);
    if (!self || !page)
        co_return;
    const std::optional<ListCouponEntityMember::Data> &data = page->data;
    QList<CouponEntity> items = data ? data->items.value_or(QList<CouponEntity>()) : QList<CouponEntity>();
    _couponTotal = data && data->total ? int(*data->total) : 0;
    // Two cards go on a page and an odd one gets its own: 5 coupons make (5 + 1) / 2 = 3 pages.
    _pageCount = benefitsPages(_couponTotal);
    if (offset == 0)
        couponList.clear();
    // Counted before the pre-check replaces the items, because the next offset must count the
    // coupons the server sent and not those left after checking.
    _loadedFromServer = int(offset) + int(items.size());

    QList<RequestCouponPreCheck::Goods> lines;
    if (!orderFastFoodPay)
        if (MemberSaleCalls *port = portOf(sale))
            lines = port->couponGoodsLines();
    // The pre-check needs goods to test against; without goods or coupons the page is shown as it
    // came.
    if (!lines.isEmpty() && !items.isEmpty()) {
        RequestCouponPreCheck request;
        request.goodsList = lines;
        request.couponEntityList = items;
        RepositoryHooks &hooks = RepositoryHooks::instance();
        const std::optional<LoginResponseEntity> login = hooks.loginResponse ? hooks.loginResponse() : std::nullopt;
        request.merchId = login ? login->merchId : std::nullopt;
        request.shopId = login ? login->shopId : std::nullopt;
        const std::optional<CouponPreCheckEntity> checked =
            co_await VoucherApi::instance().couponPreCheck(requestGoodsCalculateToJson(request));
        if (!self)
            co_return;
        // A failed pre-check keeps the unchecked page.
        if (checked)
            items = checked->couponCheckList.value_or(QList<CouponEntity>());
    }
    couponList.append(items);
    Q_EMIT changed();
    // The member controller is signalled as well, so that views bound to it also read the new
    // coupons.
    Q_EMIT MemberInformationLogic::to()->changed();
}

// Works as a toggle: choosing the coupon that is already selected takes it away.
void MemberBenefitsLogic::changeSelectCouponEntity(const std::optional<CouponEntity> &coupon)
{
    if (CouponEntity::sameCoupon(coupon, selectCouponEntity))
        selectCouponEntity.reset();
    else
        selectCouponEntity = coupon;
    Q_EMIT changed();
}

void MemberBenefitsLogic::previousPage()
{
    if (_pageIndex <= 0)
        return;
    --_pageIndex;
    changeOffset();
}

void MemberBenefitsLogic::nextPage() { _nextPage(); }

QCoro::Task<> MemberBenefitsLogic::_nextPage()
{
    QPointer<MemberBenefitsLogic> self(this);
    // Loads more when the next page would begin beyond what is here. With 10 of 25 coupons loaded,
    // page index 3 needs nothing as 2 * 4 = 8, but index 4 gives 10 and fetches first.
    if (couponList.size() < _couponTotal && 2 * (_pageIndex + 1) >= couponList.size()) {
        co_await featApi();
        if (!self)
            co_return;
    }
    // Tested after the load, since featApi may have changed the number of pages.
    if (_pageIndex < _pageCount - 1) {
        ++_pageIndex;
        changeOffset();
    }
}

void MemberBenefitsLogic::tapCoupon(int index, const QVariant &isFromQuickMeal)
{
    _tapCoupon(index, benefitsFlag(isFromQuickMeal));
}

QCoro::Task<> MemberBenefitsLogic::_tapCoupon(int index, std::optional<bool> isFromQuickMeal)
{
    if (index < 0 || index >= couponList.size())
        co_return;
    // A copy, because couponList may be refilled while this coroutine waits.
    const CouponEntity coupon = couponList.at(index);
    // An unusable coupon is never selected. If it carries a message, that is shown together with
    // the rules; otherwise the tap has no effect.
    if (!coupon.isUsable()) {
        if (coupon.msg && !coupon.msg->isEmpty()) {
            AppToast::showToastCenter(*coupon.msg);
            CouponRulesState::show(coupon);
        }
        co_return;
    }
    changeSelectCouponEntity(coupon);
    QPointer<MemberBenefitsLogic> self(this);
    // The selection must be set before this, as updateMember reads it, and the wait lets the
    // coupon reach the checkout before the points and the member price check ask for the amount
    // due.
    co_await updateMember(entity, isFromQuickMeal);
    if (!self)
        co_return;
    calculateMemberScoreAmt(isFromQuickMeal);
    _recheckMemberDiscountEligible(isFromQuickMeal);
}

void MemberBenefitsLogic::openCouponRules(int index)
{
    if (index >= 0 && index < couponList.size())
        CouponRulesState::show(couponList.at(index));
}

QString MemberBenefitsLogic::selectedCouponId() const
{
    return selectCouponEntity ? selectCouponEntity->couponEntityId.value_or(QString()) : QString();
}

// Rows keep the order of couponList, so a row's position is the index that tapCoupon and
// openCouponRules expect.
QVariantList MemberBenefitsLogic::couponRows() const
{
    QVariantList rows;
    for (const CouponEntity &c : couponList)
        rows.append(coupon_rules::cardOf(c));
    return rows;
}

#include "moc_member_benefits_logic.cpp"
