/*
 * Builds the quick-meal stage around each test and supplies the goods, cart lines and server
 * answers that tests feed it. SetUp wires the feature, then puts recorders on the hooks and the
 * cart's signals, so that customer-screen calls, price-display writes and the main cart changes
 * land in one ordered list, steps. A test queues a priced answer under the number from nextSeq,
 * acts, and reads the sent requests back through calculations. TearDown detaches the fixture from
 * the cart, the hooks and the gate, which outlive it.
 */
#include "quick_meal_fixture.h"

#include "log_capture.h"
#include "module/member/member_information_logic.h"

QCoro::Task<bool> QuickMealGate::staffPermissionQuery(QString, StaffPermissionType)
{
    ++asked;
    co_return answer;
}

// A file that cannot be opened and a key that is not in it both give a null JSON value, while
// malformed JSON throws from parse.
nlohmann::ordered_json quickMealGoodsJson(const char *key)
{
    QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/options/goods_details.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return nlohmann::ordered_json::parse(file.readAll().toStdString())[key];
}

// Group "g1" and the price of 1200 fen match what serverLine answers, so a priced reply describes
// the same goods as the local line.
GoodsInfo quickMealLine(const char *spuId, const char *skuId, qint64 num, const char *spuType)
{
    GoodsInfo line;
    line.spuId = QString::fromLatin1(spuId);
    line.skuId = QString::fromLatin1(skuId);
    line.groupId = QStringLiteral("g1");
    line.skuName = QString::fromLatin1(spuId);
    line.spuType = QString::fromLatin1(spuType);
    line.num = num;
    line.price = 1200;
    return line;
}

void QuickMealStageTest::installWiring()
{
    FeatureStage::install("quick_meal");
    // The customer screen is a window of its own that the shell drives; the stage opens none, so
    // the attached member's card has nowhere to go.
    MemberInformationLogic::vipInfoSender() = [](const std::optional<QString> &, const std::optional<QString> &) {};
    // From here on a seam still on its default is one that a feature above fills: a case that
    // reaches it is a flow through the whole program, and fails here (TearDown).
    unsetSeams = std::make_unique<LogCapture>();
}

void QuickMealStageTest::SetUp()
{
    PipelineTest::SetUp();
    Messages::install();
    // Wiring comes before the hooks are wrapped below: a hook set by the installation is then
    // recorded, where the reverse order would let it replace the recorder.
    installWiring();
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    OrderMealHooks &hooks = OrderMealHooks::instance();
    hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &) {
        steps << QStringLiteral("screen:") + method;
    };
    // The price display's own driver still runs after the record (it writes only when the
    // display is switched on).
    hooks.writePriceDisplay = [this, write = hooks.writePriceDisplay](const QString &amount) {
        display << amount;
        steps << QStringLiteral("display:") + amount;
        if (write)
            write(amount);
    };
    // The capture copies the previous hook before the assignment replaces it, so reset() reaches
    // the old one and does not call itself.
    hooks.resetPriceDisplay = [this, reset = hooks.resetPriceDisplay] {
        display << QStringLiteral("reset");
        if (reset)
            reset();
    };
    for (const char *spu : {"noodle", "combo", "rice"}) {
        auto detail = GoodsSpuEntityDetail::fromJson(quickMealGoodsJson(spu));
        ASSERT_TRUE(detail.has_value()) << spu;
        CacheService::instance().addGoodsDetailByMap(QString::fromLatin1(spu), *detail);
    }
    QObject::connect(&cart(), &QuickMealCartState::badgeChanged, &cart(),
                     [this](const TabBarBadgeEvent &e) { badges.push_back(e); });
    // Each published name is kept, but only these three also enter steps, where their order
    // against screen and display calls can be checked.
    QObject::connect(&cart(), &QuickMealCartState::published, &cart(), [this](const QString &name) {
        published << name;
        if (name == QLatin1String("goodsListNotifierProvider"))
            steps << QStringLiteral("lines");
        else if (name == QLatin1String("goodsCalculateNotifierProvider"))
            steps << QStringLiteral("calculation");
        else if (name == QLatin1String("actIdNotifierProvider"))
            steps << QStringLiteral("actId");
    });
    StaffPermissionHelper::setGate(&gate);
    // Unscripted calculations are answered without a detail: the cart keeps its lines.
    server.setReply(QString::fromLatin1(orderViewPath), FakeReply::envelope(QStringLiteral("00")));
}

void QuickMealStageTest::TearDown()
{
    // Empty when SetUp stopped before installWiring finished; the rest of the teardown still has
    // to run then.
    if (unsetSeams) {
        for (const QString &line : unsetSeams->matching(QStringLiteral("未安装: ")))
            ADD_FAILURE() << "a seam the stage leaves unset: " << line.toStdString();
        unsetSeams.reset();
        MemberInformationLogic::vipInfoSender() = {};
    }
    OverlayManager::instance().closeAll();
    StaffPermissionHelper::setGate(nullptr);
    // The connected lambdas hold this fixture's pointer, and the cart is a singleton: left
    // connected, a later cart change would write into a destroyed fixture.
    QObject::disconnect(&cart(), nullptr, &cart(), nullptr);
    // Objects passed to deleteLater are destroyed now, while the hooks and the base fixture still
    // stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OrderMealHooks::instance() = OrderMealHooks();
    MoneyUnit::setAutoMoneyUnitProvider({});
    PipelineTest::TearDown();
}

QuickMealCartState &QuickMealStageTest::cart() { return QuickMealCartState::instance(); }

QuickMealCheckoutState &QuickMealStageTest::checkout() { return QuickMealCheckoutState::instance(); }

// With the clock at 1000 and the last id at 1000 this gives 1001; with the last id at 400 it gives
// 1000. Nothing is reserved, so two calls in a row return the same number.
qint64 QuickMealStageTest::nextSeq() const
{
    return std::max(clock.now().toMSecsSinceEpoch(), UserInfoManager::instance().calculateSeqId + 1);
}

void QuickMealStageTest::answerCalculation(qint64 seqId, const nlohmann::ordered_json &detail, FakeReply::Action action,
                                      int delayMs)
{
    nlohmann::ordered_json body = detail;
    // Written last, so it replaces a seqId already in the detail.
    body["seqId"] = seqId;
    FakeReply reply = FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", body}});
    reply.delayMs = delayMs;
    server.enqueueReply(QString::fromLatin1(orderViewPath), action == FakeReply::Action::Hold ? FakeReply::held(reply) : reply);
}

// real is the sum for the whole line, not per piece: two noodles at 1200 with real 1920 stand for
// 2400 reduced by 480.
nlohmann::ordered_json QuickMealStageTest::serverLine(const char *spuId, const char *skuId, qint64 num, qint64 real)
{
    return {{"skuId", skuId}, {"spuId", spuId}, {"groupId", "g1"}, {"num", num}, {"price", 1200},
            {"skuName", spuId}, {"uniqueId", std::string("u-") + skuId},
            {"statisticGoods", {{"allRealPriceSum", real}, {"allGoodsNum", num}}}};
}

nlohmann::ordered_json QuickMealStageTest::pricedCart(std::initializer_list<nlohmann::ordered_json> lines, qint64 total)
{
    // Starting from an explicit array keeps an empty cart as [] instead of null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto &l : lines)
        list.push_back(l);
    return {{"goodsList", list}, {"orderRealAmt", total}, {"orderAmt", total}};
}

QList<nlohmann::ordered_json> QuickMealStageTest::calculations() const
{
    QList<nlohmann::ordered_json> out;
    for (const CapturedRequest &r : server.requestsTo(QString::fromLatin1(orderViewPath)))
        out << nlohmann::ordered_json::parse(r.body.toStdString());
    return out;
}

void QuickMealStageTest::settle()
{
    // A handler may post further events, which a later round picks up. No time is waited, so a
    // delayed reply may still be outstanding afterwards.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QString QuickMealStageTest::tr(const char *key) { return Messages::text(QString::fromLatin1(key)); }
