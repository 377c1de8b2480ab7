/*
 * Holds the choices made in the table opening panel and turns them into the map it closes with.
 * The guest-count text itself stays in the view: key presses receive it with its selection and
 * return the edited version, and confirm receives it once more. The chosen staff member is kept
 * here as an object but enters and leaves as a JSON map. Loading staff and confirming are
 * coroutines that may outlast the panel, so both check that this object still exists after
 * waiting.
 */
#include "module/after_payment_home/table_open/table_open_main_state.h"
#include "utils/json_guard.h"

#include "intl/messages.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/user_info_manager.h"
#include "utils/app_toast.h"

#include <QJsonDocument>
#include <QPointer>

namespace {
// Goes through JSON text to reuse the entity's own reader. An empty map, unreadable JSON and a
// refused entity all give the same answer as no staff member.
std::optional<StaffInfo> staffFromMap(const QVariantMap &map)
{
    if (map.isEmpty())
        return std::nullopt;
    const QByteArray text = QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact);
    const entity::Json json = JsonGuard::parseOrDiscarded(text.toStdString());
    if (json.is_discarded())
        return std::nullopt;
    auto read = StaffInfo::fromJson(json);
    if (!read)
        return std::nullopt;
    return *read;
}

QVariantMap staffToMap(const StaffInfo &staff)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(staff.toJson().dump())).toVariant().toMap();
}
} // namespace

QStringList TableOpenMainState::keyLabels()
{
    // The positions are a contract with pressKey(), which handles 9 and 11 by index and takes the
    // digit for the others from here; index 10 is "0".
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), Messages::text(QStringLiteral("clear")), QStringLiteral("0"),
            QStringLiteral("delete")};
}

TableOpenMainState::TableOpenMainState(QObject *parent)
    : QObject(parent)
{
}

void TableOpenMainState::start(const QString &people, const QVariantMap &preStaff)
{
    // An empty count hides the row, and _confirm() then skips its check of the number.
    _showPeopleRow = !people.isEmpty();
    _mode = _showPeopleRow ? peopleNum : commission;
    _selected = staffFromMap(preStaff);
    Q_EMIT changed();
}

void TableOpenMainState::setMode(int mode)
{
    if (_mode == mode)
        return;
    _mode = mode;
    Q_EMIT changed();
}

void TableOpenMainState::setIsModify(bool modify)
{
    if (_isModify == modify)
        return;
    _isModify = modify;
    Q_EMIT changed();
}

bool TableOpenMainState::depositVisible() const
{
    return !_isModify && UserInfoManager::instance().depositRequiredOpenTable();
}

QString TableOpenMainState::selectedStaffName() const
{
    // Comes from the stored choice and not from the rows, so a preselected name shows before the
    // staff list has loaded.
    return _selected ? _selected->staffName.value_or(QString()) : QString();
}

QVariantList TableOpenMainState::staffRows() const
{
    QVariantList out;
    for (const StaffInfo &staff : _staff)
        out << QVariantMap{{QStringLiteral("mobile"), staff.mobile.value_or(QString())},
                           {QStringLiteral("staffName"), staff.staffName.value_or(QString())},
                           {QStringLiteral("marked"), staff.isChosen.value_or(false)}};
    return out;
}

TableOpenKeyResult TableOpenMainState::pressKey(int index, const QString &text, int selectionStart, int selectionEnd)
{
    TableOpenKeyResult out{text, int(text.size()), false, false};
    // The two ends may come in either order or lie outside the text. For "12" with start 5 and end
    // 1, the range becomes 1 to 2.
    const int from = std::clamp(std::min(selectionStart, selectionEnd), 0, int(text.size()));
    const int to = std::clamp(std::max(selectionStart, selectionEnd), 0, int(text.size()));
    const bool ranged = to > from;
    // Clearing an empty field reports no change.
    if (index == 9) {
        if (!text.isEmpty())
            out = {QString(), 0, true, false};
        return out;
    }
    if (index == 11) {
        if (text.isEmpty())
            return out;
        // A selection is removed as a whole, otherwise the last character goes: "123" with the "2"
        // selected becomes "13" with the cursor at 1, and without a selection "12" with the cursor
        // at 2.
        out.text = ranged ? text.left(from) + text.mid(to) : text.left(text.size() - 1);
        out.cursor = ranged ? from : int(out.text.size());
        out.changed = true;
        return out;
    }
    if (index < 0 || index > 10)
        return out;
    if (text.size() >= maxDigits) {
        out.tooMany = true;
        return out;
    }
    const QString digit = keyLabels().at(index);
    // No count begins with 0.
    if (index == 10 && (text.isEmpty() || (from == 0 && to == text.size())))
        return out;
    // A digit replaces the selection: key 4 ("5") on "12" with the "1" selected gives "52" and
    // cursor 1. With no selection the digit is added at the end, wherever the cursor stands.
    if (ranged) {
        out.text = text.left(from) + digit + text.mid(to);
        out.cursor = from + 1;
    } else {
        out.text = text + digit;
        out.cursor = int(out.text.size());
    }
    out.changed = true;
    return out;
}

QVariantMap TableOpenMainState::press(int index, const QString &text, int selectionStart, int selectionEnd)
{
    const TableOpenKeyResult result = pressKey(index, text, selectionStart, selectionEnd);
    if (result.tooMany)
        AppToast::showToast(Messages::text(QStringLiteral("dialog_maxPeople999")));
    return {{QStringLiteral("text"), result.text},
            {QStringLiteral("cursor"), result.cursor},
            {QStringLiteral("changed"), result.changed}};
}

void TableOpenMainState::loadStaff()
{
    if (_loading)
        return;
    // The flag stays set after the fetch, so one panel object asks for the list a single time.
    _loading = true;
    // The returned task is dropped on purpose: QCoro tasks start at once and run on without an
    // owner.
    _loadStaff();
}

QCoro::Task<> TableOpenMainState::_loadStaff()
{
    QPointer<TableOpenMainState> self(this);
    // Copied before the wait, so the request works with the choice as it was when loading began.
    const std::optional<StaffInfo> selected = _selected;
    const std::optional<QList<StaffInfo>> list = co_await TableOpenCommissionNotifier::instance().fetchStaffList(selected);
    if (!self)
        co_return;
    // When no list comes back, the rows stay as they were and no change is signalled.
    if (list)
        setStaffList(*list);
}

void TableOpenMainState::setStaffList(QList<StaffInfo> list)
{
    _staff = std::move(list);
    Q_EMIT changed();
}

void TableOpenMainState::tapStaff(int index)
{
    if (index < 0 || index >= _staff.size())
        return;
    // At most one staff member stays chosen. With A marked, a tap on B clears A, marks B and
    // stores a copy of B; a second tap on B unmarks it and empties the choice.
    StaffInfo &tapped = _staff[index];
    for (StaffInfo &other : _staff)
        if (other.staffId != tapped.staffId)
            other.isChosen = false;
    tapped.isChosen = !tapped.isChosen.value_or(false);
    if (*tapped.isChosen)
        _selected = tapped;
    else
        _selected.reset();
    Q_EMIT changed();
}

void TableOpenMainState::confirm(const QString &text, bool deposit) { _confirm(text, deposit); }

// Takes the text by value because the coroutine still reads it after the permission question, when
// the caller's string may be gone.
QCoro::Task<bool> TableOpenMainState::_confirm(QString text, bool deposit)
{
    QPointer<TableOpenMainState> self(this);
    // Made before the suspension: temporaries in a co_await expression trip g++ 12.
    const QString title = Messages::text(QStringLiteral("account_authorization_tableOpen"));
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::tableOpen);
    // The existence test comes first, since the lines after it read members and emit a signal.
    if (!self || !allowed)
        co_return false;
    // A count typed on a keyboard may be anything the field takes ("0", "00"); the keypad cannot
    // enter one below 1, and neither can the keyboard.
    bool numeric = false;
    const int count = text.toInt(&numeric);
    // An empty field fails the conversion and is refused like "0". The check applies only when the
    // count row is shown.
    if (_showPeopleRow && (!numeric || count < 1)) {
        AppToast::showToast(Messages::text(QStringLiteral("table_open_input_people_num_tips")));
        co_return false;
    }
    Q_EMIT confirmed(resultOf(text, deposit));
    co_return true;
}

QVariantMap TableOpenMainState::resultOf(const QString &text, bool deposit) const
{
    QVariantMap out{{QStringLiteral("peopleNum"), text}, {QStringLiteral("deposit"), deposit}};
    if (_selected)
        out.insert(QStringLiteral("staff"), staffToMap(*_selected));
    return out;
}

// A result without a staff entry yields an empty map here, which staffFromMap() turns into none.
std::optional<StaffInfo> tableOpenStaffOf(const QVariant &result)
{
    return staffFromMap(result.toMap().value(QStringLiteral("staff")).toMap());
}

#include "moc_table_open_main_state.cpp"
