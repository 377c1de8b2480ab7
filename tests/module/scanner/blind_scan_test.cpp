// Blind scanning: what a code is, where it goes by switch and page, and the server side of
// food-ready codes, group-buy bindings and payment codes.

#include "dialog_stage_fixture.h"
#include "fake_audio_output.h"
#include "log_capture.h"

#include "module/scanner/blind_scan_handler.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/cooking_finished_util.h"
#include "pub/manager/user_info_manager.h"
#include "pub/manager/shop_manager.h"

#include <gtest/gtest.h>

namespace {

// Checks blind scanning from the plain rules up to the dialogs. The tests ahead of the fixture
// feed tables of codes to the recogniser and its helper checks and touch no settings or server.
// The fixture's tests work on shared singletons (settings, user info, manager), so switches, flags
// and replies are put in place before the scan they are meant for. Routing answers at once with a
// result whose handled field says whether the code is used up or still left for the page to act
// on. Reports and dialogs run on after the call, so the tests wait for a clip or a dialog before
// they look at what was sent.
struct RecognizeCase {
    // Decoded as UTF-8, since the last row holds full-width digits that take three bytes each and
    // would turn into other characters if read as Latin-1.
    const char *code;
    BlindScanType type;
    const char *why;
};

// Check digits worked out by hand: 400638133393 → 1 (sum 89), 690123456789 → 2 (sum 128).
const RecognizeCase kRecognizeCases[] = {
    {"M1234567", BlindScanType::takeoutReport, "M and seven digits: eight characters"},
    {"M123456", BlindScanType::none, "seven characters fall through every rule"},
    {"D88776655", BlindScanType::takeoutReport, "D ticket code"},
    {"E7654321", BlindScanType::takeoutReport, "E ticket code"},
    {"EXXELE12345", BlindScanType::groupTaobao, "E…ELE… is a Taobao voucher"},
    {"Dabcele123", BlindScanType::takeoutReport, "lower-case ele does not matter under the first rule"},
    {"xele9876", BlindScanType::groupTaobao, "ele outside the first rule"},
    {"250000000000000000000001", BlindScanType::memberLogin, "24 digits win over a payment prefix"},
    {"134567890123456789", BlindScanType::paymentCode, "18 digits beginning 13"},
    {"164567890123456789", BlindScanType::none, "18 digits beginning 16 is no payment code"},
    {"2812345678901234", BlindScanType::paymentCode, "16 digits beginning 28"},
    {"30123456789012345678901", BlindScanType::paymentCode, "23 digits beginning 30"},
    {"6212345678901234567", BlindScanType::paymentCode, "19 digits beginning 62"},
    {"https://v.douyin.com/abc", BlindScanType::groupDouyin, "douyin link"},
    {"https://v.ksurl.cn/x", BlindScanType::groupKuaishou, "kuaishou link"},
    {"DOUYIN", BlindScanType::none, "comparisons keep letter case"},
    {"4006381333931", BlindScanType::productBarcode, "13 digits with a right check digit"},
    {"4006381333935", BlindScanType::groupMeituan, "13 digits with a wrong check digit"},
    {"123456789012", BlindScanType::groupMeituan, "12 digits"},
    {"12345678901234", BlindScanType::groupMeituan, "14 digits"},
    {"6901234567892", BlindScanType::productBarcode, "valid EAN-13 beginning 69"},
    {"6901234567899", BlindScanType::productBarcode, "69 and digits, check digit aside"},
    {"69012", BlindScanType::productBarcode, "more than four characters beginning 69"},
    {"6901", BlindScanType::none, "four characters are too few"},
    {"12345678901", BlindScanType::none, "11 digits match nothing"},
    {"", BlindScanType::none, "empty"},
    {"１２３４５６７８９０１２", BlindScanType::none, "full-width digits are not digits"},
};

// Many rows satisfy more than one rule, so the table fixes the order of the rules as well as their
// content. 4006381333935 needs the check digit 1 but ends in 5, so it falls to groupMeituan as a
// 13-digit code; 6901234567899 needs 2 and ends in 9, yet stays a product barcode because of its
// 69. Reordering the recogniser's rules shows up here first.
TEST(BlindScanRecognizerTest, classifiesCodesByLengthPrefixAndPattern)
{
    // The kinds are compared as text so that a failure prints their names instead of a bare enum
    // value.
    for (const RecognizeCase &c : kRecognizeCases)
        EXPECT_EQ(blindScanTypeText(BlindScanRecognizer::recognize(QString::fromUtf8(c.code))), blindScanTypeText(c.type))
            << c.code << ": " << c.why;
}

TEST(BlindScanKindsTest, theSellingPagesTellTheFourGroupBuyKindsByName)
{
    // These are the names of scan kinds, not of platforms: groupMeituan counts, while meituan
    // alone is refused below, and so is groupmeituan, because letter case matters.
    for (const char *kind : {"groupMeituan", "groupDouyin", "groupKuaishou", "groupTaobao"})
        EXPECT_TRUE(isGroupBuyScanKind(QString::fromLatin1(kind))) << kind;
    for (const char *kind : {"paymentCode", "memberLogin", "productBarcode", "takeoutReport", "none", "", "groupmeituan",
                             "meituan"})
        EXPECT_FALSE(isGroupBuyScanKind(QString::fromLatin1(kind))) << kind;
}

TEST(BlindScanRecognizerTest, ean13NeedsThirteenDigitsAndItsCheckDigit)
{
    // The wrong inputs differ from the first code in one respect each: a last digit of 0 where 1
    // is due, twelve digits, fourteen digits, and a letter among thirteen characters. Thirteen
    // zeros pass, because a weighted sum of 0 asks for the check digit 0.
    const struct {
        const char *code;
        bool valid;
    } cases[] = {{"4006381333931", true},  {"6901234567892", true},  {"0000000000000", true},
                 {"4006381333930", false}, {"400638133393", false}, {"40063813339310", false},
                 {"40063813339a1", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isValidEan13(QString::fromLatin1(c.code)), c.valid) << c.code;
}

// Settings, the login's business configuration and the fake server, as the scanner's own stage has
// them.
class BlindScanTest : public FeatureStageTest {
protected:
    BlindScanTest() : FeatureStageTest("scanner") {}
    void SetUp() override
    {
        // The fake goes in ahead of the base set-up, so that anything started there which plays a
        // sound already meets the fake.
        FakeAudio::install();
        FeatureStageTest::SetUp();
    }
    // The initial values match the defaults that the settings test below expects, so Switches{} in
    // a case means a till whose switches nobody has touched.
    struct Switches {
        bool master = true, takeout = true, barcode = true, payment = false, member = false, group = false;
    };
    // Writes all six switches on every call, so a case in a table can't inherit one from the case
    // before it. Each setter is a coroutine and is waited for, which means the values are in force
    // when this returns.
    void setSwitches(const Switches &s)
    {
        BlindScanSettings &settings = BlindScanSettings::instance();
        QCoro::waitFor(settings.setBlindScanEnabled(s.master));
        QCoro::waitFor(settings.setTakeoutReportEnabled(s.takeout));
        QCoro::waitFor(settings.setProductBarcodeEnabled(s.barcode));
        QCoro::waitFor(settings.setPaymentEnabled(s.payment));
        QCoro::waitFor(settings.setMemberLoginEnabled(s.member));
        QCoro::waitFor(settings.setGroupVerifyEnabled(s.group));
    }
    // Replaces the whole business configuration instead of changing one field, so an earlier flag
    // can't linger. A null flag leaves the field as a fresh configuration has it, which is how the
    // "flag missing" case is made.
    static void voucherFirst(const char *flag)
    {
        ShopBusiConfigDto config;
        if (flag)
            config.consumeCouponBeforeOrderFlag = QString::fromLatin1(flag);
        UserInfoManager::instance().setShopBusiConfigDto(config);
    }

    // The clips of the food-ready reports heard so far.
    static QStringList voices() { return FakeAudio::instance().clips(); }
    // Collects log lines from before SetUp until the test ends, so a search for a code in clear
    // covers the whole run of the test.
    LogCapture log;
};

TEST_F(BlindScanTest, switchesHaveTheirDefaultsAndAnEmptyModeMeansConfirm)
{
    const BlindScanSettings &s = BlindScanSettings::instance();
    EXPECT_TRUE(s.isBlindScanEnabled());
    EXPECT_TRUE(s.isTakeoutReportEnabled());
    EXPECT_TRUE(s.isProductBarcodeEnabled());
    EXPECT_FALSE(s.isPaymentEnabled());
    EXPECT_FALSE(s.isMemberLoginEnabled());
    EXPECT_FALSE(s.isGroupVerifyEnabled());
    EXPECT_EQ(s.paymentMode(), QStringLiteral("confirm"));
    // Storing an empty mode reads back as "confirm", the careful choice: a blank setting must not
    // lead to charging without a question.
    QCoro::waitFor(BlindScanSettings::instance().setPaymentMode(QString()));
    EXPECT_EQ(s.paymentMode(), QStringLiteral("confirm"));
    QCoro::waitFor(BlindScanSettings::instance().setPaymentMode(QStringLiteral("direct")));
    EXPECT_EQ(s.paymentMode(), QStringLiteral("direct"));
}

// In the results, handled true means that scanning has used the code up, even where that amounts
// to refusing it; handled false with a real kind means the page must act on it. Type none with
// handled false is an ordinary scan that blind scanning does not claim.
TEST_F(BlindScanTest, routesEachKindBySwitchAndPage)
{
    // An empty context means that no page is known, which is a different case from otherPage, a
    // known page that does not take these codes.
    const std::optional<BlindScanContext> none;
    // The second value is true while the page shows its dishes for ordering and false while it
    // takes payment. It appears in the log as isDishes.
    const BlindScanContext counterOrdering{QStringLiteral("AccountCashier"), true};
    const BlindScanContext counterPaying{QStringLiteral("AccountCashier"), false};
    const BlindScanContext dineInOrdering{QStringLiteral("AfterOrderMeal"), true};
    const BlindScanContext dineInCheckout{QStringLiteral("AfterAccountCashier"), false};
    // Set to ordering on purpose: the refusals on this page must come from its name, not from the
    // view it shows.
    const BlindScanContext otherPage{QStringLiteral("OrderRecords"), true};
    const QString pay = QStringLiteral("134567890123456789");
    const QString member = QStringLiteral("123456789012345678901234");
    const QString goods = QStringLiteral("6901234567892");
    const QString voucher = QStringLiteral("https://v.douyin.com/abc");
    const QString meituan = QStringLiteral("123456789012");
    const QString unknown = QStringLiteral("hello");
    struct Case {
        const char *why;
        Switches switches;
        const char *flag; // consumeCouponBeforeOrderFlag
        QString code;
        std::optional<BlindScanContext> context;
        BlindScanType type;
        bool handled;
        // Filled only for a voucher that is let through; the rows expect it empty for refused
        // vouchers and for the other kinds.
        QString platform;
    };
    // With the master switch off, even a proper payment code comes back as none, because the kind
    // is not reported at all. A single switch that is off still reports the kind, but marks the
    // code handled.
    Switches off;
    off.master = false;
    Switches allOn;
    allOn.payment = allOn.member = allOn.group = true;
    Switches barcodeOff = allOn;
    barcodeOff.barcode = false;
    // The rows come in groups that change one condition at a time. A voucher passes on a paying
    // view with the flag "0", is refused on an ordering view with "0" or no flag, and passes there
    // with "1": the verify-first flag matters only while ordering. Goods go the other way and need
    // an ordering view. Payment codes pass on the counter and at the dine-in checkout, but not on
    // dine-in ordering.
    const Case cases[] = {
        {"master switch off", off, "1", pay, counterPaying, BlindScanType::none, false, {}},
        {"unknown code", allOn, "1", unknown, counterPaying, BlindScanType::none, false, {}},
        {"payment switch at its default", Switches{}, "1", pay, counterPaying, BlindScanType::paymentCode, true, {}},
        {"payment on the counter", allOn, "1", pay, counterPaying, BlindScanType::paymentCode, false, {}},
        {"payment without a page", allOn, "1", pay, none, BlindScanType::paymentCode, true, {}},
        {"payment on dine-in ordering", allOn, "1", pay, dineInOrdering, BlindScanType::paymentCode, true, {}},
        {"payment at the dine-in checkout", allOn, "1", pay, dineInCheckout, BlindScanType::paymentCode, false, {}},
        {"member switch off", Switches{}, "1", member, counterPaying, BlindScanType::memberLogin, true, {}},
        {"member on the counter", allOn, "1", member, counterOrdering, BlindScanType::memberLogin, false, {}},
        {"member on another page", allOn, "1", member, otherPage, BlindScanType::memberLogin, true, {}},
        {"goods on an ordering view", allOn, "1", goods, counterOrdering, BlindScanType::productBarcode, false, {}},
        {"goods on the paying view", allOn, "1", goods, counterPaying, BlindScanType::productBarcode, true, {}},
        {"goods at the dine-in checkout", allOn, "1", goods, dineInCheckout, BlindScanType::productBarcode, true, {}},
        {"goods switch off", barcodeOff, "1", goods, counterOrdering, BlindScanType::productBarcode, true, {}},
        {"group switch off", Switches{}, "1", voucher, counterPaying, BlindScanType::groupDouyin, true, {}},
        {"voucher without a page", allOn, "1", voucher, none, BlindScanType::groupDouyin, true, {}},
        {"voucher on another page", allOn, "1", voucher, otherPage, BlindScanType::groupDouyin, true, {}},
        {"voucher while ordering, no verify-first", allOn, "0", voucher, counterOrdering, BlindScanType::groupDouyin, true, {}},
        {"voucher while ordering, flag missing", allOn, nullptr, voucher, counterOrdering, BlindScanType::groupDouyin, true, {}},
        {"voucher while paying, no verify-first", allOn, "0", voucher, counterPaying, BlindScanType::groupDouyin, false,
         QStringLiteral("douyin")},
        {"voucher while ordering, verify-first", allOn, "1", meituan, dineInOrdering, BlindScanType::groupMeituan, false,
         QStringLiteral("meituan")},
    };
    for (const Case &c : cases) {
        // Switches and flag live in singletons, so both are set again for each row before the code
        // is routed.
        setSwitches(c.switches);
        voucherFirst(c.flag);
        const BlindScanResult r = BlindScanManager::instance().handleBlindScan(c.code, c.context);
        EXPECT_EQ(blindScanTypeText(r.type), blindScanTypeText(c.type)) << c.why;
        EXPECT_EQ(r.handled, c.handled) << c.why;
        EXPECT_EQ(r.platform, c.platform) << c.why;
        // Only a result that the page has to act on is checked for its contents; for refused and
        // unclaimed codes the table makes no promise about the fields.
        if (!r.handled && r.type != BlindScanType::none) {
            EXPECT_EQ(r.code, c.code) << c.why;
            // Joining the four fields catches two mistakes at once. If the code were missing from
            // its field the text would be empty, and if it sat in two fields the 12-digit Meituan
            // code would come out as 24 characters.
            const QString carried = r.paymentCode + r.memberCode + r.productBarcode + r.couponCode;
            EXPECT_EQ(carried, c.code) << c.why << ": the code rides in exactly its kind's field";
        }
    }
    EXPECT_TRUE(server.requests().isEmpty()) << "routing asks the server nothing";
}

// Four scans of one voucher meet the checks in turn: switch, page, verify-first rule, and at last
// a pass. Each expects exactly one log line, so a refusal that ran on into the next check would
// break the counts.
TEST_F(BlindScanTest, groupRefusalsAreLoggedWithTheCodeMasked)
{
    Switches allOn;
    allOn.group = true;
    // The group switch is off by default, so this scan stops at the first check although its page
    // and view would do.
    setSwitches(Switches{});
    const QString voucher = QStringLiteral("https://v.douyin.com/abcdef");
    BlindScanManager::instance().handleBlindScan(voucher, BlindScanContext{QStringLiteral("QuickMealMain"), false});
    setSwitches(allOn);
    BlindScanManager::instance().handleBlindScan(voucher, std::nullopt);
    // Without the "0" the next scan, made on an ordering view, might be let through instead of
    // refused. The last scan keeps the flag and changes only the view.
    voucherFirst("0");
    BlindScanManager::instance().handleBlindScan(voucher, BlindScanContext{QStringLiteral("QuickMealMain"), true});
    BlindScanManager::instance().handleBlindScan(voucher, BlindScanContext{QStringLiteral("QuickMealMain"), false});
    EXPECT_EQ(log.matching(QStringLiteral("盲扫团购核销拦截: 团购核销开关未开启")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("盲扫团购核销拦截: 上下文为空或页面不支持, context=null")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("盲扫团购核销拦截: 点单页且未开启先核销, pageType=QuickMealMain, isDishes=true, "
                                          "consumeCouponBeforeOrderFlag=0"))
                  .size(),
              1);
    const QStringList passed = log.matching(QStringLiteral("盲扫团购核销放行: barcode="));
    // An assertion that ends the test, since first() on an empty list below would not be valid.
    ASSERT_EQ(passed.size(), 1);
    // The link has 27 characters; the mask keeps the first four and the last four and puts stars
    // between them, enough to match a log line to a voucher without giving the voucher away.
    EXPECT_TRUE(passed.first().contains(QStringLiteral("barcode=http*******************cdef, pageType=QuickMealMain, isDishes=false")))
        << passed.first().toStdString();
    EXPECT_FALSE(passed.first().contains(voucher));
}

TEST_F(BlindScanTest, foodReadyCodeIsReportedHalfWidthToItsPlatformPath)
{
    load();
    // The reply must be there before the scan, because the report goes out without anyone waiting
    // for it. The first letter picks the path: D goes to this one, M to cookingFinished and E to
    // elemeSetOrderPrepared.
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/douyinSetOrderPrepared"), FakeReply::envelope("00", "ok"));
    // Scanned through blind scanning: consumed, reported, not awaited.
    const BlindScanResult r = BlindScanManager::instance().handleBlindScan(QStringLiteral("D88776655"), std::nullopt);
    // Already true while the report may still be under way: the routing result tells that the code
    // was taken, not that the platform accepted it. No page context was needed either.
    EXPECT_TRUE(r.handled);
    EXPECT_EQ(r.code, QStringLiteral("D88776655"));
    // The clip follows the server's answer, so once it has been heard the request body can be
    // read.
    ASSERT_TRUE(until([&] { return !voices().isEmpty(); }));
    EXPECT_EQ(lastBody("/shop/tessaryBusi/v1/douyinSetOrderPrepared"), Json::parse(R"({"barCode":"D88776655"})"));
    EXPECT_EQ(voices(), QStringList{QStringLiteral("wm_dy_chucan")});

    // Full-width digits reach the server as their half-width forms; the code goes in as typed.
    FakeAudio::instance().played.clear();
    // The clips were emptied just above; otherwise the wait below would end at once on the Douyin
    // clip, before this second report had been answered.
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/cookingFinished"), FakeReply::envelope("00", "ok"));
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("M１２３４５６７"));
    ASSERT_TRUE(until([&] { return !voices().isEmpty(); }));
    EXPECT_EQ(lastBody("/shop/tessaryBusi/v1/cookingFinished"), Json::parse(R"({"barCode":"M1234567"})"));
    EXPECT_EQ(voices(), QStringList{QStringLiteral("wm_mt_chucan")});

    // Every code is logged masked, never in clear.
    EXPECT_EQ(log.matching(QStringLiteral("出餐码:D887*6655 deliveryType:3")).size(), 1) << log.lines().join('\n').toStdString();
    // The line found for the second scan holds half-width digits, so the conversion takes place
    // before the code is logged.
    EXPECT_EQ(log.matching(QStringLiteral("出餐码:M1****67 deliveryType:1")).size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("D88776655")).isEmpty()) << log.matching(QStringLiteral("D88776655")).join('\n').toStdString();
    EXPECT_TRUE(log.matching(QStringLiteral("M1234567")).isEmpty()) << log.matching(QStringLiteral("M1234567")).join('\n').toStdString();
}

// Here the first letter is not enough. ELE12345 begins with E and has eight characters but belongs
// to the vouchers, M123456 is one character short, and mabcdefg fails because a small m is not M.
TEST_F(BlindScanTest, foodReadyRecognitionLeavesVouchersAndShortCodesAlone)
{
    CookingFinishedUtil &util = cookingFinishedUtil();
    const struct {
        const char *code;
        bool food;
    } cases[] = {{"ELE12345", false}, {"E1234567", true}, {"M1234567", true}, {"D1234567", true},
                 {"M123456", false},  {"X1234567", false}, {"mabcdefg", false}};
    for (const auto &c : cases)
        EXPECT_EQ(util.isCookingFinishedBarCode(QString::fromLatin1(c.code)), c.food) << c.code;
    // "ELE…" is never sent; an unknown first letter neither.
    QCoro::waitFor(util.cookingFinishedBarCode(QStringLiteral("ELE12345")));
    // Both calls are waited for to their end, so the empty request list below means nothing was
    // sent, not that it had yet to be sent.
    QCoro::waitFor(util.cookingFinishedBarCode(QStringLiteral("X1234567")));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(BlindScanTest, invalidFoodReadyCodeShowsTheFailureAndPlaysTheFailVoice)
{
    load();
    // INVALID_CODE is the result code that brings the fail voice along with the dialog; the second
    // half of the test sends another code to the same path to show the difference.
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/elemeSetOrderPrepared"),
                    FakeReply::envelope("INVALID_CODE", QStringLiteral("出餐码无效")));
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("E7654321"));
    ASSERT_TRUE(shown("scanCodeFailDialog"));
    // The server's own message is shown after the translated label, so the cashier reads the
    // platform's reason.
    EXPECT_EQ(textOf("scanCodeFailReason"), Messages::text(QStringLiteral("failedReason")) + QStringLiteral(":出餐码无效"));
    // Waited for separately, because the dialog being visible does not say that the clip has been
    // played yet.
    ASSERT_TRUE(until([&] { return !voices().isEmpty(); }));
    EXPECT_EQ(voices(), QStringList{QStringLiteral("wm_chucan_wrong")});

    // Any other failure shows the dialog without a voice.
    tap("scanCodeFailButton");
    // The first dialog has to be gone before the next code is sent, or the later check for a
    // dialog would find the old one.
    ASSERT_TRUE(gone("scanCodeFailDialog"));
    FakeAudio::instance().played.clear();
    // Loading is cleared as well as playing, because the last check looks at what was loaded: with
    // this failure a clip must not even be prepared.
    FakeAudio::instance().loaded.clear();
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/elemeSetOrderPrepared"),
                    FakeReply::envelope("E500", QStringLiteral("平台繁忙")));
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("E7654322"));
    ASSERT_TRUE(shown("scanCodeFailDialog"));
    EXPECT_TRUE(FakeAudio::instance().loaded.isEmpty());
}

// A good food-ready code shows the ready notice, which goes by itself one second later; a tap
// outside takes it sooner, and a dialog opened over it in that second is left open.
TEST_F(BlindScanTest, aGoodFoodReadyCodeShowsTheReadyNoticeForOneSecond)
{
    // Set once and used by all the scans in this test, in both languages and after the loop.
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/douyinSetOrderPrepared"), FakeReply::envelope("00", "ok"));
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("D88776655"));
        ASSERT_TRUE(shown("waiMaiChuCanSuccessDialog"));
        EXPECT_EQ(textOf("waiMaiChuCanSuccessText"), Messages::text(QStringLiteral("chucan_success")));
        // By the time the notice is up, no waiting dialog may be left beside it.
        EXPECT_EQ(harness->find(QStringLiteral("pendingDialog")), nullptr);
        snapshotIn("module/scanner", "food_ready_notice", language, country);
        // The notice runs on the test's clock, so 999 ms pass without a real wait. Together with
        // the single millisecond below, this pins the limit at exactly 1000.
        clock.advance(999);
        // Gives a closing that came too early the chance to take effect; without it the next check
        // could pass just because the events had not been handled.
        harness->processEvents();
        EXPECT_NE(harness->find(QStringLiteral("waiMaiChuCanSuccessDialog")), nullptr);
        clock.advance(1);
        ASSERT_TRUE(gone("waiMaiChuCanSuccessDialog"));
        // Looks at the overlay list itself, since an entry could stay behind there although
        // nothing is visible any more.
        EXPECT_EQ(OverlayManager::instance().count(), 0);
        // Drops the loaded stage, so the next language starts on a new one.
        harness.reset();
    }
    load();
    // A tap outside.
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("D88776656"));
    ASSERT_TRUE(shown("waiMaiChuCanSuccessDialog"));
    // The point lies near the window's corner, away from the notice. The clock has not moved since
    // the notice appeared, so only the tap can have closed it.
    QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(gone("waiMaiChuCanSuccessDialog"));
    // Another overlay opened on top within the second stays when the notice goes.
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("D88776657"));
    ASSERT_TRUE(shown("waiMaiChuCanSuccessDialog"));
    DialogUtils::showScanCodeFailDialog(QStringLiteral("x"));
    ASSERT_TRUE(shown("scanCodeFailDialog"));
    // The notice has to remove its own overlay, not whichever is on top. Closing the topmost one
    // would take the failure dialog away unread and leave the notice standing.
    clock.advance(1000);
    ASSERT_TRUE(gone("waiMaiChuCanSuccessDialog"));
    EXPECT_NE(harness->find(QStringLiteral("scanCodeFailDialog")), nullptr);
}

// The request names the same four types whichever platform is asked about, and the answer is then
// picked from the returned rows by type.
TEST_F(BlindScanTest, bindingCheckAsksForFourPlatformsAndReadsItsOwnRow)
{
    LoginResponseEntity login;
    login.shopId = QStringLiteral("S100");
    // The shop number in the request comes from the saved login, so the login is stored first.
    UserInfoManager::instance().saveLoginInfo(login);
    const char *path = "/shop/shopManage/v1/queryGroupPurchaseStatus";
    // Type 2 appears twice on purpose, first as not bound and then as bound. Meituan finds its row
    // of type 1 with status 1 and is bound; Douyin stops at the first row of type 2 and is not;
    // Taobao finds no row, which also counts as not bound.
    server.setReply(QString::fromLatin1(path),
                    FakeReply::envelope("00", "ok", Json::parse(R"({"rows":[{"groupPurchaseType":"2","bindStatus":"0"},
                        {"groupPurchaseType":"1","bindStatus":"1"},{"groupPurchaseType":"2","bindStatus":"1"}]})")));
    EXPECT_TRUE(QCoro::waitFor(BlindScanManager::instance().checkGroupBindStatus(GroupBuyPlatform::meituan)));
    EXPECT_EQ(lastBody(path), Json::parse(R"({"shopId":"S100","groupPurchaseTypeList":["1","2","3","6"]})"));
    EXPECT_FALSE(QCoro::waitFor(BlindScanManager::instance().checkGroupBindStatus(GroupBuyPlatform::douyin)))
        << "the first row of the platform decides";
    EXPECT_FALSE(QCoro::waitFor(BlindScanManager::instance().checkGroupBindStatus(GroupBuyPlatform::taobao)));
    // A failed query gives false as well and does not throw, so the caller can't tell it from a
    // platform that is not bound.
    server.setReply(QString::fromLatin1(path), FakeReply::envelope("E1", "busy"));
    EXPECT_FALSE(QCoro::waitFor(BlindScanManager::instance().checkGroupBindStatus(GroupBuyPlatform::meituan)));
}

TEST_F(BlindScanTest, unboundPlatformShowsTheTipAndPaysNothing)
{
    load();
    server.setReply(QStringLiteral("/shop/shopManage/v1/queryGroupPurchaseStatus"),
                    FakeReply::envelope("00", "ok", Json::parse(R"({"rows":[{"groupPurchaseType":"3","bindStatus":"0"}]})")));
    // Counts calls of the action that would go on to pay; it must still be 0 after the tip is
    // closed.
    int actions = 0;
    auto done = std::make_shared<EntryOutcome>();
    // Started without waiting, because the coroutine stays open until the tip's button is tapped,
    // and that tap comes from this same test further down.
    runVoidEntry(BlindScanHandler::handleGroupAfterVerify(
                     QStringLiteral("ksurl123"), [&](const PayTypeInfo &, const QString &) { ++actions; },
                     GroupBuyPlatform::kuaishou),
                 done);
    ASSERT_TRUE(shown("alertControllerDialog"));
    const QString name = Messages::text(QStringLiteral("kuaishou"));
    // The message has two places for the platform's name, hence the same name twice.
    EXPECT_EQ(textOf("alertControllerMessage"),
              Messages::text(QStringLiteral("coupon_no_bind_tips_platform"), QStringList{name, name}));
    tap("alertControllerButton");
    ASSERT_TRUE(closed(done));
    EXPECT_EQ(actions, 0);
}

// The amount is counted in hundredths: 12350 is shown as 123.5, while the action receives the
// plain 12350. Rounding or formatting for the dialog must never reach the charge.
TEST_F(BlindScanTest, paymentCodeAsksWithTheMoneyTextUnlessDirect)
{
    load();
    // Filled through a reference by the action, which runs only after the handler has returned and
    // the cashier has confirmed, so the list has to outlive the open dialog.
    QList<QPair<QString, qint64>> charged;
    auto pay = [&](const QString &code, qint64 amount) { charged.append({code, amount}); };
    BlindScanHandler::handlePaymentCode(12350, QStringLiteral("134567890123456789"), pay);
    ASSERT_TRUE(shown("alertDialog"));
    EXPECT_EQ(textOf("alertTitle"), Messages::text(QStringLiteral("blind_scan_payment")));
    EXPECT_TRUE(textOf("alertContent").contains(QStringLiteral("123.5"))) << textOf("alertContent").toStdString();
    EXPECT_TRUE(charged.isEmpty()) << "nothing is charged before the cashier confirms";
    tap("alertConfirm");
    ASSERT_TRUE(gone("alertDialog"));
    EXPECT_EQ(charged, (QList<QPair<QString, qint64>>{{QStringLiteral("134567890123456789"), 12350}}));

    // Cancelled: nothing.
    BlindScanHandler::handlePaymentCode(500, QStringLiteral("134567890123456780"), pay);
    ASSERT_TRUE(shown("alertDialog"));
    tap("alertCancel");
    ASSERT_TRUE(gone("alertDialog"));
    // Still the one charge from the confirmed code; cancelling drops the second code and its 500.
    EXPECT_EQ(charged.size(), 1);

    // "direct": at once, no dialog.
    QCoro::waitFor(BlindScanSettings::instance().setPaymentMode(QStringLiteral("direct")));
    BlindScanHandler::handlePaymentCode(800, QStringLiteral("2812345678901234"), pay);
    // Checked before any events are processed: in direct mode the action has already run when the
    // handler returns.
    EXPECT_EQ(charged.size(), 2);
    EXPECT_EQ(charged.last(), (QPair<QString, qint64>{QStringLiteral("2812345678901234"), 800}));
    // Lets a dialog that was opened late come up, so that its absence in the next check means
    // something.
    harness->processEvents();
    EXPECT_EQ(harness->find(QStringLiteral("alertDialog")), nullptr);
}

} // namespace
