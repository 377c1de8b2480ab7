// The weighed-goods body: the keypad, the exact weights and amounts, continuous weighing with its
// anchor, the confirm checks, modify mode, and the program's real scale service on a
// pseudo-terminal, all on the fake clock.

#include "options_fixture.h"

#include "module/options/options_weight_specification_practice_body_state.h"
#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "net/local/sp_keys.h"
#include "pub/entity/device/account_modify_weigh_confirm_result.h"
#include "pub/event/event_bus_util.h"
#include "pty_pair.h"
#include "scale_frames.h"
#include "utils/deployment_config.h"
#include "shared_process.h"

namespace {

// Builds the goods detail for the sea bass: one SKU at 2450 fen, a cooking group with a free and a
// 300 method, and a side dish. `unitRules` is the number of grams in one sale unit, as text.
nlohmann::ordered_json weighFishDetail(const char *unitRules)
{
    nlohmann::ordered_json detail = {
        {"spuId", "fish"},
        {"spuName", "Sea bass"},
        {"languageSpuName", "鲈鱼 Sea bass"},
        {"spuType", "2"},
        {"unitId", "u-jin"},
        {"unitName", "斤"},
        {"skuList", {{{"skuId", "fish-1"}, {"skuName", "Sea bass"}, {"salePrice", 2450}}}},
        {"spuMethodList",
         {{{"methodGroupName", "做法 Cooking"},
           {"isMultipleSelection", "0"},
           {"isRequired", "1"},
           {"methodLists",
            {{{"methodId", "m-steam"}, {"methodName", "清蒸 Steamed"}, {"methodPrice", "0"}},
             {{"methodId", "m-braise"}, {"methodName", "红烧 Braised"}, {"methodPrice", "300"}}}}}}},
        {"spuAttachList",
         {{{"attachGroupName", "配菜 Sides"},
           {"isRequired", "0"},
           {"isRepeatSelection", "1"},
           {"attachVos", {{{"skuId", "a-tofu"}, {"skuName", "豆腐 Tofu"}, {"salePrice", 300}, {"spuId", "tofu"}}}}}}},
    };
    // A null pointer leaves the key out altogether instead of writing an empty value; that is how
    // a test gets goods without a rule.
    if (unitRules)
        detail["unitRules"] = unitRules;
    return detail;
}

ElectronicScaleWeightResult weighReading(const char *weight, const char *type)
{
    ElectronicScaleWeightResult r;
    // Text that does not parse becomes 0 instead of stopping the test, so a mistyped case turns up
    // as a wrong weight in the comparison that follows.
    r.weightMicro = ElectronicScaleWeightResult::parseMicro(QString::fromLatin1(weight)).value_or(0);
    r.weightType = QString::fromLatin1(type);
    r.isStable = true;
    return r;
}

class WeighBodyTest : public OptionsTest {
protected:
    // The base fixture is set up first. The rule of 500 makes 750 g read as 1.5 units, and the
    // weigh provider is reset because it is a singleton whose anchor would carry over from the
    // case before.
    void SetUp() override
    {
        OptionsTest::SetUp();
        useRule("500");
        ContinuousWeighProvider::instance().reset();
    }
    void TearDown() override
    {
        // The state goes before the session: it was given a raw pointer to the session in open(),
        // which must not outlive the object it points to.
        state.reset();
        session.reset();
        ContinuousWeighProvider::instance().reset();
        OptionsTest::TearDown();
    }
    // Puts the detail with this rule into the cache under "fish". A test that needs another rule
    // calls it again before open(). A failed ASSERT leaves only this helper, not the test that
    // called it.
    static void useRule(const char *unitRules)
    {
        auto detail = GoodsSpuEntityDetail::fromJson(weighFishDetail(unitRules));
        ASSERT_TRUE(detail.has_value());
        CacheService::instance().addGoodsDetailByMap(QStringLiteral("fish"), *detail);
    }
    static GoodsInfo fishLine()
    {
        // A weighed line (type "2") with neither weight, stock nor minimum set; tests fill in what
        // they need before they hand it to open().
        GoodsInfo line = optionsFixtureLine("fish", "fish-1", "2");
        line.price = 2450;
        return line;
    }
    // The body for `line` as its dialog starts it.
    OptionsWeightSpecificationPracticeBodyState &open(GoodsInfo line, bool continuous = false, bool modify = false)
    {
        // Tests call open() several times, so the previous state is dropped before its session is
        // replaced by the new one.
        state.reset();
        session = std::make_unique<OptionsLineSession>(std::move(line), std::nullopt, false, continuous);
        state = std::make_unique<OptionsWeightSpecificationPracticeBodyState>();
        state->setSession(session.get());
        state->setIsContinuousWeigh(continuous);
        state->setIsAccountModify(modify);
        if (modify)
            state->setDialogTag(QString::fromLatin1(OptionsWeightSpecificationPracticeBodyState::modifyTag));
        // start() comes after all the setters, so the session, the continuous flag and the modify
        // flag are in place when the body begins to work.
        state->start();
        return *state;
    }
    // Sends the keys one at a time, as a cashier would press them, so that the keypad's rules
    // apply to each key. '<' stands for backspace; everything else, the point included, goes to
    // buildItem().
    void type(const QString &keys)
    {
        for (const QChar k : keys) {
            if (k == QLatin1Char('<'))
                state->backspace();
            else
                state->buildItem(QString(k));
        }
    }
    // Declared before `state` on purpose for lifetime: members are destroyed in reverse order, so
    // the state is gone before the session it points to.
    std::unique_ptr<OptionsLineSession> session;
    std::unique_ptr<OptionsWeightSpecificationPracticeBodyState> state;
};

} // namespace

TEST(WeighDecimalTest, gramsAndSaleUnitsAreExact)
{
    struct GramsCase {
        const char *weight;
        const char *type;
        qint64 grams;
    };
    // Type "1" is kilograms and "2" is grams, while under "3" both 0.5 and 500 give 500 g, so that
    // type has no fixed factor. Parts of a gram are cut, not rounded: 1.2349 kg is 1234 g. 1.005
    // must not pass through a double, where times 1000 it falls just below 1005.
    for (const GramsCase c : {GramsCase{"1.005", "1", 1005}, GramsCase{"0.755", "1", 755}, GramsCase{"1.2349", "1", 1234},
                              GramsCase{"500", "2", 500}, GramsCase{"500.9", "2", 500}, GramsCase{"0.5", "3", 500},
                              GramsCase{"500", "3", 500}, GramsCase{"-0.05", "1", -50}}) {
        SCOPED_TRACE(std::string(c.weight) + " type " + c.type);
        EXPECT_EQ(WeighDecimal::readingGrams(weighReading(c.weight, c.type)), c.grams);
    }
    struct UnitCase {
        qint64 grams;
        const char *rule;
        const char *text;
    };
    // Thousandths of a unit are grams x 1000 / rule, rounded to the nearest and printed without
    // trailing zeros. 2 g by a rule of 3 is 666.67, so 0.667; 1 g by 2000 is exactly half a
    // thousandth and goes up to 0.001, while by 2001 it is just under half and gives 0.
    for (const UnitCase c : {UnitCase{750, "500", "1.5"}, UnitCase{1234, "1000", "1.234"}, UnitCase{0, "500", "0"},
                             UnitCase{412, "500", "0.824"}, UnitCase{1, "3", "0.333"}, UnitCase{2, "3", "0.667"},
                             UnitCase{1, "2000", "0.001"}, UnitCase{1, "2001", "0"}, UnitCase{-50, "500", "-0.1"}}) {
        SCOPED_TRACE(std::to_string(c.grams) + " / " + c.rule);
        const std::optional<qint64> units = WeighDecimal::unitThousandths(c.grams, QString::fromLatin1(c.rule));
        ASSERT_TRUE(units.has_value());
        EXPECT_EQ(WeighDecimal::thousandthsText(*units), QString::fromLatin1(c.text));
    }
    // A rule must be a number above zero. Anything else yields no value at all, so a caller can
    // tell a missing rule from a weight of 0.
    for (const char *bad : {"0", "", "abc", "-500"})
        EXPECT_FALSE(WeighDecimal::unitThousandths(100, QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(WeighDecimalTest, theStableFilterNeedsTwoEqualReadingsInARow)
{
    StableReadingFilter filter;
    std::vector<std::optional<qint64>> got;
    // 502 counts once it comes twice in a row. The single 503 and the first 510 leave 502
    // standing, the second 510 takes over, and the last 502 does not bring back the old value
    // because it has come only once since then.
    for (const qint64 g : {500, 502, 502, 503, 510, 510, 502})
        got.push_back(filter.update(g));
    const std::vector<std::optional<qint64>> want{std::nullopt, std::nullopt, 502, 502, 502, 510, 510};
    EXPECT_EQ(got, want);
}

TEST(WeighDecimalTest, theWeighedCartLineCostsTheExactProductCutToTheFen)
{
    // 0.29 x 100 is 28.999... in binary floating point; the line still costs 29 fen.
    struct Case {
        double weight;
        qint64 price;
        qint64 fen;
    };
    // Half a fen is dropped, never rounded up: 0.75 x 2450 is 1837.5 and costs 1837, 1.5 x 1999 is
    // 2998.5 and costs 2998. For 1.005 x 1000 the decimal value of the weight has to be used,
    // since the double lies slightly below it.
    for (const Case c : {Case{0.29, 100, 29}, Case{0.75, 2450, 1837}, Case{1.5, 1999, 2998}, Case{0.333, 1000, 333},
                         Case{2.25, 3880, 8730}, Case{1.005, 1000, 1005}}) {
        GoodsInfo line;
        line.spuType = QStringLiteral("2");
        line.goodsWeight = c.weight;
        line.price = c.price;
        EXPECT_EQ(line.getShowPrice(), c.fen) << c.weight << " x " << c.price;
    }
}

TEST_F(WeighBodyTest, theKeypadKeepsFourDigitsAndThreeDecimals)
{
    struct Case {
        const char *start; // goodsWeight of the line, "" for none
        const char *keys;  // '<' is backspace
        const char *shown;
    };
    // The limit of four digits holds for the part before the point only, so 9876.5 fits while the
    // 5 of 98765 is dropped. A second point is ignored: 1.2.3 becomes 1.23. Backspace never leaves
    // the box empty but returns to 0. A stored 2 is shown as "2.0", so "<5" first makes "2." and
    // then "2.5".
    const QList<Case> cases{
        {"", "", "0"},          {"", "0", "0"},         {"", "5", "5"},           {"", ".", "0."},
        {"", "98765", "9876"},  {"", "3.1415", "3.141"}, {"", "1.2.3", "1.23"},    {"", "5<", "0"},
        {"", "12<", "1"},       {"", "9876.5", "9876.5"}, {"", "0.05", "0.05"},    {"2", "", "2.0"},
        // The line's weight is replaced by the first key; backspace edits it.
        {"2", "5", "5"},        {"0.755", "<<", "0.7"},  {"1.234", "9", "9"},     {"1.234", "98", "98"},
        {"2", ".5", "0.5"},     {"2", "0", "0"},         {"2", "<5", "2.5"},      {"0.755", "<3", "0.753"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("start ") + c.start + " keys " + c.keys);
        GoodsInfo line = fishLine();
        // An empty start leaves the weight unset, which is not the same as a line that carries a
        // weight of 0.
        if (*c.start)
            line.goodsWeight = QString::fromLatin1(c.start).toDouble();
        open(line);
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(state->weightText(), QString::fromLatin1(c.shown));
        // Every key writes the weight into the line at once.
        if (*c.keys) {
            // An unset weight and a stored 0 both pass where the box shows 0 or "0."; the latter
            // also parses as 0.
            EXPECT_EQ(session->line.goodsWeight.value_or(0.0), QString::fromLatin1(c.shown).toDouble());
        }
    }
}

TEST_F(WeighBodyTest, theAmountIsTheExactProductAndConfirmWritesTheWeight)
{
    open(fishLine());
    EXPECT_EQ(state->title(), QStringLiteral("鲈鱼 Sea bass") + tr("specificationWeight"));
    // A language that writes a space between words puts one between the goods name and the label.
    Messages::instance().setLocale(QStringLiteral("de"), QStringLiteral("DE"));
    EXPECT_EQ(state->title(), QStringLiteral("鲈鱼 Sea bass Gewicht der Variante"));
    // The locale belongs to a singleton and would stay German for everything that follows, so it
    // is put back here.
    Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    EXPECT_EQ(state->unitName(), QStringLiteral("斤"));
    type(QStringLiteral("0.75"));
    // 0.75 x 2450 is 1837.5 fen; the half fen is cut, which leaves 18.37.
    EXPECT_EQ(state->getPrice(), QStringLiteral("￥18.37"));
    const int dialog = showStandIn(OptionsLineSession::mainTag);
    auto result = start(OverlayManager::instance().waitForResult(dialog));
    ASSERT_TRUE(state->confirm());
    ASSERT_TRUE(result.wait().has_value());
    EXPECT_EQ(session->line.goodsWeight, 0.75);
    // The cart prices the confirmed line exactly as the panel did.
    EXPECT_EQ(session->line.getShowPrice(), 1837);

    struct Case {
        const char *typed;
        qint64 price;
        const char *amount;
    };
    // 1.5 x 1999 is 2998.5 fen and shows as 29.98; no weight shows an amount of 0.00, not an empty
    // text. The expected text is read as UTF-8 because its currency sign lies outside Latin-1.
    for (const Case c : {Case{"1.5", 1999, "￥29.98"}, Case{"0.333", 1000, "￥3.33"}, Case{"0", 1000, "￥0.00"}}) {
        GoodsInfo line = fishLine();
        line.price = c.price;
        open(line);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(state->getPrice(), QString::fromUtf8(c.amount)) << c.typed;
    }
}

TEST_F(WeighBodyTest, confirmRefusesNoWeightTooLittleStockAndTooLittleWeight)
{
    struct Case {
        const char *name;
        std::optional<qint64> stock;
        std::optional<double> minimum;
        const char *typed;
        QString toast; // empty: closes
    };
    // A lone point weighs 0 and is refused like no input. Stock is compared with the full weight:
    // 1.2 against a stock of 1 is refused, though it would pass if it were cut to a whole number,
    // and exactly 1 is allowed. The minimum of 0.5 turns away 0.3, which is fine when no minimum
    // is set.
    const QList<Case> cases{
        {"zero", std::nullopt, std::nullopt, "", tr("weightCannotBe0Toast")},
        {"point only", std::nullopt, std::nullopt, ".", tr("weightCannotBe0Toast")},
        {"stock", 1, std::nullopt, "1.4", tr("dialog_stockLack") + QStringLiteral(",") + tr("commodity_residueStock") + QStringLiteral("1")},
        {"stock 1.2", 1, std::nullopt, "1.2", tr("dialog_stockLack") + QStringLiteral(",") + tr("commodity_residueStock") + QStringLiteral("1")},
        {"exactly the stock", 1, std::nullopt, "1", QString()},
        {"minimum", std::nullopt, 0.5, "0.3", Messages::text(QStringLiteral("botMeetWeightToast"), {QStringLiteral("0.5")})},
        {"neither", std::nullopt, std::nullopt, "0.3", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The presenter collects messages over the whole test, so each case starts with an empty
        // list.
        toasts.toasts.clear();
        GoodsInfo line = fishLine();
        // Stock and minimum stay unset unless the case names them, and unset means no limit, not a
        // limit of 0.
        if (c.stock)
            line.latestStockNum = entity::Number(*c.stock);
        line.saleMinWeight = c.minimum;
        open(line);
        type(QString::fromLatin1(c.typed));
        const int dialog = showStandIn(OptionsLineSession::mainTag);
        const bool closed = state->confirm();
        EXPECT_EQ(closed, c.toast.isEmpty());
        if (c.toast.isEmpty()) {
            EXPECT_TRUE(toasts.messages().isEmpty()) << toasts.messages().join('|').toStdString();
            EXPECT_EQ(session->line.goodsWeight, QString::fromLatin1(c.typed).toDouble());
        } else {
            EXPECT_EQ(toasts.messages(), QStringList{c.toast});
            // A refused confirm leaves the dialog open, so it is closed by hand; otherwise the
            // next case would find two dialogs under the same tag.
            OverlayManager::instance().close(dialog);
        }
    }
}

TEST_F(WeighBodyTest, continuousWeighingTakesStableReadingsNetOfTheAnchor)
{
    // The anchor is the weight in grams that already lies on the scale. The body subtracts it from
    // a stable reading before it converts to sale units.
    ContinuousWeighProvider::instance().anchoredWeight = 200;
    open(fishLine(), true);
    QStringList shown;
    // 610 and the first 612 differ, so the box stays at 0. The second 612 is stable: 612 - 200 =
    // 412 g, and 412 / 500 = 0.824.
    for (const char *grams : {"610", "612", "612"}) {
        state->onReading(weighReading(grams, "2"));
        shown << state->weightText();
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0.824")}));
    // The keypad stays out of it.
    type(QStringLiteral("5"));
    EXPECT_EQ(state->weightText(), QStringLiteral("0.824"));
    EXPECT_EQ(toasts.messages(), QStringList{tr("continuous_weigh_manual_disabled")});

    const int dialog = showStandIn(OptionsLineSession::mainTag);
    auto result = start(OverlayManager::instance().waitForResult(dialog));
    ASSERT_TRUE(state->confirm());
    ASSERT_TRUE(result.wait().has_value());
    EXPECT_EQ(session->line.goodsWeight, 0.824);
    // The new anchor is the whole load of 612 g, not the net 412 g, so that the next goods laid on
    // top are weighed by the increase alone.
    EXPECT_EQ(ContinuousWeighProvider::instance().anchoredWeight, 612);

    // The next goods on the same pile: equal readings at the anchor show 0 and cannot be confirmed.
    toasts.toasts.clear();
    // The new body starts without a stable reading, while the anchor of 612 g lives on in the
    // provider.
    open(fishLine(), true);
    EXPECT_FALSE(state->confirm()) << "no stable reading yet: nothing happens";
    EXPECT_TRUE(toasts.messages().isEmpty());
    // 0.612 kg is the same 612 g as the anchor, so once the pair makes it stable the net weight is
    // 0.
    state->onReading(weighReading("0.612", "1"));
    state->onReading(weighReading("0.612", "1"));
    EXPECT_EQ(state->weightText(), QStringLiteral("0"));
    // Here a stable reading exists and its net weight is 0, so the refusal comes with a hint,
    // unlike the silent one before any reading.
    EXPECT_FALSE(state->confirm());
    EXPECT_EQ(toasts.messages(), QStringList{tr("continuous_weigh_zero_hint")});
}

TEST_F(WeighBodyTest, normalReadingsOverwriteTheTypedWeightAndNeedARule)
{
    open(fishLine());
    type(QStringLiteral("3"));
    // Outside continuous mode one reading is enough; there is no wait for a second equal one. 755
    // g / 500 gives 1.51 and replaces the typed 3.
    state->onReading(weighReading("0.755", "1"));
    EXPECT_EQ(state->weightText(), QStringLiteral("1.51"));
    state->onReading(weighReading("1.005", "1"));
    EXPECT_EQ(state->weightText(), QStringLiteral("2.01"));
    // Keys after a reading type a new weight.
    type(QStringLiteral("15"));
    // The first key after a reading starts afresh instead of adding to "2.01"; the second key then
    // adds to the first.
    EXPECT_EQ(state->weightText(), QStringLiteral("15"));
    EXPECT_EQ(session->line.goodsWeight, 15.0);

    // Goods without a rule: readings change nothing and the rule is asked for once.
    useRule(nullptr);
    open(fishLine());
    state->onReading(weighReading("0.5", "1"));
    state->onReading(weighReading("0.6", "1"));
    // Without a rule grams cannot be turned into sale units, so the box keeps its 0 instead of
    // showing the raw reading.
    EXPECT_EQ(state->weightText(), QStringLiteral("0"));
    EXPECT_TRUE(state->unitRulesAsked());
}

TEST_F(WeighBodyTest, modifyModeNeverOpensTheScaleAndReturnsTheTicketChoice)
{
    // The scale is switched on and a device is saved, so nothing but modify mode can be the reason
    // that the log shows no attempt to open it.
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), true));
    QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey),
                                        {{"name", "scale"}, {"type", "2"}, {"select", true}, {"com", "COM3"}, {"baudRate", "9600"}}));
    // Capturing has to begin before open(), since start() is where an attempt to open the scale
    // would be logged.
    LogCapture logs;
    GoodsInfo line = fishLine();
    line.goodsWeight = 1.2;
    // Both flags are passed on purpose: modify mode has to win over continuous weighing.
    open(line, true, true);
    EXPECT_FALSE(state->isContinuous()) << "modify mode weighs by hand";
    EXPECT_TRUE(logs.matching(QStringLiteral("称重设备参数")).isEmpty());
    EXPECT_EQ(state->weightText(), QStringLiteral("1.2"));
    // Three backspaces take "1.2" through "1." and "1" to 0, and the 4 then replaces that 0.
    type(QStringLiteral("<<<4"));
    state->setIsPrintProduction(false);
    const int dialog = showStandIn(OptionsWeightSpecificationPracticeBodyState::modifyTag);
    auto result = start(OverlayManager::instance().waitForResult(dialog));
    ASSERT_TRUE(state->confirm());
    const std::optional<QVariant> value = result.wait();
    ASSERT_TRUE(value.has_value());
    // Modify mode answers with its own result type, which carries the changed goods and the ticket
    // choice together.
    ASSERT_TRUE(value->canConvert<AccountModifyWeighConfirmResult>());
    const auto modified = value->value<AccountModifyWeighConfirmResult>();
    EXPECT_FALSE(modified.isPrintProductionTicket);
    EXPECT_EQ(modified.weighedGoods.goodsWeight, 4.0);
    state->dispose();
    // As the scale was never opened, disposing must not log that it was closed either.
    EXPECT_TRUE(logs.matching(QStringLiteral("关闭称重设备")).isEmpty());
}

// The program's scale service on a pseudo-terminal, reached through the saved scale settings.
class WeighScaleTest : public WeighBodyTest {
protected:
    // The saved settings name COM3, and the deployment config maps that name to the slave end of
    // the pseudo-terminal. Both must be in place before a test calls open(), as that is when the
    // body looks for its scale.
    void SetUp() override
    {
        WeighBodyTest::SetUp();
        ASSERT_TRUE(pty.isValid());
        DeploymentConfig::instance().set(QStringLiteral("serial/COM3"), pty.slavePath());
        QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), true));
        QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey),
                                            {{"name", "scale"}, {"type", "2"}, {"select", true}, {"com", "COM3"}, {"baudRate", "9600"}}));
    }
    void TearDown() override
    {
        // The body goes first, so that it no longer reacts while the shared scale provider and the
        // stream transformers are shut down beneath it.
        state.reset();
        QCoro::waitFor(ElectronicScaleWeightProvider::instance().close());
        ElectronicScaleStreamTransformer::disposeAll();
        DeploymentConfig::instance().clear();
        WeighBodyTest::TearDown();
    }
    // Gives the real event loop up to 20 short turns so that bytes written to the terminal can
    // arrive. It does not move the fake clock, so the reconnect delays pass only through
    // clock.advance().
    void drain()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool connected()
    {
        // Opening the port takes an unknown number of event loop turns, so this polls; after 50
        // rounds it gives up and reports the state as it is instead of hanging.
        for (int i = 0; i < 50 && !ElectronicScaleWeightProvider::instance().isConnect(); ++i)
            drain();
        return ElectronicScaleWeightProvider::instance().isConnect();
    }
    PtyPair pty;
    LogCapture logs;
};

TEST_F(WeighScaleTest, framesFillTheWeightBoxAndGarbageReconnectsAfterGrowingDelays)
{
    open(fishLine());
    ASSERT_TRUE(connected());
    EXPECT_FALSE(logs.matching(QStringLiteral("称重菜品: 称重设备连接成功")).isEmpty());
    // 0.750 kg is 750 g, and 750 / 500 shows as 1.5 after a single frame.
    pty.write(scaleFrame16('S', "+000.750kg"));
    drain();
    EXPECT_EQ(state->weightText(), QStringLiteral("1.5"));

    // Garbage for 3 s: the frame filter asks for a reconnection; the port closes and opens again
    // after 200 ms.
    clock.advance(1000);
    pty.write(QByteArray(16, '\0'));
    drain();
    clock.advance(3000);
    drain();
    EXPECT_FALSE(logs.matching(QStringLiteral("称重菜品: 连接前主动关闭称重设备")).isEmpty());
    EXPECT_EQ(state->pendingReconnectMs(), 200);
    // 199 ms must not trigger anything and the next one must: the two steps pin the delay to
    // exactly 200 ms.
    clock.advance(199);
    EXPECT_TRUE(logs.matching(QStringLiteral("打开重连")).isEmpty());
    clock.advance(1);
    EXPECT_EQ(logs.matching(QStringLiteral("称重菜品: 电子秤数据异常，打开重连：1次")).size(), 1);
    // The port has to be open again before the next event, or the frame written further down would
    // reach nobody.
    ASSERT_TRUE(connected());

    // Without a good reading in between the next delay is 400 ms.
    EventBusUtil::firRefreshElectronicScaleReconnect();
    drain();
    EXPECT_EQ(state->pendingReconnectMs(), 400);
    clock.advance(400);
    EXPECT_EQ(logs.matching(QStringLiteral("称重菜品: 电子秤数据异常，打开重连：2次")).size(), 1);
    ASSERT_TRUE(connected());
    // A good reading brings the delay back to 200 ms.
    pty.write(scaleFrame16('S', "+001.000kg"));
    drain();
    EXPECT_EQ(state->weightText(), QStringLiteral("2"));
    // The count rests at 1, not 0, after a good reading; that value stands for the first delay of
    // 200 ms.
    EXPECT_EQ(state->reconnectCount(), 1);
}

TEST_F(WeighScaleTest, quickEventsLeaveOneTimerTheDelayStopsAtFiveSecondsAndClosingCancelsIt)
{
    open(fishLine());
    ASSERT_TRUE(connected());
    EventBusUtil::firRefreshElectronicScaleReconnect();
    EventBusUtil::firRefreshElectronicScaleReconnect();
    drain();
    // The second event replaces the timer of the first and also raises the delay, from 200 to 400
    // ms.
    EXPECT_EQ(state->pendingReconnectMs(), 400);
    // 2000 ms is well past both 200 and 400, so a timer left over from the first event would show
    // up as a second log line.
    clock.advance(2000);
    EXPECT_EQ(logs.matching(QStringLiteral("打开重连")).size(), 1) << "one reconnection for two events";

    // With no good reading in between, every event lengthens the delay; forty of them reach the
    // ceiling, where it stays at 5000 ms.
    for (int i = 0; i < 40; ++i)
        EventBusUtil::firRefreshElectronicScaleReconnect();
    drain();
    EXPECT_EQ(state->pendingReconnectMs(), 5000);

    // The body is disposed while a 5000 ms timer is pending, which is the case where a late
    // reconnection could open the port again.
    state->dispose();
    EXPECT_FALSE(state->hasPendingReconnect());
    EXPECT_FALSE(logs.matching(QStringLiteral("称重菜品: 界面销毁关闭称重设备")).isEmpty());
    // The earlier reconnection logged the same words, so the log is emptied before looking for a
    // new one.
    logs.clear();
    clock.advance(10000);
    drain();
    EXPECT_TRUE(logs.matching(QStringLiteral("打开重连")).isEmpty());
    EXPECT_FALSE(ElectronicScaleWeightProvider::instance().isConnect());
    // Had the body still been listening, 500 g would show as 1.
    pty.write(scaleFrame16('S', "+000.500kg"));
    drain();
    EXPECT_EQ(state->weightText(), QStringLiteral("0")) << "no reading after closing";
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(WeighDecimalTest);
// A case added to this suite has to put back any singleton it changes, as the locale is put back
// above, because the next case may run in the same process.
CASHIER_CASES_SHARE_A_PROCESS(WeighBodyTest);
