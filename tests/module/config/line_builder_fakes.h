#pragma once

// Recording carts and dialogs for the tests of the line builder and the verify-first voucher flow:
// each cart installs itself for its lifetime and writes what it was asked into one journal.

#include "module/config/cart_ports.h"
#include "module/config/selling_dialogs.h"
#include "module/vouches_verify/coupon_verify_util.h"
#include "pub/service/cache_service.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <deque>

namespace linetest {

inline QString lineText(const GoodsInfo &line)
{
    return line.skuId.value_or(QString()) + QLatin1Char('x') + QString::number(line.num.value_or(0)) +
           (line.isPackageCouponDeduction.value_or(QString()) == QLatin1String("1") ? QStringLiteral("v") : QString());
}

class RecordingDineIn : public DineInCartPort, public DineInOptionsPort {
public:
    explicit RecordingDineIn(QStringList *journal) : _journal(journal)
    {
        CartPorts::setDineIn(this);
        SellingCartPorts::setDineInOptions(this);
    }
    ~RecordingDineIn() override
    {
        CartPorts::clearDineIn(this);
        SellingCartPorts::clearDineInOptions(this);
    }
    QList<GoodsInfo> cartLines() const override { return lines; }
    void addGoodsToCart(GoodsInfo line) override
    {
        *_journal << QStringLiteral("dine add ") + lineText(line);
        lines.prepend(std::move(line));
    }
    void raiseNewestLine(int delta) override
    {
        *_journal << QStringLiteral("dine raise %1").arg(delta);
        lines.first().num = lines.first().num.value_or(1) + delta;
    }
    void openSpecificationMethod(std::optional<GoodsInfo> line) override
    {
        *_journal << (line ? QStringLiteral("dine options ") + lineText(*line) : QStringLiteral("dine options newest"));
    }
    QList<GoodsInfo> lines;

private:
    QStringList *_journal;
};

class RecordingPayFirst : public PayFirstCartPort {
public:
    explicit RecordingPayFirst(QStringList *journal) : _journal(journal) { SellingCartPorts::setPayFirst(this); }
    ~RecordingPayFirst() override { SellingCartPorts::clearPayFirst(this); }
    QList<GoodsInfo> cartLines() const override { return lines; }
    QString lastAddedSkuId() const override { return lastSku; }
    void addGoodsList(GoodsInfo line) override
    {
        *_journal << QStringLiteral("first add ") + lineText(line);
        lastSku = line.skuId.value_or(QString());
        lines.prepend(std::move(line));
    }
    void simpleSpu(GoodsInfo line) override { *_journal << QStringLiteral("first merge ") + lineText(line); }
    void openSpecificationMethod(std::optional<GoodsInfo> line) override
    {
        *_journal << (line ? QStringLiteral("first options ") + lineText(*line) : QStringLiteral("first options newest"));
    }
    QList<GoodsInfo> lines;
    QString lastSku;

private:
    QStringList *_journal;
};

class RecordingFastFood : public FastFoodCartPort {
public:
    explicit RecordingFastFood(QStringList *journal) : _journal(journal) { SellingCartPorts::setFastFood(this); }
    ~RecordingFastFood() override { SellingCartPorts::clearFastFood(this); }
    QList<GoodsInfo> cartLines() const override { return lines; }
    bool isWholePack() const override { return wholePack; }
    void addGoodsToTrolley(GoodsInfo line, bool pack) override
    {
        *_journal << QStringLiteral("fast add ") + lineText(line) + (pack ? QStringLiteral(" packed") : QString());
        lines.prepend(std::move(line));
    }
    QString lastGoodsInfoSkuId() const override { return lastSku; }
    void setLastGoodsInfoSkuId(QString skuId) override { lastSku = std::move(skuId); }
    void goodsCalculate() override { *_journal << QStringLiteral("fast calculate"); }
    void selectGoodsInfoIndex(int index) override { *_journal << QStringLiteral("fast select %1").arg(index); }
    void setSelectedGoodsInfo(GoodsInfo line) override { *_journal << QStringLiteral("fast selected ") + lineText(line); }
    void clearPackageSubGoodsSelectIndex() override { *_journal << QStringLiteral("fast no item"); }
    void updateGoodsNum(qint64 amount, bool increase, int index) override
    {
        *_journal << QStringLiteral("fast num %1%2 at %3").arg(increase ? "+" : "-").arg(amount).arg(index);
    }
    void openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd) override
    {
        *_journal << (line ? QStringLiteral("fast options ") + lineText(*line) : QStringLiteral("fast options newest")) +
                         (isAdd ? QStringLiteral(" adding") : QString());
    }
    void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event) override
    {
        *_journal << QStringLiteral("fast badge %1 %2").arg(event.spuId).arg(event.badgeNum);
    }
    QList<GoodsInfo> lines;
    QString lastSku;
    bool wholePack = false;

private:
    QStringList *_journal;
};

// Dialogs that answer from a script and write what was shown.
class ScriptedDialogs : public SellingDialogs {
public:
    explicit ScriptedDialogs(QStringList *journal) : _journal(journal) { SellingDialogs::install(this); }
    ~ScriptedDialogs() override { SellingDialogs::install(nullptr); }

    QCoro::Task<> iKnow(QString message) override
    {
        *_journal << QStringLiteral("iknow ") + message;
        co_return;
    }
    QCoro::Task<std::optional<qint64>> voucherCount(AfterCouponPrepareEntity, PayTypeInfo) override
    {
        *_journal << QStringLiteral("voucher count");
        co_return count;
    }
    QCoro::Task<std::optional<bool>> cancelOverlay(QString title, QString, QString, QString) override
    {
        *_journal << QStringLiteral("overlay ") + title;
        std::optional<bool> answer = overlayAnswers.empty() ? std::nullopt : overlayAnswers.front();
        if (!overlayAnswers.empty())
            overlayAnswers.pop_front();
        co_return answer;
    }
    QCoro::Task<bool> cancel(QString title, QString message, QString) override
    {
        *_journal << QStringLiteral("cancel ") + title + QStringLiteral(" | ") + message;
        bool answer = cancelAnswers.empty() ? false : cancelAnswers.front();
        if (!cancelAnswers.empty())
            cancelAnswers.pop_front();
        co_return answer;
    }
    QCoro::Task<> synData() override
    {
        *_journal << QStringLiteral("sync");
        co_return;
    }

    std::optional<qint64> count = 1;
    std::deque<std::optional<bool>> overlayAnswers;
    std::deque<bool> cancelAnswers;

private:
    QStringList *_journal;
};

class MemoryRecordStore : public CouponRecordStore {
public:
    MemoryRecordStore() { CouponVerifyUtil::setRecordStore(this); }
    ~MemoryRecordStore() override { CouponVerifyUtil::setRecordStore(nullptr); }
    void setRecord(CouponRecord record) override
    {
        const QString id = record.verificationRecordId.value_or(QString());
        if (!id.isEmpty())
            records.insert(id, std::move(record));
    }
    void removeRecord(QString id) override { records.remove(id); }
    QMap<QString, CouponRecord> records;
};

// A goods entry and its cached detail: `skuCount` SKUs "<spu>-1"... priced 100 fen each.
struct GoodsFixture {
    SpuList spu;
    GoodsSpuEntityDetail detail;

    GoodsFixture(const QString &spuId, int skuCount, const QString &spuType = QStringLiteral("0"))
    {
        spu.spuId = spuId;
        spu.spuName = QStringLiteral("Goods ") + spuId;
        spu.spuType = spuType;
        spu.groupId = QStringLiteral("G1");
        detail.spuId = spuId;
        detail.spuName = spu.spuName;
        detail.spuType = spuType;
        detail.groupId = QStringLiteral("G1");
        QList<goods_spu::SkuList> skus;
        QList<SpuPropertyValueList> values;
        for (int i = 1; i <= skuCount; ++i) {
            goods_spu::SkuList sku;
            sku.skuId = spuId + QLatin1Char('-') + QString::number(i);
            sku.skuName = sku.skuId;
            sku.spuId = spuId;
            sku.salePrice = 100;
            sku.isDefault = i == 1 ? QStringLiteral("1") : QStringLiteral("0");
            skus << sku;
            SpuPropertyValueList value;
            value.propValue = QString::number(i);
            values << value;
        }
        detail.skuList = skus;
        if (skuCount > 1) {
            SpuPropertyList property;
            property.spuPropertyValueList = values;
            detail.spuPropertyList = QList{property};
        }
    }
    goods_spu::SkuList &sku(int n) { return (*detail.skuList)[n - 1]; }
    void requireMethod()
    {
        goods_spu::MethodList spicy;
        spicy.methodId = QStringLiteral("spicy");
        SpuMethod group;
        group.isRequired = QStringLiteral("1");
        group.methodLists = QList{spicy};
        detail.spuMethodList = QList{group};
    }
    void cache() const { CacheService::instance().addGoodsDetailByMap(*spu.spuId, detail); }
};

} // namespace linetest
