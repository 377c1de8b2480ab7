// The storage picker's catalogue against the fake merchant server: the storable goods by group
// with their tabs, the load states, the quiet search by name or pinyin code on the fake clock and
// the stored number of tab rows.

#include "../access_manager_fixture.h"

#include "module/access/picker/access_list_spu_logic.h"
#include "net/local/sp_keys.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include <vector>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

Json goods(const char *sku, const char *name, const char *pinyin = "")
{
    return {{"skuId", sku}, {"spuId", std::string("spu-") + sku}, {"spuName", name}, {"spuPinyinCode", pinyin},
            {"skuName", name}, {"unitName", "瓶"}, {"spuType", "0"}};
}

Json group(const char *id, const char *name, Json goodsLists)
{
    return {{"groupId", id}, {"groupName", name}, {"goodsLists", std::move(goodsLists)}};
}

class AccessListSpuLogicTest : public AccessManagerTest {
protected:
    void TearDown() override
    {
        delete picker;
        picker = nullptr;
        AccessManagerTest::TearDown();
    }
    // Makes the catalogue as the page's route does and waits for its load to end.
    void makePicker()
    {
        picker = new AccessListSpuLogic();
        bool loaded = false;
        const QMetaObject::Connection link =
            QObject::connect(picker, &AccessListSpuLogic::updated, picker, [&loaded] { loaded = true; });
        picker->onInit();
        ASSERT_TRUE(until([&] { return loaded; }));
        QObject::disconnect(link);
    }
    StateType settledState()
    {
        clock.advance(NetStateViewLogic::loadedDelayMs);
        return picker->netState()->repositoryState().state;
    }
    QStringList tabNames() const
    {
        QStringList out;
        for (const auto &tab : picker->tabList())
            out << tab->name() + (tab->isSelected() ? QStringLiteral("*") : QString());
        return out;
    }
    QStringList found() const
    {
        QStringList out;
        for (const auto &g : picker->searchResults())
            out << g.skuId.value_or(QString());
        return out;
    }
    void standardCatalogue()
    {
        storage.selectionGroups = Json::array(
            {group("g1", "啤酒", Json::array({goods("abc", "Abc 精酿"), goods("red", "红酒", "xaby"), goods("tea", "茶")})),
             group("g2", "洋酒", Json::array({goods("abc", "Abc 精酿"), goods("wsk", "威士忌", "wsj")})),
             group("g3", "饮料", Json::array({goods("noname", "", "ABX")}))});
    }

    AccessListSpuLogic *picker = nullptr;
};

} // namespace

TEST_F(AccessListSpuLogicTest, LoadsTheStorableGoodsIntoOneTabPerGroupAndSelectsAGroup)
{
    standardCatalogue();
    makePicker();
    // Set meals are never offered for storage.
    EXPECT_EQ(lastBody(FakeStorageReplies::selection).value("spuType", Json()), Json::array({"0", "1", "2"}));
    EXPECT_EQ(settledState(), StateType::loaded);
    EXPECT_EQ(tabNames(), (QStringList{"啤酒*", "洋酒", "饮料"}));
    // Its load state is its own, never the one another page's goods body watches.
    EXPECT_EQ(ControllerRegistry::instance().find(QStringLiteral("NetStateViewLogic"), QStringLiteral("AccessListSpuLogic")),
              picker->netState());

    QStringList seen;
    QObject::connect(picker, &AccessListSpuLogic::updated, picker, [&seen](const QStringList &ids) { seen << ids; });
    picker->setIndex(2);
    EXPECT_EQ(picker->currentIndex(), 2);
    EXPECT_EQ(tabNames(), (QStringList{"啤酒", "洋酒", "饮料*"}));
    EXPECT_EQ(seen, QStringList{"access_index"});
    picker->setIndex(7); // no such group: nothing moves
    EXPECT_EQ(picker->currentIndex(), 2);

    // A reload rebuilds the tabs and flips the toggle the tab bar is keyed with.
    const bool toggle = picker->rebuildToggle();
    picker->retry();
    ASSERT_TRUE(until([&] { return picker->rebuildToggle() != toggle; }));
    EXPECT_EQ(tabNames(), (QStringList{"啤酒", "洋酒", "饮料*"}));
}

TEST_F(AccessListSpuLogicTest, AnEmptyOrFailedCatalogueShowsItsState)
{
    struct Case {
        const char *name;
        std::optional<Json> groups;
        StateType state;
    };
    const std::vector<Case> cases = {
        {"no groups", Json::array(), StateType::empty},
        {"refused", std::nullopt, StateType::error},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storage.selectionGroups = c.groups;
        delete picker;
        picker = new AccessListSpuLogic();
        const int before = count(FakeStorageReplies::selection);
        picker->onInit();
        ASSERT_TRUE(until([&] {
            return count(FakeStorageReplies::selection) > before
                && picker->netState()->repositoryState().state != StateType::loading;
        }));
        EXPECT_EQ(picker->netState()->repositoryState().state, c.state);
        EXPECT_TRUE(picker->tabList().isEmpty());
    }
}

TEST_F(AccessListSpuLogicTest, SearchFindsNameOrPinyinIgnoringCaseAndListsRepeats)
{
    standardCatalogue();
    makePicker();
    struct Case {
        const char *text;
        QStringList skus;
    };
    const std::vector<Case> cases = {
        {"ab", {"abc", "red", "abc", "noname"}}, // name, pinyin, the same goods in a second group, pinyin only
        {"  AB ", {"abc", "red", "abc", "noname"}},
        {"威士", {"wsk"}},
        {"WSJ", {"wsk"}},
        {"茶", {"tea"}},
        {"zz", {}},
        {"   ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        picker->updateSpuList(QString::fromUtf8(c.text));
        EXPECT_EQ(found(), c.skus);
    }
    EXPECT_FALSE(AccessListSpuLogic::isExistence(AccessListSpuLogic::GoodsDetail{}, QStringLiteral("a")));
}

TEST_F(AccessListSpuLogicTest, TheSearchRunsOneSecondAfterTheLastKeyAndAppliesToGoodsArrivingLater)
{
    standardCatalogue();
    makePicker();
    picker->setSearchText(QStringLiteral("a"));
    clock.advance(600);
    picker->setSearchText(QStringLiteral("ab"));
    clock.advance(AccessListSpuLogic::searchQuietMs - 1);
    EXPECT_TRUE(found().isEmpty());
    clock.advance(1);
    EXPECT_EQ(found(), (QStringList{"abc", "red", "abc", "noname"}));

    // Typed while the catalogue is still on its way: applied when it arrives.
    delete picker;
    storage.selectionGroups = Json::array({group("g9", "其他", Json::array({goods("wsk", "威士忌", "wsj")}))});
    picker = new AccessListSpuLogic();
    picker->onInit();
    picker->setSearchText(QStringLiteral("wsj"));
    clock.advance(AccessListSpuLogic::searchQuietMs);
    ASSERT_TRUE(until([&] { return !picker->tabList().isEmpty(); }));
    EXPECT_EQ(found(), QStringList{"wsk"});
}

TEST_F(AccessListSpuLogicTest, TheNumberOfTabRowsIsReadAtStartAndStoredOnlyWhenItChanges)
{
    ASSERT_TRUE(QCoro::waitFor(SpManager::putInt(QString::fromLatin1(SpKeys::manuLabelLine), 3)));
    standardCatalogue();
    makePicker();
    EXPECT_EQ(picker->labelLine(), 3);

    int updates = 0;
    QObject::connect(picker, &AccessListSpuLogic::updated, picker, [&updates] { ++updates; });
    picker->setLine(3); // already set: nothing changes and nothing is stored
    EXPECT_EQ(updates, 0);
    ASSERT_TRUE(QCoro::waitFor(SpManager::putInt(QString::fromLatin1(SpKeys::manuLabelLine), 4)));
    picker->setLine(3);
    EXPECT_EQ(LocalRepository::instance().readManuLabelLine(), 4);

    picker->setLine(1);
    EXPECT_EQ(picker->labelLine(), 1);
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(until([] { return LocalRepository::instance().readManuLabelLine() == 1; }));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccessListSpuLogicTest);
