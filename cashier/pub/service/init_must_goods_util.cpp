#include "pub/service/init_must_goods_util.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/open_table_rule.h"
#include "pub/log/log_work.h"
#include "pub/manager/session_server.h"
#include "pub/service/cache_service.h"
#include "pub/service/query_sku_id_utils.h"
#include "utils/app_clock.h"

#include <QRandomGenerator>

QString InitMustGoodsUtil::makeItemId(qint64 nowMs, qsizetype entryIndex)
{
    QRandomGenerator *random = QRandomGenerator::global();
    return QString::number(random->bounded(1, 10)) + QString::number(nowMs - entryIndex)
        + QString::number(random->bounded(0, 1000));
}

QCoro::Task<std::expected<QList<GoodsInfo>, QString>> InitMustGoodsUtil::initMustGoodsList(
    ChannelType channel, std::optional<QList<MustEatVoList>> configurations, std::optional<qint64> peopleNum)
{
    QList<GoodsInfo> lines;
    const qint64 people = peopleNum.value_or(1);
    if (!configurations)
        co_return lines;
    const QString channelCode = ChannelTypeValue::code(channel);
    CacheService &cache = CacheService::instance();
    for (const MustEatVoList &configuration : *configurations) {
        if (!configuration.goodsDefaultSkuDTO || configuration.status != Flag::yes
            || !configuration.channelList.value_or(QStringList()).contains(channelCode))
            continue;
        const QList<GoodsDefaultSkuDto> &entries = *configuration.goodsDefaultSkuDTO;
        for (qsizetype j = 0; j < entries.size(); ++j) {
            const GoodsDefaultSkuDto &entry = entries[j];
            const QString skuId = entry.skuId.value_or(QString());
            CacheService::SkuPtr sku = skuId.isEmpty() ? nullptr : cache.getSkuInfoBySkuId(skuId);
            if (!sku) {
                const QString spuId = entry.spuId.value_or(QString());
                const std::optional<GoodsSpuEntity> reply = co_await SessionServer::instance().queryGoodsSpu(spuId);
                if (reply) {
                    if (!reply->detail) {
                        LogWork::writeLog(QStringLiteral("必点商品详情返回为空，spuId:") + spuId, LogErrorType::logic);
                        co_return std::unexpected(QStringLiteral("no goods detail for ") + spuId);
                    }
                    cache.addGoodsDetailByMap(spuId, *reply->detail);
                    sku = cache.getSkuInfoBySkuId(skuId);
                }
            }
            const CacheService::SpuPtr spu = cache.getSpuInfo(entry.spuId);

            GoodsInfo line;
            line.skuId = entry.skuId;
            line.spuId = entry.spuId;
            line.groupId = entry.groupId;
            line.spuType = entry.spuType;
            line.unitName = entry.unitName;
            line.saleMinNum = entry.saleMinNum;
            line.saleMaxNum = entry.saleMaxNum;
            line.isVariablePrice = entry.isVariablePrice;
            line.vipPrice = entry.vipPrice;
            line.price = entry.salePrice;
            if (sku) {
                line.skuName = sku->skuName;
                line.languageSkuName = sku->languageSkuName;
                line.multiSkuLanguageList = sku->multiSkuLanguageList;
                line.methodList = QuerySkuIdUtils::queryDefaultsMethod(sku->spuMethodList);
                line.attachList = QuerySkuIdUtils::queryDefaultsAttach(sku->spuAttachList);
            }
            if (spu) {
                line.languageSpuName = spu->languageSpuName;
                line.multiSpuLanguageList = spu->multiSpuLanguageList;
                line.taxRate = spu->taxRate;
            }
            line.itemId = makeItemId(AppClock::currentMSecsSinceEpoch(), j);
            line.num = configuration.openTableRule == OpenTableRule::onePerOrder ? 1 : people;
            const std::optional<GoodsDefaultSkuDto::BoxInfo> &box = entry.boxInfo;
            line.boxPrice = box ? box->boxPrice.value_or(0) : 0;
            line.boxSpuNum = box ? box->spuNumber.value_or(0) : 0;
            if (box) {
                line.boxId = box->boxId;
                line.boxName = box->boxName;
            }
            lines.push_back(std::move(line));
        }
    }
    co_return lines;
}
