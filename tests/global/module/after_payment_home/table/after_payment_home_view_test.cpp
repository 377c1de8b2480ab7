// The table screen drawn by the program's root view at 1920 x 1080 in zh_CN and en_US, against
// the fake merchant server: the grid, the floor plan with its veil, the search overlay, the
// guest-count entry, the back requests, and a waiter's road from a free table to a cleared one.
#include "table_root_view_fixture.h"

#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/after_payment_home_state.h"
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/after_payment_home/table/table_search_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "pub/res/theme.h"
#include "text_fit.h"

#include <QBuffer>
#include <optional>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The table page by itself. Only the test with two back requests loads it directly; the others
// reach the screen through the root view.
const QUrl homePage(QStringLiteral("qrc:/Cashier/DineIn/module/after_payment_home/table/AfterPaymentHome.qml"));

// Fixed push settings, so that routing a message needs no configured shop. The fixture holds the
// object and MqttConfig gets only its address, which is why TearDown puts nullptr back before the
// member is destroyed.
class ViewPushSource final : public MqttConfigSource {
public:
    QString baseUrl() const override { return QString(); }
    bool isPro() const override { return false; }
    QString cashierId() const override { return QStringLiteral("88"); }
};

// Two areas with nine tables, the source of the numbers the tests expect. Status "0" is on T1, T5,
// T6, T7 and T8, "1" on T2, "2" on T3 and T9, and "3" on T4. So there are nine tables in all,
// seven in A1 and two to settle; a table added here changes the filter counts, the search result
// and the pictures.
TableJson diningRoom(bool withAmounts = true)
{
    // T3 may bring its amount with the list: 12850 is drawn as ￥128.50. T9 never brings one, so
    // its amount has to come from the previewOrderInfo request. An updateTime of 0 makes the
    // minutes on a tile equal to the fake clock's own minutes.
    TableJson settle = {{"peopleNowNum", 4}, {"busiOrderId", "B21"}, {"updateTime", 0}};
    if (withAmounts)
        settle["settleAmount"] = 12850;
    return TableJson::array(
        {areaRow("A1", "大厅",
                 {tableRow("T1", "A01", "0", "A1", {{"peopleNum", 4}}),
                  tableRow("T2", "A02", "1", "A1", {{"peopleNowNum", 2}, {"updateTime", 0}}),
                  tableRow("T3", "A03", "2", "A1", settle), tableRow("T4", "A04", "3", "A1", {{"peopleNowNum", 6}}),
                  tableRow("T5", "A05", "0", "A1", {{"peopleNum", 2}}), tableRow("T6", "A06", "0", "A1", {{"peopleNum", 8}}),
                  tableRow("T7", "A07", "0", "A1", {{"peopleNum", 4}})}),
         areaRow("A2", "包间", {tableRow("T8", "V01", "0", "A2", {{"peopleNum", 10}}),
                                tableRow("T9", "V02", "2", "A2", {{"peopleNowNum", 9}, {"busiOrderId", "B29"}})})});
}

// Joins the root-view fixture with a push source, a recorded program exit and helpers that look
// inside one container. A test sets the shop mode, the table answer and the language first and
// then calls openScreen, since the screen loads its data while it opens.
struct TableViewTest : TableRootViewTest {
    ViewPushSource pushSource;
    // Codes the program would have ended with, in the order they came. An empty list means that
    // nobody confirmed the exit.
    std::vector<int> exits;

    void SetUp() override
    {
        // The base fixture is set up first, because the timer started below has to run on the fake
        // clock.
        TableRootViewTest::SetUp();
        MqttConfig::setSource(&pushSource);
        // Without this replacement a confirmed exit would end the test program's event loop. The
        // lambda captures this fixture, so TearDown must install another one before the fixture is
        // destroyed.
        AfterPaymentHomeState::exitProgram() = [this](int code) { exits.push_back(code); };
        // As at start: the tiles' minute value comes from the app-wide timer, here on the fake clock.
        AppGlobalTimerManager::instance().startTimer();
    }
    void TearDown() override
    {
        // The screen goes first, while the push source and the exit hook it may use are still in
        // place. Many tests have closed the root already, and one never loads it, so closeRoot has
        // to accept both cases.
        closeRoot();
        AfterPaymentHomeState::exitProgram() = [](int code) { QCoreApplication::exit(code); };
        MqttConfig::setSource(nullptr);
        TableRootViewTest::TearDown();
    }
    // The screen as a login opens it, drawn and loaded.
    void openScreen()
    {
        // The order counts: the root view is loaded, then the table route is entered, then the
        // pending work is left to finish. Warnings are reported with ADD_FAILURE, which does not
        // stop the test, so one run lists them all.
        loadRoot();
        enterTableScreen();
        settle();
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    // The item of that name inside the named container on screen (a dialog or the search page
    // over the grid, whose tiles share their names with the grid's).
    QQuickItem *inside(const QString &container, const QString &name) const
    {
        // Null when the container is not on screen, which tests also use to show that a mark is
        // absent.
        QQuickItem *c = onScreen(container);
        if (!c)
            return nullptr;
        // The first visible match below the container wins, and the container itself is not
        // considered. The pointer belongs to the QML scene, so look the item up again after a step
        // that may rebuild the tiles.
        for (QQuickItem *item : harness->findAll(name))
            if (c->isAncestorOf(item) && item->isVisible())
                return item;
        return nullptr;
    }
    bool tapIn(const QString &container, const QString &name)
    {
        // False for a missing item as well as for a failed click, so an ASSERT_TRUE around the
        // call reports the missing tile instead of following a null pointer.
        QQuickItem *item = inside(container, name);
        return item && harness->click(item);
    }
    void shot(const QString &name)
    {
        // Pending events are handled before the window is grabbed, so the picture shows the state
        // after the last step. The name is a path below module/table without the extension; most
        // callers add language and country so that each language has its own picture.
        harness->processEvents();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/table/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
    // Plays a message from another register without a broker: the JSON goes straight into the
    // engine's routing under the order topic with one more character behind it. The event rounds
    // let queued handling run before the caller looks at the table.
    void push(const TableJson &message)
    {
        MqttEngine::routeMessage(TopicApis::orderTopic() + QLatin1Char('X'), QByteArray::fromStdString(message.dump()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

// Follows the list from the first drawing through the delayed amounts to the area tabs. The steps
// build on each other: the summary is complete only after the delay, and the tab checks start from
// index 0.
TEST_F(TableViewTest, ListModeShowsAreasCountsAndCardsInBothLanguages)
{
    floorPlanShop(false);
    remainAmountSwitch(true);
    answerTables(diningRoom());
    // One answer for whichever table asks. With T3's own 12850 and this 12850 for T9 the summary
    // comes to 25700, drawn as ￥257.00.
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("00", "ok", {{"remainUnpaidAmount", 12850}}));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        // 25 times 60000 ms after the epoch. T2 has updateTime 0, so its tile must read 25
        // minutes.
        clock.setNow(QDateTime::fromMSecsSinceEpoch(25 * 60000));
        openScreen();
        // The language is a const char pointer here; comparing it directly with a literal would
        // compare addresses, hence the QString.
        const bool zh = QString::fromLatin1(lang) == QStringLiteral("zh");
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A02"), "tableCardStatus"), zh ? QStringLiteral("待下单") : QStringLiteral("To order"));
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A02"), "tableCardTime"), zh ? QStringLiteral("25分钟") : QStringLiteral("25 min"));
        // This amount came with the list, so it is there before the delay has passed.
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A03"), "tableCardAmount"), QStringLiteral("￥128.50"));
        // A free table has no status text, and its guest text shows the seats from peopleNum
        // instead of guests present.
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A01"), "tableCardStatus"), QString());
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A01"), "tableCardGuests"), zh ? QStringLiteral("4人") : QStringLiteral("4 guests"));
        // The amounts of the tables to settle are computed after the load.
        clock.advance(ListCashierTableLogic::settleDelayMs);
        // The request is answered asynchronously, so moving the clock is not enough. The table is
        // looked up again on each try, in case the list has been replaced meanwhile.
        ASSERT_TRUE(until([&] { return table("T9")->settleAmount.has_value(); }));
        settle();
        // The counts stand beside the labels in every language.
        EXPECT_EQ(textIn(QStringLiteral("tableFilter3"), "label"), zh ? QStringLiteral("待结账 (2)") : QStringLiteral("To settle (2)"));
        // The first tab covers both areas, so this counts all nine tables. After a change of tab
        // the counters follow the area shown.
        EXPECT_EQ(textIn(QStringLiteral("tableFilter0"), "label"), zh ? QStringLiteral("全部状态 (9)") : QStringLiteral("All statuses (9)"));
        EXPECT_EQ(textIn(QStringLiteral("tableSettleSummary"), "tableSettleAmount"), QStringLiteral("￥257.00"));
        shot(QStringLiteral("table_list_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));

        // "<<" on the first area does nothing; ">>" moves the tab, the page and the counters.
        ASSERT_TRUE(tap(QStringLiteral("previousArea")));
        // Index 0 is the tab for all areas, 1 is A1 and 2 is A2. The second language expects 0
        // here as well, so reopening the screen must not keep the last tab.
        EXPECT_EQ(logic->areaIndex(), 0);
        ASSERT_TRUE(tap(QStringLiteral("nextArea")));
        settle();
        EXPECT_EQ(logic->areaIndex(), 1);
        // A1 alone holds T1 to T7.
        EXPECT_EQ(logic->allCount, 7);
        ASSERT_TRUE(tap(QStringLiteral("tableAreaTab2")));
        settle();
        EXPECT_EQ(logic->areaIndex(), 2);
        ASSERT_TRUE(tap(QStringLiteral("nextArea")));
        EXPECT_EQ(logic->areaIndex(), 2) << "'>>' on the last area does nothing";
        // The root is closed in each pass, so the next language is drawn from a new screen rather
        // than by a switch on an open one.
        closeRoot();
    }
}

// The list mode opened in Chinese, the interface switched to English and to German: the tab of
// every area reads in the new language, and the tables to settle are still found in it.
TEST_F(TableViewTest, ListModeFollowsASwitchOfTheLanguage)
{
    floorPlanShop(false);
    answerTables(diningRoom());
    language("zh", "CN");
    openScreen();
    // Reads the text of the tab's first child item. A missing or childless tab gives an empty
    // string, so the comparison fails instead of crashing.
    const auto allTab = [&] {
        QQuickItem *tab = onScreen(QStringLiteral("tableAreaTab0"));
        return tab && !tab->childItems().isEmpty() ? tab->childItems().first()->property("text").toString() : QString();
    };
    EXPECT_EQ(allTab(), QStringLiteral("全部"));
    // Taken before the switch and compared after it: T3 and T9. A search for these tables that
    // depended on the translated name of the tab would find none in another language.
    const qsizetype toSettle = logic->settleCandidates().size();
    EXPECT_EQ(toSettle, 2);
    // The screen stays open from one language to the next; what is tested is that it follows the
    // change while shown.
    for (const auto &[lang, country] : {std::pair{"en", "US"}, {"de", "DE"}}) {
        SCOPED_TRACE(lang);
        MessagesController::instance().changeLanguage(QString::fromLatin1(lang), QString::fromLatin1(country));
        settle();
        EXPECT_EQ(allTab(), Messages::text("all"));
        // The comparison above would also hold if the message table itself had stayed Chinese;
        // this line rules that out.
        EXPECT_NE(allTab(), QStringLiteral("全部"));
        EXPECT_EQ(logic->settleCandidates().size(), toSettle);
    }
    // The controller is one shared instance, so its language would outlast this test.
    MessagesController::instance().changeLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
    // openScreen looked at the warnings before the switches; those raised while the texts changed
    // are picked up here.
    for (const QString &w : harness->takeWarnings())
        ADD_FAILURE() << w.toStdString();
}

// The list mode as a waiter of each script the program draws sees it: the filters, tiles and
// totals in the language's own words, mirrored in Arabic and Uyghur.
TEST_F(TableViewTest, ListModeInEveryScript)
{
    floorPlanShop(false);
    remainAmountSwitch(true);
    answerTables(diningRoom());
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("00", "ok", {{"remainUnpaidAmount", 12850}}));
    // Distance of the first filter from the reading side, kept from the first pass. That pass is
    // Chinese, so the reference is a left margin.
    std::optional<qreal> firstLeft;
    // English stands here twice, with US and with ES; only the country in the picture's name keeps
    // the two apart.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"ar", "SA"}, {"th", "TH"}, {"ug", "CN"},
                                        {"ja", "JP"}, {"ko", "KR"}, {"de", "DE"}, {"en", "ES"}, {"vi", "VN"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        clock.setNow(QDateTime::fromMSecsSinceEpoch(25 * 60000));
        openScreen();
        clock.advance(ListCashierTableLogic::settleDelayMs);
        // The total and the tile of V02 change when this amount arrives, so texts are measured and
        // the picture taken only afterwards.
        ASSERT_TRUE(until([&] { return table("T9")->settleAmount.has_value(); }));
        settle();
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A02"), "tableCardStatus"), Messages::text("toBePlaced"));
        QQuickItem *first = onScreen(QStringLiteral("tableFilter0"));
        ASSERT_NE(first, nullptr);
        // Right to left, the filters start at the right edge, as far in as they start at the left
        // in the other languages.
        const bool rightToLeft = QByteArray(lang) == "ar" || QByteArray(lang) == "ug";
        // Mirrored, the item's right edge is measured against the window's width. In a window 1920
        // wide, a right edge at 1900 gives a lead of 20, the same as a left edge at 20 in a
        // language read from the left.
        const qreal lead = rightToLeft ? harness->window()->width() - first->mapToScene(QPointF(first->width(), 0)).x()
                                       : first->mapToScene(QPointF()).x();
        if (!firstLeft)
            firstLeft = lead;
        EXPECT_NEAR(lead, *firstLeft, 1) << "the filters start at the reading side in every language";
        // Whatever text the check returns fails the test by name, and the loop goes on, so one run
        // shows the misfits of every language.
        for (const QString &unfit : unlistedUnfitTexts(QStringLiteral("table list"), QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)),
                                                       harness->window()->contentItem(), Theme::smallestTextSize()))
            ADD_FAILURE() << unfit.toStdString();
        // A tile's guest count keeps its size beside the timer: the timer makes room, not the count.
        for (QQuickItem *guests : harness->findAll(QStringLiteral("tableCardGuests"))) {
            if (guests->isVisible()) {
                // Equal sizes mean the text was not shrunk to fit. Hidden counts are skipped
                // above, as findAll returns them too.
                EXPECT_EQ(text_fit_detail::fittedPixelSize(guests), guests->property("font").value<QFont>().pixelSize())
                    << lang << ": " << guests->property("text").toString().toStdString();
            }
        }
        // The Chinese and US English pictures have the same names as those of the first list test.
        // Data, clock and amounts must therefore stay alike in both tests.
        shot(QStringLiteral("table_list_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
        closeRoot();
    }
}

// The hall has one free table, one round table to settle and one turned table being ordered, so
// shape, rotation and veil are seen in one picture. Two further areas cover a very small plan and
// an empty one.
TEST_F(TableViewTest, FloorPlanDrawsTheAreaPictureAndTheVeilOverOtherStates)
{
    // A picture the fake server hands out for the area.
    QImage picture(600, 400, QImage::Format_RGB32);
    // The picture is 600 by 400, the same as the hall's viewLength and viewWidth, so it fills the
    // plan without a change of proportions.
    picture.fill(QColor("#E8E1D4"));
    {
        // The inner block ends the painter before the picture is encoded; a painter should no
        // longer be active on an image that is being read.
        QPainter p(&picture);
        p.setPen(QPen(QColor("#C9BFAE"), 6));
        for (int x = 0; x < 600; x += 60)
            p.drawLine(x, 0, x, 400);
    }
    QByteArray png;
    // The buffer writes straight into the byte array, so the reply below gets the encoded PNG
    // without a file on disk.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    server.setReply("img/hall.png", FakeReply::text(png, "image/png"));

    floorPlanShop(true);
    TableJson hall = areaRow(
        "A1", "大厅",
        {tableRow("T1", "A01", "0", "A1",
                  {{"peopleNum", 4},
                   {"tableCodeViewElement", {{"positionX", "40"}, {"positionY", "40"}, {"length", "120"}, {"width", "80"}}}}),
         tableRow("T2", "A02", "2", "A1",
                  {{"peopleNowNum", 3},
                   {"busiOrderId", "B2"},
                   {"tableCodeViewElement",
                    {{"positionX", "220"}, {"positionY", "40"}, {"length", "100"}, {"width", "100"}, {"shapeType", "2"}}}}),
         tableRow("T3", "A03", "1", "A1",
                  {{"peopleNowNum", 2},
                   {"tableCodeViewElement",
                    {{"positionX", "420"}, {"positionY", "60"}, {"length", "120"}, {"width", "60"}, {"rotationAngle", "90"}}}})});
    // The length is the horizontal side and the width the vertical one, both sent as strings like
    // the positions of the tables.
    hall["viewLength"] = "600";
    hall["viewWidth"] = "400";
    hall["showBackgroundImage"] = server.url(QStringLiteral("img/hall.png")).toStdString();
    TableJson small = areaRow("A2", "露台", {tableRow("T8", "T01", "0", "A2")});
    // Only 40 long, and its table has no tableCodeViewElement. The canvas expected for it further
    // down is 100 by 100.
    small["viewLength"] = "40";
    answerTables(TableJson::array({hall, small, areaRow("A3", "空区", TableJson::array())}));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        openScreen();
        // The picture is fetched over HTTP and decoded after the screen is up, so the test waits
        // for the item itself.
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *bg = onScreen(QStringLiteral("floorPlanBackground0"));
            return bg && bg->isVisible();
        }));
        QQuickItem *round = onScreen(QStringLiteral("floorPlanTable_A02"));
        ASSERT_TRUE(round);
        // The table is 100 by 100 with shapeType "2": a radius of half its side, 50, makes it a
        // circle.
        EXPECT_EQ(round->property("radius").toDouble(), 50.0);
        QQuickItem *turned = onScreen(QStringLiteral("floorPlanTable_A03"));
        ASSERT_TRUE(turned);
        EXPECT_EQ(turned->property("rotation").toDouble(), 90.0);
        // Only A02 has status "2", so the veil dims A01 and A03 while A02 stays readable.
        logic->setTableStateValue(int(TableState::settleAccounts));
        settle();
        EXPECT_TRUE(onScreen(QStringLiteral("floorPlanVeil0")));
        // The table to settle is drawn again above the veil: twice in all.
        EXPECT_EQ(harness->findAll(QStringLiteral("floorPlanTable_A02")).size(), 2);
        shot(QStringLiteral("table_floor_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));

        // The floor plan has no tab for all areas: 0 is the hall, 1 the terrace and 2 the empty
        // area. In list mode the same numbers mean something else.
        logic->setIndex(1);
        settle();
        QQuickItem *canvas = onScreen(QStringLiteral("floorPlanCanvas1"));
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->width(), 100.0);
        EXPECT_EQ(canvas->height(), 100.0);
        logic->setIndex(2);
        settle();
        EXPECT_TRUE(onScreen(QStringLiteral("floorPlanEmpty2")));
        // Put back before closing, so that the filter cannot carry over into the next language.
        logic->setTableStateValue(int(TableState::all));
        closeRoot();
    }
}

// Drives the search box's logic directly instead of typing, and checks that the overlay comes with
// the results and goes with clear.
TEST_F(TableViewTest, SearchOverlayCoversTheListWithTheMatches)
{
    floorPlanShop(false);
    answerTables(diningRoom());
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        clock.setNow(QDateTime::fromMSecsSinceEpoch(12 * 60000));
        openScreen();
        EXPECT_FALSE(onScreen(QStringLiteral("tableSearchOverlay")));
        TableSearchBoxLogic::to()->switchState(true);
        // Every code from A01 to A07 and both V01 and V02 contain a "0", so this text must match
        // all nine tables.
        TableSearchBoxLogic::to()->updateSpuList(QStringLiteral("0"));
        // The search runs only once the input has rested for this long. Moving the fake clock by
        // exactly that time starts it without a real wait.
        clock.advance(TableSearchBoxLogic::debounceMs);
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("tableSearchOverlay")));
        EXPECT_EQ(TableSearchLogic::to()->resultList.size(), 9);
        shot(QStringLiteral("table_search_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
        TableSearchBoxLogic::to()->clear();
        settle();
        EXPECT_FALSE(onScreen(QStringLiteral("tableSearchOverlay")));
        closeRoot();
    }
}

// The presses fall at 0, 1200 and 1900 ms of the fake clock. The first two are too far apart; the
// second then counts as the start of a new pair, and the third follows it after 700 ms and asks.
TEST_F(TableViewTest, TwoBackRequestsWithinASecondAskBeforeExiting)
{
    floorPlanShop(false);
    answerTables(diningRoom());
    language("zh", "CN");
    // A harness of its own, without the root view: a dialog exists here only as an entry on the
    // navigator's stack, and the test reads its contents from there.
    auto page = std::make_unique<QmlHarness>();
    enterTableScreen();
    page->setWindowSize({1920, 1080});
    ASSERT_TRUE(page->load(homePage)) << page->lastErrors().join('\n').toStdString();
    // The window must be active for key presses to reach the page.
    page->window()->requestActivate();
    page->processEvents();
    // Copies of the dialog entries on the stack, lowest first. It is called anew after each step,
    // since a copy does not follow the navigator.
    auto dialogs = [] {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e;
        return out;
    };
    page->pressKey(Qt::Key_Escape);
    clock.advance(1200);
    page->pressKey(Qt::Key_Escape);
    EXPECT_TRUE(dialogs().isEmpty()) << "1200 ms apart";
    clock.advance(700);
    page->pressKey(Qt::Key_Escape);
    page->processEvents();
    ASSERT_EQ(dialogs().size(), 1) << "700 ms apart";
    // The dialog's texts travel in an object passed as an argument. It is checked before its
    // properties are read, as a missing argument gives null.
    QObject *actions = dialogs().first().arguments.value(QStringLiteral("actions")).value<QObject *>();
    ASSERT_TRUE(actions);
    const QVariantMap texts = actions->property("texts").toMap();
    EXPECT_EQ(texts.value(QStringLiteral("title")).toString(), QStringLiteral("温馨提示"));
    EXPECT_EQ(texts.value(QStringLiteral("message")).toString(), QStringLiteral("确定要退出收银系统吗？"));
    EXPECT_EQ(texts.value(QStringLiteral("positive")).toString(), QStringLiteral("确定"));
    // "cancel" leaves everything as it was; "determine" ends the program with 0.
    AppNavigator::instance().closeDialog(dialogs().first().id);
    // The dialog was closed without a result, which counts as cancel, so no exit code may have
    // been recorded.
    page->processEvents();
    EXPECT_TRUE(exits.empty());
    clock.advance(100);
    // These two presses come at the same instant, 100 ms after the one that raised the first
    // question. One question must be the result, not two.
    page->pressKey(Qt::Key_Escape);
    page->pressKey(Qt::Key_Escape);
    page->processEvents();
    ASSERT_EQ(dialogs().size(), 1);
    // Closing with true is the confirmation and leads to the exit hook.
    AppNavigator::instance().closeDialog(dialogs().first().id, true);
    page->processEvents();
    // Comparing the whole list also shows that the exit was asked for just once.
    EXPECT_EQ(exits, std::vector<int>{0});
}

// In the program's root view the table screen hears Esc as soon as it is shown, with no click on
// a field first: two back requests within a second ask before exiting; Esc then closes the
// question again as its cancel does, and the screen still hears the next Esc.
TEST_F(TableViewTest, TheRootViewsTableScreenHearsEscWithoutAClick)
{
    floorPlanShop(false);
    answerTables(diningRoom());
    language("zh", "CN");
    openScreen();
    // Activates the window but clicks nothing, so the focus has to come from the screen itself.
    harness->window()->requestActivate();
    settle();
    ASSERT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/table"));
    const auto dialogs = [] {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e;
        return out;
    };
    harness->pressKey(Qt::Key_Escape);
    clock.advance(700);
    harness->pressKey(Qt::Key_Escape);
    settle();
    ASSERT_EQ(dialogs().size(), 1) << "the exit question";
    AppNavigator::instance().closeDialog(dialogs().first().id);
    settle();
    // Longer than a second, so the next Esc starts a new pair instead of joining the presses
    // before the question.
    clock.advance(1200);
    harness->pressKey(Qt::Key_Escape);
    clock.advance(700);
    // The second half of the pair is the Back key, which must count the same as Esc.
    harness->pressKey(Qt::Key_Back);
    settle();
    EXPECT_EQ(dialogs().size(), 1) << "the screen has the keys again after the question";
    EXPECT_TRUE(exits.empty());
    closeRoot();
}

// One table goes from free through ordering to settling, and another from clearing to free. The
// fake server gives the same list in both passes, so T1 is free and T4 to be cleared again when
// the second language starts.
TEST_F(TableViewTest, AWaiterOpensOrdersFollowsAPushAndClearsATable)
{
    floorPlanShop(false);
    remainAmountSwitch(true);
    // Without amounts in the list, any amount on a tile must come from the 6600 answered below.
    answerTables(diningRoom(false));
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}}));
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("00", "ok", {{"remainUnpaidAmount", 6600}}));
    server.setReply("shop/tessaryBusi/v1/clearTable", FakeReply::envelope("00", "ok"));
    // The opening panel asks the permission gate: this staff member may open tables.
    ResourceList openRight;
    openRight.resourceCode = QStringLiteral("tableOpen");
    // The menu has to be in place before the first tap, as opening a table asks for this right.
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({openRight});
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const bool zh = QString::fromLatin1(lang) == QStringLiteral("zh");
        language(lang, country);
        openScreen();
        // A free table asks for the guests.
        ASSERT_TRUE(tap(QStringLiteral("tableCard_A01")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("tableOpenMain")));
        clock.setNow(QDateTime::fromMSecsSinceEpoch(40 * 60000));
        QQuickItem *field = onScreen(QStringLiteral("tableOpenGuestField"));
        ASSERT_TRUE(field);
        // The seats of the table are filled in and selected, so the key 2 replaces the 4: the
        // request must carry "2", not "42".
        EXPECT_EQ(field->property("selectedText").toString(), QStringLiteral("4"));
        ASSERT_TRUE(tap(QStringLiteral("tableOpenKey2")));
        shot(QStringLiteral("table_open_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
        ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        // The server's record of requests runs on through both passes: the Chinese opening is
        // entry 0, the English one entry 1. The counts below grow in the same way.
        EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/openTableV2"), zh ? 0 : 1)["guestNum"], "2");
        // The ordering page's logic may not exist yet, so the pointer is tested before its state.
        ASSERT_TRUE(until([] { return AfterShoppingTrolleyLogic::to() && AfterShoppingTrolleyLogic::to()->tableStatus; }));
        settle();
        EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/shopDetailByTableId")).size(), zh ? 1 : 2)
            << "one shop detail an opening";
        // Back from the ordering page: the tile reads ordering, its guests and "0 min".
        AppNavigator::instance().pop();
        settle();
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A01"), "tableCardStatus"), zh ? QStringLiteral("待下单") : QStringLiteral("To order"));
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A01"), "tableCardGuests"), zh ? QStringLiteral("2人") : QStringLiteral("2 guests"));
        // The clock was set to 40 minutes before the opening and has not moved since, so the table
        // has been open for 0 minutes.
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A01"), "tableCardTime"), zh ? QStringLiteral("0分钟") : QStringLiteral("0 min"));
        // Another register placed the order: the tile turns to settle with its amount.
        push({{"tableId", "T1"}, {"areaId", "A1"}, {"tableStatus", "2"}, {"busiOrderId", "B1"}, {"peopleNowNum", 2}});
        // The push carries no amount, so the tile gets one only after the delay and the request
        // that follows it.
        clock.advance(ListCashierTableLogic::settleDelayMs);
        // An amount not yet set compares unequal to 6600, so the wait goes on until it arrives.
        // 6600 is drawn as ￥66.00.
        ASSERT_TRUE(until([&] { return table("T1")->settleAmount == 6600; }));
        settle();
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A01"), "tableCardAmount"), QStringLiteral("￥66.00"));
        // A table to clear is cleared after the question.
        ASSERT_TRUE(tap(QStringLiteral("tableCard_A04")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("cleanTableConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("cleanTableConfirm")));
        // The status turns to "0" once the server has answered; before that the tile would still
        // show the table as to be cleared.
        ASSERT_TRUE(until([&] { return table("T4")->tableStatus == QStringLiteral("0"); }));
        EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/clearTable"), zh ? 0 : 1)["tableId"], "T4");
        settle();
        EXPECT_EQ(textIn(QStringLiteral("tableCard_A04"), "tableCardStatus"), QString());
        closeRoot();
    }
}

// A guest count of 0 typed on a keyboard is refused as on the keypad: the panel stays with the
// empty-count notice. A table then opened with a count asks the shop detail once, also when it
// has no service fees.
TEST_F(TableViewTest, AKeyboardZeroGuestCountIsRefusedAndAnOpenedTableAsksItsDetailOnce)
{
    floorPlanShop(false);
    answerTables(diningRoom(false));
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}}));
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
    ResourceList openRight;
    openRight.resourceCode = QStringLiteral("tableOpen");
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({openRight});
    language("en", "US");
    openScreen();
    ASSERT_TRUE(tap(QStringLiteral("tableCard_A01")));
    settle();
    QQuickItem *field = onScreen(QStringLiteral("tableOpenGuestField"));
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    // Removes the count filled in for the table's seats, so that the zeros are typed into an empty
    // field.
    harness->pressKey(Qt::Key_Backspace);
    for (const char *typed : {"0", "00"}) {
        SCOPED_TRACE(typed);
        // The root view's own toast overlay tells the refusal.
        ToastOverlay::instance().dismiss();
        // The old toast was dismissed just before, so a visible one can only come from this entry.
        // Otherwise the second pass would succeed on the toast of the first.
        ASSERT_TRUE(harness->typeAndSubmit(field, QString::fromLatin1(typed)));
        EXPECT_TRUE(until([&] { return ToastOverlay::instance().visible(); })) << "the refusal is told";
        settle();
        EXPECT_EQ(ToastOverlay::instance().text(), Messages::text(QStringLiteral("table_open_input_people_num_tips")));
        EXPECT_EQ(field->property("text").toString(), QString()) << "no count begins with 0";
        EXPECT_TRUE(onScreen(QStringLiteral("tableOpenMain"))) << "the panel stays open";
    }
    // The refusal happens before anything is sent, which also makes the later opening request
    // number 0.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/openTableV2")).isEmpty());

    // The same field is used again, because the panel has stayed open through both refusals.
    ASSERT_TRUE(harness->typeAndSubmit(field, QStringLiteral("3")));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
    EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/openTableV2"), 0)["guestNum"], "3");
    // The ordering page has passed its service-fee step once it holds the table's state.
    ASSERT_TRUE(until([] { return AfterShoppingTrolleyLogic::to() && AfterShoppingTrolleyLogic::to()->tableStatus; }));
    settle();
    // Checked after the page has settled, so a second request sent late in the opening would be
    // counted too.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/shopDetailByTableId")).size(), 1);
    closeRoot();
}

// Answers yes to every permission question at once, so the table operations go on without a staff
// menu or a dialog.
class AllowingTableGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

// Combining and changing start from the same picking dialog, selectNeedChangeTable, and go on to
// different target dialogs. Tiles are tapped through their container, since the grid below has
// tiles of the same names.
TEST_F(TableViewTest, ChangeAndCombineDialogsPickWithVeilsInBothLanguages)
{
    AllowingTableGate gate;
    StaffPermissionHelper::setGate(&gate);
    floorPlanShop(false);
    answerTables(diningRoom());
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        clock.setNow(QDateTime::fromMSecsSinceEpoch(75 * 60000));
        openScreen();
        ChangeCombineTableLogic *ops = ChangeCombineTableLogic::to();

        // Combine: both tables to settle are picked, the second becomes the target.
        ASSERT_TRUE(tap(QStringLiteral("tableCombine")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("selectNeedChangeTable")));
        const QString pick = QStringLiteral("selectNeedChangeTable");
        // A03 and V02 are the two tables with status "2". They lie in different areas, and the
        // dialog offers both without a change of tab.
        ASSERT_TRUE(tapIn(pick, QStringLiteral("tableCard_A03")));
        ASSERT_TRUE(tapIn(pick, QStringLiteral("tableCard_V02")));
        settle();
        EXPECT_TRUE(inside(pick, QStringLiteral("changeCombineVeil_A03")));
        EXPECT_TRUE(inside(pick, QStringLiteral("changeCombineVeil_V02")));
        shot(QStringLiteral("table_pick_combine") + suffix);
        ASSERT_TRUE(tapIn(pick, QStringLiteral("changeCombinePrimary")));
        settle();
        const QString target = QStringLiteral("selectToCombineTable");
        ASSERT_TRUE(onScreen(target));
        // Both picks are handed on to the target dialog, which leaves the choice between them
        // open.
        EXPECT_EQ(ops->selectTableCodeList.size(), 2);
        EXPECT_FALSE(inside(target, QStringLiteral("changeCombineVeil_A03"))) << "the target dialog starts without a target";
        ASSERT_TRUE(tapIn(target, QStringLiteral("tableCard_V02")));
        settle();
        // The target is one of the picked tables, not a third one.
        EXPECT_EQ(ops->getCombineTargetTable()->codeDesc, QStringLiteral("V02"));
        shot(QStringLiteral("table_combine_target") + suffix);
        // Back: the picking dialog with its marks as they were; then close it.
        ASSERT_TRUE(tapIn(target, QStringLiteral("changeCombineSecond")));
        settle();
        EXPECT_FALSE(onScreen(target));
        EXPECT_TRUE(inside(pick, QStringLiteral("changeCombineVeil_A03")));
        ASSERT_TRUE(tapIn(pick, QStringLiteral("changeCombineClose")));
        settle();
        EXPECT_FALSE(onScreen(QStringLiteral("selectNeedChangeTable")));

        // Change: one table to settle, then a free table of the second area.
        ASSERT_TRUE(tap(QStringLiteral("tableChange")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("selectNeedChangeTable")));
        // The same dialog was closed with A03 marked a moment ago, so a mark left over would show
        // here.
        EXPECT_FALSE(inside(pick, QStringLiteral("changeCombineVeil_A03"))) << "the marks were cleared on opening";
        ASSERT_TRUE(tapIn(pick, QStringLiteral("tableCard_A03")));
        settle();
        EXPECT_TRUE(inside(pick, QStringLiteral("changeCombineVeil_A03")));
        shot(QStringLiteral("table_pick_change") + suffix);
        ASSERT_TRUE(tapIn(pick, QStringLiteral("changeCombinePrimary")));
        settle();
        const QString changeTarget = QStringLiteral("selectToChangeTable");
        ASSERT_TRUE(onScreen(changeTarget));
        // The second area holds V01, which is free, and V02, which is not; the target of a change
        // is a free table.
        ASSERT_TRUE(tapIn(changeTarget, QStringLiteral("SelectToChangeTableHeadTab2")));
        settle();
        ASSERT_TRUE(tapIn(changeTarget, QStringLiteral("tableCard_V01")));
        settle();
        EXPECT_TRUE(inside(changeTarget, QStringLiteral("changeCombineVeil_V01")));
        EXPECT_EQ(ops->getChangeTargetTable()->codeDesc, QStringLiteral("V01"));
        shot(QStringLiteral("table_change_target") + suffix);
        // openScreen covered only the opening. This catches warnings raised by the dialogs, while
        // the harness still exists.
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
        closeRoot();
    }
    StaffPermissionHelper::setGate(nullptr);
}

// Goes from a search that finds nothing to one with matches, then through a tapped result to the
// checkout page and back.
TEST_F(TableViewTest, ASearchWithoutMatchesSaysSoAndATapLeavesTheSearchMode)
{
    floorPlanShop(false);
    answerTables(diningRoom());
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}}));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        openScreen();
        TableSearchBoxLogic *box = TableSearchBoxLogic::to();
        box->switchState(true);
        // No table code contains "Z9", so the notice must stand in place of the tiles.
        box->updateSpuList(QStringLiteral("Z9"));
        clock.advance(TableSearchBoxLogic::debounceMs);
        settle();
        QQuickItem *none = onScreen(QStringLiteral("notFoundTable"));
        ASSERT_TRUE(none);
        EXPECT_EQ(none->property("text").toString(), QString::fromLatin1(lang) == QStringLiteral("zh") ? QStringLiteral("没有找到桌台") : QStringLiteral("No table found"));
        // Matches V01 and V02. The new text replaces the old one without leaving the search, and
        // again the debounce time has to pass.
        box->updateSpuList(QStringLiteral("V0"));
        clock.advance(TableSearchBoxLogic::debounceMs);
        settle();
        ASSERT_TRUE(inside(QStringLiteral("tableSearchOverlay"), QStringLiteral("tableCard_V02")));
        EXPECT_FALSE(onScreen(QStringLiteral("notFoundTable")));
        ASSERT_TRUE(tapIn(QStringLiteral("tableSearchOverlay"), QStringLiteral("tableCard_V02")));
        settle();
        // The tap ends the search mode, but the results are not cleared with it; the overlay is
        // expected again after the return.
        EXPECT_FALSE(box->isSearching());
        // V02 is a table to settle, so the tap leads to the checkout and not to the guest-count
        // panel.
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
        // Back to the table screen, past whatever the checkout page put over itself.
        while (AppNavigator::instance().stack().size() > 1)
            AppNavigator::instance().pop();
        // One entry is left on the stack at this point, the table screen itself.
        settle();
        // The table screen slides back in as the checkout page goes.
        EXPECT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("tableSearchOverlay")) != nullptr; }, 5000))
            << "the results stay until the search is cleared";
        // Clears the results before closing, so the next language starts without an overlay.
        box->clear();
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
        closeRoot();
    }
}

} // namespace
