/*
 * Loads the goods by classification, tracks which are ticked and keeps the set meal's fixed goods
 * with their counts and total. The mode decides which selection list a tick changes: the fixed
 * goods themselves, or a working copy of one group's goods. Each load rebuilds the tick counters,
 * kept in the same order as the classifications so that one index serves both. Opening sets the
 * mode and selection before loading, because the load derives the ticks from them. Picker changes
 * are signalled to the picker's views, confirmed fixed goods and table edits to the lists outside.
 */
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"

#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "net/repository/goods_api.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/decimal_utils.h"
#include "utils/json_guard.h"

#include <QPointer>

namespace {
// Ticks are kept in the row's status text; a status other than this one is shown as unticked.
const QString ticked = QStringLiteral("1");
const QString unticked = QStringLiteral("0");
// A goods added to a group is not the group's default choice.
const QString notDefault = QStringLiteral("2");

int rowCount(const package_goods_selection::GroupRows &group)
{
    return group.goodsLists ? int(group.goodsLists->size()) : 0;
}
} // namespace

// Loading starts with construction, in the default fixed mode; each opening loads again.
SelectFixedCommodityLogic::SelectFixedCommodityLogic(QObject *parent) : QObject(parent) { fetchApi(); }

QString SelectFixedCommodityLogic::fenAsDecimalText(qint64 fen)
{
    QString text = shortestDecimalText(decimalDivide(fen));
    // Whole yuan come without a point, so 1200 fen goes from "12" to "12.0", while 1250 stays
    // "12.5".
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QVariant SelectFixedCommodityLogic::variantOf(const QList<SkuList> &list)
{
    // Starting from an array makes an empty list travel as "[]", which reads back as an empty list
    // and not as none.
    entity::Json array = entity::Json::array();
    for (const SkuList &entry : list)
        array.push_back(entry.toJson());
    return QString::fromStdString(array.dump());
}

std::optional<QList<SelectFixedCommodityLogic::SkuList>> SelectFixedCommodityLogic::skuListOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const entity::Json array = JsonGuard::parseOrDiscarded(value.toString());
    // Text that does not parse to an array counts as no list at all. Within an array, an entry
    // that cannot be read is dropped and the others keep their order.
    if (!array.is_array())
        return std::nullopt;
    QList<SkuList> out;
    for (const entity::Json &item : array)
        if (const auto entry = SkuList::fromJson(item))
            out << *entry;
    return out;
}

QCoro::Task<std::optional<QList<SelectFixedCommodityLogic::SkuList>>>
SelectFixedCommodityLogic::pick(SelectGoodsType mode, std::optional<QList<SkuList>> handedIn)
{
    CommodityManagerDialogs::SetMealGoodsPickerInputs inputs;
    inputs.seclectType = mode == SelectGoodsType::newGroupType ? QStringLiteral("newGroupType")
                                                                : QStringLiteral("fixedType");
    if (handedIn)
        inputs.selectedSkuList = variantOf(*handedIn);
    // The dialog works on this same controller, so its ticks land in the selection lists here.
    inputs.logic = this;
    // Nothing of this controller is used after the picker closed: it may be gone with its editor.
    const std::optional<QVariant> result =
        co_await DialogUtils::open(CommodityManagerDialogs::selectFixedCommodity, std::move(inputs));
    // Fixed mode gives none even when confirmed, because its ticks are already in the fixed goods
    // list. In group mode none means the dialog closed without a result.
    if (!result || mode != SelectGoodsType::newGroupType)
        co_return std::nullopt;
    co_return skuListOf(*result);
}

QVariantList SelectFixedCommodityLogic::groups() const
{
    QVariantList out;
    if (!goodsGroupList)
        return out;
    for (int i = 0; i < goodsGroupList->size(); ++i)
        out << QVariantMap{{QStringLiteral("name"), goodsGroupList->at(i).groupName.value_or(QString())},
                           {QStringLiteral("shown"), i == curIndex}};
    return out;
}

QVariantMap SelectFixedCommodityLogic::page() const
{
    // Before the first load, after a reset or with an index outside the list, the page is an empty
    // map.
    if (!goodsGroupList || curIndex < 0 || curIndex >= goodsGroupList->size())
        return {};
    const GroupRows &group = goodsGroupList->at(curIndex);
    const int count = rowCount(group);
    const int chosen = curIndex < goodsDetailInfoList.size() ? goodsDetailInfoList.at(curIndex).selectedCount : 0;
    const QString symbol = CurrencySymbol::instance().symbol();
    QVariantList rows;
    if (group.goodsLists)
        for (const GoodsDetail &row : *group.goodsLists)
            rows << QVariantMap{{QStringLiteral("name"), row.skuName.value_or(QString())},
                                {QStringLiteral("price"), symbol + row.priceRange.value_or(QString())},
                                {QStringLiteral("thumbnail"), row.spuThumbnail.value_or(QString())},
                                {QStringLiteral("ticked"), row.status == ticked}};
    // Two chosen out of five goods in a classification named Tea give the header "Tea(2/5)".
    return {{QStringLiteral("hasGoods"), count > 0},
            {QStringLiteral("header"), group.groupName.value_or(QString()) + QStringLiteral("(%1/%2)").arg(chosen).arg(count)},
            {QStringLiteral("selectAllKey"), getSelectedAllStr()},
            {QStringLiteral("rows"), rows}};
}

QCoro::Task<> SelectFixedCommodityLogic::fetchApi()
{
    // The controller can be destroyed while the request is running, so its members are touched
    // only after this pointer has been checked.
    QPointer<SelectFixedCommodityLogic> self(this);
    // Every goods type.
    const std::optional<QStringList> everyType;
    const std::optional<PackageGoodsSelectionList> reply =
        co_await GoodsApi::instance().packageGoodsSelectionList(everyType);
    // Without a reply the goods and ticks already shown stay as they are.
    if (!self || !reply)
        co_return;
    goodsGroupList = reply->rows;
    // Cleared and refilled in step with the new groups. Construction and opening can both have a
    // load under way, and appending a second reply's counters would break the match between the
    // two lists.
    goodsDetailInfoList.clear();
    if (goodsGroupList)
        for (GroupRows &group : *goodsGroupList)
            initMenuDetailInfoItemCount(group);
    // A shorter list than the one last shown starts on its first classification.
    if (curIndex >= goodsDetailInfoList.size())
        curIndex = 0;
    Q_EMIT updated();
}

// Ticks the rows of one classification that are already selected and appends its counter. It has
// to run once per classification, in list order, because the counter is later found by the
// classification's position.
void SelectFixedCommodityLogic::initMenuDetailInfoItemCount(GroupRows &group)
{
    GoodsDetailInfo info;
    info.itemCount = rowCount(group);
    int count = 0;
    if (group.goodsLists) {
        const bool fixed = seclectType == SelectGoodsType::fixedType;
        for (GoodsDetail &row : *group.goodsLists) {
            // Every entry counts: one chosen twice counts twice.
            const int matches = fixed ? int(std::count_if(selectedGoodsList.cbegin(), selectedGoodsList.cend(),
                                                          [&row](const GoodsDetail &e) { return e.skuId == row.skuId; }))
                                      : int(std::count_if(selectedSkuList.cbegin(), selectedSkuList.cend(),
                                                          [&row](const SkuList &e) { return e.skuId == row.skuId; }));
            // A row without a match keeps the status it came with.
            if (matches > 0)
                row.status = ticked;
            count += matches;
        }
    }
    info.selectedCount = count;
    // Also true for a classification without goods, where it compares 0 with 0.
    info.selectedAll = info.selectedCount == info.itemCount;
    goodsDetailInfoList << info;
}

void SelectFixedCommodityLogic::changeCurIndex(int index)
{
    if (index == curIndex)
        return;
    // The index is stored unchecked; the readers of the shown classification test its range
    // themselves.
    curIndex = index;
    Q_EMIT updated();
}

QList<SelectFixedCommodityLogic::GoodsDetail> *SelectFixedCommodityLogic::shownGoods()
{
    // A non-null result also guarantees that the current index has a tick counter, which the row
    // toggle relies on. The pointer leads into the loaded list, so it must not be kept across a
    // reload or reset.
    if (!goodsGroupList || curIndex < 0 || curIndex >= goodsGroupList->size()
        || curIndex >= goodsDetailInfoList.size() || !(*goodsGroupList)[curIndex].goodsLists)
        return nullptr;
    return &*(*goodsGroupList)[curIndex].goodsLists;
}

bool SelectFixedCommodityLogic::isChosen(const QString &skuId) const
{
    if (seclectType == SelectGoodsType::fixedType)
        return std::any_of(selectedGoodsList.cbegin(), selectedGoodsList.cend(),
                           [&skuId](const GoodsDetail &e) { return e.skuId == skuId; });
    return std::any_of(selectedSkuList.cbegin(), selectedSkuList.cend(),
                       [&skuId](const SkuList &e) { return e.skuId == skuId; });
}

void SelectFixedCommodityLogic::choose(const GoodsDetail &row)
{
    const QString skuId = row.skuId.value_or(QString());
    // Keeps a SKU from being added again: with one of three goods ticked, selecting all appends
    // just the other two.
    if (isChosen(skuId))
        return;
    if (seclectType == SelectGoodsType::fixedType) {
        // The whole row is kept because the fixed goods table needs its price and count; a group
        // entry below takes just the id and name, with an add-on price of 0.
        selectedGoodsList << row;
        return;
    }
    SkuList entry;
    entry.addPrice = 0;
    entry.skuId = row.skuId;
    entry.skuName = row.skuName;
    entry.isDefault = notDefault;
    selectedSkuList << entry;
}

void SelectFixedCommodityLogic::unchoose(const QString &skuId)
{
    // Removes each entry with this id, so a SKU listed twice goes completely. An entry without an
    // id matches the empty text.
    if (seclectType == SelectGoodsType::fixedType)
        selectedGoodsList.removeIf([&skuId](const GoodsDetail &e) { return e.skuId.value_or(QString()) == skuId; });
    else
        selectedSkuList.removeIf([&skuId](const SkuList &e) { return e.skuId.value_or(QString()) == skuId; });
}

void SelectFixedCommodityLogic::changeGoodsStatus(int row)
{
    QList<GoodsDetail> *goods = shownGoods();
    if (!goods || row < 0 || row >= goods->size())
        return;
    // A reference, so the new status is written into the loaded list that the page is drawn from.
    GoodsDetail &detail = (*goods)[row];
    int change = 1;
    if (detail.status == ticked) {
        detail.status = unticked;
        unchoose(detail.skuId.value_or(QString()));
        change = -1;
    } else {
        detail.status = ticked;
        choose(detail);
    }
    GoodsDetailInfo &info = goodsDetailInfoList[curIndex];
    // Going from 4 to 5 of 5 goods turns the select-all state on, and unticking one turns it off
    // again.
    info.selectedCount += change;
    info.selectedAll = info.selectedCount == info.itemCount;
    Q_EMIT updated();
}

void SelectFixedCommodityLogic::selectedAll()
{
    if (curIndex < 0 || curIndex >= goodsDetailInfoList.size())
        return;
    GoodsDetailInfo &info = goodsDetailInfoList[curIndex];
    // A partly ticked classification becomes fully ticked first: 2 of 5 goes to 5 of 5, and the
    // next call takes it to 0.
    info.selectedAll = !info.selectedAll;
    info.selectedCount = info.selectedAll ? info.itemCount : 0;
    if (QList<GoodsDetail> *goods = shownGoods()) {
        for (GoodsDetail &row : *goods) {
            // Status and selection list change together for each row, so the ticks shown agree
            // with what is confirmed. Goods found only in other classifications are left alone.
            row.status = info.selectedAll ? ticked : unticked;
            if (info.selectedAll)
                choose(row);
            else
                unchoose(row.skuId.value_or(QString()));
        }
    }
    Q_EMIT updated();
}

QString SelectFixedCommodityLogic::getSelectedAllStr() const
{
    const bool all = curIndex >= 0 && curIndex < goodsDetailInfoList.size() && goodsDetailInfoList.at(curIndex).selectedAll;
    // The key names what the next press will do, not the present state.
    return all ? QStringLiteral("commodity_cancelAllSelected") : QStringLiteral("commodity_allSelected");
}

void SelectFixedCommodityLogic::setData() { Q_EMIT changed(QStringLiteral("fixedSkuList")); }

void SelectFixedCommodityLogic::resetData()
{
    // Clears what was browsed but neither selection list, so the fixed goods survive closing the
    // picker. The next opening loads the goods again.
    goodsGroupList = QList<GroupRows>();
    goodsDetailInfoList.clear();
    curIndex = 0;
    Q_EMIT updated();
}

void SelectFixedCommodityLogic::setFixedData(const std::optional<QList<FixedSkuList>> &fixed)
{
    selectedGoodsList.clear();
    if (fixed) {
        for (const FixedSkuList &stored : *fixed) {
            GoodsDetail entry;
            entry.skuId = stored.skuId;
            entry.skuName = stored.skuName;
            entry.skuNum = stored.skuNum;
            // A price that is not a count of fen shows empty rather than stopping the load.
            bool ok = false;
            // Only a whole number is accepted: " 1250 " is trimmed and becomes "12.5", while
            // "12.5" fails to parse. A missing price leaves the flag false too, and in both cases
            // the goods has no price and adds 0 to the total.
            const qint64 fen = stored.skuPrice ? stored.skuPrice->trimmed().toLongLong(&ok) : 0;
            if (ok)
                entry.priceRange = fenAsDecimalText(fen);
            selectedGoodsList << entry;
        }
    }
    // Sent also when there are no fixed goods, so the table outside drops its old rows.
    Q_EMIT changed(QStringLiteral("fixedSkuList"));
}

void SelectFixedCommodityLogic::open(const QString &mode, const QVariant &handedIn)
{
    // Every mode name but "newGroupType" opens the fixed mode.
    seclectType = mode == QLatin1String("newGroupType") ? SelectGoodsType::newGroupType : SelectGoodsType::fixedType;
    // One controller can serve several groups in turn, so the goods of the previous one must not
    // carry over when nothing readable is handed in.
    if (seclectType == SelectGoodsType::newGroupType)
        selectedSkuList.clear();
    if (const std::optional<QList<SkuList>> passed = skuListOf(handedIn))
        selectedSkuList = *passed;
    // Taken before the first tick, since ticks change the fixed goods directly and cancelling
    // needs the earlier list.
    if (seclectType == SelectGoodsType::fixedType)
        _keptGoodsList = selectedGoodsList;
    // Comes after the mode and the selection are set, because the reply is matched against them to
    // find the ticked rows.
    fetchApi();
    Q_EMIT updated();
}

QVariant SelectFixedCommodityLogic::determine()
{
    if (seclectType == SelectGoodsType::newGroupType)
        return variantOf(selectedSkuList);
    // Ticks signal only the picker, so this is where the lists outside learn of the new fixed
    // goods.
    setData();
    return {};
}

void SelectFixedCommodityLogic::cancel()
{
    // No outside signal is needed: the ticks were never announced there, and the list returns to
    // what it was. In group mode the changed copy is simply not handed back.
    if (seclectType == SelectGoodsType::fixedType)
        selectedGoodsList = _keptGoodsList;
    resetData();
}


namespace {
// The amount and the count "0": a free goods, and a count field that keeps its count.
const QString zeroText = QStringLiteral("0");
} // namespace

QVariantMap SelectFixedCommodityLogic::fixedTable()
{
    const QString symbol = CurrencySymbol::instance().symbol();
    QString total = QStringLiteral("0");
    QVariantList rows;
    for (const GoodsDetail &goods : selectedGoodsList) {
        // An unset or empty count is shown and totalled as 1, without being written back to the
        // goods.
        const QString count = goods.skuNum && !goods.skuNum->isEmpty() ? *goods.skuNum : QStringLiteral("1");
        const QString price = goods.priceRange.value_or(QString());
        // The sum is done on decimal texts, which avoids binary rounding of money. A price of 12.5
        // with count 2 and one of 3 with count 1 add up to 28.
        total = addDecimalTexts(total, multiplyDecStr(price.isEmpty() ? QStringLiteral("0") : price, count), 18);
        rows << QVariantMap{{QStringLiteral("name"), goods.skuName.value_or(QString())},
                            {QStringLiteral("price"), price == zeroText ? QString() : symbol + price},
                            {QStringLiteral("count"), count}};
    }
    // Written without trailing zeros (a zero sum comes back with its decimals).
    if (total.contains(u'.')) {
        // Runs only on a text with a point: "28.50" becomes "28.5", and "30.00" becomes "30." and
        // then loses the point. Without that condition a whole total of "100" would shrink to "1".
        while (total.endsWith(u'0'))
            total.chop(1);
        if (total.endsWith(u'.'))
            total.chop(1);
    }
    // Stored without the currency symbol. Edits to the goods do not update it, so it is current
    // only after the table has been built again.
    totalPrice = total;
    return {{QStringLiteral("rows"), rows}, {QStringLiteral("total"), symbol + total}};
}

void SelectFixedCommodityLogic::editCount(int row, const QString &text)
{
    // The row number is the position in the fixed goods list, which the table shows in the same
    // order.
    if (row < 0 || row >= selectedGoodsList.size() || text == zeroText)
        return;
    // An emptied count is one never typed: shown and totalled as 1, sent as none.
    selectedGoodsList[row].skuNum = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    setData();
}

void SelectFixedCommodityLogic::submitCount(int row, const QString &text)
{
    if (row < 0 || row >= selectedGoodsList.size())
        return;
    // Unlike the edit while typing, submitting writes a real "1", so the count is no longer unset.
    selectedGoodsList[row].skuNum = text.isEmpty() || text == zeroText ? QStringLiteral("1") : text;
    setData();
}

void SelectFixedCommodityLogic::removeFixed(int row)
{
    if (row < 0 || row >= selectedGoodsList.size())
        return;
    // The later rows move up by one, so row numbers taken from the old table no longer fit; the
    // signal below lets the view rebuild it.
    selectedGoodsList.removeAt(row);
    setData();
}

// The task's result is not needed, as fixed mode puts its ticks straight into the fixed goods
// list.
void SelectFixedCommodityLogic::openPicker() { pick(SelectGoodsType::fixedType); }

#include "moc_select_fixed_commodity_logic.cpp"
