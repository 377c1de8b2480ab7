// The goods editor's stock dialog on the dialog stage: a specification without a stock opens
// unlimited, limited settings go back to the editor's specification list in the editor's codes,
// a stored stock reopens with its decimal point, and the confirm checks stop a missing stock.

#include "dialog_stage_fixture.h"

#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_commodity/specifications/add_specifications_logic.h"
#include "module/commodity_manager/add_commodity/stock_edit_dialog_hooks.h"
#include "module/sell_celar/stock_edit/stock_edit_logic.h"

namespace {

class StockEditDialogTest : public FeatureStageTest {
protected:
    StockEditDialogTest() : FeatureStageTest("sell_celar") {}
    // The editor of "奶茶" with one specification in its list, as the list opens the dialog.
    AddSpecificationsLogic *editorWith(const RequestSaleProperty &spec)
    {
        editor.state().name = QStringLiteral("奶茶");
        specs.goodsSalePropertList = {spec};
        return &specs;
    }
    // The goods editor and its variants editor, as their dialogs hold them.
    AddCommodityLogic editor;
    AddSpecificationsLogic specs{&editor};
    void open(const RequestSaleProperty &spec, bool showPropertyName = false)
    {
        // As the variants list opens it, through the entry the sold-out feature installs.
        StockEditSpecification specification;
        specification.showPropertyName = showPropertyName;
        specification.property = QString::fromStdString(spec.toJson().dump());
        specification.specificationsType = QStringLiteral("list");
        specification.editor = &editor;
        specification.specs = &specs;
        stock_edit_dialog_out::openStockEdit(specification);
        ASSERT_TRUE(shown("stockEditNewDialog"));
        harness->processEvents();
    }
    // The open dialog's own controller.
    StockEditLogic *logic() const
    {
        QQuickItem *view = harness->find(QStringLiteral("stockEditNewDialog"));
        return view ? qobject_cast<StockEditLogic *>(view->property("logic").value<QObject *>()) : nullptr;
    }
    void keys(const char *typed)
    {
        for (const char *k = typed; *k; ++k)
            tap(*k == '<' ? "numKey_del" : QStringLiteral("numKey_%1").arg(QLatin1Char(*k)).toLatin1().constData());
    }
};

} // namespace

TEST_F(StockEditDialogTest, ANewSpecificationOpensUnlimitedAndLimitedByCycleGoesBackInTheEditorsCodes)
{
    load();
    AddSpecificationsLogic *specs = editorWith(RequestSaleProperty(0));
    RequestSaleProperty spec(0);
    spec.propertyName = QStringLiteral("大杯");
    open(spec, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(logic(), nullptr);
    EXPECT_EQ(textOf("stockEditTitle"), QStringLiteral("奶茶(大杯)"));
    EXPECT_FALSE(logic()->isLimitStock());
    EXPECT_FALSE(harness->find(QStringLiteral("sellClearModeCycle"))->isVisible()) << "unlimited: no mode";

    tap("stockEditLimited");
    EXPECT_TRUE(logic()->isCycle()) << "a specification without a mode opens by cycle";
    EXPECT_EQ(logic()->latestAutoLoadNum(), QStringLiteral("10000"));
    EXPECT_EQ(logic()->autoLoadTime(), QStringLiteral("05:00:00"));
    EXPECT_EQ(logic()->releasePattern(), QStringLiteral("yyyy年-M月-d日    EEE,H时"));
    tap("sellClearTodayStock");
    keys("7");
    tap("sellClearDailyLimit");
    tap("sellClearDailyLimit");
    keys("<<<");
    EXPECT_EQ(logic()->latestStockNum(), QStringLiteral("7"));
    EXPECT_EQ(logic()->latestAutoLoadNum(), QStringLiteral("10"));
    snapshotIn("module/sell_celar", "stock_edit_limited", "zh", "CN");
    tap("stockEditConfirm");
    ASSERT_TRUE(gone("stockEditNewDialog"));
    const RequestSaleProperty &saved = specs->selected();
    EXPECT_EQ(saved.isAutoLoad, 1);
    ASSERT_TRUE(saved.latestStockNum && saved.latestAutoLoadNum);
    EXPECT_EQ(entity::numberToDouble(*saved.latestStockNum), 7.0);
    EXPECT_EQ(entity::numberToDouble(*saved.latestAutoLoadNum), 10.0);
    EXPECT_EQ(saved.autoLoadTime, QStringLiteral("05:00:00"));
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing goes to the server";
}

TEST_F(StockEditDialogTest, AStoredStockReopensWithItsPointAndAMissingStockIsRefused)
{
    load();
    RequestSaleProperty spec(0);
    spec.latestStockNum = entity::Number(8.0);
    spec.isAutoLoad = 0;
    AddSpecificationsLogic *specs = editorWith(spec);
    open(spec);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(logic()->isLimitStock());
    EXPECT_TRUE(logic()->isTotal());
    EXPECT_EQ(textOf("sellClearTotalStockText"), QStringLiteral("8.0"));

    // The keypad never empties a stock (backspace leaves "0"); a state without one is stopped.
    const_cast<SellClearDetailState &>(logic()->state()).latestStockNum.reset();
    EXPECT_FALSE(logic()->confirm());
    EXPECT_EQ(toastTexts().last(), Messages::text("commodity_inputResidueStock"));
    EXPECT_TRUE(shown("stockEditNewDialog"));

    // Back to unlimited: the mode 0 and no stock.
    tap("stockEditUnlimited");
    tap("stockEditConfirm");
    ASSERT_TRUE(gone("stockEditNewDialog"));
    EXPECT_EQ(specs->selected().isAutoLoad, 0);
    EXPECT_FALSE(specs->selected().latestStockNum.has_value());
}

TEST_F(StockEditDialogTest, TheLimitedDialogInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        load(lang, country);
        RequestSaleProperty spec(0);
        spec.latestStockNum = entity::Number(qint64(5));
        spec.isAutoLoad = 0;
        spec.isRegularReleaseStock = QStringLiteral("1");
        spec.packageStrList = QStringList{QStringLiteral("双人套餐")};
        editorWith(spec);
        open(spec);
        ASSERT_FALSE(HasFatalFailure());
        tap("sellClearTotalStock");
        snapshotIn("module/sell_celar", "stock_edit_total", lang, country);
        tap("stockEditClose");
        ASSERT_TRUE(gone("stockEditNewDialog"));
    }
}

// The limited dialog by cycle as the English cashier sees it, in the state of the Chinese picture
// of the first case.
TEST_F(StockEditDialogTest, TheCycleModeInEnglish)
{
    load("en", "US");
    editorWith(RequestSaleProperty(0));
    RequestSaleProperty spec(0);
    spec.propertyName = QStringLiteral("Large");
    open(spec, true);
    ASSERT_FALSE(HasFatalFailure());
    tap("stockEditLimited");
    ASSERT_TRUE(logic()->isCycle());
    tap("sellClearTodayStock");
    keys("7");
    tap("sellClearDailyLimit");
    tap("sellClearDailyLimit");
    keys("<<<");
    EXPECT_EQ(logic()->latestAutoLoadNum(), QStringLiteral("10"));
    snapshotIn("module/sell_celar", "stock_edit_limited", "en", "US");
    tap("stockEditClose");
    ASSERT_TRUE(gone("stockEditNewDialog"));
}
