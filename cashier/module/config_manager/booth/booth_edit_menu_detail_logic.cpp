/*
 * Drives the goods picker of the stall editor: it lists one source's goods by group, keeps track
 * of the ticked ones and hands them back to the caller. pick() resets the state, starts the load
 * and waits for the dialog; for a delivery source the load first asks whether the shop is bound
 * and stops there when it is not. The row statuses, the counts in _infos and the pair
 * _selectedGoodsList and _selectedIds describe one selection and must change together. Each query
 * remembers the _opening number it started under, so an answer meant for an earlier opening is
 * dropped.
 */
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"

#include "intl/messages.h"
#include "utils/app_toast.h"
#include "module/config/goods_util.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/takeaway/take_away_binding_util.h"
#include "net/repository/goods_api.h"
#include "net/repository/takeaway_store_api.h"
#include "pub/entity/codes/takeaway_store_codes.h"
#include "pub/entity/takeaway/takeout_info.h"
#include "pub/log/log_work.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"
#include "utils/json_guard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>

namespace {

// The order sources whose goods come from a delivery platform.
namespace BoothGoodsSource {
const QString eleme = QStringLiteral("7");
const QString meituan = QStringLiteral("8");
const QString jd = QStringLiteral("9");
} // namespace BoothGoodsSource

int boothGroupItemCount(const BoothMenuGoodList &group)
{
    return group.goodsLists ? int(group.goodsLists->size()) : 0;
}

// A missing id becomes the empty key, so the set and list lookups work on plain strings.
QString boothSpuKey(const std::optional<QString> &spuId) { return spuId.value_or(QString()); }

// The store-binding query of a delivery source.
QCoro::Task<NetResult<TakeoutInfo>> boothBindingQuery(QString source)
{
    if (source == BoothGoodsSource::eleme)
        co_return co_await TakeawayStoreApi::instance().queryElemeTakeOut();
    if (source == BoothGoodsSource::meituan) {
        // Meituan goes through the shared third-party query, which needs a URL type; the other two
        // platforms have queries of their own. Every code besides the first two ends in the JD
        // query, so the caller must pass a known one.
        const QString urlType = TakeAwayConfig::getTakeAwayType(TakeAwayType::bindShop);
        co_return co_await TakeawayStoreApi::instance().queryThirdTakeOut(urlType);
    }
    co_return co_await TakeawayStoreApi::instance().queryJDTakeOut();
}

} // namespace

QString MenuDetailInfo::toString() const
{
    return QStringLiteral("MenuDetailInfo{selectedCount: %1, selectedAll: %2, itemCount: %3}")
        .arg(selectedCount)
        .arg(selectedAll ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(itemCount);
}

QVariant MenuDetailResult::toVariant() const
{
    // The entities write entity::Json, which Qt's variant types cannot take directly, so the list
    // is dumped to text and parsed again by Qt. fromVariant() goes the same way back.
    entity::Json array = entity::Json::array();
    for (const GoodsLists &goods : selectedGoodsList)
        array.push_back(goods.toJson());
    const QByteArray text = QByteArray::fromStdString(array.dump());
    // A list, even an empty one: an empty result is a result (it unbinds the source's goods).
    return QVariant(QJsonDocument::fromJson(text).array().toVariantList());
}

// No value means there was no usable result, while an empty list is a real choice of no goods.
// Entries that GoodsLists cannot read are skipped: three entries with one unreadable give two
// goods.
std::optional<MenuDetailResult> MenuDetailResult::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (!json.isArray())
        return std::nullopt;
    const entity::Json array =
        JsonGuard::parseOrDiscarded(QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact)));
    if (!array.is_array())
        return std::nullopt;
    MenuDetailResult result;
    for (const entity::Json &item : array)
        if (const auto goods = GoodsLists::fromJson(item))
            result.selectedGoodsList << *goods;
    return result;
}

BoothEditMenuDetailLogic::BoothEditMenuDetailLogic(QObject *parent) : QObject(parent) {}

void BoothEditMenuDetailLogic::registerType() { ControllerRegistry::registerOnce<BoothEditMenuDetailLogic>(); }

BoothEditMenuDetailLogic *BoothEditMenuDetailLogic::to() { return findPageController<BoothEditMenuDetailLogic>(); }

QCoro::Task<std::optional<MenuDetailResult>> BoothEditMenuDetailLogic::pick(std::optional<QString> source,
                                                                             QStringList boundIds, QQuickItem *context)
{
    BoothEditMenuDetailLogic *logic = to();
    if (!logic)
        co_return std::nullopt;
    ConfigManagerDialogs::BoothGoodsInputs inputs;
    inputs.source = source.value_or(QString());
    inputs.spuIds = boundIds;
    inputs.pageLogic = logic;
    // The inputs copied both arguments above because these moves empty them. setData() clears the
    // old state before anything waits, so the dialog does not open on the previous stall's goods.
    logic->setData(std::move(source), std::move(boundIds));
    DialogPlacement placement;
    placement.context = context;
    const std::optional<QVariant> value =
        co_await DialogUtils::open(ConfigManagerDialogs::boothGoods, std::move(inputs), std::move(placement));
    if (!value)
        co_return std::nullopt;
    co_return MenuDetailResult::fromVariant(*value);
}

void BoothEditMenuDetailLogic::setData(const QString &source, const QStringList &boundIds)
{
    setData(source.isEmpty() ? std::nullopt : std::optional<QString>(source), boundIds);
}

void BoothEditMenuDetailLogic::setData(std::optional<QString> source, QStringList boundIds)
{
    prepareOpening(std::move(source), std::move(boundIds));
    // Not awaited: the load runs on by itself while the dialog opens, and updated() tells the page
    // about its outcome.
    fetchApi();
}

void BoothEditMenuDetailLogic::prepareOpening(std::optional<QString> source, QStringList boundIds)
{
    // Makes queries still under way stale: they compare this number after their wait and give up
    // when it has moved. The platform binding flags are not reset here, so they keep the last
    // answer.
    ++_opening;
    // An empty source is stored as no source, which leaves a single test for the shop's own goods
    // everywhere else.
    _source = source && !source->isEmpty() ? std::move(source) : std::nullopt;
    _boundIds = std::move(boundIds);
    _boundIdSet = QSet<QString>(_boundIds.cbegin(), _boundIds.cend());
    _curIndex = 0;
    _groups.clear();
    _selectedGoodsList.clear();
    _selectedIds.clear();
    _infos.clear();
    _totalCount = 0;
    _allSelected = true;
    Q_EMIT updated();
}

// Returning a pointer lets one query serve all three platforms. Null tells fetchApi() that the
// source has no binding to check, so its goods load at once.
std::optional<QString> *BoothEditMenuDetailLogic::bindFlag(const QString &source)
{
    if (source == BoothGoodsSource::eleme)
        return &_elemeBound;
    if (source == BoothGoodsSource::meituan)
        return &_meituanBound;
    if (source == BoothGoodsSource::jd)
        return &_jdBound;
    return nullptr;
}

// Stores the platform's answer and returns true only when the goods may be loaded. The source must
// be a code bindFlag() knows, since its result is dereferenced; fetchApi() checks that first.
QCoro::Task<bool> BoothEditMenuDetailLogic::queryBinding(QString source)
{
    QPointer<BoothEditMenuDetailLogic> self(this);
    const int opening = _opening;
    NetResult<TakeoutInfo> reply = co_await boothBindingQuery(source);
    // A failed query changes nothing (its toast is the request's own).
    if (!self || opening != self->_opening || !reply)
        co_return false;
    // Stays empty when the reply carries no detail, and an empty flag counts as not bound, here
    // and in unboundHint().
    std::optional<QString> flag;
    if (reply->has_value() && (*reply)->detail)
        flag = (*reply)->detail->isThirdShop;
    *self->bindFlag(source) = flag;
    // No signal when bound, because fetchApi() goes on to the goods and applyGoods() emits.
    // Otherwise the load ends here and the page has to be told, so that it can show the hint.
    if (flag == TakeawayBindStatus::bound)
        co_return true;
    Q_EMIT self->updated();
    co_return false;
}

QCoro::Task<bool> BoothEditMenuDetailLogic::queryJDDetail() { return queryBinding(BoothGoodsSource::jd); }

QCoro::Task<> BoothEditMenuDetailLogic::fetchApi()
{
    // Turns null if the controller is destroyed during a wait, so after each co_await it is tested
    // before any member is touched.
    QPointer<BoothEditMenuDetailLogic> self(this);
    if (_source && bindFlag(*_source)) {
        const QString source = *_source;
        bool bound = false;
        if (source == BoothGoodsSource::jd)
            bound = co_await queryJDDetail();
        else
            bound = co_await queryBinding(source);
        if (!self || !bound)
            co_return;
    }
    co_await self->getListGoodsNew();
}

QCoro::Task<> BoothEditMenuDetailLogic::getListGoodsNew()
{
    QPointer<BoothEditMenuDetailLogic> self(this);
    const int opening = _opening;
    GoodsApi::ListGoodsNewOptions options;
    // Set meals are not bound to stalls.
    options.notReturnPackage = QStringLiteral("1");
    options.source = _source;
    NetResult<ListGoodsInfo> reply = co_await GoodsApi::instance().listGoodsNew(std::move(options));
    if (!self || opening != self->_opening || !reply)
        co_return;
    // The goods that could be read are listed; the manager learns that the list lacks some.
    if (const qint64 unread = reply->has_value() ? (*reply)->unreadGoods() : 0; unread > 0)
        AppToast::showToastCenter(Messages::text(QStringLiteral("list_rows_unreadable"), {QString::number(unread)}));
    // A reply without a body or rows is applied as an empty list, so it still resets the counts
    // and updates the page.
    self->applyGoods(reply->has_value() ? (*reply)->rows.value_or(QList<BoothMenuGoodList>()) : QList<BoothMenuGoodList>());
}

// Rebuilds the selection from the bound ids alone, so ticks made before the call are lost.
// Everything is cleared first because initMenuDetailInfoItemCount() adds to it group by group,
// which also keeps _infos at the same indexes as _groups.
void BoothEditMenuDetailLogic::applyGoods(QList<BoothMenuGoodList> groups)
{
    _totalCount = 0;
    _groups = std::move(groups);
    _infos.clear();
    _selectedGoodsList.clear();
    _selectedIds.clear();
    _allSelected = true;
    for (BoothMenuGoodList &group : _groups)
        initMenuDetailInfoItemCount(group);
    Q_EMIT updated();
}

void BoothEditMenuDetailLogic::initMenuDetailInfoItemCount(BoothMenuGoodList &group)
{
    MenuDetailInfo info;
    info.itemCount = boothGroupItemCount(group);
    if (group.goodsLists) {
        for (GoodsLists &goods : *group.goodsLists) {
            if (goods.spuId && _boundIdSet.contains(*goods.spuId)) {
                goods.status = ticked;
                ++info.selectedCount;
                tick(goods);
            } else {
                goods.status = unticked;
            }
        }
    }
    // With 5 goods of which 3 are bound, this is 3 == 5, so the group and with it _allSelected
    // become false. An empty group gives 0 == 0, counts as fully selected and leaves _allSelected
    // alone.
    info.selectedAll = info.selectedCount == info.itemCount;
    _allSelected = _allSelected && info.selectedAll;
    _totalCount += info.itemCount;
    _infos << info;
}

// Keeps one entry per id, so goods listed in two groups and bound to the stall enter the result
// once. The list holds a copy, whose status does not follow later changes of the row.
void BoothEditMenuDetailLogic::tick(const GoodsLists &goods)
{
    const QString key = boothSpuKey(goods.spuId);
    if (_selectedIds.contains(key))
        return;
    _selectedIds.insert(key);
    _selectedGoodsList << goods;
    _selectedGoodsList.last().status = ticked;
}

void BoothEditMenuDetailLogic::untick(const std::optional<QString> &spuId)
{
    const QString key = boothSpuKey(spuId);
    // When the id was not held, the list has no entry for it either, and the scan is skipped.
    if (!_selectedIds.remove(key))
        return;
    _selectedGoodsList.removeIf([&key](const GoodsLists &e) { return boothSpuKey(e.spuId) == key; });
}

// Removes many ids in a single pass over the list, where calling untick() for each would scan it
// every time.
void BoothEditMenuDetailLogic::untickAll(const QSet<QString> &spuIds)
{
    bool any = false;
    // The removal must stand before the ||: the other way round, it would be skipped for every key
    // after the first hit.
    for (const QString &key : spuIds)
        any = _selectedIds.remove(key) || any;
    if (any)
        _selectedGoodsList.removeIf([&spuIds](const GoodsLists &e) { return spuIds.contains(boothSpuKey(e.spuId)); });
}

void BoothEditMenuDetailLogic::changeCurIndex(int index)
{
    if (index == _curIndex || index < 0 || index >= _groups.size())
        return;
    _curIndex = index;
    Q_EMIT updated();
}

void BoothEditMenuDetailLogic::changeGoodsStatus(int row)
{
    if (_curIndex < 0 || _curIndex >= _groups.size() || !_groups[_curIndex].goodsLists)
        return;
    QList<GoodsLists> &goods = *_groups[_curIndex].goodsLists;
    if (row < 0 || row >= goods.size())
        return;
    changeGoodsStatus(goods[row]);
}

// The goods must be a row of the current group, because the count adjusted below is the one at
// _curIndex. With 2 of 3 ticked, ticking the last row gives 3 == 3 and sets the group's
// selectedAll; unticking a row brings it back to 2 and clears it.
void BoothEditMenuDetailLogic::changeGoodsStatus(GoodsLists &goods)
{
    int change = 1;
    if (goods.status == ticked) {
        goods.status = unticked;
        untick(goods.spuId);
        change = -1;
    } else {
        goods.status = ticked;
        tick(goods);
    }
    if (_curIndex >= 0 && _curIndex < _infos.size()) {
        MenuDetailInfo &info = _infos[_curIndex];
        info.selectedCount += change;
        info.selectedAll = info.selectedCount == info.itemCount;
    }
    _allSelected = _totalCount == _selectedGoodsList.size();
    Q_EMIT updated();
}

// Toggles the current group as a whole. A group at 3 of 5 is not fully selected, so the first call
// ticks all 5, where tick() skips the 3 already held and appends the other 2; the next call
// unticks all 5.
void BoothEditMenuDetailLogic::selectedItemAll()
{
    if (_curIndex < 0 || _curIndex >= _infos.size() || _curIndex >= _groups.size())
        return;
    MenuDetailInfo &info = _infos[_curIndex];
    info.selectedAll = !info.selectedAll;
    info.selectedCount = info.selectedAll ? info.itemCount : 0;
    if (_groups[_curIndex].goodsLists) {
        QList<GoodsLists> &goods = *_groups[_curIndex].goodsLists;
        if (info.selectedAll) {
            for (GoodsLists &entry : goods) {
                entry.status = ticked;
                tick(entry);
            }
        } else {
            QSet<QString> keys;
            keys.reserve(goods.size());
            for (GoodsLists &entry : goods) {
                entry.status = unticked;
                keys.insert(boothSpuKey(entry.spuId));
            }
            untickAll(keys);
        }
    }
    _allSelected = _totalCount == _selectedGoodsList.size();
    Q_EMIT updated();
}

// Toggles every group at once and rebuilds the selection from nothing, so the result then follows
// the order of groups and rows instead of the order of ticking.
void BoothEditMenuDetailLogic::selectedAll()
{
    _allSelected = !_allSelected;
    _selectedGoodsList.clear();
    _selectedIds.clear();
    for (int i = 0; i < _groups.size(); ++i) {
        if (_groups[i].goodsLists)
            for (GoodsLists &goods : *_groups[i].goodsLists) {
                // Set before the goods are copied into the selection, so that the copy carries the
                // ticked status too.
                goods.status = _allSelected ? ticked : unticked;
                if (_allSelected) {
                    _selectedGoodsList << goods;
                    _selectedIds.insert(boothSpuKey(goods.spuId));
                }
            }
        if (i < _infos.size()) {
            _infos[i].selectedAll = _allSelected;
            _infos[i].selectedCount = _allSelected ? _infos[i].itemCount : 0;
        }
    }
    Q_EMIT updated();
}

// Returns a message key, not a translated text. It names what the next press does: a fully
// selected group offers to cancel the selection.
QString BoothEditMenuDetailLogic::getSelectedAllStr() const
{
    const bool all = _curIndex >= 0 && _curIndex < _infos.size() && _infos.at(_curIndex).selectedAll;
    return all ? QStringLiteral("commodity_cancelAllSelected") : QStringLiteral("commodity_allSelect");
}

void BoothEditMenuDetailLogic::resetData()
{
    // As in prepareOpening(), a reply that arrives after the reset must not fill the cleared lists
    // again.
    ++_opening;
    _source.reset();
    _curIndex = 0;
    _groups.clear();
    _selectedGoodsList.clear();
    _selectedIds.clear();
    _infos.clear();
    _boundIds.clear();
    _boundIdSet.clear();
    _totalCount = 0;
    _allSelected = true;
    Q_EMIT updated();
}

void BoothEditMenuDetailLogic::onClose() { resetData(); }

MenuDetailResult BoothEditMenuDetailLogic::result() const
{
    MenuDetailResult result;
    result.selectedGoodsList = _selectedGoodsList;
    return result;
}

// Closing the dialog with a value ends the wait in pick(), which reads the goods back through
// fromVariant(). The selection itself is left as it is.
void BoothEditMenuDetailLogic::save(QQuickItem *view) const { DialogsQml::handleOf(view).close(result().toVariant()); }

void BoothEditMenuDetailLogic::cancel() { resetData(); }

// Gives a text only for a delivery source with no groups loaded. A flag that was never set differs
// from bound as well, so the hint also shows before the first answer.
QString BoothEditMenuDetailLogic::unboundHint() const
{
    if (!_groups.isEmpty() || !_source)
        return {};
    // The Meituan and Taobao Flash Purchase texts are the same in every language.
    if (*_source == BoothGoodsSource::eleme && _elemeBound != TakeawayBindStatus::bound)
        return QStringLiteral("请先绑定淘宝闪购平台");
    if (*_source == BoothGoodsSource::meituan && _meituanBound != TakeawayBindStatus::bound)
        return QStringLiteral("请先绑定美团外卖平台");
    if (*_source == BoothGoodsSource::jd && _jdBound != TakeawayBindStatus::bound)
        return Messages::text("dangKou_pleaseBindJdPlatform");
    return {};
}

void BoothEditMenuDetailLogic::bindStore(QQuickItem *view)
{
    if (!_source)
        return;
    const DialogHandle handle = DialogsQml::handleOf(view);
    const QString source = *_source;
    // The handle and the source are passed as parameters, so the coroutine keeps its own copies;
    // captures would be gone with the temporary lambda at the first wait. It uses no member of the
    // controller, whose _source may be reset while the permission check runs.
    [](DialogHandle picker, QString platform) -> QCoro::Task<> {
        const QString title = Messages::text("account_authorization_deliverySettingBindOnoff");
        const bool allowed =
            co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::deliverySettingBindOnoff);
        if (!allowed)
            co_return;
        picker.close();
        co_await runBinding(platform);
    }(handle, source);
}

QCoro::Task<> BoothEditMenuDetailLogic::runBinding(QString source)
{
    // The picker has closed: the binding's dialogs open on the root view.
    TakeAwayBindingUtil binding;
    if (source == BoothGoodsSource::meituan)
        co_await binding.bindMeituan();
    else if (source == BoothGoodsSource::eleme)
        co_await binding.bindEleme();
    else if (source == BoothGoodsSource::jd)
        co_await binding.bindJd();
}

QVariantList BoothEditMenuDetailLogic::groups() const
{
    QVariantList out;
    out.reserve(_groups.size());
    for (int i = 0; i < _groups.size(); ++i)
        out << QVariantMap{{QStringLiteral("name"), _groups.at(i).groupName.value_or(QString())},
                           {QStringLiteral("current"), i == _curIndex}};
    return out;
}

// Describes the current group for the page, or gives an empty map when no group is loaded. A group
// named "Tea" with 2 of 5 goods ticked gets the header "Tea(2/5)".
QVariantMap BoothEditMenuDetailLogic::page() const
{
    if (_curIndex < 0 || _curIndex >= _groups.size())
        return {};
    const BoothMenuGoodList &group = _groups.at(_curIndex);
    const int count = boothGroupItemCount(group);
    const int chosen = _curIndex < _infos.size() ? _infos.at(_curIndex).selectedCount : 0;
    const QString symbol = CurrencySymbol::instance().symbol();
    QVariantList rows;
    if (group.goodsLists) {
        rows.reserve(group.goodsLists->size());
        for (const GoodsLists &goods : *group.goodsLists)
            rows << QVariantMap{{QStringLiteral("name"), goods.spuName.value_or(QString())},
                                {QStringLiteral("price"), symbol + goods.priceRange.value_or(QString())},
                                {QStringLiteral("thumbnail"), goods.spuThumbnail.value_or(QString())},
                                {QStringLiteral("ticked"), goods.status == ticked}};
    }
    return {{QStringLiteral("hasGoods"), count > 0},
            {QStringLiteral("header"), group.groupName.value_or(QString()) + QStringLiteral("(%1/%2)").arg(chosen).arg(count)},
            {QStringLiteral("selectAllKey"), getSelectedAllStr()},
            {QStringLiteral("rows"), rows}};
}

#include "moc_booth_edit_menu_detail_logic.cpp"
