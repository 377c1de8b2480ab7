#include "esc_walk_coverage.h"

#include "esc_walk_fixture.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/routers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace esc_on_the_window_test {

const QList<WalkedBy> &walkedOnTheWindow()
{
    static const QList<WalkedBy> rows{
        {"/accessManagerMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/accountManagerView", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"/afterAccountCashier", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"/afterOrderMeal", "EscOnTheDineInRoadTest.theOpeningDialogAndTheOrderingPageAreLeftByOneEsc"},
        {"/callFoodPickUpMain", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"/changeShiftListView", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"/changeShiftView", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/commodityManagerMainPage", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/configManager", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"/custonPaySetUpDetailView", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"/earnestMoneyMain", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"/helper", "EscKeptOnTheWindowTest.theLoginPagesToolboxIsLeftByOneEsc"},
        {"/managementMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/moreView", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"/orderDetailMain", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"/selectAccessProductView", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"/sellClearView", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/setUpMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/takeAwayPageMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/vipManagerMain", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"/vouchesVerifyMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"changeGoodStatusDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"deleteGoodsDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"deleteGoodsGroup", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showAccessLocationDetailDialog", "EscInTheBackOfficeTest.theStoragesDialogsOverItsDialogsCloseByOneEscEach"},
        {"showAccessLocationManagerDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showAccessSetDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showAddBluetoothPrinterPage", "EscOnTheWindowTest.theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc"},
        {"showAddCloudPrinterPage", "EscOnTheWindowTest.theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc"},
        {"showAddCommodityDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showAddEditCategory", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showAddLocationDialog", "EscInTheBackOfficeTest.theStoragesDialogsOverItsDialogsCloseByOneEscEach"},
        {"showAddMemberDialog", "EscOnPickersTest.theReportsRangeAndANewMembersBirthdayCloseByOneEsc"},
        {"showAddNetworkPrinterPage", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showAddPackageCommodityDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showAddPrinterSelectTypeDialog", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showAddUsbPrinterPage", "EscOnTheWindowTest.theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc"},
        {"showAfterAccountShoppingTrolleyDinnerReadyAlert", "EscOnPaymentOutcomesTest.theHeldDishQuestionClosesByOneEscAndStopsThePayment"},
        {"showCallPickUpAlertDialog", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showCancelTheOrderDialog", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showChangePswDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showCommoditySelectTypeDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showCreateGoodTypeSelectionDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showCustomAccessDayDialog", "EscInTheBackOfficeTest.theStoragesDialogsOverItsDialogsCloseByOneEscEach"},
        {"showCustomDatePicker", "EscOnPickersTest.theReportsRangeAndANewMembersBirthdayCloseByOneEsc"},
        {"showDateSelectDialog", "EscOnPickersTest.theReportsRangeAndANewMembersBirthdayCloseByOneEsc"},
        {"showDinnerOrderReverseDialog", "EscOnTheOrderRecordsTest.theDetailsRefundReprintAndReverseCloseByOneEscEach"},
        {"showEarnestMoneyConsumptionConfirmDialog", "EscOnDepositUseTest.theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing"},
        {"showEarnestMoneyConsumptionOrderInfoDialog", "EscOnDepositUseTest.aBoundDepositsInformationAndRevokeWarningCloseByOneEsc"},
        {"showEarnestMoneyDetailDateDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showEarnestMoneyOrderListDialog", "EscOnDepositUseTest.theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing"},
        {"showEarnestMoneyOrderRefundAlert", "EscOnDepositUseTest.aBoundDepositsInformationAndRevokeWarningCloseByOneEsc"},
        {"showEditScoreDialog", "EscOnTheWindowTest.theMembersDialogsCloseByOneEscEach"},
        {"showExcelCreateGoodsDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showFastFoodOrderReverseDialog", "EscOnTheOrderRecordsTest.theDetailsRefundReprintAndReverseCloseByOneEscEach"},
        {"showForwardEarnestMoneyDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showGoodsBatchSortDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showLabelRowCountSwitchDialog", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showMainCashierDialog", "EscOnThePersonalCenterTest.theMainCashierQuestionClosesByOneEscAndBindsNothing"},
        {"showMemberDetailsDialog", "EscOnTheWindowTest.theMembersDialogsCloseByOneEscEach"},
        {"showMemberInquiryDialog", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showMemberRechargeDialog", "EscOnTheWindowTest.theMembersDialogsCloseByOneEscEach"},
        {"showNewAlertControllerDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showOrderDetailReprintDialog", "EscOnTheOrderRecordsTest.theDetailsRefundReprintAndReverseCloseByOneEscEach"},
        {"showOrderFree", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showOrderRefundDialog", "EscOnTheOrderRecordsTest.theDetailsRefundReprintAndReverseCloseByOneEscEach"},
        {"showOrderScreenDialog", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showOrderSelectDateDialog", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showOrderShortCode", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showPayDiscountTotal", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showPayFailedDialog", "EscOnPaymentOutcomesTest.aFailedPaymentsNoticeClosesByOneEscAndNothingIsPaidAgain"},
        {"showPayOrderCrashDialog", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showPayReductionTotal", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showRefundEarnestMoneyDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showReturnDishesDialog", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showScanDialog", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showSearchEarnestMoneyOrderDialog", "EscOnDepositUseTest.theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing"},
        {"showSelectAccessDayDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showSelectAttachDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showSelectMethodDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showSelectSpecificationsDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showSelectStaffLocationDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showUpdateVersionDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
    };
    return rows;
}

const QList<NotWalked> &notWalkedOnTheWindow()
{
    static const QList<NotWalked> rows{
        {"/", "the start page: it leads on to the login by itself, nothing lies beneath it"},
        {"/aaPayAccountView", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/boothCashierEdit", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/boothKitchenEdit", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/boothTagEdit", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/changeShiftMingDetail", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/debugPage", "the developer's page: Esc ends the program there, in the builds that have it"},
        {"/home", "a home page: back asks whether to end the program"},
        {"/login", "the signed-out program's first page: nothing lies beneath it"},
        {"/managerQrScan", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/notFound", "the page of a route name outside the table: no tap leads to it"},
        {"/payQrScan", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/personInfoView", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/quickMealMain", "a home page: nothing lies beneath it"},
        {"/splitGoodsView", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/table", "a home page: back asks whether to end the program"},
        {"/tableOpenReceiveEarnestMoneyMain", "not walked on the window yet; left by Esc offscreen by WayBackFlowTest.everyRouteWithAWayBackIsLeftByOneEscWithoutAClick"},
        {"/web", "its page drives the system's web engine, which no test starts; web_page_view_test leaves it by Esc with the engine stood in for"},
        {"addUnitrulesDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAccessNumDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAddAttachDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAddAttachGroupDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAddAttachOptionDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAddBuiltInPrinterPage", "no tap opens it: the printer kinds offered are network, USB, cloud and Bluetooth, and nothing else opens the built-in printer's page"},
        {"showAddMethodDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAddMethodGroupDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAddMethodOptionDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAdvanceWaitPaymentDialog", "keeps Esc: a payment being looked for, whose wait ends only by its outcome"},
        {"showAfterVoucherInformationDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAfterVoucherVerificationAbnormalDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showAfterWaitPaymentDialog", "keeps Esc: a payment being looked for, whose wait ends only by its outcome"},
        {"showAlertPickerView", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showBindDouYinEmpowerDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showBindDouYinTakeAwayDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showBoothTitleSelectedDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showChangeGoodsList", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showChuCanSuccessDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCleanTableDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCloseOrderDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCouponVerificationScanCodeDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCustomAlertDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCustomTextDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCustomWholeRemarkDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showCustomWholeRemarkNewDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showDiscountConflictDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showEarnestMoneyConsumptionRefundDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showEarnestMoneyReceiveCashWaitPyDialog", "keeps Esc: a cash deposit on its way to the server, whose wait ends by the answer"},
        {"showEditPriceDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showExcelCreateGoodsFailDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showIKnowAlertDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showIKnowDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showMemberCancelDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showMemberCouponRulesDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showMemberMemberDetailPayDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showMemberPasswordDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showMenu", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showNewAddPackageGroupDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showOpenVoiceDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showOrderPayDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showPackageSelectTypeDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showPayOnAccountDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showPayOrderJFDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showPayQueryTimeoutDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showReceiveEarnestMoneyConfirmDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showReleaseSellClearDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showScanCodeFailDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSearchOnAccountDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSelectAccounterDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSelectFixedCommodityDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSelectMemberDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSelectOptionalCommodityDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSellClearDetailDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSetAdvanceOrderTypeDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showShopJDSQDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showShopListDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showStockEditNewDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSubmitOrderAbnormalTipDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSwitchMarketingCampaignsDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showSynDataDialog", "keeps Esc: a progress cover that closes itself once the catalogue is loaded (EscKeptOnTheWindowTest.theSyncCoverAndAForcedUpdateKeepEscForTheirReasons)"},
        {"showTakeAwayDialogOnWindow", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showTakeAwayManagerDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showTakeAwaySetKitchenStallDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showUpdateDishesDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showViewMarketingCampaignsDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showVoucherInformationDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showVoucherVerificationAbnormalDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showVoucherVerificationScanCodeDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showVouchersListSelectDateDialog", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showVouchesVerifyConfirmView", "not walked on the window yet; opened without a tap and closed by Esc offscreen by WayBackFlowTest.everyDialogIsClosedByOneEscOrStaysForItsReason"},
        {"showWaitPaymentDialog", "keeps Esc: a payment being looked for, whose wait ends only by its outcome (EscOnTheDineInCheckoutTest.aScannedCodePaysAndThePaymentOnItsWayKeepsEsc)"},
    };
    return rows;
}

namespace {

QString runningCase()
{
    const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
    return info ? QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name()) : QString();
}

// Whether `entry` (a route or a kind's name) is among what was walked.
bool wasWalked(const QString &entry, const QSet<QString> &walked)
{
    if (entry.startsWith(u'/'))
        return walked.contains(entry);
    const DialogKindBase *kind = DialogRegistry::find(entry);
    return kind && walked.contains(DialogUtils::viewUrl(kind->view()).toString());
}

} // namespace

void expectWalkedAsListed(const QSet<QString> &walked)
{
    const QString self = runningCase();
    for (const WalkedBy &row : walkedOnTheWindow())
        if (self == QLatin1String(row.walkedBy))
            EXPECT_TRUE(wasWalked(QString::fromLatin1(row.entry), walked)) << row.entry << " is listed as walked here";
    // Where a list of what a case walked is asked for (to fill the table), each walked entry on a line.
    const QByteArray dump = qgetenv("CASHIER_ESC_WALK_DUMP");
    if (dump.isEmpty())
        return;
    QFile out(QString::fromLocal8Bit(dump));
    if (!out.open(QIODevice::Append | QIODevice::Text))
        return;
    for (const QString &entry : walked)
        if (entry.startsWith(u'/'))
            out.write((entry + u'\t' + self + u'\n').toUtf8());
    QSet<QString> views;
    for (const DialogKindBase *kind : DialogRegistry::all()) {
        const QString view = DialogUtils::viewUrl(kind->view()).toString();
        views.insert(view);
        if (walked.contains(view))
            out.write((kind->name() + u'\t' + self + u'\n').toUtf8());
    }
    // A view opened by no kind (a kit facade's, say): by its URL.
    for (const QString &entry : walked)
        if (!entry.startsWith(u'/') && !views.contains(entry))
            out.write((u'?' + entry + u'\t' + self + u'\n').toUtf8());
}

// The table's coverage, read from the running program's routes and dialog kinds.
class EscWalkCoverageTest : public EscKeptOnTheWindowTest {};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscWalkCoverageTest);

TEST_F(EscWalkCoverageTest, everyRouteAndDialogKindIsWalkedOnTheWindowOrSaysWhyNot)
{
    QHash<QString, int> listed;
    for (const WalkedBy &row : walkedOnTheWindow())
        ++listed[QString::fromLatin1(row.entry)];
    for (const NotWalked &row : notWalkedOnTheWindow()) {
        ++listed[QString::fromLatin1(row.entry)];
        EXPECT_GT(qstrlen(row.why), 0u) << row.entry;
    }
    QSet<QString> known;
    for (const RouteDef &route : Routers::getPages())
        known.insert(route.name);
    for (const DialogKindBase *kind : DialogRegistry::all())
        known.insert(kind->name());
    QStringList missing;
    for (const QString &entry : known)
        if (!listed.contains(entry))
            missing << entry;
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "neither walked nor said why not: " << missing.join(u' ').toStdString();
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        EXPECT_TRUE(known.contains(it.key())) << it.key().toStdString() << ": no such route or dialog kind";
        EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " is listed more than once";
    }
    // Each case named runs on the window.
    QSet<QString> cases;
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            cases.insert(QString::fromLatin1(suite.name()) + u'.' + QString::fromLatin1(suite.GetTestInfo(t)->name()));
    }
    for (const WalkedBy &row : walkedOnTheWindow())
        EXPECT_TRUE(cases.contains(QString::fromLatin1(row.walkedBy))) << row.entry << ": no case " << row.walkedBy;
}

} // namespace esc_on_the_window_test
