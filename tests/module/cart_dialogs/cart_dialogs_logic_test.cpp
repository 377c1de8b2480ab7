// The cart-line dialogs' rules as key sequences on their controllers (no rendering), and the two
// dialogs that call the server against the fake merchant server.

#include "module/cart_dialogs/edit_price_dialog_state.h"
#include "module/cart_dialogs/goods_info_change_list.h"
#include "module/cart_dialogs/return_dishes_dialog_logic.h"
#include "module/cart_dialogs/small_dialog_states.h"
#include "module/cart_dialogs/update_dishes_dialog_logic.h"

#include "intl/messages.h"
#include "net/net_test_fixture.h"
#include "pub/entity/request/good_refund_request_entity.h"
#include "recording_toast_presenter.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

QString cartTr(const char *key, const QStringList &args = {}) { return Messages::text(QString::fromLatin1(key), args); }

QStringList cartToastTexts(const RecordingToastPresenter &toasts)
{
    QStringList out;
    for (const auto &t : toasts.toasts)
        out << t.message;
    return out;
}

GoodsInfo dialogLine(std::optional<qint64> num, const char *spuType = "0")
{
    GoodsInfo line;
    line.itemId = QStringLiteral("item-7");
    line.skuName = QStringLiteral("Noodles");
    line.num = num;
    line.spuType = QString::fromLatin1(spuType);
    return line;
}

// ---- return dishes ----

struct ReturnKeysCase {
    const char *name;
    std::optional<qint64> num;
    QStringList keys; // "+", "-", a digit, "commit", "del"
    int shown;
    QStringList toasts;
};

void pressReturnKeys(ReturnDishesQuantity &block, const QStringList &keys)
{
    for (const QString &k : keys) {
        if (k == QLatin1String("+"))
            block.plus();
        else if (k == QLatin1String("-"))
            block.minus();
        else
            block.key(k);
    }
}

} // namespace

TEST(ReturnDishesKeys, KeySequencesOnTheQuantityBlock)
{
    Messages::install();
    const QString more = cartTr("dialog_notMoreTips");
    const QString less = cartTr("dialog_notLessTips");
    const QString one = cartTr("dialog_refundNum1");
    const QList<ReturnKeysCase> cases = {
        {"opens at the line's count", 5, {}, 5, {}},
        {"plus at the maximum", 5, {"+"}, 5, {more}},
        {"a digit would exceed the line", 5, {"3"}, 5, {cartTr("dialog_refundMaxNum", {"5"})}},
        {"clear then a digit", 5, {"commit", "3"}, 3, {}},
        {"minus down to one, then once more", 3, {"-", "-", "-"}, 1, {less}},
        {"minus at zero", 3, {"commit", "-"}, 0, {one}},
        {"zero then digits replace the zero", 12, {"commit", "1", "2"}, 12, {}},
        {"backspace on one gives zero", 1, {"del"}, 0, {}},
        {"backspace on twelve gives one", 12, {"del"}, 1, {}},
        {"plus after clearing", 2, {"commit", "+", "+", "+"}, 2, {more}},
        {"no count: digits change nothing", std::nullopt, {"3", "+"}, -1, {more}},
    };
    for (const ReturnKeysCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingToastPresenter toasts;
        ReturnDishesDialogLogic logic;
        logic.initWithGoods(dialogLine(c.num));
        ReturnDishesQuantity *block = logic.quantityBlock();
        ASSERT_NE(block, nullptr);
        block->reportInitial();
        pressReturnKeys(*block, c.keys);
        EXPECT_EQ(block->shownQuantity(), c.shown);
        EXPECT_EQ(logic.curNum(), c.shown);
        EXPECT_EQ(cartToastTexts(toasts), c.toasts);
    }
}

TEST(ReturnDishesKeys, ConfirmChecksTheReasonAndTheQuantityAndGivesTheRefundEntry)
{
    Messages::install();
    RecordingToastPresenter toasts;
    ReturnDishesDialogLogic logic;
    logic.initWithGoods(dialogLine(5));
    // No shop presets: the four built-in reasons, the first one chosen.
    EXPECT_EQ(logic.reasons().size(), 4);
    EXPECT_EQ(logic.reason(), cartTr("order_cancel_reason0"));
    EXPECT_TRUE(logic.reasonIsPreset());

    logic.quantityBlock()->key("commit");
    EXPECT_FALSE(logic.result());
    logic.setReason(QString());
    logic.quantityBlock()->key("2");
    EXPECT_FALSE(logic.result());
    EXPECT_EQ(cartToastTexts(toasts), (QStringList{cartTr("dialog_refundNum1"), cartTr("batch_gift_refund_dishes_empty_reason_tips")}));

    logic.setReason(QStringLiteral("cold"));
    EXPECT_FALSE(logic.reasonIsPreset());
    const std::optional<QVariantMap> result = logic.result();
    ASSERT_TRUE(result);
    const RefundGoods goods = result->value(QStringLiteral("refundGoods")).value<RefundGoods>();
    EXPECT_EQ(goods.itemId, QStringLiteral("item-7"));
    EXPECT_EQ(goods.num, 2);
    EXPECT_EQ(result->value(QStringLiteral("remark")).toString(), QStringLiteral("cold"));
    // Deleting the typed reason chooses the first preset again.
    logic.resetReason();
    EXPECT_EQ(logic.reason(), cartTr("order_cancel_reason0"));
}

TEST(ReturnDishesKeys, AWeighedLineShowsItsTrimmedWeightAndReturnsTheWholeLine)
{
    const QList<std::pair<std::optional<double>, const char *>> weights = {
        {3.0, "3kg"}, {1.25, "1.25kg"}, {1.5, "1.5kg"}, {10.0, "10kg"}, {std::nullopt, "0kg"}};
    for (const auto &[weight, shown] : weights) {
        SCOPED_TRACE(shown);
        GoodsInfo line = dialogLine(1, "2");
        line.goodsWeight = weight;
        line.unitName = QStringLiteral("kg");
        ReturnDishesDialogLogic logic;
        logic.initWithGoods(line);
        EXPECT_TRUE(logic.quantityBlock()->isWeightGood());
        EXPECT_EQ(logic.quantityBlock()->weightText(), QString::fromLatin1(shown));
        logic.quantityBlock()->key("commit");
        EXPECT_EQ(logic.curNum(), 1);
        ASSERT_TRUE(logic.result());
    }
}

// ---- change quantity ----

namespace {
struct QuantityKeysCase {
    const char *name;
    std::optional<qint64> stock;
    QStringList keys; // digits, "clear", "del"
    QString shown;
    // "stay", "empty" or the value closed with
    QString outcome;
    QStringList toasts;
};
} // namespace

TEST(UpdateDishesKeys, KeySequencesAndConfirm)
{
    Messages::install();
    const QString limit = cartTr("dialog_limitedPurchase", {"Noodles", "8", cartTr("pieces")});
    const QList<QuantityKeysCase> cases = {
        {"the first digit replaces the count", std::nullopt, {"7"}, "7", "7", {}},
        {"the next digit appends", std::nullopt, {"7", "3"}, "73", "stay", {limit}},
        {"a fourth digit stops at 999", std::nullopt, {"9", "9", "9", "5"}, "999", "stay",
         {cartTr("dialog_max999"), limit}},
        {"over the stock", 6, {"7"}, "7", "stay", {cartTr("dialog_stockLack")}},
        {"at the stock", 6, {"6"}, "6", "6", {}},
        {"clear and confirm closes empty", std::nullopt, {"clear"}, cartTr("dialog_inputNum"), "empty", {}},
        {"zero is a value", std::nullopt, {"0", "0"}, "0", "0", {}},
        {"backspace keeps the selection", std::nullopt, {"del", "5"}, "5", "5", {}},
    };
    for (const QuantityKeysCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingToastPresenter toasts;
        GoodsInfo line = dialogLine(4);
        line.saleMaxNum = 8;
        if (c.stock)
            line.latestStockNum = entity::Number(*c.stock);
        UpdateDishesDialogLogic logic;
        logic.setGoods(line);
        EXPECT_EQ(logic.getNum(), QStringLiteral("4"));
        EXPECT_TRUE(logic.isSelectAll());
        for (const QString &k : c.keys) {
            if (k == QLatin1String("clear"))
                logic.clearNum();
            else if (k == QLatin1String("del"))
                logic.deleteNum();
            else
                logic.appendNum(k);
        }
        EXPECT_EQ(logic.getNum(), c.shown);
        qint64 value = -1;
        const UpdateDishesDialogLogic::Outcome outcome = logic.check(&value);
        if (c.outcome == QLatin1String("stay"))
            EXPECT_EQ(outcome, UpdateDishesDialogLogic::Outcome::stay);
        else if (c.outcome == QLatin1String("empty"))
            EXPECT_EQ(outcome, UpdateDishesDialogLogic::Outcome::closeEmpty);
        else {
            EXPECT_EQ(outcome, UpdateDishesDialogLogic::Outcome::closeWithValue);
            EXPECT_EQ(value, c.outcome.toLongLong());
        }
        EXPECT_EQ(cartToastTexts(toasts), c.toasts);
    }
}

TEST(UpdateDishesKeys, TheResultReadsAsTheQuantityAndTheLimitNamesTheUnit)
{
    Messages::install();
    DialogResult::registerConversion();
    const QVariant result = QVariant::fromValue(DialogResult{7});
    ASSERT_TRUE(result.canConvert<qint64>());
    EXPECT_EQ(result.toLongLong(), 7);

    RecordingToastPresenter toasts;
    GoodsInfo line = dialogLine(1);
    line.saleMaxNum = 5;
    line.unitName = QStringLiteral("bowl");
    UpdateDishesDialogLogic logic;
    logic.setGoods(QVariant(QString::fromStdString(line.toJson().dump())));
    logic.appendNum("6");
    qint64 value = 0;
    EXPECT_EQ(logic.check(&value), UpdateDishesDialogLogic::Outcome::stay);
    EXPECT_EQ(cartToastTexts(toasts), QStringList{cartTr("dialog_limitedPurchase", {"Noodles", "5", "bowl"})});
    // No limit when it is 0.
    line.saleMaxNum = 0;
    logic.setGoods(line);
    logic.appendNum("6");
    EXPECT_EQ(logic.check(&value), UpdateDishesDialogLogic::Outcome::closeWithValue);
}

// ---- edit price, unit rule: the server calls ----

namespace {
class CartDialogServerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
    }
    Json lastBody(const char *path) const
    {
        const auto requests = server.requestsTo(QString::fromLatin1(path));
        if (requests.isEmpty())
            return Json();
        return Json::parse(requests.last().bodyText().toStdString());
    }
    RecordingToastPresenter toasts;
};
} // namespace

TEST_F(CartDialogServerTest, EditPriceKeysAndTheAcceptedPriceInFen)
{
    struct PriceCase {
        const char *price;
        QStringList keys; // digits, ".", "back"
        const char *entry;
        std::optional<const char *> fen;
    };
    const QList<PriceCase> cases = {
        {"3680", {}, "36.8", "3680"},
        {"3680", {"5"}, "36.85", "3685"},
        {"3680", {"5", "1", "."}, "36.85", "3685"},
        {"3600", {}, "36", "3600"},
        {"3680", {"back", "back"}, "36", "3600"},
        {"1250", {"back"}, "12.", "1200"},
        {"0", {"back", "."}, "", std::nullopt},
        {"0", {"back", "0", "."}, "0.", std::nullopt},
        {"0", {"back", "0", ".", "5"}, "0.5", "50"},
        {"0", {"0"}, "0", "0"},
        {"0", {"7"}, "07", "700"},
        {"5", {}, "0.05", "5"},
        {"", {"5"}, "5", "500"},
        {"NaN", {"5"}, "5", "500"},
        {"1e30", {}, "", std::nullopt},
        {"12.5", {"1"}, "1", "100"},
    };
    for (const PriceCase &c : cases) {
        SCOPED_TRACE(c.entry);
        EditPriceDialogState state;
        state.setPrice(QString::fromLatin1(c.price));
        for (const QString &k : c.keys)
            k == QLatin1String("back") ? state.backspace() : state.key(k);
        EXPECT_EQ(state.entry(), QString::fromLatin1(c.entry));
        EXPECT_EQ(state.priceInFen(), c.fen ? std::optional<QString>(QString::fromLatin1(*c.fen)) : std::nullopt);
    }

    EditPriceDialogState state;
    state.setPrice(QStringLiteral("3680"));
    state.setIds(QStringLiteral("sku-1"), QStringLiteral("spu-1"));
    state.key("5");
    EXPECT_EQ(start(state.submit()).wait(), std::optional<QString>(QStringLiteral("3685")));
    EXPECT_EQ(lastBody("shop/goodsManage/v1/skuVariablePrice"),
              Json({{"spuId", "spu-1"}, {"skuId", "sku-1"}, {"salePrice", "3685"}}));

    // A refusal keeps the dialog open with the entry; the request's own toast says why.
    server.setReply("shop/goodsManage/v1/skuVariablePrice", FakeReply::envelope("E1", "price locked"));
    EXPECT_EQ(start(state.submit()).wait(), std::nullopt);
    EXPECT_EQ(state.entry(), QStringLiteral("36.85"));
    EXPECT_EQ(ui.toasts, QStringList{"price locked"});
}

TEST_F(CartDialogServerTest, TheUnitRuleIsSentAsTypedAndReturnedAsANumberEvenWhenRefused)
{
    EXPECT_EQ(WeightUnitRulesDialogState::filter(QStringLiteral("0a2b5-0")), QStringLiteral("0250"));
    EXPECT_EQ(WeightUnitRulesDialogState::filter(QStringLiteral("12345678901")), QStringLiteral("123456789"));

    WeightUnitRulesDialogState state;
    state.setUnit(QStringLiteral("u-3"), QStringLiteral("jin"));
    EXPECT_EQ(start(state.submit(QStringLiteral(""))).wait(), std::nullopt);
    EXPECT_EQ(start(state.submit(QStringLiteral("000"))).wait(), std::nullopt);
    EXPECT_EQ(cartToastTexts(toasts), (QStringList{cartTr("dialog_pleaseInput"), cartTr("dialog_inputNotEqual0")}));
    EXPECT_TRUE(server.requestsTo("shop/goodsManage/v1/modifyGoodsUnit").isEmpty());

    EXPECT_EQ(start(state.submit(QStringLiteral("0250"))).wait(), std::optional<qint64>(250));
    EXPECT_EQ(lastBody("shop/goodsManage/v1/modifyGoodsUnit"),
              Json({{"unitType", "2"}, {"unitId", "u-3"}, {"unitRules", "0250"}, {"unitName", "jin"}, {"source", "1"}}));
    server.setReply("shop/goodsManage/v1/modifyGoodsUnit", FakeReply::envelope("E9", "no unit"));
    EXPECT_EQ(start(state.submit(QStringLiteral("999999999"))).wait(), std::optional<qint64>(999999999));
}

// ---- label rows, remark, goods-change list ----

TEST(SmallCartDialogs, LabelRowsRemarkLimitAndChangedGoodsRows)
{
    LabelRowCountSwitchState rows;
    rows.setInitialLine(3);
    EXPECT_EQ(rows.line(), 3);
    EXPECT_EQ(rows.result(), std::nullopt);
    rows.setLine(4);
    EXPECT_EQ(rows.result(), std::optional<int>(4));
    rows.setLine(6);
    EXPECT_EQ(rows.line(), 4);
    rows.setLine(3);
    EXPECT_EQ(rows.result(), std::nullopt);

    CustomWholeRemarkState remark;
    remark.setTextLenth(20);
    EXPECT_EQ(remark.edited(QString(25, QLatin1Char('x'))).size(), 20);
    EXPECT_EQ(remark.edited(QStringLiteral(" ")), QString());
    EXPECT_EQ(remark.edited(QStringLiteral(" a ")), QStringLiteral(" a "));
    remark.setTextLenth(0);
    EXPECT_EQ(remark.textLenth(), 50);

    GoodsInfoChangeList list;
    list.onInit(QVariant());
    EXPECT_TRUE(list.rows().isEmpty());
    QList<PlaceOrderResult::ErrSkuList> changed(4);
    for (int i = 0; i < 4; ++i)
        changed[i].skuName = QStringLiteral("Goods %1").arg(i + 1);
    changed[1].errDesc = QStringLiteral("sold out");
    list.onInit(QVariant::fromValue(changed));
    const QVariantList shown = list.rows();
    ASSERT_EQ(shown.size(), 4);
    QStringList greys;
    for (const QVariant &row : shown)
        greys << (row.toMap().value("grey").toBool() ? "grey" : "white");
    EXPECT_EQ(greys, (QStringList{"grey", "white", "grey", "white"}));
    EXPECT_EQ(shown[1].toMap().value("errDesc").toString(), QStringLiteral("sold out"));
    EXPECT_EQ(shown[0].toMap().value("errDesc").toString(), QStringLiteral("--"));
    // An empty list keeps what is shown.
    list.onInit(QVariant::fromValue(QList<PlaceOrderResult::ErrSkuList>()));
    EXPECT_EQ(list.rows().size(), 4);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ReturnDishesKeys);
