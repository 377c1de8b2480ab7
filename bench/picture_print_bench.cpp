// Picture printing per stage: drawing a ticket off screen, then turning the picture into printer
// bytes in the worker pool, for a 40-line kitchen ticket and a 200-line receipt at 80 mm and a
// 40 x 30 label; and the raster conversion of a 560 x 3000 receipt picture alone.
#include "bench_main.h"
#include "print_job_builder.h"
#include "pub/printer/pic/picture_commands.h"
#include "pub/printer/pic/ticket_views.h"

#include <QCoro/QCoroTask>

using namespace PrintJobBuilder;

namespace {

PrintContent ticket(int rows)
{
    QList<QList<ContentList>> out;
    out.append({styled(text(QStringLiteral("后厨总单")), "2", "1", true)});
    out.append({divided(text(QStringLiteral("下单时间"), QStringLiteral("2024-05-01 12:30:00")))});
    while (out.size() < rows - 1) {
        out.append(goodsRow(QStringLiteral("珍珠奶茶 Bubble Milk Tea (large, less ice)"), QStringLiteral("x1"),
                            QStringLiteral("18.00")));
        out.append({text(QStringLiteral("备注"), QStringLiteral("少油少盐，不要香菜"))});
    }
    out.append({element(QStringLiteral("barCode"), QString(), QStringLiteral("K20240501-0042"))});
    return job(out);
}

QImage drawReceipt(const PrintContent &content)
{
    return *ReceiptConstrainedBox(560, std::make_shared<ReceiptTickTempWidget>(content, false)).render();
}

QImage drawLabel()
{
    const PrintContent content = job({{text(QStringLiteral("珍珠奶茶"), QStringLiteral("大杯 少冰 半糖"))},
                                      {text(QStringLiteral("A12")), text(QString(), QStringLiteral("1/3"))},
                                      {element(QStringLiteral("barCode"), QString(), QStringLiteral("L0042"))}});
    return *LabelConstrainedBox(320, 240, std::make_shared<LabelStyleWidget>(content)).render();
}

void convert(const QImage &picture, PrintTypeEnum kind)
{
    PrinterDevice device;
    device.paperWidth = kind == PrintTypeEnum::label ? QStringLiteral("3") : QStringLiteral("2");
    auto bytes = QCoro::waitFor(PrinterCommandTool::generatePrintCmd(
        picture.height(), picture.width(), ImageDecodeTool::createUint8ListWithImage(picture), device, kind));
    benchmark::DoNotOptimize(bytes);
}

void drawKitchenTicket(benchmark::State &state)
{
    const PrintContent content = ticket(40);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawReceipt(content));
}

void encodeKitchenTicket(benchmark::State &state)
{
    const QImage picture = drawReceipt(ticket(40));
    for (auto _ : state)
        convert(picture, PrintTypeEnum::receipt);
    state.SetLabel(QStringLiteral("560 x %1").arg(picture.height()).toStdString());
}

void drawReceipt200(benchmark::State &state)
{
    const PrintContent content = ticket(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawReceipt(content));
}

void encodeReceipt200(benchmark::State &state)
{
    const QImage picture = drawReceipt(ticket(200));
    for (auto _ : state)
        convert(picture, PrintTypeEnum::receipt);
    state.SetLabel(QStringLiteral("560 x %1").arg(picture.height()).toStdString());
}

void drawLabel40x30(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(drawLabel());
}

void encodeLabel40x30(benchmark::State &state)
{
    const QImage picture = drawLabel();
    for (auto _ : state)
        convert(picture, PrintTypeEnum::label);
}

void convert560x3000(benchmark::State &state)
{
    QImage picture(560, 3000, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    for (int y = 0; y < 3000; y += 7)
        for (int x = y % 560; x < 560; x += 3)
            picture.setPixelColor(x, y, Qt::black);
    for (auto _ : state)
        convert(picture, PrintTypeEnum::receipt);
}

} // namespace

BENCHMARK(drawKitchenTicket)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeKitchenTicket)->Unit(benchmark::kMillisecond);
BENCHMARK(drawReceipt200)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeReceipt200)->Unit(benchmark::kMillisecond);
BENCHMARK(drawLabel40x30)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeLabel40x30)->Unit(benchmark::kMillisecond);
BENCHMARK(convert560x3000)->Unit(benchmark::kMillisecond);
namespace {
// A ticket drawn and turned into printer bytes, the two stages one after the other.
BenchTarget printedWithin(const char *what, const char *draw, const char *encode)
{
    return {what, "ms", [=](const BenchFigures &f) { return (f.seconds(draw) + f.seconds(encode)) * 1e3; }, 250};
}
} // namespace

// Targets: a cashier expects the ticket to start printing at once after the payment or the order;
// drawn and converted within a quarter of a second it shows no wait at the counter.
CASHIER_GUI_BENCHMARK_MAIN(printedWithin("40-line kitchen ticket drawn and encoded", "drawKitchenTicket", "encodeKitchenTicket"),
                           printedWithin("200-line receipt drawn and encoded", "drawReceipt200", "encodeReceipt200"),
                           printedWithin("40 x 30 label drawn and encoded", "drawLabel40x30", "encodeLabel40x30"),
                           caseTimeTarget("560 x 3000 receipt picture converted", "convert560x3000", "ms", 250));
