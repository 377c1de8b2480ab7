// The group editor's cards and edits over the program's one list of groups being edited: what a
// new card shows, the select type and count edits with their redraws, the add-on price as typed
// and shown again, a row's drop at a gap, the preselect limit, and completing or dismissing.
#include "module/commodity_manager/add_package/group_editor/new_package_group_editor.h"

#include "recording_toast_presenter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace package_group_editor_test {

using Row = NewPackageGroupEditor::Row;

// The name repeats the id to keep the cases short, and isDefault "2" makes the row start unticked;
// a ticked one carries "1" in the set-meal data.
Row row(const char *skuId)
{
    Row r;
    r.skuId = QString::fromLatin1(skuId);
    r.skuName = QString::fromLatin1(skuId);
    r.isDefault = QStringLiteral("2");
    return r;
}

QStringList idsOf(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.skuId.value_or(QString());
    return out;
}

// The editor and its list of groups are shared by the whole process. Opening with an empty
// QVariant starts each test with one new card, and dismissing empties the list again, so no group
// leaks into the next test.
class NewPackageGroupEditorTest : public ::testing::Test {
protected:
    // No set-meal editor: what completes goes nowhere (the set-meal flow test follows it there).
    void SetUp() override { editor.open(QVariant(), nullptr); }
    void TearDown() override { editor.dismiss(); }
    // Writes to the shared list directly, not through the editor. Even an empty list counts as a
    // goods list, which gives the card its table.
    void giveRows(int group, const QList<Row> &rows) { newPackageGroupNotifierProvider().setSortList(group, rows); }

    NewPackageGroupEditor &editor = NewPackageGroupEditor::instance();
    RecordingToastPresenter toasts;
};

TEST_F(NewPackageGroupEditorTest, ANewCardIsAFixedOneOfOneWithoutTableOrRepeatRow)
{
    ASSERT_EQ(editor.groupCount(), 1);
    const QVariantMap card = editor.card(0);
    EXPECT_EQ(card.value("name").toString(), QString());
    EXPECT_EQ(card.value("typeKey").toString(), QStringLiteral("select_by_fixed_value"));
    EXPECT_EQ(card.value("checkNum").toString(), QStringLiteral("1"));
    EXPECT_EQ(card.value("rowCount").toInt(), 0) << "a group without a goods list counts none";
    EXPECT_FALSE(card.value("repeatShown").toBool());
    EXPECT_FALSE(card.value("hasTable").toBool());
    EXPECT_TRUE(editor.card(5).isEmpty()) << "no card past the end";

    giveRows(0, {});
    EXPECT_EQ(editor.card(0).value("rowCount").toInt(), 0) << "an empty list counts 0";
    EXPECT_TRUE(editor.card(0).value("hasTable").toBool());
}

TEST_F(NewPackageGroupEditorTest, CardEditsRedrawTheirCardOnlyAndNameEditsNothing)
{
    // The edits go to the second card, so a signal with index 1 cannot be mistaken for a default
    // 0. The spies come after the add, which keeps its own redraw out of the counts.
    editor.addGroup();
    QSignalSpy all(&editor, &NewPackageGroupEditor::stateChanged);
    QSignalSpy one(&editor, &NewPackageGroupEditor::cardChanged);

    editor.chooseType(1, true);
    QVariantMap card = editor.card(1);
    EXPECT_EQ(card.value("typeKey").toString(), QStringLiteral("select_by_range"));
    EXPECT_EQ(card.value("maxCheckNum").toString(), QStringLiteral("2"));
    EXPECT_TRUE(card.value("repeatShown").toBool()) << "a range up to 2 offers the repeat switch";
    // The last argument picks the upper bound of the range. Choosing the fixed type afterwards
    // clears that bound, so the 3 does not linger.
    editor.typeCount(1, QStringLiteral("3"), true);
    EXPECT_EQ(editor.card(1).value("maxCheckNum").toString(), QStringLiteral("3"));
    editor.chooseType(1, false);
    EXPECT_EQ(editor.card(1).value("maxCheckNum").toString(), QString());
    EXPECT_FALSE(editor.card(1).value("repeatShown").toBool());
    editor.changeName(1, QStringLiteral("饮品"));
    EXPECT_EQ(editor.card(1).value("name").toString(), QStringLiteral("饮品"));

    EXPECT_EQ(all.size(), 0);
    // Three redraws for four edits: two changes of type and one of the count. Changing the name
    // stores it without a signal.
    ASSERT_EQ(one.size(), 3);
    for (const auto &args : one)
        EXPECT_EQ(args.at(0).toInt(), 1);
    editor.removeGroup(7);
    editor.chooseType(7, true);
    EXPECT_EQ(all.size() + one.size(), 3) << "edits of a card that is not there change nothing";
}

TEST_F(NewPackageGroupEditorTest, TheAddPriceIsStoredInFenAndShownWithTwoDecimals)
{
    giveRows(0, {row("A"), row("B")});
    struct Case {
        const char *typed;
        qint64 stored;
        const char *shown;
    };
    // "12.5" is stored as 1250 and comes back as "12.50". An empty text and a lone point both
    // store 0, and 0 is shown as an empty field, not as "0.00".
    for (const Case &c : {Case{"12.5", 1250, "12.50"}, Case{"0.05", 5, "0.05"}, Case{"3", 300, "3.00"},
                          Case{"", 0, ""}, Case{".", 0, ""}}) {
        editor.typeAddPrice(0, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(newPackageGroupNotifierProvider().state()[0].skuList->at(1).addPrice, c.stored) << c.typed;
        EXPECT_EQ(editor.card(0).value("rows").toList().at(1).toMap().value("price").toString(),
                  QString::fromLatin1(c.shown))
            << c.typed;
    }
    // The first argument is the text before the edit, the second the text after it. A letter is
    // taken out of the new text, and a third decimal is not let in.
    EXPECT_EQ(editor.filterAmount(QStringLiteral("12.5"), QStringLiteral("12.5a5"), 6).value("text").toString(),
              QStringLiteral("12.55")) << "letters dropped";
    EXPECT_EQ(editor.filterAmount(QStringLiteral("12.55"), QStringLiteral("12.555"), 6).value("text").toString(),
              QStringLiteral("12.55"));
}

TEST_F(NewPackageGroupEditorTest, ADroppedRowLandsBeforeTheGapItIsOver)
{
    const QList<Row> three{row("A"), row("B"), row("C")};
    struct Case {
        int from;
        int gap;
        QStringList order;
    };
    // Gap n lies before row n, counted before the dragged row is taken out. From 0 to gap 2, A
    // leaves B and C and lands between them. Row 1 has gaps 1 and 2 on its two sides, so both keep
    // the order. Gap 9 counts as the end, and a row that does not exist moves nothing.
    for (const Case &c : {Case{0, 2, {"B", "A", "C"}}, Case{2, 0, {"C", "A", "B"}}, Case{0, 3, {"B", "C", "A"}},
                          Case{1, 1, {"A", "B", "C"}}, Case{1, 2, {"A", "B", "C"}}, Case{0, 9, {"B", "C", "A"}},
                          Case{5, 0, {"A", "B", "C"}}})
        EXPECT_EQ(idsOf(NewPackageGroupEditor::dropped(three, c.from, c.gap)), c.order) << c.from << "→" << c.gap;

    giveRows(0, three);
    QSignalSpy all(&editor, &NewPackageGroupEditor::stateChanged);
    editor.dropRow(0, 2, 0);
    EXPECT_EQ(idsOf(*newPackageGroupNotifierProvider().state()[0].skuList), QStringList({"C", "A", "B"}));
    EXPECT_EQ(all.size(), 1) << "a new order is announced";
}

TEST_F(NewPackageGroupEditorTest, PreselectionIsRefusedPastTheCountAndDeletionTakesTheRowsId)
{
    giveRows(0, {row("A"), row("B"), row("C")});
    editor.togglePreselect(0, 0);
    EXPECT_TRUE(editor.card(0).value("rows").toList().at(0).toMap().value("preselected").toBool());
    // The new card's count is 1 and A has already used it, so B stays unticked and a toast says
    // why. Unticking A afterwards adds no second toast.
    editor.togglePreselect(0, 1);
    EXPECT_FALSE(editor.card(0).value("rows").toList().at(1).toMap().value("preselected").toBool())
        << "a fixed group of one takes one preselection";
    ASSERT_EQ(toasts.toasts.size(), 1u);
    editor.togglePreselect(0, 0);
    EXPECT_FALSE(editor.card(0).value("rows").toList().at(0).toMap().value("preselected").toBool())
        << "unticking is always allowed";
    EXPECT_EQ(toasts.toasts.size(), 1u);

    editor.deleteRow(0, 1);
    EXPECT_EQ(idsOf(*newPackageGroupNotifierProvider().state()[0].skuList), QStringList({"A", "C"}));
}

TEST_F(NewPackageGroupEditorTest, CompletingOrDismissingLeavesTheListEmpty)
{
    editor.changeName(0, QStringLiteral("主食"));
    // The group has a name but no goods list. The failed call must leave the list as it was, so
    // the user can go on editing.
    EXPECT_FALSE(editor.complete()) << "a group without goods fails";
    EXPECT_EQ(editor.groupCount(), 1) << "a failed completion keeps every entry";
    EXPECT_EQ(editor.card(0).value("name").toString(), QStringLiteral("主食"));

    editor.removeGroup(0);
    EXPECT_TRUE(editor.complete()) << "no groups at all completes";
    EXPECT_EQ(editor.groupCount(), 0);

    // A stored list comes in as JSON text and replaces the single new card. The entry has no goods
    // list, which opening accepts although completing would refuse it.
    editor.open(QStringLiteral(R"([{"packageSetName":"饮品","checkNum":"1","numSelectionType":"1"}])"), nullptr);
    ASSERT_EQ(editor.groupCount(), 1);
    EXPECT_EQ(editor.card(0).value("name").toString(), QStringLiteral("饮品"));
    editor.dismiss();
    EXPECT_EQ(editor.groupCount(), 0);
}

} // namespace package_group_editor_test
