/*
 * Keeps two hand-written tables, one pairing a route or dialog kind with the test case that walks
 * it, the other giving the reason an entry is left unwalked, and checks them from two sides. While
 * a walking case runs, expectWalkedAsListed finds the rows that name the case and fails it for a
 * row its walks did not leave. The coverage case walks nothing itself: it compares the tables with
 * the program's routes, its dialog registry and the test cases googletest has registered. So a row
 * is fully proven only when both the coverage case and the case it names have run. The tables are
 * plain text compared by exact name, so renaming a route, a dialog kind, a fixture or a case means
 * editing them too.
 */
#include "esc_walk_coverage.h"

#include "esc_walk_fixture.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/routers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace esc_on_the_window_test {

// The table is built on the first call and kept in a function-local static, so it does not depend
// on the order in which globals of different source files are initialised. The rows hold plain
// pointers to string literals, which live as long as the program, so nothing here has to be freed
// or copied.
const QList<WalkedBy> &walkedOnTheWindow()
{
    // An entry may stand in one row only, even when several cases happen to walk it, because the
    // coverage case counts the rows per name. A case may stand in many rows: the fast food voucher
    // case is named by showIKnowAlertDialog, showVoucherInformationDialog and
    // showVoucherVerificationAbnormalDialog, and fails if its walks miss one of the three. Routes
    // come first and then the kinds, by name, which helps a reader; the checks do not rely on the
    // order.
    static const QList<WalkedBy> rows{
        {"/accessManagerMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/accountManagerView", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"/afterAccountCashier", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"/afterOrderMeal", "EscOnTheCheckoutMoreTest.theTablesCheckoutsAndRecordsDialogsCloseByOneEscAndChangeNothing"},
        {"/boothCashierEdit", "EscOnTheStallEditorsTest.eachStallEditorAndWhatItsFieldsOpenAreLeftByOneEsc"},
        {"/boothKitchenEdit", "EscOnTheStallEditorsTest.eachStallEditorAndWhatItsFieldsOpenAreLeftByOneEsc"},
        {"/boothTagEdit", "EscOnTheStallEditorsTest.eachStallEditorAndWhatItsFieldsOpenAreLeftByOneEsc"},
        {"/callFoodPickUpMain", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"/changeShiftListView", "EscOnTheShiftPagesTest.theShiftDetailsAndTheirDialogsAreLeftByOneEsc"},
        {"/changeShiftMingDetail", "EscOnTheShiftPagesTest.theShiftDetailsAndTheirDialogsAreLeftByOneEsc"},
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
        {"/splitGoodsView", "EscOnTheSplitBillTest.theSplitCountAndTheSplitEditorAreLeftByOneEsc"},
        {"/tableOpenReceiveEarnestMoneyMain", "EscOnTheDepositOpeningTest.theDepositPageOfAnOpeningIsLeftByOneEscToTheOrdering"},
        {"/takeAwayPageMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"/vipManagerMain", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"/vouchesVerifyMain", "EscOnTheWindowTest.theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc"},
        {"addUnitrulesDialog", "EscOnTheDineInCartTest.theGoodsOptionsPanelsAndTheUnitRuleCloseByOneEscEach"},
        {"changeGoodStatusDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"deleteGoodsDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"deleteGoodsGroup", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showAccessLocationDetailDialog", "EscInTheBackOfficeTest.theStoragesDialogsOverItsDialogsCloseByOneEscEach"},
        {"showAccessLocationManagerDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showAccessNumDialog", "EscOnGoodsAndStockTest.theSoldOutAndStorageDialogsCloseByOneEscEach"},
        {"showAccessSetDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showAddAttachDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddAttachGroupDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddAttachOptionDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddBluetoothPrinterPage", "EscOnTheWindowTest.theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc"},
        {"showAddCloudPrinterPage", "EscOnTheWindowTest.theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc"},
        {"showAddCommodityDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddEditCategory", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showAddLocationDialog", "EscInTheBackOfficeTest.theStoragesDialogsOverItsDialogsCloseByOneEscEach"},
        {"showAddMemberDialog", "EscOnPickersTest.theReportsRangeAndANewMembersBirthdayCloseByOneEsc"},
        {"showAddMethodDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddMethodGroupDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddMethodOptionDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddNetworkPrinterPage", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showAddPackageCommodityDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showAddPrinterSelectTypeDialog", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showAddUsbPrinterPage", "EscOnTheWindowTest.theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc"},
        {"showAfterAccountShoppingTrolleyDinnerReadyAlert", "EscOnPaymentOutcomesTest.theHeldDishQuestionClosesByOneEscAndStopsThePayment"},
        {"showAfterVoucherInformationDialog", "EscOnDineInVoucherOutcomesTest.theVouchersInformationAndConflictCloseByOneEscEach"},
        {"showAfterVoucherVerificationAbnormalDialog", "EscOnDineInVoucherOutcomesTest.theVouchersInformationAndConflictCloseByOneEscEach"},
        {"showAlertPickerView", "EscOnGoodsAndStockTest.theSoldOutAndStorageDialogsCloseByOneEscEach"},
        {"showBindDouYinEmpowerDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showBindDouYinTakeAwayDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showBoothTitleSelectedDialog", "EscOnTheStallEditorsTest.eachStallEditorAndWhatItsFieldsOpenAreLeftByOneEsc"},
        {"showCallPickUpAlertDialog", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showCancelTheOrderDialog", "EscOnTheDineInCartTest.theRemarksPriceQuantityChangedGoodsAndCancelCloseByOneEscEach"},
        {"showChangeGoodsList", "EscOnTheDineInCartTest.theRemarksPriceQuantityChangedGoodsAndCancelCloseByOneEscEach"},
        {"showChangePswDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showChuCanSuccessDialog", "EscOnServerAnswersTest.theKitchenScansAndTheCheckoutsNoticesCloseByOneEscAndNothingIsSentAgain"},
        {"showCleanTableDialog", "EscOnTheCheckoutMoreTest.theTablesCheckoutsAndRecordsDialogsCloseByOneEscAndChangeNothing"},
        {"showCloseOrderDialog", "EscOnTheCheckoutMoreTest.theTablesCheckoutsAndRecordsDialogsCloseByOneEscAndChangeNothing"},
        {"showCommoditySelectTypeDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showCouponVerificationScanCodeDialog", "EscOnVoucherCodesOfTheDineInTest.theVoucherCodeDialogsCloseByOneEscAndNothingIsSent"},
        {"showCreateGoodTypeSelectionDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showCustomAccessDayDialog", "EscInTheBackOfficeTest.theStoragesDialogsOverItsDialogsCloseByOneEscEach"},
        {"showCustomAlertDialog", "EscOnTheMemberPayTest.theLookUpTheChoiceThePaymentAndItsPasswordCloseByOneEscEach"},
        {"showCustomDatePicker", "EscOnPickersTest.theReportsRangeAndANewMembersBirthdayCloseByOneEsc"},
        {"showCustomTextDialog", "EscOnDeskDialogsTest.theDepositsRestTheCustomTextAndTheImportsRefusalsCloseByOneEscAndChangeNothing"},
        {"showCustomWholeRemarkDialog", "EscOnTheDineInCartTest.theRemarksPriceQuantityChangedGoodsAndCancelCloseByOneEscEach"},
        {"showCustomWholeRemarkNewDialog", "EscOnTheDineInCartTest.theRemarksPriceQuantityChangedGoodsAndCancelCloseByOneEscEach"},
        {"showDateSelectDialog", "EscOnPickersTest.theReportsRangeAndANewMembersBirthdayCloseByOneEsc"},
        {"showDinnerOrderReverseDialog", "EscOnTheOrderRecordsTest.theDetailsRefundReprintAndReverseCloseByOneEscEach"},
        {"showDiscountConflictDialog", "EscOnTheCheckoutMoreTest.theTablesCheckoutsAndRecordsDialogsCloseByOneEscAndChangeNothing"},
        {"showEarnestMoneyConsumptionConfirmDialog", "EscOnDepositUseTest.theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing"},
        {"showEarnestMoneyConsumptionOrderInfoDialog", "EscOnDepositUseTest.aBoundDepositsInformationAndRevokeWarningCloseByOneEsc"},
        {"showEarnestMoneyConsumptionRefundDialog", "EscOnDeskDialogsTest.theDepositsRestTheCustomTextAndTheImportsRefusalsCloseByOneEscAndChangeNothing"},
        {"showEarnestMoneyDetailDateDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showEarnestMoneyOrderListDialog", "EscOnDepositUseTest.theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing"},
        {"showEarnestMoneyOrderRefundAlert", "EscOnDepositUseTest.aBoundDepositsInformationAndRevokeWarningCloseByOneEsc"},
        {"showEditPriceDialog", "EscOnFastFoodPayTest.itsPayDialogsCloseByOneEscAndNothingIsPaid"},
        {"showEditScoreDialog", "EscOnTheMembersPageTest.itsTabsDatesMenusDrawerAndTheCancellationCloseByOneEscEach"},
        {"showExcelCreateGoodsDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showExcelCreateGoodsFailDialog", "EscOnDeskDialogsTest.theDepositsRestTheCustomTextAndTheImportsRefusalsCloseByOneEscAndChangeNothing"},
        {"showFastFoodOrderReverseDialog", "EscOnTheOrderRecordsTest.theDetailsRefundReprintAndReverseCloseByOneEscEach"},
        {"showForwardEarnestMoneyDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showGoodsBatchSortDialog", "EscOnTheWindowTest.theGoodsManagementsDialogsCloseByOneEscEach"},
        {"showIKnowAlertDialog", "EscOnFastFoodVoucherOutcomesTest.theVouchersNoticeInformationAndConflictCloseByOneEscEach"},
        {"showIKnowDialog", "EscOnServerAnswersTest.theKitchenScansAndTheCheckoutsNoticesCloseByOneEscAndNothingIsSentAgain"},
        {"showLabelRowCountSwitchDialog", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showMainCashierDialog", "EscOnThePersonalCenterTest.theMainCashierQuestionClosesByOneEscAndBindsNothing"},
        {"showMemberCancelDialog", "EscOnTheMembersPageTest.itsTabsDatesMenusDrawerAndTheCancellationCloseByOneEscEach"},
        {"showMemberCouponRulesDialog", "EscOnFastFoodPayTest.itsPayDialogsCloseByOneEscAndNothingIsPaid"},
        {"showMemberDetailsDialog", "EscOnTheMembersPageTest.itsTabsDatesMenusDrawerAndTheCancellationCloseByOneEscEach"},
        {"showMemberInquiryDialog", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showMemberMemberDetailPayDialog", "EscOnFastFoodPayTest.itsPayDialogsCloseByOneEscAndNothingIsPaid"},
        {"showMemberPasswordDialog", "EscOnTheMemberPayTest.theLookUpTheChoiceThePaymentAndItsPasswordCloseByOneEscEach"},
        {"showMemberRechargeDialog", "EscOnTheMemberPayTest.theLookUpTheChoiceThePaymentAndItsPasswordCloseByOneEscEach"},
        {"showMenu", "EscOnTheStallEditorsTest.eachStallEditorAndWhatItsFieldsOpenAreLeftByOneEsc"},
        {"showNewAddPackageGroupDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showNewAlertControllerDialog", "EscOnTheShiftPagesTest.theShiftDetailsAndTheirDialogsAreLeftByOneEsc"},
        {"showOpenVoiceDialog", "EscOnTheCheckoutMoreTest.theTablesCheckoutsAndRecordsDialogsCloseByOneEscAndChangeNothing"},
        {"showOrderDetailReprintDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showOrderFree", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showOrderPayDialog", "EscOnFastFoodPayTest.anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach"},
        {"showOrderRefundDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showOrderScreenDialog", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showOrderSelectDateDialog", "EscOnTheWindowTest.theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc"},
        {"showOrderShortCode", "EscOnFastFoodTest.itsPagesAndDialogsAreLeftByOneEsc"},
        {"showPackageSelectTypeDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showPayDiscountTotal", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showPayFailedDialog", "EscOnPaymentOutcomesTest.aFailedPaymentsNoticeClosesByOneEscAndNothingIsPaidAgain"},
        {"showPayOnAccountDialog", "EscOnFastFoodPayTest.anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach"},
        {"showPayOrderCrashDialog", "EscOnFastFoodPayTest.anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach"},
        {"showPayOrderJFDialog", "EscOnTheMemberPayTest.theLookUpTheChoiceThePaymentAndItsPasswordCloseByOneEscEach"},
        {"showPayQueryTimeoutDialog", "EscOnServerAnswersTest.theKitchenScansAndTheCheckoutsNoticesCloseByOneEscAndNothingIsSentAgain"},
        {"showPayReductionTotal", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showReceiveEarnestMoneyConfirmDialog", "EscOnGoodsAndStockTest.theDepositsConfirmationClosesByOneEscAndNothingIsPlaced"},
        {"showRefundEarnestMoneyDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showReleaseSellClearDialog", "EscOnGoodsAndStockTest.theSoldOutAndStorageDialogsCloseByOneEscEach"},
        {"showReturnDishesDialog", "EscOnTheDineInCheckoutTest.itsDialogsCloseAndThePageLeavesByOneEscEach"},
        {"showScanCodeFailDialog", "EscOnServerAnswersTest.theKitchenScansAndTheCheckoutsNoticesCloseByOneEscAndNothingIsSentAgain"},
        {"showScanDialog", "EscOnFastFoodPayTest.anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach"},
        {"showSearchEarnestMoneyOrderDialog", "EscOnDepositUseTest.theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing"},
        {"showSearchOnAccountDialog", "EscOnFastFoodPayTest.anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach"},
        {"showSelectAccessDayDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showSelectAccounterDialog", "EscOnFastFoodPayTest.anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach"},
        {"showSelectAttachDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showSelectFixedCommodityDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showSelectMemberDialog", "EscOnTheMemberPayTest.theLookUpTheChoiceThePaymentAndItsPasswordCloseByOneEscEach"},
        {"showSelectMethodDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showSelectOptionalCommodityDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showSelectSpecificationsDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showSelectStaffLocationDialog", "EscInTheBackOfficeTest.theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc"},
        {"showSellClearDetailDialog", "EscOnGoodsAndStockTest.theSoldOutAndStorageDialogsCloseByOneEscEach"},
        {"showSetAdvanceOrderTypeDialog", "EscOnFastFoodCampaignsTest.theCampaignsAndTheOrderWayCloseByOneEscAndChangeNothing"},
        {"showShopJDSQDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showShopListDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showStockEditNewDialog", "EscOnGoodsAndStockTest.theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach"},
        {"showSubmitOrderAbnormalTipDialog", "EscOnARefusedFastFoodOrderTest.theRefusedOrdersNoticeClosesByOneEscAndRecalculatesTheCartOnce"},
        {"showSwitchMarketingCampaignsDialog", "EscOnFastFoodCampaignsTest.theCampaignsAndTheOrderWayCloseByOneEscAndChangeNothing"},
        {"showTakeAwayDialogOnWindow", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showTakeAwayManagerDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showTakeAwaySetKitchenStallDialog", "EscOnTakeawayTest.itsDialogsCloseByOneEscEachAndNothingIsSent"},
        {"showUpdateDishesDialog", "EscOnTheAddedDishesTest.theAddedDishesPageAndItsLinesDialogsAreLeftByOneEscEach"},
        {"showUpdateVersionDialog", "EscOnTheWindowTest.everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens"},
        {"showViewMarketingCampaignsDialog", "EscOnFastFoodCampaignsTest.theCampaignsAndTheOrderWayCloseByOneEscAndChangeNothing"},
        {"showVoucherInformationDialog", "EscOnFastFoodVoucherOutcomesTest.theVouchersNoticeInformationAndConflictCloseByOneEscEach"},
        {"showVoucherVerificationAbnormalDialog", "EscOnFastFoodVoucherOutcomesTest.theVouchersNoticeInformationAndConflictCloseByOneEscEach"},
        {"showVoucherVerificationScanCodeDialog", "EscOnVoucherCodesOfTheDineInTest.theVoucherCodeDialogsCloseByOneEscAndNothingIsSent"},
        {"showVouchersListSelectDateDialog", "EscOnVouchersTest.theConfirmOfACodeAndTheRecordsFiltersCloseByOneEscAndNothingIsVerified"},
        {"showVouchesVerifyConfirmView", "EscOnVouchersTest.theConfirmOfACodeAndTheRecordsFiltersCloseByOneEscAndNothingIsVerified"},
    };
    // Returned by reference to the static list, so callers can loop over it repeatedly without a
    // copy and keep a reference to it.
    return rows;
}

// The counterpart of the walked table, with the same lifetime. An entry moves from here to the
// other table once a case walks it; left in both, it is counted twice and the coverage case fails.
const QList<NotWalked> &notWalkedOnTheWindow()
{
    // The code checks only that a reason is not empty, so whether it still holds is for the person
    // who changes the program to judge: a new button that opens one of these pages makes its
    // reason stale without failing a case. Case names quoted inside the reasons are plain text as
    // well and are not looked up, unlike those in the walked table, so a rename has to be carried
    // over here by hand.
    static const QList<NotWalked> rows{
        {"/", "the start page: it leads on to the login by itself, nothing lies beneath it"},
        {"/aaPayAccountView", "nothing in the program opens it: the parts of a split bill are paid on the checkout"},
        {"/debugPage", "the developer's page: Esc ends the program there, in the builds that have it"},
        {"/home", "a home page: back asks whether to end the program"},
        {"/login", "the signed-out program's first page: nothing lies beneath it"},
        {"/managerQrScan", "its buttons in the goods, variant and set-meal editors show only with a camera, and the program uses none (CommonUtils::useCamera() is false)"},
        {"/notFound", "the page of a route name outside the table: no tap leads to it"},
        {"/payQrScan", "nothing in the program opens it"},
        {"/personInfoView", "nothing opens it as a page, and its view in the personal centre's drawer follows the system-and-safety list, which no entry of the drawer's main view opens"},
        {"/quickMealMain", "a home page: nothing lies beneath it"},
        {"/table", "a home page: back asks whether to end the program"},
        {"/web", "no tap opens it: only the system-and-safety list of the personal centre leads to it, and no entry of the drawer's main view opens that list; web_page_view_test leaves it by Esc with the engine stood in for"},
        {"showAddBuiltInPrinterPage", "no tap opens it: the printer kinds offered are network, USB, cloud and Bluetooth, and nothing else opens the built-in printer's page"},
        {"showAdvanceWaitPaymentDialog", "keeps Esc: a payment being looked for, whose wait ends only by its outcome"},
        {"showAfterWaitPaymentDialog", "keeps Esc: a payment being looked for, whose wait ends only by its outcome"},
        {"showEarnestMoneyReceiveCashWaitPyDialog", "keeps Esc: a cash deposit on its way to the server, whose wait ends by the answer"},
        {"showSynDataDialog", "keeps Esc: a progress cover that closes itself once the catalogue is loaded (EscKeptOnTheWindowTest.theSyncCoverAndAForcedUpdateKeepEscForTheirReasons)"},
        {"showWaitPaymentDialog", "keeps Esc: a payment being looked for, whose wait ends only by its outcome (EscOnTheDineInCheckoutTest.aScannedCodePaysAndThePaymentOnItsWayKeepsEsc)"},
    };
    return rows;
}

namespace {

// Gives the running case in the spelling the walked table uses, the fixture, a dot and the case,
// for example EscWalkCoverageTest.everyRouteAndDialogKindIsWalkedOnTheWindowOrSaysWhyNot. For a
// TEST_F the suite's name is the fixture's name as written in the macro, without its namespace,
// which is why the table names fixtures from other namespaces without a prefix.
QString runningCase()
{
    // Googletest returns null here when no test is running. The result is then a null QString,
    // which equals no row of the table.
    const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
    return info ? QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name()) : QString();
}

// Whether `entry` (a route or a kind's name) is among what was walked.
bool wasWalked(const QString &entry, const QSet<QString> &walked)
{
    // The leading slash is what tells a route from a dialog kind, here and in the dump below. A
    // route is recorded in `walked` under its own name, so it can be looked up directly; a dialog
    // kind's name must therefore not begin with a slash.
    if (entry.startsWith(u'/'))
        return walked.contains(entry);
    // A dialog is recorded by the URL of its view and not by its kind's name, so the name from the
    // table is first turned into that URL through the registry. This must build the URL the same
    // way as the code that filled `walked`, or no dialog would match.
    const DialogKindBase *kind = DialogRegistry::find(entry);
    // A name the registry does not know counts as not walked, so a misspelt row fails the case it
    // names instead of passing unnoticed. If two kinds share one view they cannot be told apart
    // here, and walking either satisfies the rows of both.
    return kind && walked.contains(DialogUtils::viewUrl(kind->view()).toString());
}

} // namespace

// Meant to be called from inside a running case once its walks are done, with what they gathered.
// It checks in one direction only: a listed entry that was not walked fails the case, while
// something walked that has no row under this case is accepted. The second part writes a record
// for the person filling the table and has no influence on the result.
void expectWalkedAsListed(const QSet<QString> &walked)
{
    // Taken once, since it serves both as the key for the rows and as the second column of the
    // dump.
    const QString self = runningCase();
    // The whole table is searched because a case's rows are scattered over it. A case that no row
    // names gets no check at all from this loop.
    for (const WalkedBy &row : walkedOnTheWindow())
        if (self == QLatin1String(row.walkedBy)) {
            // An EXPECT and not an ASSERT, so that one run reports all the rows the case missed,
            // and the dump below is still written after a failure, when it is most useful for
            // correcting the table.
            EXPECT_TRUE(wasWalked(QString::fromLatin1(row.entry), walked)) << row.entry << " is listed as walked here";
        }
    // Where a list of what a case walked is asked for (to fill the table), each walked entry on a line.
    const QByteArray dump = qgetenv("CASHIER_ESC_WALK_DUMP");
    // The variable being unset and being set to nothing look the same here: both give an empty
    // array, and the function ends with its checks already made.
    if (dump.isEmpty())
        return;
    // The value is taken as a file path in the system's local 8-bit encoding, the one environment
    // variables are read in, so a path with characters beyond ASCII is decoded properly.
    QFile out(QString::fromLocal8Bit(dump));
    // Opened for appending because each case that calls this adds its own lines to the same file.
    // A second run adds to the first one's lines, so start from a new file to get a list without
    // repeats. If the file cannot be opened the dump is silently dropped and the case's result
    // stays as it was.
    if (!out.open(QIODevice::Append | QIODevice::Text))
        return;
    // Routes first: the entry, a tab, then the case, in the order of a table row, for instance
    // /moreView, a tab and the name of the case that left it. A QSet has no fixed order, so the
    // lines may come out differently from run to run; sort them before comparing two dumps.
    for (const QString &entry : walked)
        if (entry.startsWith(u'/'))
            out.write((entry + u'\t' + self + u'\n').toUtf8());
    // Collects the view URLs of all registered kinds, walked or not. The last loop needs the
    // complete set: an entry of `walked` that is neither a route nor in this set belongs to no
    // kind, and is written with a question mark in front to show that it cannot be used as a table
    // row as it stands.
    QSet<QString> views;
    // This goes from the registry to the walked URLs and not the other way round, because a URL
    // does not carry the name of its kind, and the table needs the name.
    for (const DialogKindBase *kind : DialogRegistry::all()) {
        const QString view = DialogUtils::viewUrl(kind->view()).toString();
        views.insert(view);
        // Kinds that share a walked view each get a line, in agreement with wasWalked, which would
        // accept a row for each of them.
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

// Three comparisons: what the program has against what the tables list, the tables back against
// the program, and the case names against googletest's registry. Someone adding a route or a
// dialog kind meets the first one and answers it with a row in one of the two tables. The checks
// are all EXPECTs, so a single run shows the whole of what has to be corrected.
TEST_F(EscWalkCoverageTest, everyRouteAndDialogKindIsWalkedOnTheWindowOrSaysWhyNot)
{
    // Counts how often a name appears over both tables together. The index operator inserts a
    // missing name with 0 before the increment, so a first row gives 1, and a repeat, within one
    // table or across the two, gives 2.
    QHash<QString, int> listed;
    for (const WalkedBy &row : walkedOnTheWindow())
        ++listed[QString::fromLatin1(row.entry)];
    for (const NotWalked &row : notWalkedOnTheWindow()) {
        // Goes into the same hash as the walked rows on purpose: with separate counts, an entry
        // claimed both as walked and as not walked would show 1 in each and pass.
        ++listed[QString::fromLatin1(row.entry)];
        EXPECT_GT(qstrlen(row.why), 0u) << row.entry;
    }
    // Route names and kind names share one set, just as they share the entry column. The slash in
    // front of routes keeps the two sorts of name apart.
    QSet<QString> known;
    for (const RouteDef &route : Routers::getPages())
        known.insert(route.name);
    for (const DialogKindBase *kind : DialogRegistry::all())
        known.insert(kind->name());
    // The missing names are gathered first and reported in one failure, so a batch of new dialogs
    // does not have to be found one run at a time.
    QStringList missing;
    for (const QString &entry : known)
        if (!listed.contains(entry))
            missing << entry;
    // The names come out of a QSet in no fixed order; sorting keeps the failure message the same
    // between runs and easy to compare with the table.
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "neither walked nor said why not: " << missing.join(u' ').toStdString();
    // The opposite direction, which keeps the tables from outliving the program: a route or kind
    // that was removed or renamed leaves a row whose name is no longer in `known`. With a rename
    // both directions fail, the new name as missing here above and the old one as unknown.
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        EXPECT_TRUE(known.contains(it.key())) << it.key().toStdString() << ": no such route or dialog kind";
        // The count is at least 1 for a name that is in the hash, so this can fail only on a
        // repeat.
        EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " is listed more than once";
    }
    // Each case named runs on the window.
    QSet<QString> cases;
    // The total counts are used, not the counts of what is to run, so the lookup also works when a
    // filter selects this case alone. It sees the cases linked into this executable, which means
    // the walking cases have to be built together with this one.
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *unit.GetTestSuite(s);
        // The registered name is used as it stands, including a DISABLED_ prefix. Disabling a
        // walking case in that way changes its name, so its rows no longer match and the check
        // below fails until they are moved or the case is enabled again.
        for (int t = 0; t < suite.total_test_count(); ++t)
            cases.insert(QString::fromLatin1(suite.name()) + u'.' + QString::fromLatin1(suite.GetTestInfo(t)->name()));
    }
    // This proves only that the named case exists, not that it reaches the entry. That second half
    // is checked by expectWalkedAsListed while the case itself runs.
    for (const WalkedBy &row : walkedOnTheWindow())
        EXPECT_TRUE(cases.contains(QString::fromLatin1(row.walkedBy))) << row.entry << ": no case " << row.walkedBy;
}

} // namespace esc_on_the_window_test
