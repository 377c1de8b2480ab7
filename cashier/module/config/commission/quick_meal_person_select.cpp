/*
 * Keeps one shared staff list with a parallel list of marks and lets a dialog controller choose
 * who earns an order's commission. Loading fills both lists, marking the member chosen earlier or
 * else the logged-in user, and signals the change; the controller then takes the marked member as
 * its selection. A tap moves the mark, and confirming closes the dialog with that member's id and
 * name. The checkout rules decide whether the dialog opens and receive its answer.
 */
#include "module/config/commission/quick_meal_person_select.h"

#include "module/config/checkout_rules.h"
#include "module/config/commission/quick_meal_dialog_utils.h"
#include "net/repository/login_api.h"
#include "pub/manager/user_info_manager.h"

#include <QPointer>
#include <QVariantMap>

namespace {
// The marks of the picker: kept beside the list, never part of the staff record.
QList<bool> &marks()
{
    // Entry i belongs to entry i of the notifier's staff list, so both must be replaced together.
    // The marks start empty, which is why readers check both sizes.
    static QList<bool> list;
    return list;
}
} // namespace

QuickMealCommissionNotifier &QuickMealCommissionNotifier::instance()
{
    static QuickMealCommissionNotifier notifier;
    return notifier;
}

QCoro::Task<std::optional<QList<StaffInfo>>> QuickMealCommissionNotifier::fetchStaffList()
{
    const std::optional<StaffListEntity> reply = co_await LoginApi::instance().getStaffList();
    if (!reply || !reply->rows || reply->rows->isEmpty())
        co_return std::nullopt;
    const QList<StaffInfo> rows = *reply->rows;
    UserInfoManager &user = UserInfoManager::instance();
    QString reference;
    // A member chosen earlier takes precedence over the login user. With reference "7" and rows
    // "5" and "7", the marks become false, true.
    if (user.commissionStaff)
        reference = user.commissionStaff->staffId.value_or(QString());
    else
        reference = user.loginResponse() ? user.loginResponse()->userId.value_or(QString()) : QString();
    QList<bool> marked;
    for (const StaffInfo &staff : rows) {
        const QString id = staff.staffId.value_or(QString());
        // Empty ids never match; otherwise an unknown reference would mark staff records that have
        // no id.
        marked << (!reference.isEmpty() && !id.isEmpty() && id == reference);
    }
    // The marks and the list are both in place before the signal, because connected pickers read
    // them together in their handler.
    marks() = marked;
    _state = rows;
    Q_EMIT changed();
    co_return rows;
}

void QuickMealCommissionNotifier::select(int index)
{
    if (!_state || index < 0 || index >= _state->size())
        return;
    QList<bool> marked(_state->size(), false);
    marked[index] = true;
    marks() = marked;
    Q_EMIT changed();
}

// ---- the picker ----

QuickMealPersonSelect::QuickMealPersonSelect(QObject *parent)
    : QObject(parent)
{
    // The shared notifier outlives the pickers; passing this as context ends the connection when a
    // picker is destroyed.
    connect(&QuickMealCommissionNotifier::instance(), &QuickMealCommissionNotifier::changed, this, [this] {
        _takeMarked();
        Q_EMIT changed();
    });
    _takeMarked();
}

QVariantList QuickMealPersonSelect::staff() const
{
    QVariantList out;
    const auto &state = QuickMealCommissionNotifier::instance().state();
    if (!state)
        return out;
    for (int i = 0; i < state->size(); ++i) {
        const StaffInfo &s = state->at(i);
        out << QVariantMap{{QStringLiteral("staffId"), s.staffId.value_or(QString())},
                           {QStringLiteral("staffName"), s.staffName.value_or(QString())},
                           {QStringLiteral("isSelected"), i < marks().size() && marks().at(i)}};
    }
    return out;
}

bool QuickMealPersonSelect::empty() const
{
    const auto &state = QuickMealCommissionNotifier::instance().state();
    return !state || state->isEmpty();
}

void QuickMealPersonSelect::_takeMarked()
{
    const auto &state = QuickMealCommissionNotifier::instance().state();
    if (!state)
        return;
    // The last mark wins if there are several, and without a mark the earlier selection stays.
    for (int i = 0; i < state->size() && i < marks().size(); ++i)
        if (marks().at(i))
            _selectedStaff = state->at(i);
}

void QuickMealPersonSelect::load() { loadTask(); }

QCoro::Task<> QuickMealPersonSelect::loadTask()
{
    // The picker can be deleted with its dialog while the request runs, so its members are touched
    // afterwards only through this guard.
    QPointer<QuickMealPersonSelect> self(this);
    co_await QuickMealCommissionNotifier::instance().fetchStaffList();
    if (self)
        self->_takeMarked();
}

void QuickMealPersonSelect::tap(int index)
{
    QuickMealCommissionNotifier &notifier = QuickMealCommissionNotifier::instance();
    if (!notifier.state() || index < 0 || index >= notifier.state()->size())
        return;
    notifier.select(index);
    _selectedStaff = notifier.state()->at(index);
    Q_EMIT changed();
}

QVariant QuickMealPersonSelect::selectedValue() const
{
    if (!_selectedStaff)
        return QVariant();
    return QVariantMap{{QStringLiteral("staffId"), _selectedStaff->staffId.value_or(QString())},
                       {QStringLiteral("staffName"), _selectedStaff->staffName.value_or(QString())}};
}

void QuickMealPersonSelect::cancel() { _dialog.close(); }

void QuickMealPersonSelect::confirm() { _dialog.close(selectedValue()); }

// ---- the operations ----

QCoro::Task<> QuickMealPersonSelectUtils::isShowSelectCommission(QList<PayRowsInfo> payList,
                                                                 QList<TessaryDepositList> deposits)
{
    if (!CommissionStaff::isAsked(!payList.isEmpty(), !deposits.isEmpty()))
        co_return;
    const std::optional<StaffInfo> chosen = co_await QuickMealDialogUtils::showCommissionSelectDialog();
    CommissionStaff::choose(chosen);
}

void QuickMealPersonSelectUtils::finishOrderClearCommissionStaffInfo() { CommissionStaff::clear(); }

#include "moc_quick_meal_person_select.cpp"
