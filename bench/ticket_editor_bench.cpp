// The template editor's edits against a preview of 200 goods lines (five elements each, a remark
// under every other line) and the fee block.
//
// BM_GoodsNameSizeChange: a size change of the goods name, which reaches every goods line.
// BM_HideAndShowFeeDetail: hiding and showing the fee detail with its four totals.
// Targets: each edit well within one 16 ms frame.
#include "bench_main.h"
#include "bench_targets.h"
#include "module/ticket_template/ticket_manager_logic.h"

#include <benchmark/benchmark.h>

namespace ticket_editor_bench {

// One name serves as both column and element name, and every caller here leaves status at "1". The
// type "2" and size "0" match what previewElement gives the preview side.
ConfigList element(const char *column, const char *status = "1")
{
    ConfigList c;
    c.columnName = QString::fromLatin1(column);
    c.elementName = QString::fromLatin1(column);
    c.elementType = QStringLiteral("2");
    c.status = QString::fromLatin1(status);
    c.fontSize = QStringLiteral("0");
    c.fontSizeModify = true;
    c.columnDelete = true;
    return c;
}

ContentList previewElement(const char *column, const QString &caption)
{
    ContentList e;
    e.columnName = QString::fromLatin1(column);
    e.elementName = caption;
    e.elementType = QStringLiteral("2");
    e.fontSize = QStringLiteral("0");
    return e;
}

// Both benchmarks call this once before their timed loop, so building the data is not measured. It
// opens the template first and then the preview, whose rows use the column names listed in the
// template.
void openLargeTemplate(TicketManagerLogic &logic)
{
    TicketContentDetail goods;
    goods.configGroupId = entity::Number(qint64(2));
    QList<ConfigList> list;
    // The order counts: feeDetail is the seventh name, so it sits at index 6, which
    // BM_HideAndShowFeeDetail passes as a number. Inserting a name before it means changing that
    // index too.
    for (const char *column : {"skuName", "skuNum", "goodsPrice", "subtotal", "goodsAmount", "skuRemark", "feeDetail",
                               "oriGoodsFeeTotal", "packageFeeTotal", "serviceFeeTotal", "taxFeeTotal"})
        list << element(column);
    goods.configList = list;
    // The list holds a single group, so its index is 0 in the calls that address an entry by group
    // and position.
    logic.openTemplate(QStringLiteral("12345602"), {goods});
    QList<TicketManagerLogic::PreviewRow> rows;
    for (int i = 0; i < 200; ++i) {
        const QString n = QString::number(i);
        rows << TicketManagerLogic::PreviewRow{previewElement("skuName", QStringLiteral("Goods ") + n),
                                               previewElement("skuNum", QStringLiteral("1")),
                                               previewElement("goodsPrice", QStringLiteral("12.00")),
                                               previewElement("subtotal", QStringLiteral("12.00")),
                                               previewElement("goodsAmount", QStringLiteral("12.00"))};
        // Even i from 0 to 198 adds a remark, which makes 100 remark rows beside the 200 goods
        // rows.
        if (i % 2 == 0)
            rows << TicketManagerLogic::PreviewRow{previewElement("skuRemark", QStringLiteral("Less spicy"))};
    }
    // One title row and four totals close the preview: 200 + 100 + 5 = 305 rows, holding 1000 +
    // 100 + 5 = 1105 elements.
    rows << TicketManagerLogic::PreviewRow{previewElement("feeDetail", QStringLiteral("Fee detail"))};
    for (const char *fee : {"oriGoodsFeeTotal", "packageFeeTotal", "serviceFeeTotal", "taxFeeTotal"})
        rows << TicketManagerLogic::PreviewRow{previewElement(fee, QStringLiteral("0.00"))};
    logic.openPreview(rows);
}

void BM_GoodsNameSizeChange(benchmark::State &state)
{
    TicketManagerLogic logic;
    openLargeTemplate(logic);
    // The column is chosen outside the loop, so only the size change is timed.
    logic.changeCurColumnsName(QStringLiteral("skuName"), QStringLiteral("2"));
    // The counter makes the sizes alternate: pass 1 asks for "2", pass 2 for "0", pass 3 for "2".
    // As the elements start at "0", each pass asks for a size other than the current one.
    int k = 0;
    for (auto _ : state)
        logic.changeCurPrinterItemFontSize((++k % 2) ? QStringLiteral("2") : QStringLiteral("0"));
}
BENCHMARK(BM_GoodsNameSizeChange)->Unit(benchmark::kMicrosecond);

void BM_HideAndShowFeeDetail(benchmark::State &state)
{
    TicketManagerLogic logic;
    openLargeTemplate(logic);
    for (auto _ : state) {
        // One pass times choosing entry 6 of group 0, deleting it and activating it again, so the
        // target covers all three calls together.
        logic.changeConfigList(0, 6);
        logic.deletePrinterItem();
        logic.activeConfig(0, 6);
    }
}
BENCHMARK(BM_HideAndShowFeeDetail)->Unit(benchmark::kMicrosecond);

} // namespace ticket_editor_bench

// The limits are in ms although the cases report in microseconds, so 16 compares with 16000 in
// their output. The second argument repeats the benchmark function's name and has to follow a
// rename.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("template editor: goods-name size over 200 goods lines", "BM_GoodsNameSizeChange", "ms", 16),
                          caseTimeTarget("template editor: fee detail hidden and shown again", "BM_HideAndShowFeeDetail", "ms", 16))
