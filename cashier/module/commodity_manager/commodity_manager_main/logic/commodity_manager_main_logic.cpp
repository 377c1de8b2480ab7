/*
 * Runs the goods management page: loads the catalogue, keeps the selected classification, and
 * starts the dialogs behind the page's buttons. A button asks for the staff permission first, then
 * opens a dialog with prepared inputs; the confirmation dialogs call back into this controller,
 * which sends the change and, once the server accepts it, edits the catalogue in place instead of
 * loading it again. The state is shared by all of this, and the tile model reads it through
 * pointers, so a change to it has to end in _changed(). Since the page can close during a wait,
 * coroutines that use its state afterwards hold a QPointer to it.
 */
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"

#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/goods_api.h"
#include "net/repository/goods_edit_api.h"
#include "pub/constants/app_edition.h"
#include "pub/entity/codes/goods_sale_status.h"
#include "pub/entity/codes/goods_sort_type.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QTimer>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif


namespace {
// The values of a group row's popup items.
inline constexpr QLatin1StringView popupEdit{"0"};
// The popup items carry these values out and selectedPopupMenu() compares against them when one
// comes back, so the two places must use the same constants.
inline constexpr QLatin1StringView popupDelete{"1"};
constexpr int popupItemHeight = 48;
const QString noValue = QStringLiteral("--");

// A missing text and an empty one look the same to the cashier: both give "--", while "Tea" stays
// "Tea".
QString orDash(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : noValue;
}

// An entry of the batch sort dialog; entries without an id cannot be sorted and are left out.
void appendOperate(QVariantList &out, const std::optional<QString> &id, const std::optional<QString> &name)
{
    if (!id || id->isEmpty())
        return;
    // The batch sort dialog's inputs expect exactly these two keys. An entry without a name stays
    // in the list as "--", because its id alone is enough to sort it.
    out << QVariantMap{{QStringLiteral("id"), *id}, {QStringLiteral("name"), orDash(name)}};
}

// The answer may take a while, so a caller must not rely on the page, its selection or pointers
// into the catalogue being the same afterwards.
QCoro::Task<bool> allowed(StaffPermissionType type)
{
    co_return co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(StaffPermissionTypes::titleKey(type)),
                                                                   type);
}

void toast(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

// Whether a goods of the catalogue is the one of an id: the id is made UTF-8 once, not for each
// goods it is compared with.
class IsGoodsOf {
public:
    // Keeps a reference to the catalogue, so an object of this class is meant for one search or
    // erase and must not outlive the catalogue it was made with.
    IsGoodsOf(const GoodsCatalogue &catalogue, const QString &spuId) : _catalogue(catalogue), _id(spuId.toUtf8()) {}
    bool operator()(const GoodsCatalogue::Goods &goods) const
    {
        // Compares through a view of the stored bytes, so no string is built for each goods that
        // is tested.
        return _catalogue.textIs(goods, GoodsCatalogue::spuId, std::string_view(_id.constData(), std::size_t(_id.size())));
    }

private:
    const GoodsCatalogue &_catalogue;
    QByteArray _id;
};
} // namespace

// The tile model gets a function instead of the goods themselves, so it can ask for the current
// selection again. The pointers it returns lead into the state and go stale when the catalogue or
// the group's goods change; _changed() makes the model take them anew. The goods pointer is null
// when no group is selected or the group has no list.
CommodityManagerMainLogic::CommodityManagerMainLogic(QObject *parent)
    : QObject(parent)
    , _tiles(new CommodityTileModel(
          [this]() -> CommodityTileModel::Goods {
              const GoodsCatalogue::Group *group = std::as_const(_state).getSelectedClassify();
              return {&_state.catalogue, group && group->goods ? &*group->goods : nullptr};
          },
          this))
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString stateType = QStringLiteral("NetStateViewLogic");
    const QString tag = QString::fromLatin1(stateTag);
    // The state view belongs to the application, not to this page, so it can still be there at the
    // next visit. It has to be put in the registry before it is looked up.
    registry.put(stateType, tag, ControllerRegistry::appOwner);
    // The cast gives null for a missing object or one of another type, so each later use of the
    // pointer is guarded.
    _netState = qobject_cast<NetStateViewLogic *>(registry.find(stateType, tag));
    // A state view kept from an earlier visit starts again from loading.
    if (_netState)
        _netState->postRepositoryLoadingState();
}

CommodityManagerMainLogic::~CommodityManagerMainLogic()
{
    // Once the page has gone, the memory its catalogue took goes back to the system.
    _state.catalogue = {};
    // Has to follow the emptying of the catalogue: members are destroyed only after this body
    // ends, so without that step the memory would still be in use here.
    _releaseFreedMemory();
}

void CommodityManagerMainLogic::_releaseFreedMemory()
{
    // The reply's text and what read it were tens of megabytes for a moment, and the catalogue of
    // an earlier load as much again; from the second load of a run on, such blocks come from the
    // program's heap rather than memory mapped for them alone, and stay with the program once
    // freed. They go back to the system here (in the state view's hold, before the page shows the
    // catalogue), rather than staying until some later page happens to need as much.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void CommodityManagerMainLogic::registerType()
{
    ControllerRegistry::registerOnce<CommodityManagerMainLogic>();
}

CommodityManagerMainLogic *CommodityManagerMainLogic::to() { return findPageController<CommodityManagerMainLogic>(); }

// ---- what the page shows ----

QVariantList CommodityManagerMainLogic::groups() const
{
    // The rows keep the catalogue's order, and a row number is therefore the index that
    // selectedPos and selectedPopupMenu() use. With three groups and selectedPos 1, only the
    // second row is marked as selected.
    QVariantList out;
    const std::vector<GoodsCatalogue::Group> &groups = _state.catalogue.groups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        out << QVariantMap{{QStringLiteral("name"), orDash(groups[i].groupName)},
                           {QStringLiteral("selected"), qsizetype(i) == _state.selectedPos}};
    return out;
}

QString CommodityManagerMainLogic::selectedGroupName() const
{
    const GoodsCatalogue::Group *group = _state.getSelectedClassify();
    return group ? orDash(group->groupName) : noValue;
}

QVariantList CommodityManagerMainLogic::tiles() const
{
    // Reads the rows through the tile model, so this list and the model show the same goods.
    QVariantList out;
    for (int row = 0; row < _tiles->rowCount(); ++row)
        out << _tiles->tileAt(row);
    return out;
}

bool CommodityManagerMainLogic::showBadges() { return !AppEdition::isPelkan; }

QString CommodityManagerMainLogic::getGoodState(const QString &saleStatus) const
{
    // The text names what the button will do, not the present state: goods on sale offer to stop
    // selling, and any other status, an empty one included, offers to start. changeGoodStatus()
    // picks the new status by the same test.
    return Messages::text(saleStatus == GoodsSaleStatus::onSale ? "commodity_stopSell" : "commodity_startSell");
}

QString CommodityManagerMainLogic::goodStateOf(const QVariant &goods) const
{
    return getGoodState(goods.value<GoodsLists>().saleStatus.value_or(QString()));
}

// The three confirm methods start a coroutine and return at once, so a dialog can close without
// waiting for the server.
void CommodityManagerMainLogic::confirmDeleteGoodsGroup() { deleteGoodsGroup(); }

void CommodityManagerMainLogic::confirmDeleteGoods(const QString &spuId) { deleteGoods(spuId); }

void CommodityManagerMainLogic::confirmChangeGoodStatus(const QVariant &goods)
{
    // Without this test a value of another type would turn into an empty record and end in the
    // toast about a missing id.
    if (goods.canConvert<GoodsLists>())
        changeGoodStatus(goods.value<GoodsLists>());
}

void CommodityManagerMainLogic::_changed()
{
    // The tiles take the goods again before anything bound to the page's rows reads them.
    _tiles->reset();
    Q_EMIT updated();
}

// Gives a record by value, so it stays usable when the catalogue is replaced during a later wait.
// With 12 goods, tiles 0 to 11 give a record; 12, a negative number or no selected group gives
// none.
std::optional<GoodsLists> CommodityManagerMainLogic::goodsAt(int tile) const
{
    const GoodsCatalogue::Group *group = _state.getSelectedClassify();
    if (!group || !group->goods || tile < 0 || std::size_t(tile) >= group->goods->size())
        return std::nullopt;
    return _state.catalogue.goodsLists((*group->goods)[std::size_t(tile)]);
}

// ---- loading ----

void CommodityManagerMainLogic::onReady() { init(); }

void CommodityManagerMainLogic::init()
{
    // The loading state is set before the request starts, so that the outcome of the request
    // replaces it and not the other way round.
    if (_netState)
        _netState->postRepositoryLoadingState();
    getGoodListInfo();
}

QCoro::Task<bool> CommodityManagerMainLogic::getGoodListInfo()
{
    QPointer<CommodityManagerMainLogic> self(this);
    // The reply has two layers: the outer one tells whether the request succeeded, the inner one
    // whether it brought a catalogue. Success without a catalogue counts as an empty catalogue,
    // not as an error.
    NetResult<GoodsCatalogue> reply = co_await GoodsApi::instance().listGoodsCatalogue();
    // The page may have closed during the request, so nothing of it may be touched from here on;
    // the caller still learns how the request went.
    if (!self)
        co_return reply.has_value();
    // On failure the catalogue of the last successful load stays in place, and only the state view
    // reports the error.
    if (!reply) {
        if (_netState)
            _netState->postRepositoryErrorState(reply.error());
        _changed();
        co_return false;
    }
    // The catalogue read before goes before the tiles are taken again.
    _state.catalogue = reply->has_value() ? std::move(**reply) : GoodsCatalogue();
    // What the request and its reading held is freed as this turn of the event loop ends (the
    // network reply is deleted later): the heap gives its free memory back after that.
    QTimer::singleShot(0, this, [] { _releaseFreedMemory(); });
    // The goods that could be read are shown; the cashier learns that the page lacks some.
    if (const qint64 unread = _state.catalogue.unreadGoods(); unread > 0)
        AppToast::showToastCenter(Messages::text(QStringLiteral("list_rows_unreadable"), {QString::number(unread)}));
    if (_netState) {
        if (_state.catalogue.isEmpty())
            _netState->postRepositoryEmptyState();
        else
            _netState->postRepositoryLoadedState();
    }
    _changed();
    // True means that the reply arrived; an empty catalogue also gives true.
    co_return true;
}

void CommodityManagerMainLogic::reloadWithLoading() { _reloadWithLoading(); }

QCoro::Task<> CommodityManagerMainLogic::_reloadWithLoading()
{
    QPointer<CommodityManagerMainLogic> self(this);
    // The handle lives in the coroutine and not in the page, so it can still close the dialog
    // after the page has gone.
    DialogHandle loading;
    DialogUtils::showLoadingDialog(Messages::text("commodity_loading"), false, &loading);
    // The answer is not looked at: the loading dialog has to close after a failed load as well,
    // and the error is already shown by the state view.
    co_await getGoodListInfo();
    // The loading dialog of this reload closes, whatever opened above it meanwhile.
    loading.close();
    Q_UNUSED(self)
}

void CommodityManagerMainLogic::changeSelectedPos(int position)
{
    // Stored without a range check; the position is an index into the catalogue's groups. The
    // tiles depend on it, hence the _changed() that follows.
    _state.selectedPos = position;
    _changed();
}

// ---- the group row's popup ----

QVariantList CommodityManagerMainLogic::getPopupMenuItems() const
{
    return {QVariantMap{{QStringLiteral("text"), Messages::text("edit")}, {QStringLiteral("value"), QString(popupEdit)},
                        {QStringLiteral("height"), popupItemHeight}},
            QVariantMap{{QStringLiteral("text"), Messages::text("delete")}, {QStringLiteral("value"), QString(popupDelete)},
                        {QStringLiteral("height"), popupItemHeight}}};
}

void CommodityManagerMainLogic::selectedPopupMenu(const QString &value, int row)
{
    // The row comes from the view, which may lag behind the catalogue, so one outside the present
    // groups is ignored.
    const std::vector<GoodsCatalogue::Group> &groups = _state.catalogue.groups();
    if (row < 0 || std::size_t(row) >= groups.size())
        return;
    // Hands over a record instead of a reference into the catalogue, because the coroutine waits
    // for a permission and the groups may change meanwhile.
    selectedPopupMenu(QString(value), _state.catalogue.groupRecord(groups[std::size_t(row)], false));
}

// Both parameters are taken by value so that the coroutine keeps its own copies; references could
// dangle after the first wait. A value that is neither edit nor delete does nothing.
QCoro::Task<> CommodityManagerMainLogic::selectedPopupMenu(QString value, BoothMenuGoodList group)
{
    // Each answer is named before the next co_await (g++ 12 and co_await in conditions).
    if (value == popupEdit) {
        const bool granted = co_await allowed(StaffPermissionType::goodsClassUpdate);
        if (!granted)
            co_return;
        CommodityManagerDialogs::CategoryInputs inputs = editGroupArgs(group);
        co_await DialogUtils::open(CommodityManagerDialogs::addEditCategory, std::move(inputs));
    } else if (value == popupDelete) {
        const bool granted = co_await allowed(StaffPermissionType::goodsClassDelete);
        if (!granted)
            co_return;
        CommodityManagerDialogs::PageInputs inputs;
        // No group is named here, so the record that came in is not used for deleting; the page's
        // selection decides.
        inputs.pageLogic = this;
        co_await DialogUtils::open(CommodityManagerDialogs::deleteGoodsGroup, std::move(inputs));
    }
}

// A missing id or name becomes an empty text. An empty id is also what tells the editor to add
// instead of rename.
CommodityManagerDialogs::CategoryInputs CommodityManagerMainLogic::editGroupArgs(const BoothMenuGoodList &group)
{
    CommodityManagerDialogs::CategoryInputs inputs;
    inputs.groupId = group.groupId.value_or(QString());
    inputs.groupName = group.groupName.value_or(QString());
    return inputs;
}

// ---- the header's buttons ----

CommodityManagerDialogs::BatchSortInputs CommodityManagerMainLogic::groupSortArgs() const
{
    CommodityManagerDialogs::BatchSortInputs inputs;
    // The inputs' groupId stays empty for this kind of sort, as the entries are the
    // classifications themselves.
    inputs.sortType = GoodsSortType::groups;
    for (const GoodsCatalogue::Group &group : _state.catalogue.groups())
        appendOperate(inputs.operates, group.groupId, group.groupName);
    return inputs;
}

std::optional<CommodityManagerDialogs::BatchSortInputs> CommodityManagerMainLogic::goodsSortArgs() const
{
    const GoodsCatalogue::Group *group = _state.getSelectedClassify();
    // No selected group and a group without goods get different messages, and both give no inputs,
    // so no dialog opens. A missing goods list is treated like an empty one.
    if (!group) {
        toast("commodity_notSort");
        return std::nullopt;
    }
    if (!group->goods || group->goods->empty()) {
        toast("commodity_emptyTips");
        return std::nullopt;
    }
    CommodityManagerDialogs::BatchSortInputs inputs;
    inputs.sortType = GoodsSortType::goodsOfGroup;
    const GoodsCatalogue &catalogue = _state.catalogue;
    for (const GoodsCatalogue::Goods &goods : *group->goods)
        appendOperate(inputs.operates, catalogue.text(goods, GoodsCatalogue::spuId),
                      catalogue.text(goods, GoodsCatalogue::spuName));
    // The goods are sorted within this classification, so its id goes along with the entries.
    inputs.groupId = group->groupId.value_or(QString());
    return inputs;
}

CommodityManagerDialogs::CategoryInputs CommodityManagerMainLogic::addGoodsArgs() const
{
    const GoodsCatalogue::Group *group = _state.getSelectedClassify();
    CommodityManagerDialogs::CategoryInputs inputs;
    inputs.groupId = group ? group->groupId.value_or(QString()) : QString();
    inputs.groupName = group ? group->groupName.value_or(QString()) : QString();
    return inputs;
}

// These four start the matching coroutine and return at once; the coroutine runs on by itself
// after its task object is dropped.
void CommodityManagerMainLogic::sortGroups() { _sortGroups(); }
void CommodityManagerMainLogic::addGroup() { _addGroup(); }
void CommodityManagerMainLogic::sortGoods() { _sortGoods(); }
void CommodityManagerMainLogic::addGoods() { _addGoods(); }

QCoro::Task<> CommodityManagerMainLogic::_sortGroups()
{
    QPointer<CommodityManagerMainLogic> self(this);
    // The permission is asked first and the page checked after it, because groupSortArgs() reads
    // the page's state. The entries are thus those of the moment the dialog opens, not of the tap.
    if (!co_await allowed(StaffPermissionType::goodsClassSort) || !self)
        co_return;
    DialogUtils::present(CommodityManagerDialogs::goodsBatchSort, groupSortArgs());
}

QCoro::Task<> CommodityManagerMainLogic::_addGroup()
{
    const bool granted = co_await allowed(StaffPermissionType::goodsClassSave);
    if (!granted)
        co_return;
    // Left empty on purpose of the inputs' rule: no id means a new classification. Nothing of the
    // page is used after the wait, so no check for it is needed.
    CommodityManagerDialogs::CategoryInputs inputs;
    co_await DialogUtils::open(CommodityManagerDialogs::addEditCategory, std::move(inputs));
}

QCoro::Task<> CommodityManagerMainLogic::_sortGoods()
{
    QPointer<CommodityManagerMainLogic> self(this);
    if (!co_await allowed(StaffPermissionType::goodsSort) || !self)
        co_return;
    // Runs after the permission is granted, so the messages about a missing selection or an empty
    // group appear only to staff who may sort.
    if (std::optional<CommodityManagerDialogs::BatchSortInputs> inputs = goodsSortArgs())
        DialogUtils::present(CommodityManagerDialogs::goodsBatchSort, *inputs);
}

QCoro::Task<> CommodityManagerMainLogic::_addGoods()
{
    QPointer<CommodityManagerMainLogic> self(this);
    if (!co_await allowed(StaffPermissionType::goodsSave) || !self)
        co_return;
    // Read after the wait, so the new goods go to the classification selected now, which may
    // differ from the one at the tap.
    CommodityManagerDialogs::CategoryInputs inputs = addGoodsArgs();
    co_await DialogUtils::open(CommodityManagerDialogs::createGoodTypeSelection, std::move(inputs));
}

// ---- a tile's buttons ----

void CommodityManagerMainLogic::tapGoodStatus(int tile)
{
    // The tile is turned into a record before the permission is asked. A tile number kept over the
    // wait could mean another goods once the list has changed.
    if (std::optional<GoodsLists> goods = goodsAt(tile))
        _tapGoodStatus(std::move(*goods));
}

void CommodityManagerMainLogic::editGoods(int tile)
{
    if (std::optional<GoodsLists> goods = goodsAt(tile))
        _editGoods(std::move(*goods));
}

void CommodityManagerMainLogic::removeGoods(int tile)
{
    // Only the id is needed from here on; a goods without one passes an empty text, which
    // deleteGoods() refuses with a toast.
    if (std::optional<GoodsLists> goods = goodsAt(tile))
        _removeGoods(goods->spuId.value_or(QString()));
}

QCoro::Task<> CommodityManagerMainLogic::_tapGoodStatus(GoodsLists goods)
{
    if (!co_await allowed(StaffPermissionType::goodsSaleAndNoSale))
        co_return;
    CommodityManagerDialogs::GoodStatusInputs inputs;
    // Wrapped as a GoodsLists because confirmChangeGoodStatus() unwraps that same type when the
    // dialog hands the goods back.
    inputs.goods = QVariant::fromValue(goods);
    inputs.pageLogic = this;
    co_await DialogUtils::open(CommodityManagerDialogs::changeGoodStatus, std::move(inputs));
}

QCoro::Task<> CommodityManagerMainLogic::_editGoods(GoodsLists goods)
{
    if (!co_await allowed(StaffPermissionType::goodsUpdate))
        co_return;
    // The dialog's values are named before the awaited call (g++ 12 destroys such a temporary
    // twice when the dialog closes).
    if (goods.spuType && *goods.spuType == SpuType::setMeal) {
        // A set meal has an editor of its own. Only the id is filled in, which makes the editor
        // load the stored set meal.
        CommodityManagerDialogs::SetMealEditorInputs inputs;
        inputs.spuId = goods.spuId.value_or(QString());
        co_await DialogUtils::open(CommodityManagerDialogs::addPackageCommodity, std::move(inputs));
    } else {
        // Goods without a type also come here. isCopy keeps its default of false, so the stored
        // goods is edited and not a copy of it.
        CommodityManagerDialogs::GoodsEditorInputs inputs;
        inputs.spuId = goods.spuId.value_or(QString());
        co_await DialogUtils::open(CommodityManagerDialogs::addCommodity, std::move(inputs));
    }
}

QCoro::Task<> CommodityManagerMainLogic::_removeGoods(QString spuId)
{
    if (!co_await allowed(StaffPermissionType::goodsDelete))
        co_return;
    CommodityManagerDialogs::DeleteGoodsInputs inputs;
    inputs.spuId = spuId;
    inputs.pageLogic = this;
    co_await DialogUtils::open(CommodityManagerDialogs::deleteGoods, std::move(inputs));
}

// ---- the changes this page makes itself ----

void CommodityManagerMainLogic::refreshGoodsBrowser()
{
    // The goods browser's controller is asked for only when it is registered, since this page can
    // be open without it.
    if (CommonUtils::isRegisteredListGoodsSpuController())
        ListGoodsSpuController::to()->refreshApi();
}

QCoro::Task<> CommodityManagerMainLogic::deleteGoodsGroup()
{
    const GoodsCatalogue::Group *group = _state.getSelectedClassify();
    // The id is copied out before the request, because the group pointer may no longer be valid
    // after the wait.
    const QString groupId = group ? group->groupId.value_or(QString()) : QString();
    if (groupId.isEmpty()) {
        toast("commodity_noIdTry");
        co_return;
    }
    QPointer<CommodityManagerMainLogic> self(this);
    const bool deleted = co_await GoodsEditApi::instance().deleteGoodsGroup(groupId);
    // On failure the list stays as it was, and no success message is shown.
    if (!deleted || !self)
        co_return;
    // Matches by id and not by position, as the selection may have moved during the request. A
    // group without an id equals no text and is kept.
    std::erase_if(_state.catalogue.groups(), [&groupId](const GoodsCatalogue::Group &g) { return g.groupId == groupId; });
    // Keeps the selection inside the shorter list. With three groups and position 2 selected,
    // deleting one leaves n = 2, so the position becomes 1; position 0 stays and then shows the
    // group that moved up.
    const int n = int(_state.catalogue.groups().size());
    if (n == 0)
        _state.selectedPos = 0;
    else if (_state.selectedPos >= n)
        _state.selectedPos = n - 1;
    refreshGoodsBrowser();
    toast("commodity_deleteSuccess");
    _changed();
}

void CommodityManagerMainLogic::updateGoodsGroup(const QString &groupId, const QString &groupName)
{
    // Changes only the page's own copy and sends nothing. The first group with the id gets the new
    // name; when none has it, the page is merely refreshed.
    for (GoodsCatalogue::Group &group : _state.catalogue.groups()) {
        if (group.groupId == groupId) {
            group.groupName = groupName;
            break;
        }
    }
    _changed();
}

QCoro::Task<> CommodityManagerMainLogic::changeGoodStatus(GoodsLists goods)
{
    const QString spuId = goods.spuId.value_or(QString());
    if (spuId.isEmpty()) {
        toast("commodity_noIdTry");
        co_return;
    }
    // The new status is the opposite of the one in the record: on sale becomes off sale, and
    // anything else, a missing status included, becomes on sale.
    const QString shelfType = goods.saleStatus && *goods.saleStatus == GoodsSaleStatus::onSale
        ? QString(GoodsSaleStatus::offSale)
        : QString(GoodsSaleStatus::onSale);
    QPointer<CommodityManagerMainLogic> self(this);
    const bool switched = co_await GoodsEditApi::instance().shelfGoods(spuId, shelfType);
    if (!switched || !self)
        co_return;
    // The group is looked up again after the request, since a pointer taken before it could lead
    // into a catalogue that has been replaced.
    if (GoodsCatalogue::Group *group = _state.getSelectedClassify(); group && group->goods) {
        const auto found = std::find_if(group->goods->begin(), group->goods->end(), IsGoodsOf(_state.catalogue, spuId));
        if (found != group->goods->end())
            _state.catalogue.setText(*found, GoodsCatalogue::saleStatus, shelfType);
    }
    refreshGoodsBrowser();
    toast("commodity_updateSuccess");
    _changed();
}

QCoro::Task<> CommodityManagerMainLogic::deleteGoods(QString spuId)
{
    if (spuId.isEmpty()) {
        toast("commodity_noIdTry");
        co_return;
    }
    QPointer<CommodityManagerMainLogic> self(this);
    NetResult<PlainBaseResult> reply = co_await GoodsEditApi::instance().deleteGoods(spuId);
    // Both layers of the reply are tested before it is read below, and the page before its state
    // is used.
    if (!reply || !reply->has_value() || !self)
        co_return;
    // A reply with tips counts as not deleted: the message is shown with a single button, and the
    // coroutine ends before the goods is taken out of the list.
    if (const std::optional<entity::TipsDetail> &tips = (*reply)->tipsDetail) {
        DialogAlertOptions options;
        options.single = true;
        options.title = tips->itemMessage.value_or(QString());
        options.positiveDes = Messages::text("dialog_iKnow");
        co_await DialogUtils::showAlertDialog(tips->relatedItemMessage.value_or(QString()),
                                              [](const DialogHandle &h) { h.close(); }, options);
        co_return;
    }
    // Here the goods browser removes the one goods by its id, instead of loading everything again
    // as after the page's other changes.
    if (CommonUtils::isRegisteredListGoodsSpuController())
        ListGoodsSpuController::to()->deleteGoodsByGroupIdAndTag(spuId);
    // Erasing moves the later goods up, so tile numbers and the model's pointers are out of date
    // until _changed() below.
    if (GoodsCatalogue::Group *group = _state.getSelectedClassify(); group && group->goods)
        std::erase_if(*group->goods, IsGoodsOf(_state.catalogue, spuId));
    toast("commodity_deleteSuccess");
    _changed();
}

#include "moc_commodity_manager_main_logic.cpp"
