/*
 * Keeps the counts chosen in the optional groups of a set meal while its dialog is open, and
 * writes them to the session's line on confirmation. setSession() loads the cached goods detail
 * and seeds a table with one row per group and one cell per item. tapItem(), plus() and minus()
 * change only that table and emit changed(), and groups() recomputes captions, totals and flags
 * from it on each read. The line stays untouched until confirm(), which rejects groups below their
 * minimum, rebuilds the optional list and closes the dialog.
 */
#include "module/options/options_package_state.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/num_selection_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/config/goods_util.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/service/cache_service.h"
#include "pub/service/query_sku_id_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_toast.h"

namespace {

// A missing selection type does not count as a range. checkNum is then the number to reach, while
// for a range it is the lower bound and maxCheckNum the upper.
bool packageIsRange(const OptionalGroupList &group) { return group.numSelectionType.value_or(QString()) == NumSelectionType::range; }
bool packageRepeatable(const OptionalGroupList &group) { return group.isRepeatSelection.value_or(QString()) == Flag::yes; }
qint64 packageMin(const OptionalGroupList &group) { return group.checkNum.value_or(0); }
qint64 packageMax(const OptionalGroupList &group) { return StringExt::toInt(group.maxCheckNum).value_or(0); }

// Available: not sold out by the cached record, supplied now and on sale.
bool packageAvailable(const goods_spu::SkuList *cached, const std::optional<QString> &supply,
                      const std::optional<QString> &status)
{
    if (cached && GoodsUtil::isSellOut(cached->latestStockNum))
        return false;
    return GoodsUtil::isSupplyOnTime(supply) && !GoodsUtil::isGoodTakeOff(status);
}

} // namespace

OptionsPackageState::OptionsPackageState(QObject *parent) : QObject(parent)
{
    // The captions and status texts made here follow a change of language.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &OptionsPackageState::changed);
}

void OptionsPackageState::setSession(OptionsLineSession *session)
{
    // Setting the same session again keeps the counts changed so far; a different one, or null,
    // discards them.
    if (_session == session)
        return;
    _session = session;
    _detail.reset();
    _groupList.clear();
    _counts.clear();
    if (_session) {
        _detail = CacheService::instance().queryGoodsDetailByMap(_session->line.spuId);
        if (_detail && _detail->optionalGroupList)
            _groupList = *_detail->optionalGroupList;
        // Rows are appended in group order, so _counts[g][i] belongs to item i of _groupList[g]. A
        // group without items still gets an empty row, which keeps the later rows aligned.
        for (const OptionalGroupList &group : _groupList)
            _counts << getNum(group.packageSetId, group.skuList, _session->line.optionalSkuList);
    }
    Q_EMIT changed();
}

QList<qint64> OptionsPackageState::getNum(const std::optional<QString> &packageSetId,
                                          const std::optional<QList<goods_spu::SkuList>> &items,
                                          const std::optional<QList<SubGoodsInfo>> &subLines)
{
    QList<qint64> out;
    if (!items)
        return out;
    for (const goods_spu::SkuList &item : *items) {
        // Both ids must match, so the same SKU offered in two groups is counted separately.
        // Entries that repeat the pair add up: nums 1 and 2 give 3, and an entry without num adds
        // 0.
        qint64 n = 0;
        if (subLines)
            for (const SubGoodsInfo &sub : *subLines)
                if (sub.packageSetId == packageSetId && sub.skuId == item.skuId)
                    n += sub.num.value_or(0);
        out << n;
    }
    return out;
}

QString OptionsPackageState::selectedStatusStr(const OptionalGroupList &group, qint64 t)
{
    const QString unit = Messages::text("sellClear_unit_name");
    const qint64 m = packageMin(group);
    // For a range of 2 to 5, a total of 1 owes 1, a total of 3 can take 2 more, and 5 is full. A
    // fixed count of 3 with two chosen owes 1.
    if (packageIsRange(group)) {
        const qint64 max = packageMax(group);
        if (t >= max)
            return Messages::text("has_selected_full");
        if (t < m)
            return Messages::text("owe") + QString::number(m - t) + unit;
        return Messages::text("available_select") + QString::number(max - t) + unit;
    }
    if (t >= m)
        return Messages::text("has_selected_full");
    return Messages::text("owe") + QString::number(m - t) + unit;
}

qint64 OptionsPackageState::_total(int group) const
{
    qint64 t = 0;
    for (qint64 c : _counts[group])
        t += c;
    return t;
}

bool OptionsPackageState::_valid(int group, int item) const
{
    // An empty row fails for every item index, so passing this check also means the group's
    // skuList exists and can be read at that position.
    return group >= 0 && group < _counts.size() && item >= 0 && item < _counts[group].size();
}

void OptionsPackageState::_groupFullToast() const { AppToast::showToast(Messages::text("current_group_full_toast")); }

// ---- what the view draws -------------------------------------------------------------------------

QString OptionsPackageState::fixedCaption() const
{
    if (!_detail || !_detail->fixedSkuList || _detail->fixedSkuList->isEmpty())
        return {};
    return Messages::text("fixedCommodity") + QStringLiteral("(") + Messages::text("total")
           + QString::number(_detail->fixedSkuList->size()) + Messages::text("sellClear_unit_name") + QStringLiteral(")");
}

QVariantList OptionsPackageState::fixedItems() const
{
    QVariantList out;
    if (!_detail || !_detail->fixedSkuList)
        return out;
    for (const FixedSkuList &item : *_detail->fixedSkuList)
        out << QVariantMap{
            {QStringLiteral("name"), optionsNameOf(item)},
            {QStringLiteral("numText"),
             (item.skuNum ? QString::number(*item.skuNum) : QString()) + item.unitName.value_or(QString())},
            {QStringLiteral("notSupplied"), !GoodsUtil::isSupplyOnTime(item.isSupplyOnTime)},
            {QStringLiteral("soldOut"), GoodsUtil::isSellOut(item.latestStockNum)},
            {QStringLiteral("skuId"), item.skuId.value_or(QString())}};
    return out;
}

QVariantList OptionsPackageState::groups() const
{
    QVariantList out;
    const QString unit = Messages::text("sellClear_unit_name");
    const QString symbol = CurrencySymbol::instance().symbol();
    for (int g = 0; g < _groupList.size(); ++g) {
        const OptionalGroupList &group = _groupList[g];
        const qint64 t = _total(g);
        const qint64 m = packageMin(group);
        const qint64 max = packageMax(group);
        const QString range = packageIsRange(group) ? QString::number(m) + QStringLiteral("~") + QString::number(max)
                                                    : QString::number(m);
        // The clauses inside the brackets are separated the way the language separates them.
        const QString clauses = Messages::text("clauses_joined");
        // The inner call joins the required number with the repeat rule, and the outer one appends
        // the chosen total as the third clause.
        const QString rules = clauses.arg(clauses.arg(Messages::text("required") + range + unit,
                                                      Messages::text(packageRepeatable(group) ? "repeat_select" : "no_repeat_select")),
                                          Messages::text("has_selected") + QString::number(t) + unit);
        const QString caption = group.packageSetName.value_or(QString()) + QStringLiteral("(") + rules + QStringLiteral(")");
        QVariantList items;
        if (group.skuList)
            for (int i = 0; i < group.skuList->size(); ++i) {
                const goods_spu::SkuList &item = group.skuList->at(i);
                const CacheService::SkuPtr cached = CacheService::instance().getSkuInfoBySkuId(item.skuId);
                const qint64 c = _counts[g][i];
                const qint64 limit = cached && cached->latestStockNum ? qint64(entity::numberToDouble(*cached->latestStockNum)) : 99999;
                // plus() does not read this flag and makes its own checks. With stock to spare in
                // a repeatable group of fixed count 3, an item with count 1 is active at a total
                // of 2 and inactive at 3. A range of 1 to 3 is active at a total of 2 even for an
                // item not yet chosen.
                const bool plusActive = (c >= 1 && c < limit && packageRepeatable(group) && t < m)
                                        || (packageIsRange(group) && t < max);
                const bool grey = cached ? !packageAvailable(cached.get(), cached->isSupplyOnTime, cached->status) : false;
                items << QVariantMap{
                    {QStringLiteral("name"), optionsNameOf(item)},
                    {QStringLiteral("addPriceText"), item.addPrice.value_or(0) >= 1
                                                         ? QStringLiteral("+") + symbol
                                                               + IntFormating::currencyFormatWithDef(item.addPrice)
                                                         : QString()},
                    {QStringLiteral("notSupplied"), !GoodsUtil::isSupplyOnTime(item.isSupplyOnTime)},
                    {QStringLiteral("grey"), grey},
                    {QStringLiteral("count"), c},
                    {QStringLiteral("plusActive"), plusActive},
                    {QStringLiteral("skuId"), cached ? cached->skuId.value_or(QString()) : item.skuId.value_or(QString())}};
            }
        out << QVariantMap{{QStringLiteral("caption"), caption},
                           {QStringLiteral("status"), selectedStatusStr(group, t)},
                           {QStringLiteral("statusShort"), t < m},
                           {QStringLiteral("items"), items}};
    }
    return out;
}

// ---- taps ---------------------------------------------------------------------------------------------

void OptionsPackageState::tapItem(int g, int i)
{
    if (!_valid(g, i))
        return;
    const OptionalGroupList &group = _groupList[g];
    const goods_spu::SkuList &item = group.skuList->at(i);
    const CacheService::SkuPtr cached = CacheService::instance().getSkuInfoBySkuId(item.skuId);
    // The card reads sold-out from the cached record, supply and sale from the group's row.
    if (!packageAvailable(cached.get(), item.isSupplyOnTime, item.status))
        return;
    qint64 &c = _counts[g][i];
    const qint64 t = _total(g);
    const qint64 m = packageMin(group);
    // In a repeatable group a tap on an item with count 1 changes nothing; taking it back to 0 is
    // left to minus().
    if (c == 1 && packageRepeatable(group))
        return;
    if (c == 1) {
        c = 0;
    } else if (m == 1 && group.numSelectionType.value_or(QString()) == NumSelectionType::fixedCount) {
        // A pick-one group: the tap moves the choice.
        for (qint64 &other : _counts[g])
            other = 0;
        // Set after the loop, because c refers to one of the cells just zeroed.
        c = 1;
    } else if (t >= m && (!packageIsRange(group) || t >= packageMax(group))) {
        // A fixed count of 2 with two chosen ends here; a range of 1 to 3 with two chosen takes
        // the item and is refused only from 3 on.
        _groupFullToast();
        return;
    } else {
        c = 1;
    }
    Q_EMIT changed();
}

void OptionsPackageState::plus(int g, int i)
{
    if (!_valid(g, i))
        return;
    const OptionalGroupList &group = _groupList[g];
    const goods_spu::SkuList &item = group.skuList->at(i);
    const CacheService::SkuPtr cached = CacheService::instance().getSkuInfoBySkuId(item.skuId);
    qint64 &c = _counts[g][i];
    // Stock is compared with this cell's count: with 2 in stock, a count of 2 blocks the third. An
    // unknown stock sets no limit.
    if (cached && cached->latestStockNum && double(c) >= entity::numberToDouble(*cached->latestStockNum))
        return;
    if (cached && !packageAvailable(cached.get(), cached->isSupplyOnTime, cached->status))
        return;
    const qint64 t = _total(g);
    // Either bound can leave room: a range of 2 to 4 holding 3 passes by its maximum, while a
    // fixed count of 3 holding 3 has none.
    const bool room = t < packageMin(group) || (packageIsRange(group) && t < packageMax(group));
    // Tested before the room, so in a full group a repeated item gets the no-repeat message rather
    // than the full one.
    if (c >= 1 && !packageRepeatable(group)) {
        AppToast::showToast(Messages::text("current_group_no_repeat_select"));
        return;
    }
    if (!room) {
        _groupFullToast();
        return;
    }
    ++c;
    Q_EMIT changed();
}

void OptionsPackageState::minus(int g, int i)
{
    // _valid() has to come first, as the count may be read only when both indexes exist. A total
    // may drop below the group's minimum here; confirm() catches that.
    if (!_valid(g, i) || _counts[g][i] <= 0)
        return;
    --_counts[g][i];
    Q_EMIT changed();
}

bool OptionsPackageState::confirm()
{
    if (!_session || !_detail)
        return false;
    // All groups are checked before anything is built, so a refusal leaves both the line and the
    // counts as they were. The toast names the first group that falls short.
    for (int g = 0; g < _groupList.size(); ++g)
        if (_total(g) < packageMin(_groupList[g])) {
            AppToast::showToastCenter(QStringLiteral("“") + _groupList[g].packageSetName.value_or(QString())
                                      + Messages::text("no_selected_full"));
            return false;
        }
    // Starts empty, so items whose count went back to 0 vanish from the line, and the order
    // follows groups and then items.
    QList<SubGoodsInfo> chosen;
    for (int g = 0; g < _groupList.size(); ++g) {
        const OptionalGroupList &group = _groupList[g];
        for (int i = 0; i < _counts[g].size(); ++i) {
            if (_counts[g][i] <= 0)
                continue;
            const goods_spu::SkuList &item = group.skuList->at(i);
            SubGoodsInfo sub;
            sub.skuId = item.skuId.value_or(QString());
            sub.spuId = item.spuId;
            sub.skuName = item.skuName;
            sub.languageSkuName = item.languageSkuName;
            sub.multiSkuLanguageList = item.multiSkuLanguageList;
            sub.num = _counts[g][i];
            sub.addPrice = item.addPrice;
            // Together with skuId and num this lets getNum() restore the count when a session is
            // set with this line again.
            sub.packageSetId = group.packageSetId;
            // Methods and add-ons are derived from the group's row on each confirm; what the
            // previous optional entries held is not carried over.
            sub.methodList = QuerySkuIdUtils::queryDefaultsMethod(item.spuMethodList);
            sub.attachList = QuerySkuIdUtils::queryDefaultsAttach(item.spuAttachList);
            chosen << sub;
        }
    }
    _session->line.optionalSkuList = chosen;
    // Signalled on the session directly instead of through commit(), so OptionsCarts::handOver is
    // not called from here.
    Q_EMIT _session->changed();
    // Closes the same tag as OptionsLineSession::close(), but passes true, which that path leaves
    // out.
    OverlayManager::instance().closeByTag(QString::fromLatin1(OptionsLineSession::mainTag), true);
    return true;
}

#include "moc_options_package_state.cpp"
