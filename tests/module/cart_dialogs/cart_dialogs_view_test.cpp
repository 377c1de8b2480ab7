// Each cart-line dialog opened through its dialog kind on the dialog stage, driven by taps
// and keys against the fake merchant server, and drawn at 1920 x 1080 in zh_CN and en_US.

#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "module/cart_dialogs/goods_info_change_list.h"
#include "module/cart_dialogs/return_dishes_dialog_logic.h"
#include "module/cart_dialogs/update_dishes_dialog_logic.h"

#include "pub/entity/request/good_refund_request_entity.h"
#include "dialog_stage_fixture.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QColor>
#include <QPointer>
#include <QCoro/QCoroTask>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

// Returns a fresh line on every call, so a dialog that changes or moves it cannot affect the next
// opening. Its count of 5 is what the return and quantity dialogs first show, and also the most
// that can be returned; the 7 typed in the quantity case stays below the saleMaxNum of 8.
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

class CartDialogsViewTest : public FeatureStageTest {
protected:
    CartDialogsViewTest() : FeatureStageTest("cart_dialogs") {}
    void snapshot(const char *dialog, const char *language, const char *country)
    {
        snapshotIn("module/cart_dialogs", dialog, language, country);
    }
};

} // namespace

// Opens the return panel twice: once through to a confirmed refund, checking the limits on the
// way, and once to cancel. Each opening has its own outcome, since a result left from the first
// would hide a missing one in the second.
TEST_F(CartDialogsViewTest, ReturnDishesPanelTakesKeysAndHandsBackTheRefundEntry)
{
    load();
    // Shared ownership, because runEntry returns while the dialog is still open; the entry fills
    // the outcome in later, after the taps below.
    auto outcome = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::ReturnDishesInputs inputs;
    inputs.goodsInfo = viewDialogLine();
    DialogPlacement placement;
    // The panel is attached to a view, so this opening names the root item as its context. The
    // second opening passes no placement and must open as well.
    placement.context = qobject_cast<QQuickItem *>(harness->rootObject());
    runEntry(DialogUtils::open(CartDialogsDialogs::returnDishes, std::move(inputs), std::move(placement)), outcome);
    ASSERT_TRUE(shown("returnDishesDialog"));
    // A QPointer turns null when its object is destroyed, so the check after closing can tell that
    // the controller is gone without touching freed memory.
    const QPointer<QObject> logic = harness->find(QStringLiteral("returnDishesDialog"))->property("logic").value<QObject *>();
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return textOf("returnDishesQuantity") == QLatin1String("5"); }));
    EXPECT_TRUE(OverlayManager::instance().containsTag(QStringLiteral("ReturnDishesDialog")));
    // The count already stands at the full 5, so plus is refused with the first toast. A typed 3
    // is added behind the 5, and 53 is over the limit: second toast, display unchanged. Only after
    // clear does the same key give 3.
    tap("returnDishesPlus");
    tap("giveKey_3");
    EXPECT_EQ(textOf("returnDishesQuantity"), QStringLiteral("5"));
    tap("giveKey_clear");
    tap("giveKey_3");
    EXPECT_EQ(textOf("returnDishesQuantity"), QStringLiteral("3"));
    // Compares the whole list, so the order of the two refusals counts, and the accepted 3 must
    // not have raised a toast of its own.
    EXPECT_EQ(toastTexts(), (QStringList{Messages::text("dialog_notMoreTips"), Messages::text("dialog_refundMaxNum", {"5"})}));
    tap("discountsReasonChip1");
    tap("returnDishesConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    // The result is a map with two entries: the goods with the reduced count, and the remark,
    // which here is the text of the tapped reason chip.
    const QVariantMap result = outcome->value->toMap();
    const RefundGoods goods = result.value(QStringLiteral("refundGoods")).value<RefundGoods>();
    EXPECT_EQ(goods.itemId, QStringLiteral("it-9"));
    EXPECT_EQ(goods.num, 3);
    EXPECT_EQ(result.value(QStringLiteral("remark")).toString(), Messages::text("order_cancel_reason1"));
    // The opening's controller went with its panel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An object released with deleteLater goes only when its DeferredDelete event is delivered.
    // Sending those events first keeps this check independent of the event loop's timing.
    EXPECT_TRUE(logic.isNull());

    // Cancel closes it without a result.
    auto cancelled = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::ReturnDishesInputs again;
    again.goodsInfo = viewDialogLine();
    runEntry(DialogUtils::open(CartDialogsDialogs::returnDishes, std::move(again)), cancelled);
    ASSERT_TRUE(shown("returnDishesCancel"));
    tap("returnDishesCancel");
    ASSERT_TRUE(closed(cancelled));
    EXPECT_FALSE(cancelled->value);
}

// Takes three dialogs in turn, each closed before the next opens. All hand back a value, but in
// different forms: a count, a price as text and a rule as a number.
TEST_F(CartDialogsViewTest, ChangeQuantityEditPriceAndUnitRuleThroughTheirKinds)
{
    load();
    // Change quantity, opened as the counter's count control opens it (the line as JSON text).
    auto quantity = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::UpdateDishesInputs inputs;
    inputs.goodsInfo = QString::fromStdString(viewDialogLine().toJson().dump());
    runEntry(DialogUtils::open(CartDialogsDialogs::updateDishes, std::move(inputs)), quantity);
    ASSERT_TRUE(shown("updateDishesDialog"));
    EXPECT_EQ(textOf("updateDishesDisplay"), QStringLiteral("5"));
    // The first key replaces the count shown at opening instead of extending it: the result is 7,
    // not 57. The return panel treats its first key the other way.
    tap("updateDishesKey_7");
    tap("updateDishesConfirm");
    ASSERT_TRUE(closed(quantity));
    ASSERT_TRUE(quantity->value);
    // value<QVariant>() takes out a variant stored inside the variant and otherwise gives the
    // variant itself, so the number is reached in both cases.
    EXPECT_EQ(quantity->value->value<QVariant>().toLongLong(), 7);

    // Edit price: the price goes to the server in fen before the dialog hands it back.
    auto price = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::EditPriceInputs priceInputs;
    priceInputs.name = QStringLiteral("清蒸鲈鱼");
    // In fen: 3680 is 36.80, shown without its trailing zero as 36.8.
    priceInputs.price = 3680;
    priceInputs.skuId = QStringLiteral("sku-9");
    priceInputs.spuId = QStringLiteral("spu-9");
    runEntry(DialogUtils::open(CartDialogsDialogs::editPrice, std::move(priceInputs)), price);
    ASSERT_TRUE(shown("editPriceDialog"));
    EXPECT_EQ(textOf("editPriceEntry"), QStringLiteral("36.8"));
    // The 5 fills the second decimal, giving 36.85. The 1 would be a third decimal, smaller than
    // one fen, and is dropped.
    tap("editPriceKey_5");
    tap("editPriceKey_1");
    EXPECT_EQ(textOf("editPriceEntry"), QStringLiteral("36.85"));
    // The server refuses first. The dialog has to stay open with its price, because the second
    // confirm below sends it again without any new typing.
    server.setReply("shop/goodsManage/v1/skuVariablePrice", FakeReply::envelope("E1", "refused"));
    tap("editPriceConfirm");
    // Waits for the request before the toast, so a failure shows whether the price was never sent
    // or the refusal was never shown.
    ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo("shop/goodsManage/v1/skuVariablePrice").isEmpty(); }));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("refused")); })) << "the refusal is shown";
    // Still pending: a refused price must not reach the caller as a result.
    EXPECT_FALSE(price->done);
    server.setReply("shop/goodsManage/v1/skuVariablePrice", FakeReply::envelope("00", "ok"));
    tap("editPriceConfirm");
    ASSERT_TRUE(closed(price));
    EXPECT_EQ(price->value->value<QString>(), QStringLiteral("3685"));
    // The fen go out as text, 36.85 becoming "3685", the same string the dialog hands back.
    EXPECT_EQ(lastBody("shop/goodsManage/v1/skuVariablePrice")["salePrice"], "3685");

    // Unit rule: letters do not reach the input; the digits go as typed.
    auto rule = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::UnitRuleInputs ruleInputs;
    ruleInputs.unitId = QStringLiteral("u-1");
    ruleInputs.unitName = QStringLiteral("jin");
    runEntry(DialogUtils::open(CartDialogsDialogs::unitRule, std::move(ruleInputs)), rule);
    ASSERT_TRUE(shown("weightUnitRulesDialog"));
    EXPECT_EQ(textOf("weightUnitRulesLabel"), QStringLiteral("1jin= "));
    // The a and the b are dropped one by one as they are typed, so the digits around them close
    // up: 0, 2, 5, 0.
    typeKeys("weightUnitRulesInput", QStringLiteral("0a25b0"));
    EXPECT_EQ(textOf("weightUnitRulesInput"), QStringLiteral("0250"));
    tap("weightUnitRulesConfirm");
    ASSERT_TRUE(closed(rule));
    // The caller gets the number 250, while the request keeps the typed text with its leading
    // zero.
    EXPECT_EQ(rule->value->value<qint64>(), 250);
    EXPECT_EQ(lastBody("shop/goodsManage/v1/modifyGoodsUnit")["unitRules"], "0250");
}

TEST_F(CartDialogsViewTest, LabelRowsChangedGoodsAndRemarkThroughTheirKinds)
{
    load();
    auto rows = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::LabelRowsInputs rowInputs;
    rowInputs.lineCount = 3;
    runEntry(DialogUtils::open(CartDialogsDialogs::labelRows, std::move(rowInputs)), rows);
    ASSERT_TRUE(shown("labelRowsConfirm"));
    tap("labelRowsConfirm");
    ASSERT_TRUE(closed(rows));
    // Confirming without picking an option closes the dialog with no value, so the caller can tell
    // an untouched dialog from a choice. The second opening starts at 2, picks 4 and gets 4.
    EXPECT_FALSE(rows->value);
    auto chosen = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::LabelRowsInputs rowInputs2;
    rowInputs2.lineCount = 2;
    runEntry(DialogUtils::open(CartDialogsDialogs::labelRows, std::move(rowInputs2)), chosen);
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
    CartDialogsDialogs::ChangedGoodsInputs listInputs;
    listInputs.goods = changed;
    // This dialog has no result to hand back, so the entry only records that it closed.
    runVoidEntry(DialogUtils::open(CartDialogsDialogs::changedGoods, std::move(listInputs)), list);
    // Waits for the last row, index 3, because the loop below looks up rows 0 to 3 and uses each
    // one directly.
    ASSERT_TRUE(shown("goodsChangeRow3"));
    QStringList colours;
    for (int i = 0; i < 4; ++i)
        colours << harness->find(QStringLiteral("goodsChangeRow%1").arg(i))->property("color").value<QColor>().name();
    // Indexes count from 0, so the grey rows 1 and 3 are the entries 0 and 2 here.
    EXPECT_EQ(colours, (QStringList{"#f5f5f5", "#ffffff", "#f5f5f5", "#ffffff"}));
    tap("goodsChangeIKnow");
    ASSERT_TRUE(closed(list));

    // A remark of length 20 stops at 20; a lone blank is cleared; an empty one is refused.
    auto remark = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::RemarkInputs remarkInputs;
    remarkInputs.textLenth = 20;
    runEntry(DialogUtils::open(CartDialogsDialogs::remark, std::move(remarkInputs)), remark);
    ASSERT_TRUE(shown("customRemarkField"));
    typeKeys("customRemarkField", QStringLiteral(" "));
    EXPECT_EQ(textOf("customRemarkField"), QString());
    tap("customRemarkConfirm");
    // The blank was removed, so confirm sees an empty field and refuses it. The dialog stays open
    // and the typing goes on in the same field.
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("tips_consume_reason")});
    // Of 26 letters the first 20 stay, a to t; the rest are cut off instead of replacing earlier
    // ones, and the counter stops with them.
    typeKeys("customRemarkField", QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(textOf("customRemarkField"), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(textOf("customRemarkCounter"), QStringLiteral("20/20"));
    tap("customRemarkConfirm");
    ASSERT_TRUE(closed(remark));
    EXPECT_EQ(remark->value->value<QString>(), QStringLiteral("abcdefghijklmnopqrst"));
}

// Where and how each dialog opens: the return panel against the view it is opened for, one at a
// time on the right and letting taps through to the operation column; the remark below its anchor;
// the remarks on their own card; a tap outside closes the overlays only.
TEST(CartDialogsKindsTest, EachKindOpensAsTheCartLineDialogsDo)
{
    using namespace CartDialogsDialogs;
    // One row of the table below: a kind and the options it must open with. The kinds are held
    // through their common base, so one loop can check them all.
    struct Case {
        const DialogKindBase *kind;
        DialogMechanism mechanism;
        bool tapOutsideCloses;
        Qt::Alignment alignment;
        bool card;
        bool hasController;
    };
    // The rows follow a pattern: a modal route is centred on a card and ignores taps outside,
    // while both overlay mechanisms close on such a tap and have no card. A new kind needs its own
    // row, as the loop sees only what is listed here.
    const Case cases[] = {
        {&returnDishes, DialogMechanism::attachedOverlay, true, Qt::AlignVCenter | Qt::AlignRight, false, true},
        {&updateDishes, DialogMechanism::modalRoute, false, Qt::AlignCenter, true, true},
        {&editPrice, DialogMechanism::modalRoute, false, Qt::AlignCenter, true, false},
        {&labelRows, DialogMechanism::modalRoute, false, Qt::AlignCenter, true, false},
        {&unitRule, DialogMechanism::modalRoute, false, Qt::AlignCenter, true, false},
        {&remark, DialogMechanism::attachedOverlay, true, Qt::AlignTop | Qt::AlignHCenter, false, false},
        {&commonRemark, DialogMechanism::overlay, true, Qt::AlignCenter, false, false},
        {&changedGoods, DialogMechanism::modalRoute, false, Qt::AlignCenter, true, true},
    };
    for (const Case &c : cases) {
        // Names the kind in each failure, which otherwise would show only the line shared by all
        // rows.
        SCOPED_TRACE(c.kind->name().toStdString());
        const DialogOptions &o = c.kind->options();
        EXPECT_EQ(o.mechanism, c.mechanism);
        EXPECT_EQ(o.tapOutsideCloses, c.tapOutsideCloses);
        EXPECT_TRUE(o.waits);
        EXPECT_EQ(o.alignment, c.alignment);
        EXPECT_EQ(o.card, c.card);
        EXPECT_EQ(c.kind->hasController(), c.hasController);
    }
    // The same tag the overlay manager is asked for in the return panel's test, so a rename has to
    // be made in both places.
    EXPECT_EQ(returnDishes.options().tag, QStringLiteral("ReturnDishesDialog"));
    EXPECT_TRUE(returnDishes.options().passThrough);
    EXPECT_TRUE(returnDishes.options().onlyOne);
    // The remarks' hints and limits when a caller sets none.
    EXPECT_EQ(RemarkInputs{}.hint, QStringLiteral("pleaseEnterTheRemark"));
    EXPECT_EQ(RemarkInputs{}.textLenth, 0);
    EXPECT_EQ(CommonRemarkInputs{}.hint, QStringLiteral("please_input_common_remark"));
    EXPECT_EQ(CommonRemarkInputs{}.textLenth, 50);
}

// Every dialog at 1920 x 1080 in both languages: module/cart_dialogs/<dialog>_<lang>.png.
TEST_F(CartDialogsViewTest, EveryDialogLooksLikeItsReference)
{
    // The first pair fixes the element type, which lets the second be written as plain braces.
    // Both names are therefore C strings.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        // Takes one picture of a dialog that is already opening: waits for an item inside it,
        // draws, then clears the stage. The ASSERTs leave only this lambda, so a failure in one
        // dialog does not keep the later ones from being tried.
        const auto open = [&](const DialogKindBase &kind, const DialogHandle &handle, const char *waitFor,
                              const char *picture) {
            ASSERT_TRUE(handle.isValid()) << kind.name().toStdString();
            ASSERT_TRUE(shown(waitFor)) << kind.name().toStdString();
            snapshot(picture, language, country);
            // Overlays and routes are taken down separately, and both calls run for every dialog
            // because the lambda does not look at the mechanism. The events are processed so that
            // the next picture starts from an empty stage.
            OverlayManager::instance().closeAll();
            AppNavigator::instance().replaceAll(QStringLiteral("/"));
            harness->processEvents();
        };
        using namespace CartDialogsDialogs;
        ReturnDishesInputs returnInputs;
        returnInputs.goodsInfo = viewDialogLine();
        DialogPlacement returnPlacement;
        returnPlacement.context = qobject_cast<QQuickItem *>(harness->rootObject());
        // present gives a handle at once, where open gives a task that ends with the dialog;
        // nobody answers these dialogs, so the handle is what fits here.
        open(returnDishes, DialogUtils::present(returnDishes, returnInputs, returnPlacement), "giveKey_3", "return_dishes");
        UpdateDishesInputs quantityInputs;
        quantityInputs.goodsInfo = QString::fromStdString(viewDialogLine().toJson().dump());
        open(updateDishes, DialogUtils::present(updateDishes, quantityInputs), "updateDishesDisplay", "update_dishes");
        EditPriceInputs priceInputs;
        priceInputs.name = QStringLiteral("清蒸鲈鱼 Steamed bass");
        priceInputs.price = 3680;
        // The sku and spu ids are left out, since the price is only drawn and never confirmed.
        open(editPrice, DialogUtils::present(editPrice, priceInputs), "editPriceEntry", "edit_price");
        UnitRuleInputs ruleInputs;
        ruleInputs.unitId = QStringLiteral("u-1");
        ruleInputs.unitName = QStringLiteral("jin");
        open(unitRule, DialogUtils::present(unitRule, ruleInputs), "weightUnitRulesInput", "weight_unit_rules");
        LabelRowsInputs rowInputs;
        rowInputs.lineCount = 2;
        open(labelRows, DialogUtils::present(labelRows, rowInputs), "labelRowsOption5", "label_rows");
        QList<PlaceOrderResult::ErrSkuList> changed(4);
        for (int i = 0; i < 4; ++i) {
            changed[i].skuName = QStringLiteral("商品 Goods %1").arg(i + 1);
            // Set here but not in the closing test, so that the picture also covers the
            // description of each changed goods.
            changed[i].errDesc = QStringLiteral("已下架 Off the shelf");
        }
        ChangedGoodsInputs listInputs;
        listInputs.goods = changed;
        open(changedGoods, DialogUtils::present(changedGoods, listInputs), "goodsChangeRow3", "goods_change_list");
        CommonRemarkInputs remarkInputs;
        // language is a C string, so qstrcmp compares its text where == would compare addresses.
        // The title comes from the caller and has to be switched with the language by hand.
        remarkInputs.title = QString::fromUtf8(qstrcmp(language, "zh") == 0 ? "新增备注" : "Add remarks");
        open(commonRemark, DialogUtils::present(commonRemark, remarkInputs), "customRemarkField", "custom_remark");
        // Drops the stage, so the load of the next round builds a new one in the other language.
        harness.reset();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CartDialogsViewTest);
