/*
 * Opens the commission picker as a modal dialog around a fresh controller, waits for the dialog to
 * close and turns the map it returns into a staff member, or into none.
 */
#include "module/config/commission/quick_meal_dialog_utils.h"

#include "module/config/commission/quick_meal_person_select.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QVariantMap>

QCoro::Task<std::optional<StaffInfo>> QuickMealDialogUtils::showCommissionSelectDialog()
{
    auto *picker = new QuickMealPersonSelect();
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("QuickMealPersonSelect");
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("QuickMealPersonSelect")),
                                                       {{QStringLiteral("logic"), QVariant::fromValue<QObject *>(picker)}},
                                                       options);
    if (!handle.isOpen()) {
        // The picker has no parent and no dialog to be tied to through releaseWith, so it must be
        // deleted here.
        delete picker;
        co_return std::nullopt;
    }
    picker->setDialog(handle);
    DialogUtils::releaseWith(handle, picker);
    const std::optional<QVariant> result = co_await handle.result();
    // Cancelling passes no value and confirming with nobody selected passes an invalid one; both
    // mean that no member was chosen.
    if (!result || !result->isValid())
        co_return std::nullopt;
    const QVariantMap map = result->toMap();
    if (map.isEmpty())
        co_return std::nullopt;
    StaffInfo staff;
    staff.staffId = map.value(QStringLiteral("staffId")).toString();
    staff.staffName = map.value(QStringLiteral("staffName")).toString();
    co_return staff;
}
