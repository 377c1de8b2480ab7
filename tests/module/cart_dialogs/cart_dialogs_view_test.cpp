// Each cart-line dialog opened through its DialogUtils entry on the dialog stage, driven by taps
// and keys against the fake merchant server, and drawn at 1920 x 1080 in zh_CN and en_US.

#include "module/cart_dialogs/goods_info_change_list.h"
#include "module/cart_dialogs/return_dishes_dialog_logic.h"
#include "module/cart_dialogs/update_dishes_dialog_logic.h"

#include "pub/entity/request/good_refund_request_entity.h"
#include "dialog_stage_fixture.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

GoodsInfo viewDialogLine()
{
    GoodsInfo line;
    line.itemId = QStringLiteral("it-9");
    line.skuName = QStringLiteral("清蒸鲈鱼 Steamed bass");
    line.num = 5;
    line.spuType = QStringLiteral("0");
    line.saleMaxNum = 8;
    line.unitName = QStringLiteral("份");
    return line;
}

class CartDialogsViewTest : public DialogStageTest {
protected:
    void snapshot(const char *dialog, const char *language, const char *country)
    {
        snapshotIn("module/cart_dialogs", dialog, language, country);
    }
};

} // namespace

TEST_F(CartDialogsViewTest, ReturnDishesPanelTakesKeysAndHandsBackTheRefundEntry)
{
    load();
    auto outcome = std::make_shared<EntryOutcome>();
    DialogArgs args;
    args.values.insert(QStringLiteral("goodsInfo"), QVariant::fromValue(viewDialogLine()));
    args.context = qobject_cast<QQuickItem *>(harness->rootObject());
    runEntry(DialogUtils::showReturnDishesDialog(std::move(args)), outcome);
    ASSERT_TRUE(shown("returnDishesDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("returnDishesQuantity") == QLatin1String("5"); }));
    EXPECT_TRUE(OverlayManager::instance().containsTag(QStringLiteral("ReturnDishesDialog")));
    tap("returnDishesPlus");
    tap("giveKey_3");
    EXPECT_EQ(textOf("returnDishesQuantity"), QStringLiteral("5"));
    tap("giveKey_clear");
    tap("giveKey_3");
    EXPECT_EQ(textOf("returnDishesQuantity"), QStringLiteral("3"));
    EXPECT_EQ(toastTexts(), (QStringList{Messages::text("dialog_notMoreTips"), Messages::text("dialog_refundMaxNum", {"5"})}));
    tap("discountsReasonChip1");
    tap("returnDishesConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    const QVariantMap result = outcome->value->toMap();
    const RefundGoods goods = result.value(QStringLiteral("refundGoods")).value<RefundGoods>();
    EXPECT_EQ(goods.itemId, QStringLiteral("it-9"));
    EXPECT_EQ(goods.num, 3);
    EXPECT_EQ(result.value(QStringLiteral("remark")).toString(), Messages::text("order_cancel_reason1"));

    // Cancel closes it without a result.
    auto cancelled = std::make_shared<EntryOutcome>();
    DialogArgs again;
    again.values.insert(QStringLiteral("goodsInfo"), QVariant::fromValue(viewDialogLine()));
    runEntry(DialogUtils::showReturnDishesDialog(std::move(again)), cancelled);
    ASSERT_TRUE(shown("returnDishesCancel"));
    tap("returnDishesCancel");
    ASSERT_TRUE(closed(cancelled));
    EXPECT_FALSE(cancelled->value);
}

TEST_F(CartDialogsViewTest, ChangeQuantityEditPriceAndUnitRuleThroughTheirEntries)
{
    load();
    // Change quantity, opened as the counter's count control opens it (the line as JSON text).
    auto quantity = std::make_shared<EntryOutcome>();
    DialogArgs args;
    args.values.insert(QStringLiteral("goodsInfo"), QString::fromStdString(viewDialogLine().toJson().dump()));
    runEntry(DialogUtils::showUpdateDishesDialog(std::move(args)), quantity);
    ASSERT_TRUE(shown("updateDishesDialog"));
    EXPECT_EQ(textOf("updateDishesDisplay"), QStringLiteral("5"));
    tap("updateDishesKey_7");
    tap("updateDishesConfirm");
    ASSERT_TRUE(closed(quantity));
    ASSERT_TRUE(quantity->value);
    EXPECT_EQ(quantity->value->value<QVariant>().toLongLong(), 7);

    // Edit price: the price goes to the server in fen before the dialog hands it back.
    auto price = std::make_shared<EntryOutcome>();
    DialogArgs priceArgs;
    priceArgs.values = {{QStringLiteral("name"), QStringLiteral("清蒸鲈鱼")}, {QStringLiteral("price"), QStringLiteral("3680")},
                        {QStringLiteral("skuId"), QStringLiteral("sku-9")}, {QStringLiteral("spuId"), QStringLiteral("spu-9")}};
    runEntry(DialogUtils::showEditPriceDialog(std::move(priceArgs)), price);
    ASSERT_TRUE(shown("editPriceDialog"));
    EXPECT_EQ(textOf("editPriceEntry"), QStringLiteral("36.8"));
    tap("editPriceKey_5");
    tap("editPriceKey_1");
    EXPECT_EQ(textOf("editPriceEntry"), QStringLiteral("36.85"));
    server.setReply("shop/goodsManage/v1/skuVariablePrice", FakeReply::envelope("E1", "refused"));
    tap("editPriceConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo("shop/goodsManage/v1/skuVariablePrice").isEmpty(); }));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("refused")); })) << "the refusal is shown";
    EXPECT_FALSE(price->done);
    server.setReply("shop/goodsManage/v1/skuVariablePrice", FakeReply::envelope("00", "ok"));
    tap("editPriceConfirm");
    ASSERT_TRUE(closed(price));
    EXPECT_EQ(price->value->value<QString>(), QStringLiteral("3685"));
    EXPECT_EQ(lastBody("shop/goodsManage/v1/skuVariablePrice")["salePrice"], "3685");

    // Unit rule: letters do not reach the input; the digits go as typed.
    auto rule = std::make_shared<EntryOutcome>();
    DialogArgs ruleArgs;
    ruleArgs.values = {{QStringLiteral("unitId"), QStringLiteral("u-1")}, {QStringLiteral("unitName"), QStringLiteral("jin")}};
    runEntry(DialogUtils::addUnitrulesDialog(std::move(ruleArgs)), rule);
    ASSERT_TRUE(shown("weightUnitRulesDialog"));
    EXPECT_EQ(textOf("weightUnitRulesLabel"), QStringLiteral("1jin= "));
    typeKeys("weightUnitRulesInput", QStringLiteral("0a25b0"));
    EXPECT_EQ(textOf("weightUnitRulesInput"), QStringLiteral("0250"));
    tap("weightUnitRulesConfirm");
    ASSERT_TRUE(closed(rule));
    EXPECT_EQ(rule->value->value<qint64>(), 250);
    EXPECT_EQ(lastBody("shop/goodsManage/v1/modifyGoodsUnit")["unitRules"], "0250");
}

TEST_F(CartDialogsViewTest, LabelRowsChangedGoodsAndRemarkThroughTheirEntries)
{
    load();
    auto rows = std::make_shared<EntryOutcome>();
    DialogArgs rowArgs;
    rowArgs.values = {{QStringLiteral("lineCount"), 3}};
    runEntry(DialogUtils::showLabelRowCountSwitchDialog(std::move(rowArgs)), rows);
    ASSERT_TRUE(shown("labelRowsConfirm"));
    tap("labelRowsConfirm");
    ASSERT_TRUE(closed(rows));
    EXPECT_FALSE(rows->value);
    auto chosen = std::make_shared<EntryOutcome>();
    DialogArgs rowArgs2;
    rowArgs2.values = {{QStringLiteral("lineCount"), 2}};
    runEntry(DialogUtils::showLabelRowCountSwitchDialog(std::move(rowArgs2)), chosen);
    ASSERT_TRUE(shown("labelRowsOption4"));
    tap("labelRowsOption4");
    tap("labelRowsConfirm");
    ASSERT_TRUE(closed(chosen));
    EXPECT_EQ(chosen->value->value<qint64>(), 4);

    // Four changed goods: rows 1 and 3 grey, 2 and 4 white; "I know" closes it.
    QList<PlaceOrderResult::ErrSkuList> changed(4);
    for (int i = 0; i < 4; ++i)
        changed[i].skuName = QStringLiteral("商品 Goods %1").arg(i + 1);
    auto list = std::make_shared<EntryOutcome>();
    DialogArgs listArgs;
    listArgs.routeArguments = QVariant::fromValue(changed);
    runVoidEntry(DialogUtils::showChangeGoodsList(std::move(listArgs)), list);
    ASSERT_TRUE(shown("goodsChangeRow3"));
    QStringList colours;
    for (int i = 0; i < 4; ++i)
        colours << harness->find(QStringLiteral("goodsChangeRow%1").arg(i))->property("color").value<QColor>().name();
    EXPECT_EQ(colours, (QStringList{"#f5f5f5", "#ffffff", "#f5f5f5", "#ffffff"}));
    tap("goodsChangeIKnow");
    ASSERT_TRUE(closed(list));

    // A remark of length 20 stops at 20; a lone blank is cleared; an empty one is refused.
    auto remark = std::make_shared<EntryOutcome>();
    DialogArgs remarkArgs;
    remarkArgs.values = {{QStringLiteral("textLenth"), 20}};
    runEntry(DialogUtils::showCustomWholeRemarkDialog(std::move(remarkArgs)), remark);
    ASSERT_TRUE(shown("customRemarkField"));
    typeKeys("customRemarkField", QStringLiteral(" "));
    EXPECT_EQ(textOf("customRemarkField"), QString());
    tap("customRemarkConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("tips_consume_reason")});
    typeKeys("customRemarkField", QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(textOf("customRemarkField"), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(textOf("customRemarkCounter"), QStringLiteral("20/20"));
    tap("customRemarkConfirm");
    ASSERT_TRUE(closed(remark));
    EXPECT_EQ(remark->value->value<QString>(), QStringLiteral("abcdefghijklmnopqrst"));
}

// Every dialog at 1920 x 1080 in both languages: module/cart_dialogs/<dialog>_<lang>.png.
TEST_F(CartDialogsViewTest, EveryDialogLooksLikeItsReference)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        const auto open = [&](const char *entry, DialogArgs args, const char *waitFor, const char *picture) {
            auto outcome = std::make_shared<EntryOutcome>();
            runVoidEntry([](QString name, DialogArgs a) -> QCoro::Task<> {
                co_await DialogUtils::openEntry(std::move(name), std::move(a));
            }(QString::fromLatin1(entry), std::move(args)),
                         outcome);
            ASSERT_TRUE(shown(waitFor)) << entry;
            snapshot(picture, language, country);
            OverlayManager::instance().closeAll();
            AppNavigator::instance().replaceAll(QStringLiteral("/"));
            harness->processEvents();
        };
        DialogArgs returnArgs;
        returnArgs.values.insert(QStringLiteral("goodsInfo"), QVariant::fromValue(viewDialogLine()));
        returnArgs.context = qobject_cast<QQuickItem *>(harness->rootObject());
        open("showReturnDishesDialog", returnArgs, "giveKey_3", "return_dishes");
        DialogArgs quantityArgs;
        quantityArgs.values.insert(QStringLiteral("goodsInfo"), QVariant::fromValue(viewDialogLine()));
        open("showUpdateDishesDialog", quantityArgs, "updateDishesDisplay", "update_dishes");
        DialogArgs priceArgs;
        priceArgs.values = {{QStringLiteral("name"), QStringLiteral("清蒸鲈鱼 Steamed bass")}, {QStringLiteral("price"), QStringLiteral("3680")}};
        open("showEditPriceDialog", priceArgs, "editPriceEntry", "edit_price");
        DialogArgs ruleArgs;
        ruleArgs.values = {{QStringLiteral("unitId"), QStringLiteral("u-1")}, {QStringLiteral("unitName"), QStringLiteral("jin")}};
        open("addUnitrulesDialog", ruleArgs, "weightUnitRulesInput", "weight_unit_rules");
        DialogArgs rowArgs;
        rowArgs.values = {{QStringLiteral("lineCount"), 2}};
        open("showLabelRowCountSwitchDialog", rowArgs, "labelRowsOption5", "label_rows");
        QList<PlaceOrderResult::ErrSkuList> changed(4);
        for (int i = 0; i < 4; ++i) {
            changed[i].skuName = QStringLiteral("商品 Goods %1").arg(i + 1);
            changed[i].errDesc = QStringLiteral("已下架 Off the shelf");
        }
        DialogArgs listArgs;
        listArgs.routeArguments = QVariant::fromValue(changed);
        open("showChangeGoodsList", listArgs, "goodsChangeRow3", "goods_change_list");
        DialogArgs remarkArgs;
        remarkArgs.values = {{QStringLiteral("title"), QString::fromUtf8(qstrcmp(language, "zh") == 0 ? "新增备注" : "Add remarks")}};
        open("showCustomWholeRemarkNewDialog", remarkArgs, "customRemarkField", "custom_remark");
        harness.reset();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CartDialogsViewTest);
