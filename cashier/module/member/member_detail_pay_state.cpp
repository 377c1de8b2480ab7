/*
 * Opens the balance-payment dialog on a member and carries the payment to the selling screen.
 * `show` parks the opening in a static slot, and the constructor copies it and loads it into the
 * app-wide `MemberBenefitsLogic`, which holds the coupons, amounts and points. The getters read
 * that controller, and its `changed` signal is passed on to refresh them. The dialogs for points,
 * amount and recharge are coroutines that copy what they need before waiting, because this object
 * can be gone when they resume. `confirmPayment` reads the amounts, closes the dialog and hands
 * them to the port of the sale.
 */
#include "module/member/member_detail_pay_state.h"

#include "module/config/pay_type.h"
#include "module/member/member_details_state.h"
#include "module/member/member_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/member_benefit_type.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/check_goods_utils.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

#include <QPointer>

namespace {


// The opening of the dialog being built.
MemberDetailPayState::Opening &pendingPayOpening()
{
    // A single slot for the whole app: the state's constructor takes only a parent, so the opening
    // has to reach it this way. Each `show` overwrites the previous opening.
    static MemberDetailPayState::Opening opening;
    return opening;
}

// Keeps three states apart for QML: an unset flag becomes an invalid variant, which is undefined
// there, and not false.
QVariant payDialogFlag(const std::optional<bool> &flag) { return flag ? QVariant(*flag) : QVariant(); }

} // namespace

void MemberDetailPayState::show(Opening opening)
{
    MemberDialogs::PayInputs inputs;
    inputs.autoFinishOrder = opening.autoFinishOrder;
    // Must be filled before the dialog is presented, because the state copies the slot while it is
    // being constructed.
    pendingPayOpening() = std::move(opening);
    DialogUtils::present(MemberDialogs::memberDetailPay, inputs);
}

// Fills only the member and the coupon. The table id, the two sale flags and `autoFinishOrder`
// keep their defaults, so a caller that needs them sets them before `show`.
MemberDetailPayState::Opening MemberDetailPayState::openingFor(const DetailInquiryEntity &member,
                                                              const std::optional<CouponEntity> &coupon)
{
    Opening opening;
    if (member.entity)
        opening.entity = *member.entity;
    opening.selectCouponEntity = coupon;
    return opening;
}

MemberDetailPayState::MemberDetailPayState(QObject *parent) : QObject(parent), _opening(pendingPayOpening())
{
    MemberBenefitsLogic *logic = benefits();
    connect(logic, &MemberBenefitsLogic::changed, this, &MemberDetailPayState::changed);
    // The balance shown is the sale's member's, read again after a recharge.
    connect(MemberInformationLogic::to(), &MemberInformationLogic::changed, this, &MemberDetailPayState::changed);
    // The controller outlives each dialog, so it is reset before the opening's values are put in;
    // the other order would expose them to the reset.
    logic->reSet();
    logic->tableId = _opening.tableId;
    logic->entity = _opening.entity;
    logic->selectCouponEntity = _opening.selectCouponEntity;
    // The coroutine starts at once and its task is not awaited, so the lines below go on while the
    // coupons are still loading. The table, member and coupon therefore have to be in the
    // controller by now.
    logic->featApi(std::nullopt, _opening.isFromQuickMeal, _opening.orderFastFoodPay);
    logic->setPayAmount(_opening.isFromQuickMeal, _opening.orderFastFoodPay);
    logic->fetchUseVipBenefitsStatus(_opening.isFromQuickMeal);
    logic->calculateMemberScoreAmt(_opening.isFromQuickMeal, std::nullopt, _opening.orderFastFoodPay);
}

MemberBenefitsLogic *MemberDetailPayState::benefits() const { return MemberBenefitsLogic::to(); }

QVariantMap MemberDetailPayState::member() const
{
    const MemberBenefitsLogic *logic = benefits();
    const std::optional<MemberInfo> &info = logic->entity.data;
    // A missing text and an empty one both show as "--", so no field of the card is left blank.
    auto text = [](const std::optional<QString> &s) { return s && !s->isEmpty() ? *s : QStringLiteral("--"); };
    // Without a member record both flags are false, and the card type then reads as the real-name
    // one.
    const bool anonymous = info && info->cardType == MemberCardType::anonymous;
    const bool discountable = info && info->memberLevel && info->memberLevel->discountable == Flag::yes;
    return {
        {QStringLiteral("name"), text(info ? info->name : std::nullopt)},
        {QStringLiteral("tel"), text(info ? info->tel : std::nullopt)},
        {QStringLiteral("cardType"), Messages::text(anonymous ? "vip_anonymous_card" : "vip_real_name_card")},
        {QStringLiteral("level"), text(info ? info->levelName : std::nullopt)},
        {QStringLiteral("cardNo"), text(info ? info->cardNo : std::nullopt)},
        {QStringLiteral("balance"), CurrencySymbol::instance().getMoneyStr(logic->balanceSum())},
        {QStringLiteral("anonymous"), anonymous},
        {QStringLiteral("discountable"), discountable},
    };
}

bool MemberDetailPayState::showCoupons() const
{
    const MemberBenefitsLogic *logic = benefits();
    const std::optional<MemberInfo> &info = logic->entity.data;
    // The flag is tested for being set, not for its value: an opening that carries
    // `orderFastFoodPay` at all shows no coupons, and neither does an anonymous card.
    return !logic->couponList.isEmpty() && info && info->cardType == MemberCardType::realName && !_opening.orderFastFoodPay;
}

QString MemberDetailPayState::remainMoneyText() const
{
    return CurrencySymbol::instance().getMoneyStr(benefits()->remainMoney);
}

QVariant MemberDetailPayState::isFromQuickMealValue() const { return payDialogFlag(_opening.isFromQuickMeal); }
QVariant MemberDetailPayState::orderFastFoodPayValue() const { return payDialogFlag(_opening.orderFastFoodPay); }

// Reads the member from `MemberInformationLogic` and not from the controller's `entity`, which is
// the copy taken at opening. This lets the balance follow a recharge made while the dialog is
// open.
std::optional<qint64> MemberDetailPayState::getBalanceSum() const
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    if (_opening.orderFastFoodPay.value_or(false)
        || ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        const DetailInquiryEntity &current = members->getDetailMemberEntity();
        return current.info() ? current.info()->balanceSum : std::nullopt;
    }
    const MemberSaleCalls *port = MemberBenefitsLogic::portOf(MemberBenefitsLogic::Sale::dineIn);
    // With the dine-in screen closed there is no port, and the look-up is made with an unset table
    // id.
    const std::optional<DetailInquiryEntity> table = members->getMemberEntityByTableId(port ? port->memberTableId() : std::nullopt);
    return table && table->info() ? table->info()->balanceSum : std::nullopt;
}

std::optional<member_pay_view::BenefitRow> MemberDetailPayState::_benefitRow() const
{
    // An unpaid order paid from the order records shows no member benefits.
    if (_opening.orderFastFoodPay)
        return std::nullopt;
    const MemberSaleCalls *port = MemberBenefitsLogic::portOf(MemberBenefitsLogic::saleOf(_opening.isFromQuickMeal, std::nullopt));
    const std::optional<MemberInfo> &info = benefits()->entity.data;
    // A closed selling screen counts as a bill without discounts: the empty list sums to 0, and
    // the row is left out.
    return member_pay_view::getDiscountList(info ? info->memberLevel : std::nullopt,
                                            port ? port->payDiscountEntries() : QList<DiscountInfo>());
}

QString MemberDetailPayState::benefitLabel() const
{
    const std::optional<member_pay_view::BenefitRow> row = _benefitRow();
    return row ? row->label : QString();
}

QString MemberDetailPayState::benefitValue() const
{
    const std::optional<member_pay_view::BenefitRow> row = _benefitRow();
    return row ? row->value : QString();
}

QString MemberDetailPayState::balanceText() const { return CurrencySymbol::instance().getMoneyStr(getBalanceSum()); }

QString MemberDetailPayState::pointsText() const
{
    const MemberBenefitsLogic *logic = benefits();
    // The controller may still hold points while the switch is off; the box shows 0 then, as
    // nothing will be deducted.
    return logic->useDiscountable() ? QString::number(logic->useScore()) : QStringLiteral("0");
}

QString MemberDetailPayState::deductText() const
{
    const MemberBenefitsLogic *logic = benefits();
    // Follows the same switch as the points box, so the two never contradict each other.
    const qint64 deduction = logic->useDiscountable() ? logic->scoreToAmt() : 0;
    return Messages::text(QStringLiteral("jifen_points_deduct"), {CurrencySymbol::instance().getMoneyStr(deduction)});
}

QString MemberDetailPayState::scoreLine() const
{
    const MemberBenefitsLogic *logic = benefits();
    return Messages::text("jifen_current_score") + QString::number(logic->score()) + QStringLiteral(",")
        + Messages::text(QStringLiteral("jifen_max_use_available"), {QString::number(logic->maxUseScore())});
}

void MemberDetailPayState::openPoints() { pointsDialog(); }
void MemberDetailPayState::openBalanceKeypad() { balanceKeypad(); }
void MemberDetailPayState::recharge() { rechargeMember(); }

QCoro::Task<> MemberDetailPayState::pointsDialog()
{
    MemberBenefitsLogic *logic = benefits();
    // The box reacts only while points deduction is switched on.
    if (!logic->useDiscountable())
        co_return;
    // Copied into the coroutine, because the wait below can outlast this object; no member is
    // touched after it.
    const Opening opening = _opening;
    const std::optional<MemberInfo> info = logic->entity.data;
    const std::optional<MemberLevel> level = info ? info->memberLevel : std::nullopt;
    PayOrderJifenInputs inputs;
    // A level without these values, or a member without a level, passes 0 to the dialog.
    inputs.discountAmount = level ? level->discountAmount.value_or(0) : 0;
    inputs.discountBalanceScore = level ? level->discountBalanceScore.value_or(0) : 0;
    inputs.maxUseScore = logic->maxUseScore();
    inputs.memberId = info ? info->memberId.value_or(QString()) : QString();
    inputs.remainMoney = logic->getRemainMoney(opening.isFromQuickMeal, opening.orderFastFoodPay);
    inputs.scoreToAmt = logic->scoreToAmt();
    inputs.useScore = logic->useScore();
    const std::optional<QString> points = co_await DialogUtils::open(PayDialogs::payPoints, std::move(inputs));
    // Leaving the dialog without an answer keeps the points worked out before.
    if (!points || points->isEmpty())
        co_return;
    // The controller is app-wide: the answer is worked out even if this dialog has gone.
    co_await MemberBenefitsLogic::to()->calculateMemberScoreAmt(opening.isFromQuickMeal, points, opening.orderFastFoodPay);
}

QCoro::Task<> MemberDetailPayState::balanceKeypad()
{
    MemberBenefitsLogic *logic = benefits();
    if (!logic->usePay())
        co_return;
    const Opening opening = _opening;
    qint64 due = logic->getRemainMoney(opening.isFromQuickMeal, opening.orderFastFoodPay);
    // The keypad gets what is left for the balance: with 10000 due and points worth 1500,
    // `remainAmount` is 8500. The deduction counts only while points are switched on.
    if (logic->useDiscountable())
        due -= logic->scoreToAmt();
    const std::optional<MemberInfo> info = logic->entity.data;
    PayOrderCrashInputs inputs;
    inputs.title = Messages::text("memberPayment");
    inputs.orderAmount = logic->getPayAmt();
    inputs.remainAmount = due;
    inputs.vipBalanceSum = info ? info->balanceSum.value_or(0) : 0;
    inputs.isVip = true;
    inputs.paymentType = QString(PayTypeCode::memberBalance);
    inputs.memberId = info ? info->memberId.value_or(QString()) : QString();
    const std::optional<qint64> amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
    // Handed on even when the keypad gave no amount: `changeAmount` takes an optional, so the
    // empty case is decided there. The controller is fetched app-wide, as this object may be gone.
    MemberBenefitsLogic::to()->changeAmount(amount, opening.isFromQuickMeal);
}

QCoro::Task<> MemberDetailPayState::rechargeMember()
{
    const MemberBenefitsLogic *logic = benefits();
    // Both ids are copied before the permission query, since the dialog may close and the
    // controller may turn to another member while it waits.
    const QString memberId = logic->entity.data ? logic->entity.data->memberId.value_or(QString()) : QString();
    const QString tableId = _opening.tableId;
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(Messages::text("account_authorization_vipRecharge"),
                                                                              StaffPermissionType::vipRecharge);
    if (!allowed)
        co_return;
    MemberDialogs::RechargeInputs inputs;
    inputs.memberId = memberId;
    inputs.tableId = tableId;
    inputs.isBackOffice = false;
    DialogUtils::present(MemberDialogs::memberRecharge, inputs);
}

void MemberDetailPayState::logout()
{
    Q_EMIT closeRequested();
    // For an unpaid order only the dialog closes; no member is detached from a sale.
    if (_opening.orderFastFoodPay.value_or(false))
        return;
    MemberInformationLogic *members = MemberInformationLogic::to();
    const MemberBenefitsLogic::Sale sale = MemberBenefitsLogic::saleOf(_opening.isFromQuickMeal, std::nullopt);
    MemberSaleCalls *port = MemberBenefitsLogic::portOf(sale);
    // Outside dine-in the sale's member is the current one. At dine-in it belongs to the table, so
    // the current member is left alone here.
    if (sale != MemberBenefitsLogic::Sale::dineIn)
        members->setDetailMemberEntity();
    if (port) {
        // The fast-food screen is told through `updateTel` with all three values unset; the
        // dine-in and pay-first screens through `loginOrOutMember`.
        if (sale == MemberBenefitsLogic::Sale::quickMeal)
            port->updateTel(std::nullopt, std::nullopt, std::nullopt);
        else
            port->loginOrOutMember();
    }
    // Emitted on behalf of the member controller, so that its listeners, this state among them,
    // read the member again.
    Q_EMIT members->changed();
}

void MemberDetailPayState::cancel() { cancelDialog(); }

QCoro::Task<> MemberDetailPayState::cancelDialog()
{
    MemberBenefitsLogic *logic = benefits();
    // Only under the full-payment rule does leaving without paying affect the member benefits, so
    // any other rule closes at once without asking.
    if (!logic->isMemberDiscountRuleSufficient()) {
        Q_EMIT closeRequested();
        co_return;
    }
    QPointer<MemberDetailPayState> self(this);
    const std::optional<bool> quickMeal = _opening.isFromQuickMeal;
    const bool leave = co_await DialogUtils::showCancelDialog(Messages::text("memberDiscountNotSatisfiedToast"),
                                                              Messages::text("determine"), Messages::text("memberPayment"),
                                                              Messages::text("cancel"));
    // Declining keeps the dialog open with the benefits unchanged.
    if (!leave || !self)
        co_return;
    // Waited for before closing, so that the benefits are already switched off when the user is
    // back on the sale. The dialog can vanish during this wait too, hence the second check.
    co_await logic->changeUseVipBenefits(false, quickMeal);
    if (self)
        Q_EMIT closeRequested();
}

void MemberDetailPayState::confirm() { confirmPayment(); }

QCoro::Task<> MemberDetailPayState::confirmPayment()
{
    const Opening opening = _opening;
    // In fast-food mode the goods are checked before the permission is asked for; a failed check
    // ends here with the dialog still open. The fast-food screen and the other sales use different
    // checks.
    if (ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        CheckGoodsUtils check;
        const bool ok = opening.isFromQuickMeal.value_or(false) ? check.checkGoodsList() : check.checkAdvanceGoodsList();
        if (!ok)
            co_return;
    }
    QPointer<MemberDetailPayState> self(this);
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(
        Messages::text("account_authorization_finishOrderVipPay"), StaffPermissionType::finishOrderVipPay);
    if (!allowed || !self)
        co_return;
    MemberBenefitsLogic *logic = benefits();
    // Nothing to pay closes the dialog without a payment: both switches off, or points off with an
    // amount of 0. With points on, an amount of 0 goes on, since the points can carry the payment
    // by themselves.
    if ((!logic->usePay() && !logic->useDiscountable()) || (!logic->useDiscountable() && logic->payAmount == 0)) {
        Q_EMIT closeRequested();
        co_return;
    }
    // A shop without a member payment method cannot take the payment; the toast says so and the
    // dialog stays open.
    const std::optional<PayTypeInfo> memberMethod = ShopManager::instance().getMemberInfo();
    if (!memberMethod) {
        AppToast::showToastCenter(Messages::text("set_vip_pay"));
        co_return;
    }
    // `autoFinishOrder` belongs to this one payment, so it is set on a copy of the shop's method.
    PayTypeInfo method = memberMethod->copyWith();
    method.autoFinishOrder = opening.autoFinishOrder;
    // Read before the dialog goes: the payment runs on the selling screen.
    const bool points = logic->useDiscountable();
    // With points the balance part comes from `getPayAmt`; without them it is the plain
    // `payAmount`, which the check above has found to be other than 0.
    const qint64 balanceAmount = points ? logic->getPayAmt() : logic->payAmount;
    const qint64 scoreToAmt = logic->scoreToAmt();
    const qint64 useScore = logic->useScore();
    Q_EMIT closeRequested();
    // Here the unpaid-order flag is passed on, unlike in `logout`, so such an order is paid
    // through its own port.
    const MemberBenefitsLogic::Sale sale = MemberBenefitsLogic::saleOf(opening.isFromQuickMeal, opening.orderFastFoodPay);
    MemberSaleCalls *port = MemberBenefitsLogic::portOf(sale);
    if (!port)
        co_return;
    if (sale == MemberBenefitsLogic::Sale::payFirst || sale == MemberBenefitsLogic::Sale::quickMeal) {
        co_await port->beforeMemberPay();
        // Fetched again because the selling screen may close during the wait, which would leave
        // the earlier pointer dangling. Dine-in and unpaid orders skip this step and keep the
        // first port.
        port = MemberBenefitsLogic::portOf(sale);
        if (!port)
            co_return;
    }
    // Points and balance travel in one request, so the screen gets both parts of the payment
    // together.
    if (points)
        port->memberJifenPayRequest(balanceAmount, method, scoreToAmt, useScore);
    else
        port->memberPayRequest(balanceAmount, method);
}

namespace member_pay_view {

// Sums only the entries that `isMemberBenefit` accepts, a missing price counting as 0. With member
// entries of 300 and 200 and another discount of 500, the sum is 500 and the value is "-" followed
// by that sum as money.
std::optional<BenefitRow> getDiscountList(const std::optional<MemberLevel> &level, const QList<DiscountInfo> &entries)
{
    qint64 sum = 0;
    for (const DiscountInfo &entry : entries)
        if (MemberBenefitType::isMemberBenefit(entry.discountType.value_or(QString())))
            sum += entry.discountPrice.value_or(0);
    // A sum of 0 or below gives no row, which the getters turn into an empty label and value.
    if (sum < 1)
        return std::nullopt;
    // The level's text goes into the brackets first, and the whole is then put into the colon
    // pattern, so the colon follows the closing bracket wherever the language puts it last.
    return BenefitRow{Messages::text("label_colon").arg(Messages::text("vipDiscount") + QStringLiteral("(") + level_view::benefitText(level)
                                                        + QStringLiteral(")")),
                      QStringLiteral("-") + CurrencySymbol::instance().getMoneyStr(sum)};
}

} // namespace member_pay_view

#include "moc_member_detail_pay_state.cpp"
