#include "module/config/init_goods_detail.h"

#include "pub/log/unset_seam_log.h"

namespace {
InitGoodsDetail::HandOff &handOffForTest()
{
    static InitGoodsDetail::HandOff handOff;
    return handOff;
}
} // namespace

void InitGoodsDetail::setHandOffForTest(HandOff handOff) { handOffForTest() = std::move(handOff); }

QCoro::Task<bool> InitGoodsDetail::initSpu2GoodsDetail(SpuList goods, InitGoodsDetailOptions options)
{
    if (handOffForTest())
        co_return co_await handOffForTest()(std::move(goods), std::move(options));
    UnsetSeamLog::once(QStringLiteral("InitGoodsDetail"));
    co_return false;
}

bool InitGoodsDetail::isOpen(const GoodsSpuEntityDetail &, const QString &) { return false; }

bool InitGoodsDetail::isSimpleSpu(bool) { return false; }

void InitGoodsDetail::simpleSpu(GoodsInfo) { UnsetSeamLog::once(QStringLiteral("InitGoodsDetail")); }

void InitGoodsDetail::addGoodsInfoToShoppingTrolley(GoodsInfo) { UnsetSeamLog::once(QStringLiteral("InitGoodsDetail")); }
