// The batch sort dialog opened through its kind against the fake merchant server: where a dragged
// entry lands, moving to the top, the long-press drag itself, the body of the request with its keys
// in order, the list area's height, and what a refusal, cancel and close do.
#include "dialog_stage_fixture.h"

#include "module/commodity_manager/batch_sort/goods_batch_sort_dialog_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "pub/entity/codes/goods_sort_type.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QPointer>
#include <QTest>
#include "shared_process.h"

namespace {

const char *const sortPath = "shop/goodsManage/v1/goodsBatchSort";

struct GoodsBatchSortDialogTest : FeatureStageTest {
    GoodsBatchSortDialogTest() : FeatureStageTest("commodity_manager") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        signInAs();
    }
    static QVariantList entries(int count, const char *prefix = "P")
    {
        QVariantList out;
        for (int i = 0; i < count; ++i)
            out << QVariantMap{{QStringLiteral("id"), QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i)},
                               {QStringLiteral("name"), QStringLiteral("商品 %1").arg(i)}};
        return out;
    }
    // Opens the dialog as the goods page does.
    void open(int sortType, QVariantList operates, const QString &groupId = QString())
    {
        CommodityManagerDialogs::BatchSortInputs inputs;
        inputs.sortType = sortType;
        inputs.operates = std::move(operates);
        inputs.groupId = groupId;
        DialogUtils::present(CommodityManagerDialogs::goodsBatchSort, inputs);
        ASSERT_TRUE(shown("goodsBatchSortDialog"));
        // Its rows are made when the scene is drawn.
        ASSERT_TRUE(harness->settleScene());
    }
    // The names of the rows, top to bottom.
    QStringList names()
    {
        QStringList out;
        for (int i = 0; QQuickItem *row = harness->find(QStringLiteral("goodsBatchSortRow%1").arg(i)); ++i)
            out << row->property("name").toString();
        return out;
    }
    static QStringList namesOf(std::initializer_list<int> order)
    {
        QStringList out;
        for (int i : order)
            out << QStringLiteral("商品 %1").arg(i);
        return out;
    }
    // A long press on row `from`, a move with the finger held and a release at `y` of the list.
    void drag(int from, qreal yInList)
    {
        QQuickItem *area = harness->find(QStringLiteral("goodsBatchSortDrag%1").arg(from));
        QQuickItem *list = harness->find(QStringLiteral("goodsBatchSortList"));
        ASSERT_NE(area, nullptr);
        const QPoint start = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        const QPoint end = list->mapToScene(QPointF(area->width() / 2, yInList)).toPoint();
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, start);
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("goodsBatchSortLifted"))->isVisible(); }))
            << "the long press picks the row up";
        QTest::mouseMove(harness->window(), (start + end) / 2);
        QTest::mouseMove(harness->window(), end);
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, end);
        harness->processEvents();
    }
    qreal rowHeight() { return harness->find(QStringLiteral("goodsBatchSortRow0"))->height(); }
};

TEST(GoodsBatchSortLanding, DropPositionCountsTheDraggedEntry)
{
    struct Case {
        int from, drop, lands;
    } const cases[] = {
        {0, 4, 3}, // the first of six dropped at 4
        {0, 3, 2}, // the first of five dropped at 3
        {2, 2, 2}, // on its own place (above itself)
        {2, 3, 2}, // on its own place (below itself)
        {1, 3, 2}, // just below its lower neighbour: the two swap
        {4, 0, 0}, // upwards nothing is taken off
        {5, 6, 5}, // the last, dropped after the end
    };
    for (const Case &c : cases)
        EXPECT_EQ(GoodsBatchSortDialogLogic::landingIndex(c.from, c.drop), c.lands) << c.from << " → " << c.drop;
}

TEST(GoodsBatchSortTitle, EachSortKindHasItsTitle)
{
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(GoodsSortType::groups), QStringLiteral("commodity_classificationSort"));
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(GoodsSortType::labels), QStringLiteral("commodity_labelSort"));
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(GoodsSortType::attachGroups), QStringLiteral("commodity_attachGroupSort"));
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(GoodsSortType::units), QStringLiteral("commodity_unitSort"));
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(GoodsSortType::practices), QStringLiteral("commodity_methodSort"));
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(GoodsSortType::goodsOfGroup), QStringLiteral("commodity_sort"));
    EXPECT_EQ(GoodsBatchSortDialogLogic::titleKeyOf(9), QStringLiteral("sort"));
}

TEST_F(GoodsBatchSortDialogTest, ToppingAndDraggingReorderAndDetermineSendsTheWholeOrder)
{
    load();
    server.setReply(QString::fromLatin1(sortPath), FakeReply::envelope("00", "ok"));
    open(GoodsSortType::goodsOfGroup, entries(4), QStringLiteral("G1"));
    EXPECT_EQ(textOf("goodsBatchSortTitle"), QStringLiteral("商品排序"));
    EXPECT_EQ(textOf("goodsBatchSortHint"), QStringLiteral("（长按拖动排序）"));
    EXPECT_EQ(names(), namesOf({0, 1, 2, 3}));
    EXPECT_EQ(harness->find(QStringLiteral("goodsBatchSortRow1"))->property("isEven").toBool(), false);

    tap("goodsBatchSortTopping0");
    EXPECT_EQ(names(), namesOf({0, 1, 2, 3})) << "the first row stays where it is";
    tap("goodsBatchSortTopping3");
    EXPECT_EQ(names(), namesOf({3, 0, 1, 2})) << "the last moves to the top, the others down by one";

    // Row 0 dropped in the lower half of row 1: the two swap.
    drag(0, rowHeight() * 1.8);
    EXPECT_EQ(names(), namesOf({0, 3, 1, 2}));
    EXPECT_FALSE(harness->find(QStringLiteral("goodsBatchSortLifted"))->isVisible());
    // Dropped on its own place: nothing changes.
    drag(2, rowHeight() * 2.3);
    EXPECT_EQ(names(), namesOf({0, 3, 1, 2}));
    // Row 0 dropped below the last.
    drag(0, rowHeight() * 3.9);
    EXPECT_EQ(names(), namesOf({3, 1, 2, 0}));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(sortPath)).isEmpty()) << "moving sends nothing";

    tap("goodsBatchSortDetermine");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
    const auto sent = server.requestsTo(QString::fromLatin1(sortPath));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].bodyText(),
              QStringLiteral(R"({"merchId":"M1","shopId":"S1","sortType":6,"groupId":"G1","operateList":["P3","P1","P2","P0"]})"));
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("commodity_sortSuccess")});
}

TEST_F(GoodsBatchSortDialogTest, AnEmptyClassificationListSendsAnEmptyOrderWithANullClassification)
{
    load();
    server.setReply(QString::fromLatin1(sortPath), FakeReply::envelope("00", "ok"));
    open(GoodsSortType::groups, {});
    EXPECT_EQ(textOf("goodsBatchSortTitle"), Messages::text("commodity_classificationSort"));
    EXPECT_TRUE(names().isEmpty());
    tap("goodsBatchSortDetermine");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(sortPath)).value(0).bodyText(),
              QStringLiteral(R"({"merchId":"M1","shopId":"S1","sortType":1,"groupId":null,"operateList":[]})"));
}

TEST_F(GoodsBatchSortDialogTest, ARefusedSortClosesWithItsToastAndCancelOrCloseSendNothing)
{
    load();
    server.setReply(QString::fromLatin1(sortPath), FakeReply::envelope("NEB0001", "系统繁忙"));
    open(GoodsSortType::groups, entries(3, "G"));
    tap("goodsBatchSortTopping2");
    tap("goodsBatchSortDetermine");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
    EXPECT_TRUE(toastTexts().contains(Messages::text("commodity_sortFail"))) << toastTexts().join(u'|').toStdString();
    EXPECT_FALSE(toastTexts().contains(Messages::text("commodity_sortSuccess")));

    // Opened again it starts from the order handed in, not from the refused one.
    open(GoodsSortType::groups, entries(3, "G"));
    EXPECT_EQ(names(), namesOf({0, 1, 2}));
    tap("goodsBatchSortCancel");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
    open(GoodsSortType::groups, entries(3, "G"));
    tap("goodsBatchSortClose");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(sortPath)).size(), 1);
}

// Each opening gets a controller of its own, holding the entries it was opened with, that goes
// with its dialog and is never one the app-wide registry knows.
TEST_F(GoodsBatchSortDialogTest, EachOpeningHasItsOwnControllerThatGoesWithItsDialog)
{
    load();
    open(GoodsSortType::groups, entries(2, "G"));
    QPointer<QObject> first = harness->find(QStringLiteral("goodsBatchSortDialog"))->property("logic").value<QObject *>();
    ASSERT_NE(qobject_cast<GoodsBatchSortDialogLogic *>(first.data()), nullptr);
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("GoodsBatchSortDialogLogic")));
    tap("goodsBatchSortClose");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    open(GoodsSortType::units, entries(3, "U"));
    EXPECT_EQ(textOf("goodsBatchSortTitle"), Messages::text("commodity_unitSort"));
    EXPECT_EQ(names(), namesOf({0, 1, 2}));
    tap("goodsBatchSortClose");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));
}

TEST_F(GoodsBatchSortDialogTest, UpToTenRowsTheAreaFitsThemAboveThatItScrolls)
{
    load();
    open(GoodsSortType::goodsOfGroup, entries(10), QStringLiteral("G1"));
    QQuickItem *list = harness->find(QStringLiteral("goodsBatchSortList"));
    EXPECT_DOUBLE_EQ(list->height(), rowHeight() * 10);
    EXPECT_FALSE(list->property("interactive").toBool());
    tap("goodsBatchSortClose");
    ASSERT_TRUE(gone("goodsBatchSortDialog"));

    open(GoodsSortType::goodsOfGroup, entries(11), QStringLiteral("G1"));
    list = harness->find(QStringLiteral("goodsBatchSortList"));
    EXPECT_DOUBLE_EQ(list->height(), ScreenScale::instance().w(370));
    EXPECT_TRUE(list->property("interactive").toBool());
}

struct GoodsBatchSortPictureTest : GoodsBatchSortDialogTest, ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(GoodsBatchSortPictureTest, TwelveGoodsAsTheManagerSeesThem)
{
    const auto [language, country] = GetParam();
    load(language, country);
    open(GoodsSortType::goodsOfGroup, entries(12), QStringLiteral("G1"));
    snapshotIn("module/commodity_manager", "batch_sort_dialog", language, country);
}

INSTANTIATE_TEST_SUITE_P(Languages, GoodsBatchSortPictureTest,
                         ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(GoodsBatchSortDialogTest);
