// The stock dialog's controller against the fake merchant server, on the fake clock: the keypad's
// rules on counts and weights, the defaults of a loaded record and of the release time, the
// request bodies of a save and a release, and what a refused save leaves.

#include "intl/messages.h"
#include "module/sell_celar/sell_clear_detail/sell_clear_detail_logic.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "golden_file.h"
#include "pub/manager/user_info_manager.h"
#include "recording_permission_gate.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QSignalSpy>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// The fixture's open() counts the requests to this path to know that a new controller has sent its
// load.
const QString kDetailStockInfoPath = QStringLiteral("shop/goodsManage/v1/querySkuStockInfo");
const QString kDetailSetStockPath = QStringLiteral("shop/goodsManage/v1/setStockInfo");
const QString kDetailGoodsSpuPath = QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu");

// Each test gets its controller through open(), which may be called many times in one test. The
// fixture owns the current one: open() deletes the one before, and TearDown the last.
class SellClearDetailLogicTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        LoginResponseEntity record;
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        AppToast::setPresenter(&toasts);
        StaffPermissionHelper::setGate(&gate);
        // A path without a reply of its own answers with success, so a save succeeds in a test
        // that sets nothing for the set-stock path.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        // The controller goes first, while the gate, the toast presenter and the base fixture it
        // worked with are still in place. The pointer is still null when SetUp stopped early, and
        // deleting null does nothing.
        delete logic;
        logic = nullptr;
        StaffPermissionHelper::setGate(nullptr);
        AppToast::setPresenter(nullptr);
        PipelineTest::TearDown();
    }
    void serveRecord(const Json &detail) { server.setReply(kDetailStockInfoPath, FakeReply::envelope("00", "ok", {{"detail", detail}})); }
    // Opens the controller as the dialog does, and waits for its loads.
    void open(QVariantMap args)
    {
        // A fresh controller for each opening, so no typed value or chosen SKU carries over.
        // Whatever was connected to the old one ends here: a signal spy has to be created after
        // open().
        delete logic;
        logic = new SellClearDetailLogic();
        logic->onInit();
        // The server still holds the requests of earlier openings, so the wait is for one more
        // than the count taken before this one. A failed ASSERT here leaves only this helper,
        // which is why the tests check HasFatalFailure() after calling it.
        const int loads = int(server.requestsTo(kDetailStockInfoPath).size());
        logic->open(args);
        ASSERT_TRUE(until([&] { return int(server.requestsTo(kDetailStockInfoPath).size()) == loads + 1; }));
        ASSERT_TRUE(idle());
    }
    // The default stockNum is an invalid QVariant: the key is there, but the page passed no
    // number. Passing a number makes the controller offer the release.
    static QVariantMap fromPage(const char *spuType = "0", QVariant stockNum = {})
    {
        return {{"stockNum", stockNum},          {"skuId", "k1"},    {"goodsName", "宫保鸡丁"},
                {"spuId", "spu-k1"},             {"spuType", spuType}, {"unitName", "份"}};
    }
    bool idle()
    {
        // Waits until ui.open is empty, then makes one pass over the event loop to deliver what
        // was queued meanwhile.
        const bool done = until([&] { return ui.open.empty(); });
        QCoreApplication::processEvents();
        return done;
    }
    // Runs a save to its end and answers whether the server took it.
    bool save(const char *stockType, bool isProduct)
    {
        bool done = false;
        bool ok = false;
        // The lambda captures nothing, because a coroutine's captures live in the lambda object
        // and not in its frame. Everything comes in as a parameter, the type by value so that it
        // outlives the suspension. The result is written before the finished flag, so it is final
        // once the wait below sees the flag.
        auto run = [](SellClearDetailLogic *l, QString type, bool product, bool *out, bool *finished) -> QCoro::Task<> {
            *out = co_await l->setStockInfo(type, product);
            *finished = true;
        };
        auto task = run(logic, QString::fromLatin1(stockType), isProduct, &ok, &done);
        EXPECT_TRUE(until([&] { return done; }));
        return ok;
    }
    QString lastBody() const
    {
        const auto requests = server.requestsTo(kDetailSetStockPath);
        // Parsed and dumped again with an indent of two for the golden files. The ordered JSON
        // type keeps the keys as they were sent, so a changed key order shows as a difference too.
        return requests.isEmpty() ? QString() : QString::fromStdString(Json::parse(requests.last().bodyText().toStdString()).dump(2));
    }

    TempHome home;
    RecordingToastPresenter toasts;
    RecordingPermissionGate gate;
    SellClearDetailLogic *logic = nullptr;
};

} // namespace

TEST_F(SellClearDetailLogicTest, TheKeypadKeepsCountsWholeAndWithinTheLimitAndWeightsToThreeDecimals)
{
    struct Case {
        const char *spuType;
        const char *target; // the keypad's target
        const char *keys;   // '<' is backspace
        const char *shown;
        int limitToasts;
    };
    // A refused key leaves the value as it was. "25000" shows 2500 because the last 0 would make
    // 25000, over the limit, and that costs one toast; 10000 itself is still allowed. A point in a
    // count, a second point and a fourth decimal are dropped without a toast. Backspace on the
    // last digit leaves 0, not an empty value.
    const Case cases[] = {
        {"0", "2", "9999", "9999", 0},
        {"0", "2", "99999", "9999", 1},
        {"0", "2", "25000", "2500", 1},
        {"0", "2", "10000", "10000", 0},
        {"0", "2", "100001", "10000", 1},
        {"0", "2", "10000<", "1000", 0},
        {"0", "2", "5.", "5", 0},
        {"0", "2", "4<", "0", 0},
        {"0", "2", "<", "0", 0},
        {"0", "2", "12<", "1", 0},
        {"0", "0", "07", "7", 0},
        // The daily limit starts at 10000 when the record has none: every key but backspace is refused.
        {"0", "1", "1", "10000", 1},
        {"0", "1", "<<", "100", 0},
        {"2", "2", "3.2501", "3.250", 0},
        {"2", "2", ".5", "0.5", 0},
        {"2", "2", "0.1255", "0.125", 0},
        {"2", "2", "3..2", "3.2", 0},
        {"2", "2", "10000.", "10000", 1},
    };
    // The stock number starts at 0 in each case, and the record holds no daily limit.
    serveRecord({{"skuId", "k1"}, {"latestStockNum", 0}, {"isAutoLoad", "0"}});
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.spuType) + " " + c.target + " " + c.keys);
        open(fromPage(c.spuType));
        ASSERT_FALSE(HasFatalFailure());
        // Only toasts raised by the keys below may count.
        toasts.toasts.clear();
        logic->showNumkeyboardView(QString::fromLatin1(c.target));
        for (const char *k = c.keys; *k; ++k) {
            if (*k == '<')
                logic->keyboardViewBack();
            else
                logic->keyboardViewInPut(QString(QLatin1Char(*k)));
        }
        // Target "1" edits the daily limit; "0" and "2" both edit the stock number.
        const QString shown = QLatin1String(c.target) == QLatin1String("1") ? logic->latestAutoLoadNum() : logic->latestStockNum();
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        EXPECT_EQ(toasts.messages().count(Messages::text("sellClear_inputMax10000")), c.limitToasts);
        EXPECT_TRUE(logic->isShowNumKeyboard());
    }
}

TEST_F(SellClearDetailLogicTest, TheKeypadOpensForOneFieldAtATimeAndEditsNothingWithoutARecord)
{
    // The load is refused, so the controller opens without a record and its values stay empty
    // instead of taking the defaults.
    server.setReply(kDetailStockInfoPath, FakeReply::envelope("99", "refused"));
    open(fromPage());
    ASSERT_FALSE(HasFatalFailure());
    logic->showNumkeyboardView(QStringLiteral("0"));
    EXPECT_EQ(logic->numKeyboardType(), QStringLiteral("0"));
    logic->keyboardViewBack();
    EXPECT_EQ(logic->latestStockNum(), QString()) << "a missing value stays missing";
    // A second tap anywhere closes the keypad; the third opens it for the tapped field.
    logic->showNumkeyboardView(QStringLiteral("1"));
    EXPECT_FALSE(logic->isShowNumKeyboard());
    logic->showNumkeyboardView(QStringLiteral("1"));
    EXPECT_EQ(logic->numKeyboardType(), QStringLiteral("1"));
    logic->changeIsAutoLoad(QStringLiteral("1"));
    EXPECT_FALSE(logic->isShowNumKeyboard()) << "choosing a mode puts the keypad away";
    EXPECT_FALSE(logic->canSave()) << "no record and no chosen SKU: nothing names the SKU to save";
}

TEST_F(SellClearDetailLogicTest, ARecordWithoutSettingsOpensWithTheDefaultsAndTheNextWholeHour)
{
    struct Case {
        QDateTime now;
        const char *release;
    };
    // The hour is rounded up across midnight and across the year: 23:05 on 31 December gives 00:00
    // on 1 January.
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 2), QTime(9, 45)), "2026-03-02 10:00:00"},
        {QDateTime(QDate(2026, 3, 2), QTime(23, 20)), "2026-03-03 00:00:00"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 5)), "2026-01-01 00:00:00"},
    };
    serveRecord({{"skuId", "k1"}, {"packageStrList", Json::array({"双人套餐", "家庭套餐"})}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.release);
        // Set before opening, since the default release time is worked out from the clock as the
        // record loads.
        clock.setNow(c.now);
        open(fromPage());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(logic->regularReleaseStockTime(), QString::fromLatin1(c.release));
        EXPECT_EQ(logic->releaseEarliest(), QString::fromLatin1(c.release));
        EXPECT_EQ(logic->latestAutoLoadNum(), QStringLiteral("10000"));
        EXPECT_EQ(logic->latestStockNum(), QStringLiteral("0"));
        EXPECT_EQ(logic->autoLoadTime(), QStringLiteral("05:00:00"));
        EXPECT_EQ(logic->isAutoLoad(), QString()) << "no mode is marked";
        // Counted from the current year, not from the release time: on 31 December 2025 it is
        // 2026, although the default release already lies in 2026.
        EXPECT_EQ(logic->releaseLastYear(), c.now.date().year() + 1);
        EXPECT_EQ(logic->packageNames(), (QStringList{"双人套餐", "家庭套餐"}));
        EXPECT_FALSE(logic->showRelease()) << "the page passed no stock number";
    }
    // A picked moment keeps its hour only.
    logic->pickReleaseTime(QStringLiteral("2026-01-05 14:00"));
    // The picker's text has no seconds; they are added as zeros.
    EXPECT_EQ(logic->regularReleaseStockTime(), QStringLiteral("2026-01-05 14:00:00"));
}

TEST_F(SellClearDetailLogicTest, SavesWriteEveryKeyOfEachChosenSkuAsTheModeDecides)
{
    // From a goods browser: three SKUs, one sold out, one of them taken out of the choice.
    server.setReply(kDetailGoodsSpuPath,
                    FakeReply::envelope("00", "ok",
                                        {{"detail",
                                          {{"spuId", "spu-k1"},
                                           {"skuList", Json::array({{{"skuId", "k1"}, {"skuName", "大份"}, {"latestStockNum", 5}},
                                                                    {{"skuId", "k2"}, {"skuName", "中份"}, {"latestStockNum", 0}},
                                                                    {{"skuId", "k3"}, {"skuName", "小份"}}})}}}}));
    serveRecord({{"skuId", "k1"}, {"isAutoLoad", "0"}, {"isRegularReleaseStock", "1"},
                 {"regularReleaseStockTime", "2026-12-16 08:00:00"}, {"latestStockNum", 6}});
    QVariantMap browser = fromPage();
    // With this flag the controller also loads the SKUs of the goods, which the chips below wait
    // for.
    browser.insert("isProduct", true);
    open(browser);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([&] { return logic->skuChips().size() == 3; }));
    EXPECT_TRUE(logic->showRelease()) << "one SKU is sold out";
    // All three SKUs start out chosen, so the call takes k2 out.
    logic->changeSelectSkuIdList(QStringLiteral("k2"));
    EXPECT_EQ(logic->selectSkuIdList(), (QStringList{"k1", "k3"}));
    // The mode comes before the keypad, because changing it closes the keypad.
    logic->changeIsAutoLoad(QStringLiteral("1"));
    logic->showNumkeyboardView(QStringLiteral("1"));
    // The limit starts at the default 10000; four backspaces leave 1, and the two digits make it
    // 120.
    for (const char *k : {"<", "<", "<", "<", "2", "0"})
        *k == '<' ? logic->keyboardViewBack() : logic->keyboardViewInPut(QString::fromLatin1(k));
    logic->updateStarTime(QStringLiteral("06:00:00"));
    ASSERT_TRUE(save("1", true));
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/sell_celar/set_stock_cycle_two_skus.json"), lastBody()));

    // By total with the release switched off: the held release time is not sent.
    open(fromPage("0", 6));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(logic->showRelease()) << "the opener passed a stock number";
    logic->setRegularReleaseStock(QStringLiteral("0"));
    logic->showNumkeyboardView(QStringLiteral("2"));
    // The record's stock of 6 becomes 68, as a digit is appended to the loaded value.
    logic->keyboardViewInPut(QStringLiteral("8"));
    ASSERT_TRUE(save("1", false));
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/sell_celar/set_stock_total_switch_off.json"), lastBody()));

    // A release carries the SKU alone.
    ASSERT_TRUE(save("2", false));
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/sell_celar/set_stock_release.json"), lastBody()));
    EXPECT_TRUE(toasts.messages().contains(Messages::text("sellClear_secureSellclearSuccess")));
}

TEST_F(SellClearDetailLogicTest, ARecordWithoutAModeSavesAsATotal)
{
    serveRecord({{"skuId", "k1"}, {"latestStockNum", 2}});
    open(fromPage());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(save("1", false));
    const Json item = Json::parse(lastBody().toStdString())["stockInfoList"][0];
    EXPECT_EQ(item["isAutoLoad"], "0");
    // The text is compared because 2 and 2.0 are equal as JSON numbers; the count must go out as a
    // decimal.
    EXPECT_EQ(item["latestStockNum"].dump(), "2.0");
    // Both keys must be present with a null value: a const JSON object may not be read at a
    // missing key.
    EXPECT_TRUE(item["isRegularReleaseStock"].is_null());
    EXPECT_TRUE(item["regularReleaseStockTime"].is_null());
}

TEST_F(SellClearDetailLogicTest, ARefusedSaveKeepsTheDialogAndItsValues)
{
    serveRecord({{"skuId", "k1"}, {"isAutoLoad", "0"}, {"latestStockNum", 3}});
    open(fromPage());
    ASSERT_FALSE(HasFatalFailure());
    server.setReply(kDetailSetStockPath, FakeReply::envelope("99", "refused"));
    // Created after open(), which replaces the controller.
    QSignalSpy closes(logic, &SellClearDetailLogic::closeRequested);
    logic->showNumkeyboardView(QStringLiteral("2"));
    logic->keyboardViewInPut(QStringLiteral("5"));
    EXPECT_FALSE(save("1", false));
    EXPECT_EQ(closes.count(), 0);
    EXPECT_EQ(logic->latestStockNum(), QStringLiteral("35"));
    EXPECT_TRUE(logic->canSave()) << "the buttons come back once the request ended";
    EXPECT_FALSE(toasts.messages().contains(Messages::text("sellClear_sellClearSuccess")));

    // Refused rights send nothing.
    gate.grant = false;
    // Removes the refused save above, so that the last check sees only what submit() sends.
    server.clearRequests();
    logic->submit();
    ASSERT_TRUE(idle());
    // Exactly one question: submit() asks for the right, while opening and the direct
    // setStockInfo() call above asked nothing.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::sellClearGoods}));
    EXPECT_TRUE(server.requestsTo(kDetailSetStockPath).isEmpty());
}
