// The goods editor's work on large goods, measured with the editor's own controller.
// - BM_RequestBodyFiftyVariantsTwentyAddOnGroups: the body of a change of a goods with 50 variants
//   and 20 add-on groups of 10 add-ons each, built from the state and written as JSON text.
//   Target: at most 2 ms (well under one frame).
// - BM_PinyinInitialsOfALongName: the pinyin code of a 100-character name (Chinese, Latin letters
//   and digits mixed), as each keystroke in the name derives it. Target: at most 0.1 ms.
#include "bench_main.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_commodity/pinyin_initials.h"

namespace {

void BM_RequestBodyFiftyVariantsTwentyAddOnGroups(benchmark::State &state)
{
    AddCommodityLogic logic;
    logic.setName(QStringLiteral("招牌牛肉面 Signature beef noodles"));
    logic.setGroupId(QStringLiteral("G1"), QStringLiteral("面食"));
    logic.setGoodsUnitId(QStringLiteral("U1"), QStringLiteral("碗"));
    QList<RequestSaleProperty> specs;
    for (int i = 0; i < 50; ++i) {
        RequestSaleProperty p(1800 + i * 10);
        p.propertyName = QStringLiteral("规格 %1").arg(i);
        p.vipPrice = 1700 + i * 10;
        p.skuBarcode = QStringLiteral("69000000%1").arg(i, 4, 10, QLatin1Char('0'));
        p.latestStockNum = entity::Number(qint64(100 + i));
        specs << p;
    }
    logic.setVariousSpec(specs);
    QList<RequestAttachSpu> groups;
    for (int g = 0; g < 20; ++g) {
        QList<RequestAttachSpu::Attach> addOns;
        for (int a = 0; a < 10; ++a) {
            RequestAttachSpu::Attach addOn;
            addOn.attachName = QStringLiteral("加料 %1-%2").arg(g).arg(a);
            addOn.attachPrice = QString::number(100 + a);
            addOn.attachSpuId = QStringLiteral("AP%1-%2").arg(g).arg(a);
            addOn.sortNum = QStringLiteral("SK%1-%2").arg(g).arg(a);
            addOns << addOn;
        }
        groups << RequestAttachSpu::fromLibrary(QStringLiteral("AG%1").arg(g), QStringLiteral("加料组 %1").arg(g), addOns);
    }
    logic.setAttach(groups);
    for (auto _ : state) {
        const QString body = createGoodsRequestEntityToJson(logic.encapsulateRequestData());
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_RequestBodyFiftyVariantsTwentyAddOnGroups)->Unit(benchmark::kMillisecond);

void BM_PinyinInitialsOfALongName(benchmark::State &state)
{
    QString name;
    const QString piece = QStringLiteral("香辣鸡腿堡Spicy套餐2份");
    while (name.size() < 100)
        name += piece;
    name.truncate(100);
    for (auto _ : state) {
        const QString code = PinyinInitials::of(name);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_PinyinInitialsOfALongName)->Unit(benchmark::kMillisecond);

} // namespace

CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("goods editor: body of 50 variants and 20 add-on groups",
                                         "BM_RequestBodyFiftyVariantsTwentyAddOnGroups", "ms", 2),
                          caseTimeTarget("goods editor: pinyin initials of a 100-character name",
                                         "BM_PinyinInitialsOfALongName", "ms", 0.1))
