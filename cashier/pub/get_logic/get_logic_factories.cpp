#include "pub/get_logic/get_logic_factories.h"

#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/advance_payment_home/logic/advance_operation_panel_main_logic.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/advance_payment_home/logic/cashier_order_way_logic.h"
#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/advance_payment_home/logic/advance_table_list_logic.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/cashier/label_selector_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/after_payment_home/table/table_search_logic.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "module/cart_dialogs/goods_info_change_list.h"
#include "module/cart_dialogs/return_dishes_dialog_logic.h"
#include "module/cart_dialogs/update_dishes_dialog_logic.h"
#include "module/take_order/take_order_logic.h"
#include "module/temp_goods/add_temp_product_logic.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_dialog_logic.h"
#include "module/member/member_password_logic.h"
#include "module/on_account/on_account_dialog_states.h"
#include "module/on_account/search_on_account_logic.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "module/ticket_template/ticket_manager_logic.h"
#include "pub/get_logic/common_logic.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "module/voucher_dialogs/voucher_information_logic.h"

void GetLogicFactories::registerAll()
{
    CommonLogic::registerType();
    ServiceAndMustListLogic::registerType();
    LocalRemarkLogic::registerType();
    ListCountryCodeLogic::registerType();
    // Put by the print settings route; the printing engine's preview asks it too.
    TicketManagerLogic::registerType();
    ListGoodsSpuController::registerType();
    LabelSelectorLogic::registerType();
    AfterShoppingTrolleyLogic::registerType();
    ListCashierTableLogic::registerType();
    ChangeCombineTableLogic::registerType();
    TableSearchBoxLogic::registerType();
    TableSearchLogic::registerType();
    ProgressDialogLogic::registerType();
    // Held orders and the cart-line dialogs' controllers.
    TakeOrderLogic::registerType();
    ReturnDishesDialogLogic::registerType();
    UpdateDishesDialogLogic::registerType();
    GoodsInfoChangeList::registerType();
    MemberPasswordLogic::registerType();
    // Members: the bills' members, the benefits on the sale and the look-up.
    MemberInformationLogic::registerType();
    MemberBenefitsLogic::registerType();
    MemberInquiryDialogLogic::registerType();
    OrderMealOperationPanelLogic::registerType();
    // The temporary goods dialog's controller (put by its entry).
    AddTempProductLogic::registerType();
    // pay-first cart
    AdvanceShoppingTrolleyLogic::registerType();
    AdvanceOperationPanelMainLogic::registerType();
    // The pay-first counter's order way (the order-way dialog signals it).
    CashierOrderWayLogic::registerType();
    AdvanceBillLogic::registerType();
    AdvanceTableListLogic::registerType();
    // The pay-first counter's view flag (ordering or paying).
    CashierStateLogic::registerType();
    // The dine-in checkout: its cart and the checkout itself.
    AfterAccountShoppingTrolleyLogic::registerType();
    AfterAccountCashierLogic::registerType();
    AccountOperationPanelLogic::registerType();
    // Group-buy voucher information dialogs (put by their entries).
    AdvanceVoucherInformationLogic::registerType();
    AfterVoucherInformationLogic::registerType();
    // On account: the credit-customer controller (put by the checkouts' bindings) and the amount
    // keypad (put by its dialog).
    SearchOnAccountLogic::registerType();
    PayNumberKeyBoardLogic::registerType();
}
