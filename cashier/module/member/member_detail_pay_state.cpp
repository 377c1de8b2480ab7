#include "module/member/member_detail_pay_state.h"

#include "pub/constants/flag_codes.h"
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
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

#include <QPointer>

namespace {


// The opening of the dialog being built.
MemberDetailPayState::Opening &pendingPayOpening()
{
    static MemberDetailPayState::Opening opening;
    return opening;
}

QVariant payDialogFlag(const std::optional<bool> &flag) { return flag ? QVariant(*flag) : QVariant(); }

} // namespace

void MemberDetailPayState::show(Opening opening)
{
    DialogArgs args;
    args.values = {{QStringLiteral("autoFinishOrder"), opening.autoFinishOrder}};
    pendingPayOpening() = std::move(opening);
    DialogUtils::showMemberMemberDetailPayDialog(std::move(args));
}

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
    logic->reSet();
    logic->tableId = _opening.tableId;
    logic->entity = _opening.entity;
    logic->selectCouponEntity = _opening.selectCouponEntity;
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
    auto text = [](const std::optional<QString> &s) { return s && !s->isEmpty() ? *s : QStringLiteral("--"); };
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
    return !logic->couponList.isEmpty() && info && info->cardType == MemberCardType::realName && !_opening.orderFastFoodPay;
}

QString MemberDetailPayState::remainMoneyText() const
{
    return CurrencySymbol::instance().getMoneyStr(benefits()->remainMoney);
}

QVariant MemberDetailPayState::isFromQuickMealValue() const { return payDialogFlag(_opening.isFromQuickMeal); }
QVariant MemberDetailPayState::orderFastFoodPayValue() const { return payDialogFlag(_opening.orderFastFoodPay); }

void MemberDetailPayState::logout()
{
    Q_EMIT closeRequested();
    if (_opening.orderFastFoodPay.value_or(false))
        return;
    MemberInformationLogic *members = MemberInformationLogic::to();
    const MemberBenefitsLogic::Sale sale = MemberBenefitsLogic::saleOf(_opening.isFromQuickMeal, std::nullopt);
    MemberSaleCalls *port = MemberBenefitsLogic::portOf(sale);
    if (sale != MemberBenefitsLogic::Sale::dineIn)
        members->setDetailMemberEntity();
    if (port) {
        if (sale == MemberBenefitsLogic::Sale::quickMeal)
            port->updateTel(std::nullopt, std::nullopt, std::nullopt);
        else
            port->loginOrOutMember();
    }
    Q_EMIT members->changed();
}

void MemberDetailPayState::cancel() { cancelDialog(); }

QCoro::Task<> MemberDetailPayState::cancelDialog()
{
    MemberBenefitsLogic *logic = benefits();
    if (!logic->isMemberDiscountRuleSufficient()) {
        Q_EMIT closeRequested();
        co_return;
    }
    QPointer<MemberDetailPayState> self(this);
    const std::optional<bool> quickMeal = _opening.isFromQuickMeal;
    const bool leave = co_await DialogUtils::showCancelDialog(Messages::text("memberDiscountNotSatisfiedToast"),
                                                              Messages::text("queRen"), Messages::text("memberPayment"),
                                                              Messages::text("cancel"));
    if (!leave || !self)
        co_return;
    co_await logic->changeUseVipBenefits(false, quickMeal);
    if (self)
        Q_EMIT closeRequested();
}

void MemberDetailPayState::confirm() { confirmPayment(); }

QCoro::Task<> MemberDetailPayState::confirmPayment()
{
    const Opening opening = _opening;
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
    if ((!logic->usePay() && !logic->useDiscountable()) || (!logic->useDiscountable() && logic->payAmount == 0)) {
        Q_EMIT closeRequested();
        co_return;
    }
    const std::optional<PayTypeInfo> memberMethod = ShopManager::instance().getMemberInfo();
    if (!memberMethod) {
        AppToast::showToastCenter(Messages::text("set_vip_pay"));
        co_return;
    }
    PayTypeInfo method = memberMethod->copyWith();
    method.autoFinishOrder = opening.autoFinishOrder;
    // Read before the dialog goes: the payment runs on the selling screen.
    const bool points = logic->useDiscountable();
    const qint64 balanceAmount = points ? logic->getPayAmt() : logic->payAmount;
    const qint64 scoreToAmt = logic->scoreToAmt();
    const qint64 useScore = logic->useScore();
    Q_EMIT closeRequested();
    const MemberBenefitsLogic::Sale sale = MemberBenefitsLogic::saleOf(opening.isFromQuickMeal, opening.orderFastFoodPay);
    MemberSaleCalls *port = MemberBenefitsLogic::portOf(sale);
    if (!port)
        co_return;
    if (sale == MemberBenefitsLogic::Sale::payFirst || sale == MemberBenefitsLogic::Sale::quickMeal) {
        co_await port->beforeMemberPay();
        port = MemberBenefitsLogic::portOf(sale);
        if (!port)
            co_return;
    }
    if (points)
        port->memberJifenPayRequest(balanceAmount, method, scoreToAmt, useScore);
    else
        port->memberPayRequest(balanceAmount, method);
}

#include "moc_member_detail_pay_state.cpp"
