/*
 * Opens the two modal dialogs and suspends the caller until the dialog closes. The number dialog
 * just hands back the route's result, while the temporary goods dialog also needs a controller in
 * the registry before its view can open. That controller is put under a provisional owner, passed
 * to the route once the route's id is known, and released when the route ends.
 */
#include "module/temp_goods/cashier_dialog_utils.h"

#include "pub/widget/navigation/controller_registry.h"
#include "module/temp_goods/add_temp_product_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>
#include <QQmlEngine>

namespace {
DialogRouteOptions tempGoodsDialogOptions(const char *name)
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QString::fromLatin1(name);
    return options;
}
} // namespace

QCoro::Task<std::optional<QString>> CashierDialogUtils::showCustomNumDialog(QString type, QString value, QString title)
{
    const DialogHandle handle = DialogUtils::openRoute(
        DialogUtils::viewUrl(QStringLiteral("CustomNumDialog")),
        {{QStringLiteral("type"), type}, {QStringLiteral("value"), value}, {QStringLiteral("title"), title}},
        tempGoodsDialogOptions("CustomNumDialog"));
    const std::optional<QVariant> result = co_await handle.result();
    // canConvert alone would also accept a number, so the exact type is checked too; an empty
    // string still counts as a result.
    if (!result || !result->canConvert<QString>() || result->typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return result->toString();
}

QCoro::Task<> CashierDialogUtils::showAddTempProductDialog(QString groupId, QString groupName, QString groupType,
                                                           std::optional<bool> isFromQuickMeal)
{
    AddTempProductLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    static int lastTempGoodsOwner = -100000;
    // Each call takes a new owner number below -100000, the first being -100001, so two openings
    // do not share one.
    const int pendingOwner = --lastTempGoodsOwner;
    const QString type = QString::fromLatin1(AddTempProductLogic::typeName);
    registry.put(type, QString(), pendingOwner);
    QPointer<AddTempProductLogic> logic = AddTempProductLogic::to();
    if (!logic) {
        registry.releaseOwner(pendingOwner);
        co_return;
    }
    logic->onInit();
    logic->presetGroup(groupId, groupName, groupType);
    // Keeps the QML engine from deleting the controller, whose lifetime the registry decides.
    QQmlEngine::setObjectOwnership(logic.data(), QQmlEngine::CppOwnership);
    const DialogHandle handle = DialogUtils::openRoute(
        DialogUtils::viewUrl(QStringLiteral("AddTempProductDialog")),
        {{QStringLiteral("logic"), QVariant::fromValue<QObject *>(logic.data())},
         {QStringLiteral("isFromQuickMeal"), isFromQuickMeal.value_or(false)}},
        tempGoodsDialogOptions("AddTempProductDialog"));
    if (!handle.isValid()) {
        registry.releaseOwner(pendingOwner);
        co_return;
    }
    // The controller lives as long as the dialog's route.
    registry.transferOwner(pendingOwner, handle.id());
    logic->closeDialog = [handle] { handle.close(); };
    co_await handle.result();
    // The controller may be gone after the wait, so the QPointer is tested first.
    if (logic)
        logic->onClose();
    registry.releaseOwner(handle.id());
}
