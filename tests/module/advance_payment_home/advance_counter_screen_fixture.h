/*
 * Prepares payment methods, a scripted scan classifier and a loaded counter page, so that a case
 * can scan codes, tap items by name and read what is drawn. Setup fills the managers the page
 * reads, a case loads the page, and a priced calculation then feeds the cart that the page shows.
 * Page helpers work on the harness created by the load, so the load has to come before them.
 * Dialogs live in a second window, which is why waiting for frames drives both.
 */
#pragma once

// The pay-first counter's own screen ("/home": AdvancePaymentHome) drawn at 1920 x 1080 beside the
// bill's dialog stage, with the shop's payment methods, a scan classifier of the tests' codes and
// the priced order of a set meal, a packed line, fees and tax.

#include "advance_bill_fixture.h"

#include "fake_scan_routing.h"
#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/advance_payment_home/view/advance_counter_state.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "module/scanner/scan_event_bus.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"

// The counter's screen on its own feature stage, with the dialogs in the fixture's stage window.
class AdvanceCounterScreenTest : public AdvanceBillTest {
protected:
    using json = nlohmann::ordered_json;

    void SetUp() override
    {
        AdvanceBillTest::SetUp();
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("4");
        // The press time is static and outlives a fixture, so a value from an earlier case in the
        // same process would otherwise carry over.
        AdvanceCounterState::lastSettlePressMs() = 0;
        PayTypeInfo cash = method("1", "C1", "现金", false);
        cash.cashBoxOpen = QStringLiteral("1");
        CommonDataManager::instance().updateShopPaymentList(
            CommonDataManager::share({cash, method("2", "S1", "扫码支付", false), method("3", "M1", "会员支付", false)}));
        // Only cash is a quick method, although the shop list holds three methods.
        QuickPayQuickPaymentListNotifier::instance().saveQuickPaymentList({cash});
        server.setReply(QStringLiteral("marketing/market/v1/cashierActList"),
                        FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", json::array()}}));
        // Blocks until the asynchronous start has finished, so a case can scan from its first
        // line.
        QCoro::waitFor(GlobalScanManager::instance().initialize());
        // What the scan classifier answers for the codes of these tests.
        scanRouting.classify = [this](const QString &code, const std::optional<BlindScanContext> &context) {
            // Recorded before classifying, so calls without a context, or with an unknown code,
            // leave an entry too.
            contexts << context;
            BlindScanResult result;
            result.code = code;
            // The prefix alone decides: "2801" is a payment code, "6901" a product barcode, "GV01"
            // a group coupon, and "1234" gives none.
            result.type = code.startsWith(QLatin1String("28")) ? BlindScanType::paymentCode
                          : code.startsWith(QLatin1String("69")) ? BlindScanType::productBarcode
                          : code.startsWith(QLatin1String("GV")) ? BlindScanType::groupDouyin
                                                                 : BlindScanType::none;
            if (result.type == BlindScanType::groupDouyin) {
                result.couponCode = code;
                result.platform = QStringLiteral("douyin");
            }
            return result;
        };
    }
    void TearDown() override
    {
        // The page goes first, while the objects it draws from still exist. Items it scheduled for
        // deletion are then deleted here rather than during or after the base teardown.
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdvanceBillTest::TearDown();
    }

    void language(const char *lang, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
    }
    // A failed load ends only this method, not the calling case, and leaves the page set but
    // without its frames processed.
    void loadPage()
    {
        page = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&page->engine());
        page->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(page->load(QUrl(QStringLiteral("qrc:/Cashier/PayFirst/module/advance_payment_home/view/AdvancePaymentHome.qml"))))
            << page->lastErrors().join('\n').toStdString();
        frames();
    }
    void frames()
    {
        // Five rounds of at least 10 ms give timers and bindings that depend on one another about
        // 50 ms to settle in both windows.
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(10);
            page->processEvents();
            stage.processEvents();
        }
    }
    // The item of that name drawn on screen.
    QQuickItem *shown(const QString &name) const
    {
        // A name can occur several times, in hidden or unplaced copies too, so the first visible
        // one with a width and a window wins.
        for (QQuickItem *item : page->findAll(name))
            if (item->isVisible() && item->width() > 0 && item->window())
                return item;
        return nullptr;
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = shown(name);
        // The marker separates an item that is not drawn from one drawn with empty text.
        return item ? item->property("text").toString() : QStringLiteral("<hidden>");
    }
    bool tapOnPage(const QString &name)
    {
        // Layout is brought up to date before the item is looked up. Nothing is processed after
        // the click, so its effects may still need waiting for.
        frames();
        QQuickItem *item = shown(name);
        return item && page->click(item);
    }
    QString title() const
    {
        QQuickItem *bar = shown(QStringLiteral("advanceTitleBar"));
        return bar ? bar->property("title").toString() : QString();
    }
    void scan(const QString &code)
    {
        ScanEventBus::instance().emitScanResult(code);
        QCoreApplication::processEvents();
    }
    CashierStateLogic &state() { return *CashierStateLogic::to(); }

    // The calculation of a cart with a set meal, a packed line with a remark, fees and tax.
    void pricedOrder(qint64 total, bool setMeal = true)
    {
        // The noodle line is fixed at 2400 and the other line takes the rest, so total should
        // exceed 2400. With 5000 the other line is 2600, the original price 5300, and the
        // discounts of 200 and 100 make up the 300 between them.
        json noodle = serverLine("noodle", "n-s", 2, 2400);
        noodle["isPackage"] = "1";
        noodle["remark"] = "少辣 less spicy";
        json combo = serverLine("rice", "r-1", 1, total - 2400);
        if (setMeal) {
            combo = serverLine("combo", "combo-1", 1, total - 2400);
            combo["spuType"] = "3";
            combo["fixedSkuList"] = json::array({{{"skuId", "fries-1"}, {"spuId", "fries"}, {"skuName", "薯条 Fries"}, {"num", 1}},
                                                 {{"skuId", "cola-1"}, {"spuId", "cola"}, {"skuName", "可乐 Cola"}, {"num", 1}}});
        }
        // Stays above the cart's current number even if the clock has not moved on: at time 1000
        // with seqId 1000 the answer gets 1001.
        const qint64 seq = std::max(nowMs(), cart().seqId + 1);
        answerCalculation(seq, {{"goodsList", json::array({combo, noodle})},
                                {"allStatisticGoods", {{"allGoodsNum", 3}, {"allRealPriceSum", total},
                                                       {"allOriginalPriceSum", total + 300},
                                                       {"allDiscountPriceTotalSum", 300}}},
                                {"orderRealAmt", total},
                                {"orderAmt", total + 300},
                                {"packageFee", 200},
                                {"taxAmount", 150},
                                {"discountList", json::array({{{"discountType", "h2"}, {"discountTypeDesc", "单品折扣 Line discount"},
                                                               {"discountPrice", 200}, {"uniqueId", "u-n-s"}},
                                                              {{"discountType", "w2"}, {"discountTypeDesc", "抹零 Round off"},
                                                               {"discountPrice", 100}}})},
                                {"serviceFeeList", json::array({{{"name", "服务费 Service"}, {"amt", 100}, {"num", 1}}})}});
    }

    // The open dialog, the payments and every request so far, for a failing step.
    std::string whatHappened() const
    {
        std::string out = topView().toStdString() + " payments=" + std::to_string(AdvanceBillLogic::find()->payCount());
        for (const CapturedRequest &r : server.requests())
            out += "\n" + r.path.toStdString() + " " + r.body.left(200).toStdString();
        return out;
    }

    std::unique_ptr<QmlHarness> page;
    // Grows by one per classified code, in scan order, and starts empty because each case gets a
    // new fixture.
    QList<std::optional<BlindScanContext>> contexts;
    // Declared after the contexts, so it is destroyed before the list its callback writes to.
    FakeScanRouting scanRouting;
};
