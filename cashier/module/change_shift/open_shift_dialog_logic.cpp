/*
 * Runs the open-shift dialog from loading the shifts to closing. onInit() shows the shifts already
 * held by UserInfoManager, and runQueryShifts() replaces them with the server's answer and may
 * preselect one. submit() asks for the staff permission, checks the choice, opens the shift and
 * then closes through the closeDialog callback. Both coroutines can outlive the dialog, so they
 * hold a QPointer to it and check that before touching members after a wait.
 */
#include "module/change_shift/open_shift_dialog_logic.h"
#include "pub/constants/flag_codes.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/shift_api.h"
#include "pub/entity/shift/query_shop_shift.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "utils/number_input_limit.h"

#include <QDateTime>
#include <QPointer>

namespace {
// "HH:mm" read as the integer HHmm; missing, empty or not a number is 0.
int hhmmOf(const std::optional<QString> &time)
{
    if (!time)
        return 0;
    bool ok = false;
    // toInt() reads base 10, so the leading zero is harmless: "09:05" becomes "0905" and then 905.
    const int value = QString(*time).remove(u':').toInt(&ok);
    return ok ? value : 0;
}

// Uses no dialog state, so it can go on after the dialog that started it has closed.
QCoro::Task<> openDrawerLater()
{
    co_await PrinterManager::instance().openDrawer();
}
} // namespace

OpenShiftDialogLogic::OpenShiftDialogLogic(QObject *parent) : QObject(parent) {}

void OpenShiftDialogLogic::onInit()
{
    _shifts = UserInfoManager::instance().shopShifts();
    _selectedShiftIndex = -1;
    Q_EMIT shiftsChanged();
    runQueryShifts();
}

QStringList OpenShiftDialogLogic::shiftNames() const
{
    QStringList names;
    if (_shifts)
        for (const ShopShifts &shift : *_shifts)
            names << shift.shiftName.value_or(QString());
    return names;
}

void OpenShiftDialogLogic::selectShift(int index)
{
    // -1 is accepted and clears the choice; without a list it is the only index that gets past the
    // range check.
    if (index == _selectedShiftIndex || index < -1 || index >= int(_shifts ? _shifts->size() : 0))
        return;
    _selectedShiftIndex = index;
    Q_EMIT selectedShiftIndexChanged();
}

void OpenShiftDialogLogic::setPettyCash(const QString &text)
{
    if (text == _pettyCash)
        return;
    _pettyCash = text;
    Q_EMIT pettyCashChanged();
}

QString OpenShiftDialogLogic::userName()
{
    const auto &login = UserInfoManager::instance().loginResponse();
    return login ? login->userName.value_or(QString()) : QString();
}

QString OpenShiftDialogLogic::filterAmount(const QString &oldText, const QString &newText) const
{
    QString kept;
    // Everything but digits and points goes before the limiter sees the text, so a pasted
    // "-1,234.5" reaches it as "1234.5". The minus in the limiter's own set therefore never comes
    // into play.
    for (const QChar c : newText)
        if (c.isDigit() || c == u'.')
            kept += c;
    NumberInputLimit limit(QStringLiteral("-.0123456789"));
    return limit.formatEditUpdate({oldText, int(oldText.size())}, {kept, int(kept.size())}).text;
}

int OpenShiftDialogLogic::preselectedIndex(const QList<ShopShifts> &shifts, int hhmm)
{
    if (shifts.size() == 1)
        return 0;
    int found = -1;
    for (int i = 0; i < shifts.size(); ++i) {
        // Both ends count as covered. At 12:00 the shifts 08:00-12:00 and 12:00-18:00 both match
        // 1200, so the result is -1 and the cashier has to choose.
        if (hhmmOf(shifts[i].startTime) <= hhmm && hhmm <= hhmmOf(shifts[i].endTime)) {
            if (found >= 0)
                return -1;
            found = i;
        }
    }
    return found;
}

qint64 OpenShiftDialogLogic::pettyCashFen(const QString &text)
{
    return yuanTextToFen(text).value_or(0);
}

QCoro::Task<> OpenShiftDialogLogic::runQueryShifts()
{
    QPointer<OpenShiftDialogLogic> self(this);
    const std::optional<QueryShopShift> reply = co_await ShiftApi::instance().queryShopShift();
    if (!self)
        co_return;
    // Set before the signal in either outcome, because shiftsAnswered and noShiftsToOpen notify
    // through shiftsChanged. After a failed query the shifts taken in onInit() stay in place.
    _shiftsAnswered = true;
    if (!reply) {
        Q_EMIT shiftsChanged();
        co_return;
    }
    UserInfoManager::instance().setShopShifts(reply->rows);
    _shifts = UserInfoManager::instance().shopShifts();
    Q_EMIT shiftsChanged();
    if (!_shifts)
        co_return;
    // Local time on the same HHmm scale as hhmmOf(): 09:05 gives 905.
    const int now = AppClock::now().toLocalTime().toString(QStringLiteral("HHmm")).toInt();
    const int index = preselectedIndex(*_shifts, now);
    if (index >= 0)
        selectShift(index);
}

void OpenShiftDialogLogic::submit() { runSubmit(); }

void OpenShiftDialogLogic::setSubmitting(bool submitting)
{
    if (submitting == _isSubmitting)
        return;
    _isSubmitting = submitting;
    Q_EMIT isSubmittingChanged();
}

QCoro::Task<> OpenShiftDialogLogic::runSubmit()
{
    QPointer<OpenShiftDialogLogic> self(this);
    const QString title = Messages::text("account_authorization_shift");
    // A refusal returns without touching a member, so the check of self can wait until after it.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::shift))
        co_return;
    if (!self)
        co_return;
    if (_selectedShiftIndex < 0 || !_shifts || _selectedShiftIndex >= _shifts->size()) {
        // "Choose a shift first" would send the cashier looking for a choice that is not there.
        const bool none = !_shifts || _shifts->isEmpty();
        AppToast::showToastCenter(Messages::text(none ? "open_shift_no_shifts_tips" : "select_shift_tips"));
        co_return;
    }
    // Tested after the permission wait, with no further wait before the flag is set, so of two
    // overlapping submits only the first goes on to open a shift.
    if (_isSubmitting)
        co_return;
    setSubmitting(true);
    const QString typed = _pettyCash;
    const qint64 fen = pettyCashFen(typed);
    // A copy, so the request keeps its shift even if _shifts is replaced or the dialog goes away
    // during the wait.
    const std::optional<ShopShifts> shift = _shifts->at(_selectedShiftIndex);
    const bool opened = co_await ShiftApi::instance().openShift(fen, shift);
    if (!self)
        co_return;
    if (!opened) {
        // Only a failure releases the flag, which allows another try; after a success it stays set
        // while the dialog closes.
        setSubmitting(false);
        co_return;
    }
    const auto &config = UserInfoManager::instance().shopBusiConfigDto();
    // The drawer opens only if the shop's setting asks for it and there is petty cash to put in.
    // The task is not awaited, so closing the dialog does not wait for the drawer.
    if (config && config->autoCashBoxFlag == Flag::yes && fen > 0)
        openDrawerLater();
    close();
}

void OpenShiftDialogLogic::close()
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (closeDialog)
        closeDialog();
}

#include "moc_open_shift_dialog_logic.cpp"
