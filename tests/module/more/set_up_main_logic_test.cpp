// The settings page's controller: the goods-card style read from and written to its stored pair,
// the shared switches stored as they change, and the customer-screen switch through the port.
#include "module/more/set_up_main_logic.h"

#include "event_wait.h"
#include "recording_customer_screen.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/config/customer_screen_port.h"
#include "module/cashier/goods_browser_layout_notifiers.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/manager/shop_manager.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace set_up_main_logic_test {

QString key(const char *k) { return QString::fromLatin1(k); }

// The members are constructed before SetUp runs, so the temporary home and the toast recorder are
// in place before the store is first asked for, and they stay until the case has ended.
class SetUpMainLogicTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr); }
    // An empty optional leaves its key unwritten, which lets a case start from a missing value
    // instead of a stored default.
    void storeCard(std::optional<qint64> line, std::optional<bool> show)
    {
        if (line)
            QCoro::waitFor(SpManager::putInt(key(SpKeys::productCardLine), *line));
        if (show)
            QCoro::waitFor(SpManager::putBool(key(SpKeys::productCardShow), *show));
    }
    // A line that was never stored reads as -1, which no expected pair contains. A missing show
    // flag reads as false, the same as a stored false.
    std::pair<qint64, bool> storedCard() const
    {
        return {SpManager::getInt(key(SpKeys::productCardLine), -1),
                SpManager::getBool(key(SpKeys::productCardShow), std::nullopt).value_or(false)};
    }
    TempHome home;
    RecordingToastPresenter toasts;
};

// Each stored pair opens as its style; saving that style writes the style's own pair.
TEST_F(SetUpMainLogicTest, theCardStyleOpensFromTheStoredPairAndSavesItsOwnPair)
{
    const struct {
        std::optional<qint64> line;
        std::optional<bool> show;
        int style;
        qint64 savedLine;
        bool savedShow;
    } cases[] = {
        {std::nullopt, std::nullopt, 0, 4, false},
        {4, false, 0, 4, false},
        {4, true, 3, 4, true},
        {5, true, 1, 5, false},
        {6, true, 2, 6, false},
        {6, false, 2, 6, false},
        {3, false, 0, 4, false},
        {7, true, 0, 4, false},
        {8, false, 0, 4, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.line.value_or(-1) << "/" << c.show.value_or(false));
        // The previous round saved a pair of its own; without clearing, the unset case could read
        // values left over from another one.
        QCoro::waitFor(SpManager::clear());
        storeCard(c.line, c.show);
        SetUpMainLogic logic;
        logic.onInit();
        EXPECT_EQ(logic.cardStyle(), c.style);
        EXPECT_EQ(logic.savedCardStyle(), c.style);
        // Runs the save to its end, so the stored pair can be read on the next line.
        QCoro::waitFor(logic.saveTask(false));
        EXPECT_EQ(storedCard(), (std::pair{c.savedLine, c.savedShow}));
    }
}

TEST_F(SetUpMainLogicTest, choosingAStyleStoresNothingUntilSavedAndSavingRefreshesTheFastFoodGrid)
{
    storeCard(4, false);
    QuickMealGoodsCardLayoutNotifier &grid = QuickMealGoodsCardLayoutNotifier::instance();
    // The notifier is one shared instance that may still hold an earlier case's layout. Reloading
    // it from 4/false first means that the 6 read further down comes from the save.
    grid.reload();
    SetUpMainLogic logic;
    logic.onInit();
    logic.changeCardStyle(2);
    EXPECT_EQ(logic.cardStyle(), 2);
    EXPECT_EQ(logic.savedCardStyle(), 0);
    EXPECT_EQ(storedCard(), (std::pair<qint64, bool>{4, false}));
    logic.changeCardStyle(9); // no such style
    EXPECT_EQ(logic.cardStyle(), 2);

    QCoro::waitFor(logic.saveTask(true));
    EXPECT_EQ(logic.savedCardStyle(), 2);
    EXPECT_EQ(storedCard(), (std::pair<qint64, bool>{6, false}));
    // No goods browser is registered: the fast-food grid reads the pair again.
    EXPECT_EQ(grid.cardLine(), 6);
    // Style 2 is stored as 6/false, so the grid must take over the flag as well as the line.
    EXPECT_FALSE(grid.isShowImage());
    ASSERT_EQ(toasts.toasts.size(), 1);
    EXPECT_EQ(toasts.toasts[0].message, Messages::text("print_successfullySavedToast"));
}

TEST_F(SetUpMainLogicTest, theSharedSwitchesAreReadWithTheirDefaultsAndStoredAsTheyChange)
{
    SetUpMainLogic logic;
    logic.onInit();
    // Read before this case changes anything. The switches are kept as the strings "1" and "0",
    // and the front camera has no default, so it reads as an empty string.
    EXPECT_EQ(logic.currentIndex(), 0);
    EXPECT_EQ(logic.autoPay(), QStringLiteral("1"));
    EXPECT_EQ(logic.subScreen(), QStringLiteral("0"));
    EXPECT_EQ(logic.frontCamera(), QString());

    logic.changeAutoPay(QStringLiteral("0"));
    logic.changeFrontOpen(QStringLiteral("1"));
    // The change calls return before their values are known to be stored, so events are processed
    // until both keys hold them. Reading the store at once could still find the old state.
    ASSERT_TRUE(waitForEvents([] {
        return SpManager::getString(key(SpKeys::spAutoPayType)) == QStringLiteral("0")
               && SpManager::getString(key(SpKeys::frontCamera)) == QStringLiteral("1");
    }));
    EXPECT_EQ(logic.autoPay(), QStringLiteral("0"));
    // The front switch goes to two places: the stored key checked above and the shop manager's
    // field in memory.
    EXPECT_EQ(shopManager()._frontOpen, QStringLiteral("1"));

    logic.changeIndex(7);
    EXPECT_EQ(logic.currentIndex(), 7);
    // A second controller over the same store shows what outlives the page: the automatic-payment
    // choice does, the section index does not.
    SetUpMainLogic reopened;
    reopened.onInit();
    EXPECT_EQ(reopened.currentIndex(), 0) << "the page always opens on the first section";
    EXPECT_EQ(reopened.autoPay(), QStringLiteral("0"));
}

TEST_F(SetUpMainLogicTest, theCustomerScreenSwitchOpensAndClosesTheWindowAndIsStored)
{
    RecordingCustomerScreen port;
    CustomerScreenPort::install(&port);
    SetUpMainLogic logic;
    logic.onInit();
    logic.changeSubScreenOpen(QStringLiteral("1"));
    EXPECT_EQ(logic.subScreen(), QStringLiteral("1"));
    // Waits for "1" to be stored before switching back, so each of the two writes is seen and they
    // cannot overlap.
    ASSERT_TRUE(waitForEvents([] { return SpManager::getString(key(SpKeys::subScreen)) == QStringLiteral("1"); }));
    logic.changeSubScreenOpen(QStringLiteral("0"));
    ASSERT_TRUE(waitForEvents([] { return SpManager::getString(key(SpKeys::subScreen)) == QStringLiteral("0"); }));
    // The whole list is compared, so a second open or an extra close fails too.
    EXPECT_EQ(port.calls, (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    // The port was installed by address and is a local object: it has to be taken out before it is
    // destroyed, or later cases in the same process could reach it.
    CustomerScreenPort::install(nullptr);
}

// The sections keep their own indices; in the Pelkan edition 4 to 6 are left out.
TEST_F(SetUpMainLogicTest, theSectionsKeepTheirIndicesInEveryEdition)
{
    // Collects the indices in list order. An index is not a position: with Pelkan, section 7 is
    // the fifth entry, so code must go by s.index.
    const auto indices = [](bool pelkan) {
        QList<int> out;
        for (const auto &s : SetUpMainLogic::sectionList(pelkan))
            out << s.index;
        return out;
    };
    EXPECT_EQ(indices(false), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(indices(true), (QList<int>{0, 1, 2, 3, 7, 8}));
    SetUpMainLogic logic;
    EXPECT_EQ(logic.sectionView(7), QStringLiteral("TableSetupMain"));
    // 8 is the last section; an index past it gives an empty view name. These lookups work without
    // onInit.
    EXPECT_EQ(logic.sectionView(9), QString());
    // Only the end of the URL is compared, which leaves the module's base path free to change.
    EXPECT_TRUE(logic.sectionUrl(4).toString().endsWith(QStringLiteral("/LargeScreenMain.qml")))
        << "the TV screens' page: " << logic.sectionUrl(4).toString().toStdString();
}

} // namespace set_up_main_logic_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SetUpMainLogicTest);
