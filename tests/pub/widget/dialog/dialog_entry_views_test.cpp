// The dialogs the program's screens open through the entry table: each has its own view, the view
// declares every value its callers hand over and opens with them without a QML warning; the
// entries whose views are still to come open the pending stand-in titled with their view's name.

#include "dialog_stage_fixture.h"

#include "intl/messages.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/routers.h"
#include "text_fit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace {

const QString kEntryViewSources = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier"));

// Each entry a built screen opens, with the names of the values its callers hand over (every
// call together).
struct OpenedEntry {
    const char *name;
    QStringList values;
};
const OpenedEntry kOpened[] = {
    {"showCustomAccessDayDialog", {"dayType", "title"}},
    {"showSynDataDialog", {}},
    {"showIKnowDialog", {"message"}},
    {"showPayFailedDialog", {"reason", "isRefresh"}},
    {"showAdvanceWaitPaymentDialog", {"amount", "busiOrderId", "index", "isFromQuickMeal", "payId", "paymentName", "requestPayId"}},
    {"showAfterWaitPaymentDialog", {"busiOrderId", "index", "payId", "paymentName", "requestPayId"}},
    {"showPayQueryTimeoutDialog", {"amount", "busiOrderId", "index", "isFromQuickMeal", "payId", "paymentName", "requestPayId"}},
    {"showScanDialog", {"amount", "orderRealAmt", "remainMoney"}},
    {"showPayOnAccountDialog", {"isFromQuickMeal", "payTypeInfo", "payableAmount"}},
    {"showSelectAccounterDialog", {"isFromQuickMeal"}},
    {"showSearchOnAccountDialog", {"isFromQuickMeal", "type"}},
    {"showPayOrderCrashDialog",
     {"defaultPaymentAmount", "isAaPay", "isVip", "memberId", "orderAmount", "paymentType", "remainAmount", "title", "vipBalanceSum"}},
    {"showPayOrderJFDialog",
     {"discountAmount", "discountBalanceScore", "maxUseScore", "memberId", "remainMoney", "scoreToAmt", "useScore"}},
    {"showPayReductionTotal", {"remainAmount", "isFromQuickMeal"}},
    {"showPayDiscountTotal", {"isFromQuickMeal"}},
    {"showVoucherInformationDialog", {"couponInfo", "goodsList", "isFromQuickMeal", "payType"}},
    {"showAfterVoucherInformationDialog", {"couponFirstFlag", "goodsList", "payTypeInfo", "prepare"}},
    {"showVoucherVerificationAbnormalDialog", {"detail", "isPartPaid", "itemInfo"}},
    {"showAfterVoucherVerificationAbnormalDialog",
     {"couponSource", "detail", "discountItemIdList", "itemIdList", "itemInfo", "splitGoods", "splitHasItemDiscount",
      "splitNum", "writeOffCount"}},
    {"showVoucherVerificationScanCodeDialog", {}},
    {"showCouponVerificationScanCodeDialog", {}},
    {"showOrderShortCode", {"isFromQuickMeal"}},
    {"showReturnDishesDialog", {"goodsInfo"}},
    {"showLabelRowCountSwitchDialog", {"lineCount"}},
    {"addUnitrulesDialog", {"unitId", "unitName"}},
    {"showDiscountConflictDialog", {"name", "names"}},
    {"showOpenVoiceDialog", {"actions", "payRows", "remainMoney"}},
    {"showCleanTableDialog", {"actions", "content", "title"}},
    {"showEditPriceDialog", {"name", "price", "skuId", "spuId"}},
    {"showUpdateDishesDialog", {"goodsInfo"}},
    {"showCustomWholeRemarkDialog", {"textLenth"}},
    {"showCustomWholeRemarkNewDialog", {"textLenth", "title"}},
    {"showViewMarketingCampaignsDialog", {"marketingTags"}},
    {"showOrderFree", {"isFromQuickMeal"}},
    {"showChangeGoodsList", {}},
    {"showSwitchMarketingCampaignsDialog", {"actId", "isFromQuickMeal"}},
    {"showCancelTheOrderDialog", {"tableInfo"}},
    {"showChuCanSuccessDialog", {}},
    {"showMemberMemberDetailPayDialog", {"autoFinishOrder"}},
    {"showSelectMemberDialog", {"autoFinishOrder", "isFromQuickMeal"}},
    {"showMemberPasswordDialog", {"memberId"}},
    {"showMemberInquiryDialog", {"autoFinishOrder", "isFromQuickMeal", "tableId"}},
    {"showMemberCouponRulesDialog", {}},
    {"showEditScoreDialog", {"entity", "memberId"}},
    {"showMemberCancelDialog", {"memberId"}},
    {"showAddMemberDialog",
     {"address", "birthday", "cardNo", "cardType", "isLogin", "isSetPwd", "levelId", "levelName", "memberId", "name",
      "remark", "sex", "tel"}},
    {"showMemberRechargeDialog", {"isBackOffice", "memberId", "rowIndex", "tableId"}},
    {"showAddPrinterSelectTypeDialog", {}},
    {"showAddNetworkPrinterPage", {"printInfo"}},
    {"showAddUsbPrinterPage", {"printInfo"}},
    {"showAddBluetoothPrinterPage", {"printInfo"}},
    {"showAddCloudPrinterPage", {"printInfo"}},
    {"showAddBuiltInPrinterPage", {}},
    // The stall editors' goods picker.
    {"showMenu", {"source", "spuIds"}},
    // personal centre
    {"showMainCashierDialog", {}},
    {"showChangePswDialog", {}},
    {"showUpdateVersionDialog", {"forceUpdate", "newUrl", "updateDesc"}},
    {"showSetAdvanceOrderTypeDialog", {"isFromQuickMeal"}},
    {"showVouchesVerifyConfirmView", {"code"}},
    {"showVouchersListSelectDateDialog", {}},
    // The order records' head bar.
    {"showOrderSelectDateDialog", {"dateType"}},
    {"showOrderScreenDialog", {}},
    // The order detail's close-order button.
    {"showCloseOrderDialog", {}},
    // Paying an open order: the wait of a payment whose outcome is not known.
    {"showWaitPaymentDialog", {"busiOrderId", "requestPayId", "payId"}},
    // The order detail's pay button.
    {"showOrderPayDialog", {"isReverse", "orderDetail"}},
    // The order detail's refund and reprint buttons, and the reverse settlement's reason dialog.
    {"showOrderRefundDialog", {"paymentNameVoList", "isShowPrintRefund", "isSelectRefundGoods"}},
    {"showOrderDetailReprintDialog", {"busiOrderId", "listPrintedFlow"}},
    {"showFastFoodOrderReverseDialog", {"busiOrderId", "checkoutType"}},
    {"showDinnerOrderReverseDialog", {"busiOrderId", "checkoutType"}},
    // The goods editor: a tile's "edit" and the goods type chooser's cards.
    {"showAddCommodityDialog", {"groupId", "groupName", "isGroup", "spuId", "spuType"}},
    // The goods-storage page: settings, renewal period and take-out count.
    {"showAccessSetDialog", {}},
    {"showSelectAccessDayDialog", {"dayType", "dayNum"}},
    {"showAccessNumDialog", {"skuName", "num", "maxNum"}},
    // The goods-storage page's staff and location choice and the location dialogs it opens.
    {"showSelectStaffLocationDialog", {"selectType", "staffInfo", "storeInfo"}},
    {"showAccessLocationManagerDialog", {}},
    {"showAccessLocationDetailDialog", {}},
    {"showAddLocationDialog", {"storeInfo"}},
    // The goods editor's variants editor.
    {"showSelectSpecificationsDialog", {}},
    {"showCommoditySelectTypeDialog", {"seclectType", "spuType"}},
    {"showSelectAttachDialog", {}},
    {"showSelectMethodDialog", {}},
    {"showAddAttachDialog", {}},
    {"showAddMethodDialog", {}},
    {"showAddAttachGroupDialog", {}},
    {"showAddMethodGroupDialog", {}},
    {"showAddAttachOptionDialog", {}},
    {"showAddMethodOptionDialog", {}},
    // The set-meal editor's goods picker.
    {"showSelectFixedCommodityDialog", {"seclectType", "selectedSkuList"}},
    {"showSelectOptionalCommodityDialog", {}},
    // The goods management page's sorting of its classifications and of a classification's goods.
    {"showGoodsBatchSortDialog", {"sortType", "operates", "groupId"}},
    // Its classification editor and its three confirmations.
    {"showAddEditCategory", {"groupId", "groupName"}},
    {"deleteGoodsGroup", {}},
    {"deleteGoodsDialog", {"spuId"}},
    {"changeGoodStatusDialog", {"goods"}},
    // Its goods type chooser.
    {"showCreateGoodTypeSelectionDialog", {"groupId", "groupName"}},
    // Its Excel goods import and the list of the goods it could not create.
    {"showExcelCreateGoodsDialog", {}},
    {"showExcelCreateGoodsFailDialog", {"errorGoodsList"}},
    // The VIP member list's row view.
    {"showMemberDetailsDialog", {"memberId", "rowIndex"}},
    // The deposits at the checkouts: search, list, confirmation, rest refund and revoke warning.
    {"showSearchEarnestMoneyOrderDialog", {}},
    {"showEarnestMoneyOrderListDialog", {"cardCount"}},
    {"showEarnestMoneyConsumptionConfirmDialog", {"busiOrderId", "isQuickMeal", "remain"}},
    {"showEarnestMoneyConsumptionRefundDialog", {"balance", "consumed", "depositNo", "paymentName", "refund"}},
    {"showEarnestMoneyOrderRefundAlert", {"confirmText", "message", "showTitle"}},
    // The deposit records' date dialog on the records' range.
    {"showEarnestMoneyDetailDateDialog", {"endTime", "startTime"}},
    // The cash deposit's waiting dialog.
    {"showEarnestMoneyReceiveCashWaitPyDialog", {"dialogState"}},
    // Receiving a deposit: the cash confirmation.
    {"showReceiveEarnestMoneyConfirmDialog", {"amount", "paymentName"}},
    // A deposit row's information dialog in the checkouts.
    {"showEarnestMoneyConsumptionOrderInfoDialog", {"deposit"}},
    // The deposit records: the refund (labelled with the deposit's payment method) and the transfer.
    {"showRefundEarnestMoneyDialog", {"paymentName"}},
    {"showForwardEarnestMoneyDialog", {}},
    // The set-meal editor: the goods type chooser's card and a set-meal tile's "edit".
    {"showAddPackageCommodityDialog", {"groupId", "groupName", "isGroup", "spuId"}},
    // The set-meal editor's optional group editor, with the set meal's groups once it has some.
    {"showNewAddPackageGroupDialog", {"optionalGroupList"}},
    // The set-meal editor's classification field and label row.
    {"showPackageSelectTypeDialog", {"seclectType"}},
    // The stock dialog of a goods item (the sold-out page and the goods browsers) and its release.
    {"showSellClearDetailDialog", {"stockNum", "skuId", "goodsName", "spuId", "spuType", "unitName", "isProduct"}},
    {"showReleaseSellClearDialog", {"isProduct"}},
    // The goods editor's stock dialog of a specification.
    {"showStockEditNewDialog", {"showPropertyName", "property", "specificationsType", "spuType"}},
    // The takeaway order actions' reason and refund confirmation.
    {"showTakeAwayManagerDialog", {"contentTile", "isRefund", "reasonString", "reasonlist", "title"}},
    // The takeaway store binding's hand-over to the browser.
    {"showTakeAwayDialogOnWindow", {"platformType", "takeAwayType", "url"}},
    // The Douyin store binding's guide and authorisation.
    {"showBindDouYinTakeAwayDialog", {"isRefresh"}},
    {"showBindDouYinEmpowerDialog", {"isRefresh"}},
    // The JD store authorisation's merchant ID and the store list.
    {"showShopJDSQDialog", {}},
    {"showShopListDialog", {"shopList"}},
    // The takeaway goods' kitchen printing.
    {"showTakeAwaySetKitchenStallDialog", {}},
    // The stall editors' option dialog of areas and order sources.
    {"showBoothTitleSelectedDialog", {"items", "title"}},
};

// Entries a built screen opens whose views are still to come: they show the pending stand-in.
const std::vector<const char *> kStillPending{};

QStringList featureEntryNamesInTable()
{
    QStringList names;
#define CASHIER_DIALOG_NAME(name, cls, mech, tap, wait, res) names << QStringLiteral(#name);
    CASHIER_FEATURE_DIALOG_ENTRIES(CASHIER_DIALOG_NAME)
#undef CASHIER_DIALOG_NAME
    return names;
}

// The feature entries the program's sources open (outside the dialog framework itself).
QSet<QString> entriesTheProgramOpens()
{
    const QStringList names = featureEntryNamesInTable();
    QSet<QString> out;
    QDirIterator it(kEntryViewSources, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("pub/widget/dialog/dialog_utils"))
            || path.contains(QLatin1String("pub/widget/dialog/dialog_entries")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &name : names)
            if (text.contains(QRegularExpression(QStringLiteral("DialogUtils::%1\\s*\\(").arg(name)))
                || text.contains(QLatin1Char('"') + name + QLatin1Char('"')))
                out.insert(name);
    }
    return out;
}

// The text of a view of the program's QML module, by its URL.
QString entryViewText(const QUrl &url)
{
    QFile file(QLatin1Char(':') + url.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The properties the root object of a view declares (name → type), and the type it is built on.
struct ViewDeclarations {
    QHash<QString, QString> properties;
    QString rootType;
};
ViewDeclarations entryViewDeclarations(const QString &source)
{
    ViewDeclarations out;
    static const QRegularExpression property(
        QStringLiteral(R"(^\s*(?:(?:readonly|required|default)\s+)*property\s+([\w.<>]+)\s+(\w+))"));
    static const QRegularExpression rootType(QStringLiteral(R"(^\s*([A-Z][\w.]*)\s*\{)"));
    int depth = 0;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        const QString code = line.section(QStringLiteral("//"), 0, 0);
        if (depth == 0 && out.rootType.isEmpty())
            if (const auto m = rootType.match(code); m.hasMatch())
                out.rootType = m.captured(1);
        if (depth == 1)
            if (const auto m = property.match(code); m.hasMatch())
                out.properties.insert(m.captured(2), m.captured(1));
        depth += int(code.count(QLatin1Char('{'))) - int(code.count(QLatin1Char('}')));
    }
    return out;
}

// Every property a view of the module takes: its own, those of the module views it is built on,
// and those of the Qt Quick type at the bottom (looked up on an instance).
QHash<QString, QString> entryViewProperties(QQmlEngine &engine, const QString &view)
{
    QHash<QString, QString> out;
    QString type = view;
    for (int guard = 0; guard < 8; ++guard) {
        const QUrl url = Routers::viewUrl(type);
        if (url.isEmpty())
            break;
        const ViewDeclarations d = entryViewDeclarations(entryViewText(url));
        for (auto it = d.properties.cbegin(); it != d.properties.cend(); ++it)
            if (!out.contains(it.key()))
                out.insert(it.key(), it.value());
        type = d.rootType;
    }
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\n%1 {}").arg(type).toUtf8(), QUrl());
    std::unique_ptr<QObject> base(component.create());
    if (base)
        for (int i = 0; i < base->metaObject()->propertyCount(); ++i)
            out.insert(QString::fromLatin1(base->metaObject()->property(i).name()), QStringLiteral("var"));
    return out;
}

// A value of a declared type, for the values a caller passes; none for objects, lists and var.
QVariant entryValueSample(const QString &type)
{
    if (type == QLatin1String("int"))
        return 1;
    if (type == QLatin1String("real") || type == QLatin1String("double"))
        return 1.0;
    if (type == QLatin1String("bool"))
        return true;
    if (type == QLatin1String("string"))
        return QStringLiteral("1");
    return {};
}

class DialogEntryViewsTest : public DialogStageTest {
protected:
    // The view built for the dialog just opened: the loader of the dialog or overlay showing `url`.
    QQuickItem *builtView(const QUrl &url)
    {
        QQuickItem *found = nullptr;
        harness->waitFor([&] {
            for (const char *loader : {"dialogContent", "overlayContent"})
                for (QQuickItem *item : harness->findAll(QString::fromLatin1(loader)))
                    if (item->property("source").toUrl() == url && item->property("item").value<QQuickItem *>())
                        found = item->property("item").value<QQuickItem *>();
            return found != nullptr;
        });
        return found;
    }
    // Opens the entry of `row` with a sample of each value its callers hand over; the view built
    // for it, nullptr when none was.
    QQuickItem *openWithCallersValues(const OpenedEntry &row)
    {
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        if (!entry)
            return nullptr;
        const QHash<QString, QString> properties = entryViewProperties(harness->engine(), entry->dialogClass);
        DialogArgs args;
        for (const QString &value : row.values)
            if (const QVariant sample = entryValueSample(properties.value(value)); sample.isValid())
                args.values.insert(value, sample);
        [](QString name, DialogArgs a) -> QCoro::Task<> {
            co_await DialogUtils::openEntry(std::move(name), std::move(a));
        }(QString::fromLatin1(row.name), std::move(args));
        return builtView(Routers::viewUrl(entry->dialogClass));
    }
    void closeEverything()
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST(DialogEntryViews, everyEntryTheScreensOpenHasItsViewDeclaringItsCallersValues)
{
    Messages::install();
    QSet<QString> listed;
    for (const OpenedEntry &row : kOpened)
        listed.insert(QString::fromLatin1(row.name));
    for (const char *name : kStillPending)
        listed.insert(QString::fromLatin1(name));
    const QSet<QString> opened = entriesTheProgramOpens();
    const auto names = [](QSet<QString> set) {
        QStringList out(set.cbegin(), set.cend());
        out.sort();
        return out.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names(QSet<QString>(opened).subtract(listed)), "") << "opened by a screen but not listed here";
    EXPECT_EQ(names(QSet<QString>(listed).subtract(opened)), "") << "listed here but opened by no screen";

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    for (const OpenedEntry &row : kOpened) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(Routers::viewUrl(entry->dialogClass).isEmpty()) << entry->dialogClass.toStdString();
        const QHash<QString, QString> properties = entryViewProperties(engine, entry->dialogClass);
        for (const QString &value : row.values)
            EXPECT_TRUE(properties.contains(value)) << entry->dialogClass.toStdString() << " lacks " << value.toStdString();
    }
    for (const char *name : kStillPending) {
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(Routers::viewUrl(entry->dialogClass).isEmpty()) << name << ": its view has landed, list it above";
    }
}

TEST_F(DialogEntryViewsTest, everyEntryOpensItsViewWithItsCallersValuesWithoutAWarning)
{
    load();
    harness->takeWarnings();
    for (const OpenedEntry &row : kOpened) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        const QUrl url = Routers::viewUrl(entry->dialogClass);
        QQuickItem *view = openWithCallersValues(row);
        EXPECT_NE(view, nullptr) << "no view built from " << url.toString().toStdString();
        EXPECT_EQ(harness->find(QStringLiteral("pendingDialog")), nullptr);
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << " (closing): " << w.toStdString();
    }
    for (const char *name : kStillPending) {
        SCOPED_TRACE(name);
        [](QString entry) -> QCoro::Task<> { co_await DialogUtils::openEntry(std::move(entry), {}); }(QString::fromLatin1(name));
        ASSERT_TRUE(shown("pendingDialogTitle"));
        EXPECT_EQ(textOf("pendingDialogTitle"), DialogEntries::find(QString::fromLatin1(name))->dialogClass);
        closeEverything();
    }
}

namespace {

// The shown, enabled close marks inside `view` (DialogCloseMark, or a box saying `dialogCloseMark`).
QList<QQuickItem *> shownCloseMarks(QQuickItem *view)
{
    QList<QQuickItem *> out;
    QList<QQuickItem *> todo{view};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeLast();
        if (!item->isVisible())
            continue;
        if (item->property("dialogCloseMark").toBool()) {
            if (item->isEnabled())
                out << item;
            continue;
        }
        todo << item->childItems();
    }
    return out;
}

} // namespace

// Esc does in a dialog what a tap on its close mark does: every dialog route the screens open that
// shows a close mark is gone after one Esc, with no click into it first.
TEST_F(DialogEntryViewsTest, everyDialogWithAShownCloseMarkClosesOnEsc)
{
    load();
    harness->window()->requestActivate();
    harness->takeWarnings();
    int withMark = 0;
    for (const OpenedEntry &row : kOpened) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(DialogEntries::find(QString::fromLatin1(row.name)), nullptr);
        QQuickItem *view = openWithCallersValues(row);
        ASSERT_NE(view, nullptr);
        const bool isRoute = harness->findAll(QStringLiteral("dialogContent")).size() == 1
                             && harness->findAll(QStringLiteral("dialogContent")).first()->property("item").value<QQuickItem *>() == view;
        if (isRoute && !shownCloseMarks(view).isEmpty()) {
            ++withMark;
            // The stage has no pages to hand the focus on (the program's root view gives it to the
            // top route's loader); the view gets it as it would there.
            view->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
            EXPECT_TRUE(harness->waitFor([&] { return harness->findAll(QStringLiteral("dialogContent")).isEmpty(); }))
                << "still open after Esc";
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
    }
    EXPECT_GT(withMark, 20) << "the table no longer reaches the dialogs with a close mark";
}

// Every dialog the screens open fits its texts in each of the seventeen interface languages:
// nothing elided, wider than its box, broken inside a word or drawn below the smallest text size.
// Each dialog opens once, with its callers' values, and is switched through the languages by the
// program's own retranslation.
TEST_F(DialogEntryViewsTest, everyDialogFitsItsTextsInEveryLanguage)
{
    load();
    harness->takeWarnings();
    TextFitCheck check;
    for (const OpenedEntry &row : kOpened) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_NE(openWithCallersValues(row), nullptr);
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(entry->dialogClass, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
    }
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}
