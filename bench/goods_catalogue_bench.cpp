// A shop's whole catalogue at supermarket scale, measured side by side in one run:
// - BM_ReadAndCacheCatalogue: a goods-details reply of 20,000 and 100,000 SKUs (4 per goods, each
//   goods with a property list, methods and add-ons) read through the pipeline's JSON reader and the
//   generic record reader into the goods cache. Target: at most half the time of
//   BM_PlainNlohmannParse of the same text; peak memory (peak_MB, the process's high-water mark
//   after the case) at most 100 MB at 20k and 300 MB at 100k.
// - BM_BarcodeLookUp: a scanner's look-ups in the 100k cache (hit, shared code, no match). Target:
//   at most 5 us each.
// - BM_ReceiptWithInvoiceQr: a 40-line receipt with an invoice QR code, against the same bit image
//   drawn pixel by pixel as before (BM_ReceiptWithInvoiceQrPerPixel). Target: at least 3x faster.
// Run the 20k case first on its own for its memory figure:
//   goods_catalogue_bench --benchmark_filter='ReadAndCache.*/20000'
#include "print_job_builder.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/printer/printer_utils.h"
#include "pub/service/cache_service.h"
#include "utils/json_guard.h"

#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace {

std::string quoted(const std::string &text) { return "\"" + text + "\""; }

std::string barcodeOf(int sku) { return "69" + std::to_string(10000000 + sku); }

// One goods of the reply: four SKUs (sizes), a property with their values, two methods, an add-on group.
void appendGoods(std::string &out, int spu)
{
    const std::string spuId = "SPU" + std::to_string(spu);
    out += R"({"spuId":)" + quoted(spuId) + R"(,"spuName":"商品 Goods )" + std::to_string(spu)
         + R"(","merchId":"M1","groupId":"G)" + std::to_string(spu % 40)
         + R"(","spuType":"0","status":"1","unitName":"份","sortNum":)" + std::to_string(spu)
         + R"(,"spuPinyinCode":"SP","spuImageUrl":"https://img.example/goods/)" + std::to_string(spu)
         + R"(.png","isVariablePrice":"0","taxRate":"0.06","skuList":[)";
    for (int k = 0; k < 4; ++k) {
        const int sku = spu * 4 + k;
        // Every 1000th goods shares one code over its SKUs, as weighed goods of one PLU do.
        const std::string code = spu % 1000 == 0 ? std::string("6900000000000") : barcodeOf(sku);
        out += (k ? "," : "") + std::string(R"({"skuId":"SKU)") + std::to_string(sku) + R"(","spuId":)" + quoted(spuId)
             + R"(,"skuName":"规格 Size )" + std::to_string(k) + R"(","salePrice":)" + std::to_string(1200 + k * 100)
             + R"(,"vipPrice":1100,"isDefault":")" + (k ? "0" : "1") + R"(","status":"1","latestStockNum":25,)"
             + R"("skuBarcode":)" + quoted(code) + R"(,"marketingTags":["新品"],"skuPropertyList":[{"isDefault":"1","propId":"P1","propValue":"大"}]})";
    }
    out += R"(],"spuPropertyList":[{"propId":"P1","propName":"规格","propType":"1","sortNum":1,"spuId":)" + quoted(spuId)
         + R"(,"spuPropertyValueList":[)";
    for (int k = 0; k < 4; ++k)
        out += (k ? "," : "") + std::string(R"({"propId":"P1","propValue":"V)") + std::to_string(k)
             + R"(","propPrice":0,"isDefault":")" + (k ? "0" : "1") + R"(","valueId":"V)" + std::to_string(k) + R"("})";
    out += R"(]}],"spuMethodList":[{"methodGroupId":"MG1","methodGroupName":"辣度","selectType":"1","isRequired":"0",)"
           R"("methodLists":[{"methodId":"m1","methodName":"微辣","methodPrice":0},{"methodId":"m2","methodName":"特辣","methodPrice":100}]}],)"
           R"("spuAttachList":[{"attachGroupId":"AG1","attachGroupName":"加料","isRequired":"0","attachVos":[)"
           R"({"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":"0"},{"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}]}]})";
}

const std::string &catalogueReply(int skuCount)
{
    static std::map<int, std::string> replies;
    std::string &out = replies[skuCount];
    if (out.empty()) {
        out = R"({"retCode":"00","retMsg":"成功","data":[)";
        for (int spu = 0; spu < skuCount / 4; ++spu) {
            if (spu)
                out += ',';
            appendGoods(out, spu);
        }
        out += "]}";
    }
    return out;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The reply read as the program reads it and every detail put into the goods cache.
qsizetype readAndCache(const std::string &text)
{
    CacheService &cache = CacheService::instance();
    cache.clear();
    const entity::Json reply = JsonGuard::parse(text);
    const entity::Json &list = reply.at("data");
    for (const entity::Json &item : list) {
        auto detail = GoodsSpuEntityDetail::fromJson(item);
        if (!detail || !detail->spuId)
            return -1;
        const QString spuId = *detail->spuId;
        cache.addGoodsDetailByMap(spuId, std::move(*detail));
    }
    return cache.skuCount();
}

void BM_ReadAndCacheCatalogue(benchmark::State &state)
{
    const std::string &text = catalogueReply(int(state.range(0)));
    for (auto _ : state) {
        const qsizetype skus = readAndCache(text);
        if (skus != state.range(0)) {
            state.SkipWithError("the catalogue was not read whole");
            return;
        }
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
    CacheService::instance().clear();
}
BENCHMARK(BM_ReadAndCacheCatalogue)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlainNlohmannParse(benchmark::State &state)
{
    const std::string &text = catalogueReply(int(state.range(0)));
    for (auto _ : state) {
        nlohmann::json plain = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(plain);
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PlainNlohmannParse)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BarcodeLookUp(benchmark::State &state)
{
    readAndCache(catalogueReply(100000));
    CacheService &cache = CacheService::instance();
    const QString codes[] = {QString::fromStdString(barcodeOf(4 * 12345 + 2)), QStringLiteral("6900000000000"),
                             QStringLiteral("no-such-code"), QString::fromStdString(barcodeOf(99999))};
    (void)cache.getSkuByBarcode(codes[0]); // the index is built by the first look-up after a fill
    qsizetype i = 0;
    for (auto _ : state) {
        const QString &code = codes[i++ % 4];
        benchmark::DoNotOptimize(cache.getSkuByBarcode(code));
        benchmark::DoNotOptimize(cache.getSpuIdBySkuBarcode(code));
    }
    state.SetLabel("100k SKUs, a pair of look-ups per iteration");
    cache.clear();
}
BENCHMARK(BM_BarcodeLookUp)->Unit(benchmark::kMicrosecond);

using namespace PrintJobBuilder;

const QString invoiceUrl = QStringLiteral("https://invoice.example/q/202405010042?sign=ab12cd34");

PrintContent fortyLineReceipt(bool withQr = true)
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("Ombrix 超市 Supermarket")), "2", "1", true)});
    rows.append({divided(text(QStringLiteral("订单号"), QStringLiteral("202405010042")))});
    while (rows.size() < 38)
        rows.append(goodsRow(QStringLiteral("农夫山泉 550ml"), QStringLiteral("x2"), QStringLiteral("4.00")));
    rows.append({text(QStringLiteral("合计 Total"), QStringLiteral("￥144.00"))});
    if (withQr)
        rows.append({element(QStringLiteral("electronicInvoiceUrl"), QString(), invoiceUrl)});
    return job(rows);
}

void BM_ReceiptWithInvoiceQr(benchmark::State &state)
{
    const PrintContent ticket = fortyLineReceipt();
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(ticket, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("40 lines, 80 mm, invoice QR");
}
BENCHMARK(BM_ReceiptWithInvoiceQr)->Unit(benchmark::kMicrosecond);

// The bit image as it was drawn before: a pixel read and a list entry per dot, packed afterwards.
QByteArray perPixelImage(const QImage &picture)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const int rotatedWidth = src.height();
    const int rotatedHeight = src.width();
    const int widened = rotatedWidth + 24 - (rotatedWidth % 24);
    QByteArray out;
    for (int sliceX = 0; sliceX < widened; sliceX += 24) {
        QList<int> values;
        values.reserve(24 * rotatedHeight);
        for (int y = 0; y < rotatedHeight; ++y)
            for (int x = sliceX; x < sliceX + 24; ++x) {
                if (x >= rotatedWidth) {
                    values.append(0);
                    continue;
                }
                const QRgb p = src.pixel(y, x);
                values.append(qGray(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)));
            }
        for (qsizetype i = 0; i < values.size(); i += 8) {
            int b = 0;
            for (int j = 0; j < 8; ++j)
                b = (b << 1) | (i + j < values.size() && values.at(i + j) > 127 ? 1 : 0);
            out.append(char(b));
        }
    }
    return out;
}

void BM_ReceiptWithInvoiceQrPerPixel(benchmark::State &state)
{
    // The receipt's text lines as today plus the QR code drawn the old way: the same work as the
    // receipt before the bit image was packed from scan lines.
    const PrintContent textOnly = fortyLineReceipt(false);
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(textOnly, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(perPixelImage(*PrinterUtils::generateImage(invoiceUrl, 220)));
    }
    state.SetLabel("40 lines, 80 mm, invoice QR drawn per pixel");
}
BENCHMARK(BM_ReceiptWithInvoiceQrPerPixel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
