// The goods editor's controller: its new state, the setters with the regions they redraw, the
// pinyin code, the inputs' conversions, the request bodies it saves (golden JSON), loading an
// existing goods from the server's reply, and what a create or change refreshes afterwards.
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"

#include "golden_file.h"
#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/commodity_manager/add_commodity/pinyin_initials.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

// The same path strings key both sides of the fake server: setReply scripts the answer for a path,
// and requestsTo lists what reached it.
const QString logicDetailPath = QStringLiteral("shop/goodsManage/v1/queryGoodsDetail");
const QString logicCreatePath = QStringLiteral("shop/goodsManage/v1/createGoodsNew");
const QString logicModifyPath = QStringLiteral("shop/goodsManage/v1/modifyGoods");
const QString logicListPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");

// Builds one variant with its price in fen, so 1000 stands for 10.00. The name is decoded as UTF-8
// because callers pass Chinese text. With no barcode given, skuBarcode stays absent rather than
// empty, a difference the cases below check.
RequestSaleProperty logicSpec(const char *name, qint64 price, const char *barcode = nullptr)
{
    RequestSaleProperty p(price);
    p.propertyName = QString::fromUtf8(name);
    if (barcode)
        p.skuBarcode = QString::fromLatin1(barcode);
    return p;
}

// Members are destroyed in reverse order, so the controller goes before the toast recorder and the
// temporary home it may still use.
struct AddCommodityLogicTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<AddCommodityLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // waitFor runs the event loop until the coroutine ends, so the settings store exists
        // before the controller is built. A failed ASSERT here ends SetUp, and the test body is
        // then not run.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // Fixed shop and merchant ids keep whatever is read from the login the same in each run,
        // which matters for bodies compared with golden files.
        CartRecordHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.merchId = QStringLiteral("M1");
            login.shopId = QStringLiteral("S1");
            return login;
        };
        logic = std::make_unique<AddCommodityLogic>();
    }
    void TearDown() override
    {
        // The navigator and the hooks belong to the process, not to the fixture, and the cases may
        // share a process. Pages or a login left behind would leak into the next case. The base
        // fixture is torn down last, mirroring SetUp.
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        logic.reset();
        CartRecordHooks::reset();
        PipelineTest::TearDown();
    }

    // Reads through the current controller each time. Several tests replace `logic`, and a
    // reference kept from before the replacement would dangle.
    AddCommodityState &st() { return logic->state(); }
    // The keys the controller announced while `action` ran, in order.
    QStringList keysOf(const std::function<void()> &action)
    {
        // The spy lives only inside this call, so changes made while preparing a case are not
        // counted. Keys of several signals are flattened into one list: order and repeats are
        // kept, but not which signal carried which key.
        QSignalSpy spy(logic.get(), &AddCommodityLogic::updated);
        action();
        QStringList keys;
        for (const QList<QVariant> &args : spy)
            keys << args.at(0).toStringList();
        return keys;
    }
    // A name, classification and unit: what every save needs.
    void fillRequired()
    {
        // Setting the name also derives the pinyin code, so a filled goods has the code HSR
        // without a further call.
        logic->setName(QStringLiteral("红烧肉"));
        logic->setGroupId(QStringLiteral("G1"), QStringLiteral("热菜"));
        logic->setGoodsUnitId(QStringLiteral("U1"), QStringLiteral("份"));
    }
    // Gives the body of the request at `index`, counted from 0 over the whole test, or a null Json
    // when fewer arrived. Only the upper end is checked, so `index` must not be negative. The
    // ordered Json type keeps the keys as they were sent.
    Json bodyOf(const QString &path, int index = 0) const
    {
        const auto requests = server.requestsTo(path);
        return index < requests.size() ? Json::parse(requests.at(index).body.toStdString()) : Json();
    }
    void answerDetail(const Json &detail)
    {
        // The goods sits under "detail" inside a successful "00" envelope. The last reply set for
        // a path replaces the earlier one, so a test can load different goods in turn.
        server.setReply(logicDetailPath, FakeReply::envelope("00", "ok", {{"detail", detail}}));
    }
    // Scripts the reply and then runs the real load to its end, so the state can be checked on the
    // next line. The id asked for is P1 whatever the detail itself says.
    void load(const Json &detail)
    {
        answerDetail(detail);
        QCoro::waitFor(logic->queryGoodsDetail(QStringLiteral("P1")));
    }
    // Toasts are compared through their message keys, so the expectations follow the message table
    // instead of repeating its wording.
    static QString text(const char *key) { return Messages::text(key); }
};

TEST_F(AddCommodityLogicTest, ANewControllerStartsFromTheDefaults)
{
    const AddCommodityState &s = st();
    EXPECT_TRUE(s.name.isEmpty() && s.groupId.isEmpty() && s.goodsUnitId.isEmpty());
    ASSERT_EQ(s.salePropertyList.size(), 1);
    EXPECT_EQ(s.spec0().salePrice, 0);
    // The sale price starts as a real 0, while the other prices, the barcode and the stock start
    // absent. Absent and zero are different states throughout this controller.
    EXPECT_FALSE(s.spec0().vipPrice || s.spec0().crossedPrice || s.spec0().skuBarcode || s.spec0().latestStockNum);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.isShowInPhone, 1);
    EXPECT_EQ(s.changeDiscount, 1);
    EXPECT_FALSE(s.isPrint);
    EXPECT_EQ(s.isVariablePrice, QStringLiteral("0"));
    EXPECT_EQ(s.isFixedPrice, QStringLiteral("0"));
    EXPECT_EQ(s.spuBoxNum, QStringLiteral("1"));
    // The type starts unset, which is not the same as 0: 0 is the ordinary type and 2 the weighed
    // one.
    EXPECT_FALSE(s.spuType);
    EXPECT_FALSE(s.isVariousSpec);
    EXPECT_FALSE(s.spuId);
    EXPECT_TRUE(s.spuImage.isEmpty());
    // Walks over every field, so a controller added to the list is covered too. Only the box count
    // begins with text, matching its default of "1".
    for (TextEditingController *c : s.controllers())
        EXPECT_EQ(c->text(), c == s.spuBoxNumController ? QStringLiteral("1") : QString());
    // With no latestStockNum the text is the "no limit" message, not a zero.
    EXPECT_EQ(logic->stockText(), text("commodity_noLimit"));
}

TEST_F(AddCommodityLogicTest, SettersStoreTheirValuesAndAnnounceTheirRegions)
{
    // One row of the table: `given` prepares the controller unobserved and may be null, `act` runs
    // under the spy, and `check` looks at the resulting state. `keys` must match exactly, so an
    // extra or a repeated redraw fails the row.
    struct Case {
        const char *what;
        std::function<void(AddCommodityLogic &)> given;
        std::function<void(AddCommodityLogic &)> act;
        QStringList keys; // announced by `act`, in order
        std::function<void(const AddCommodityState &)> check;
    };
    // Shared by several rows, as a preparation in some and as the observed action in another. Only
    // the first variant has a barcode, so a field showing B1 proves which variant filled it.
    const auto threeSpecs = [](AddCommodityLogic &l) {
        l.setVariousSpec({logicSpec("小", 1000, "B1"), logicSpec("中", 1200), logicSpec("大", 1500)});
    };
    const Case cases[] = {
        {"weighed in several-variants mode goes back to one empty variant",
         [&](AddCommodityLogic &l) {
             // The fields are given text by hand after the variants are set, so that emptying them
             // is a visible effect. The box count is not part of a variant and must survive the
             // reset, which is why it is moved from its default to 2.
             threeSpecs(l);
             l.state().salePriceController->setText(QStringLiteral("10.00"));
             l.state().barcodeController->setText(QStringLiteral("B1"));
             l.setSpuBoxNum(QStringLiteral("2"));
         },
         [](AddCommodityLogic &l) { l.setSpuType(2, true); },
         {"spuType", "saleMaxNum", "spec"},
         [](const AddCommodityState &s) {
             ASSERT_EQ(s.salePropertyList.size(), 1);
             EXPECT_EQ(s.spec0().salePrice, 0);
             EXPECT_FALSE(s.spec0().propertyName);
             EXPECT_FALSE(s.isVariousSpec);
             EXPECT_EQ(s.salePriceController->text(), QString());
             EXPECT_EQ(s.barcodeController->text(), QString());
             EXPECT_EQ(s.spuBoxNumController->text(), QStringLiteral("2"));
         }},
        {"a change of type drops the chosen unit",
         [](AddCommodityLogic &l) { l.setGoodsUnitId(QStringLiteral("U1"), QStringLiteral("份")); },
         [](AddCommodityLogic &l) { l.setSpuType(2, true); },
         {"goodsUnitId", "spuType", "saleMaxNum"},
         [](const AddCommodityState &s) {
             // The id falls back to an empty text while the name becomes absent, so the two need
             // different checks.
             EXPECT_EQ(s.goodsUnitId, QString());
             EXPECT_FALSE(s.goodsUnitName);
             EXPECT_EQ(s.spuType, 2);
         }},
        {"the loader's type keeps the unit",
         [](AddCommodityLogic &l) { l.setGoodsUnitId(QStringLiteral("U1"), QStringLiteral("份")); },
         [](AddCommodityLogic &l) { l.setSpuType(0, false); },
         {"spuType", "saleMaxNum"},
         [](const AddCommodityState &s) {
             // Here the second argument of setSpuType is false. That alone spares the unit, and no
             // "goodsUnitId" key is announced, unlike in the row above.
             EXPECT_EQ(s.goodsUnitId, QStringLiteral("U1"));
             EXPECT_EQ(s.goodsUnitName, QStringLiteral("份"));
         }},
        {"a typed maximum keeps its hint", [](AddCommodityLogic &l) { l.setSaleMaxNum(9); },
         [](AddCommodityLogic &l) { l.setSpuType(0, true); }, {"spuType"}, [](const AddCommodityState &) {}},
        {"single mode with three variants keeps the first and fills the fields from it", threeSpecs,
         [](AddCommodityLogic &l) { l.isVariousSpec(false); },
         {"spec", "spec"},
         [](const AddCommodityState &s) {
             ASSERT_EQ(s.salePropertyList.size(), 1);
             EXPECT_EQ(s.spec0().propertyName, QStringLiteral("小"));
             EXPECT_FALSE(s.isVariousSpec);
             // 1000 fen is written as "10": text the controller puts in a price field carries no
             // trailing zeros.
             EXPECT_EQ(s.salePriceController->text(), QStringLiteral("10"));
             EXPECT_EQ(s.barcodeController->text(), QStringLiteral("B1"));
         }},
        {"three variants from the editor switch to several-variants mode", nullptr, threeSpecs,
         {"variousSpec", "spec"},
         [](const AddCommodityState &s) {
             // setVariousSpec takes the mode from the number of variants: three turn
             // several-variants mode on, while the single one in the next row leaves it off.
             EXPECT_TRUE(s.isVariousSpec);
             EXPECT_EQ(s.salePropertyList.size(), 3);
         }},
        {"one variant from the editor stays single with the fields filled", nullptr,
         [](AddCommodityLogic &l) { l.setVariousSpec({logicSpec("标准", 1850, "690")}); },
         {"variousSpec", "spec", "spec", "spec"},
         [](const AddCommodityState &s) {
             EXPECT_FALSE(s.isVariousSpec);
             // 1850 fen becomes "18.5". The member price below is absent and gives an empty field,
             // not "0".
             EXPECT_EQ(s.salePriceController->text(), QStringLiteral("18.5"));
             EXPECT_EQ(s.vipPriceController->text(), QString());
             EXPECT_EQ(s.barcodeController->text(), QStringLiteral("690"));
         }},
        {"a minimum equal to the field's text leaves the field untouched",
         [](AddCommodityLogic &l) { l.state().saleMinNumController->setValue(QStringLiteral("5"), 0, 0); },
         [](AddCommodityLogic &l) { l.setSaleMinNum(5); }, {"saleMinNum"},
         [](const AddCommodityState &s) {
             EXPECT_EQ(s.saleMinNum, 5);
             // The text was set with the caret at 0. Writing "5" over "5" would move the caret
             // while the user is typing, so the setter must compare before it writes.
             EXPECT_EQ(s.saleMinNumController->selectionStart(), 0) << "the caret stays where the user put it";
         }},
        {"stock without a scheduled release drops the release time",
         [](AddCommodityLogic &l) {
             // A price and a barcode are set first so the row can tell a copy of the stock fields
             // from a replacement of the whole variant.
             l.setBarcode(QStringLiteral("690"));
             l.setSalePrice(800);
         },
         [](AddCommodityLogic &l) {
             // The price of 0 and the barcode "other" in this object are decoys. If setStockNum
             // took over the whole object, the variant would lose its 800 and its "690".
             RequestSaleProperty stock(0);
             stock.isAutoLoad = 1;
             stock.latestStockNum = entity::Number(qint64(20));
             stock.latestAutoLoadNum = entity::Number(qint64(30));
             stock.autoLoadTime = QStringLiteral("06:00");
             stock.isRegularReleaseStock = QStringLiteral("0");
             stock.regularReleaseStockTime = QStringLiteral("10:00");
             stock.skuBarcode = QStringLiteral("other");
             l.setStockNum(stock);
         },
         {"latestStockNum"},
         [](const AddCommodityState &s) {
             EXPECT_EQ(s.spec0().isAutoLoad, 1);
             EXPECT_EQ(s.spec0().autoLoadTime, QStringLiteral("06:00"));
             // The flag decides, not the value: the time 10:00 was supplied, but
             // isRegularReleaseStock is "0", so it is dropped. The refill time 06:00 is a separate
             // setting and stays.
             EXPECT_FALSE(s.spec0().regularReleaseStockTime);
             EXPECT_EQ(s.spec0().salePrice, 800);
             EXPECT_EQ(s.spec0().skuBarcode, QStringLiteral("690"));
         }},
        {"a scheduled release keeps its time", nullptr,
         [](AddCommodityLogic &l) {
             RequestSaleProperty stock(0);
             stock.isRegularReleaseStock = QStringLiteral("1");
             stock.regularReleaseStockTime = QStringLiteral("10:00");
             l.setStockNum(stock);
         },
         {"latestStockNum"},
         [](const AddCommodityState &s) { EXPECT_EQ(s.spec0().regularReleaseStockTime, QStringLiteral("10:00")); }},
        {"the crossed-out price redraws the member price's region; the prices redraw nothing", nullptr,
         [](AddCommodityLogic &l) {
             l.setSalePrice(450);
             l.setVipPrice(400);
             l.setCrossedPrice(500);
         },
         {"vipPrice"},
         [](const AddCommodityState &s) {
             EXPECT_EQ(s.spec0().salePrice, 450);
             EXPECT_EQ(s.spec0().vipPrice, 400);
             EXPECT_EQ(s.spec0().crossedPrice, 500);
         }},
        {"a box without a count sets one box",
         [](AddCommodityLogic &l) { l.setSpuBoxNum(std::nullopt); },
         [](AddCommodityLogic &l) { l.setBoxId(QStringLiteral("X1"), QStringLiteral("纸盒")); },
         {"spuBoxNum", "boxId"},
         [](const AddCommodityState &s) {
             // Choosing a box when the count is absent fills in "1" and announces the count before
             // the box. Without a count the box would have no quantity.
             EXPECT_EQ(s.spuBoxNum, QStringLiteral("1"));
             EXPECT_EQ(s.boxName, QStringLiteral("纸盒"));
         }},
        {"an emptied box count stays absent and shows one", nullptr,
         [](AddCommodityLogic &l) {
             l.state().spuBoxNumController->setText(QString());
             l.setSpuBoxNum(std::nullopt);
         },
         {"spuBoxNum"},
         [](const AddCommodityState &s) {
             // State and field differ here: the field shows "1" while the stored count is absent.
             // The stored value becomes "1" only when a box is chosen, as in the row above.
             EXPECT_FALSE(s.spuBoxNum);
             EXPECT_EQ(s.spuBoxNumController->text(), QStringLiteral("1"));
         }},
        {"labels, add-ons and practices join their names", nullptr,
         [](AddCommodityLogic &l) {
             // Ids and names are two parallel lists in the same order. The names are joined with a
             // plain comma, so X and Y read "X,Y".
             l.setSpuTags({QStringLiteral("T1"), QStringLiteral("T2")}, {QStringLiteral("X"), QStringLiteral("Y")});
             // An absent list still announces its region and leaves an empty text, so names shown
             // earlier would be cleared.
             l.setAttach(std::nullopt);
             RequestMethodGroup a;
             a.methodGroupName = QStringLiteral("辣度");
             RequestMethodGroup b;
             b.methodGroupName = QStringLiteral("甜度");
             l.setMethod(QList<RequestMethodGroup>{a, b});
         },
         {"spuTags", "attach", "method"},
         [](const AddCommodityState &s) {
             EXPECT_EQ(s.spuTagNames, QStringLiteral("X,Y"));
             EXPECT_EQ(s.attachGroupNames, QString());
             EXPECT_EQ(s.methodGroupNames, QStringLiteral("辣度,甜度"));
         }},
        {"a maximum weight that is no number changes nothing", nullptr,
         [](AddCommodityLogic &l) { l.setSaleMaxWeight(QStringLiteral("x")); }, {},
         [](const AddCommodityState &s) { EXPECT_EQ(s.saleMaxNumController->text(), QString()); }},
        {"an emptied minimum weight is dropped",
         [](AddCommodityLogic &l) { l.state().saleMinWeight = 0.5; },
         [](AddCommodityLogic &l) { l.setSaleMinWeight(std::nullopt); }, {"saleMinNum"},
         [](const AddCommodityState &s) { EXPECT_FALSE(s.saleMinWeight); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new controller, so no text, variant or unit carries over from the row
        // before.
        logic = std::make_unique<AddCommodityLogic>();
        if (c.given)
            c.given(*logic);
        // keysOf reads `logic` when called, so the spy is attached to this row's controller, after
        // its preparation has run.
        EXPECT_EQ(keysOf([&] { c.act(*logic); }), c.keys);
        c.check(st());
    }
}

TEST_F(AddCommodityLogicTest, ThePinyinCodeFollowsTheNameAndAHandTypedCodeLastsUntilTheNextNameChange)
{
    // Latin letters are raised to capitals, digits are kept, Chinese characters give their
    // initial, and everything else falls out. In "¥ 9.9 特价!" the sign, the blanks, the point and
    // the mark go, leaving 9, 9, T, J. The full-width brackets in "可乐（大）" vanish likewise.
    const std::pair<const char *, const char *> names[] = {
        {"Iced Tea 500ml", "ICEDTEA500ML"}, {"红烧肉", "HSR"}, {"Cola 330ml", "COLA330ML"},
        {"可乐（大）", "KLD"}, {"", ""}, {"¥ 9.9 特价!", "99TJ"},
    };
    for (const auto &[name, code] : names) {
        SCOPED_TRACE(name);
        logic->setName(QString::fromUtf8(name));
        EXPECT_EQ(st().spuPinyinCode, QString::fromLatin1(code));
        EXPECT_EQ(st().spuPinyinCodeController->text(), QString::fromLatin1(code));
    }
    logic->setName(QStringLiteral("红烧肉"));
    // A typed code replaces the derived one and survives edits to other fields such as the
    // description. The next setName derives it anew, so ROU gives way to HSRF.
    logic->setSpuPinyinCode(QStringLiteral("ROU"));
    logic->setDescription(QStringLiteral("慢炖"));
    EXPECT_EQ(st().spuPinyinCode, QStringLiteral("ROU"));
    logic->setName(QStringLiteral("红烧肉饭"));
    EXPECT_EQ(st().spuPinyinCode, QStringLiteral("HSRF"));
    // 0 means the character has no initial. The Latin letters in the codes above therefore come
    // from a step outside this lookup.
    EXPECT_EQ(PinyinInitials::initialOf(U'a'), 0);
}

TEST_F(AddCommodityLogicTest, InputsStoreFenExactlyAndKeepTheirLimits)
{
    // `typed` is the text as entered, `fen` the whole amount expected in the state.
    struct Price {
        const char *typed;
        qint64 fen;
    };
    // The samples aim at rounding and at odd text. In doubles 0.29 * 100 is 28.999999999999996,
    // which would truncate to 28, so 29 shows the conversion is exact. A lone point and an empty
    // text count as 0, and blanks around a number are ignored.
    for (const Price p : {Price{"8.35", 835}, Price{"0.07", 7}, Price{".", 0}, Price{"12.5", 1250},
                          Price{"0.29", 29}, Price{" 3 ", 300}, Price{"", 0}}) {
        SCOPED_TRACE(p.typed);
        logic->inputSalePrice(QString::fromLatin1(p.typed));
        EXPECT_EQ(st().spec0().salePrice, p.fen);
    }
    logic->inputVipPrice(QStringLiteral("1.10"));
    EXPECT_EQ(st().spec0().vipPrice, 110);
    // An emptied member or crossed-out price becomes absent, whereas an emptied sale price becomes
    // 0, as the loop above shows.
    logic->inputVipPrice(QString());
    logic->inputCrossedPrice(QString());
    EXPECT_FALSE(st().spec0().vipPrice);
    EXPECT_FALSE(st().spec0().crossedPrice);
    // Blanks around a barcode are cut before it is stored, and an empty one is stored as absent.
    logic->inputBarcode(QStringLiteral("  690123 "));
    EXPECT_EQ(st().spec0().skuBarcode, QStringLiteral("690123"));
    logic->inputBarcode(QString());
    EXPECT_FALSE(st().spec0().skuBarcode);

    // A seventh digit of the minimum is dropped; "0" is no limit and leaves the field empty.
    st().saleMinNumController->setText(QStringLiteral("1234567"));
    // The field is given the same text first, as if the user had typed it, so that the handler's
    // correction shows: 1234567 becomes 123456 in both the state and the field.
    logic->inputSaleMin(QStringLiteral("1234567"));
    EXPECT_EQ(st().saleMinNum, 123456);
    EXPECT_EQ(st().saleMinNumController->text(), QStringLiteral("123456"));
    st().saleMaxNumController->setText(QStringLiteral("0"));
    logic->inputSaleMax(QStringLiteral("0"));
    EXPECT_FALSE(st().saleMaxNum);
    EXPECT_EQ(st().saleMaxNumController->text(), QString());
    // An emptied box count is the mirror of the empty maximum above: the field is refilled with
    // "1", yet the state keeps the count absent.
    st().spuBoxNumController->setText(QString());
    logic->inputBoxNum(QString());
    EXPECT_EQ(st().spuBoxNumController->text(), QStringLiteral("1"));
    EXPECT_FALSE(st().spuBoxNum);

    // Weighed goods take the minimum as typed, to be read when saved.
    logic->setSpuType(2, true);
    // For type 2 the text is left alone. Handling it like the whole-number minimum above would
    // lose the fraction of "0.5".
    st().saleMinNumController->setText(QStringLiteral("0.5"));
    logic->inputSaleMin(QStringLiteral("0.5"));
    EXPECT_EQ(st().saleMinNumController->text(), QStringLiteral("0.5"));

    // One edit of a text field: the text before, the text after, and the caret position in the new
    // text. `allowed` is a pattern for a single character, and `limit` asks for at most two
    // decimals.
    struct Edit {
        const char *allowed;
        bool limit;
        const char *oldText;
        const char *newText;
        int caret;
        const char *kept;
    };
    // Forbidden characters are taken out, so "1.2a" leaves "1.2" and "12x3" leaves "123". Too many
    // decimals refuse the whole edit and bring the old text back: "1.234" pasted into an empty
    // field leaves it empty, not "1.23". The edit at caret 1 shows that digits may still go in
    // before the point when two decimals are already there.
    const Edit edits[] = {
        {"[0-9.]", true, "8.3", "8.35", 4, "8.35"},
        {"[0-9.]", true, "8.35", "8.356", 5, "8.35"},
        {"[0-9.]", true, "8.35", "88.35", 1, "88.35"},
        {"[0-9.]", true, "1.2", "1.2a", 4, "1.2"},
        {"[0-9.]", true, "", "1.234", 5, ""},
        {"[0-9]", true, "1", "1.", 2, "1"},
        {"[0-9]", false, "", "12x3", 4, "123"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.newText);
        // The result is a map for the view, and its "text" entry is what the field should hold
        // after the edit.
        const QVariantMap kept = logic->filterEdit(QString::fromLatin1(e.allowed), e.limit, QString::fromLatin1(e.oldText),
                                                   QString::fromLatin1(e.newText), e.caret);
        EXPECT_EQ(kept.value(QStringLiteral("text")).toString(), QString::fromLatin1(e.kept));
    }
}

TEST_F(AddCommodityLogicTest, SavedBodiesFollowTheStateAndRefusedOnesSendNothing)
{
    // Both replies stay in force for the whole table. The list reply answers any refresh that a
    // successful create sets off.
    server.setReply(logicCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    server.setReply(logicListPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    // Exactly one of `golden` and `toast` is set in each row: a saved row names its expected body,
    // a refused one the key of its message.
    struct Case {
        const char *what;
        std::function<void(AddCommodityLogic &)> given;
        const char *golden; // nullptr: refused
        const char *toast;
    };
    const Case cases[] = {
        {"ordinary without labels", [](AddCommodityLogic &) {}, "create.ordinary.expected.json", nullptr},
        {"weighed with a minimum of 0.5",
         [](AddCommodityLogic &l) {
             // The minimum goes into the field only and no input handler is called: for weighed
             // goods the save reads the field's text itself.
             l.setSpuType(2, false);
             l.state().saleMinNumController->setText(QStringLiteral("0.5"));
             l.setPrint(1);
             l.setPrintArea({QStringLiteral("ST1")}, QStringLiteral("热厨"));
         },
         "create.weighed.expected.json", nullptr},
        {"ordinary with a minimum of 3, labels and groups",
         [](AddCommodityLogic &l) {
             // Two sources feed the body. The field's text gives saleMinWeight, and the handler's
             // stored number gives saleMinNum, so both are filled here.
             l.state().saleMinNumController->setText(QStringLiteral("3"));
             l.inputSaleMin(QStringLiteral("3"));
             l.setSpuTags({QStringLiteral("T1")}, {QStringLiteral("招牌")});
             RequestAttachSpu::Attach egg;
             egg.attachName = QStringLiteral("加蛋");
             egg.attachPrice = QStringLiteral("200");
             egg.sortNum = QStringLiteral("SKU-EGG");
             l.setAttach(QList<RequestAttachSpu>{RequestAttachSpu::fromLibrary(QStringLiteral("AG1"),
                                                                               QStringLiteral("加料"), {egg})});
             RequestSaleProperty stock(0);
             stock.isAutoLoad = 0;
             stock.latestStockNum = entity::Number(qint64(50));
             l.setStockNum(stock);
         },
         "create.minimum.expected.json", nullptr},
        {"several variants are never compared",
         [](AddCommodityLogic &l) {
             // A crossed-out price of 400 under a price of 450 is refused for a single variant, as
             // a later row shows. With two variants the comparison is skipped, so this body is
             // sent.
             RequestSaleProperty small = logicSpec("小", 450);
             small.crossedPrice = 400;
             l.setVariousSpec({small, logicSpec("大", 600)});
         },
         "create.variants.expected.json", nullptr},
        {"a minimum with four decimals",
         [](AddCommodityLogic &l) { l.state().saleMinNumController->setText(QStringLiteral("2.0005")); }, nullptr,
         "sale_min_weight_err"},
        {"a crossed-out price below the price",
         [](AddCommodityLogic &l) {
             // The same 450 and 400 as in the variants row, now on the only variant: the save
             // stops before any request.
             l.setSalePrice(450);
             l.setCrossedPrice(400);
         },
         nullptr, "commodity_croessedPriceNotBelowBasePrice"},
        {"no unit", [](AddCommodityLogic &l) { l.setGoodsUnitId(QString(), QString()); }, nullptr,
         "commodity_setMustInput"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        logic = std::make_unique<AddCommodityLogic>();
        // The required values come before the row's own step, so that a row can take one away
        // again, as the one without a unit does.
        fillRequired();
        c.given(*logic);
        toasts.toasts.clear();
        // The server's log grows over the whole table. The count before the save is therefore also
        // the index of the request this row sends, which bodyOf uses below.
        const int before = int(server.requestsTo(logicCreatePath).size());
        const std::optional<bool> created = QCoro::waitFor(logic->createGoods());
        if (c.golden) {
            // The result has three outcomes: true for a goods created, false for one refused by
            // the checks, and nothing when the server refuses it.
            EXPECT_EQ(created, true);
            ASSERT_EQ(int(server.requestsTo(logicCreatePath).size()), before + 1);
            // The body is indented by two and ended with a line break, to match the golden file's
            // text byte for byte.
            EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/commodity_manager/") + QString::fromLatin1(c.golden),
                                            QString::fromStdString(bodyOf(logicCreatePath, before).dump(2) + "\n")));
        } else {
            EXPECT_EQ(created, false);
            EXPECT_EQ(int(server.requestsTo(logicCreatePath).size()), before) << "nothing is sent";
            // The whole list is compared, so a second message or a different one fails as well.
            EXPECT_EQ(toasts.messages(), QStringList{text(c.toast)});
        }
    }
    // The bodies carry the wire types: 0.5 and 3.0 as reals, 3 as an integer, the refill flag a
    // number, the add-on's sort number a text.
    EXPECT_EQ(bodyOf(logicCreatePath, 1)["saleMinWeight"].dump(), "0.5");
    // Index 2 is the third row that was saved, and refused rows leave no request. Reordering the
    // rows above shifts these indexes. The values are compared as dumped text because Json holds 3
    // and 3.0 to be equal as numbers.
    const Json minimum = bodyOf(logicCreatePath, 2);
    EXPECT_EQ(minimum["saleMinWeight"].dump(), "3.0");
    EXPECT_EQ(minimum["saleMinNum"].dump(), "3");
    EXPECT_EQ(minimum["salePropertyList"][0]["isAutoLoad"].dump(), "0");
    EXPECT_EQ(minimum["attachSpuList"][0]["attachVos"][0]["sortNum"].dump(), "\"SKU-EGG\"");
}

TEST_F(AddCommodityLogicTest, ACreatedGoodsJoinsTheBrowserOfItsClassificationOrLabelsAndThePageReloads)
{
    server.setReply(logicCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    server.setReply(logicListPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    fillRequired();
    // The id stays so that the save still passes its check, while the name is first emptied and
    // then made absent to reach the fallback.
    logic->setGoodsUnitId(QStringLiteral("U1"), QString());
    st().goodsUnitName.reset();
    logic->setSalePrice(1800);
    const SpuList record = logic->browserRecord(QStringLiteral("P9"));
    EXPECT_EQ(record.spuId, QStringLiteral("P9"));
    EXPECT_EQ(record.unitName, QStringLiteral("份")) << "no unit name: one portion";
    // No type was chosen in this test. An unset type is listed as "0", the ordinary one.
    EXPECT_EQ(record.spuType, QStringLiteral("0"));
    EXPECT_EQ(record.status, QStringLiteral("1"));
    EXPECT_EQ(record.spuDefSalePrice, 1800);
    EXPECT_EQ(record.groupId, QStringLiteral("G1"));

    // The page's reload runs only when the page's controller is registered.
    EXPECT_EQ(QCoro::waitFor(logic->createGoods()), true);
    // The create succeeded, yet no list was asked for, since nothing had registered the page's
    // controller so far.
    EXPECT_TRUE(server.requestsTo(logicListPath).isEmpty());
    ASSERT_NE(CommodityManagerMainLogic::to(), nullptr);
    EXPECT_EQ(QCoro::waitFor(logic->createGoods()), true);
    // The reload is waited for separately, as it need not be finished when createGoods returns.
    // Exactly one request is expected, so the first create must not have left a late one.
    EXPECT_TRUE(until([&] { return server.requestsTo(logicListPath).size() == 1; }));
    EXPECT_TRUE(ListGoodsSpuController::isRegistered());

    // A refused create gives none and refreshes nothing.
    server.setReply(logicCreatePath, FakeReply::envelope("NEB0001", "系统繁忙"));
    // Comparing with nullopt matters here: false would mean the goods failed the local checks.
    EXPECT_EQ(QCoro::waitFor(logic->createGoods()), std::nullopt);
}

TEST_F(AddCommodityLogicTest, AChangeIsCheckedLikeACreateAndReloadsTheBrowserAndThePage)
{
    server.setReply(logicModifyPath, FakeReply::envelope("00", "ok"));
    server.setReply(logicListPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    fillRequired();
    // The id marks the goods being changed, and it must reach the body, which is checked below.
    st().spuId = QStringLiteral("P1");
    // The name was filled and is then blanked, so the refusal can only come from the name: the
    // classification and the unit are still there.
    logic->setName(QString());
    EXPECT_FALSE(QCoro::waitFor(logic->modifyGoods())) << "a change cannot blank the name";
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_setMustInput")});
    EXPECT_TRUE(server.requestsTo(logicModifyPath).isEmpty());

    logic->setName(QStringLiteral("红烧肉"));
    // Only the field is written. The 2.0 in the body therefore comes from the field's text and not
    // from a stored minimum.
    st().saleMinNumController->setText(QStringLiteral("2"));
    EXPECT_TRUE(QCoro::waitFor(logic->modifyGoods()));
    const Json body = bodyOf(logicModifyPath);
    EXPECT_EQ(body["spuId"], "P1");
    EXPECT_EQ(body["saleMinWeight"].dump(), "2.0") << "ordinary goods send their minimum as a weight too";
    // Unlike a create, a change reloads the page even though this test never asked for the page's
    // controller.
    EXPECT_TRUE(until([&] { return !server.requestsTo(logicListPath).isEmpty(); })) << "a page controller was made";

    server.setReply(logicModifyPath, FakeReply::envelope("NEB0001", "系统繁忙"));
    // A refusal by the server reads as false here, just like a failed check. createGoods keeps the
    // two apart.
    EXPECT_FALSE(QCoro::waitFor(logic->modifyGoods()));
}

TEST_F(AddCommodityLogicTest, LoadingAGoodsFillsTheStateAndItsFields)
{
    // The reply mixes numbers sent as texts ("status": "2") with real numbers ("saleMinNum": 2),
    // and the state must hold plain numbers for both. The crossed-out price, the add-on's default
    // mark and the practice's price are left out to reach their fallbacks.
    const Json oneSpec = {
        {"spuId", "P1"}, {"spuName", "红烧肉"}, {"groupId", "G1"}, {"groupName", "热菜"}, {"goodsUnitId", "U1"},
        {"goodsUnitName", "份"}, {"spuType", "0"}, {"status", "2"}, {"isPrint", "1"}, {"isShowInPhone", "0"},
        {"changeDiscount", "1"}, {"isVariablePrice", "1"}, {"description", "慢炖"}, {"spuPinyinCode", "HSR1"},
        {"spuBoxNum", "2"}, {"boxId", "X1"}, {"boxName", "纸盒"}, {"saleMinNum", 2}, {"saleMaxNum", 9},
        {"salePropertyList", Json::array({{{"salePrice", 2850}, {"vipPrice", 2600}, {"skuBarcode", "690"},
                                           {"isAutoLoad", "1"}, {"isDefault", "0"}, {"latestStockNum", 12}}})},
        {"printArea", Json::array({{{"stallId", "S1"}, {"stallName", "热厨"}}, {{"stallId", "S2"}, {"stallName", "冷厨"}}})},
        {"spuTags", Json::array({{{"tagId", "T1"}, {"tagName", "招牌"}}})},
        {"attachSpuList", Json::array({{{"attachGroupId", "AG1"}, {"attachGroupName", "加料"},
                                        {"attachVos", Json::array({{{"attachName", "加蛋"}, {"attachPrice", "200"},
                                                                    {"attachSkuId", "SK1"}, {"attachSpuId", "AP1"}}})}}})},
        {"methodGroupList", Json::array({{{"methodGroupId", "MG1"}, {"methodGroupName", "辣度"},
                                          {"methodLists", Json::array({{{"methodId", "M1"}, {"methodName", "微辣"}}})}}})},
        {"spuImage", Json::array({{{"showImageUrl", "https://img/a.png"}}, {{"simpleImageUrl", "a/b.png"}}})},
    };
    load(oneSpec);
    // This reference is good only until `logic` is replaced further down. The later parts call
    // st() again for that reason.
    const AddCommodityState &s = st();
    EXPECT_EQ(s.name, QStringLiteral("红烧肉"));
    EXPECT_EQ(s.nameController->text(), QStringLiteral("红烧肉"));
    // Setting the name derives HSR, so the loader has to write the loaded HSR1 after the name. The
    // other way round the shop's own code would be lost.
    EXPECT_EQ(s.spuPinyinCode, QStringLiteral("HSR1")) << "the loaded code replaces the derived one";
    EXPECT_EQ(s.goodsUnitName, QStringLiteral("份"));
    EXPECT_EQ(s.spuType, 0);
    EXPECT_EQ(s.spuId, QStringLiteral("P1"));
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.isPrint, 1);
    EXPECT_EQ(s.isShowInPhone, 0);
    EXPECT_EQ(s.isVariablePrice, QStringLiteral("1"));
    EXPECT_EQ(s.saleMinNum, 2);
    EXPECT_EQ(s.saleMinNumController->text(), QStringLiteral("2"));
    EXPECT_EQ(s.saleMaxNum, 9);
    EXPECT_EQ(s.spuBoxNumController->text(), QStringLiteral("2"));
    EXPECT_EQ(s.boxName, QStringLiteral("纸盒"));
    // The stalls are split into ids and names, in the reply's order. The ids are kept as a list,
    // the names as one joined text.
    EXPECT_EQ(s.printArea, (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(s.printAreaNames, QStringLiteral("热厨,冷厨"));
    EXPECT_EQ(s.spuTagNames, QStringLiteral("招牌"));
    ASSERT_EQ(s.salePropertyList.size(), 1);
    EXPECT_FALSE(s.isVariousSpec);
    EXPECT_EQ(s.spec0().isAutoLoad, 1);
    EXPECT_EQ(s.spec0().isDefault, 0);
    EXPECT_EQ(s.salePriceController->text(), QStringLiteral("28.5")) << "money text as the shop shows it";
    EXPECT_EQ(s.vipPriceController->text(), QStringLiteral("26"));
    EXPECT_EQ(s.crossedPriceController->text(), QString());
    EXPECT_EQ(s.barcodeController->text(), QStringLiteral("690"));
    EXPECT_EQ(logic->stockText(), QStringLiteral("12"));
    ASSERT_TRUE(s.attachSpuList);
    EXPECT_EQ(s.attachSpuList->at(0).attachVos->at(0).isDefault, QStringLiteral("0")) << "no default mark: \"0\"";
    // The sort number is taken from attachSkuId, SK1, and not from attachSpuId, AP1.
    EXPECT_EQ(s.attachSpuList->at(0).attachVos->at(0).sortNum, QStringLiteral("SK1"));
    ASSERT_TRUE(s.methodGroupList);
    EXPECT_EQ(s.methodGroupList->at(0).methodLists->at(0).price, 0) << "no price: 0";
    // Only simpleImageUrl is kept. The first picture has just a showImageUrl, so it leaves an
    // empty text in its place and the second picture keeps its position.
    EXPECT_EQ(s.spuImage, (QStringList{QString(), QStringLiteral("a/b.png")}));
    // One load costs one request: filling the state must not ask for the detail again.
    EXPECT_EQ(server.requestsTo(logicDetailPath).size(), 1);

    // Three variants of an ordinary goods.
    logic = std::make_unique<AddCommodityLogic>();
    // The middle variant has neither a price nor any other value, so it tests the fallbacks both
    // in the state and in the rows for the view.
    Json three = {{"spuName", "果汁"}, {"spuType", "0"},
                  {"salePropertyList", Json::array({{{"propertyName", "小"}, {"salePrice", 800}},
                                                    {{"propertyName", "中"}}, {{"propertyName", "大"}, {"salePrice", 1200}}})}};
    load(three);
    EXPECT_EQ(st().salePropertyList.size(), 3);
    EXPECT_TRUE(st().isVariousSpec);
    EXPECT_EQ(st().salePropertyList.at(1).salePrice, 0) << "no price: 0";
    EXPECT_FALSE(st().attachSpuList);
    EXPECT_EQ(st().attachGroupNames, QString());
    const QVariantList rows = logic->specRows();
    ASSERT_EQ(rows.size(), 3);
    // An absent member price is shown as an amount of zero with the currency sign, while an absent
    // stock is left empty. The two must not be treated alike.
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("vipPrice")).toString(), QStringLiteral("￥") + IntFormating::currencyFormatWithDef(0));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("stock")).toString(), QString()) << "no limit: the view says so";

    // An absent type loads as weighed and keeps the unit; the minimum weight shows as a real.
    logic = std::make_unique<AddCommodityLogic>();
    // The reply has no spuType. The unit comes in the same reply, so settling on type 2 must not
    // clear it the way a change of type by the user does.
    load({{"spuName", "苹果"}, {"goodsUnitId", "U2"}, {"goodsUnitName", "斤"}, {"saleMinWeight", 1.0},
          {"salePropertyList", Json::array({{{"salePrice", 990}}})}});
    EXPECT_EQ(st().spuType, 2);
    EXPECT_EQ(st().goodsUnitName, QStringLiteral("斤"));
    EXPECT_EQ(st().saleMinNumController->text(), QStringLiteral("1.0"));

    // No detail: nothing changes.
    logic = std::make_unique<AddCommodityLogic>();
    // The envelope reports success but carries no detail, so the success code alone must not lead
    // to filling the state.
    server.setReply(logicDetailPath, FakeReply::envelope("00", "ok"));
    QCoro::waitFor(logic->queryGoodsDetail(QStringLiteral("P1")));
    EXPECT_TRUE(st().name.isEmpty());
    // The type stays unset: falling back to weighed applies only to a detail that lacks its type,
    // not to a reply that lacks the detail.
    EXPECT_FALSE(st().spuType);
}

TEST_F(AddCommodityLogicTest, ASecondSaveWhileOneRunsSendsNothingAndTheStockRowWantsAName)
{
    fillRequired();
    // A held reply is kept back until releaseHeld, which keeps the first save running for as long
    // as the test needs.
    server.setReply(logicCreatePath, FakeReply::held(FakeReply::envelope("00", "ok", {{"detail", "P9"}})));
    server.setReply(logicListPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    QSignalSpy closed(logic.get(), &AddCommodityLogic::closeRequested);
    // save returns at once and reports its end through closeRequested, so the test waits for
    // states instead of for a result.
    logic->save();
    // Waiting for the held request makes sure the first save is under way before the second
    // begins.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(logic->saving());
    logic->save();
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return closed.count() == 1; }));
    EXPECT_FALSE(logic->saving());
    // Checked after the first save has ended, so this also rules out that the second one was
    // merely postponed.
    EXPECT_EQ(server.requestsTo(logicCreatePath).size(), 1);
    EXPECT_TRUE(toasts.messages().contains(text("commodity_addCommoditySuccess")));

    // Without a name the stock row only says so.
    logic = std::make_unique<AddCommodityLogic>();
    toasts.toasts.clear();
    // The size of the page stack is noted first, so that an unchanged size proves no page was
    // opened.
    const int entries = int(AppNavigator::instance().stack().size());
    logic->openStock();
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_firstInputCommodityName")});
    EXPECT_EQ(int(AppNavigator::instance().stack().size()), entries);
}

TEST_F(AddCommodityLogicTest, UnfocusAndCloseTakeTheFocusFromEveryField)
{
    // Stands in for the view telling the node that its field has gained the focus.
    st().saleMaxNumFocusNode->setHasFocus(true);
    QSignalSpy dropped(st().saleMaxNumFocusNode, &FocusNode::unfocusRequested);
    logic->unFocus();
    EXPECT_FALSE(st().saleMaxNumFocusNode->hasFocus());
    // The node does two things: it clears its own flag and asks the view, by one signal, to take
    // the focus from the field.
    EXPECT_EQ(dropped.count(), 1);

    st().nameFocusNode->setHasFocus(true);
    // Closing drops the focus and then releases every node. The node objects still exist
    // afterwards, so the checks below may read them.
    logic->onClose();
    EXPECT_FALSE(st().nameFocusNode->hasFocus());
    for (FocusNode *node : st().focusNodes())
        EXPECT_TRUE(node->isDisposed());
    // A late focus report from a view that is still closing must have no effect on a released
    // node.
    st().nameFocusNode->setHasFocus(true);
    EXPECT_FALSE(st().nameFocusNode->hasFocus()) << "a released node follows its field no more";
}

TEST_F(AddCommodityLogicTest, EachOpeningOfTheEditorHasAControllerOfItsOwnOutsideTheRegistry)
{
    const CommodityManagerDialogs::GoodsEditorInputs inputs;
    // makeController hands back a bare pointer that nobody else deletes in this test, so each is
    // put into a unique_ptr at once.
    std::unique_ptr<QObject> first(CommodityManagerDialogs::addCommodity.makeController(inputs));
    std::unique_ptr<QObject> second(CommodityManagerDialogs::addCommodity.makeController(inputs));
    // The factory's result is held as a QObject, so the cast is what proves it is the editor's
    // controller.
    ASSERT_NE(qobject_cast<AddCommodityLogic *>(first.get()), nullptr);
    ASSERT_NE(qobject_cast<AddCommodityLogic *>(second.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    // Under a shared registry entry a second opening would find the first one's half-filled state.
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("AddCommodityLogic")));
    EXPECT_FALSE(CommodityManagerDialogs::addCommodity.defaultProperties().value(QStringLiteral("isCopy")).toBool())
        << "the editor starts from no copy unless told";
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AddCommodityLogicTest);
