// The line options of the fast-food cart on the fast-food stage, the fake merchant server
// pricing each change: gifts split off a line, a new price for every line of a SKU, packing with
// whole-pack, line, item and order remarks, and the SKU panel's answer meeting the server's
// priced line.

#include "quick_meal_fixture.h"

#include "module/config/line_builder_fakes.h"
#include "module/options/options_line_session.h"
#include "module/quick_meal/quick_meal_operation_panel.h"

namespace {

class QuickMealLineOptionsTest : public QuickMealStageTest {
protected:
    void TearDown() override
    {
        CouponVerifyUtil::instance().finishVerificationCouponGoods();
        QuickMealStageTest::TearDown();
    }
    static bool panelOpen(const char *tag) { return OverlayManager::instance().containsTag(QString::fromLatin1(tag)); }
    ::testing::AssertionResult waitPanel(const char *tag)
    {
        if (until([tag] { return panelOpen(tag); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << tag << " did not open";
    }
    static void answer(const char *tag, const QVariant &result)
    {
        OverlayManager::instance().closeByTag(QString::fromLatin1(tag), result);
        settle();
    }
    // The lines of the last calculation request as "skuId x num [discount type] [remark]".
    QStringList sentLines() const
    {
        QStringList out;
        const QList<nlohmann::ordered_json> sent = calculations();
        if (sent.isEmpty())
            return out;
        const nlohmann::ordered_json lines = sent.last()["goodsInfo"];
        for (const auto &l : lines) {
            QString text = QString::fromStdString(l.value("skuId", std::string())) + QStringLiteral(" x")
                           + QString::number(l.value("num", qint64(0)));
            if (l.contains("cashierGoodsDiscount") && l["cashierGoodsDiscount"].is_object()) {
                const auto &d = l["cashierGoodsDiscount"];
                text += QStringLiteral(" d") + QString::fromStdString(d.value("discountType", std::string()));
                if (d.contains("remark"))
                    text += QStringLiteral(" ") + QString::fromStdString(d.value("remark", std::string()));
            }
            out << text;
        }
        return out;
    }
    qsizetype requests() const { return calculations().size(); }
    // The line session of the open panel `tag`.
    static OptionsLineSession *sessionOf(const char *tag)
    {
        OverlayManager &overlays = OverlayManager::instance();
        for (int row = 0; row < overlays.rowCount(); ++row) {
            const QModelIndex at = overlays.index(row);
            if (overlays.data(at, OverlayManager::TagRole).toString() == QLatin1String(tag))
                return qobject_cast<OptionsLineSession *>(
                    overlays.data(at, OverlayManager::PropertiesRole).toMap().value(QStringLiteral("session")).value<QObject *>());
        }
        return nullptr;
    }
    // The server's line for noodle `skuId`, known by `uniqueId`.
    static nlohmann::ordered_json pricedNoodle(const char *skuId, const char *uniqueId)
    {
        nlohmann::ordered_json line = serverLine("noodle", skuId, 1, 1200);
        line["uniqueId"] = uniqueId;
        return pricedCart({line}, 1200);
    }
    static std::optional<QString> firstUniqueId()
    {
        return QuickMealCartState::instance().goodsCount() ? QuickMealCartState::instance().goodsList().first().uniqueId
                                                           : std::nullopt;
    }
};

} // namespace

TEST_F(QuickMealLineOptionsTest, givingPiecesSplitsAGiftLineOffBelowWithTheOrderRemark)
{
    GoodsInfo noodle = quickMealLine("noodle", "n-s", 7);
    noodle.itemId = QStringLiteral("item-a");
    cart().resetShoppingTrolleyGoodsInfoList({noodle, quickMealLine("rice", "f-rice", 1)});
    cart().changeSelectIndex(0);
    cart().changeRemark(QStringLiteral("birthday"));
    badges.clear();

    QuickMealOperationPanelUtils::openGiveGoodInfo(cart().goodsList().first());
    ASSERT_TRUE(waitPanel("OptionsDiscountsGive"));
    const qsizetype before = requests();
    answer("OptionsDiscountsGive", 3);
    ASSERT_TRUE(until([&] { return requests() > before && sentLines().size() == 3; }));
    EXPECT_EQ(sentLines(), (QStringList{"n-s x4", "n-s x3 d11 birthday", "f-rice x1"}));
    ASSERT_EQ(cart().goodsCount(), 3);
    EXPECT_EQ(cart().goodsList().at(0).itemId, QStringLiteral("item-a"));
    EXPECT_FALSE(cart().goodsList().at(0).cashierGoodsDiscount.has_value());
    EXPECT_NE(cart().goodsList().at(1).itemId.value_or(QString()), QStringLiteral("item-a"));
    EXPECT_FALSE(cart().goodsList().at(1).itemId.value_or(QString()).isEmpty());
    EXPECT_TRUE(badges.empty()) << "the pieces stay in the cart: no count message";

    // Giving the whole line marks the line itself.
    cart().changeSelectIndex(2);
    QuickMealOperationPanelUtils::giveGoodInfo(1);
    ASSERT_TRUE(until([&] { return sentLines().size() == 3 && sentLines().last().startsWith(QStringLiteral("f-rice x1 d11")); }));
    EXPECT_EQ(cart().goodsCount(), 3);
}

TEST_F(QuickMealLineOptionsTest, aNewPriceReachesEveryLineOfItsSkuWithTheCataloguesMemberPrice)
{
    GoodsInfo large = quickMealLine("noodle", "n-l", 1);
    large.itemId = QStringLiteral("a");
    GoodsInfo small = quickMealLine("noodle", "n-s", 1);
    small.itemId = QStringLiteral("b");
    GoodsInfo large2 = quickMealLine("noodle", "n-l", 2);
    large2.itemId = QStringLiteral("c");
    cart().resetShoppingTrolleyGoodsInfoList({large, small, large2});
    const qsizetype before = requests();

    QCoro::waitFor(QuickMealOperationPanelUtils::editGoodsPrice(QStringLiteral("2000"), QStringLiteral("n-l")));
    ASSERT_GT(requests(), before);
    const nlohmann::ordered_json sent = calculations().last()["goodsInfo"];
    ASSERT_EQ(sent.size(), 3u);
    // "n-l" has no member price in the catalogue: it takes the new price; "n-s" is left alone.
    EXPECT_EQ(sent[0]["price"], 2000);
    EXPECT_EQ(sent[0]["vipPrice"], 2000);
    EXPECT_EQ(sent[1]["price"], 1200);
    EXPECT_EQ(sent[2]["price"], 2000);
    EXPECT_EQ(sent[2]["num"], 2);
    EXPECT_EQ(cart().goodsList().at(2).itemId, QStringLiteral("c")) << "the lines keep their places";

    QCoro::waitFor(QuickMealOperationPanelUtils::editGoodsPrice(QStringLiteral("1500"), QStringLiteral("n-s")));
    EXPECT_EQ(calculations().last()["goodsInfo"][1]["price"], 1500);
    EXPECT_EQ(calculations().last()["goodsInfo"][1]["vipPrice"], 1100) << "the catalogue's member price";
}

TEST_F(QuickMealLineOptionsTest, packingTheLastUnpackedLineTurnsWholePackOnAndUnpackingTurnsItOff)
{
    GoodsInfo packed = quickMealLine("rice", "f-rice");
    packed.isPackage = QStringLiteral("1");
    cart().resetShoppingTrolleyGoodsInfoList({packed, quickMealLine("noodle", "n-s")});
    cart().changeSelectIndex(1);
    QuickMealOperationPanelUtils::isSinglePackage();
    EXPECT_EQ(cart().goodsList().at(1).isPackage, QStringLiteral("1"));
    EXPECT_TRUE(cart().isWholePack());
    cart().changeSelectIndex(0);
    QuickMealOperationPanelUtils::isSinglePackage();
    EXPECT_EQ(cart().goodsList().at(0).isPackage, QStringLiteral("0"));
    EXPECT_FALSE(cart().isWholePack());
    ASSERT_TRUE(until([&] { return !calculations().isEmpty() && calculations().last()["goodsInfo"][0]["isPackage"] == "0"; }));
}

TEST_F(QuickMealLineOptionsTest, remarksGoToTheLineTheSetMealItemOrTheOrder)
{
    GoodsInfo combo = quickMealLine("combo", "combo-1", 1, "3");
    SubGoodsInfo rice;
    rice.skuId = QStringLiteral("f-rice");
    rice.remark = QStringLiteral("soft");
    SubGoodsInfo fries;
    fries.skuId = QStringLiteral("s-fries");
    combo.fixedSkuList = QList<SubGoodsInfo>{rice};
    combo.optionalSkuList = QList<SubGoodsInfo>{fries};
    cart().resetShoppingTrolleyGoodsInfoList({combo});
    cart().changeSelectIndex(0);
    cart().changeSubSelectIndex(1);

    // An item selected: the panel shows and sets that item's remark.
    QuickMealOperationPanelUtils::openOptionsRemark();
    ASSERT_TRUE(waitPanel("OptionsRemark"));
    answer("OptionsRemark", QVariantMap{{QStringLiteral("index"), 0}, {QStringLiteral("remark"), QStringLiteral("no salt")}});
    EXPECT_EQ(cart().goodsList().at(0).optionalSkuList->at(0).remark, QStringLiteral("no salt"));
    EXPECT_EQ(cart().goodsList().at(0).fixedSkuList->at(0).remark, QStringLiteral("soft"));
    EXPECT_FALSE(cart().goodsList().at(0).remark.has_value());

    // The order remark: the customer screen at once, the server with the next calculation.
    ASSERT_TRUE(until([&] { return !calculations().isEmpty(); }));
    settle();
    const qsizetype before = requests();
    steps.clear();
    QuickMealOperationPanelUtils::openOptionsRemark();
    ASSERT_TRUE(waitPanel("OptionsRemark"));
    answer("OptionsRemark", QVariantMap{{QStringLiteral("index"), 1}, {QStringLiteral("remark"), QStringLiteral("to go fast")}});
    EXPECT_EQ(cart().remark(), QStringLiteral("to go fast"));
    EXPECT_TRUE(steps.contains(QStringLiteral("screen:orderRemark"))) << steps.join(',').toStdString();
    settle();
    EXPECT_EQ(requests(), before) << "no calculation for the remark alone";
    QuickMealOperationPanelUtils::increasedNum();
    ASSERT_TRUE(until([&] { return requests() > before; }));
    EXPECT_EQ(calculations().last()["remark"], "to go fast");

    // Selection outside the cart: the whole-order form only.
    cart().changeSelectIndex(4);
    QuickMealOperationPanelUtils::openOptionsRemark();
    ASSERT_TRUE(waitPanel("OptionsRemark"));
    answer("OptionsRemark", QVariantMap{{QStringLiteral("remark"), QStringLiteral("late")}});
    EXPECT_EQ(cart().remark(), QStringLiteral("late"));
}

// The goods road adds a line, starts its calculation and opens the SKU panel on it at once, so
// the server's priced line arrives while the panel is open. Answering the panel must not put the
// panel's older copy back over it: the replies are ordered so that the close's own calculation is
// still out while the cart is looked at.
TEST_F(QuickMealLineOptionsTest, theSkuPanelsAnswerKeepsTheLineTheServerPricedWhileItWasOpen)
{
    const auto opened = [this](const char *uniqueId) -> ::testing::AssertionResult {
        answerCalculation(nextSeq(), pricedNoodle("n-s", uniqueId));
        cart().addGoodsToTrolley(quickMealLine("noodle", "n-s"), false);
        QuickMealOperationPanelUtils::startCalculate();
        cart().changeSelectIndex(0);
        QuickMealOperationPanelUtils::openSpecificationMethod(std::nullopt, false);
        if (!waitPanel("OptionsSpecificationPracticeMain"))
            return ::testing::AssertionFailure() << "no panel";
        if (!until([uniqueId] { return firstUniqueId() == QString::fromLatin1(uniqueId); }))
            return ::testing::AssertionFailure() << "the server's line did not arrive";
        return ::testing::AssertionSuccess();
    };

    // Confirmed without a change.
    ASSERT_TRUE(opened("u-1"));
    const qsizetype before = requests();
    answerCalculation(nextSeq(), pricedNoodle("n-s", "u-2"), FakeReply::Action::Hold);
    answer("OptionsSpecificationPracticeMain", true);
    ASSERT_TRUE(until([this] { return server.heldCount() == 1; }));
    EXPECT_EQ(firstUniqueId(), QStringLiteral("u-1")) << "the server's line stays while the next answer is out";
    EXPECT_EQ(requests(), before + 1) << "the answer is still calculated";
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["uniqueId"], "u-1");
    server.releaseHeld();
    ASSERT_TRUE(until([] { return firstUniqueId() == QStringLiteral("u-2"); }));

    // A size chosen in the panel is written back at once and priced; the answer then keeps that
    // priced line.
    cart().resetShoppingTrolleyGoodsInfoList({});
    ASSERT_TRUE(opened("u-3"));
    OptionsLineSession *session = sessionOf("OptionsSpecificationPracticeMain");
    ASSERT_NE(session, nullptr);
    answerCalculation(nextSeq(), pricedNoodle("n-l", "u-4"));
    session->line.skuId = QStringLiteral("n-l");
    session->commit();
    ASSERT_TRUE(until([] { return firstUniqueId() == QStringLiteral("u-4"); }));
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["skuId"], "n-l");
    answerCalculation(nextSeq(), pricedNoodle("n-l", "u-5"), FakeReply::Action::Hold);
    answer("OptionsSpecificationPracticeMain", true);
    ASSERT_TRUE(until([this] { return server.heldCount() == 1; }));
    EXPECT_EQ(firstUniqueId(), QStringLiteral("u-4"));
    EXPECT_EQ(cart().goodsList().first().skuId, QStringLiteral("n-l"));
    server.releaseHeld();
    ASSERT_TRUE(until([] { return firstUniqueId() == QStringLiteral("u-5"); }));

    // A change the panel answers without having written it back first is written.
    cart().resetShoppingTrolleyGoodsInfoList({});
    ASSERT_TRUE(opened("u-6"));
    session = sessionOf("OptionsSpecificationPracticeMain");
    ASSERT_NE(session, nullptr);
    session->line.remark = QStringLiteral("less salt");
    answerCalculation(nextSeq(), pricedNoodle("n-s", "u-7"), FakeReply::Action::Hold);
    answer("OptionsSpecificationPracticeMain", true);
    ASSERT_TRUE(until([this] { return server.heldCount() == 1; }));
    EXPECT_EQ(cart().goodsList().first().remark, QStringLiteral("less salt"));
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["remark"], "less salt");
    server.releaseHeld();
    ASSERT_TRUE(until([] { return firstUniqueId() == QStringLiteral("u-7"); }));
}
