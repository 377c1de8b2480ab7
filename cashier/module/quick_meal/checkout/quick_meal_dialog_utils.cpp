/*
 * Runs the checkout's two dialogs as coroutines that finish when the dialog does. The wait dialog
 * is reached through a function held in one process-wide slot, which setWaitPayDialogOpener fills
 * and seamEntries reports on. The staff picker is built here, given to its view as `logic`, and
 * the map the route returns is turned into a StaffInfo.
 */
#include "module/quick_meal/checkout/quick_meal_dialog_utils.h"

#include "module/quick_meal/checkout/quick_meal_person_select.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QVariantMap>

namespace {
QuickMealDialogUtils::WaitPayDialogOpener &opener()
{
    // Built on first use, so installing an opener does not depend on the order of static
    // initialisation.
    static QuickMealDialogUtils::WaitPayDialogOpener installed;
    return installed;
}
} // namespace

void QuickMealDialogUtils::setWaitPayDialogOpener(WaitPayDialogOpener open) { opener() = std::move(open); }

QCoro::Task<> QuickMealDialogUtils::showWaitPayDialog2(CancelCallback cancel, QueryCallback query,
                                                       OrphanClosedCallback orphanClosed)
{
    if (!opener()) {
        UnsetSeamLog::once(QStringLiteral("QuickMealDialogUtils.showWaitPayDialog2"));
        co_return;
    }
    // The copy lives in the coroutine frame, so the callable outlasts the await even if another
    // opener is installed meanwhile.
    const WaitPayDialogOpener open = opener();
    co_await open(std::move(cancel), std::move(query), std::move(orphanClosed));
}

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
        // No route took the picker, so it is deleted here; after a successful open releaseWith
        // gets it together with the handle.
        delete picker;
        co_return std::nullopt;
    }
    picker->setDialog(handle);
    DialogUtils::releaseWith(handle, picker);
    const std::optional<QVariant> result = co_await handle.result();
    // No result, an invalid value and an empty map all mean that nobody was chosen.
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

SeamEntries QuickMealDialogUtils::seamEntries()
{
    return {{QStringLiteral("QuickMealDialogUtils.waitPayDialogOpener"), bool(opener())}};
}
