// The optional groups being edited: the completeness check rule by rule with its exact toasts, the
// preselection limit, the repeat switch as counts and rows change, importing shared groups, and
// that the caller's groups are never changed by the editor.
#include "module/commodity_manager/add_package/provider/new_package_group_provider.h"

#include "intl/messages.h"
#include "recording_toast_presenter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace package_group_test {

using Group = NewPackageGroupProvider::Group;
using Row = NewPackageGroupProvider::Row;

// The defaults describe an ordinary row: no add price at all, which differs from a price of 0, and
// isDefault "2", meaning not preselected. A case that needs a preselected row passes "1". The name
// is derived from the id, so row "3" is called 菜3, and the last case relies on that to tell rows
// apart.
Row row(const QString &skuId, std::optional<qint64> addPrice = std::nullopt, const char *isDefault = "2")
{
    Row r;
    r.skuId = skuId;
    r.skuName = QStringLiteral("菜") + skuId;
    r.addPrice = addPrice;
    r.isDefault = QString::fromLatin1(isDefault);
    return r;
}

// Ids run from "1" to n, so a case can name a row by its position. With n = 0 the list is empty,
// which is not the same as a group without a list.
QList<Row> rows(int n)
{
    QList<Row> out;
    for (int i = 1; i <= n; ++i)
        out << row(QString::number(i));
    return out;
}

// Builds a group where exactly checkNum rows are to be chosen and repeats are off. Passing
// std::nullopt leaves both the list and its count unset, while an empty list gives a count of 0.
Group fixed(const char *checkNum, std::optional<QList<Row>> skuList, const char *name = "主食")
{
    Group::Named named;
    // The size has to be read before the next line moves the list away.
    named.skuNum = skuList ? std::optional<qint64>(skuList->size()) : std::nullopt;
    named.skuList = std::move(skuList);
    return Group(QString::fromLatin1(checkNum), QStringLiteral("2"), QStringLiteral("1"), QString::fromUtf8(name),
                 std::move(named));
}

// A range is a fixed group with its selection type switched to "2". The least goes into checkNum,
// the same field that holds the exact count of a fixed group, and maxCheckNum holds the most.
Group range(const char *least, const char *most, std::optional<QList<Row>> skuList)
{
    Group g = fixed(least, std::move(skuList));
    g.numSelectionType = QStringLiteral("2");
    g.maxCheckNum = QString::fromLatin1(most);
    return g;
}

// The separator is a parameter because the expected toasts differ in spacing: one space before the
// number for the name and add price rules, two for the count and goods rules. For example, group 1
// without a name gives "[", the word for group, " 1]" and then the message.
QString groupToast(int number, const char *separator, const char *key)
{
    return QStringLiteral("[") + Messages::text("group") + QString::fromLatin1(separator) + QString::number(number)
           + QStringLiteral("]") + Messages::text(key);
}

// No space stands before the number here. In the cases below the three arguments match the group's
// row count, the count or range to choose, and the highest number of preselected rows, so three
// rows with a range of 1 to 2 give "3", "1~2", "2".
QString preselectToast(int number, const QStringList &args)
{
    return QStringLiteral("[") + Messages::text("group") + QString::number(number) + QStringLiteral("]")
           + Messages::text(QStringLiteral("set_default_select_than_max_toast"), args);
}

class NewPackageGroupProviderTest : public ::testing::Test {
protected:
    // The provider is held by reference and is not built anew for each case, so its groups have to
    // be cleared here or the next case in the same process would start with them.
    void TearDown() override { provider.reset(); }
    NewPackageGroupProvider &provider = newPackageGroupNotifierProvider();
    RecordingToastPresenter toasts;
};

// One group and the single toast its check must raise. The expected result of the check follows
// from the toast, so the two can't contradict each other in the table.
struct CompleteCase {
    const char *what;
    Group group;
    QString toast; // empty: the check passes
};

// Each case breaks one rule in an otherwise acceptable group, or sits just on the accepted side of
// a limit. Comparing the whole message list also proves that a failing group raises one toast and
// not several.
TEST_F(NewPackageGroupProviderTest, CompletenessRulesInOrderWithTheirToasts)
{
    Group unnamed = fixed("1", rows(2), "");
    Group noName = fixed("1", rows(2));
    noName.packageSetName.reset();
    Group noCount = fixed("1", rows(2));
    noCount.checkNum.reset();
    // The most is an empty string here, not unset, and must still count as missing.
    Group rangeWithoutMost = range("1", "", rows(3));
    Group notANumber = fixed("x", rows(2));
    QList<Row> priced = rows(2);
    // Add prices are in fen, so 999900 is 9999.00, the highest accepted price. The next list goes
    // one fen over it.
    priced[1].addPrice = 999900;
    QList<Row> tooDear = rows(2);
    tooDear[1].addPrice = 999901;
    QList<Row> negative = rows(2);
    negative[0].addPrice = -1;
    // Three rows marked "1" exceed a limit of 2. The list after it marks only two of its three
    // rows and so just fits.
    QList<Row> threeMarked = {row("1", 0, "1"), row("2", 0, "1"), row("3", 0, "1")};
    QList<Row> twoMarked = {row("1", 0, "1"), row("2", 0, "1"), row("3")};

    // Pairs to keep in mind when changing a limit: a fixed count of 0 fails but a range may start
    // at 0; 9999 passes and 10000 fails, for the most as well as for the count; a range needs its
    // least below its most, so 6~6 fails just like 3~2.
    const std::vector<CompleteCase> cases = {
        {"empty name", unnamed, groupToast(1, " ", "group_name_empty")},
        {"no name", noName, groupToast(1, " ", "group_name_empty")},
        {"no count", noCount, groupToast(1, "  ", "goods_select_num_empty")},
        {"range without most", rangeWithoutMost, groupToast(1, "  ", "goods_select_num_empty")},
        {"fixed count 0", fixed("0", rows(2)), groupToast(1, "  ", "goods_select_num_equal_0")},
        {"count not a number", notANumber, groupToast(1, "  ", "goods_select_num_equal_0")},
        {"range from 0 passes", range("0", "4", rows(4)), {}},
        {"count 10000", fixed("10000", rows(2)), groupToast(1, "  ", "goods_select_num_than_9999")},
        {"most 10000", range("1", "10000", rows(2)), groupToast(1, "  ", "goods_select_num_than_9999")},
        {"count 9999", fixed("9999", rows(2)), {}},
        {"range 6~6", range("6", "6", rows(3)), groupToast(1, "  ", "goods_num_less_than_max")},
        {"range 3~2", range("3", "2", rows(3)), groupToast(1, "  ", "goods_num_less_than_max")},
        {"no rows list", fixed("1", std::nullopt), groupToast(1, "  ", "group_contain_goods_empty")},
        {"empty rows", fixed("1", QList<Row>{}), groupToast(1, "  ", "group_contain_goods_empty")},
        {"fixed 5 with one row", fixed("5", rows(1)), groupToast(1, "  ", "group_contain_goods_2")},
        {"add price 9999.00", fixed("1", priced), {}},
        {"add price 9999.01", fixed("1", tooDear), groupToast(1, " ", "add_price_range_error")},
        {"add price 10000.00", fixed("1", QList<Row>{row("1"), row("2", 1000000)}),
         groupToast(1, " ", "add_price_range_error")},
        {"negative add price", fixed("1", negative), groupToast(1, " ", "add_price_range_error")},
        {"three preselected of 2", fixed("2", threeMarked), preselectToast(1, {"3", "2", "2"})},
        {"two preselected of 2", fixed("2", twoMarked), {}},
        {"range 1~2 with three preselected", range("1", "2", threeMarked), preselectToast(1, {"3", "1~2", "2"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The presenter collects toasts over the whole case, so the ones from the previous table
        // entry must go first.
        toasts.toasts.clear();
        provider.initList(QList<Group>{c.group});
        EXPECT_EQ(provider.isComplete(), c.toast.isEmpty());
        EXPECT_EQ(toasts.messages(), c.toast.isEmpty() ? QStringList{} : QStringList{c.toast});
    }
}

// Covers a fresh editor, several groups and no group at all. Called without a list, initList makes
// one blank group, so a new editor fails the check until it is named.
TEST_F(NewPackageGroupProviderTest, FirstFailingGroupIsNamedAndNoGroupsPass)
{
    provider.initList();
    ASSERT_EQ(provider.state().size(), 1);
    const Group &fresh = provider.state().front();
    // The name is present but empty. An unset name would not compare equal to an empty string.
    EXPECT_EQ(fresh.packageSetName, QString());
    EXPECT_EQ(fresh.checkNum, QStringLiteral("1"));
    EXPECT_EQ(fresh.numSelectionType, QStringLiteral("1"));
    EXPECT_EQ(fresh.isRepeatSelection, QStringLiteral("2"));
    EXPECT_FALSE(fresh.skuList || fresh.skuNum || fresh.maxCheckNum || fresh.packageSetId || fresh.status);
    EXPECT_FALSE(provider.isComplete());
    EXPECT_EQ(toasts.messages(), QStringList{groupToast(1, " ", "group_name_empty")});

    toasts.toasts.clear();
    // The second and third groups both break a rule. Only the second is reported, and its number
    // in the toast counts from 1 although the provider's index for it is 1.
    provider.initList(QList<Group>{fixed("1", rows(2)), fixed("5", rows(1)), fixed("0", rows(2))});
    EXPECT_FALSE(provider.isComplete());
    EXPECT_EQ(toasts.messages(), QStringList{groupToast(2, "  ", "group_contain_goods_2")});

    toasts.toasts.clear();
    // Later groups move down after each removal, so index 0 is removed three times.
    provider.removeGroup(0);
    provider.removeGroup(0);
    provider.removeGroup(0);
    EXPECT_TRUE(provider.isComplete());
    EXPECT_TRUE(toasts.messages().isEmpty());
}

// The limit is the count of a fixed group and the most of a range. Asking changes no row: the mark
// is set only by changeSkuListDefault, so a caller has to ask first and mark afterwards.
TEST_F(NewPackageGroupProviderTest, PreselectionStopsAtTheLimit)
{
    provider.initList(QList<Group>{fixed("2", QList<Row>{row("1", 0, "1"), row("2", 0, "1"), row("3")}),
                                   range("1", "3", QList<Row>{row("1", 0, "1"), row("2", 0, "1"), row("3")})});
    // Two of two places are already taken, so a third mark is refused with a toast.
    EXPECT_FALSE(provider.isCanAddDefault(0));
    EXPECT_EQ(toasts.messages(), QStringList{preselectToast(1, {"3", "2", "2"})});
    EXPECT_TRUE(provider.isCanAddDefault(1));
    // The arguments are group index, new mark and skuId. This takes the last of the three places,
    // so the next question is refused.
    provider.changeSkuListDefault(1, QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_FALSE(provider.isCanAddDefault(1));
    EXPECT_EQ(toasts.messages().last(), preselectToast(2, {"3", "1~3", "3"}));

    // Unmarking needs no test and frees a place.
    provider.changeSkuListDefault(0, QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_EQ(provider.state()[0].skuList->at(0).isDefault, QStringLiteral("2"));
    EXPECT_EQ(provider.state()[0].skuList->at(1).isDefault, QStringLiteral("1"));
    EXPECT_TRUE(provider.isCanAddDefault(0));
}

// left is the number of rows expected after the deletion, and repeat is the expected
// isRepeatSelection, "1" for on and "2" for off.
struct DeleteCase {
    const char *what;
    Group group;
    const char *skuId;
    int left;
    const char *repeat;
};

// Repeats are switched on when fewer rows remain than may be chosen: three rows with a count of 3
// leave two, so "2" becomes "1". A range is measured by its most, so 1~3 with two rows left
// switches as well. A switch that is already on stays on even when enough rows remain.
TEST_F(NewPackageGroupProviderTest, DeletingRowsAdjustsTheRepeatSwitch)
{
    QList<Row> shared = {row("1"), row("7"), row("7"), row("2")};
    Group repeating = fixed("2", rows(3));
    repeating.isRepeatSelection = QStringLiteral("1");
    const std::vector<DeleteCase> cases = {
        {"below the count", fixed("3", rows(3)), "2", 2, "1"},
        {"still enough rows", fixed("2", rows(3)), "2", 2, "2"},
        {"below the most", range("1", "3", rows(3)), "1", 2, "1"},
        {"a shared skuId removes both", fixed("2", shared), "7", 2, "2"},
        {"unknown skuId", fixed("3", rows(3)), "9", 3, "2"},
        {"an allowed repeat stays", repeating, "1", 2, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        provider.initList(QList<Group>{c.group});
        // Watching starts after initList, so only the deletion is counted. It announces once even
        // if no row had that skuId.
        QSignalSpy announced(&provider, &NewPackageGroupProvider::stateChanged);
        provider.deleteSkuList(0, QString::fromLatin1(c.skuId));
        EXPECT_EQ(announced.size(), 1);
        const Group &g = provider.state().front();
        ASSERT_TRUE(g.skuList);
        EXPECT_EQ(g.skuList->size(), c.left);
        EXPECT_EQ(g.skuNum, c.left);
        EXPECT_EQ(g.isRepeatSelection, QString::fromLatin1(c.repeat));
        for (const Row &r : *g.skuList)
            EXPECT_NE(r.skuId, QString::fromLatin1(c.skuId));
    }

    // Deleting from a group that has no list must not create an empty one.
    provider.initList(QList<Group>{fixed("2", std::nullopt)});
    provider.deleteSkuList(0, QStringLiteral("1"));
    EXPECT_FALSE(provider.state().front().skuList);
    EXPECT_FALSE(provider.state().front().skuNum);
}

// Typing, choosing and flipping change the group in place without announcing it, while setSortList
// announces. A card therefore has to read the group again by itself after its own edits.
TEST_F(NewPackageGroupProviderTest, CardEditsFollowTheCountRules)
{
    provider.initList(QList<Group>{fixed("1", std::nullopt)});
    QSignalSpy announced(&provider, &NewPackageGroupProvider::stateChanged);
    Group &g = provider.group(0);

    provider.chooseRange(0);
    EXPECT_EQ(g.numSelectionType, QStringLiteral("2"));
    EXPECT_EQ(g.checkNum, QStringLiteral("1"));
    EXPECT_EQ(g.maxCheckNum, QStringLiteral("2"));
    EXPECT_EQ(g.isRepeatSelection, QStringLiteral("2")); // the choice leaves the switch alone
    EXPECT_TRUE(provider.isRepeatOffered(0));

    // No rows: more than none typed means repeats; one or less means none.
    provider.typeMaxCheckNum(0, QStringLiteral("3"));
    EXPECT_EQ(g.isRepeatSelection, QStringLiteral("1"));
    // The value just typed decides: a least of 1 turns repeats off although 3 was typed as the
    // most before.
    provider.typeCheckNum(0, QStringLiteral("1"));
    EXPECT_EQ(g.isRepeatSelection, QStringLiteral("2"));
    EXPECT_FALSE(provider.flipRepeat(0)); // too few rows to switch it
    EXPECT_EQ(g.isRepeatSelection, QStringLiteral("2"));

    provider.chooseFixedValue(0);
    EXPECT_EQ(g.numSelectionType, QStringLiteral("1"));
    EXPECT_EQ(g.checkNum, QStringLiteral("1"));
    EXPECT_FALSE(g.maxCheckNum);
    EXPECT_FALSE(provider.isRepeatOffered(0));
    EXPECT_EQ(announced.size(), 0);

    provider.setSortList(0, rows(3));
    EXPECT_EQ(announced.size(), 1);
    // The group is fetched again after the rows were replaced, so the checks below don't depend on
    // the earlier reference.
    Group &withRows = provider.group(0);
    provider.typeCheckNum(0, QStringLiteral("2"));
    EXPECT_EQ(withRows.checkNum, QStringLiteral("2"));
    EXPECT_EQ(withRows.isRepeatSelection, QStringLiteral("2"));
    // Three rows are enough for a count of 2, so the user may switch freely. With a count of 4
    // below, repeats are forced on and the flip is refused.
    EXPECT_TRUE(provider.flipRepeat(0));
    EXPECT_EQ(withRows.isRepeatSelection, QStringLiteral("1"));
    EXPECT_TRUE(provider.flipRepeat(0));
    EXPECT_EQ(withRows.isRepeatSelection, QStringLiteral("2"));
    provider.typeCheckNum(0, QStringLiteral("4"));
    EXPECT_EQ(withRows.isRepeatSelection, QStringLiteral("1"));
    EXPECT_FALSE(provider.flipRepeat(0));
    provider.typeCheckNum(0, QString());
    EXPECT_EQ(withRows.checkNum, QString());
    EXPECT_EQ(withRows.isRepeatSelection, QStringLiteral("2"));
}

TEST_F(NewPackageGroupProviderTest, TypedAddPricesBecomeFen)
{
    // Surrounding spaces are ignored, and a lone point or nothing at all gives a price of 0, not
    // an unset price.
    const std::vector<std::pair<const char *, qint64>> cases = {
        {"12.5", 1250}, {"0.01", 1}, {" 3 ", 300}, {"9999.00", 999900}, {".", 0}, {"", 0}};
    // Starting at 700 makes an edit that changed nothing visible, since no case expects that
    // value.
    provider.initList(QList<Group>{fixed("1", QList<Row>{row("1", 700)})});
    for (const auto &[typed, fen] : cases) {
        SCOPED_TRACE(typed);
        provider.typeAddPrice(0, 0, QString::fromLatin1(typed));
        EXPECT_EQ(provider.state()[0].skuList->at(0).addPrice, fen);
    }
}

// An imported range of 1 to 3 becomes a fixed count of 1: the least is kept and the most is
// dropped. Name, rows and repeat switch are carried over.
TEST_F(NewPackageGroupProviderTest, ImportedGroupsAreFixedValueCopiesWithoutServerIds)
{
    Group shared = range("1", "3", rows(2));
    shared.packageSetId = QStringLiteral("S9");
    shared.status = QStringLiteral("1");
    shared.isRepeatSelection = QStringLiteral("1");
    Group bare = fixed("2", std::nullopt, "饮品");
    provider.initList();
    QSignalSpy announced(&provider, &NewPackageGroupProvider::stateChanged);
    provider.addGroupList({shared, bare});
    // Two groups are added with one announcement, behind the blank one made by initList.
    EXPECT_EQ(announced.size(), 1);
    ASSERT_EQ(provider.state().size(), 3);
    const Group &imported = provider.state()[1];
    EXPECT_EQ(imported.numSelectionType, QStringLiteral("1"));
    EXPECT_EQ(imported.checkNum, QStringLiteral("1"));
    EXPECT_EQ(imported.isRepeatSelection, QStringLiteral("1"));
    EXPECT_EQ(imported.packageSetName, QStringLiteral("主食"));
    EXPECT_EQ(imported.skuNum, 2);
    EXPECT_FALSE(imported.maxCheckNum || imported.packageSetId || imported.status);
    ASSERT_TRUE(imported.skuList);
    EXPECT_EQ(imported.skuList->size(), 2);
    const Group &empty = provider.state()[2];
    // The source had no list, and the copy gets an empty one.
    ASSERT_TRUE(empty.skuList);
    EXPECT_TRUE(empty.skuList->isEmpty());
    EXPECT_EQ(empty.packageSetName, QStringLiteral("饮品"));

    provider.addGroup();
    EXPECT_EQ(provider.state().size(), 4);
    // Unlike initList without a list, reset leaves no group at all.
    provider.reset();
    EXPECT_TRUE(provider.state().isEmpty());
}

// QList shares its data between copies until one is written to, so an edit through the provider
// must detach first. The caller's list is const and is compared after edits to the name, a price,
// the count and the rows.
TEST_F(NewPackageGroupProviderTest, EditsNeverReachTheCallersGroups)
{
    const QList<Group> editors = {fixed("2", rows(3))};
    provider.initList(editors);
    provider.changePackageName(QStringLiteral("改名"), 0);
    provider.typeAddPrice(0, 1, QStringLiteral("5"));
    provider.typeCheckNum(0, QStringLiteral("3"));
    QList<Row> sorted = {editors[0].skuList->at(2), editors[0].skuList->at(0)};
    provider.setSortList(0, sorted);
    // Changing the list after handing it over must not show in the provider, which still has 菜3.
    sorted[0].skuName = QStringLiteral("变");
    EXPECT_EQ(editors[0].packageSetName, QStringLiteral("主食"));
    EXPECT_EQ(editors[0].checkNum, QStringLiteral("2"));
    EXPECT_FALSE(editors[0].skuList->at(1).addPrice);
    EXPECT_EQ(provider.state()[0].skuList->at(0).skuName, QStringLiteral("菜3"));
    EXPECT_EQ(provider.state()[0].skuNum, 2);
    EXPECT_EQ(provider.state()[0].packageSetName, QStringLiteral("改名"));
}

} // namespace package_group_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(NewPackageGroupProviderTest);
