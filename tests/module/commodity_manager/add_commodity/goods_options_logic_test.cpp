// The add-on and practice controllers, both from one set of cases: marking the goods' groups in
// the library fetched from the fake merchant server, choosing options and whole groups, the
// library save (library order, kept rules, new groups' rules), removing options and groups, the
// rule switches, the default marks and the hand-over to the goods editor.
#include "module/commodity_manager/add_commodity/options/add_attach_logic.h"
#include "module/commodity_manager/add_commodity/options/add_method_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "net/net_test_fixture.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/widget/navigation/controller_registry.h"
#include "event_wait.h"
#include "recording_toast_presenter.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>

namespace {

using Json = nlohmann::ordered_json;

// The library of each side: group "A" with options 1, 2, 3 and group "B" with option 4 (and an
// empty group "E"); the goods carries group "A" with options 3 and 1, in that order.
struct AttachCase {
    using Logic = AddAttachLogic;
    using Goods = RequestAttachSpu;
    static constexpr const char *path = "shop/goodsManage/v1/listAttachGroup";
    static constexpr const char *emptyToast = "commodity_attachNotEmpty";
    static constexpr const char *groupPath = "shop/goodsManage/v1/createAttachGroup";
    static constexpr const char *optionPath = "shop/goodsManage/v1/createAttachOption";
    // The order is relied on by the creating case: [0] is the name in the group request, [1] to
    // [3] are the group id, name and price in the option request.
    static constexpr const char *keys[4] = {"attachGroupName", "attachGroupId", "attachName", "attachPrice"};
    static constexpr const char *nameToast = "commodity_inputAttachGroupName";
    // The rules of a group new to the goods: required, second rule.
    static constexpr const char *newRules[2] = {"0", "1"};

    // No `status` is sent, so an option the goods does not use reads "-" in `statuses()` until
    // something marks or clears it. Option 2 comes out as 加料2 with price "200" and the ids "P2"
    // and "K2".
    static Json libraryOption(int n)
    {
        const std::string k = std::to_string(n);
        return {{"attachName", "加料" + k}, {"attachPrice", k + "00"}, {"attachSpuId", "P" + k}, {"attachSkuId", "K" + k}};
    }
    // Positions matter: the cases address the groups by index, A as 0, B as 1 and E as 2. E has no
    // options and serves the toast of the whole-group button.
    static Json library()
    {
        return Json::array({{{"attachGroupId", "A"}, {"attachGroupName", "小料"},
                             {"attachVos", Json::array({libraryOption(1), libraryOption(2), libraryOption(3)})}},
                            {{"attachGroupId", "B"}, {"attachGroupName", "饮品"}, {"attachVos", Json::array({libraryOption(4)})}},
                            {{"attachGroupId", "E"}, {"attachGroupName", "空"}, {"attachVos", Json::array()}}});
    }
    // The goods' side of library option n. Its ids must come out the same as in
    // `libraryOption(n)`, or the option could not be matched and marked in the library.
    static RequestAttachSpu::Attach goodsOption(int n)
    {
        RequestAttachSpu::Attach a;
        a.attachName = QStringLiteral("加料%1").arg(n);
        a.attachPrice = QStringLiteral("%100").arg(n);
        a.attachSpuId = QStringLiteral("P%1").arg(n);
        a.sortNum = QStringLiteral("K%1").arg(n); // the goods keeps the SKU id here
        a.isDefault = QStringLiteral("0");
        return a;
    }
    // `options` is the order in which the goods holds them, so {3, 1} differs from the library's
    // order on purpose. The group name does not follow `id`: a group made with "B" is still called
    // 小料 here.
    static Goods goodsGroup(QList<int> options, const char *required, const char *second, const char *id = "A")
    {
        Goods g;
        g.attachGroupId = QString::fromLatin1(id);
        g.attachGroupName = QStringLiteral("小料");
        g.isRequired = QString::fromLatin1(required);
        g.isRepeatSelection = QString::fromLatin1(second);
        QList<RequestAttachSpu::Attach> list;
        for (int n : options)
            list << goodsOption(n);
        g.attachVos = list;
        return g;
    }
    static void setEditor(AddCommodityLogic *editor, const QList<Goods> &groups) { editor->setAttach(groups); }
    // The optional keeps a list that was never set apart from one set to empty; the removal case
    // checks for the second.
    static std::optional<QList<Goods>> editorGroups(AddCommodityLogic *editor) { return editor->state().attachSpuList; }
    static QStringList optionNames(const Goods &g)
    {
        QStringList out;
        for (const auto &a : g.attachVos.value_or(QList<RequestAttachSpu::Attach>()))
            out << a.attachName.value_or(QString());
        return out;
    }
    static QString secondRule(const Goods &g) { return g.isRepeatSelection.value_or(QString()); }
    // An unset mark reads "-", so a comparison with "0" fails unless the mark was really written.
    static QStringList defaults(const Goods &g)
    {
        QStringList out;
        for (const auto &a : g.attachVos.value_or(QList<RequestAttachSpu::Attach>()))
            out << a.isDefault.value_or(QStringLiteral("-"));
        return out;
    }
    // Several defaults stay in any group.
    static constexpr bool singleDefault = false;
    // Reads the library's rows, not the goods' groups, with `group` as the position among them.
    // The library must have arrived before this is called, as `libraryEntity` and its rows are
    // followed directly.
    static QStringList statuses(Logic &l, int group)
    {
        QStringList out;
        for (const auto &o : l.groups.libraryEntity->rows->at(group).attachVos.value_or(QList<list_attach_group::AttachVos>()))
            out << o.status.value_or(QStringLiteral("-"));
        return out;
    }
};

// Has to offer the same static names as `AttachCase`, since the typed cases reach both sides
// through them. The sides differ in field names, in how the goods hold a price, in the rules of a
// new group and in how defaults behave.
struct MethodCase {
    using Logic = AddMethodLogic;
    using Goods = RequestMethodGroup;
    static constexpr const char *path = "shop/goodsManage/v1/listGoodsMethodGroup";
    static constexpr const char *emptyToast = "commodity_methodNotEmpty";
    static constexpr const char *groupPath = "shop/goodsManage/v1/createGoodsMethod";
    static constexpr const char *optionPath = "shop/goodsManage/v1/createMethodOption";
    static constexpr const char *keys[4] = {"methodGroupName", "methodGroupId", "methodName", "methodPrice"};
    static constexpr const char *nameToast = "commodity_inputMethodOptionalName";
    // The reverse of the add-ons: a practice group new to the goods is required ("1") and has its
    // second rule, multiple selection, off ("0").
    static constexpr const char *newRules[2] = {"1", "0"};

    static Json libraryOption(int n)
    {
        const std::string k = std::to_string(n);
        return {{"methodId", "M" + k}, {"methodName", "做法" + k}, {"methodPrice", k + "00"}, {"methodGoodsNum", 10 + n}};
    }
    // Same shape as the add-on library, so the same indexes and option numbers serve both sides.
    static Json library()
    {
        return Json::array({{{"methodGroupId", "A"}, {"methodGroupName", "辣度"},
                             {"methodLists", Json::array({libraryOption(1), libraryOption(2), libraryOption(3)})}},
                            {{"methodGroupId", "B"}, {"methodGroupName", "温度"}, {"methodLists", Json::array({libraryOption(4)})}},
                            {{"methodGroupId", "E"}, {"methodGroupName", "空"}, {"methodLists", Json::array()}}});
    }
    static RequestMethodGroup::Method goodsOption(int n)
    {
        RequestMethodGroup::Method m;
        m.methodId = QStringLiteral("M%1").arg(n);
        m.methodName = QStringLiteral("做法%1").arg(n);
        // Held as a number, 100 for option 1, where the library has the text "100" and an add-on
        // of the goods has text too.
        m.price = n * 100;
        m.isDefault = QStringLiteral("0");
        return m;
    }
    static Goods goodsGroup(QList<int> options, const char *required, const char *second, const char *id = "A")
    {
        Goods g;
        g.methodGroupId = QString::fromLatin1(id);
        g.methodGroupName = QStringLiteral("辣度");
        g.isRequired = QString::fromLatin1(required);
        g.isMultipleSelection = QString::fromLatin1(second);
        QList<RequestMethodGroup::Method> list;
        for (int n : options)
            list << goodsOption(n);
        g.methodLists = list;
        return g;
    }
    static void setEditor(AddCommodityLogic *editor, const QList<Goods> &groups) { editor->setMethod(groups); }
    static std::optional<QList<Goods>> editorGroups(AddCommodityLogic *editor) { return editor->state().methodGroupList; }
    static QStringList optionNames(const Goods &g)
    {
        QStringList out;
        for (const auto &m : g.methodLists.value_or(QList<RequestMethodGroup::Method>()))
            out << m.methodName.value_or(QString());
        return out;
    }
    // For practices the second rule is multiple selection, and the default marks depend on it.
    static QString secondRule(const Goods &g) { return g.isMultipleSelection.value_or(QString()); }
    static QStringList defaults(const Goods &g)
    {
        QStringList out;
        for (const auto &m : g.methodLists.value_or(QList<RequestMethodGroup::Method>()))
            out << m.isDefault.value_or(QStringLiteral("-"));
        return out;
    }
    // With the second rule off, a practice group keeps at most one default. The default-mark case
    // picks its expected values by this flag.
    static constexpr bool singleDefault = true;
    static QStringList statuses(Logic &l, int group)
    {
        QStringList out;
        for (const auto &o : l.groups.libraryEntity->rows->at(group).methodLists.value_or(QList<list_goods_method_group::MethodLists>()))
            out << o.status.value_or(QStringLiteral("-"));
        return out;
    }
};

// `word` is read as UTF-8 because the words are Chinese: {3, 1} with 加料 gives 加料3, 加料1, in the
// order asked for.
QStringList optionNamesOf(const QList<int> &numbers, const char *word)
{
    QStringList out;
    for (int n : numbers)
        out << QString::fromUtf8(word) + QString::number(n);
    return out;
}

// The cases reach these members with `this->`, because the fixture depends on the template
// parameter and plain names would not be looked up in it.
template <class Case>
struct GoodsOptionsLogicTest : PipelineTest {
    RecordingToastPresenter toasts;
    std::unique_ptr<AddCommodityLogic> ownedEditor;
    AddCommodityLogic *editor = nullptr;
    std::unique_ptr<typename Case::Logic> logic;

    // The sign-in hook and the library reply are in place before any fetch, and the logic comes
    // last because it is given the editor. Nothing is loaded here; that starts with `initData`.
    void SetUp() override
    {
        PipelineTest::SetUp();
        CartRecordHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.merchId = QStringLiteral("M1");
            login.shopId = QStringLiteral("S1");
            return login;
        };
        ownedEditor = std::make_unique<AddCommodityLogic>();
        editor = ownedEditor.get();
        server.setReply(QString::fromLatin1(Case::path), FakeReply::envelope("00", "ok", {{"rows", Case::library()}}));
        logic = std::make_unique<typename Case::Logic>(editor);
    }
    void TearDown() override
    {
        // Taken down in the reverse of the set-up: the logic goes before the editor it was given.
        // The hooks sit on a shared instance, so without the reset the next case would find this
        // login still answering.
        logic.reset();
        ownedEditor.reset();
        CartRecordHooks::reset();
        PipelineTest::TearDown();
    }
    // The tab opens on the goods' groups and the library arrives.
    void openOn(const QList<typename Case::Goods> &groups)
    {
        // The groups go to the editor first, because `initData` starts from them and they are what
        // gets marked in the library.
        Case::setEditor(editor, groups);
        logic->initData();
        // The library arrives after `initData` has returned, hence the wait. A failed ASSERT in
        // this helper ends the helper alone and not the case that called it.
        ASSERT_TRUE(waitForEvents([&] { return logic->groups.libraryGroups() != nullptr; }));
    }
    // Cuts the digit off the name of option 1, 加料1 to 加料, so the word needs no constant of its
    // own. This holds as long as the number has one digit.
    QString word() const { return Case::optionNames(Case::goodsGroup({1}, "0", "0")).first().chopped(1); }
    // The UTF-8 bytes are a temporary that lives until the call is done, which is long enough
    // since `optionNamesOf` builds new strings from them.
    QStringList names(const QList<int> &numbers) const { return optionNamesOf(numbers, word().toUtf8().constData()); }
};

using Sides = ::testing::Types<AttachCase, MethodCase>;
// Runs each TYPED_TEST below twice, with `TypeParam` as `AttachCase` and as `MethodCase`.
TYPED_TEST_SUITE(GoodsOptionsLogicTest, Sides);

// A tab works on the goods editor it was opened for, even beside another editor the registry holds:
// it starts from that editor's groups and hands its own back to it alone.
TYPED_TEST(GoodsOptionsLogicTest, TheTabWorksOnTheEditorThatOpenedIt)
{
    using Case = TypeParam;
    // Declared before `tab`, so it is destroyed after the logic that was given its address.
    AddCommodityLogic opener;
    Case::setEditor(&opener, {Case::goodsGroup({3, 1}, "1", Case::newRules[0])});
    // Set to an empty list and not left unset: if the tab wrote to this editor, the last check
    // would find a group in it.
    Case::setEditor(this->editor, {});
    typename Case::Logic tab(&opener);
    tab.initData();
    ASSERT_TRUE(waitForEvents([&] { return tab.groups.libraryGroups() != nullptr; }));
    ASSERT_EQ(tab.groups.goodsList.size(), 1);
    EXPECT_EQ(Case::optionNames(tab.groups.goodsList[0]), this->names({3, 1}));
    // Turns 3, 1 into 1, 3, so that what comes back cannot be mistaken for what was put in.
    tab.moveOption(0, 1);
    tab.saveAndback();
    ASSERT_TRUE(Case::editorGroups(&opener));
    EXPECT_EQ(Case::optionNames(Case::editorGroups(&opener)->at(0)), this->names({1, 3}));
    EXPECT_TRUE(Case::editorGroups(this->editor) && Case::editorGroups(this->editor)->isEmpty())
        << "the registered editor is left alone";
}

TYPED_TEST(GoodsOptionsLogicTest, TheGoodsOptionsAreMarkedInTheLibraryAndChosenThere)
{
    using Case = TypeParam;
    auto &l = *this->logic;
    this->openOn({Case::goodsGroup({3, 1}, "1", Case::newRules[0])});
    // A failure inside `openOn` does not end this case, so it is stopped here before the rows are
    // dereferenced.
    ASSERT_TRUE(l.groups.libraryGroups());
    EXPECT_EQ(this->server.requestsTo(QString::fromLatin1(Case::path)).size(), 1) << "opening fetches the library";
    // A reference into the library itself: the marks below change in place, and later checks
    // through `rows` see them without another fetch.
    const auto &rows = *l.groups.libraryEntity->rows;
    EXPECT_EQ(rows[0].selected, QStringLiteral("1"));
    EXPECT_EQ(rows[0].allSelected, QStringLiteral("0"));
    EXPECT_EQ(Case::statuses(l, 0), (QStringList{"1", "-", "1"})) << "matched by the option's key; others keep theirs";
    EXPECT_FALSE(rows[1].selected) << "a group the goods does not use keeps the reply's marks";

    // The index counts options within the library's current group, the first one after opening.
    // Options 1 and 3 are marked already, so tapping option 2 completes the group.
    l.changeSelected(1);
    EXPECT_EQ(rows[0].allSelected, QStringLiteral("1")) << "the last unmarked option completes the group";
    l.changeSelected(0);
    l.changeSelected(1);
    l.changeSelected(2);
    // An option that was marked and then cleared reads "0", not the "-" of one never touched. The
    // group's own marks follow its options: with none left, `selected` is "0" too.
    EXPECT_EQ(Case::statuses(l, 0), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(rows[0].selected, QStringLiteral("0"));
    EXPECT_EQ(rows[0].allSelected, QStringLiteral("0"));

    // The whole-group button, and an empty group that only toasts.
    l.allSelected();
    EXPECT_EQ(Case::statuses(l, 0), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(rows[0].allSelected, QStringLiteral("1"));
    // The button switches: pressed on a complete group, it clears the options again.
    l.allSelected();
    EXPECT_EQ(Case::statuses(l, 0), (QStringList{"0", "0", "0"}));
    l.setLibraryGroupIndex(2);
    l.allSelected();
    // The whole message list is compared, so this also says that none of the steps before it
    // toasted.
    EXPECT_EQ(this->toasts.messages(), QStringList{Messages::text(Case::emptyToast)});
    EXPECT_FALSE(rows[2].selected);

    // A failed fetch keeps the library as it was.
    this->server.setReply(QString::fromLatin1(Case::path), FakeReply::withStatus(500));
    // `waitFor` runs the event loop until the fetch has ended, so the size checked next is the one
    // after the failure.
    QCoro::waitFor(l.fetchApi());
    EXPECT_EQ(l.groups.libraryEntity->rows->size(), 3);
}

TYPED_TEST(GoodsOptionsLogicTest, ALibrarySaveRebuildsInLibraryOrderAndKeepsTheGroupsRules)
{
    using Case = TypeParam;
    auto &l = *this->logic;
    // The goods' group has rules other than a new group's.
    const char *required = Case::newRules[0][0] == '1' ? "0" : "1";
    // Both rules are flipped against `newRules`: the add-on group gets "1" and "0" where a new one
    // has "0" and "1", the practice group the reverse. Were they equal, the checks could not tell
    // kept rules from those of a new group.
    const char *second = Case::newRules[1][0] == '1' ? "0" : "1";
    this->openOn({Case::goodsGroup({3, 1}, required, second)});
    l.setLibraryGroupIndex(1);
    l.changeSelected(0);
    // `save` rebuilds the goods' groups from the library marks: A with options 1 and 3, then B
    // with option 4. The goods' own order 3, 1 is given up here, while the rules of A are carried
    // over.
    l.save();
    ASSERT_EQ(l.groups.goodsList.size(), 2);
    // `kept` and `added` refer into the goods' list, so they are read before the next move or save
    // changes it.
    const auto &kept = l.groups.goodsList[0];
    EXPECT_EQ(Case::optionNames(kept), this->names({1, 3})) << "options in library order";
    EXPECT_EQ(kept.isRequired, QString::fromLatin1(required));
    EXPECT_EQ(Case::secondRule(kept), QString::fromLatin1(second));
    const auto &added = l.groups.goodsList[1];
    EXPECT_EQ(Case::optionNames(added), this->names({4}));
    EXPECT_EQ(added.isRequired, QString::fromLatin1(Case::newRules[0]));
    EXPECT_EQ(Case::secondRule(added), QString::fromLatin1(Case::newRules[1]));
    EXPECT_EQ(Case::editorGroups(this->editor)->size(), 1) << "the editor changes only on save and back";

    // Reorder, then hand over: the editor gets the order shown.
    l.moveOption(0, 1);
    EXPECT_EQ(Case::optionNames(l.groups.goodsList[0]), this->names({3, 1}));
    l.saveAndback();
    ASSERT_EQ(Case::editorGroups(this->editor)->size(), 2);
    EXPECT_EQ(Case::optionNames(Case::editorGroups(this->editor)->at(0)), this->names({3, 1}));

    // Unticking every option of a group and saving drops it.
    l.setLibraryGroupIndex(0);
    l.changeSelected(0);
    // Options 1 and 3 are now off and 2 was never on, so A has nothing left to save. B still has
    // its mark from the earlier step and stays.
    l.changeSelected(2);
    l.save();
    ASSERT_EQ(l.groups.goodsList.size(), 1);
    EXPECT_EQ(Case::optionNames(l.groups.goodsList[0]), this->names({4}));
}

TYPED_TEST(GoodsOptionsLogicTest, RemovingOptionsAndGroupsClearsTheirLibraryMarks)
{
    using Case = TypeParam;
    auto &l = *this->logic;
    // The second group is there so that one remains to become current once A is gone.
    auto other = Case::goodsGroup({4}, "0", "0", "B");
    this->openOn({Case::goodsGroup({1, 2}, "0", "0"), other});
    // Position 0 of the goods' current group is option 1. Its removal clears the mark in the
    // library as well; option 2 stays marked, and option 3, which the goods never had, stays "-".
    l.deleteItem(0);
    ASSERT_EQ(l.groups.goodsList.size(), 2);
    EXPECT_EQ(Case::optionNames(l.groups.goodsList[0]), this->names({2}));
    EXPECT_EQ(Case::statuses(l, 0), (QStringList{"0", "1", "-"}));
    EXPECT_EQ(l.groups.libraryEntity->rows->at(0).allSelected, QStringLiteral("0"));
    EXPECT_EQ(l.groups.libraryEntity->rows->at(0).selected, QStringLiteral("1"));
    // The last option takes its group along; the first group becomes current.
    l.setGoodsGroupIndex(0);
    l.deleteItem(0);
    ASSERT_EQ(l.groups.goodsList.size(), 1);
    EXPECT_EQ(l.groups.goodsGroupIndex, 0);
    // Option 3 read "-" before and reads "0" now: removing the group clears the whole library
    // group, not just the option that was taken out.
    EXPECT_EQ(Case::statuses(l, 0), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(l.groups.libraryEntity->rows->at(0).selected, QStringLiteral("0"));
    // Acts on the current group, which is B by now, and leaves the goods with none.
    l.deleteGroup();
    EXPECT_TRUE(l.groups.goodsList.isEmpty());
    l.saveAndback();
    // Handing over no groups must set an empty list, not leave the editor's old one. The optional
    // is tested first because an unset one must not be dereferenced.
    EXPECT_TRUE(Case::editorGroups(this->editor) && Case::editorGroups(this->editor)->isEmpty());
}

TYPED_TEST(GoodsOptionsLogicTest, RuleSwitchesAndDefaultMarks)
{
    using Case = TypeParam;
    auto &l = *this->logic;
    // Starts with the second rule on and no option marked as default. "5" is a value the required
    // switch does not write itself.
    this->openOn({Case::goodsGroup({1, 2, 3}, "5", "1")});
    l.setIsRequired();
    EXPECT_EQ(l.groups.goodsList[0].isRequired, QStringLiteral("1")) << "a value other than \"1\" counts as \"0\"";
    l.setIsRequired();
    EXPECT_EQ(l.groups.goodsList[0].isRequired, QStringLiteral("0"));

    // With the second rule on, any number of defaults.
    l.toggleDefault(0);
    l.toggleDefault(2);
    EXPECT_EQ(Case::defaults(l.groups.goodsList[0]), (QStringList{"1", "0", "1"}));
    l.switchSecondRule();
    EXPECT_EQ(Case::secondRule(l.groups.goodsList[0]), QStringLiteral("0"));
    EXPECT_EQ(Case::defaults(l.groups.goodsList[0]),
              Case::singleDefault ? QStringList({"0", "0", "0"}) : QStringList({"1", "0", "1"}))
        << "switching practices to single choice with two defaults clears both";
    // With it off, a practice's mark moves; an add-on's simply switches.
    l.toggleDefault(1);
    l.toggleDefault(2);
    // Practices start from 0, 0, 0: the mark goes to option 2, moves to option 3, and the second
    // tap on option 3 leaves it there. Add-ons start from 1, 0, 1 and go to 1, 1, 1, then 1, 1, 0,
    // then back to 1, 1, 1.
    l.toggleDefault(2);
    EXPECT_EQ(Case::defaults(l.groups.goodsList[0]),
              Case::singleDefault ? QStringList({"0", "0", "1"}) : QStringList({"1", "1", "1"}));
    // On and off again. Switching the rule off clears a practice group's defaults when there are
    // two, as above; a lone one must survive the round trip, and add-ons keep their three.
    l.switchSecondRule();
    l.switchSecondRule();
    EXPECT_EQ(Case::defaults(l.groups.goodsList[0]),
              Case::singleDefault ? QStringList({"0", "0", "1"}) : QStringList({"1", "1", "1"}))
        << "one default stays";
    // Leaving without save and back leaves the editor as it was.
    EXPECT_EQ(Case::defaults(Case::editorGroups(this->editor)->at(0)), (QStringList{"0", "0", "0"}));
}

TYPED_TEST(GoodsOptionsLogicTest, CreatingSendsOneRequestATapAndRefreshesTheLibraryAnyway)
{
    using Case = TypeParam;
    auto &l = *this->logic;
    // The goods has no groups, yet the library's current group is still the first one. That is why
    // the option requests below are expected to name "A".
    this->openOn({});
    const QString groupPath = QString::fromLatin1(Case::groupPath);
    const QString optionPath = QString::fromLatin1(Case::optionPath);
    const QString libraryPath = QString::fromLatin1(Case::path);
    // Takes the latest request sent to the path; an empty `Json` stands for none sent.
    const auto bodyOf = [&](const QString &path) {
        const auto sent = this->server.requestsTo(path);
        return sent.isEmpty() ? Json() : Json::parse(sent.last().body.toStdString());
    };
    QSignalSpy created(&l, &GoodsOptionsLogic::created);

    // An empty name is turned away before anything is sent: one toast, and no request on the group
    // path.
    l.createGroup(QString());
    EXPECT_EQ(this->toasts.messages(), QStringList{Messages::text(Case::nameToast)});
    EXPECT_TRUE(this->server.requestsTo(groupPath).isEmpty());

    // A name of one blank is sent as typed; a second tap meanwhile sends nothing more.
    this->server.setReply(groupPath, FakeReply::envelope("00", "ok"));
    // Counted after opening, which fetched the library itself, so that growth past this number
    // shows the refresh that follows the creation.
    const auto fetches = this->server.requestsTo(libraryPath).size();
    l.createGroup(QStringLiteral(" "));
    // Called without returning to the event loop in between, so the first creation is still under
    // way and this one is dropped.
    l.createGroup(QStringLiteral(" "));
    // The signal and the end of `creating()` are both awaited, so the request count below is taken
    // once the creation is over.
    ASSERT_TRUE(waitForEvents([&] { return created.size() == 1 && !l.creating(); }));
    EXPECT_EQ(this->server.requestsTo(groupPath).size(), 1);
    EXPECT_EQ(bodyOf(groupPath)[Case::keys[0]], " ");
    // The refresh is a request of its own and may go out later than the signal, so it gets its own
    // wait.
    EXPECT_TRUE(waitForEvents([&] { return this->server.requestsTo(libraryPath).size() > fetches; }));

    // Options go to the library's current group, their price in fen as text; a refusal keeps the
    // dialog (no `created`) and still refreshes the library.
    struct PriceCase {
        // `typed` is the price as entered in yuan and `sent` the fen expected in the request:
        // "2.5" gives "250" and "12" gives "1200". A lone "." counts as zero, while an empty price
        // stays empty and does not become "0".
        const char *typed;
        const char *sent;
        bool accepted;
    };
    for (const PriceCase &c : {PriceCase{"2.5", "250", true}, PriceCase{".", "0", true}, PriceCase{"", "", true},
                               PriceCase{"12", "1200", false}}) {
        this->server.setReply(optionPath, c.accepted ? FakeReply::envelope("00", "ok") : FakeReply::envelope("E1", "refused"));
        // The spy and the server keep adding up across the rounds, so a round compares with the
        // counts taken just before its own call.
        const auto before = created.size();
        const auto sentBefore = this->server.requestsTo(optionPath).size();
        const auto fetchesBefore = this->server.requestsTo(libraryPath).size();
        l.createOption(QStringLiteral("新"), QString::fromLatin1(c.typed));
        // A refused creation emits no signal, so the wait is for the request and the end of
        // `creating()`, which an accepted and a refused option both reach.
        ASSERT_TRUE(waitForEvents([&] { return this->server.requestsTo(optionPath).size() > sentBefore && !l.creating(); }))
            << c.typed;
        const Json body = bodyOf(optionPath);
        EXPECT_EQ(body[Case::keys[1]], "A") << c.typed;
        EXPECT_EQ(body[Case::keys[2]], "新") << c.typed;
        EXPECT_EQ(body[Case::keys[3]], c.sent) << c.typed;
        EXPECT_EQ(created.size(), before + (c.accepted ? 1 : 0)) << c.typed;
        EXPECT_TRUE(waitForEvents([&] { return this->server.requestsTo(libraryPath).size() > fetchesBefore; })) << c.typed;
    }
}

} // namespace
