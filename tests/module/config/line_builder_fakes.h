/*
 * Declares the fakes through which tests drive selling code without real carts, dialogs or stored
 * records. A test creates a journal, then the fakes it needs, fills their public fields, runs the
 * code and compares the journal or the fields. The journal is a plain pointer that the fakes do
 * not own, so it has to outlive them.
 */
#pragma once

// Recording carts and dialogs for the tests of the line builder and the verify-first voucher flow:
// each cart installs itself for its lifetime and writes what it was asked into one journal.

#include "module/config/cart_ports.h"
#include "module/config/selling_dialogs.h"
#include "module/config/coupon_verify_util.h"
#include "pub/service/cache_service.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <deque>

namespace linetest {

QString lineText(const GoodsInfo &line);

// Implements two ports because the basket and the options dialog are registered separately. One
// object serving both keeps their calls in one journal.
class RecordingDineIn : public DineInCartPort, public DineInOptionsPort {
public:
    explicit RecordingDineIn(QStringList *journal);
    ~RecordingDineIn() override;
    QList<GoodsInfo> cartLines() const override;
    void addGoodsToCart(GoodsInfo line) override;
    void raiseNewestLine(int delta) override;
    void openSpecificationMethod(std::optional<GoodsInfo> line) override;
    // Returned as is by cartLines(). A test may fill it to start with a cart that already has
    // lines, newest first.
    QList<GoodsInfo> lines;

private:
    QStringList *_journal;
};

class RecordingPayFirst : public PayFirstCartPort {
public:
    explicit RecordingPayFirst(QStringList *journal);
    ~RecordingPayFirst() override;
    QList<GoodsInfo> cartLines() const override;
    QString lastAddedSkuId() const override;
    void addGoodsList(GoodsInfo line) override;
    void simpleSpu(GoodsInfo line) override;
    void openSpecificationMethod(std::optional<GoodsInfo> line) override;
    QList<GoodsInfo> lines;
    // Follows the latest addGoodsList call, while simpleSpu leaves it unchanged.
    QString lastSku;

private:
    QStringList *_journal;
};

class RecordingFastFood : public FastFoodCartPort {
public:
    explicit RecordingFastFood(QStringList *journal);
    ~RecordingFastFood() override;
    QList<GoodsInfo> cartLines() const override;
    bool isWholePack() const override;
    void addGoodsToTrolley(GoodsInfo line, bool pack) override;
    QString lastGoodsInfoSkuId() const override;
    void setLastGoodsInfoSkuId(QString skuId) override;
    void goodsCalculate() override;
    void selectGoodsInfoIndex(int index) override;
    void setSelectedGoodsInfo(GoodsInfo line) override;
    void clearPackageSubGoodsSelectIndex() override;
    void updateGoodsNum(qint64 amount, bool increase, int index) override;
    void openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd) override;
    void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event) override;
    QList<GoodsInfo> lines;
    QString lastSku;
    // Answers isWholePack(). It does not affect addGoodsToTrolley, which journals the pack
    // argument it is given.
    bool wholePack = false;

private:
    QStringList *_journal;
};

// Dialogs that answer from a script and write what was shown.
class ScriptedDialogs : public SellingDialogs {
public:
    explicit ScriptedDialogs(QStringList *journal);
    ~ScriptedDialogs() override;

    QCoro::Task<> iKnow(QString message) override;
    QCoro::Task<std::optional<qint64>> voucherCount(AfterCouponPrepareEntity, PayTypeInfo) override;
    QCoro::Task<std::optional<bool>> cancelOverlay(QString title, QString, QString, QString) override;
    QCoro::Task<bool> cancel(QString title, QString message, QString) override;
    QCoro::Task<> synData() override;

    // Set it to nullopt to have voucherCount return no number.
    std::optional<qint64> count = 1;
    // Taken from the front, one per overlay. An entry can be true, false or nullopt for an overlay
    // that returned no answer.
    std::deque<std::optional<bool>> overlayAnswers;
    // Taken from the front, one per cancel dialog. There is no third state here, and an empty
    // queue means false.
    std::deque<bool> cancelAnswers;

private:
    QStringList *_journal;
};

class MemoryRecordStore : public CouponRecordStore {
public:
    MemoryRecordStore();
    ~MemoryRecordStore() override;
    void setRecord(CouponRecord record) override;
    void removeRecord(QString id) override;
    // Keyed by verificationRecordId, so there is at most one record per id. Tests can read it
    // directly after the flow has run.
    QMap<QString, CouponRecord> records;
};

// A goods entry and its cached detail: `skuCount` SKUs "<spu>-1"... priced 100 fen each.
struct GoodsFixture {
    // Built with the same id, name, type and group as detail. A test that changes one of these has
    // to change both to keep them matching.
    SpuList spu;
    GoodsSpuEntityDetail detail;

    GoodsFixture(const QString &spuId, int skuCount, const QString &spuType = QStringLiteral("0"));
    goods_spu::SkuList &sku(int n);
    void requireMethod();
    void cache() const;
};

} // namespace linetest
