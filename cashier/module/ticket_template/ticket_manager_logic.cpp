/*
 * Edits a printed ticket through two parallel records: the template groups, whose configs are what
 * gets saved, and the preview rows, which are what is drawn. Loading fetches the ticket kinds and
 * then both records of the current ticket. A click in the content list or the preview stores a
 * selection as indices plus a column name. The editor methods write to the selected config and
 * mirror the change into the matching preview elements, then viewsRefreshed names the parts to
 * redraw. Saving sends the configs alone, so a change made only in the preview would not be kept.
 */
#include "module/ticket_template/ticket_manager_logic.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/ticket_config_status.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/stall_api.h"
#include "pub/entity/codes/ticket_config_status.h"
#include "pub/entity/codes/ticket_content_type.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/ticket_util.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "utils/app_toast.h"

#include <algorithm>
#include <vector>

namespace {

// Column names join the two records: a config and a preview element with the same name describe
// the same printed item.
const QString kTicketName = QStringLiteral("ticketName");
const QString kSkuName = QStringLiteral("skuName");
const QString kUnitName = QStringLiteral("unitName");
const QString kCurrencySymbol = QStringLiteral("currencySymbol");
const QString kFeeDetail = QStringLiteral("feeDetail");
const QString kPackageName = QStringLiteral("packageName");
const QString kBarCode = QStringLiteral("barCode");
// The ticket type in which the first load looks for the ticket to open.
const QString kCashierGroup = QStringLiteral("0");

// The columns that may lead several preview rows: a size or bold change reaches every row they
// lead.
bool leadsSeveralRows(const std::optional<QString> &column)
{
    static const QStringList columns = {QStringLiteral("skuRemark"), QStringLiteral("cookingMethods"), kFeeDetail,
                                        QStringLiteral("discountDetail"), QStringLiteral("paymentNameList")};
    return column && columns.contains(*column);
}

// Of those, the ones whose alignment reaches every row they lead.
bool alignsSeveralRows(const std::optional<QString> &column)
{
    // Fee and discount details are left out here, so their alignment is handled like that of an
    // ordinary column.
    static const QStringList columns
        = {QStringLiteral("skuRemark"), QStringLiteral("cookingMethods"), QStringLiteral("paymentNameList")};
    return column && columns.contains(*column);
}

// These two columns act as on/off switches: choosing one in the content list turns it off instead
// of selecting it, and the row limit does not apply to them.
bool isSwitchColumn(const std::optional<QString> &column)
{
    return column && (*column == kUnitName || *column == kCurrencySymbol);
}

bool isSetMeal(const std::optional<QString> &contentType) { return contentType == TicketContentType::setMeal; }

// Two absent names compare equal, so an unnamed element matches an absent column.
bool rowHolds(const QList<ContentList> &row, const std::optional<QString> &column)
{
    return std::any_of(row.begin(), row.end(), [&](const ContentList &e) { return e.columnName == column; });
}

// The id may be held as an integer or as a double, so both 2 and 2.0 name the goods group.
bool isGoodsGroupId(const std::optional<entity::Number> &id)
{
    if (!id)
        return false;
    if (const auto *i = std::get_if<qint64>(&*id))
        return *i == 2;
    return std::get<double>(*id) == 2.0;
}

QString text(const char *key) { return Messages::text(key); }

} // namespace

// Puts the page's loading state controller into the registry under this page's tag and the
// application owner. The cast can give null, which is why each later use of _netState is guarded.
TicketManagerLogic::TicketManagerLogic(QObject *parent)
    : QObject(parent)
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString stateType = QStringLiteral("NetStateViewLogic");
    registry.put(stateType, stateTag(), ControllerRegistry::appOwner);
    _netState = qobject_cast<NetStateViewLogic *>(registry.find(stateType, stateTag()));
}

TicketManagerLogic::~TicketManagerLogic() = default;

void TicketManagerLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new TicketManagerLogic(); });
}

// Registers the factory and puts the instance only where they are missing, so repeated calls
// return the one controller held under the application owner.
TicketManagerLogic *TicketManagerLogic::to()
{
    const QString type = QString::fromLatin1(typeName);
    if (!ControllerRegistry::hasFactory(type))
        registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    return qobject_cast<TicketManagerLogic *>(registry.find(type));
}

// ---- records and references -----------------------------------------------------------------------

const QList<TicketContentDetail> &TicketManagerLogic::templateGroups() const
{
    // Static because a reference is returned: the empty list has to outlive the call when no
    // template is loaded.
    static const QList<TicketContentDetail> none;
    return _template.detail ? *_template.detail : none;
}

// Creates the missing list, so callers can write without a check; read-only callers use
// templateGroups, which leaves the record untouched.
QList<TicketContentDetail> &TicketManagerLogic::_groups()
{
    if (!_template.detail)
        _template.detail.emplace();
    return *_template.detail;
}

// Turns a group and index pair into a record, or null when either is out of range or the group has
// no list. Callers keep the pair and not the pointer, because the lists are replaced on each load
// and the pointer would then dangle.
const ConfigList *TicketManagerLogic::_config(ConfigRef ref) const
{
    const QList<TicketContentDetail> &groups = templateGroups();
    if (ref.group < 0 || ref.group >= groups.size() || !groups[ref.group].configList)
        return nullptr;
    const QList<ConfigList> &list = *groups[ref.group].configList;
    return ref.index >= 0 && ref.index < list.size() ? &list[ref.index] : nullptr;
}

ConfigList *TicketManagerLogic::_config(ConfigRef ref)
{
    // The const overload does the range check, so a bad reference neither creates nor detaches a
    // list. Without as_const this call would pick this overload again and recurse without end.
    if (!std::as_const(*this)._config(ref))
        return nullptr;
    return &(*_groups()[ref.group].configList)[ref.index];
}

// The preview counterpart of _config: a row and an index within it, null when there is no preview
// or either is out of range.
const ContentList *TicketManagerLogic::_element(ElementRef ref) const
{
    if (!_previewRows || ref.row < 0 || ref.row >= _previewRows->size())
        return nullptr;
    const PreviewRow &row = (*_previewRows)[ref.row];
    return ref.index >= 0 && ref.index < row.size() ? &row[ref.index] : nullptr;
}

ContentList *TicketManagerLogic::_element(ElementRef ref)
{
    if (!std::as_const(*this)._element(ref))
        return nullptr;
    return &(*_previewRows)[ref.row][ref.index];
}

const ConfigList *TicketManagerLogic::selectedConfig() const { return _config(_selectedConfig); }
const ContentList *TicketManagerLogic::selectedElement() const { return _element(_selectedElement); }
const ConfigList *TicketManagerLogic::makeGoodsNameConfig() const { return _config(_makeGoodsNameConfig); }

// The position comes from a single preview element, so a selection that names only a row has none.
std::optional<PrinterPos> TicketManagerLogic::selectedPos() const
{
    const ContentList *element = selectedElement();
    if (!element)
        return std::nullopt;
    return PrinterPos::fromContentList(*element);
}

const TicketManagerLogic::PreviewRow *TicketManagerLogic::selectedRow() const
{
    if (!_previewRows || _selectedRow < 0 || _selectedRow >= _previewRows->size())
        return nullptr;
    return &(*_previewRows)[_selectedRow];
}

// The four totals that the fee detail column stands for. Showing, hiding or selecting fee detail
// is extended to them.
const QStringList &TicketManagerLogic::feeKeys()
{
    static const QStringList keys = {QStringLiteral("oriGoodsFeeTotal"), QStringLiteral("packageFeeTotal"),
                                     QStringLiteral("serviceFeeTotal"), QStringLiteral("taxFeeTotal")};
    return keys;
}

// Returns the group's place in the list, not its id: with ids 1, 5 and 2 the result is 2, the
// third place. It is -1 when no group has the id.
qsizetype TicketManagerLogic::_goodsGroup() const
{
    const QList<TicketContentDetail> &groups = templateGroups();
    for (qsizetype g = 0; g < groups.size(); ++g)
        if (isGoodsGroupId(groups[g].configGroupId))
            return g;
    return -1;
}

// An element's type is the id of its template group as text, so this leads from a preview element
// to the group with its config. A missing type is compared as an empty text, and groups without an
// id are skipped.
qsizetype TicketManagerLogic::_groupOfType(const std::optional<QString> &elementType) const
{
    const QList<TicketContentDetail> &groups = templateGroups();
    const QString type = elementType.value_or(QString());
    for (qsizetype g = 0; g < groups.size(); ++g)
        if (groups[g].configGroupId && groups[g].configGroupIdText() == type)
            return g;
    return -1;
}

// Returns the first config with the name. A group of -1 is accepted and finds nothing, so the
// results of _goodsGroup and _groupOfType can be passed in unchecked.
TicketManagerLogic::ConfigRef TicketManagerLogic::_find(qsizetype group, const std::optional<QString> &columnName) const
{
    const QList<TicketContentDetail> &groups = templateGroups();
    if (group < 0 || group >= groups.size() || !groups[group].configList)
        return {};
    const QList<ConfigList> &list = *groups[group].configList;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].columnName == columnName)
            return {group, i};
    return {};
}

// Only the first element of a row counts; a column further along does not lead it. Indices are
// returned instead of references, so callers can modify the rows while walking the list.
QList<qsizetype> TicketManagerLogic::_rowsLedBy(const QString &columnName) const
{
    QList<qsizetype> rows;
    if (!_previewRows)
        return rows;
    for (qsizetype r = 0; r < _previewRows->size(); ++r) {
        const PreviewRow &row = (*_previewRows)[r];
        if (!row.isEmpty() && row.first().columnName == columnName)
            rows << r;
    }
    return rows;
}

bool TicketManagerLogic::_isLabelTicket() const
{
    return _curTicketId == tagMakeTicketId || _curTicketId == tagRefundTicketId;
}

// Sets the ticket and its groups directly, with no request and no refresh signal.
void TicketManagerLogic::openTemplate(QString ticketId, QList<TicketContentDetail> groups)
{
    _curTicketId = std::move(ticketId);
    _template.detail = std::move(groups);
}

void TicketManagerLogic::openPreview(QList<PreviewRow> rows)
{
    // The element and row indices refer to the old rows, so they are dropped before the new ones
    // arrive.
    _selectedElement = {};
    _selectedRow = -1;
    _previewRows = std::move(rows);
}

void TicketManagerLogic::_refresh(QStringList ids) { Q_EMIT viewsRefreshed(ids); }

void TicketManagerLogic::_clearSelection()
{
    _selectedConfig = {};
    _selectedElement = {};
    _selectedColumn.clear();
}

// ---- loading ----------------------------------------------------------------------------------------

void TicketManagerLogic::onReady()
{
    if (_netState)
        _netState->postRepositoryLoadingState();
    // The task is not awaited: a QCoro task starts at once and runs on after onReady returns.
    refreshTicketInfo();
}

QCoro::Task<> TicketManagerLogic::refreshTicketInfo(bool showLoading) { return _refreshTicketInfo(showLoading); }

// Fetches the ticket kinds, picks a ticket if none is current, then loads that ticket. A failed
// request, a reply without detail or no ticket to open all fall through to the error state at the
// end.
QCoro::Task<> TicketManagerLogic::_refreshTicketInfo(bool showLoading)
{
    // The controller can be destroyed during the wait; touching a member afterwards without this
    // test would read freed memory.
    QPointer<TicketManagerLogic> self(this);
    auto reply = co_await StallApi::instance().ticketMapV2(showLoading);
    if (!self)
        co_return;
    if (reply && reply->has_value() && (*reply)->detail) {
        _kindGroups = *(*reply)->detail;
        // A ticket already chosen is kept, so a refresh after a reset or a cancel comes back to
        // the ticket being edited.
        if (_curTicketId.isEmpty()) {
            for (const TicketMapV2::Detail &group : *_kindGroups) {
                if (group.ticketTypeId != kCashierGroup)
                    continue;
                // The account ticket is opened by default only if the server lists it with a name;
                // otherwise the id stays empty and no ticket is loaded.
                for (const TicketMapV2::TicketInfoVOS &ticket : group.ticketInfoVOS.value_or(QList<TicketMapV2::TicketInfoVOS>{}))
                    if (!ticket.ticketName.value_or(QString()).isEmpty() && ticket.ticketId == accountTicketId) {
                        _curTicketId = accountTicketId;
                        break;
                    }
                break;
            }
        }
        if (!_curTicketId.isEmpty()) {
            // Nothing touches this object after the wait, so no second test of self is needed.
            co_await _queryTicketInfoByTicketId(showLoading);
            co_return;
        }
    }
    if (_netState)
        _netState->postRepositoryErrorState(ErrorType::netConnectError);
}

QCoro::Task<> TicketManagerLogic::queryTicketInfoByTicketId(bool showLoading)
{
    return _queryTicketInfoByTicketId(showLoading);
}

// Replaces the template and the preview of the current ticket and moves the selection to the
// ticket name. If either request fails, both old records stay as they are and the error state is
// shown.
QCoro::Task<> TicketManagerLogic::_queryTicketInfoByTicketId(bool showLoading)
{
    QPointer<TicketManagerLogic> self(this);
    _selectedColumn = kTicketName;
    // A copy of the id from the start, compared after the waits to notice that another ticket was
    // chosen meanwhile.
    const QString ticketId = _curTicketId;
    // Both requests are under way before either is awaited.
    StallApi &repository = StallApi::instance();
    const ServerArea::Text requestedId = ticketId;
    QCoro::Task<NetResult<TicketContent>> templateTask = repository.ticketTemplateMap(requestedId, showLoading);
    QCoro::Task<NetResult<TicketPreview>> previewTask = repository.templatePreview(requestedId, showLoading);
    NetResult<TicketContent> templateReply = co_await std::move(templateTask);
    NetResult<TicketPreview> previewReply = co_await std::move(previewTask);
    // A reply for a kind the user has left since is dropped: it would show another kind's elements.
    if (!self || _curTicketId != ticketId)
        co_return;
    if (!templateReply || !previewReply) {
        if (_netState)
            _netState->postRepositoryErrorState(ErrorType::netConnectError);
        co_return;
    }
    if (templateReply->has_value() && (*templateReply)->detail) {
        // References into the replaced records would point at other elements.
        _selectedConfig = {};
        _makeGoodsNameConfig = {};
        _template.detail = *(*templateReply)->detail;
        const QList<TicketContentDetail> &groups = templateGroups();
        if (!groups.isEmpty()) {
            if (groups.first().configList && !groups.first().configList->isEmpty())
                _selectedConfig = _find(0, kTicketName);
            // Without a goods group this is -1, both lookups below give null, and the unit and
            // currency flags turn off.
            const qsizetype goods = _goodsGroup();
            const ConfigList *unit = _config(_find(goods, kUnitName));
            const ConfigList *currency = _config(_find(goods, kCurrencySymbol));
            _unitShown = unit && TicketUtil::isConfigActive(unit->status);
            _currencyShown = currency && TicketUtil::isConfigActive(currency->status);
            // The make ticket keeps a second reference to its goods name config, so getBottomSpace
            // and addBottomDivideLine can still use it while another element is selected.
            if (_curTicketId == makeTicketId)
                _makeGoodsNameConfig = _find(goods, kSkuName);
        }
    }
    if (previewReply->has_value()) {
        // Cleared together with the rows they index; the loop below then sets the element again.
        _selectedElement = {};
        _selectedRow = -1;
        _previewRows = (*previewReply)->detail;
        for (qsizetype r = 0; r < _previewRows->size(); ++r) {
            const PreviewRow &row = (*_previewRows)[r];
            if (row.isEmpty())
                continue;
            const ContentList &leader = row.first();
            // If several rows are led by the selected column, the last one ends up selected.
            if (leader.columnName == _selectedColumn)
                _selectedElement = {r, 0};
            // The captions of the first and last goods rows mark where extra space and the divide
            // line are drawn. Starting empty, rows named Tea, Rice and Soup give Tea as the first
            // and Soup as the last.
            if (leader.columnName == kSkuName) {
                const QString caption = leader.elementName.value_or(QString());
                if (_firstGoodsName.isEmpty())
                    _firstGoodsName = caption;
                _lastGoodsName = caption;
            }
        }
    }
    if (_netState)
        _netState->postRepositoryLoadedState();
    _refresh({refreshKindList, refreshContentList, refreshEditor, refreshPreview});
}

// Keeps only the tickets whose id is on the list for the group's type, in the order the server
// sent them. A group of another type, or one without tickets, gives an empty list.
QList<TicketMapV2::TicketInfoVOS> TicketManagerLogic::getTicketList(const TicketMapV2::Detail &group)
{
    static const QStringList cashier = {accountTicketId,          QStringLiteral("123456"),   QStringLiteral("12345601"),
                                        QStringLiteral("12345604"), QStringLiteral("12345610"), QStringLiteral("12345624"),
                                        QStringLiteral("12345626"), QStringLiteral("12345633")};
    static const QStringList kitchen = {makeTicketId, QStringLiteral("12345608"), QStringLiteral("12345632")};
    static const QStringList label = {tagMakeTicketId, tagRefundTicketId};
    QList<TicketMapV2::TicketInfoVOS> out;
    if (!group.ticketInfoVOS)
        return out;
    const QStringList *ids = nullptr;
    if (group.ticketTypeId == TicketTypeCode::cashier)
        ids = &cashier;
    else if (group.ticketTypeId == TicketTypeCode::kitchen)
        ids = &kitchen;
    else if (group.ticketTypeId == TicketTypeCode::tag)
        ids = &label;
    if (!ids)
        return out;
    for (const TicketMapV2::TicketInfoVOS &ticket : *group.ticketInfoVOS)
        if (ticket.ticketId && ids->contains(*ticket.ticketId))
            out << ticket;
    return out;
}

// The empty id is excluded because _curTicketId is empty before a ticket is chosen; a ticket
// without an id would otherwise show as current.
bool TicketManagerLogic::isCurTicket(const QString &ticketId) const
{
    return !ticketId.isEmpty() && ticketId == _curTicketId;
}

void TicketManagerLogic::changeCurTicket(const TicketMapV2::TicketInfoVOS &ticket)
{
    const QString id = ticket.ticketId.value_or(QString());
    if (id.isEmpty()) {
        // A ticket without an id leaves no current ticket and loads nothing; the records stay
        // until the next refresh picks the default ticket.
        _curTicketId.clear();
        return;
    }
    // Choosing the current ticket again does not reload it, so unsaved edits stay.
    if (id == _curTicketId)
        return;
    if (id != makeTicketId) {
        _firstGoodsName.clear();
        _lastGoodsName.clear();
        _makeGoodsNameConfig = {};
    }
    // Must be set before the query, which reads it at its start. It also makes a query still
    // running for the previous ticket drop its reply.
    _curTicketId = id;
    queryTicketInfoByTicketId(true);
}

// ---- content list -----------------------------------------------------------------------------------

bool TicketManagerLogic::canAddNewTickContent(const std::optional<QString> &columnName) const
{
    // Unnamed columns, the two switch columns and those for which canCancelShow is false pass
    // without a look at the preview.
    if (!columnName || columnName->isEmpty() || isSwitchColumn(columnName) || !TicketUtil::canCancelShow(columnName))
        return true;
    if (!_previewRows)
        return true;
    // The first row with at least maxGoodsRowColumns elements decides, and shorter rows are passed
    // over. Inactive elements keep their place in a row, so the active ones are counted: a row of
    // exactly the limit with one element hidden has room for one more. A refusal also shows the
    // toast.
    for (const PreviewRow &row : *_previewRows) {
        if (row.size() < maxGoodsRowColumns)
            continue;
        const auto active = std::count_if(row.begin(), row.end(), [this](const ContentList &e) { return curItemActive(e); });
        if (active >= maxGoodsRowColumns) {
            AppToast::showToastCenter(text("tips_print_temp_no_more5"));
            return false;
        }
        return true;
    }
    return true;
}

// On a label, the elements that share a preview row are switched together. If a row holds A, B and
// C, hiding B sets the configs of A and C to the same status. The configs are looked up in the
// first group, by column name.
void TicketManagerLogic::_labelRowsFollow(const std::optional<QString> &columnName, QLatin1StringView status)
{
    if (!_previewRows || templateGroups().isEmpty())
        return;
    for (const PreviewRow &row : *_previewRows) {
        if (!rowHolds(row, columnName))
            continue;
        for (const ContentList &element : row)
            if (ConfigList *namesake = _config(_find(0, element.columnName)))
                namesake->status = QString(status);
    }
}

// Carries a switch of fee detail over to the four totals, in the configs of the given group and in
// the preview rows they lead. For another column it does nothing, so callers can pass whichever
// column they changed.
void TicketManagerLogic::_changeFeeDetail(qsizetype group, const std::optional<QString> &columnName, bool hide)
{
    if (columnName != kFeeDetail || !_previewRows || _previewRows->isEmpty() || group < 0)
        return;
    std::optional<QList<ConfigList>> &list = _groups()[group].configList;
    if (!list || list->isEmpty())
        return;
    const QString status = QString(TicketConfigStatus::value(!hide));
    for (ConfigList &element : *list)
        if (element.columnName && feeKeys().contains(*element.columnName))
            element.status = status;
    for (PreviewRow &row : *_previewRows) {
        if (row.isEmpty())
            break;
        if (row.first().columnName && feeKeys().contains(*row.first().columnName))
            row.first().status = status;
    }
}

// Switches a content-list entry on and selects it. The row limit is checked before anything is
// written, so a refusal leaves config, flags and selection unchanged.
void TicketManagerLogic::activeConfig(qsizetype group, qsizetype index)
{
    ConfigList *element = _config(ConfigRef{group, index});
    if (!element || !canAddNewTickContent(element->columnName))
        return;
    _selectedConfig = {group, index};
    _selectedColumn = element->columnName.value_or(QString());
    element->status = QString(TicketConfigStatus::active);
    if (element->columnName == kUnitName)
        _unitShown = TicketUtil::isConfigActive(element->status);
    else if (element->columnName == kCurrencySymbol)
        _currencyShown = TicketUtil::isConfigActive(element->status);
    // Runs before the pointer is fetched again below, as it writes to configs in the same
    // template.
    if (_isLabelTicket())
        _labelRowsFollow(element->columnName, TicketConfigStatus::active);
    // Writing through the non-const _config can detach a shared list and move its records, so the
    // pointer is resolved again from the indices.
    element = _config(_selectedConfig);
    if (_previewRows) {
        for (qsizetype r = 0; r < _previewRows->size(); ++r) {
            PreviewRow &row = (*_previewRows)[r];
            if (row.isEmpty())
                continue;
            // A set meal's config is matched to the row led by the package name, since a plain
            // goods row may hold a column of the same name. In all other cases the row that holds
            // the column is taken.
            const bool bothSetMeal = isSetMeal(element->contentType) && isSetMeal(row.first().contentType);
            const bool found = bothSetMeal ? row.first().columnName == kPackageName : rowHolds(row, element->columnName);
            if (!found)
                continue;
            for (qsizetype i = 0; i < row.size(); ++i)
                if (row[i].columnName == element->columnName) {
                    // The status is copied to the preview element as well, which is then selected
                    // for the editor.
                    row[i].status = element->status;
                    _selectedElement = {r, i};
                    break;
                }
            break;
        }
    }
    // Passing false shows the four totals along with fee detail; deletePrinterItem passes true to
    // hide them.
    if (_goodsGroup() >= 0)
        _changeFeeDetail(_goodsGroup(), element->columnName, false);
    _refresh({refreshPreview, refreshEditor, refreshContentList});
}

// Selects a content-list entry for editing, or turns it off if it is one of the two switch
// columns. The other columns keep their status here.
void TicketManagerLogic::changeConfigList(qsizetype group, qsizetype index)
{
    const ConfigList *element = _config(ConfigRef{group, index});
    if (!element)
        return;
    _selectedElement = {};
    if (isSwitchColumn(element->columnName)) {
        _config(ConfigRef{group, index})->status = QString(TicketConfigStatus::inActive);
        if (element->columnName == kUnitName)
            _unitShown = false;
        else
            _currencyShown = false;
        // A switched-off column has nothing to edit, so the editor is left without a selection.
        _clearSelection();
        _refresh({refreshPreview, refreshEditor, refreshContentList});
        return;
    }
    qsizetype found = -1;
    if (_previewRows) {
        // Looks for the first row whose leader has the config's element type, which need not
        // contain the column itself. A set meal config also requires a set meal leader, so it does
        // not land on a plain goods row of the same type.
        for (qsizetype r = 0; r < _previewRows->size() && found < 0; ++r) {
            const PreviewRow &row = (*_previewRows)[r];
            if (row.isEmpty() || row.first().elementType != element->elementType)
                continue;
            if (isSetMeal(element->contentType) && !isSetMeal(row.first().contentType))
                continue;
            found = r;
        }
    }
    _selectedColumn = element->columnName.value_or(QString());
    // The row is remembered even if the column is not found in it; getContentList then falls back
    // to the row's first element.
    _selectedRow = found;
    if (found >= 0) {
        const PreviewRow &row = (*_previewRows)[found];
        for (qsizetype i = 0; i < row.size(); ++i)
            if (row[i].columnName == element->columnName) {
                _selectedElement = {found, i};
                break;
            }
    }
    _selectedConfig = {group, index};
    _refresh({refreshPreview, refreshEditor, refreshContentList});
}

// Hides the selected item by marking its config inactive. The config stays in its group and is
// still saved, so activeConfig can bring it back. With no config selected, only the selection is
// cleared.
void TicketManagerLogic::deletePrinterItem()
{
    ConfigList *element = _config(_selectedConfig);
    if (element) {
        element->status = QString(TicketConfigStatus::inActive);
        if (element->columnName == kUnitName)
            _unitShown = false;
        else if (element->columnName == kCurrencySymbol)
            _currencyShown = false;
        // Copied because _labelRowsFollow may detach the list, after which the element pointer
        // could no longer be relied on.
        const std::optional<QString> column = element->columnName;
        if (_isLabelTicket())
            _labelRowsFollow(column, TicketConfigStatus::inActive);
        if (_goodsGroup() >= 0)
            _changeFeeDetail(_goodsGroup(), column, true);
    }
    _clearSelection();
    _refresh({refreshPreview, refreshEditor, refreshContentList});
}

// ---- preview ----------------------------------------------------------------------------------------

bool TicketManagerLogic::curItemActive(const ContentList &element) const { return _template.isElementActive(element); }

// Whether a column takes part is asked through curItemActive, the same test that the row limit
// uses, so layout and limit agree on which elements count.
QList<PosColumn> TicketManagerLogic::ticketBuildPosColumns(const QList<ContentList> &row) const
{
    return PrinterPos::ticketBuildPosColumns(row, [this](const ContentList &element) { return curItemActive(element); });
}

// Selects the leading element of a clicked preview row and finds its config through the element
// type. A row led by the column already selected only clears the row index and sends no refresh.
void TicketManagerLogic::changeCurColumnName(qsizetype row)
{
    const ContentList *element = _element(ElementRef{row, 0});
    _selectedRow = -1;
    if (!element || element->columnName.value_or(QString()) == _selectedColumn)
        return;
    _selectedColumn = element->columnName.value_or(QString());
    _selectedElement = {row, 0};
    _selectedConfig = _find(_groupOfType(element->elementType), element->columnName);
    _refresh({refreshPreview, refreshEditor, refreshContentList});
}

// Selects a column across all the rows it leads. The element is deliberately left unset, because
// the editor methods take an unset element as the sign to write to each of those rows and not to
// one; the row index points to the first of them.
void TicketManagerLogic::changeCurColumnsName(const QString &columnName, const QString &elementType)
{
    _selectedElement = {};
    _selectedColumn = columnName;
    const QList<qsizetype> rows = _rowsLedBy(columnName);
    _selectedRow = rows.isEmpty() ? -1 : rows.first();
    _selectedConfig = _find(_groupOfType(elementType), columnName);
    _refresh({refreshPreview, refreshEditor, refreshContentList});
}

bool TicketManagerLogic::printerContentIsSelected(const QString &columnName) const
{
    // Works in one direction only: with fee detail selected its four totals are highlighted too,
    // but selecting one total does not highlight fee detail.
    if (_selectedColumn == kFeeDetail)
        return columnName == kFeeDetail || feeKeys().contains(columnName);
    return columnName == _selectedColumn;
}

// Gives the editor the element whose values it shows: the selected one, else the first of the
// selected row, else null.
const ContentList *TicketManagerLogic::getContentList() const
{
    if (const ContentList *element = selectedElement())
        return element;
    const PreviewRow *row = selectedRow();
    return row && !row->isEmpty() ? &row->first() : nullptr;
}

// Only a selected bar code hides the list; having no selection keeps it shown.
bool TicketManagerLogic::showEditeList() const
{
    const ConfigList *config = selectedConfig();
    return !config || config->columnName != kBarCode;
}

// Space is counted in steps of 8, so a topSpace of 3 gives 24, and a missing one gives 0. It
// applies only to the row with the first goods caption. The selected goods name config is asked
// first, then the make ticket's, so the space remains while another element is edited.
int TicketManagerLogic::getBottomSpace(const QString &caption) const
{
    const ConfigList *config = selectedConfig();
    const ConfigList *make = makeGoodsNameConfig();
    if (config && config->columnName == kSkuName && caption == _firstGoodsName)
        return int(8 * config->topSpace.value_or(0));
    if (make && caption == _firstGoodsName)
        return int(8 * make->topSpace.value_or(0));
    return 0;
}

// The counterpart of getBottomSpace for the last goods caption. A selected goods name config
// decides alone, even when its answer is no; the make ticket's config is asked only when something
// else is selected.
bool TicketManagerLogic::addBottomDivideLine(const QString &caption) const
{
    if (caption != _lastGoodsName)
        return false;
    const ConfigList *config = selectedConfig();
    if (config && config->columnName == kSkuName)
        return config->divideLine == Flag::yes;
    const ConfigList *make = makeGoodsNameConfig();
    return make && make->divideLine == Flag::yes;
}

// ---- element editor ---------------------------------------------------------------------------------

void TicketManagerLogic::changeCurPrinterItemFontSize(const QString &code)
{
    // With one element selected, only that element changes, unless its column can lead several
    // rows; then the leader of each such row follows.
    if (ContentList *element = _element(_selectedElement)) {
        element->fontSize = code;
        if (leadsSeveralRows(element->columnName))
            for (qsizetype r : _rowsLedBy(_selectedColumn))
                (*_previewRows)[r].first().fontSize = code;
    } else {
        for (qsizetype r : _rowsLedBy(_selectedColumn)) {
            PreviewRow &row = (*_previewRows)[r];
            // On this label a row has a single size: each element of the row and its config in the
            // first group take the code.
            if (_curTicketId == tagMakeTicketId) {
                for (ContentList &e : row) {
                    e.fontSize = code;
                    if (ConfigList *namesake = _config(_find(0, e.columnName)))
                        namesake->fontSize = code;
                }
            } else if (_selectedColumn == kSkuName) {
                // The goods name sets the size for the rest of its row, in the preview and in the
                // configs. The loop starts at 1 because the leader is set below for all cases.
                for (qsizetype i = 1; i < row.size(); ++i) {
                    row[i].fontSize = code;
                    if (ConfigList *namesake = _config(_find(_groupOfType(row[i].elementType), row[i].columnName)))
                        namesake->fontSize = code;
                }
            }
            row.first().fontSize = code;
        }
    }
    if (ConfigList *config = _config(_selectedConfig))
        config->fontSize = code;
    _refresh({refreshPreview, refreshEditor});
}

// Works like the font size change, but without the whole-row rule for labels. An absent value
// counts as normal weight.
void TicketManagerLogic::changeCurPrinterItemFontBold(std::optional<bool> bold)
{
    const QString code = PrinterCodes::code(bold.value_or(false) ? TicketFontBold::bold : TicketFontBold::normal);
    if (ConfigList *config = _config(_selectedConfig))
        config->fontBold = code;
    if (ContentList *element = _element(_selectedElement)) {
        element->fontBold = code;
        if (leadsSeveralRows(element->columnName))
            for (qsizetype r : _rowsLedBy(_selectedColumn))
                (*_previewRows)[r].first().fontBold = code;
    } else {
        for (qsizetype r : _rowsLedBy(_selectedColumn)) {
            PreviewRow &row = (*_previewRows)[r];
            if (_selectedColumn == kSkuName)
                for (qsizetype i = 1; i < row.size(); ++i)
                    if (ConfigList *namesake = _config(_find(_groupOfType(row[i].elementType), row[i].columnName))) {
                        row[i].fontBold = code;
                        namesake->fontBold = code;
                    }
            row.first().fontBold = code;
        }
    }
    _refresh({refreshPreview, refreshEditor});
}

// The first row that holds the column decides, and later rows are not looked at. The goods name
// itself gives false, as it is not its own neighbour.
bool TicketManagerLogic::_columnNameIsInSameRowWithSkuName(const QString &columnName) const
{
    if (columnName.isEmpty() || columnName == kSkuName || !_previewRows)
        return false;
    for (const PreviewRow &row : *_previewRows)
        if (rowHolds(row, columnName))
            return rowHolds(row, kSkuName);
    return false;
}

void TicketManagerLogic::changeCurPrinterItemTextAlign(const QString &code)
{
    ContentList *element = _element(_selectedElement);
    ConfigList *config = _config(_selectedConfig);
    if (element)
        element->textAlign = code;
    if (config)
        config->textAlign = code;
    // On this label the alignment stays with the selected element and its config, and no other row
    // follows.
    if (_curTicketId != tagMakeTicketId) {
        // Taken as copies before the loops write to the rows. Without a selected element, the
        // column name and the config's type stand in for it.
        const std::optional<QString> column = element ? element->columnName : std::optional<QString>(_selectedColumn);
        const std::optional<QString> type = element ? element->elementType : (config ? config->elementType : std::nullopt);
        if (alignsSeveralRows(column)) {
            for (qsizetype r : _rowsLedBy(_selectedColumn))
                (*_previewRows)[r].first().textAlign = code;
        } else if (_columnNameIsInSameRowWithSkuName(column.value_or(QString()))) {
            // Such a column repeats on the goods rows, so each occurrence is aligned. The preview
            // needs no check here, because the test above is true only when rows exist.
            for (PreviewRow &row : *_previewRows)
                for (ContentList &e : row)
                    if (e.columnName == column)
                        e.textAlign = code;
            const qsizetype group = _groupOfType(type);
            if (group >= 0 && _groups()[group].configList)
                for (ConfigList &c : *_groups()[group].configList)
                    if (c.columnName == column)
                        c.textAlign = code;
        }
    }
    _refresh({refreshPreview, refreshEditor});
}

void TicketManagerLogic::changeCurPrinterItemDivideLine(std::optional<bool> on)
{
    const QString code = on.value_or(false) ? QStringLiteral("1") : QStringLiteral("0");
    if (ContentList *element = _element(_selectedElement))
        element->divideLine = code;
    // Covers a selection that names only a row: its leader takes the value even when no element is
    // selected.
    if (_previewRows && _selectedRow >= 0 && _selectedRow < _previewRows->size() && !(*_previewRows)[_selectedRow].isEmpty())
        (*_previewRows)[_selectedRow].first().divideLine = code;
    if (ConfigList *config = _config(_selectedConfig))
        config->divideLine = code;
    // The make ticket's goods name config follows whichever element is selected, because
    // addBottomDivideLine reads it when the goods name is not selected.
    if (ConfigList *make = _config(_makeGoodsNameConfig))
        make->divideLine = code;
    _refresh({refreshPreview, refreshEditor});
}

void TicketManagerLogic::addTopSpace()
{
    ConfigList *config = _config(_selectedConfig);
    if (!config || !config->topSpace)
        return;
    // At the limit a toast tells the user and the value is set to the limit, which also brings
    // down a larger stored one. A config without a topSpace cannot be spaced and is left alone.
    if (*config->topSpace >= maxTopSpace) {
        AppToast::showToastCenter(text("hc_already_da_k_shu"));
        config->topSpace = maxTopSpace;
    } else {
        config->topSpace = *config->topSpace + 1;
    }
    _refresh({refreshPreview, refreshEditor});
}

void TicketManagerLogic::removeTopSpace()
{
    ConfigList *config = _config(_selectedConfig);
    if (!config || !config->topSpace)
        return;
    // Stops at 0, so removing from 0 leaves 0.
    config->topSpace = std::max<qint64>(0, *config->topSpace - 1);
    _refresh({refreshPreview, refreshEditor});
}

// The same text goes to customText in the config, which is saved, and to elementName in the
// preview, which is drawn. Without a selected element, the leaders of all rows led by the column
// take it.
void TicketManagerLogic::changeCurPrinterElementValue(const QString &value)
{
    if (ConfigList *config = _config(_selectedConfig))
        config->customText = value;
    if (ContentList *element = _element(_selectedElement)) {
        element->elementName = value;
    } else {
        for (qsizetype r : _rowsLedBy(_selectedColumn))
            (*_previewRows)[r].first().elementName = value;
    }
    _refresh({refreshPreview, refreshEditor});
}

// ---- saving -----------------------------------------------------------------------------------------

QCoro::Task<> TicketManagerLogic::updateTicketTemplate()
{
    QPointer<TicketManagerLogic> self(this);
    // Rebuilt for each save as one flat list in group order. Inactive configs are included, so
    // hidden items reach the server with their status.
    _templateList.clear();
    for (const TicketContentDetail &group : templateGroups())
        if (group.configList && !group.configList->isEmpty())
            _templateList.append(*group.configList);
    // The body is complete before the request starts, so an edit made during the wait is not part
    // of this save.
    std::vector<entity::Json> body;
    body.reserve(std::size_t(_templateList.size()));
    for (const ConfigList &element : std::as_const(_templateList))
        body.push_back(element.toJson());
    const ServerArea::Text ticketId = _curTicketId;
    auto reply = co_await StallApi::instance().updateTicketTemplate(ticketId, std::move(body));
    if (!self)
        co_return;
    if (reply) {
        // A reply that arrives shows the server's own message, or an empty text when it has no
        // body or no message.
        const std::optional<PlainBaseResult> &result = reply->optional();
        AppToast::showToastCenter(result ? result->retMsg.value_or(QString()) : QString());
        co_return;
    }
    // The request itself shows nothing on failure; the cashier must learn the edits were not kept.
    const QString message = reply.error().retMsg;
    AppToast::showToastCenter(message.isEmpty() ? text("ticket_template_save_failed") : message);
}

// Asks for the permission before anything is sent. A refusal ends here and leaves the edits in
// memory, still unsaved.
QCoro::Task<> TicketManagerLogic::saveWithPermission()
{
    QPointer<TicketManagerLogic> self(this);
    const QString title = text("account_authorization_ticketModelUpdate");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::ticketModelUpdate);
    // The query may wait for the user, so the controller is checked again before it is used.
    if (!self || !granted)
        co_return;
    co_await updateTicketTemplate();
}

// The server restores the template first, and only then is everything loaded again. If the request
// fails, the edited records stay on screen.
QCoro::Task<> TicketManagerLogic::resetTicket()
{
    QPointer<TicketManagerLogic> self(this);
    const ServerArea::Text ticketId = _curTicketId;
    auto reply = co_await StallApi::instance().resetTicketTemplate(ticketId);
    if (!self || !reply)
        co_return;
    // The current ticket id is still set, so the reload returns to the same ticket.
    co_await _refreshTicketInfo(false);
}

// Edits live only in memory until they are saved, so fetching the records again discards them.
QCoro::Task<> TicketManagerLogic::cancelEditing() { return _refreshTicketInfo(true); }

#include "moc_ticket_manager_logic.cpp"
