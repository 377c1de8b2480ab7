#include "module/after_account/after_account_wiring.h"

#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_dialogs.h"
#include "module/after_account/after_account_member_hooks.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/dine_in_checkout_hooks.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/on_account/on_account_payment.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/widget/navigation/routers.h"

namespace {

// The checkout's member entries, answered by the app-wide member controllers.
void afterAccountMemberEntries()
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
void afterAccountCheckoutEntries()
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

void AfterAccountWiring::installOnAccount()
{
    AfterAccountPayHooks &hooks = AfterAccountPayHooks::instance();
    hooks.chooseOnAccount = [](PayTypeInfo method, qint64 remain,
                               QString tableId) -> QCoro::Task<std::optional<AfterAccountPayHooks::OnAccountChoice>> {
        // Named before the co_await: GCC 12 destroys a temporary made in one arm of a ?: inside a
        // co_await expression twice, which dropped one reference too many from the table's id.
        std::optional<QString> table;
        if (!tableId.isEmpty())
            table = tableId;
        const std::optional<on_account::Choice> choice =
            co_await on_account::choose(on_account::Checkout::dineIn, std::move(method), remain, table);
        if (!choice)
            co_return std::nullopt;
        co_return AfterAccountPayHooks::OnAccountChoice{choice->amount, choice->creditUserId, choice->token};
    };
    hooks.deleteCreditDetailEntity = [](QString tableId) {
        if (SearchOnAccountLogic *logic = SearchOnAccountLogic::find())
            logic->deleteCreditDetailEntity(tableId);
    };
}

void AfterAccountWiring::installDineInJoins()
{
    // The table screen shows the checkout's table.
    ListCashierTableLogic::checkoutTableSource() = []() -> std::shared_ptr<TableInfo> {
        if (!AfterAccountShoppingTrolleyLogic::isRegistered())
            return nullptr;
        return AfterAccountShoppingTrolleyLogic::to()->table();
    };
    DineInCheckoutHooks &dineIn = DineInCheckoutHooks::instance();
    // A new order empties the split bill's goods (and, when asked, turns the split bill off).
    dineIn.resetSplitBillAfterOrder = [](bool resetFlag) {
        AaPayProviders &split = AaPayProviders::instance();
        split.setAaPayGoodsList({});
        if (resetFlag)
            split.setAaPayBillFlag(false);
    };
    // An order cancelled while the checkout is open logs its member out of the checkout, as the
    // member card's logout does: a points payment is revoked first, then the member leaves the
    // table, the bill's voucher goes and the bill is read again without member.
    dineIn.logoutCheckoutMember = [] {
        if (AfterAccountCashierLogic::isRegistered())
            AfterAccountCashierLogic::to()->loginOrOutMemberTask(true);
    };
}

void AfterAccountWiring::registerControllers()
{
    // The dine-in checkout, the split bill and the split bill's checkout share one binding.
    const auto cashier = [] {
        return Routes::binding("AfterAccountCashierBinding",
                               {Routes::c<AfterAccountShoppingTrolleyLogic>(), Routes::c<AfterAccountCashierLogic>(),
                                Routes::c<AccountOperationPanelLogic>(), Routes::c<SearchOnAccountLogic>()});
    };
    Routers::add(Routes::route("/afterAccountCashier", "AfterAccountCashier", cashier()));
    Routers::add(Routes::route("/splitGoodsView", "SplitGoodsView"));
    Routers::add(Routes::route("/aaPayAccountView", "AaPayAccountView", cashier()));
    // The dine-in checkout: its cart, the checkout itself and its operation panel.
    AfterAccountShoppingTrolleyLogic::registerType();
    AfterAccountCashierLogic::registerType();
    AccountOperationPanelLogic::registerType();
    AfterAccountDialogs::add();
}

void AfterAccountWiring::install()
{
    registerControllers();
    afterAccountMemberEntries();
    afterAccountCheckoutEntries();
    // The checkout finds its credit customer through the on-account dialogs and forgets a finished
    // table's customer.
    installOnAccount();
    installDineInJoins();
    // The operation panel's open-shift check and the split bill's split-by-count dialog.
    AfterAccountOperationSeams::install();
    // The deposits' entries are the deposit feature's (earnest_money wiring).
}
