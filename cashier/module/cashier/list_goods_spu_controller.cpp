/*
 * Turns goods groups into parallel lists of groups, tabs and page indexes, and takes a tapped card
 * through the permission, purchase-limit and stock checks to the cart step. A server load writes
 * its rows to the cache first and then displays the cache's own group objects, so badge counts and
 * stocks set on a record are seen through both. An "all" group built from the same goods records
 * stands in front. Pushes, catalogue edits and badge events change these records and then call
 * update(), which makes the views read again. Coroutines that touch the controller after a wait
 * hold a QPointer to it, since it can be destroyed meanwhile.
 */
#include "module/cashier/list_goods_spu_controller.h"

#include "module/config/checkout_dialog_openers.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/goods_push_status.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/cashier/goods_group_edits.h"
#include "module/cashier/goods_stock_dialog_hooks.h"
#include "module/cashier/label_selector_logic.h"
#include "module/config/goods_util.h"
#include "module/config/init_goods_detail.h"
#include "module/temp_goods/cashier_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/goods_api.h"
#include "pub/entity/shop_config/shop_order_rules.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "utils/app_toast.h"
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

#include <cmath>

namespace {

// Unscaled sizes: _buildTab multiplies them by the screen factor, and they hold only until a chip
// writes its laid-out size into the tab.
constexpr qreal kTabHeight = 34;
constexpr qreal kTabWidth = 71;

QString textOrEmpty(const std::optional<QString> &text) { return text.value_or(QString()); }

// Drops the fraction towards zero, so 3.9 becomes 3 and -0.5 becomes 0. A value already held as a
// whole number is returned untouched and never passes through a double.
qint64 wholeOf(const entity::Number &n)
{
    if (const auto *whole = std::get_if<qint64>(&n))
        return *whole;
    return qint64(std::trunc(std::get<double>(n)));
}

// Prints a double with at most 15 significant digits and no trailing zeros: 2.50 gives "2.5" and
// 3.0 gives "3". From 1e15 upwards the 'g' format switches to exponent notation.
QString numberText(const entity::Number &n)
{
    if (const auto *whole = std::get_if<qint64>(&n))
        return QString::number(*whole);
    return QString::number(std::get<double>(n), 'g', 15);
}

// A translated name that is present but empty counts as missing, so a card does not go nameless
// while spuName has text.
QString goodsName(const SpuList &goods)
{
    if (goods.languageSpuName && !goods.languageSpuName->isEmpty())
        return *goods.languageSpuName;
    return textOrEmpty(goods.spuName);
}

// Read afresh on each call, because the business mode can change while the program runs.
bool isFastFood() { return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood; }

} // namespace

// ---- TabInfo ----

TabInfo::TabInfo(QString name, QString groupId, qreal height, qreal width)
    : _name(std::move(name)), _groupId(std::move(groupId)), _height(height), _width(width)
{
}

void TabInfo::setBadgeCount(int count)
{
    // An unchanged count emits nothing, which spares the bindings on changed() a needless pass;
    // goodsChangeListener may set the same value again, for instance when a count is already held
    // at 0.
    if (_badgeCount == count)
        return;
    _badgeCount = count;
    Q_EMIT changed();
}

void TabInfo::setSelected(bool selected)
{
    if (_isSelected == selected)
        return;
    _isSelected = selected;
    Q_EMIT changed();
}

void TabInfo::setHeight(qreal height)
{
    // The chip writes its size back into the tab it is drawn from. Returning on an equal value
    // ends that circle of write, signal and new layout as soon as the size has settled.
    if (_height == height)
        return;
    _height = height;
    Q_EMIT sizeChanged();
}

void TabInfo::setWidth(qreal width)
{
    if (_width == width)
        return;
    _width = width;
    Q_EMIT sizeChanged();
}

// ---- registration ----

ListGoodsSpuController::ListGoodsSpuController(QObject *parent)
    : QObject(parent)
{
    // The put has to come before the find, so that the lookup has an entry to return. The loading
    // methods use _netStateLogic without testing it for null, so they depend on this order.
    auto &registry = ControllerRegistry::instance();
    const QString stateType = QStringLiteral("NetStateViewLogic");
    registry.put(stateType, tag(), ControllerRegistry::appOwner);
    _netStateLogic = qobject_cast<NetStateViewLogic *>(registry.find(stateType, tag()));
}

ListGoodsSpuController::~ListGoodsSpuController() = default;

void ListGoodsSpuController::registerType()
{
    ControllerRegistry::registerOnce<ListGoodsSpuController, ControllerRegistry::Start::withOnInit>();
}

QString ListGoodsSpuController::modeTag()
{
    return isFastFood() ? QStringLiteral("advance") : QStringLiteral("after");
}

QString ListGoodsSpuController::tag()
{
    // A static local is initialised once, so a later change of business mode alters modeTag() but
    // not this text. That is what allows stateTag to be a CONSTANT property.
    static const QString fixed = isFastFood() ? QStringLiteral("ListGoodsSpuController-advance")
                                              : QStringLiteral("ListGoodsSpuController-after");
    return fixed;
}

bool ListGoodsSpuController::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName), modeTag());
}

ListGoodsSpuController *ListGoodsSpuController::to() { return findPageController<ListGoodsSpuController>(modeTag()); }

QString ListGoodsSpuController::allText() { return Messages::text(QStringLiteral("all")); }

// ---- loading ----

void ListGoodsSpuController::onInit()
{
    _cardLine = int(LocalRepository::instance().readProductCardLine());
    _isShowImage = LocalRepository::instance().readProductCardShow();
    _currentIndex = 0;

    // The cached records outlive a controller and may still carry counts from earlier use. They
    // are cleared here because the tabs built below also start at 0, and goods and tabs have to
    // agree.
    const QList<GroupPtr> &cached = cacheService().goodsGroupList();
    for (const GroupPtr &group : cached)
        if (group->spuList)
            for (const SpuPtr &spu : *group->spuList)
                spu->badgeNum = 0;

    ShopManager &shop = ShopManager::instance();
    QList<GroupPtr> toShow;
    // Unset and false both lead to the cache. With true but no switchGoodsList, toShow stays empty
    // and the groups are fetched from the server instead.
    if (shop.isSwitchBusinessMode == std::optional<bool>(true)) {
        if (shop.switchGoodsList)
            for (const GoodsSpuTotal &group : *shop.switchGoodsList)
                toShow.push_back(CacheService::makeGroup(group));
    } else {
        toShow = cached;
    }
    // The handed-over list serves one start only: once both fields are reset, the next onInit
    // reads the cache again. The reset must stay below the loop that builds groups from the list.
    if (shop.isSwitchBusinessMode.has_value()) {
        shop.isSwitchBusinessMode.reset();
        shop.switchGoodsList.reset();
    }

    if (!toShow.isEmpty()) {
        _generalTabInfo(toShow);
        _netStateLogic->postRepositoryLoadedState();
        update();
    } else {
        _fetchApi();
    }
}

void ListGoodsSpuController::_showGroups(const QList<GroupPtr> &groups)
{
    _generalTabInfo(groups);
    _refreshLabelSelector();
}

void ListGoodsSpuController::_refreshLabelSelector()
{
    // The bar keeps its own copy of the tabs, and it is drawn before a first fetch has answered:
    // every rebuild of the groups from the server or the cache hands it the new tabs.
    if (LabelSelectorLogic::isRegistered())
        LabelSelectorLogic::to()->updateDataSource();
}

// Rebuilds the displayed groups, leaving out those of type "2", whose goods are then missing from
// "all" as well. With groups A of 2 goods and B of 3, the result is "all" with 5 goods at index 0,
// A at 1 and B at 2.
void ListGoodsSpuController::_generalTabInfo(const QList<GroupPtr> &groups)
{
    // The argument is a reference, so _goodsGroups itself must never be passed in: this clear
    // would empty the list about to be read.
    _goodsGroups.clear();
    QList<SpuPtr> all;
    for (const GroupPtr &group : groups) {
        if (group->group.groupType == std::optional<QString>(QStringLiteral("2")))
            continue;
        _goodsGroups.push_back(group);
        // The shared pointers are appended, not copies of the goods, so a badge or stock set on a
        // record shows on its own page and on the "all" page. A group without a goods list still
        // gets its tab.
        if (group->spuList)
            all.append(*group->spuList);
    }
    // Without any goods there is no "all" group, and index 0 is then the first ordinary group, if
    // there is one.
    if (!all.isEmpty()) {
        auto allGroup = std::make_shared<CacheService::GoodsGroup>();
        // The translated text doubles as the group's id, so code that looks for this group has to
        // compare with allText().
        allGroup->group.groupId = allText();
        allGroup->group.groupName = allText();
        allGroup->spuList = std::move(all);
        _goodsGroups.prepend(allGroup);
    }
    _buildTab();
}

// Keeps _tabs, _coreGrids and _goodsGroups in step: index i means the same group in all three,
// which goodsChangeListener and the page lookups rely on. The tabs are new objects, so their badge
// counts start again at 0.
void ListGoodsSpuController::_buildTab()
{
    _tabs.clear();
    _coreGrids.clear();
    const qreal factor = ScreenScale::instance().factor();
    for (int i = 0; i < _goodsGroups.size(); ++i) {
        const GoodsSpuTotal &group = _goodsGroups.at(i)->group;
        const QString name = group.languageGroupName && !group.languageGroupName->isEmpty() ? *group.languageGroupName
                                                                                            : textOrEmpty(group.groupName);
        // Deleted on the next turn of the event loop, so a view that still shows it can let go.
        TabPtr tab(new TabInfo(name, textOrEmpty(group.groupId), kTabHeight * factor, kTabWidth * factor),
                   [](TabInfo *t) { t->deleteLater(); });
        // tabAt() returns these parentless objects from an invokable method, and the QML engine
        // would otherwise take ownership and could garbage-collect a tab that a shared pointer
        // still holds.
        QQmlEngine::setObjectOwnership(tab.get(), QQmlEngine::CppOwnership);
        tab->setSelected(i == _currentIndex);
        _tabs.push_back(std::move(tab));
        _coreGrids.push_back(i);
    }
}

QCoro::Task<> ListGoodsSpuController::_fetchApi()
{
    QPointer<ListGoodsSpuController> self(this);
    _netStateLogic->postRepositoryLoadingState();
    const std::optional<ListGoodsSpu> reply = co_await GoodsApi::instance().getListGoodsSpuNet();
    // The controller may have gone during the request, so no member may be touched before this
    // test.
    if (!self)
        co_return;
    // No reply at all is shown as a server error, while a reply without rows is shown as an empty
    // page. In both cases the groups already on display stay as they are.
    if (!reply) {
        _netStateLogic->postRepositoryErrorState(ErrorType::serverError);
        update();
        co_return;
    }
    if (!reply->rows || reply->rows->isEmpty()) {
        _netStateLogic->postRepositoryEmptyState();
        co_return;
    }
    // The rows go into the cache first and are read back from it, so the page shows the cache's
    // group objects and later changes to a record reach both sides.
    cacheService().setCacheTabInfo(reply->rows);
    _showGroups(cacheService().goodsGroupList());
    _netStateLogic->postRepositoryLoadedState();
    update();
}

QCoro::Task<std::optional<QList<ListGoodsSpuController::GroupPtr>>> ListGoodsSpuController::refreshApi()
{
    QPointer<ListGoodsSpuController> self(this);
    _netStateLogic->postRepositoryLoadingState();
    const std::optional<ListGoodsSpu> reply = co_await GoodsApi::instance().getListGoodsSpuNet();
    if (!self)
        co_return std::nullopt;
    // Unlike _fetchApi, a failed request and an empty reply both end in the empty state here. The
    // caller gets no value for either, nor when the controller was destroyed during the wait.
    if (!reply || !reply->rows || reply->rows->isEmpty()) {
        _netStateLogic->postRepositoryEmptyState();
        co_return std::nullopt;
    }
    cacheService().setCacheTabInfo(reply->rows);
    // A copy of the list but not of the groups: the pointers still refer to the cache's objects,
    // and the caller's list stays intact if the cache is filled again.
    const QList<GroupPtr> rows = cacheService().goodsGroupList();
    _showGroups(rows);
    _netStateLogic->postRepositoryLoadedState();
    update();
    co_return rows;
}

// The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
// handle.
void ListGoodsSpuController::retry() { refreshApi(); }

// ---- selection and layout ----

void ListGoodsSpuController::setIndex(int index, bool autoScroll)
{
    // Also protects the clamp below, whose upper bound would be -1 without tabs.
    if (_tabs.isEmpty() || _coreGrids.isEmpty())
        return;
    // With 5 tabs, index 9 selects tab 4 and index -1 selects tab 0. Choosing the tab that is
    // already current ends here, without a signal.
    const int c = std::clamp(index, 0, int(_tabs.size()) - 1);
    if (c == _currentIndex)
        return;
    // A rebuild can leave fewer tabs than before and does not adjust _currentIndex, so the old
    // index is checked before it is used.
    if (_currentIndex >= 0 && _currentIndex < _tabs.size())
        _tabs.at(_currentIndex)->setSelected(false);
    _tabs.at(c)->setSelected(true);
    _currentIndex = c;
    if (LabelSelectorLogic::isRegistered())
        LabelSelectorLogic::to()->indexJumpToCenter(index);
    // With autoScroll the pager is left alone. Otherwise it is moved after _currentIndex was
    // stored, so a pager that answers by calling setIndex with the same index is stopped by the
    // equality test above.
    if (!autoScroll && _pageController && c < _coreGrids.size())
        _pageController->setProperty("currentIndex", c);
    update();
}

// Out-of-range pages get the nearest group: with 3 groups, 7 gives the last and -1 the first. Null
// comes back only when there are no groups, so callers need to test for that case alone.
ListGoodsSpuController::GroupPtr ListGoodsSpuController::getCurPageSpuTotal(int index) const
{
    if (_goodsGroups.isEmpty())
        return nullptr;
    if (index >= _goodsGroups.size())
        return _goodsGroups.last();
    return _goodsGroups.at(std::max(index, 0));
}

// Takes no values: whoever changes the layout must store the settings locally before calling this,
// since both are read back from there.
void ListGoodsSpuController::setCardLine()
{
    _cardLine = int(LocalRepository::instance().readProductCardLine());
    _isShowImage = LocalRepository::instance().readProductCardShow();
    update();
}

void ListGoodsSpuController::setPageController(QObject *pager)
{
    if (_pageController == pager)
        return;
    // Held in a QPointer, which turns null when the view destroys its pager; setIndex therefore
    // tests it before each use.
    _pageController = pager;
    Q_EMIT pageControllerChanged();
}

// pageCards and tabAt are plain calls without a notify signal. A binding that also reads revision
// is evaluated again whenever the number goes up.
void ListGoodsSpuController::update()
{
    ++_revision;
    Q_EMIT updated();
}

// ---- goods to the cart ----

QCoro::Task<> ListGoodsSpuController::goods2shoppingTrolley(std::optional<qint64> stock, SpuPtr spu)
{
    if (!spu)
        co_return;
    // A tap on goods whose earlier tap is still on its way to the cart is dropped: two quick taps
    // would both pass the purchase limit before either line reached the cart.
    const QString id = textOrEmpty(spu->spuId);
    if (_pendingHandOffs.contains(id))
        co_return;
    // Marked before the first wait, since a second tap can arrive as soon as the coroutine is
    // suspended. Goods without an id share the empty key and so block one another.
    _pendingHandOffs.insert(id);
    QPointer<ListGoodsSpuController> self(this);
    // The spu parameter is a shared pointer held by value, so the record survives the wait even if
    // the groups are rebuilt meanwhile.
    co_await _runHandOff(stock, spu);
    if (self)
        _pendingHandOffs.remove(id);
}

// Runs the checks in order: permission, purchase limit, stock. After the first wait it uses
// parameters, locals and singletons but no member, so it needs no check that the controller still
// exists.
QCoro::Task<> ListGoodsSpuController::_runHandOff(std::optional<qint64> stock, SpuPtr spu)
{
    const QString title = Messages::text(StaffPermissionTypes::titleKey(StaffPermissionType::orderAddGoods));
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderAddGoods))
        co_return;
    // Read after the permission answer, so that goods added while the question was open are
    // counted.
    const qint64 inCart = spu->badgeNum.value_or(0);
    // A maximum that is unset or 0 means no limit, and goods sold by weight are exempt.
    if (spu->saleMaxNum && *spu->saleMaxNum != 0 && !GoodsUtil::isWeightGood(spu->spuType)) {
        const qint64 max = *spu->saleMaxNum;
        const qint64 min = spu->saleMinNum.value_or(1);
        // The next step adds at least min units. With max 5 and min 2, a cart of 3 passes (3 + 2 =
        // 5) but a cart of 4 is refused (6 > 5). The first comparison matters when min is 0: a
        // cart already at 5 is still refused.
        if (!(inCart < max && inCart + min <= max)) {
            AppToast::showToastCenter(Messages::text(QStringLiteral("quotaToast"),
                                                     {textOrEmpty(spu->spuName), QString::number(max),
                                                      textOrEmpty(spu->unitName)}));
            LogWork::writeLog(textOrEmpty(spu->spuId) + QStringLiteral(" 商品限购"), LogErrorType::logic);
            co_return;
        }
    }
    // With stock 3, a cart of 2 passes and a cart of 3 is refused. An empty cart skips this test
    // even at stock 0; on the tapGoods path, cards drawn as sold out were already turned away.
    if (stock && inCart != 0 && inCart >= *stock) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_stockLack")));
        co_return;
    }
    // Copied because the record is shared with the page and the cache; the move below then empties
    // the copy, not the record on display.
    SpuList goods = *spu;
    co_await InitGoodsDetail::initSpu2GoodsDetail(std::move(goods));
}

void ListGoodsSpuController::addTempCommodity(int pageIndex)
{
    // The page index is clamped by the lookup. On the "all" page the dialog receives allText() as
    // the group id, because that group has no other.
    const GroupPtr group = getCurPageSpuTotal(pageIndex);
    if (!group)
        return;
    const GoodsSpuTotal &g = group->group;
    const QString name = g.languageGroupName && !g.languageGroupName->isEmpty() ? *g.languageGroupName
                                                                                : textOrEmpty(g.groupName);
    CashierDialogUtils::showAddTempProductDialog(textOrEmpty(g.groupId), name, textOrEmpty(g.groupType));
}

// ---- the goods catalogue editor ----

void ListGoodsSpuController::addGoodsByGroupId(const QString &groupId, const SpuList &spu)
{
    if (_goodsGroups.isEmpty())
        return;
    // The group gets its own copy, so the id list set on the next line does not alter the caller's
    // goods.
    auto goods = std::make_shared<SpuList>(spu);
    goods->setTagAndGroupIdList({groupId});
    GroupPtr found;
    for (const GroupPtr &group : _goodsGroups)
        if (group->group.groupId == std::optional<QString>(groupId)) {
            found = group;
            break;
        }
    // An unknown id creates a group at the end of the list, with no name set. _currentIndex goes
    // to 0 before _buildTab, because that method marks the selected tab from it.
    if (!found) {
        auto made = std::make_shared<CacheService::GoodsGroup>();
        made->group.groupId = groupId;
        made->group.groupType = QStringLiteral("1");
        made->spuList = QList<SpuPtr>{goods};
        _goodsGroups.push_back(made);
        _currentIndex = 0;
        _buildTab();
    } else {
        if (!found->spuList)
            found->spuList = QList<SpuPtr>();
        found->spuList->push_back(goods);
    }
    update();
}

void ListGoodsSpuController::addGoodsByGroupIdAndTag(const QString &groupId, const std::optional<QStringList> &tagIds,
                                                     const SpuList &spu)
{
    if (_goodsGroups.isEmpty())
        return;
    // The goods go to every tag group and to the main group: tags t1 and t2 with group g give the
    // list t1, t2, g, which is also stored on the goods.
    QStringList ids = tagIds && !tagIds->isEmpty() ? *tagIds : QStringList();
    ids.push_back(groupId);
    SpuList merged = spu;
    merged.setTagAndGroupIdList(ids);
    for (const QString &id : ids) {
        for (const GroupPtr &group : _goodsGroups) {
            if (group->group.groupId != std::optional<QString>(id))
                continue;
            if (!group->spuList)
                group->spuList = QList<SpuPtr>();
            // Each group gets a separate record, so a badge count set on one does not show on the
            // others. An id that matches no displayed group is passed over.
            group->spuList->push_back(std::make_shared<SpuList>(merged));
            break;
        }
    }
    update();
}

// ---- pushes and carts ----

void ListGoodsSpuController::replaceGoods(const SpuList &goods)
{
    // The helper gets allText() along with the groups because the "all" group can be recognised
    // only by that translated id.
    GoodsGroupEdits::replaceGoods(_goodsGroups, goods, allText());
}

void ListGoodsSpuController::sellOutGoods(const QString &spuId, const QStringList &ids)
{
    GoodsGroupEdits::sellOutGoods(_goodsGroups, spuId, ids, allText());
}

void ListGoodsSpuController::removeGoods(const QString &spuId) { GoodsGroupEdits::removeGoods(_goodsGroups, spuId); }

void ListGoodsSpuController::updateGoodsByGroupIdAndTag(const std::optional<SpuList> &goods)
{
    if (_goodsGroups.isEmpty() || !goods)
        return;
    replaceGoods(*goods);
    cacheService().updateSpuInfo(goods);
    update();
}

void ListGoodsSpuController::updateSellOutGoodsByGroupIdAndTag(const QString &spuId,
                                                               const std::optional<QStringList> &ids)
{
    // Without ids the groups stay untouched, but the cached stock is still cleared and the views
    // redrawn, as isCardSoldOut looks at the cached record first.
    if (ids)
        sellOutGoods(spuId, *ids);
    cacheService().clearSpuStock(spuId);
    update();
}

void ListGoodsSpuController::deleteGoodsByGroupIdAndTag(const QString &spuId)
{
    if (_goodsGroups.isEmpty())
        return;
    removeGoods(spuId);
    update();
}

void ListGoodsSpuController::getNewGoodsListSpu(QStringList spuIds)
{
    // The lambda captures nothing and takes its data as parameters, because parameters are kept in
    // the coroutine while captures would vanish with the temporary lambda at the end of this
    // statement.
    [](QPointer<ListGoodsSpuController> self, QStringList ids) -> QCoro::Task<> {
        const auto result = co_await GoodsApi::instance().getGoodsListSpuBySkuOrSpu(std::nullopt, ids);
        // The result is nested: the outer level can be missing, then the reply inside it, then its
        // rows. All three are tested before the loop.
        if (!self || !result || !result->has_value() || !(*result)->rows)
            co_return;
        for (const NewGoodsInfo &row : *(*result)->rows) {
            // Checked on each pass because handling a row emits updated(), and a receiver of that
            // signal could destroy the controller.
            if (!self)
                co_return;
            const QString spuId = textOrEmpty(row.spuId);
            // The stored detail is dropped whatever the status, so it cannot outlast the change
            // that the push reports.
            if (!spuId.isEmpty())
                cacheService().deleteGoodsDetail(spuId);
            // A missing status becomes empty text and takes the last branch below: whatever is
            // neither an update nor a sell-out removes the goods from the groups.
            const QString status = textOrEmpty(row.currentStatus);
            if (status == GoodsPushStatus::updated)
                self->updateGoodsByGroupIdAndTag(row.goodsSpu);
            else if (status == GoodsPushStatus::soldOut)
                self->updateSellOutGoodsByGroupIdAndTag(spuId, row.tagAndGroupIdList);
            else
                self->deleteGoodsByGroupIdAndTag(spuId);
        }
    }(QPointer<ListGoodsSpuController>(this), std::move(spuIds));
}

void ListGoodsSpuController::progressDialogRefreshGoodsNext()
{
    // Works from the cache alone, without a request. If the cache is empty, the page shows the
    // empty state while the groups and tabs built earlier stay in place.
    const QList<GroupPtr> &cached = cacheService().goodsGroupList();
    if (!cached.isEmpty()) {
        _showGroups(cached);
        _netStateLogic->postRepositoryLoadedState();
    } else {
        _netStateLogic->postRepositoryEmptyState();
        _refreshLabelSelector();
    }
    update();
}

void ListGoodsSpuController::goodsChangeListener(const TabBarBadgeEvent &event)
{
    // Counts never go below 0, also when a negative count comes with a raise.
    const auto changed = [&event](qint64 old) {
        // Lowering a count of 1 by 3 gives -2, which the next line raises to 0.
        const qint64 next = event.numChangeFlag ? old + event.badgeNum : old - event.badgeNum;
        return std::max<qint64>(0, next);
    };
    if (event.removeAll) {
        for (int i = 0; i < _tabs.size(); ++i) {
            // Tabs without a count are skipped, and the goods of the others are cleared along with
            // the tab. The same index serves both lists because _buildTab made one tab per group.
            if (_tabs.at(i)->badgeCount() <= 0)
                continue;
            if (i < _goodsGroups.size() && _goodsGroups.at(i)->spuList)
                for (const SpuPtr &goods : *_goodsGroups.at(i)->spuList)
                    goods->badgeNum = 0;
            _tabs.at(i)->setBadgeCount(0);
        }
    } else {
        // One event changes the goods, its group's tab and the "all" tab. Raising by 2 takes goods
        // from 1 to 3, the group tab from 4 to 6 and "all" from 9 to 11.
        const QString all = allText();
        for (int i = 0; i < _tabs.size(); ++i) {
            const QString tabGroup = _tabs.at(i)->groupId();
            if (tabGroup == event.groupId) {
                int j = -1;
                for (int k = 0; k < _tabs.size(); ++k)
                    if (_tabs.at(k)->groupId() == event.groupId) {
                        j = k;
                        break;
                    }
                // Tabs and groups are separate lists, so the index is checked against the groups
                // before use; a group without goods has nothing to count.
                if (j < 0 || j >= _goodsGroups.size() || !_goodsGroups.at(j)->spuList)
                    continue;
                for (const SpuPtr &goods : *_goodsGroups.at(j)->spuList) {
                    if (textOrEmpty(goods->spuId) == event.spuId) {
                        _tabs.at(j)->setBadgeCount(int(changed(_tabs.at(j)->badgeCount())));
                        goods->badgeNum = changed(goods->badgeNum.value_or(0));
                        break;
                    }
                }
            } else if (tabGroup == all && !_goodsGroups.isEmpty() && _goodsGroups.first()->spuList &&
                       !_goodsGroups.first()->spuList->isEmpty()) {
                // Only the tab's number changes here. The goods in "all" are the same records as
                // in their group, so changing them again would count the event twice. The "all"
                // group is put in front when built, hence first().
                _tabs.first()->setBadgeCount(int(changed(_tabs.first()->badgeCount())));
            }
        }
    }
    update();
}

// ---- for the views ----

QObject *ListGoodsSpuController::tabAt(int index) const
{
    // An index out of range gives null, so a delegate that outlives a rebuild with fewer tabs must
    // cope with null.
    return index >= 0 && index < _tabs.size() ? _tabs.at(index).get() : nullptr;
}

bool ListGoodsSpuController::tempAllowed() const
{
    return ShopOrderRules::isAddTemporarySpu(UserInfoManager::instance().shopBusiConfigDto()) == Flag::yes;
}

std::optional<qint64> ListGoodsSpuController::cachedStock(const SpuList &goods)
{
    // No value means that no limit is known, which differs from a stock of 0. A cached stock of
    // 2.7 is passed on as 2.
    const SpuPtr cached = cacheService().getSpuInfo(goods.spuId);
    if (!cached || !cached->latestStockNum)
        return std::nullopt;
    return wholeOf(*cached->latestStockNum);
}

bool ListGoodsSpuController::isCardSoldOut(const SpuList &goods)
{
    const SpuPtr cached = cacheService().getSpuInfo(goods.spuId);
    // Once a cached record exists, its stock decides even when that stock is unset; the goods' own
    // stock counts only without a cached record.
    return GoodsUtil::isSellOut(cached ? cached->latestStockNum : goods.latestStockNum);
}

ListGoodsSpuController::SpuPtr ListGoodsSpuController::_goodsAt(int pageIndex, int goodsIndex) const
{
    // The page index is clamped by the lookup, but the goods index is not: a wrong one gives null
    // instead of a neighbouring card, which could otherwise end up in the cart.
    const GroupPtr group = getCurPageSpuTotal(pageIndex);
    if (!group || !group->spuList || goodsIndex < 0 || goodsIndex >= group->spuList->size())
        return nullptr;
    return group->spuList->at(goodsIndex);
}

// Although const, this writes the cached stock into the displayed records, so openStockDialog
// later shows the same stock as the card. Nothing is copied when the cache holds the very same
// object.
QVariantList ListGoodsSpuController::pageCards(int pageIndex) const
{
    QVariantList cards;
    const GroupPtr group = getCurPageSpuTotal(pageIndex);
    if (!group || !group->spuList)
        return cards;
    for (const SpuPtr &goods : *group->spuList) {
        // Pushes update the cache, so the cache is the fresher source of the stock.
        if (const SpuPtr cached = cacheService().getSpuInfo(goods->spuId); cached && cached.get() != goods.get())
            goods->latestStockNum = cached->latestStockNum;
        cards.push_back(goodsCard(*goods));
    }
    return cards;
}

QVariantMap ListGoodsSpuController::goodsCard(const SpuList &goods)
{
    const CurrencySymbol &symbol = CurrencySymbol::instance();
    QVariantMap card;
    card.insert(QStringLiteral("spuId"), textOrEmpty(goods.spuId));
    card.insert(QStringLiteral("name"), goodsName(goods));
    // A missing sale price is shown as 0, whereas a missing VIP price gives empty text with
    // hasVipPrice false, so the view can hide it.
    card.insert(QStringLiteral("price"), symbol.symbol() + IntFormating::currencyFormatWithDef(goods.spuDefSalePrice.value_or(0)));
    card.insert(QStringLiteral("hasVipPrice"), goods.spuDefVipPrice.has_value());
    card.insert(QStringLiteral("vipPrice"), goods.spuDefVipPrice
                                                ? symbol.symbol() + IntFormating::currencyFormatWithDef(*goods.spuDefVipPrice)
                                                : QString());
    card.insert(QStringLiteral("unitName"), textOrEmpty(goods.unitName));
    card.insert(QStringLiteral("soldOut"), isCardSoldOut(goods));
    card.insert(QStringLiteral("badgeNum"), int(goods.badgeNum.value_or(0)));
    card.insert(QStringLiteral("marketingTags"), goods.marketingTags.value_or(QStringList()));
    card.insert(QStringLiteral("thumbnail"), textOrEmpty(goods.spuThumbnail));
    return card;
}

void ListGoodsSpuController::tapGoods(int pageIndex, int goodsIndex)
{
    const SpuPtr goods = _goodsAt(pageIndex, goodsIndex);
    if (!goods || isCardSoldOut(*goods))
        return;
    // The sold-out test comes first, so such a card never reaches the permission question. The
    // task runs on after its handle is dropped, as in retry().
    goods2shoppingTrolley(cachedStock(*goods), goods);
}

void ListGoodsSpuController::longPressGoods(int pageIndex, int goodsIndex)
{
    if (const SpuPtr goods = _goodsAt(pageIndex, goodsIndex))
        openStockDialog(*goods);
}

void ListGoodsSpuController::openStockDialog(const SpuList &goods)
{
    GoodsStockDialogGoods item;
    // Unset stock is passed as empty text, which keeps it apart from a real stock of "0".
    item.stockNum = goods.latestStockNum ? numberText(*goods.latestStockNum) : QString();
    item.skuId = textOrEmpty(goods.spuDefSkuId);
    item.goodsName = goodsName(goods);
    item.spuId = textOrEmpty(goods.spuId);
    item.spuType = textOrEmpty(goods.spuType);
    item.unitName = textOrEmpty(goods.unitName);
    goods_stock_dialog_out::openStockDialog(item);
}

void ListGoodsSpuController::showCampaigns(int pageIndex, int goodsIndex)
{
    if (const SpuPtr goods = _goodsAt(pageIndex, goodsIndex))
        openCampaigns(*goods);
}

void ListGoodsSpuController::openCampaigns(const SpuList &goods)
{
    // Only an unset list stops here; a list that is present but empty still opens the dialog.
    if (!goods.marketingTags)
        return;
    CheckoutDialogOpeners::showMarketingTags(*goods.marketingTags);
}

QString ListGoodsSpuController::labelSelectorTag() const { return LabelSelectorLogic::modeTag(); }

int ListGoodsSpuController::putLabelSelector()
{
    // Owners of views are below every route id, so they never meet a route's release.
    static int lastOwner = -1000000;
    LabelSelectorLogic::registerType();
    // Counts down, so each call gets its own number: the first is -1000001, the next -1000002. The
    // type is registered above because put needs it to make the object.
    const int owner = --lastOwner;
    const bool made = ControllerRegistry::instance().put(QString::fromLatin1(LabelSelectorLogic::typeName),
                                                          LabelSelectorLogic::modeTag(), owner);
    // 0 tells the view that the logic was already there and belongs to someone else.
    return made ? owner : 0;
}

void ListGoodsSpuController::releaseLabelSelector(int owner)
{
    // A view that was given 0 must leave the logic alone, as another owner still uses it.
    if (owner != 0)
        ControllerRegistry::instance().releaseOwner(owner);
}

#include "moc_list_goods_spu_controller.cpp"
