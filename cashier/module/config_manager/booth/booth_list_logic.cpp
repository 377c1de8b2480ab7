#include "module/config_manager/booth/booth_list_logic.h"

#include "module/config_manager/booth/booth_cashier_edit_logic.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/stall_api.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>
#include <QVariantMap>

namespace {

// The ideographic comma between the names of a summary.
constexpr char16_t kBoothNameSeparator = u'、';

QCoro::Task<bool> boothGateAllows(StaffPermissionType type, const char *titleKey)
{
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await expression.
    const QString title = Messages::text(titleKey);
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}

// The one stall editor controller that every stall kind opens: its kind, id and name are set here
// and read by the editor's page when it opens.
void setBoothEditorTicketType(const QString &type)
{
    if (BoothCashierEditLogic *editor = BoothCashierEditLogic::to())
        editor->setBoothTicketType(type);
}

void setBoothEditorStall(const QString &stallId, const QString &stallName)
{
    if (BoothCashierEditLogic *editor = BoothCashierEditLogic::to()) {
        editor->setStallId(stallId);
        editor->setStallName(stallName);
    }
}

} // namespace

BoothListLogic::BoothListLogic(QObject *parent)
    : QObject(parent)
{
}

BoothListLogic::~BoothListLogic() = default;

void BoothListLogic::onInit() { fetchApi(); }

void BoothListLogic::fetchApi() { _fetch(); }

QCoro::Task<> BoothListLogic::_fetch()
{
    QPointer<BoothListLogic> self(this);
    const QString code = kindCode();
    const std::optional<ListStallEntity> reply = co_await StallApi::instance().listStall(code);
    if (!self)
        co_return;
    // Loads may overlap: each reply replaces the list, so the last answer decides it.
    _list.clear();
    if (reply && reply->rows)
        _list.append(*reply->rows);
    ++_loadsAnswered;
    Q_EMIT changed();
}

int BoothListLogic::getItemCount() const { return int(_list.size()); }

int BoothListLogic::getPrintMachinesNum(int index) const
{
    if (index < 0 || index >= _list.size())
        return 0;
    return int(_list.at(index).deviceInfos.value_or(QList<list_stall::DeviceInfos>{}).size());
}

template <class Entry, class Name>
QString BoothListLogic::_summary(int index, const std::optional<QList<Entry>> StallInfo::*entries, Name name,
                                 const QString &fallback)
{
    _buffer.clear();
    if (index < 0 || index >= _list.size())
        return fallback;
    const std::optional<QList<Entry>> &found = _list.at(index).*entries;
    if (!found)
        return fallback;
    for (const Entry &entry : *found) {
        const std::optional<QString> &text = entry.*name;
        if (!text || text->isEmpty())
            continue;
        _buffer += *text;
        _buffer += kBoothNameSeparator;
    }
    if (_buffer.isEmpty())
        return fallback;
    _buffer.chop(1);
    return _buffer;
}

QString BoothListLogic::getPrintMachines(int index)
{
    return _summary(index, &StallInfo::deviceInfos, &list_stall::DeviceInfos::deviceName, fallbacks().printers);
}

QString BoothListLogic::getAreas(int index)
{
    return _summary(index, &StallInfo::areaInfos, &list_stall::AreaInfos::areaName, fallbacks().areas);
}

QString BoothListLogic::getTickets(int index)
{
    return _summary(index, &StallInfo::ticketMaps, &list_stall::TicketInfos::ticketName, fallbacks().tickets);
}

QVariantList BoothListLogic::tiles() const
{
    auto *self = const_cast<BoothListLogic *>(this);
    QVariantList out;
    out.reserve(_list.size());
    for (int i = 0; i < int(_list.size()); ++i) {
        const QString count = QString::number(getPrintMachinesNum(i));
        out << QVariantMap{{QStringLiteral("name"), _list.at(i).stallName.value_or(QString())},
                           {QStringLiteral("badge"), Messages::text(QStringLiteral("print_linked_printer"), {count})},
                           {QStringLiteral("printers"), self->getPrintMachines(i)},
                           {QStringLiteral("areas"), self->getAreas(i)},
                           {QStringLiteral("tickets"), self->getTickets(i)}};
    }
    return out;
}

qreal BoothListLogic::tileRatio() { return CommonUtils::isTable() ? 1.2 : 1.4; }

// ---- opening the editor ----

void BoothListLogic::onTap(int position) { _open(position); }

QCoro::Task<> BoothListLogic::_open(int position)
{
    QPointer<BoothListLogic> self(this);
    const bool adding = position >= _list.size();
    const QString code = kindCode();
    const QString route = editorRoute();
    std::optional<StallInfo> stall;
    if (!adding && position >= 0)
        stall = _list.at(position);
    else if (!adding)
        co_return;
    if (asksUpdateBeforeSave()) {
        // Label stalls ask the update right first, for a new stall too.
        if (!co_await boothGateAllows(StaffPermissionType::stallUpdate, "account_authorization_stallUpdate"))
            co_return;
        setBoothEditorTicketType(code);
        if (adding && !co_await boothGateAllows(StaffPermissionType::stallSave, "account_authorization_stallSave"))
            co_return;
    } else {
        setBoothEditorTicketType(code);
        const bool allowed =
            adding ? co_await boothGateAllows(StaffPermissionType::stallSave, "account_authorization_stallSave")
                   : co_await boothGateAllows(StaffPermissionType::stallUpdate, "account_authorization_stallUpdate");
        if (!allowed)
            co_return;
    }
    if (!self)
        co_return;
    // An empty stall id tells the editor that the stall is new.
    if (stall)
        setBoothEditorStall(stall->stallId.value_or(QString()), stall->stallName.value_or(QString()));
    else
        setBoothEditorStall(QString(), QString());
    AppNavigator::instance().push(route);
}

// ---- deleting ----

void BoothListLogic::deleteTapped(int position) { _confirmDelete(position); }

QCoro::Task<> BoothListLogic::_confirmDelete(int position)
{
    QPointer<BoothListLogic> self(this);
    if (!co_await boothGateAllows(StaffPermissionType::stallDelete, "account_authorization_stallDelete"))
        co_return;
    if (!self || position < 0 || position >= _list.size())
        co_return;
    const QString message = Messages::text("print_confirm_delete") + _list.at(position).stallName.value_or(QString())
                            + QStringLiteral("？");
    DialogAction onConfirm = [](const DialogHandle &h) { h.close(true); };
    const auto confirmed = co_await DialogUtils::showAlertDialog(message, std::move(onConfirm));
    if (!self || !confirmed || !confirmed->toBool())
        co_return;
    co_await self->deleteItem(position);
}

QCoro::Task<> BoothListLogic::deleteItem(int index)
{
    QPointer<BoothListLogic> self(this);
    if (index < 0 || index >= _list.size())
        co_return;
    const std::optional<QString> stallId = _list.at(index).stallId;
    if (!stallId) {
        AppToast::showToast(Messages::text("dangKou_theGearIDIs") + QStringLiteral("null"));
        co_return;
    }
    const QString id = *stallId;
    const bool deleted = co_await StallApi::instance().deleteStall(id);
    if (!self || !deleted)
        co_return;
    // The list may have been reloaded while the server answered: the stall goes by its id, not by
    // the position that was tapped.
    for (qsizetype i = 0; i < self->_list.size(); ++i)
        if (self->_list.at(i).stallId == id) {
            self->_list.removeAt(i);
            break;
        }
    AppToast::showToast(Messages::text(self->deletedToastKey()));
    Q_EMIT self->changed();
}

#include "moc_booth_list_logic.cpp"
