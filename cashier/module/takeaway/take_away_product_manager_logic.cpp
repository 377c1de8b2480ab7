/*
 * Lists a delivery platform's goods by group, lets the cashier choose some of them, and binds the
 * chosen goods to kitchen stalls or starts a goods sync with the platform. fetchApi replaces the
 * groups and empties the selection; the tap and select-all methods then change three things
 * together: the mark on the goods, the group's count, and the list of chosen goods.
 * _menuDetailInfoList runs parallel to _groupList, and _selectedGroups to _selectedGoodsList, so
 * each pair must be changed at the same index. Whether a platform may be read at all comes from
 * the page controller, whose signals this class follows once that controller exists.
 */
#include "module/takeaway/take_away_product_manager_logic.h"

#include "module/takeaway/take_away_page_main_logic.h"
#include "module/takeaway/takeaway_dialogs.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/goods_api.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/goods_edit_api.h"
#include "net/repository/stall_api.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/entity/codes/takeaway_goods_codes.h"
#include "pub/entity/codes/takeaway_store_codes.h"
#include "pub/entity/device/universal_string_return_entity.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"

#include <QPointer>

#include <array>

namespace {

// The platforms by their row in the tab's list.
struct TakeawayGoodsPlatform {
    const char *nameKey;
    QLatin1StringView source;
    const char *syncTitleKey;
    const char *syncSuccessKey;
};
// The row number is also the meaning of `position` in getIndexBindStatus and synchronous, which
// test 0, 1 and 2 by hand, so a change of order or a new row must be carried into both.
const std::array<TakeawayGoodsPlatform, 3> kTakeawayGoodsPlatforms{{
    {"hc_meituan_ou_stand", TakeawayGoodsSource::meituan, "tips_synchronized_mt_data",
     "tips_synchronized_meituan_products_success"},
    {"hc_taobao_fla_stand", TakeawayGoodsSource::eleme, "tips_synchronized_elm_data",
     "tips_synchronized_elm_products_success"},
    {"hc_jing_dong__stand", TakeawayGoodsSource::jd, "tips_synchronized_jd_data", "tips_synchronized_jd_products_success"},
}};

bool takeawayGoodsPositionValid(int position) { return position >= 0 && position < int(kTakeawayGoodsPlatforms.size()); }

// A group without a list counts 0 goods. Index checks against this count therefore also keep
// callers from dereferencing an absent list.
int takeawayGoodsCount(const BoothMenuGoodList &group) { return group.goodsLists ? int(group.goodsLists->size()) : 0; }

// The status field serves here as the local choice mark; fetchApi resets it on every goods it
// loads.
bool takeawayGoodsChosen(const GoodsLists &goods) { return goods.status == GoodsChoiceMark::chosen; }

// A dialog route is on top of the navigator (the sync notice, unless the user has closed it).
bool takeawayDialogOnTop()
{
    // The last entry of the stack is the top route. An empty stack gives false, so the caller does
    // not pop.
    const QList<NavEntry> &stack = AppNavigator::instance().stack();
    return !stack.isEmpty() && stack.last().dialog;
}

} // namespace

TakeAwayProductManagerLogic::TakeAwayProductManagerLogic(QObject *parent)
    : QObject(parent)
    , _source(kTakeawayGoodsPlatforms[0].source)
{
    for (const TakeawayGoodsPlatform &platform : kTakeawayGoodsPlatforms)
        _platformNames << Messages::text(platform.nameKey);
    // The page controller may not exist yet, in which case nothing is connected and fetchApi tries
    // again.
    watchPageMain();
}

void TakeAwayProductManagerLogic::registerType() { ControllerRegistry::registerOnce<TakeAwayProductManagerLogic>(); }

TakeAwayProductManagerLogic *TakeAwayProductManagerLogic::to()
{
    return findPageController<TakeAwayProductManagerLogic>();
}

TakeAwayPageMainLogic *TakeAwayProductManagerLogic::pageMain() const
{
    // Only the page's own controller: looking it up must not start the binding queries.
    return createdPageController<TakeAwayPageMainLogic>();
}

void TakeAwayProductManagerLogic::watchPageMain()
{
    // A second round of connections would make one storesToLoad() start several reads.
    if (_watching)
        return;
    TakeAwayPageMainLogic *page = pageMain();
    if (!page)
        return;
    _watching = true;
    // The first read comes when the page learns a store is bound; the bindings decide the pane.
    connect(page, &TakeAwayPageMainLogic::storesToLoad, this, [this] { fetchApi(); });
    // The bound state shown here is read from the page controller, so its change has to be passed
    // on as a change of this one.
    connect(page, &TakeAwayPageMainLogic::updated, this, &TakeAwayProductManagerLogic::updated);
    // Clearing the flag lets the next fetchApi connect to a newly created page controller.
    connect(page, &QObject::destroyed, this, [this] { _watching = false; });
}

bool TakeAwayProductManagerLogic::getIndexBindStatus(int position) const
{
    const TakeAwayPageMainLogic *page = pageMain();
    if (!page)
        return false;
    // The comparison is false for an absent status as well, so a platform whose reply had no
    // detail counts as not bound.
    switch (position) {
    case 0:
        return page->meituanStatus() == TakeawayBindStatus::bound;
    case 1:
        return page->elemeStatus() == TakeawayBindStatus::bound;
    case 2:
        return page->jdStatus() == TakeawayBindStatus::bound;
    default:
        return false;
    }
}

QCoro::Task<> TakeAwayProductManagerLogic::fetchApi()
{
    watchPageMain();
    // The platform is found back from _source. Without a match, position stays -1, which
    // getIndexBindStatus answers with false, ending the read.
    int position = -1;
    for (int i = 0; i < int(kTakeawayGoodsPlatforms.size()); ++i)
        if (kTakeawayGoodsPlatforms[size_t(i)].source == _source)
            position = i;
    // For a platform that is not bound nothing is requested and the stored groups stay as they
    // are; after changeSelectPos that means an empty list.
    if (!getIndexBindStatus(position))
        co_return;
    QPointer<TakeAwayProductManagerLogic> self(this);
    // The number of the tab selection at the time of asking. If it is 4 here and the user switches
    // tabs before the reply, _selection is 5 and the reply is dropped. Comparing numbers also
    // rejects an old reply after the user has gone away and come back to the same platform.
    const quint64 askedFor = _selection;
    RepositoryListGoodsNewOptions options;
    options.notReturnPackage = QStringLiteral("1");
    options.source = _source;
    options.isQueryStallRel = QStringLiteral("1");
    NetResult<ListGoodsInfo> reply = co_await GoodsApi::instance().listGoodsNew(std::move(options));
    // A reply for a platform no longer selected is not shown for the new one.
    if (!self || askedFor != _selection || !reply)
        co_return;
    if (reply->has_value()) {
        // The goods that could be read are listed; the manager learns that the list lacks some.
        if (const qint64 unread = (*reply)->unreadGoods(); unread > 0)
            AppToast::showToastCenter(Messages::text(QStringLiteral("list_rows_unreadable"), {QString::number(unread)}));
        _groupList = (*reply)->rows;
        // The chosen goods are copies taken from the former rows, so they are dropped together
        // with the counts that belong to those rows.
        _selectedGoodsList.clear();
        _selectedGroups.clear();
        _selectedSpuIds.clear();
        _menuDetailInfoList.clear();
        if (_groupList) {
            for (BoothMenuGoodList &group : *_groupList) {
                // Every goods starts unmarked, in line with the emptied selection and the
                // selectedCount of 0 set for each group.
                if (group.goodsLists)
                    for (GoodsLists &goods : *group.goodsLists)
                        goods.status = QString(GoodsChoiceMark::notChosen);
                initMenuDetailInfoItemCount(group);
            }
        }
        // Fewer groups than before (removed on the platform): the first group shows.
        if (_groupPos >= _menuDetailInfoList.size())
            _groupPos = 0;
    }
    Q_EMIT updated();
}

void TakeAwayProductManagerLogic::initMenuDetailInfoItemCount(const BoothMenuGoodList &group)
{
    MenuDetailInfo info;
    info.itemCount = takeawayGoodsCount(group);
    info.selectedCount = 0;
    // An empty group counts as wholly chosen.
    info.selectedAll = info.itemCount == 0;
    // Called once per group in list order, after the list was cleared, so an entry's index equals
    // its group's index.
    _menuDetailInfoList << info;
}

void TakeAwayProductManagerLogic::changeSelectPos(int position)
{
    if (!takeawayGoodsPositionValid(position))
        return;
    // Raised before fetchApi is called, so that the new read records the new number while reads
    // still under way become stale.
    ++_selection;
    _selectPos = position;
    _groupPos = 0;
    _selectedGoodsList.clear();
    _selectedGroups.clear();
    _selectedSpuIds.clear();
    _menuDetailInfoList.clear();
    // The former platform's groups go at once instead of staying visible until the new reply
    // arrives.
    _groupList.reset();
    // Must be set before fetchApi, which derives both the binding check and the request from it.
    _source = QString(kTakeawayGoodsPlatforms[size_t(position)].source);
    fetchApi();
    Q_EMIT updated();
}

void TakeAwayProductManagerLogic::selectGroup(int index)
{
    if (!_groupList || index < 0 || index >= _groupList->size())
        return;
    _groupPos = index;
    Q_EMIT updated();
}

void TakeAwayProductManagerLogic::choose(const GoodsLists &goods, int groupIndex)
{
    // The id decides membership: a product listed in two groups is held once, with the index of
    // the group it was first chosen in.
    const QString spuId = goods.spuId.value_or(QString());
    if (_selectedSpuIds.contains(spuId))
        return;
    _selectedSpuIds.insert(spuId);
    _selectedGoodsList << goods;
    _selectedGroups << groupIndex;
}

void TakeAwayProductManagerLogic::unchoose(const QString &spuId)
{
    // An id that is not held ends the call here, so callers may unchoose without checking first.
    if (!_selectedSpuIds.remove(spuId))
        return;
    // Walking from the end keeps the indexes still to be visited valid while entries are removed,
    // and both parallel lists lose the same index.
    for (qsizetype i = _selectedGoodsList.size() - 1; i >= 0; --i) {
        if (_selectedGoodsList.at(i).spuId.value_or(QString()) == spuId) {
            _selectedGoodsList.removeAt(i);
            _selectedGroups.removeAt(i);
        }
    }
}

void TakeAwayProductManagerLogic::changeGoodsStatus(int groupIndex, int goodsIndex)
{
    // The group index is checked against both parallel lists because both are indexed below.
    if (!_groupList || groupIndex < 0 || groupIndex >= _groupList->size() || groupIndex >= _menuDetailInfoList.size())
        return;
    BoothMenuGoodList &group = (*_groupList)[groupIndex];
    if (goodsIndex < 0 || goodsIndex >= takeawayGoodsCount(group))
        return;
    GoodsLists &goods = (*group.goodsLists)[goodsIndex];
    int change = 0;
    if (takeawayGoodsChosen(goods)) {
        goods.status = QString(GoodsChoiceMark::notChosen);
        unchoose(goods.spuId.value_or(QString()));
        change = -1;
    } else {
        // Marked before choose() copies the goods, so the copy in the selection carries the mark
        // too.
        goods.status = QString(GoodsChoiceMark::chosen);
        choose(goods, groupIndex);
        change = 1;
    }
    MenuDetailInfo &info = _menuDetailInfoList[groupIndex];
    info.selectedCount += change;
    // In a group of 3 with 2 chosen, tapping the third gives 3 of 3 and sets selectedAll; tapping
    // it again gives 2 and clears it.
    info.selectedAll = info.selectedCount == info.itemCount;
    Q_EMIT updated();
}

void TakeAwayProductManagerLogic::tapGoods(int goodsIndex) { changeGoodsStatus(_groupPos, goodsIndex); }

void TakeAwayProductManagerLogic::selectedItemAll()
{
    if (!_groupList || _groupPos >= _groupList->size() || _groupPos >= _menuDetailInfoList.size())
        return;
    MenuDetailInfo &info = _menuDetailInfoList[_groupPos];
    // A partly chosen group is filled first: with 2 of 5 chosen the flag turns true, the count
    // becomes 5 and choose() skips the two already held. The next call brings the count to 0.
    info.selectedAll = !info.selectedAll;
    info.selectedCount = info.selectedAll ? info.itemCount : 0;
    BoothMenuGoodList &group = (*_groupList)[_groupPos];
    if (group.goodsLists) {
        for (GoodsLists &goods : *group.goodsLists) {
            goods.status = QString(info.selectedAll ? GoodsChoiceMark::chosen : GoodsChoiceMark::notChosen);
            if (info.selectedAll)
                choose(goods, _groupPos);
            else
                unchoose(goods.spuId.value_or(QString()));
        }
    }
    Q_EMIT updated();
}

void TakeAwayProductManagerLogic::removeSelectedGoodsList(int index)
{
    if (index < 0 || index >= _selectedGoodsList.size())
        return;
    // Id and group are copied out first, because changeGoodsStatus below removes this very entry
    // from both lists.
    const QString spuId = _selectedGoodsList.at(index).spuId.value_or(QString());
    const int groupIndex = _selectedGroups.at(index);
    // The goods as its own group holds it: unchoosing it there lowers that group's count.
    if (_groupList && groupIndex >= 0 && groupIndex < _groupList->size()) {
        const BoothMenuGoodList &group = _groupList->at(groupIndex);
        // The search also requires the chosen mark, since changeGoodsStatus toggles and would
        // choose an unmarked goods instead of releasing it.
        for (int i = 0; i < takeawayGoodsCount(group); ++i) {
            const GoodsLists &goods = group.goodsLists->at(i);
            if (goods.spuId.value_or(QString()) == spuId && takeawayGoodsChosen(goods)) {
                changeGoodsStatus(groupIndex, i);
                break;
            }
        }
    }
    // After a match above the id is already gone and this does nothing; it does the removal when
    // the group no longer holds the goods as chosen.
    unchoose(spuId);
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayProductManagerLogic::synchronous(int position)
{
    if (!takeawayGoodsPositionValid(position))
        co_return;
    QPointer<TakeAwayProductManagerLogic> self(this);
    const QString gateTitle = Messages::text("account_authorization_deliveryGoodsSyn");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::deliveryGoodsSyn);
    // The controller may have gone while the permission was being asked for, so the guard is
    // tested along with the answer.
    if (!granted || !self)
        co_return;
    // The reference stays valid across the awaits below because the table has static storage.
    const TakeawayGoodsPlatform &platform = kTakeawayGoodsPlatforms[size_t(position)];
    const QString title = Messages::text(platform.syncTitleKey);
    // The notice stays while the request runs; it is not waited for.
    DialogUtils::showSynchronousElemAlertDialog(Messages::text("tips_synchronized_data"), title);
    GoodsEditApi &net = GoodsEditApi::instance();
    NetResult<UniversalStringReturnEntity> reply;
    if (position == 0)
        reply = co_await net.batchCreateMtGoods();
    else if (position == 1)
        reply = co_await net.batchCreateElemGoods();
    else
        reply = co_await net.batchCreateJdGoods();
    if (!self)
        co_return;
    if (reply) {
        if (!reply->has_value())
            co_return;
        // The user may have closed the notice during the request. A pop without this test would
        // then take away whatever route lies beneath it.
        if (takeawayDialogOnTop())
            AppNavigator::instance().pop();
        AppToast::showToastCenter(Messages::text(platform.syncSuccessKey));
        // Reads the platform selected at this moment, which need not be the one just synced if the
        // user has switched tabs.
        fetchApi();
        co_return;
    }
    // This code means the former sync has not ended yet, and it is the one failure that is given a
    // notice here.
    if (reply.error().retCode == TakeawayGoodsSyncCode::stillRunning)
        DialogUtils::showSynchronousElemAlertDialog(Messages::text("tips_last_data_synchronization"), title);
}

QCoro::Task<> TakeAwayProductManagerLogic::setKitchenPrint()
{
    QPointer<TakeAwayProductManagerLogic> self(this);
    const QString gateTitle = Messages::text("account_authorization_deliveryGoodsSetPrint");
    const bool granted =
        co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::deliveryGoodsSetPrint);
    if (!granted || !self)
        co_return;
    // Tested after the permission answer, so it judges the selection as it stands when the dialog
    // would open.
    if (_selectedGoodsList.isEmpty()) {
        AppToast::showToastCenter(Messages::text("tips_select_product"));
        co_return;
    }
    TakeawayDialogs::KitchenStallInputs inputs;
    inputs.pageLogic = this;
    co_await DialogUtils::open(TakeawayDialogs::kitchenStall, std::move(inputs));
}

QCoro::Task<> TakeAwayProductManagerLogic::getListStall()
{
    QPointer<TakeAwayProductManagerLogic> self(this);
    // Named before the await: g++ 12 mishandles class temporaries in an awaited call.
    const ServerArea::Text everyStallType;
    const std::optional<QStringList> kitchenAndLabel(QStringList{QString(StallType::kitchen), QString(StallType::label)});
    std::optional<ListStallEntity> reply =
        co_await StallApi::instance().listStall(everyStallType, kitchenAndLabel, true);
    if (!self)
        co_return;
    // Replaces the stalls but not the chosen stall ids, so earlier choices show again when the
    // same stalls are listed.
    _stallList.clear();
    if (reply && reply->rows) {
        _stallList << *reply->rows;
        Q_EMIT updated();
    }
}

void TakeAwayProductManagerLogic::changeIsPrinter(bool printer)
{
    _isPrinter = printer;
    Q_EMIT updated();
}

void TakeAwayProductManagerLogic::changeStallAt(int index)
{
    if (index < 0 || index >= _stallList.size())
        return;
    // Choices are kept by id rather than by row, so they hold when a reload changes the order of
    // the stalls.
    changeStallIdSelectList(_stallList.at(index).stallId.value_or(QString()));
}

void TakeAwayProductManagerLogic::changeStallIdSelectList(const QString &stallId)
{
    // removeOne tells whether the id was there, which makes this a toggle: from A, B, passing A
    // leaves B, and passing A again gives B, A.
    if (!_stallIdSelectList.removeOne(stallId))
        _stallIdSelectList << stallId;
    Q_EMIT updated();
}

QCoro::Task<> TakeAwayProductManagerLogic::goodBindStall()
{
    if (_selectedGoodsList.isEmpty()) {
        AppToast::showToastCenter(Messages::text("tips_select_product"));
        co_return;
    }
    // A stall is required just for the printing choice; without printing the goods are sent with
    // no stall.
    if (_isPrinter && _stallIdSelectList.isEmpty()) {
        AppToast::showToastCenter(Messages::text("tips_selected_stall"));
        co_return;
    }
    QStringList spuIds;
    for (const GoodsLists &goods : std::as_const(_selectedGoodsList))
        spuIds << goods.spuId.value_or(QString());
    // Without printing an empty list is sent, whatever stalls are still chosen, and
    // _stallIdSelectList itself keeps them.
    const QStringList stallIds = _isPrinter ? _stallIdSelectList : QStringList();
    const ServerArea::Text bindType(QString(_isPrinter ? GoodsStallBindType::print : GoodsStallBindType::noKitchenPrint));
    QPointer<TakeAwayProductManagerLogic> self(this);
    NetResult<PlainBaseResult> reply = co_await StallApi::instance().goodBindStall(stallIds, bindType, spuIds);
    // On a failure the selection is left untouched, so the cashier can try again with the same
    // goods.
    if (!self || !reply || !reply->has_value())
        co_return;
    _selectedGoodsList.clear();
    _selectedGroups.clear();
    _selectedSpuIds.clear();
    // Reading the goods again brings their new bound state and resets the marks and group counts
    // to fit the emptied selection.
    fetchApi();
    Q_EMIT stallsBound();
    Q_EMIT updated();
}

QVariantList TakeAwayProductManagerLogic::groups() const
{
    // Rows keep the order of _groupList, so a row number from the view can go straight to
    // selectGroup.
    QVariantList out;
    if (_groupList)
        for (const BoothMenuGoodList &group : *_groupList)
            out << QVariantMap{{QStringLiteral("name"), group.groupName.value_or(QString())}};
    return out;
}

QString TakeAwayProductManagerLogic::shownGroupName() const
{
    if (!_groupList || _groupPos >= _groupList->size())
        return {};
    return _groupList->at(_groupPos).groupName.value_or(QString());
}

bool TakeAwayProductManagerLogic::shownSelectedAll() const
{
    // With no groups loaded the index test fails and the result is false.
    return _groupPos < _menuDetailInfoList.size() && _menuDetailInfoList.at(_groupPos).selectedAll;
}

QVariantList TakeAwayProductManagerLogic::shownGoods() const
{
    QVariantList out;
    if (!_groupList || _groupPos >= _groupList->size() || !_groupList->at(_groupPos).goodsLists)
        return out;
    // The order is that of the group, as tapGoods takes the row number as its goods index.
    for (const GoodsLists &goods : *_groupList->at(_groupPos).goodsLists)
        out << QVariantMap{{QStringLiteral("name"), goods.spuName.value_or(QString())},
                           {QStringLiteral("thumbnail"), goods.spuThumbnail.value_or(QString())},
                           {QStringLiteral("price"), goods.priceRange.value_or(QString())},
                           {QStringLiteral("chosen"), takeawayGoodsChosen(goods)},
                           {QStringLiteral("bound"), goods.isBindStall == GoodsStallBound::bound}};
    return out;
}

QVariantList TakeAwayProductManagerLogic::selectedGoods() const
{
    QVariantList out;
    // Row numbers match _selectedGoodsList and are what removeSelectedGoodsList expects.
    for (const GoodsLists &goods : _selectedGoodsList)
        out << QVariantMap{{QStringLiteral("name"), goods.spuName.value_or(QString())}};
    return out;
}

QVariantList TakeAwayProductManagerLogic::stalls() const
{
    QVariantList out;
    // The chosen flag is worked out per row from the id list, in the row order that changeStallAt
    // relies on.
    for (const StallInfo &stall : _stallList)
        out << QVariantMap{{QStringLiteral("name"), stall.stallName.value_or(QString())},
                           {QStringLiteral("chosen"), _stallIdSelectList.contains(stall.stallId.value_or(QString()))}};
    return out;
}

#include "moc_take_away_product_manager_logic.cpp"
