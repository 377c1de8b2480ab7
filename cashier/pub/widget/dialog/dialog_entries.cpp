#include "pub/widget/dialog/dialog_entries.h"

#include "pub/res/theme.h"

#include <QHash>

namespace {
DialogEntry makeRow(const char *name, const char *dialogClass, DialogMechanism mechanism, bool tap, bool waits,
                    DialogResultKind result)
{
    DialogEntry e;
    e.name = QString::fromLatin1(name);
    e.dialogClass = QString::fromLatin1(dialogClass);
    e.mechanism = mechanism;
    e.tapOutsideCloses = tap;
    e.waits = waits;
    e.result = result;
    return e;
}

QList<DialogEntry> buildTable()
{
    QList<DialogEntry> rows;
#define CASHIER_DIALOG_ROW(name, cls, mech, tap, wait, res)                                                    \
    rows << makeRow(#name, #cls, DialogMechanism::mech, tap, wait, DialogResultKind::res);
    CASHIER_KIT_DIALOG_ENTRIES(CASHIER_DIALOG_ROW)
    CASHIER_FEATURE_DIALOG_ENTRIES(CASHIER_DIALOG_ROW)
#undef CASHIER_DIALOG_ROW

    const auto row = [&rows](const char *name) -> DialogEntry & {
        for (DialogEntry &e : rows)
            if (e.name == QLatin1String(name))
                return e;
        Q_UNREACHABLE();
    };
    // Routes named like their entry.
    row("showPayOrderCrashDialog").routeName = QStringLiteral("showPayOrderCrashDialog");
    row("showPayOrderJFDialog").routeName = QStringLiteral("showPayOrderJFDialog");
    // Overlays and their settings.
    {
        DialogEntry &e = row("showReturnDishesDialog");
        e.tag = QStringLiteral("ReturnDishesDialog");
        e.alignment = Qt::AlignVCenter | Qt::AlignRight;
        e.passThrough = true;
        e.onlyOne = true;
        e.card = false;
    }
    {
        DialogEntry &e = row("showCustomWholeRemarkDialog");
        e.alignment = Qt::AlignTop | Qt::AlignHCenter;
        e.card = false;
    }
    row("showCustomWholeRemarkNewDialog").card = false;
    row("showChuCanSuccessDialog").card = false;
    row("showScanCodeFailDialog").card = false;
    // The order notice sits in the standard card; the hour picker is a sheet of its own.
    row("showAlertPickerView").card = false;
    // Controllers made or looked up for the dialog.
    row("showAddUsbPrinterPage").createsController = QStringLiteral("AddUsbPrinterLogic");
    row("showAddCloudPrinterPage").createsController = QStringLiteral("AddCloudPrinterLogic");
    row("showAddBuiltInPrinterPage").createsController = QStringLiteral("AddBuiltInPrinterLogic");
    row("showAddBluetoothPrinterPage").createsController = QStringLiteral("AddBluetoothPrinterLogic");
    row("showAccessNumDialog").createsController = QStringLiteral("AccessNumDialogLogic");
    // The storage period: a fresh controller per opening, released with its dialog.
    row("showSelectAccessDayDialog").createsController = QStringLiteral("SelectAccessDayLogic");
    // The storage settings load once per opening and are released with their dialog.
    row("showAccessSetDialog").createsController = QStringLiteral("AccessSetLogic");
    // The location and staff dialogs share the page's controller; opened without the page, the
    // first of them makes one that lives as long as it does.
    for (const char *name : {"showSelectStaffLocationDialog", "showAccessLocationManagerDialog",
                             "showAccessLocationDetailDialog", "showAddLocationDialog"})
        row(name).createsController = QStringLiteral("SelectStaffLocationLogic");
    row("showReturnDishesDialog").createsController = QStringLiteral("ReturnDishesDialogLogic");
    row("showUpdateDishesDialog").createsController = QStringLiteral("UpdateDishesDialogLogic");
    row("showChangeGoodsList").createsController = QStringLiteral("GoodsInfoChangeList");
    row("showMemberPasswordDialog").createsController = QStringLiteral("MemberPasswordLogic");
    // The member form: a fresh controller per opening, released with the dialog.
    row("showAddMemberDialog").createsController = QStringLiteral("AddMemberLogic");
    // Group-buy voucher information: a fresh controller per opening.
    row("showVoucherInformationDialog").createsController = QStringLiteral("AdvanceVoucherInformationLogic");
    row("showAfterVoucherInformationDialog").createsController = QStringLiteral("AfterVoucherInformationLogic");
    // On account: the amount keypad lives as long as its dialog, so each opening starts prefilled.
    row("showPayOnAccountDialog").createsController = QStringLiteral("PayNumberKeyBoardLogic");
    // The data-sync dialog always runs its refresh step.
    row("showSynDataDialog").createsController = QStringLiteral("ProgressDialogLogic");
    row("showSynDataDialog").routeArguments = true;
    row("deleteGoodsGroup").usesController = QStringLiteral("CommodityManagerMainLogic");
    row("deleteGoodsDialog").usesController = QStringLiteral("CommodityManagerMainLogic");
    row("changeGoodStatusDialog").usesController = QStringLiteral("CommodityManagerMainLogic");
    // The goods editor: a fresh controller per opening, released with the dialog.
    row("showAddCommodityDialog").createsController = QStringLiteral("AddCommodityLogic");
    // The variants editor: a registered controller stays in use (the stock dialog works on it).
    row("showSelectSpecificationsDialog").createsController = QStringLiteral("AddSpecificationsLogic");
    // The goods editor's list chooser: a fresh controller per opening.
    row("showCommoditySelectTypeDialog").createsController = QStringLiteral("CommoditySelectTypeLogic");
    // The goods' add-on and practice tabs: their library and creation dialogs find the same one.
    row("showSelectAttachDialog").createsController = QStringLiteral("AddAttachLogic");
    row("showSelectMethodDialog").createsController = QStringLiteral("AddMethodLogic");
    // The set-meal goods picker: the set-meal editor's controller when it has one, else its own.
    row("showSelectFixedCommodityDialog").createsController = QStringLiteral("SelectFixedCommodityLogic");
    // The set-meal group picker: the set-meal editor's controller; opened without one, its own.
    row("showSelectOptionalCommodityDialog").createsController = QStringLiteral("SelectOptionalCommodityLogic");
    // The batch sort: one controller per opening, its order kept while the dialog is rebuilt.
    row("showGoodsBatchSortDialog").createsController = QStringLiteral("GoodsBatchSortDialogLogic");
    // The set-meal editor: a fresh controller per opening, released with the dialog.
    row("showAddPackageCommodityDialog").createsController = QStringLiteral("AddCommodityPackageLogic");
    // The set-meal editor's list chooser: a registered controller stays in use.
    row("showPackageSelectTypeDialog").createsController = QStringLiteral("PackageSelectTypeLogic");
    // The stock dialog: a fresh controller per opening, released with the dialog; its release
    // dialog works on it.
    row("showSellClearDetailDialog").createsController = QStringLiteral("SellClearDetailLogic");
    // The goods editor's stock dialog: a fresh controller per opening.
    row("showStockEditNewDialog").createsController = QStringLiteral("StockEditLogic");
    // Defaults of named parameters and fixed values.
    const auto defaults = [&row](const char *name, QVariantMap values) {
        DialogEntry &e = row(name);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            e.defaults.insert(it.key(), it.value());
    };
    defaults("showPayFailedDialog", {{QStringLiteral("isRefresh"), false}});
    defaults("showMemberMemberDetailPayDialog", {{QStringLiteral("autoFinishOrder"), false}});
    defaults("showMemberInquiryDialog", {{QStringLiteral("autoFinishOrder"), false}});
    defaults("showAddMemberDialog", {{QStringLiteral("isLogin"), false}});
    defaults("showAfterVoucherInformationDialog", {{QStringLiteral("couponFirstFlag"), false}});
    defaults("showPayOrderCrashDialog", {{QStringLiteral("isAaPay"), false}, {QStringLiteral("isVip"), false}});
    defaults("showTakeAwayManagerDialog", {{QStringLiteral("isRefund"), false}});
    defaults("showScanDialog", {{QStringLiteral("editPrice"), true}});
    defaults("showSelectAccessDayDialog", {{QStringLiteral("dayType"), QStringLiteral("deposit")}});
    defaults("showCustomWholeRemarkDialog", {{QStringLiteral("hint"), QStringLiteral("pleaseEnterTheRemark")}});
    defaults("showCustomWholeRemarkNewDialog", {{QStringLiteral("hint"), QStringLiteral("please_input_common_remark")},
                                                {QStringLiteral("textLenth"), 50}});
    defaults("showAddCommodityDialog", {{QStringLiteral("isCopy"), false}});
    defaults("showTakeAwayDialogOnWindow", {{QStringLiteral("clientType"), QStringLiteral("Windows")}});
    // The deposit warning draws its own transparent card with the header picture.
    row("showEarnestMoneyOrderRefundAlert").card = false;
    return rows;
}
} // namespace

const QList<DialogEntry> &DialogEntries::all()
{
    static const QList<DialogEntry> table = buildTable();
    return table;
}

const DialogEntry *DialogEntries::find(const QString &name)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        for (int i = 0; i < all().size(); ++i)
            map.insert(all()[i].name, i);
        return map;
    }();
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &all()[*it];
}
