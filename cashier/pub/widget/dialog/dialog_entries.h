#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// clang-format off
// The entries whose dialogs belong to the feature subsystems: name, dialog view, mechanism,
// whether a tap outside closes it, whether the entry waits for the dialog, result.
#define CASHIER_FEATURE_DIALOG_ENTRIES(X) \
    X(showSynDataDialog, ProgressDialog, modalRoute, false, true, none) \
    X(showUpdateVersionDialog, UpdateManagerDialog, contextDialog, false, false, none) \
    X(showIKnowDialog, IKnowDialog, modalRoute, false, true, none) \
    X(showPayFailedDialog, PayFailedDialog, modalRoute, false, false, none) \
    X(showAdvanceWaitPaymentDialog, AdvanceWaitPaymentDialog, modalRoute, false, false, none) \
    X(showAfterWaitPaymentDialog, AfterWaitPaymentDialog, modalRoute, false, false, none) \
    X(showPayQueryTimeoutDialog, PayQueryTimeoutDialog, modalRoute, false, false, none) \
    X(showScanDialog, ScanPayByTextFormDialog, contextDialog, false, true, record) \
    X(showPayOnAccountDialog, PayOnAccountDialog, modalRoute, true, true, integer) \
    X(showSelectAccounterDialog, SelectAccounterDialog, modalRoute, true, true, record) \
    X(showSearchOnAccountDialog, SearchOnAccountDialog, modalRoute, true, true, text) \
    X(showPayOrderCrashDialog, PayOrderCrashDialog, modalRoute, true, true, integer) \
    X(showPayOrderJFDialog, PayOrderJifenDialog, modalRoute, false, true, text) \
    X(showPayReductionTotal, PayOrderReduction, modalRoute, true, false, none) \
    X(showPayDiscountTotal, PayOrderDiscount, modalRoute, true, false, none) \
    X(showVoucherInformationDialog, AdvanceVoucherInformationDialog, contextDialog, false, true, none) \
    X(showAfterVoucherInformationDialog, AfterVoucherInformationDialog, contextDialog, false, true, integer) \
    X(showVoucherVerificationAbnormalDialog, AdvanceVoucherVerificationAbnormalDialog, contextDialog, false, true, boolean) \
    X(showAfterVoucherVerificationAbnormalDialog, AfterVoucherVerificationAbnormalDialog, contextDialog, false, true, none) \
    X(showVoucherVerificationScanCodeDialog, VoucherVerificationScanCodeDialog, contextDialog, false, true, text) \
    X(showCouponVerificationScanCodeDialog, CouponVerificationScanCodeDialog, contextDialog, false, true, text) \
    X(showOrderShortCode, OrderShortCode, contextDialog, true, true, boolean) \
    X(showOrderPayDialog, OrderPayDialog, modalRoute, false, true, none) \
    X(showOrderDetailReprintDialog, OrderDetailReprintDialog, contextDialog, false, false, none) \
    X(showOrderRefundDialog, RefundDialog, modalRoute, false, true, boolean) \
    X(showFastFoodOrderReverseDialog, OrderReverseDialog, modalRoute, false, true, record) \
    X(showDinnerOrderReverseDialog, OrderReverseDialog, modalRoute, false, true, record) \
    X(showWaitPaymentDialog, QueryStatusDialog, modalRoute, false, false, none) \
    X(showOrderScreenDialog, OrderScreenDialog, modalRoute, false, true, none) \
    X(showOrderSelectDateDialog, OrderSelectDateDialog, modalRoute, false, true, none) \
    X(showReturnDishesDialog, ReturnDishesDialog, attachedOverlay, true, true, record) \
    X(showLabelRowCountSwitchDialog, LabelRowCountSwitchDialog, modalRoute, false, true, integer) \
    X(addUnitrulesDialog, WeightUnitRulesDialog, modalRoute, false, true, integer) \
    X(showDiscountConflictDialog, DiscountConflictDialog, modalRoute, true, true, boolean) \
    X(showOpenVoiceDialog, OpenVoiceDialog, modalRoute, false, true, none) \
    X(showCloseOrderDialog, CloseOrderDialog, modalRoute, false, true, none) \
    X(showEditPriceDialog, EditPriceDialog, modalRoute, false, true, text) \
    X(showUpdateDishesDialog, UpdateDishesDialog, modalRoute, false, true, record) \
    X(showCleanTableDialog, CleanTableDialog, modalRoute, true, true, none) \
    X(showCustomWholeRemarkDialog, CustomWholeRemarkDialog, attachedOverlay, true, true, text) \
    X(showCustomWholeRemarkNewDialog, CustomWholeRemarkDialog, overlay, true, true, text) \
    X(showViewMarketingCampaignsDialog, ViewMarketingCampaignsDialog, modalRoute, false, false, none) \
    X(showTakeAwayManagerDialog, TakeAwayDialog, contextDialog, false, true, none) \
    X(showTakeAwayDialogOnWindow, TakeAwayDialogOnWindow, contextDialog, false, true, none) \
    X(showOrderFree, OrderFree, modalRoute, true, false, none) \
    X(showChangeGoodsList, GoodsInfoChangeListDialog, modalRoute, false, true, none) \
    X(showSwitchMarketingCampaignsDialog, SwitchMarketingCampaignsDialog, modalRoute, false, false, none) \
    X(showSetAdvanceOrderTypeDialog, SetAdvanceOrderTypeDialog, modalRoute, false, false, none) \
    X(showCancelTheOrderDialog, CancelTheOrderDialog, modalRoute, false, true, boolean) \
    X(showChuCanSuccessDialog, WaiMaiChuCanSuccessDialog, overlay, true, true, none) \
    X(showMemberMemberDetailPayDialog, MemberDetailPayDialog, contextDialog, false, false, none) \
    X(showAddMemberDialog, AddMemberDialog, modalRoute, false, true, none) \
    X(showSelectMemberDialog, SelectMemberDialog, contextDialog, false, false, none) \
    X(showMemberPasswordDialog, MemberPasswordDialog, modalRoute, false, true, boolean) \
    X(showMemberInquiryDialog, MemberInquiryDialog, modalRoute, false, true, none) \
    X(showMemberCouponRulesDialog, CouponRulesDialog, contextDialog, false, false, none) \
    X(showMemberRechargeDialog, MemberRechargeDialog, contextDialog, false, false, none) \
    X(showEditScoreDialog, EditScoreDialog, modalRoute, false, true, none) \
    X(showMemberCancelDialog, MemberCancelDialog, modalRoute, true, true, none) \
    X(showMemberDetailsDialog, MemberDetailsDialog, contextDialog, false, false, none) \
    X(showBindDouYinTakeAwayDialog, BindDouYinDialog, modalRoute, true, true, none) \
    X(showBindDouYinEmpowerDialog, BindDouYinEmpowerDialog, modalRoute, true, true, none) \
    X(showShopListDialog, ShopListDialog, modalRoute, false, true, record) \
    X(showShopJDSQDialog, JdSqDialog, modalRoute, false, true, text) \
    X(showTakeAwaySetKitchenStallDialog, TakeAwaySetKitchenStallDialog, modalRoute, true, true, none) \
    X(showAddPrinterSelectTypeDialog, AddPrinterSelectTypeDialog, modalRoute, false, true, none) \
    X(showAddNetworkPrinterPage, AddNetworkPrinterPage, modalRoute, false, true, none) \
    X(showAddUsbPrinterPage, AddUsbPrinterPage, modalRoute, false, true, none) \
    X(showAddBluetoothPrinterPage, AddBluetoothPrinterPage, modalRoute, false, true, none) \
    X(showAddCloudPrinterPage, AddCloudPrinterPage, modalRoute, false, true, none) \
    X(showAddBuiltInPrinterPage, AddBuiltInPrinterPage, modalRoute, false, true, none) \
    X(showBoothTitleSelectedDialog, BoothTitleSelectedDialog, contextDialog, true, true, record) \
    X(showMenu, BoothMenuDetailPage, contextDialog, true, true, record) \
    X(showCreateGoodTypeSelectionDialog, CreateGoodTypeSelectionDialog, modalRoute, false, true, none) \
    X(showAddCommodityDialog, AddCommodityDialog, modalRoute, false, true, none) \
    X(showAddPackageCommodityDialog, AddCommodityPackageDialog, modalRoute, false, true, none) \
    X(showAddEditCategory, AddEditCategoryDialog, modalRoute, false, true, none) \
    X(deleteGoodsGroup, DeleteGoodsGroupDialog, modalRoute, false, true, none) \
    X(deleteGoodsDialog, DeleteGoodsDialog, modalRoute, false, true, none) \
    X(changeGoodStatusDialog, ChangeGoodStatusDialog, modalRoute, false, true, none) \
    X(showGoodsBatchSortDialog, GoodsBatchSortDialog, modalRoute, false, false, none) \
    X(showCommoditySelectTypeDialog, CommoditySelectTypeDialog, contextDialog, true, false, none) \
    X(showPackageSelectTypeDialog, PackageSelectTypeDialog, contextDialog, true, false, none) \
    X(showSelectSpecificationsDialog, SelectSpecificationsDialog, contextDialog, true, false, none) \
    X(showSelectAttachDialog, SelectAttachDialog, contextDialog, true, false, none) \
    X(showSelectMethodDialog, SelectMethodDialog, contextDialog, true, false, none) \
    X(showAddAttachDialog, AddAttachDialog, contextDialog, true, false, none) \
    X(showAddMethodDialog, AddMethodDialog, contextDialog, true, false, none) \
    X(showAddAttachGroupDialog, AddAttachGroupDialog, contextDialog, true, false, none) \
    X(showAddMethodGroupDialog, AddMethodGroupDialog, contextDialog, true, false, none) \
    X(showAddAttachOptionDialog, AddAttachOptionDialog, contextDialog, true, false, none) \
    X(showAddMethodOptionDialog, AddMethodOptionDialog, contextDialog, true, false, none) \
    X(showSelectFixedCommodityDialog, SelectFixedCommodityDialog, modalRoute, false, true, record) \
    X(showSelectOptionalCommodityDialog, SelectOptionalCommodityDialog, modalRoute, false, true, record) \
    X(showNewAddPackageGroupDialog, NewAddPackageGroupDialog, modalRoute, false, true, none) \
    X(showExcelCreateGoodsDialog, ExcelCreateGoodsDialog, modalRoute, false, true, none) \
    X(showExcelCreateGoodsFailDialog, ExcelCreateGoodsFailDialog, modalRoute, false, true, none) \
    X(showReleaseSellClearDialog, ReleaseSellClearDialog, contextDialog, false, false, none) \
    X(showSellClearDetailDialog, SellClearDetailDialog, contextDialog, false, false, none) \
    X(showStockEditNewDialog, StockEditNewDialog, contextDialog, false, false, none) \
    X(showAccessSetDialog, AccessSetDialog, modalRoute, true, false, none) \
    X(showAccessLocationManagerDialog, AccessLocationManagerDialog, modalRoute, true, false, none) \
    X(showAccessLocationDetailDialog, AccessLocationDetailDialog, modalRoute, true, false, none) \
    X(showAddLocationDialog, AddLocationDialog, modalRoute, true, false, none) \
    X(showSelectStaffLocationDialog, SelectStaffLocationDialog, modalRoute, true, false, none) \
    X(showSelectAccessDayDialog, SelectAccessDayDialog, modalRoute, true, true, integer) \
    X(showCustomAccessDayDialog, CustomAccessDayDialog, modalRoute, true, true, integer) \
    X(showAccessNumDialog, AccessNumDialog, modalRoute, true, true, text) \
    X(showVouchesVerifyConfirmView, VouchesVerifyConfirmView, modalRoute, false, true, none) \
    X(showVouchersListSelectDateDialog, VouchersVerifyDetailDateSelectView, modalRoute, false, true, none) \
    X(showSearchEarnestMoneyOrderDialog, EarnestMoneyOrderSearchAlertView, modalRoute, false, true, text) \
    X(showEarnestMoneyOrderListDialog, EarnestMoneyOrderListAlertView, modalRoute, false, true, boolean) \
    X(showEarnestMoneyConsumptionConfirmDialog, EarnestMoneyConsumptionAlertView, modalRoute, false, true, boolean) \
    X(showEarnestMoneyConsumptionRefundDialog, EarnestMoneyConsumptionRefundAlertView, modalRoute, false, true, boolean) \
    X(showEarnestMoneyOrderRefundAlert, EarnestMoneyOrderRefundAlertView, modalRoute, false, true, boolean) \
    X(showEarnestMoneyDetailDateDialog, EarnestMoneyDetailDateView, modalRoute, false, true, boolean) \
    X(showEarnestMoneyReceiveCashWaitPyDialog, CashWaitPayDialog, modalRoute, false, false, none) \
    X(showReceiveEarnestMoneyConfirmDialog, ReceiveEarnestMoneyConfirmDialog, modalRoute, false, true, boolean) \
    X(showEarnestMoneyConsumptionOrderInfoDialog, EarnestMoneyConsumptionInfoAlertView, modalRoute, false, true, none) \
    X(showRefundEarnestMoneyDialog, EarnestMoneyDetailRefundAlertView, modalRoute, false, true, none) \
    X(showForwardEarnestMoneyDialog, EarnestMoneyDetailForwardAlertView, modalRoute, false, true, none)

// The entries whose dialogs are the shared kit's own; their typed entries are written by hand.
#define CASHIER_KIT_DIALOG_ENTRIES(X) \
    X(showIKnowAlertDialog, AlertControllerDialog, modalRoute, false, true, none) \
    X(showCustomAlertDialog, CustomAlertDialog, modalRoute, false, true, none) \
    X(showNewAlertControllerDialog, NewAlertControllerDialog, modalRoute, true, false, none) \
    X(showCustomTextDialog, CustomTextDialog, modalRoute, false, true, text) \
    X(showScanCodeFailDialog, ScanCodeFailDialog, overlay, true, true, none) \
    X(showSubmitOrderAbnormalTipDialog, SubmitOrderAbnormalTipDialog, overlay, false, false, none) \
    X(showCustomDatePicker, CustomDatePicker, modalRoute, false, true, record) \
    X(showDateSelectDialog, DateSelectDialog, modalRoute, false, true, text) \
    X(showAlertPickerView, AlertPickerView, bottomSheet, false, true, none)
// clang-format on

// One row of the entry table, with the settings that only some rows have.
struct DialogEntry {
    QString name;
    QString dialogClass;
    DialogMechanism mechanism = DialogMechanism::modalRoute;
    bool tapOutsideCloses = false;
    bool waits = true;
    DialogResultKind result = DialogResultKind::none;
    // Modal routes: the route's own name (logged as a page name would be).
    QString routeName;
    // Overlays: tag, alignment (on the screen, or against the target), pass-through, only one.
    QString tag;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool passThrough = false;
    bool onlyOne = false;
    // The dialog view sits in the standard raised card.
    bool card = true;
    // Modal routes: the barrier's colour ("#AARRGGBB"); empty for the standard dim.
    QString barrierColor;
    // The controller type the entry creates and registers for its dialog before it opens.
    QString createsController;
    // The registered controller the dialog is constructed with.
    QString usesController;
    // Values the dialog gets unless the caller gives them (defaults of named parameters and the
    // fixed values an entry adds).
    QVariantMap defaults;
    // The route argument the dialog gets unless the caller gives one.
    QVariant routeArguments;
};

class DialogEntries {
public:
    // The 132 rows, in table order.
    static const QList<DialogEntry> &all();
    // The row of that entry name; nullptr when there is none.
    static const DialogEntry *find(const QString &name);
};
