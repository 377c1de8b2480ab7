/*
 * Holds the form of the stall editor for the cashier, kitchen and label kinds, loads it and saves
 * it. The id, name and kind are set first; fetchApi then resets the form, asks for the staff
 * permission and fills the form from the areas and ticket templates for a new stall, or from the
 * stored detail for an existing one. Choices and dialogs change the members and emit updated().
 * The texts shown for order sources and print areas also compute the lists that are sent. A save
 * runs from determine through save and addStall, and on success the stall list is reloaded and the
 * editor page closed.
 */
#include "module/config_manager/booth/booth_cashier_edit_logic.h"

#include "intl/messages.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/stall_api.h"
#include "pub/constants/shared_enums.h"
#include "pub/entity/codes/stall_editor_codes.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/entity/codes/ticket_config_status.h"
#include "pub/entity/table/list_areas.h"
#include "pub/entity/stall/edit_booth_entity.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/selected_menu_controller.h"
#include "pub/widget/text_editing_controller.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"
#include "utils/locale_utils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaObject>

#include <algorithm>

namespace {

// Looks the text up at every call, so a text is only as old as the moment it was fetched; the
// option lists and group titles built in the constructor keep the language of that moment.
QString boothEditText(const char *key) { return Messages::text(key); }

// The kind decides how dealTicketList groups the templates, which checks addStall makes and which
// list is reloaded after a save.
const QString boothEditCashierKind = StallType::cashier;
const QString boothEditKitchenKind = StallType::kitchen;
const QString boothEditLabelKind = StallType::label;

// The controllers of the option dialog and the goods picker, found by type in the registry.
const QString boothEditOptionDialogLogic = QStringLiteral("BoothTitleSelectedDialogLogic");
// The registry looks controllers up by this text, so it has to match the class name exactly;
// otherwise the dialog opens without its controller prepared here.
const QString boothEditGoodsPickerLogic = QStringLiteral("BoothEditMenuDetailLogic");

// Turns a stored code into its label: the code minus firstCode is the position in keys. For the
// sort keys firstCode is 1, so "1" gives order_up_sort, "2" gives order_down_sort, and "7" lands
// at 6, outside the list, and gets the last label. The keys must not be empty, as last() needs an
// entry.
QString boothEditLabelOf(const QList<const char *> &keys, const QString &code, int firstCode)
{
    // toInt returns 0 for text that is no number, so ok has to be tested as well: with firstCode 0
    // such a code would otherwise pass for the first label.
    bool ok = false;
    const int i = code.toInt(&ok) - firstCode;
    if (ok && i >= 0 && i < keys.size())
        return boothEditText(keys[i]);
    return boothEditText(keys.last());
}

// The same arithmetic as boothEditLabelOf, but a code outside the range gives -1, so no option is
// marked. With firstCode 1 and count 2, "2" gives 1 and "3" gives -1.
int boothEditIndexOf(const QString &code, int firstCode, int count)
{
    bool ok = false;
    const int i = code.toInt(&ok) - firstCode;
    return ok && i >= 0 && i < count ? i : -1;
}

// The order of the keys in these lists is part of the stored data: a position plus the first code
// (1 for sorting, 0 for the others) is the code that is saved. Reordering them would change what
// stored stalls mean.
const QList<const char *> boothEditSortKeys{"order_up_sort", "order_down_sort"};
const QList<const char *> boothEditShowKeys{"not_show", "show"};
const QList<const char *> boothEditMergeKeys{"not_merge", "merge_trolley"};
// The count 3 passed by printTypeIndex and getPrintTypeStr has to follow the length of this list.
const QList<const char *> boothEditPrintTypeKeys{"dangKou_zhengDanDaYin", "dangKou_yiFenYiQie", "dangKou_yiCaiYiQie"};
const QList<const char *> boothEditGoodsSourceKeys{"dangKou_inStoreProductSelection", "meituan_select", "ele_select",
                                           "jd_select"};

// Whether a controller of a neighbouring screen offers `signature` (the stall lists, the option
// dialog and the goods picker are reached by their registry type and their invokable methods).
bool boothEditHasMethod(QObject *object, const char *signature)
{
    // indexOfMethod compares with Qt's normalized signature, so callers pass the types without
    // spaces, const or references, as in "setData(QString,QStringList)". When the method is not
    // found the miss is logged and the caller leaves out the call.
    if (object->metaObject()->indexOfMethod(signature) >= 0)
        return true;
    LogWork::writeLog(QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(": no ") +
                          QString::fromLatin1(signature),
                      LogErrorType::exceptionError);
    return false;
}

// Closes the editor page on top; nothing else is ever popped.
void boothEditClosePage()
{
    static const QStringList editorRoutes{QStringLiteral("/boothCashierEdit"), QStringLiteral("/boothKitchenEdit"),
                                          QStringLiteral("/boothTagEdit")};
    // The editor's own entry goes, not the top one: the save's loading spinner may still stand above
    // the page when the save's answer closes it.
    AppNavigator &navigator = AppNavigator::instance();
    const QList<NavEntry> stack = navigator.stack();
    // The walk starts at the top of the stack, passes over dialogs and ends at the first page. If
    // that page is not an editor nothing is removed, even when an editor lies below it.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (it->dialog)
            continue;
        if (editorRoutes.contains(it->name))
            navigator.remove(it->id);
        return;
    }
}

QStringList boothEditTranslated(const QList<const char *> &keys)
{
    QStringList out;
    for (const char *key : keys)
        out << boothEditText(key);
    return out;
}

// A dialog's result as a JSON array: a list as it is, or the first list member of a record.
QJsonArray boothEditResultArray(const QVariant &value)
{
    // An answer with no array in it gives an empty array, so callers cannot tell it from an empty
    // list and have to decide themselves what empty means.
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isArray())
        return json.toArray();
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        if (object.value(QStringLiteral("list")).isArray())
            return object.value(QStringLiteral("list")).toArray();
        // QJsonObject iterates in sorted key order, not in the order of insertion. With arrays
        // under "b" and "a" and no "list", the one under "a" is returned.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.value().isArray())
                return it.value().toArray();
    }
    return {};
}

// Ids may arrive as text or as numbers. Numbers go through toInteger because QString::number on a
// double keeps six significant digits: 1234567 stays "1234567" instead of becoming "1.23457e+06".
// Null, missing or other values give an empty text, which dealSpuDialog takes as no id.
QString boothEditJsonText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

} // namespace

// Both controllers are children of this object. The option texts are translated once here, while
// getSortStr and its neighbours translate at each call.
BoothCashierEditLogic::BoothCashierEditLogic(QObject *parent)
    : QObject(parent)
    , _nameController(new TextEditingController(this))
    , _printController(new SelectedMenuController(this))
    , _sortOptions(boothEditTranslated(boothEditSortKeys))
    , _showOptions(boothEditTranslated(boothEditShowKeys))
    , _mergeOptions(boothEditTranslated(boothEditMergeKeys))
    , _printTypeOptions(boothEditTranslated(boothEditPrintTypeKeys))
    , _goodsSourceOptions(boothEditTranslated(boothEditGoodsSourceKeys))
{
    _cashierTickets.title = boothEditText("dangKou_shouYinXiaoPiao");
    _memberTickets.title = boothEditText("dangKou_huiYuanXiaoPiao");
    _reportTickets.title = boothEditText("dangKou_baoBiaoXiaoPiao");
    _printTickets.title = boothEditText("dangKou_printTicketTypes");
}

// Destruction goes through the same cleanup as onClose, whose test of the pointer allows it to
// have run before.
BoothCashierEditLogic::~BoothCashierEditLogic() { onClose(); }

void BoothCashierEditLogic::registerType()
{
    ControllerRegistry::registerOnce<BoothCashierEditLogic, ControllerRegistry::Start::withOnInit>();
}

BoothCashierEditLogic *BoothCashierEditLogic::to() { return findPageController<BoothCashierEditLogic>(); }

bool BoothCashierEditLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

void BoothCashierEditLogic::onInit() { initData(); }

void BoothCashierEditLogic::onClose()
{
    // The name controller can therefore be gone while this object still lives, which is why
    // initData and addStall test it before use.
    if (_nameController)
        delete _nameController.data();
}

// ---- fields ---------------------------------------------------------------------------------------

void BoothCashierEditLogic::setStallId(const QString &id)
{
    // An empty id means a new stall; it selects the title, the permission asked for and what
    // fetchApi loads. Setting it loads nothing, so it has to be set before fetchApi is called.
    _stallId = id;
    Q_EMIT updated();
}

void BoothCashierEditLogic::setStallName(const QString &name)
{
    // The text field does not follow at once: initData copies this name into the controller, so
    // the name has to be set before fetchApi or initData runs.
    _stallName = name;
    Q_EMIT updated();
}

void BoothCashierEditLogic::setBoothTicketType(const QString &kind)
{
    // The kind is sent with the request for templates and decides their grouping, so it too has to
    // be in place before fetchApi.
    _boothTicketType = kind;
    Q_EMIT updated();
}

QString BoothCashierEditLogic::titlePrefix() const
{
    return boothEditText(_stallId.isEmpty() ? "newBuilt" : "edit");
}

void BoothCashierEditLogic::setAreaItems(QList<SelectedItemInfo> items)
{
    // Only the shown entries are replaced here. The ids and the scope that are sent are derived
    // from them by getPrintAreasStr.
    _areaItems = std::move(items);
    rebuild();
}

void BoothCashierEditLogic::setOrderSourceItems(QList<SelectedItemInfo> items)
{
    // As with the areas, the codes to send follow when getOrderSourceStr next runs.
    _orderSourceItems = std::move(items);
    rebuild();
}

void BoothCashierEditLogic::setOrderSort(const QString &code)
{
    // The code is stored unchecked; an unknown one makes sortIndex return -1 while getSortStr
    // still shows the last label.
    _orderSort = code;
    rebuild();
}

void BoothCashierEditLogic::setShowGoodsGroup(const QString &code)
{
    _showGoodsGroup = code;
    rebuild();
}

void BoothCashierEditLogic::setMergeSameGoods(const QString &code)
{
    _mergeSameGoods = code;
    rebuild();
}

void BoothCashierEditLogic::setPrintType(const QString &code)
{
    _printType = code;
    rebuild();
}

QStringList BoothCashierEditLogic::languageNames() const { return languageShownNames(); }

// Sort codes start at 1 and the other three at 0, so "1" is index 0 here but index 1 for the group
// and merge choices.
int BoothCashierEditLogic::sortIndex() const { return boothEditIndexOf(_orderSort, 1, 2); }
int BoothCashierEditLogic::showGoodsIndex() const { return boothEditIndexOf(_showGoodsGroup, 0, 2); }
int BoothCashierEditLogic::mergeSameIndex() const { return boothEditIndexOf(_mergeSameGoods, 0, 2); }
int BoothCashierEditLogic::printTypeIndex() const { return boothEditIndexOf(_printType, 0, 3); }
// A language outside the list gives -1, so none is marked, although getStallPrintLanguageStr then
// shows the first name.
int BoothCashierEditLogic::languageIndex() const { return int(languageCodes().indexOf(_stallPrintLanguage)); }

// Runs parallel to languageShownNames: both lists have 17 entries in the same order, and a
// position in one is used directly in the other. A language has to be added to both at the same
// place, or every later one is shown under a wrong name and at() can run past the end.
const QStringList &BoothCashierEditLogic::languageCodes()
{
    static const QStringList codes{
        QStringLiteral("zh-CN"), QStringLiteral("zh-Hant-TW"), QStringLiteral("en-US"), QStringLiteral("es-ES"),
        QStringLiteral("ja"),    QStringLiteral("ko"),         QStringLiteral("th"),    QStringLiteral("vi"),
        QStringLiteral("ms"),    QStringLiteral("in"),         QStringLiteral("ar"),    QStringLiteral("de"),
        QStringLiteral("fr"),    QStringLiteral("pt"),         QStringLiteral("it"),    QStringLiteral("tr"),
        QStringLiteral("ug-cn")};
    return codes;
}

const QStringList &BoothCashierEditLogic::languageShownNames()
{
    // Each language in its own script, never translated.
    static const QStringList names{
        QStringLiteral("简体中文"),       QStringLiteral("繁體中文"),      QStringLiteral("English"),
        QStringLiteral("Español"),        QStringLiteral("日本語"),        QStringLiteral("한국어"),
        QStringLiteral("ไทย"),            QStringLiteral("Tiếng Việt"),    QStringLiteral("Bahasa Melayu"),
        QStringLiteral("Bahasa Indonesia"), QStringLiteral("العربية"),     QStringLiteral("Deutsch"),
        QStringLiteral("Français"),       QStringLiteral("Português"),     QStringLiteral("Italiano"),
        QStringLiteral("Türkçe"),         QStringLiteral("ئۇيغۇرچە")};
    return names;
}

QVariantList BoothCashierEditLogic::itemsToVariant(const QList<SelectedItemInfo> &items)
{
    // Every key is present in each map: missing ids and names become empty texts and a missing
    // choice becomes false, so readers need not test for undefined values.
    QVariantList out;
    out.reserve(items.size());
    for (const SelectedItemInfo &item : items)
        out << QVariantMap{{QStringLiteral("areaId"), item.areaId.value_or(QString())},
                           {QStringLiteral("name"), item.name.value_or(QString())},
                           {QStringLiteral("selected"), item.selected.value_or(false)}};
    return out;
}

QVariantMap BoothCashierEditLogic::groupToVariant(const TicketTypeEntity &group)
{
    QVariantList tickets;
    for (const detail_stall::TicketInfos &t : group.tickets) {
        // -1 stands for a template that carries no count; copiesText gives an empty text for it,
        // while dealTicketMaps sends "1" for the same template.
        const qint64 copies = t.printNum.value_or(-1);
        tickets << QVariantMap{{QStringLiteral("ticketId"), t.ticketId.value_or(QString())},
                               {QStringLiteral("ticketName"), t.ticketName.value_or(QString())},
                               {QStringLiteral("ticketSubType"), t.ticketSubType.value_or(QString())},
                               {QStringLiteral("printNum"), copies},
                               {QStringLiteral("copiesText"), copiesText(copies)}};
    }
    return {{QStringLiteral("title"), group.title}, {QStringLiteral("tickets"), tickets}};
}

QVariantMap BoothCashierEditLogic::ticketMapsVariant() const
{
    // QVariantMap sorts by id, so the order of _ticketMaps is lost here. The list is filled by
    // dealTicketMaps during a save and emptied by initData, so before a save this map is empty.
    QVariantMap out;
    for (const auto &[id, copies] : _ticketMaps)
        out.insert(id, copies);
    return out;
}

// Hands out a pointer to the member itself, so that changePrintNum edits the group in place. An
// unknown name gives null, which the caller has to test.
TicketTypeEntity *BoothCashierEditLogic::group(const QString &name)
{
    if (name == QStringLiteral("cashier"))
        return &_cashierTickets;
    if (name == QStringLiteral("member"))
        return &_memberTickets;
    if (name == QStringLiteral("report"))
        return &_reportTickets;
    if (name == QStringLiteral("print"))
        return &_printTickets;
    return nullptr;
}

// An empty source stands for the store's own goods. The pointer leads into this object, so it must
// not be kept across a wait during which the object may be destroyed; an unknown source gives
// null.
QStringList *BoothCashierEditLogic::spuIdsOf(const QString &source)
{
    if (source.isEmpty())
        return &_storeSpuIds;
    if (source == StallGoodsSource::eleme)
        return &_elmSpuIds;
    if (source == StallGoodsSource::meituan)
        return &_mtSpuIds;
    if (source == StallGoodsSource::jd)
        return &_jdSpuIds;
    return nullptr;
}

// Knows the same sources as spuIdsOf. The two have to be extended together, since dealSpuDialog
// drops its answer when either returns null.
QString *BoothCashierEditLogic::spuNamesOf(const QString &source)
{
    if (source.isEmpty())
        return &_storeSpuNames;
    if (source == StallGoodsSource::eleme)
        return &_elmSpuNames;
    if (source == StallGoodsSource::meituan)
        return &_mtSpuNames;
    if (source == StallGoodsSource::jd)
        return &_jdSpuNames;
    return nullptr;
}

void BoothCashierEditLogic::rebuild() { Q_EMIT updated(); }

// ---- resetting and loading ----------------------------------------------------------------------------

void BoothCashierEditLogic::initData()
{
    // Empties the form but keeps the id, name and kind, which tell which stall is being edited;
    // the field is set back to the stored name, so typed text is lost.
    if (_nameController)
        _nameController->setText(_stallName);
    _printType = QStringLiteral("0");
    _areaIdsAll = StallAreaScope::all;
    _orderOrigin.clear();
    _areaIds.clear();
    _ticketMaps.clear();
    _areaItems.clear();
    _orderSourceItems.clear();
    _cashierTickets.tickets.clear();
    _memberTickets.tickets.clear();
    _reportTickets.tickets.clear();
    _printTickets.tickets.clear();
    // deleteLater keeps the old controller alive until control is back in the event loop, so
    // whoever still holds it can move to the new one on printControllerChanged first.
    if (_printController)
        _printController->deleteLater();
    _printController = new SelectedMenuController(this);
    Q_EMIT printControllerChanged();
    // A new stall starts with every source ticked. An existing one starts with none, because
    // dealOrderSourceList only adds ticks and would leave a wrong one standing.
    const bool newStall = _stallId.isEmpty();
    for (const orderType source : SharedEnums::allOrderTypes)
        _orderSourceItems << SelectedItemInfo{.areaId = SharedEnums::code(source),
                                              .name = boothEditText(SharedEnums::nameKey(source)),
                                              .selected = newStall};
    for (QStringList *ids : {&_storeSpuIds, &_mtSpuIds, &_elmSpuIds, &_jdSpuIds})
        ids->clear();
    for (QString *names : {&_storeSpuNames, &_mtSpuNames, &_elmSpuNames, &_jdSpuNames})
        names->clear();
    _orderSourceText.clear();
    _orderSort = QStringLiteral("1");
    _mergeSameGoods = QStringLiteral("0");
    _showGoodsGroup = QStringLiteral("0");
    // A new stall keeps this language, taken from the stored locale; for an existing stall
    // applyDetail replaces it.
    _stallPrintLanguage = getLanguage();
    rebuild();
}

QString BoothCashierEditLogic::languageForLocale(const QString &localeName)
{
    // The country is looked at before the language, so a stored country of HK gives zh-Hant-TW
    // whatever the language is. Only when none of the four countries matches does the language
    // decide.
    const LocaleCode locale = LocaleCode::fromName(localeName);
    const QString country = locale.countryCode;
    if (country == QStringLiteral("CN"))
        return QStringLiteral("zh-CN");
    if (country == QStringLiteral("US"))
        return QStringLiteral("en-US");
    if (country == QStringLiteral("HK"))
        return QStringLiteral("zh-Hant-TW");
    if (country == QStringLiteral("ES"))
        return QStringLiteral("es-ES");
    const QString code = LocaleUtils::getLanguage(localeName.isEmpty() ? std::nullopt : std::optional(locale));
    // A code is let through only if it is in languageCodes, so whatever is returned can be found
    // again by languageIndex.
    if (languageCodes().contains(code))
        return code;
    // The server's short codes outside the bill languages: traditional Chinese keeps its script,
    // every other falls back to simplified Chinese, so a new stall always saves a bill language.
    return code == QStringLiteral("tc") ? QStringLiteral("zh-Hant-TW") : QStringLiteral("zh-CN");
}

QString BoothCashierEditLogic::getLanguage()
{
    LocalRepository &local = LocalRepository::instance();
    const QString language = local.readLanguageCode();
    // Without a stored language the country is not read at all. Otherwise the two are joined as in
    // "pt_BR", or "pt" stands alone when no country is stored.
    if (language.isEmpty())
        return languageForLocale(QString());
    const QString country = local.readCountryCode();
    return languageForLocale(country.isEmpty() ? language : language + QLatin1Char('_') + country);
}

QCoro::Task<QList<AreaInfos>> BoothCashierEditLogic::loadAllAreas()
{
    // The object may be destroyed while a page is being fetched. The guard is tested after each
    // wait, and the rows are gathered in a local list, so nothing of the object is touched
    // afterwards.
    QPointer<BoothCashierEditLogic> self(this);
    QList<AreaInfos> all;
    qint64 offset = 0;
    for (;;) {
        const std::optional<ListAreas> page = co_await StallApi::instance().listArea(offset);
        // A failed request ends the walk too, and the caller gets the rows read before it.
        if (!self || !page)
            break;
        const QList<AreaInfos> rows = page->rows.value_or(QList<AreaInfos>{});
        all << rows;
        // The offset moves by the page size, not by the number of rows received. With a page size
        // of 20 and a total of 45, the offsets asked for would be 0, 20 and 40, and 60 ends the
        // walk. A missing total counts as 0 and ends it after the first page.
        offset += areaPageSize;
        // An empty page ends the walk even when the total promises more, so a wrong total cannot
        // loop forever.
        if (rows.isEmpty() || offset >= page->total.value_or(0))
            break;
    }
    co_return all;
}

QCoro::Task<> BoothCashierEditLogic::fetchApi()
{
    QPointer<BoothCashierEditLogic> self(this);
    // Each load takes a new number and compares it after every wait. A newer call makes the older
    // one stop, so a late answer for one stall cannot fill the form of another.
    const quint64 generation = ++_loadGeneration;
    // The reset comes before the first wait, so the previous stall's values are gone while the
    // permission is asked for. It is also needed because dealTicketList appends: without it a
    // second load would show the templates twice.
    initData();
    const bool newStall = _stallId.isEmpty();
    const StaffPermissionType right = newStall ? StaffPermissionType::stallSave : StaffPermissionType::stallUpdate;
    const QString gateTitle = boothEditText(newStall ? "account_authorization_stallSave"
                                                     : "account_authorization_stallUpdate");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, right);
    if (!self || generation != _loadGeneration)
        co_return;
    // A refusal closes the page before anything has been requested from the stall service.
    if (!allowed) {
        boothEditClosePage();
        co_return;
    }
    if (newStall) {
        const QList<AreaInfos> areas = co_await loadAllAreas();
        if (!self || generation != _loadGeneration)
            co_return;
        // An empty answer is not passed on: dealAreasList would build a list holding nothing but a
        // ticked "quanBu" entry, as 0 areas equal 0 matches.
        if (!areas.isEmpty())
            dealAreasList(areas);
        // Asked for only once the areas are in, so the two answers are always applied in this
        // order.
        const std::optional<EditBoothEntity> templates =
            co_await StallApi::instance().listTicket(_boothTicketType);
        if (!self || generation != _loadGeneration)
            co_return;
        if (templates && templates->rows && !templates->rows->isEmpty())
            dealTicketList(*templates->rows);
    } else {
        const std::optional<DetailStallEntity> stall = co_await StallApi::instance().detailStall(_stallId);
        if (!self || generation != _loadGeneration)
            co_return;
        if (stall) {
            // An answer without a detail is applied as an empty one: only the four values at the
            // end of applyDetail are then set, to their fallbacks, and the rest stays as initData
            // left it.
            const detail_stall::Detail detail = stall->detail.value_or(detail_stall::Detail{});
            applyDetail(detail);
        }
    }
    rebuild();
}

void BoothCashierEditLogic::applyDetail(const detail_stall::Detail &detail)
{
    // The ids of the chosen areas count only together with the areas themselves. Members missing
    // from the detail leave the values of initData in place.
    if (detail.areaInfos)
        dealAreasList(*detail.areaInfos, detail.areaIdList.value_or(QList<AreaInfos>{}));
    if (detail.printType)
        dealPrintType(*detail.printType);
    if (detail.orderOrigin)
        dealOrderSourceList(*detail.orderOrigin);
    if (detail.ticketMaps)
        dealTicketList(*detail.ticketMaps);
    const auto takeGoods = [](const std::optional<QList<GoodsLists>> &goods, QStringList &ids, QString &names) {
        // A missing list leaves the goods alone, while an empty one clears them.
        if (!goods)
            return;
        ids.clear();
        names.clear();
        for (const GoodsLists &g : *goods) {
            // A good without an id is left out of both the ids and the names, so the text tells of
            // the same goods that will be saved.
            if (!g.spuId)
                continue;
            ids << *g.spuId;
            names += g.spuName.value_or(QString()) + QLatin1Char('/');
        }
    };
    takeGoods(detail.cloudGoodsList, _storeSpuIds, _storeSpuNames);
    takeGoods(detail.mtGoodsList, _mtSpuIds, _mtSpuNames);
    takeGoods(detail.elmGoodsList, _elmSpuIds, _elmSpuNames);
    takeGoods(detail.douYinGoodsList, _jdSpuIds, _jdSpuNames);
    // These four are always overwritten, unlike the values above. A stall stored without a
    // language gets zh-CN here, not the language initData took from the locale.
    _orderSort = detail.orderSort.value_or(QStringLiteral("1"));
    _stallPrintLanguage = detail.stallPrintLanguage.value_or(QStringLiteral("zh-CN"));
    _showGoodsGroup = detail.showGoodsGroup.value_or(QStringLiteral("0"));
    _mergeSameGoods = detail.mergeSameGoods.value_or(QStringLiteral("0"));
}

void BoothCashierEditLogic::dealAreasList(const QList<AreaInfos> &areas, const QList<AreaInfos> &select)
{
    // The list is built anew, so it can be dealt with repeatedly, unlike the ticket groups, which
    // grow with each call.
    _areaItems.clear();
    qsizetype matches = 0;
    for (const AreaInfos &area : areas) {
        const QString id = area.areaId.value_or(QString());
        const QString name = area.areaName.value_or(QString());
        // An area needs both: the id is what is sent and the name is what is shown.
        if (id.isEmpty() || name.isEmpty())
            continue;
        qsizetype hits = 0;
        for (const AreaInfos &chosen : select)
            if (chosen.areaId == id)
                ++hits;
        // Counts the areas found in the selection for the comparison below: with 3 areas, 3
        // matches tick the "quanBu" entry and 2 do not.
        matches += hits;
        _areaItems << SelectedItemInfo{.areaId = id, .name = name, .selected = hits > 0};
    }
    // The entry for all areas has no id and stands first. getPrintAreasStr knows it by its text
    // and sends no ids for it, only the scope.
    _areaItems.prepend(SelectedItemInfo{
        .areaId = QString(), .name = boothEditText("quanBu"), .selected = areas.size() == matches});
    rebuild();
}

void BoothCashierEditLogic::dealTicketList(const QList<detail_stall::TicketInfos> &templates)
{
    for (const detail_stall::TicketInfos &t : templates) {
        // Kitchen and label stalls have a single group, whatever the sub type of the template.
        if (_boothTicketType == boothEditKitchenKind || _boothTicketType == boothEditLabelKind) {
            _printTickets.tickets << t;
            continue;
        }
        // For a cashier stall the sub type picks the group. A template of any other sub type
        // enters no group, so it is neither shown nor sent by dealTicketMaps.
        const QString sub = t.ticketSubType.value_or(QString());
        if (sub == TicketSubTypeCode::cashier)
            _cashierTickets.tickets << t;
        else if (sub == TicketSubTypeCode::report)
            _reportTickets.tickets << t;
        else if (sub == TicketSubTypeCode::vip)
            _memberTickets.tickets << t;
    }
    rebuild();
}

void BoothCashierEditLogic::dealOrderSourceList(const QStringList &codes)
{
    // Codes without an entry are passed over, and entries not named keep their state; the clean
    // start comes from initData.
    for (const QString &code : codes)
        for (SelectedItemInfo &item : _orderSourceItems)
            if (item.areaId == code) {
                item.selected = true;
                break;
            }
    // When one code fewer arrives than there are entries, the first entry is ticked as well: with
    // 5 entries, 4 codes do it and 3 do not.
    if (!_orderSourceItems.isEmpty() && _orderSourceItems.size() == codes.size() + 1)
        _orderSourceItems.first().selected = true;
    rebuild();
}

void BoothCashierEditLogic::dealPrintType(const QString &code)
{
    _printType = code;
    rebuild();
}

// ---- shown texts ----------------------------------------------------------------------------------

QString BoothCashierEditLogic::getOrderSourceStr()
{
    // Besides making the text this fills _orderOrigin, the list of codes that is saved, which is
    // why addStall calls it before checking. The entry for all sources is found by comparing its
    // shown text, so the entries have to be in the language now in use.
    const QString all = boothEditText("quanBu");
    _orderSourceText.clear();
    _orderOrigin.clear();
    for (const SelectedItemInfo &item : std::as_const(_orderSourceItems)) {
        if (item.selected.value_or(false) && item.name == all) {
            // With everything chosen, the codes of all order types are sent, whether or not their
            // own entries are ticked.
            _orderOrigin.clear();
            for (const orderType source : SharedEnums::allOrderTypes)
                _orderOrigin << SharedEnums::code(source);
            return all;
        }
    }
    for (const SelectedItemInfo &item : std::as_const(_orderSourceItems)) {
        if (!item.selected.value_or(false))
            continue;
        const QString code = item.areaId.value_or(QString());
        if (!code.isEmpty())
            _orderOrigin << code;
        // The slash goes in front of each name but the first. For sources A and B, the list holds
        // only A's code when A is handled, so it matches and gets none; B differs from that first
        // code and gives "A/B".
        if (_orderOrigin.isEmpty() || _orderOrigin.first() != code)
            _orderSourceText += QLatin1Char('/');
        _orderSourceText += item.name.value_or(QString());
    }
    // A leading "/" only appears for an item without a code, which the page never offers.
    return _orderSourceText.isEmpty() ? boothEditText("dangKou_pleaseSelectTheOrderSource") : _orderSourceText;
}

QString BoothCashierEditLogic::getPrintAreasStr()
{
    // Besides the text this sets _areaIds and _areaIdsAll, the two values that are saved, so it
    // has to run after the last change to the entries and before they are read.
    const QString all = boothEditText("quanBu");
    _areaIds.clear();
    // With no entries the scope is left as it was; after initData that is StallAreaScope::all.
    if (_areaItems.isEmpty())
        return boothEditText("dangKou_pleaseSelectThePrintingArea");
    // A ticked entry for all areas wins over every other tick: the scope says it all and _areaIds
    // stays empty.
    for (const SelectedItemInfo &item : std::as_const(_areaItems)) {
        if (item.selected.value_or(false) && item.name == all) {
            _areaIdsAll = StallAreaScope::all;
            return all;
        }
    }
    // Set even when nothing is ticked. This scope with an empty _areaIds is the very case addStall
    // refuses.
    _areaIdsAll = StallAreaScope::chosen;
    QStringList names;
    for (const SelectedItemInfo &item : std::as_const(_areaItems)) {
        if (!item.selected.value_or(false))
            continue;
        _areaIds << item.areaId.value_or(QString());
        names << item.name.value_or(QString());
    }
    const QString text = names.join(QLatin1Char('/'));
    return text.isEmpty() ? boothEditText("dangKou_pleaseSelectThePrintingArea") : text;
}

QString BoothCashierEditLogic::getStallPrintLanguageStr() const
{
    // An unknown code is only shown as the first language; the stored code stays and is what a
    // save sends.
    const qsizetype i = languageCodes().indexOf(_stallPrintLanguage);
    return i >= 0 ? languageShownNames().at(i) : languageShownNames().first();
}

QString BoothCashierEditLogic::getSortStr() const { return boothEditLabelOf(boothEditSortKeys, _orderSort, 1); }
QString BoothCashierEditLogic::getShowGoodsStr() const { return boothEditLabelOf(boothEditShowKeys, _showGoodsGroup, 0); }
QString BoothCashierEditLogic::getmergeSameStr() const { return boothEditLabelOf(boothEditMergeKeys, _mergeSameGoods, 0); }

QString BoothCashierEditLogic::getPrintTypeStr()
{
    // An unknown code shows the first label but leaves _printType as it is: "5" gives -1 and so
    // label 0.
    const int i = boothEditIndexOf(_printType, 0, 3);
    const QString label = boothEditText(boothEditPrintTypeKeys[i < 0 ? 0 : i]);
    // Asking for the text also puts it into the menu's controller, so a controller newly made by
    // initData shows no selection from here until this has run.
    if (_printController)
        _printController->setSelectedText(label);
    return label;
}

QString BoothCashierEditLogic::copiesText(qint64 printNum)
{
    static const char *const keys[] = {"print_copy_zero", "print_copy_one", "print_copy_two", "print_copy_three"};
    // The test also guards the array: 2 gives the text for two copies, while 4, or the -1 of
    // groupToVariant, gives an empty text.
    return printNum >= 0 && printNum <= 3 ? boothEditText(keys[printNum]) : QString();
}

// ---- choices --------------------------------------------------------------------------------------------

void BoothCashierEditLogic::changeStallPrintLanguage(int position)
{
    // A position outside the list changes nothing, though listeners are still told to refresh.
    if (position >= 0 && position < languageCodes().size())
        _stallPrintLanguage = languageCodes().at(position);
    rebuild();
}

void BoothCashierEditLogic::changeprintType(int position)
{
    // The position is the code itself here, with no offset and no range check.
    _printType = QString::number(position);
    rebuild();
}

void BoothCashierEditLogic::changeOrderSort(int position)
{
    KeyBoardUtils::closeKeyBoard();
    // The only choice with an offset: position 0 is stored as "1" and position 1 as "2", which
    // sortIndex undoes.
    setOrderSort(QString::number(position + 1));
}

void BoothCashierEditLogic::changeShowGoodsGroup(int position)
{
    KeyBoardUtils::closeKeyBoard();
    setShowGoodsGroup(QString::number(position));
}

void BoothCashierEditLogic::changeMergeSameGoods(int position)
{
    KeyBoardUtils::closeKeyBoard();
    setMergeSameGoods(QString::number(position));
}

void BoothCashierEditLogic::changePrintNum(const QString &groupName, int index, int printNum)
{
    TicketTypeEntity *g = group(groupName);
    // The index counts within the named group. An unknown group or a position outside it is
    // ignored without a signal.
    if (!g || index < 0 || index >= g->tickets.size())
        return;
    // Changes the form only; the count reaches the server when dealTicketMaps collects it for a
    // save.
    g->tickets[index].printNum = printNum;
    rebuild();
}

// ---- dialogs ------------------------------------------------------------------------------------------

namespace {

// The option dialog on `items`: the edited list, or none when it was closed without one. A dialog
// that hands back no entries while it was given some was not confirmed (its controller was gone).
QCoro::Task<std::optional<QList<SelectedItemInfo>>> boothEditChooseOptions(QList<SelectedItemInfo> items,
                                                                             QString title)
{
    // Written with the same three keys that are read back from the answer below; they have to be
    // changed together.
    QVariantList offered;
    for (const SelectedItemInfo &item : items)
        offered << QVariantMap{{QStringLiteral("areaId"), item.areaId.value_or(QString())},
                               {QStringLiteral("name"), item.name.value_or(QString())},
                               {QStringLiteral("selected"), item.selected.value_or(false)}};
    ConfigManagerDialogs::BoothOptionsInputs inputs;
    auto &registry = ControllerRegistry::instance();
    if (registry.contains(boothEditOptionDialogLogic)) {
        if (QObject *dialogLogic = registry.find(boothEditOptionDialogLogic)) {
            inputs.pageLogic = qobject_cast<BoothTitleSelectedDialogLogic *>(dialogLogic);
            // The controller gets its entries before the dialog opens, and by method name, so a
            // controller lacking the method costs a log line and the dialog still receives the
            // same data through its inputs.
            if (boothEditHasMethod(dialogLogic, "setData(QVariantList,QString)"))
                QMetaObject::invokeMethod(dialogLogic, "setData", Q_ARG(QVariantList, offered), Q_ARG(QString, title));
        }
    }
    inputs.items = offered;
    inputs.title = title;
    const std::optional<QVariant> answer = co_await DialogUtils::open(ConfigManagerDialogs::boothOptions, std::move(inputs));
    if (!answer)
        co_return std::nullopt;
    const QJsonArray rows = boothEditResultArray(*answer);
    if (rows.isEmpty() && !items.isEmpty())
        co_return std::nullopt;
    QList<SelectedItemInfo> chosen;
    for (const QJsonValue &row : rows) {
        // A row that is no object reads as an empty one and becomes an unticked entry without id
        // or name.
        const QJsonObject o = row.toObject();
        chosen << SelectedItemInfo{.areaId = boothEditJsonText(o.value(QStringLiteral("areaId"))),
                                   .name = o.value(QStringLiteral("name")).toString(),
                                   .selected = o.value(QStringLiteral("selected")).toBool()};
    }
    co_return chosen;
}

} // namespace

QCoro::Task<> BoothCashierEditLogic::dealOrderSourceDialog()
{
    QPointer<BoothCashierEditLogic> self(this);
    // The helper takes its entries by value, so its coroutine keeps them even if this object is
    // destroyed while the dialog is open.
    const auto chosen =
        co_await boothEditChooseOptions(_orderSourceItems, boothEditText("dangKou_pleaseSelectTheOrderSource"));
    if (self && chosen)
        setOrderSourceItems(*chosen);
}

QCoro::Task<> BoothCashierEditLogic::dealPrintDialog()
{
    QPointer<BoothCashierEditLogic> self(this);
    const auto chosen = co_await boothEditChooseOptions(_areaItems, boothEditText("dangKou_pleaseSelectThePrintingArea"));
    // A dialog closed without a result leaves the areas as they were.
    if (self && chosen)
        setAreaItems(*chosen);
}

QCoro::Task<> BoothCashierEditLogic::dealSpuDialog(QString source)
{
    QPointer<BoothCashierEditLogic> self(this);
    // The ids are copied before the wait because the pointer leads into this object. The picker
    // gets them so that it can start from the goods already bound.
    const QStringList *bound = spuIdsOf(source);
    const QStringList boundIds = bound ? *bound : QStringList();
    ConfigManagerDialogs::BoothGoodsInputs inputs;
    auto &registry = ControllerRegistry::instance();
    if (registry.contains(boothEditGoodsPickerLogic)) {
        if (QObject *picker = registry.find(boothEditGoodsPickerLogic)) {
            inputs.pageLogic = qobject_cast<BoothEditMenuDetailLogic *>(picker);
            if (boothEditHasMethod(picker, "setData(QString,QStringList)"))
                QMetaObject::invokeMethod(picker, "setData", Q_ARG(QString, source), Q_ARG(QStringList, boundIds));
        }
    }
    inputs.source = source;
    inputs.spuIds = boundIds;
    const std::optional<QVariant> answer = co_await DialogUtils::open(ConfigManagerDialogs::boothGoods, std::move(inputs));
    if (!self || !answer)
        co_return;
    // Looked up again now that the object is known to be alive; an unknown source has nowhere to
    // put the answer, which is then dropped.
    QStringList *ids = spuIdsOf(source);
    QString *names = spuNamesOf(source);
    if (!ids || !names)
        co_return;
    // The answer replaces the source's goods. An answer without entries clears them, unlike in
    // boothEditChooseOptions, where it counts as not confirmed.
    const QJsonArray goods = boothEditResultArray(*answer);
    QStringList newIds;
    QString newNames;
    for (qsizetype i = 0; i < goods.size(); ++i) {
        const QJsonObject g = goods.at(i).toObject();
        const QString id = boothEditJsonText(g.value(QStringLiteral("spuId")));
        if (id.isEmpty())
            continue;
        newIds << id;
        newNames += g.value(QStringLiteral("spuName")).toString();
        // A slash follows each name except that of the last entry, so three goods read "A/B/C".
        if (i + 1 < goods.size())
            newNames += QLatin1Char('/');
    }
    *ids = newIds;
    *names = newNames;
    rebuild();
}

// ---- saving ---------------------------------------------------------------------------------------

void BoothCashierEditLogic::dealTicketMaps()
{
    // Rebuilt for each save, so counts from an earlier attempt that failed do not remain.
    _ticketMaps.clear();
    for (const TicketTypeEntity *g : {&_printTickets, &_cashierTickets, &_memberTickets, &_reportTickets})
        for (const detail_stall::TicketInfos &t : g->tickets)
        {
            const QString id = t.ticketId.value_or(QString());
            // A template without a count is sent with one copy, while an explicit 0 stays "0".
            const QString copies = t.printNum ? QString::number(*t.printNum) : QStringLiteral("1");
            // A template met twice keeps its first place and its later count.
            auto same = std::find_if(_ticketMaps.begin(), _ticketMaps.end(),
                                     [&id](const auto &entry) { return entry.first == id; });
            if (same != _ticketMaps.end())
                same->second = copies;
            else
                _ticketMaps.append({id, copies});
        }
}

QCoro::Task<bool> BoothCashierEditLogic::addStall(std::function<void()> onSuccess)
{
    QPointer<BoothCashierEditLogic> self(this);
    // The texts fill the lists the save sends; read them now so the save follows the latest choices
    // even when no page has been drawn since.
    getOrderSourceStr();
    getPrintAreasStr();
    // If the name controller is gone the name reads as empty, and the first check below ends the
    // save.
    const QString name = _nameController ? _nameController->text() : QString();
    // The checks form a chain, so only the first unmet one is reported, in the order the fields
    // are tested.
    const char *failed = nullptr;
    // One good from any of the four sources is enough; the result matters only for kitchen stalls.
    const bool noGoods = _storeSpuIds.isEmpty() && _mtSpuIds.isEmpty() && _elmSpuIds.isEmpty() && _jdSpuIds.isEmpty();
    if (name.isEmpty())
        failed = "dangKou_enterStallsNameHint";
    else if (_areaIdsAll == StallAreaScope::chosen && _areaIds.isEmpty())
        failed = "dangKou_pleaseSelectThePrintingArea";
    else if (_boothTicketType == boothEditCashierKind && _orderOrigin.isEmpty())
        failed = "dangKou_pleaseSelectTheOrderSource";
    else if (_boothTicketType == boothEditKitchenKind && _printType.isEmpty())
        failed = "dangKou_pleaseChoosePrintingMethod";
    else if (_boothTicketType == boothEditKitchenKind && noGoods)
        failed = "dangKou_pleaseSelectAssociatedProduct";
    if (failed) {
        AppToast::showToast(boothEditText(failed));
        co_return false;
    }
    // Collected only after the checks have passed; the counts go out as text, keyed by template
    // id.
    dealTicketMaps();
    entity::Json maps = entity::Json::object();
    for (const auto &[id, copies] : std::as_const(_ticketMaps))
        maps[id.toStdString()] = copies.toStdString();
    // The four sources are merged into one list, so the request does not tell which source an id
    // came from.
    const QStringList spuIds = _storeSpuIds + _mtSpuIds + _elmSpuIds + _jdSpuIds;
    const bool saved = co_await StallApi::instance().editStall(
        name, _boothTicketType, _printType, _orderOrigin, _areaIds, _areaIdsAll, spuIds, maps, _stallId, _orderSort,
        _mergeSameGoods, _showGoodsGroup, _stallPrintLanguage);
    // If the editor was destroyed during the request, onSuccess is not called even when the save
    // went through, so there is then no toast, list reload or closing of a page.
    if (!self || !saved)
        co_return false;
    // onSuccess closes the page, and this object may go with it, so no member may be touched after
    // this call.
    if (onSuccess)
        onSuccess();
    co_return true;
}

namespace {

// Reloads the list of a stall kind: the cashier and kitchen lists through their accessor (which
// registers one when none is), the label list only when it is registered.
void boothEditReloadList(const QString &kind)
{
    // Any kind other than kitchen and label is treated as cashier.
    const QString type = kind == boothEditKitchenKind ? QStringLiteral("BoothKitchenLogic")
                         : kind == boothEditLabelKind ? QStringLiteral("BoothTagLogic")
                                              : QStringLiteral("BoothCashierLogic");
    auto &registry = ControllerRegistry::instance();
    QObject *list = nullptr;
    if (kind == boothEditLabelKind) {
        if (registry.contains(type))
            list = registry.find(type);
    } else if (ControllerRegistry::hasFactory(type)) {
        list = findOrRegisterPageController(type);
    }
    // The reload is only started; the save does not wait for the list to arrive.
    if (list && boothEditHasMethod(list, "fetchApi()"))
        QMetaObject::invokeMethod(list, "fetchApi");
}

} // namespace

QCoro::Task<bool> BoothCashierEditLogic::save()
{
    KeyBoardUtils::closeKeyBoard();
    // A label stall is always saved with print type "1", replacing whatever was loaded or chosen.
    // This has to happen before addStall reads the value.
    if (_boothTicketType == boothEditLabelKind)
        _printType = QStringLiteral("1");
    const QString kind = _boothTicketType;
    QPointer<BoothCashierEditLogic> self(this);
    // Captures a guarded pointer and a copy of the kind instead of this, since the callback runs
    // after a wait and may outlive the object.
    std::function<void()> onSaved = [self, kind] {
        AppToast::showToast(boothEditText("print_successfullySavedToast"));
        boothEditReloadList(kind);
        // Kitchen and label editors are emptied after a save; a cashier editor keeps its values
        // until the next initData.
        if (self && kind != boothEditCashierKind)
            self->initData();
        boothEditClosePage();
    };
    const bool saved = co_await addStall(std::move(onSaved));
    co_return saved;
}

void BoothCashierEditLogic::determine()
{
    // Further presses are ignored while a save is under way, so one press cannot create the same
    // stall twice.
    if (_saving)
        return;
    _saving = true;
    QPointer<BoothCashierEditLogic> self(this);
    // The pointer is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, which is gone at the end of
    // this statement although the save still runs.
    [](QPointer<BoothCashierEditLogic> logic) -> QCoro::Task<> {
        co_await logic->save();
        // The object may have been destroyed with its page. If it lives, the flag is cleared after
        // failure as well as success, so a refused form can be corrected and saved again.
        if (logic)
            logic->_saving = false;
    }(self);
}

void BoothCashierEditLogic::back()
{
    KeyBoardUtils::closeKeyBoard();
    boothEditClosePage();
    // Going back also drops what was entered, which cancel leaves in place.
    initData();
}

void BoothCashierEditLogic::cancel()
{
    KeyBoardUtils::closeKeyBoard();
    boothEditClosePage();
}

#include "moc_booth_cashier_edit_logic.cpp"
