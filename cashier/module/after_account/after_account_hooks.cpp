#include "module/after_account/after_account_hooks.h"

#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_member_hooks.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"

namespace {

// The checkout's member entries, answered by the app-wide member controllers.
void installMemberEntries()
{
    AfterAccountMemberHooks &members = AfterAccountMemberHooks::instance();
    members.memberUseFlag = [](const QString &tableId) -> std::optional<QString> {
        return MemberInformationLogic::to()->getDetailMemberEntityByTableId(tableId).useMemberFlag;
    };
    members.memberEntity = [](const QString &tableId) -> std::optional<AfterAccountMemberHooks::TableMember> {
        const std::optional<DetailInquiryEntity> entry =
            MemberInformationLogic::to()->getMemberEntityByTableId(std::optional<QString>(tableId));
        if (!entry || !entry->info())
            return std::nullopt;
        AfterAccountMemberHooks::TableMember member{*entry->info(), std::nullopt};
        if (entry->couponEntity)
            member.coupon = entry->couponEntity->toJson();
        return member;
    };
    members.updateEntityList = [](const QString &tableId, const std::optional<QString> &useMemberFlag) {
        MemberInformationLogic *registry = MemberInformationLogic::to();
        // The same member with the flag the bill was asked with; the stored coupon is dropped,
        // and a table without an entry stays without one.
        DetailInquiryEntity entry = registry->getDetailMemberEntityByTableId(tableId);
        entry.useMemberFlag = useMemberFlag;
        registry->updateEntityList(std::move(entry), tableId);
    };
    members.deleteMemberEntity = [](const QString &tableId) {
        MemberInformationLogic::to()->deleteMemberEntity(std::optional<QString>(tableId));
    };
    members.refreshMemberInformation = [] { Q_EMIT MemberInformationLogic::to()->changed(); };
    members.setMemberBenefitsPayAmount = [] { MemberBenefitsLogic::to()->setPayAmount(); };
}

// The member card, the voucher payment method and the pay-type column's taps land on the open
// checkout's own flows.
void installCheckoutEntries()
{
    AfterAccountPayHooks &pay = AfterAccountPayHooks::instance();
    pay.loginMember = [] {
        if (AfterAccountCashierLogic::isRegistered())
            AfterAccountCashierLogic::to()->loginMember();
    };
    pay.voucherVerification = [](PayTypeInfo method, std::optional<QString> code) {
        if (AfterAccountCashierLogic::isRegistered())
            AfterAccountCashierLogic::to()->voucherVerification(std::move(method), std::move(code));
    };
    pay.discountEntry = [](QString type) {
        if (AfterAccountCashierLogic::isRegistered())
            AfterAccountCashierLogic::to()->payDiscountItemTap(std::move(type));
    };
    pay.activityTap = [](QString activityId) {
        if (AfterAccountCashierLogic::isRegistered())
            AfterAccountCashierLogic::to()->activityTap(std::move(activityId));
    };
}

} // namespace

void AfterAccountHooks::install()
{
    static const bool done = [] {
        ListCashierTableLogic::checkoutTableSource() = []() -> std::shared_ptr<TableInfo> {
            if (!AfterAccountShoppingTrolleyLogic::isRegistered())
                return nullptr;
            return AfterAccountShoppingTrolleyLogic::to()->table();
        };
        OrderMealHooks::instance().resetSplitBillAfterOrder = [](bool resetFlag) {
            AaPayProviders &split = AaPayProviders::instance();
            split.setAaPayGoodsList({});
            if (resetFlag)
                split.setAaPayBillFlag(false);
        };
        // An order cancelled while the checkout is open logs its member out of the checkout, as the
        // member card's logout does: a points payment is revoked first, then the member leaves the
        // table, the bill's voucher goes and the bill is read again without member.
        OrderMealHooks::instance().logoutCheckoutMember = [] {
            if (AfterAccountCashierLogic::isRegistered())
                AfterAccountCashierLogic::to()->loginOrOutMemberTask(true);
        };
        installMemberEntries();
        installCheckoutEntries();
        // The payments' seams whose owners are not built yet answer "no".
        AfterAccountPayHooks::installDefaults();
        return true;
    }();
    Q_UNUSED(done)
}
