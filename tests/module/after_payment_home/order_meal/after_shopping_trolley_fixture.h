/*
 * Builds a dine-in cart for a test and keeps what it sends out in plain lists. CartTest points the
 * process-wide hooks at those lists, open() runs the cart's onInit to its end and lets bus events
 * arrive, and a test usually clears the records before the action it checks. PlacementTest adds a
 * permission gate and a page stack, and answers the dialogs of a placement through the navigator.
 * Hooks, gate and pages outlive a test, so each TearDown puts back what its SetUp changed before
 * calling the base.
 */
#pragma once

// The dine-in ordering cart's tests: the cart against the fake merchant server and the fake clock,
// with recorders of the customer screen, the serial price display and the goods-badge events on
// the bus, on dine-in stood up with what it uses; and the placement of its orders behind a
// recording permission gate.

#include "event_wait.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/operation_panel_widget/consumer_order_actions.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "module/member/member_information_logic.h"
#include "log_capture.h"
#include "temp_home.h"

#include "pub/widget/navigation/app_navigator.h"
#include "feature_stage.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/cart_ports.h"
#include "net/local/sp_manager.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QRegularExpression>

namespace dine_in_cart {

using TrolleyJson = nlohmann::ordered_json;

// One call of the customer-screen hook, kept in the order of arrival.
struct ScreenMessage {
    QString method;
    QVariantMap arguments;
};

// SetUp fills this by position, with numChangeFlag going into increase. Swapping the two bools
// would still compile and mix them up.
struct BadgeRecord {
    bool removeAll;
    int badgeNum;
    bool increase;
    QString spuId;
};

// A task without a result, as one that answers true when it ended (Pending keeps a result).
inline QCoro::Task<bool> trolleyDone(QCoro::Task<> task)
{
    // The task was taken by value, so this coroutine's frame owns it until it has ended.
    co_await std::move(task);
    co_return true;
}

// The other ids follow from spuId: "rice" gives skuId "sku-rice" and the name "goods rice". A num
// of nullopt leaves the line without a quantity, which is not the same as 0.
inline GoodsInfo trolleyLine(const char *spuId, qint64 price, std::optional<qint64> num, const char *spuType = "0")
{
    GoodsInfo line;
    line.spuId = QString::fromLatin1(spuId);
    line.skuId = QStringLiteral("sku-") + QString::fromLatin1(spuId);
    line.groupId = QStringLiteral("g1");
    line.skuName = QStringLiteral("goods ") + QString::fromLatin1(spuId);
    line.price = price;
    line.num = num;
    line.spuType = QString::fromLatin1(spuType);
    return line;
}

// The status starts as "1"; openTable() overwrites it.
inline TableInfo trolleyTable(const char *id, std::optional<qint64> guests)
{
    TableInfo table;
    table.tableId = QString::fromLatin1(id);
    table.tableStatus = QStringLiteral("1");
    table.peopleNowNum = guests;
    return table;
}

// The id comes from the type, "2" giving "F-2", so two fees of one type share an id.
inline ServiceFeeVoList trolleyFee(const char *type, qint64 fee, const char *name = "fee")
{
    ServiceFeeVoList f;
    f.serviceFeeType = QString::fromLatin1(type);
    f.fee = fee;
    f.serviceFeeName = QString::fromLatin1(name);
    f.serviceFeeId = QStringLiteral("F-") + QString::fromLatin1(type);
    return f;
}

class CartTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        // A failed ASSERT here leaves only this SetUp; a derived SetUp that called it still runs
        // on, though gtest then skips the test body.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        FeatureStage::install("after_payment_home");
        // A shop that shows amounts with two decimals.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        // Set after the stage is installed, so the recorders replace whatever the stage may have
        // put in these three hooks.
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &arguments) {
            screen.push_back({method, arguments});
        };
        hooks.writePriceDisplay = [this](const QString &amount) { display << amount; };
        // A reset is recorded as "0.00" and looks the same as a written amount of 0.00.
        hooks.resetPriceDisplay = [this] { display << QStringLiteral("0.00"); };
        badgeSubscription = EventBusUtil::listen<TabBarBadgeEvent>([this](const TabBarBadgeEvent &e) {
            badges.push_back({e.removeAll, e.badgeNum, e.numChangeFlag, e.spuId});
        });
    }
    void TearDown() override
    {
        // The cart goes first, while the hooks and the subscription still stand, so anything it
        // sends while being destroyed finds a live recorder.
        logic.reset();
        badgeSubscription.cancel();
        // The hooks' lambdas hold this fixture's address; left in place they would point to a
        // destroyed object in the next test.
        OrderMealHooks::instance() = OrderMealHooks();
        MoneyUnit::setAutoMoneyUnitProvider({});
        PipelineTest::TearDown();
    }

    // Opens the cart with these route arguments and waits for its set-up.
    AfterShoppingTrolleyLogic &open(QVariantMap arguments)
    {
        // On a second open() the new cart is built before the old one is destroyed, so both exist
        // for a moment. References from the earlier call are then no longer valid.
        logic = std::make_unique<AfterShoppingTrolleyLogic>();
        start(trolleyDone(logic->onInit(std::move(arguments)))).wait();
        settle();
        return *logic;
    }
    // By default the fee key is present with an empty list; nullopt leaves the key out, as for a
    // route opened without fees.
    static QVariantMap tableArgs(const TableInfo &table, std::optional<QList<ServiceFeeVoList>> fees = QList<ServiceFeeVoList>())
    {
        // The table is stored as a TableInfo itself. The checkout's fixture puts a shared_ptr
        // under the same key, which QVariant treats as a different type.
        QVariantMap args{{QStringLiteral("tableKey"), QVariant::fromValue(table)}};
        if (fees)
            args.insert(QStringLiteral("serviceFeeVoListKey"), QVariant::fromValue(*fees));
        return args;
    }
    // Bus events arrive on a later turn of the event loop.
    static void settle()
    {
        // Several rounds, because a handler may post a further event. This takes what is already
        // queued and does not wait for a server answer; use until() for that.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QList<ScreenMessage> screenMessages(const QString &method) const
    {
        QList<ScreenMessage> out;
        for (const ScreenMessage &m : screen)
            if (m.method == method)
                out << m;
        return out;
    }
    // Badge events arrive late, so call settle() first if an earlier action may still have some
    // queued; otherwise they land in the emptied list.
    void clearRecords()
    {
        screen.clear();
        display.clear();
        badges.clear();
        toasts.toasts.clear();
    }

    // Constructed before SetUp opens the local storage, and destroyed after the other members
    // here.
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<AfterShoppingTrolleyLogic> logic;
    QList<ScreenMessage> screen;
    QStringList display;
    std::vector<BadgeRecord> badges;
    EventSubscription badgeSubscription;
};

inline MustEatVoList trolleyMustEat(const QStringList &spuIds)
{
    MustEatVoList rule;
    rule.status = QStringLiteral("1");
    rule.channelList = QStringList{QStringLiteral("POS_TABLE")};
    rule.openTableRule = QStringLiteral("1"); // one per guest
    QList<GoodsDefaultSkuDto> entries;
    for (const QString &spu : spuIds) {
        GoodsDefaultSkuDto entry;
        entry.spuId = spu;
        // The same "sku-" rule as in trolleyLine() and trolleyCacheSku(), so that rule, cart line
        // and cached detail name one sku.
        entry.skuId = QStringLiteral("sku-") + spu;
        entry.salePrice = 200;
        entry.groupId = QStringLiteral("g-must");
        entries << entry;
    }
    rule.goodsDefaultSkuDTO = entries;
    return rule;
}

// A cached detail, so that the must-order goods need no fetch.
inline void trolleyCacheSku(const QString &spuId, const char *name)
{
    // Both marks are replaced in one pass, "rice" and "Rice" giving spuId rice, skuId sku-rice and
    // skuName Rice. The texts go in unescaped, so neither may contain a quote or a backslash.
    auto detail = GoodsSpuEntityDetail::fromJson(TrolleyJson::parse(
        QStringLiteral(R"({"spuId":"%1","skuList":[{"skuId":"sku-%1","skuName":"%2","salePrice":200,"vipPrice":180}]})")
            .arg(spuId, QString::fromUtf8(name))
            .toStdString()));
    // ASSERT needs a void function and ends only this helper; the calling test runs on unless it
    // checks for the failure.
    ASSERT_TRUE(detail.has_value());
    CacheService::instance().addGoodsDetailByMap(spuId, *detail);
}

// ---- order placement ----------------------------------------------------------------------------

// Answers every permission question with `allow` and keeps the titles asked.
class PlacementGate final : public StaffPermissionGate {
public:
    // The type is ignored, and allow is read at each question, so a test may change its answer
    // between two of them.
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType) override
    {
        titles << title;
        co_return allow;
    }
    bool allow = true;
    QStringList titles;
};

inline constexpr char placePath[] = "shop/tessaryBusi/v1/placeOrder";
inline constexpr char revokeCouponPath[] = "/shop/tessaryBusi/v1/revokeVerificationCouponFirst";

class PlacementTest : public CartTest {
protected:
    void SetUp() override
    {
        CartTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        // Two pages, so that a flow which closes the top one still has "/" beneath it.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/notFound"));
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        // Pages and dialogs are cleared while the cart still exists; the base TearDown destroys it
        // afterwards.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        CartTest::TearDown();
    }
    // The table T1 has two guests. Without an order its busiOrderId stays unset, which differs
    // from an empty id.
    AfterShoppingTrolleyLogic &openTable(const char *status, std::optional<QString> order = std::nullopt)
    {
        TableInfo table = trolleyTable("T1", 2);
        table.codeDesc = QStringLiteral("A01");
        table.tableStatus = QString::fromLatin1(status);
        table.busiOrderId = order;
        return open(tableArgs(table));
    }
    TrolleyJson bodyOf(const char *path, int index = 0) const
    {
        const auto requests = server.requestsTo(QString::fromLatin1(path));
        // Requests count from the oldest. One that was not sent gives a null JSON, so the test's
        // comparison fails instead of at() running out of range.
        return index < requests.size() ? TrolleyJson::parse(requests.at(index).body.toStdString()) : TrolleyJson();
    }
    static QList<NavEntry> dialogs()
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e;
        return out;
    }
    // Waits for the next dialog and closes it with `result`; gives its opening properties.
    QVariantMap answerDialog(const QVariant &result = QVariant()) { return answerDialogEntry(result).arguments; }
    NavEntry answerDialogEntry(const QVariant &result = QVariant())
    {
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the empty case is handled again below.
        EXPECT_TRUE(until([] { return !dialogs().isEmpty(); }));
        if (dialogs().isEmpty())
            return {};
        // Copied before closing, since the entry leaves the stack with its dialog while the caller
        // still needs its arguments.
        const NavEntry top = dialogs().last();
        AppNavigator::instance().closeDialog(top.id, result);
        settle();
        return top;
    }
    // A dialog whose view has not landed yet shows only its class: then that is what is checked.
    static bool shows(const QVariantMap &opened, const char *view, const char *key, const QString &value)
    {
        // With a dialogTitle only the class is compared, and key and value are not looked at.
        // Otherwise the property has to contain value, and an empty value matches any text.
        if (opened.contains(QStringLiteral("dialogTitle")))
            return opened.value(QStringLiteral("dialogTitle")).toString() == QString::fromLatin1(view);
        return opened.value(QString::fromLatin1(key)).toString().contains(value);
    }
    // A set (spuType "3") at price 0, one piece. Its languageSkuName "Set x" differs from the
    // skuName "goods x", so a test can tell which of the two was used.
    static GoodsInfo voucherLine(const char *spuId, const char *recordId)
    {
        GoodsInfo line = trolleyLine(spuId, 0, 1, "3");
        line.verificationRecordId = QString::fromLatin1(recordId);
        line.isPackageCouponDeduction = QStringLiteral("1");
        line.languageSkuName = QStringLiteral("Set ") + QString::fromLatin1(spuId);
        return line;
    }
    PlacementGate gate;
};

} // namespace dine_in_cart
