/*
 * Gives the tests fake carts, dialogs and a record store, plus a builder of goods data. The fakes
 * put themselves in place in their constructors and withdraw in their destructors, so a test only
 * has to keep them in scope. The carts and dialogs append one line of text per request to a
 * journal the test owns, and sharing it lets a test check the order of calls across them. What the
 * fakes answer comes from public fields that the test fills beforehand.
 */
#include "line_builder_fakes.h"

namespace linetest {

QString lineText(const GoodsInfo &line)
{
    // A line with SKU "g1-2", count 3 and the deduction flag "1" reads "g1-2x3v". Missing values
    // do not fail: with neither SKU nor count the text is "x0".
    return line.skuId.value_or(QString()) + QLatin1Char('x') + QString::number(line.num.value_or(0)) +
           (line.isPackageCouponDeduction.value_or(QString()) == QLatin1String("1") ? QStringLiteral("v") : QString());
}

RecordingDineIn::RecordingDineIn(QStringList *journal) : _journal(journal)
{
    CartPorts::setDineIn(this);
    SellingCartPorts::setDineInOptions(this);
}

RecordingDineIn::~RecordingDineIn()
{
    // Both registrations of the constructor are taken back, each naming this object, so neither
    // port keeps a pointer to a destroyed cart.
    CartPorts::clearDineIn(this);
    SellingCartPorts::clearDineInOptions(this);
}

QList<GoodsInfo> RecordingDineIn::cartLines() const { return lines; }

void RecordingDineIn::addGoodsToCart(GoodsInfo line)
{
    *_journal << QStringLiteral("dine add ") + lineText(line);
    // Index 0 is the newest line, which raiseNewestLine relies on. The move comes last because the
    // journal text above still reads the line.
    lines.prepend(std::move(line));
}

void RecordingDineIn::raiseNewestLine(int delta)
{
    *_journal << QStringLiteral("dine raise %1").arg(delta);
    // A missing count is taken as 1, so a delta of 1 gives 2. The cart must hold a line, since
    // first() needs a non-empty list.
    lines.first().num = lines.first().num.value_or(1) + delta;
}

void RecordingDineIn::openSpecificationMethod(std::optional<GoodsInfo> line)
{
    *_journal << (line ? QStringLiteral("dine options ") + lineText(*line) : QStringLiteral("dine options newest"));
}

RecordingPayFirst::RecordingPayFirst(QStringList *journal) : _journal(journal) { SellingCartPorts::setPayFirst(this); }

RecordingPayFirst::~RecordingPayFirst() { SellingCartPorts::clearPayFirst(this); }

QList<GoodsInfo> RecordingPayFirst::cartLines() const { return lines; }

QString RecordingPayFirst::lastAddedSkuId() const { return lastSku; }

void RecordingPayFirst::addGoodsList(GoodsInfo line)
{
    *_journal << QStringLiteral("first add ") + lineText(line);
    // Read before the line is moved from. A line without a SKU resets the value to an empty
    // string.
    lastSku = line.skuId.value_or(QString());
    lines.prepend(std::move(line));
}

// Only journaled: neither lines nor lastSku changes, so a test sees the merge request but no
// raised count.
void RecordingPayFirst::simpleSpu(GoodsInfo line) { *_journal << QStringLiteral("first merge ") + lineText(line); }

void RecordingPayFirst::openSpecificationMethod(std::optional<GoodsInfo> line)
{
    *_journal << (line ? QStringLiteral("first options ") + lineText(*line) : QStringLiteral("first options newest"));
}

RecordingFastFood::RecordingFastFood(QStringList *journal) : _journal(journal) { SellingCartPorts::setFastFood(this); }

RecordingFastFood::~RecordingFastFood() { SellingCartPorts::clearFastFood(this); }

QList<GoodsInfo> RecordingFastFood::cartLines() const { return lines; }

bool RecordingFastFood::isWholePack() const { return wholePack; }

void RecordingFastFood::addGoodsToTrolley(GoodsInfo line, bool pack)
{
    *_journal << QStringLiteral("fast add ") + lineText(line) + (pack ? QStringLiteral(" packed") : QString());
    // Adding leaves lastSku alone, unlike in RecordingPayFirst. Here it changes only through
    // setLastGoodsInfoSkuId or the test itself.
    lines.prepend(std::move(line));
}

QString RecordingFastFood::lastGoodsInfoSkuId() const { return lastSku; }

void RecordingFastFood::setLastGoodsInfoSkuId(QString skuId) { lastSku = std::move(skuId); }

void RecordingFastFood::goodsCalculate() { *_journal << QStringLiteral("fast calculate"); }

void RecordingFastFood::selectGoodsInfoIndex(int index) { *_journal << QStringLiteral("fast select %1").arg(index); }

void RecordingFastFood::setSelectedGoodsInfo(GoodsInfo line) { *_journal << QStringLiteral("fast selected ") + lineText(line); }

void RecordingFastFood::clearPackageSubGoodsSelectIndex() { *_journal << QStringLiteral("fast no item"); }

// Raising by 2 at index 0 is written as "fast num +2 at 0". The count held in lines stays as it
// was.
void RecordingFastFood::updateGoodsNum(qint64 amount, bool increase, int index)
{
    *_journal << QStringLiteral("fast num %1%2 at %3").arg(increase ? "+" : "-").arg(amount).arg(index);
}

void RecordingFastFood::openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd)
{
    *_journal << (line ? QStringLiteral("fast options ") + lineText(*line) : QStringLiteral("fast options newest")) +
                     (isAdd ? QStringLiteral(" adding") : QString());
}

void RecordingFastFood::updateGoodsSpuTotalItem(const TabBarBadgeEvent &event)
{
    *_journal << QStringLiteral("fast badge %1 %2").arg(event.spuId).arg(event.badgeNum);
}

ScriptedDialogs::ScriptedDialogs(QStringList *journal) : _journal(journal) { SellingDialogs::install(this); }

// Passes null whichever dialogs are installed at that moment, so the lifetimes of two such objects
// should not overlap.
ScriptedDialogs::~ScriptedDialogs() { SellingDialogs::install(nullptr); }

QCoro::Task<> ScriptedDialogs::iKnow(QString message)
{
    *_journal << QStringLiteral("iknow ") + message;
    co_return;
}

QCoro::Task<std::optional<qint64>> ScriptedDialogs::voucherCount(AfterCouponPrepareEntity, PayTypeInfo)
{
    *_journal << QStringLiteral("voucher count");
    // The same count is given on every call. It is not used up like the queued answers below.
    co_return count;
}

QCoro::Task<std::optional<bool>> ScriptedDialogs::cancelOverlay(QString title, QString, QString, QString)
{
    *_journal << QStringLiteral("overlay ") + title;
    // Answers are used up in order. An empty queue yields no answer, the same result as a queued
    // nullopt, so a test need not script a dialog that is to be dismissed.
    std::optional<bool> answer = overlayAnswers.empty() ? std::nullopt : overlayAnswers.front();
    if (!overlayAnswers.empty())
        overlayAnswers.pop_front();
    co_return answer;
}

QCoro::Task<bool> ScriptedDialogs::cancel(QString title, QString message, QString)
{
    *_journal << QStringLiteral("cancel ") + title + QStringLiteral(" | ") + message;
    // With nothing queued the answer is false.
    bool answer = cancelAnswers.empty() ? false : cancelAnswers.front();
    if (!cancelAnswers.empty())
        cancelAnswers.pop_front();
    co_return answer;
}

QCoro::Task<> ScriptedDialogs::synData()
{
    *_journal << QStringLiteral("sync");
    co_return;
}

MemoryRecordStore::MemoryRecordStore() { CouponVerifyUtil::setRecordStore(this); }

MemoryRecordStore::~MemoryRecordStore() { CouponVerifyUtil::setRecordStore(nullptr); }

void MemoryRecordStore::setRecord(CouponRecord record)
{
    // The id is copied out first because the record is moved into the map. A record without an id
    // is dropped, and one with a known id replaces the earlier record.
    const QString id = record.verificationRecordId.value_or(QString());
    if (!id.isEmpty())
        records.insert(id, std::move(record));
}

void MemoryRecordStore::removeRecord(QString id) { records.remove(id); }

GoodsFixture::GoodsFixture(const QString &spuId, int skuCount, const QString &spuType)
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
    // Counting starts at 1 to match sku(n). For "g1" with two SKUs this gives "g1-1", marked
    // default with "1", and "g1-2", marked "0".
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
    // A single SKU leaves nothing to choose, so the property list is set only from two upwards,
    // with one value per SKU.
    if (skuCount > 1) {
        SpuPropertyList property;
        property.spuPropertyValueList = values;
        detail.spuPropertyList = QList{property};
    }
}

// Valid for n from 1 to skuCount. The reference points into detail, so a test can change a price
// or flag in place.
goods_spu::SkuList &GoodsFixture::sku(int n) { return (*detail.skuList)[n - 1]; }

// Replaces the method list with one required group that holds a single method. Call it before
// cache(), so that the detail handed over includes the group.
void GoodsFixture::requireMethod()
{
    goods_spu::MethodList spicy;
    spicy.methodId = QStringLiteral("spicy");
    SpuMethod group;
    group.isRequired = QStringLiteral("1");
    group.methodLists = QList{spicy};
    detail.spuMethodList = QList{group};
}

void GoodsFixture::cache() const { CacheService::instance().addGoodsDetailByMap(*spu.spuId, detail); }

} // namespace linetest
