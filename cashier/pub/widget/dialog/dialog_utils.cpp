/*
 * Opens dialogs either as routes on the navigator or as overlays, and gives back a handle or a
 * task that ends with the dialog. The show functions gather texts and button actions in an object
 * the view reads, open the view, give that object the handle and tie its life to the dialog. For
 * dialog kinds, the kind's options choose the mechanism, and a controller may travel with the
 * view. Screen size, blind-scan hooks and the held-order list are process-wide settings, read at
 * the moment they are needed.
 */
#include "pub/widget/dialog/dialog_utils.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/alert_picker_logic.h"
#include "pub/widget/dialog/kit_dialogs.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"
#include "pub/widget/navigation/routers.h"

#include <QQmlEngine>

namespace {
// Holds the last accepted screen size, 1080 by 608 until one is set. The reference is writable, so
// setScreenSize replaces the value that later openings read.
QSizeF &screen()
{
    static QSizeF size(1080, 608);
    return size;
}

DialogUtils::BlindScanHooks &blindScan()
{
    static DialogUtils::BlindScanHooks hooks;
    return hooks;
}

// Returns a reference to the pointer itself, so that the setter can replace it. It stays null
// until a list is set, and the list is not owned here.
HeldOrderList *&payFirstHeldOrders()
{
    static HeldOrderList *orders = nullptr;
    return orders;
}

// An absent label shows the translation of its default key.
QString orDefault(const std::optional<QString> &text, const char *key)
{
    // Only an absent text falls back to the key; a text that is present but empty is shown empty.
    return text ? *text : Messages::text(QString::fromLatin1(key));
}

// The facade's own views receive their buttons as a DialogActions object.
DialogActions *makeActions(QVariantMap texts)
{
    // The object has no parent, so C++ ownership keeps the QML engine from collecting it while the
    // view still uses it. Whoever calls this must pass it to releaseWith, or it is never deleted.
    auto *actions = new DialogActions(std::move(texts));
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
    return actions;
}

// Adds the buttons under the `actions` key, replacing an entry of that name if the caller's
// properties already hold one.
QVariantMap withActions(DialogActions *actions, QVariantMap properties = {})
{
    properties.insert(QStringLiteral("actions"), QVariant::fromValue<QObject *>(actions));
    return properties;
}

// The order is fixed: the handle exists only once the view is open, the actions need it before a
// button can act on the dialog, and releaseWith comes last because it schedules the deletion at
// once when nothing is open. The missing-view flag is not asked for, so an unknown view opens the
// pending dialog with these same properties.
DialogHandle openFacadeRoute(const char *view, DialogActions *actions, DialogRouteOptions options,
                             QVariantMap properties = {})
{
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(view)), withActions(actions, properties), options);
    actions->setHandle(handle);
    DialogUtils::releaseWith(handle, actions);
    return handle;
}

// A kit kind built by the facade: its view receives the buttons as its `actions`.
DialogHandle presentFacade(const DialogKind<KitDialogs::ActionsInputs, void> &kind, DialogActions *actions)
{
    KitDialogs::ActionsInputs inputs;
    inputs.actions = actions;
    const DialogHandle handle = DialogUtils::present(kind, inputs);
    actions->setHandle(handle);
    DialogUtils::releaseWith(handle, actions);
    return handle;
}

// Takes the same steps as openFacadeRoute, in the same order, on the overlay layer.
DialogHandle openFacadeOverlay(const char *view, DialogActions *actions, OverlayOptions options,
                               QVariantMap properties = {})
{
    const DialogHandle handle = DialogUtils::openOverlay(DialogUtils::viewUrl(QString::fromLatin1(view)),
                                                         withActions(actions, properties), std::move(options));
    actions->setHandle(handle);
    DialogUtils::releaseWith(handle, actions);
    return handle;
}

} // namespace

// ---- Mechanisms ----

DialogHandle DialogUtils::openRoute(const QUrl &view, const QVariantMap &properties, const DialogRouteOptions &options)
{
    QVariantMap presentation{
        {QStringLiteral("kind"), options.sheet ? QStringLiteral("sheet") : QStringLiteral("dialog")},
        {QStringLiteral("barrierDismissible"), options.barrierDismissible},
        {QStringLiteral("barrierColor"), options.barrierColor},
        {QStringLiteral("card"), options.card},
    };
    // The key is left out, rather than sent as an invalid value, when the caller gave no
    // arguments.
    if (options.routeArguments.isValid())
        presentation.insert(QStringLiteral("routeArguments"), options.routeArguments);
    const int id = AppNavigator::instance().showDialog(view, properties, presentation, options.name);
    return DialogHandle::route(id);
}

DialogHandle DialogUtils::openOverlay(const QUrl &view, const QVariantMap &properties, OverlayOptions options)
{
    return DialogHandle::overlay(OverlayManager::instance().show(view, properties, std::move(options)));
}

QUrl DialogUtils::pendingDialogUrl() { return QUrl(QStringLiteral("qrc:/Cashier/Kit/pub/widget/dialog/PendingDialog.qml")); }

QUrl DialogUtils::viewUrl(const QString &dialogClass, bool *missing)
{
    // An empty URL from the router means that the class has no view. The pending dialog then takes
    // its place, so the result can be opened either way, and `missing` is the only sign of the
    // swap. Callers that don't care may leave it null.
    const QUrl url = Routers::viewUrl(dialogClass);
    if (missing)
        *missing = url.isEmpty();
    return url.isEmpty() ? pendingDialogUrl() : url;
}

bool DialogUtils::hasNavigationContext() { return AppNavigator::instance().depth() > 0; }

QSizeF DialogUtils::screenSize() { return screen(); }

void DialogUtils::setScreenSize(const QSizeF &size)
{
    // A size with a zero or negative side is ignored and the previous one kept, because overlay
    // targets are computed as fractions of it.
    if (size.width() > 0 && size.height() > 0)
        screen() = size;
}

// Deletes `object` once the dialog behind `handle` has ended, or soon after this call if it is not
// open. A null object is accepted and ignored, so kinds without a controller can call it too. The
// object must not be deleted by the caller as well.
void DialogUtils::releaseWith(const DialogHandle &handle, QObject *object)
{
    if (!object)
        return;
    if (!handle.isOpen()) {
        // Deletion is deferred to the event loop, so the caller may still touch the object until
        // control returns there.
        object->deleteLater();
        return;
    }
    const int id = handle.id();
    QPointer<QObject> guard(object);
    // The lambda must disconnect the very connection that carries it, which does not exist yet
    // when the lambda is built. The connection therefore sits on the heap: it is filled in below
    // and freed by the first matching close.
    auto *conn = new QMetaObject::Connection;
    const auto done = [id, guard, conn](int closed) {
        // The signals report the closing of every entry in their layer, so others are skipped by
        // id. With id 7, a close of 8 leaves the object alone and a close of 7 deletes it.
        if (closed != id)
            return;
        QObject::disconnect(*conn);
        delete conn;
        if (guard)
            guard->deleteLater();
    };
    // The id is only compared with ids from its own layer, so the handle's layer decides which
    // manager to listen to. Passing `object` as the receiver also drops the connection if the
    // object is destroyed first.
    if (handle.layer() == DialogHandle::Layer::route)
        *conn = QObject::connect(&AppNavigator::instance(), &AppNavigator::entryFinished, object,
                                 [done](int entry, const QVariant &, bool) { done(entry); });
    else
        *conn = QObject::connect(&OverlayManager::instance(), &OverlayManager::overlayClosed, object,
                                 [done](int overlay, const QVariant &, bool) { done(overlay); });
}

// ---- Dialog kinds ----

namespace {
// Opens `view` as `name`'s dialog with the mechanism and settings of `o`.
DialogHandle presentView(const QString &name, const QUrl &view, const DialogOptions &o, const QVariantMap &properties,
                         const QPointer<QQuickItem> &context,
                         const std::optional<QPointF> &targetPoint, const std::optional<Qt::Alignment> &alignment)
{
    // The five mechanisms come down to two calls: the first three open a route, the last two an
    // overlay. The context and target point matter only to some of them, and the alignment only to
    // overlays.
    switch (o.mechanism) {
    case DialogMechanism::contextDialog:
        // Without a view context the dialog opens on the root navigator; without that either,
        // nothing opens.
        if (!context && !DialogUtils::hasNavigationContext()) {
            LogWork::writeLog(name + QStringLiteral(": no view context"), LogErrorType::exceptionError);
            return {};
        }
        // From here on a context dialog opens just like a modal route; the context served only for
        // the check above.
        [[fallthrough]];
    case DialogMechanism::modalRoute:
    case DialogMechanism::bottomSheet: {
        DialogRouteOptions options;
        options.barrierDismissible = o.tapOutsideCloses;
        options.name = o.routeName;
        options.card = o.card;
        // An empty colour means the kind has no wish of its own, so the default of the route
        // options stays.
        if (!o.barrierColor.isEmpty())
            options.barrierColor = o.barrierColor;
        options.sheet = o.mechanism == DialogMechanism::bottomSheet;
        return DialogUtils::openRoute(view, properties, options);
    }
    case DialogMechanism::overlay:
    case DialogMechanism::attachedOverlay: {
        OverlayOptions options;
        options.attached = o.mechanism == DialogMechanism::attachedOverlay;
        // An alignment given for this opening wins over the one the kind declares.
        options.alignment = alignment.value_or(o.alignment);
        options.tag = o.tag;
        options.passThrough = o.passThrough;
        options.onlyOne = o.onlyOne;
        options.maskDismissible = o.tapOutsideCloses;
        options.card = o.card;
        // The anchor is chosen in order: an explicit point, then the scene rectangle of the
        // context item, then the screen centre. Points become rectangles of zero size. With the
        // default screen of 1080 by 608 the centre is (540, 304). A plain overlay gets no target.
        if (options.attached) {
            if (targetPoint)
                options.target = QRectF(*targetPoint, QSizeF(0, 0));
            else if (context)
                options.target = context->mapRectToScene(QRectF(0, 0, context->width(), context->height()));
            else
                options.target = QRectF(QPointF(screen().width() / 2, screen().height() / 2), QSizeF(0, 0));
        }
        return DialogUtils::openOverlay(view, properties, std::move(options));
    }
    }
    // Reached only if the mechanism holds a value outside the cases above; the empty handle says
    // that nothing opened.
    return {};
}

} // namespace

// Opens a kind and returns at once, without waiting for a result. The controller passes into the
// care of this call: it is handed to the view as a property and deleted when the dialog ends, so
// the caller must not delete it.
DialogHandle DialogUtils::presentKind(const DialogKindBase &kind, QVariantMap properties, QObject *controller,
                                      const DialogPlacement &placement)
{
    bool missing = false;
    const QUrl view = viewUrl(kind.view(), &missing);
    if (controller) {
        // Set before the view can see the controller, so that the QML engine never takes it for an
        // object it may collect.
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        properties.insert(DialogKindBase::controllerProperty, QVariant::fromValue(controller));
    }
    // A dialog whose view has not landed shows its name only.
    if (missing)
        properties = {{QStringLiteral("dialogTitle"), kind.view()}};
    const DialogHandle handle = presentView(kind.name(), view, kind.options(), properties, placement.context, placement.targetPoint, placement.alignment);
    // The opening's own controller lives as long as its dialog; no dialog, no controller.
    releaseWith(handle, controller);
    // Written after the release is arranged, and also when nothing opened, so the caller's handle
    // never keeps a stale value.
    if (placement.handle)
        *placement.handle = handle;
    return handle;
}

// Returns true only if the pause hook was really called. An empty reason asks for no pause; an
// unset hook is noted in the log. The same reason must later reach the resume hook, which
// awaitKind calls.
bool DialogUtils::pauseBlindScan(const QString &reason)
{
    if (reason.isEmpty())
        return false;
    if (!blindScan().pause) {
        UnsetSeamLog::once(QStringLiteral("DialogUtils::setBlindScanHooks"));
        return false;
    }
    blindScan().pause(reason);
    return true;
}

// The arguments are taken by value because the coroutine can outlive the call that started it.
// With `waits` false it does not suspend here and ends with no result.
QCoro::Task<std::optional<QVariant>> DialogUtils::awaitKind(DialogHandle handle, bool waits, QString pausedFor)
{
    std::optional<QVariant> result;
    // A handle that is not valid is not awaited, so a dialog that failed to open gives an empty
    // result instead of a wait.
    if (waits && handle.isValid())
        result = co_await handle.result();
    // This runs after the wait, and also when nothing opened, so a pause made for this dialog does
    // not outlast it. The hook is looked up now, which means one replaced during the wait is
    // honoured.
    if (!pausedFor.isEmpty() && blindScan().resume)
        blindScan().resume(pausedFor);
    co_return waits ? result : std::nullopt;
}


void DialogUtils::setBlindScanHooks(BlindScanHooks hooks) { blindScan() = std::move(hooks); }

// ---- General dialogs ----

QCoro::Task<std::optional<QVariant>> DialogUtils::showAlertDialog(QString content, DialogAction confirm,
                                                                  AlertOptions options)
{
    // Sent as a flag of its own, since an absent title and an empty one would both reach the view
    // as an empty string.
    const bool hasTitle = options.title.has_value();
    auto *actions = makeActions({
        {QStringLiteral("title"), options.title.value_or(QString())},
        {QStringLiteral("hasTitle"), hasTitle},
        {QStringLiteral("content"), content},
        {QStringLiteral("single"), options.single},
        {QStringLiteral("positive"), orDefault(options.positiveDes, "determine")},
        {QStringLiteral("negative"), orDefault(options.negativeDes, "cancel")},
    });
    // The caller's action is registered as it is, with no close added here, while cancel runs its
    // action and then closes the dialog. A single-button alert has no cancel handler at all.
    actions->on(QStringLiteral("confirm"), confirm);
    if (!options.single) {
        actions->on(QStringLiteral("cancel"), [negative = options.negative](const DialogHandle &h) {
            negative(h);
            h.close();
        });
    }
    DialogRouteOptions route;
    route.barrierDismissible = false;
    const DialogHandle handle = openFacadeRoute("AlertDialogView", actions, route);
    co_return co_await handle.result();
}

QCoro::Task<bool> DialogUtils::showCancelDialog(QString message, QString confirmLabel, QString title,
                                                std::optional<QString> negativeStr)
{
    auto *actions = makeActions({
        {QStringLiteral("title"), title},
        {QStringLiteral("message"), message},
        {QStringLiteral("positive"), confirmLabel},
        {QStringLiteral("negative"), orDefault(negativeStr, "cancel")},
    });
    // The guard is shared by the three buttons: the first tap closes this dialog, later ones
    // close nothing (and never the page under it).
    actions->on(QStringLiteral("cancel"), [](const DialogHandle &h) { h.close(); }, true);
    actions->on(QStringLiteral("close"), [](const DialogHandle &h) { h.close(); }, true);
    actions->on(QStringLiteral("confirm"), [](const DialogHandle &h) { h.close(true); }, true);
    DialogRouteOptions route;
    route.barrierDismissible = false;
    route.name = QStringLiteral("showCancelDialog");
    const DialogHandle handle = openFacadeRoute("CancelDialog", actions, route);
    const std::optional<QVariant> result = co_await handle.result();
    // Only the presence of a value counts. Confirm closes with one and gives true; cancel and
    // close pass none and give false. A new button that closes with a value, even false, would
    // therefore read as a confirmation.
    co_return result.has_value();
}

QCoro::Task<std::optional<bool>> DialogUtils::showCancelOverlayDialog(QString message, QString confirmLabel,
                                                                      QString title, std::optional<QString> negativeStr)
{
    auto *actions = makeActions({
        {QStringLiteral("title"), title},
        {QStringLiteral("message"), message},
        {QStringLiteral("positive"), confirmLabel},
        {QStringLiteral("negative"), orDefault(negativeStr, "cancel")},
    });
    // Unlike showCancelDialog, refusal here carries an explicit false, so the caller can tell a
    // pressed cancel from a dialog that ended without an answer.
    actions->on(QStringLiteral("cancel"), [](const DialogHandle &h) { h.close(false); });
    actions->on(QStringLiteral("close"), [](const DialogHandle &h) { h.close(false); });
    actions->on(QStringLiteral("confirm"), [](const DialogHandle &h) { h.close(true); });
    OverlayOptions overlay;
    // A tap on the mask does not end the dialog, so the answer is left to the buttons.
    overlay.maskDismissible = false;
    const DialogHandle handle = openFacadeOverlay("CancelDialog", actions, std::move(overlay));
    co_return toBoolean(co_await handle.result(), QStringLiteral("showCancelOverlayDialog"));
}

QCoro::Task<std::optional<QVariant>> DialogUtils::showLoadingDialog(QString text, bool barrierDismissible,
                                                                    DialogHandle *handleOut)
{
    auto *actions = makeActions({{QStringLiteral("text"), text}});
    DialogRouteOptions route;
    route.barrierDismissible = barrierDismissible;
    route.card = false;
    const DialogHandle handle = openFacadeRoute("LoadingDialogView", actions, route);
    // Handed out before the wait begins, because the caller needs the handle to close the loading
    // dialog when its work is done. QCoro tasks start eagerly, so it is already set when the call
    // returns.
    if (handleOut)
        *handleOut = handle;
    co_return co_await handle.result();
}

// Reports through the callback and returns the handle at once. If there is neither a context nor a
// page on the navigator, the handle is empty and the callback is never called.
DialogHandle DialogUtils::showTipsDialog(QQuickItem *context, std::function<void(bool)> result, QString content,
                                         QString buttonLabel, std::optional<QString> title)
{
    if (!context && !hasNavigationContext()) {
        LogWork::writeLog(QStringLiteral("showTipsDialog: no view context"), LogErrorType::exceptionError);
        return {};
    }
    auto *actions = makeActions({
        {QStringLiteral("title"), title.value_or(QString())},
        {QStringLiteral("content"), content},
        {QStringLiteral("button"), buttonLabel},
    });
    actions->on(QStringLiteral("confirm"), [result = std::move(result)](const DialogHandle &h) {
        // Closing first lets the callback open another dialog without this one under it. The
        // callback may be empty, and the only value it receives is true.
        h.close();
        if (result)
            result(true);
    }, true);
    DialogRouteOptions route;
    route.barrierDismissible = false;
    return openFacadeRoute("TipsDialogView", actions, route);
}

QCoro::Task<> DialogUtils::showOverlayAlertDialog(QString message, DialogAction confirm, QQuickItem *context)
{
    (void)context; // the card always stands at the same point, whatever control opened it
    auto *actions = makeActions({
        {QStringLiteral("message"), message},
        {QStringLiteral("positive"), Messages::text(QStringLiteral("determine"))},
        {QStringLiteral("negative"), Messages::text(QStringLiteral("cancel"))},
        {QStringLiteral("title"), QString()},
        {QStringLiteral("minHeight"), 146},
    });
    actions->on(QStringLiteral("confirm"), [confirm](const DialogHandle &h) {
        // The caller's action runs while the card is still open and can use its handle; the close
        // follows it.
        confirm(h);
        h.close();
    });
    actions->on(QStringLiteral("cancel"), [](const DialogHandle &h) { h.close(); });
    OverlayOptions overlay;
    overlay.attached = true;
    overlay.tag = QStringLiteral("SimpleAlertDialog");
    overlay.alignment = Qt::AlignTop | Qt::AlignHCenter;
    // The anchor is a point 30% across and halfway down the screen: (324, 304) at the default 1080
    // by 608. It is computed at opening and does not follow a later change of size.
    overlay.target = QRectF(QPointF(screen().width() * 0.3, screen().height() * 0.5), QSizeF(0, 0));
    const DialogHandle handle = openFacadeOverlay("SimpleAlertDialog", actions, std::move(overlay));
    co_await handle.result();
}

// Uses the same view as showOverlayAlertDialog, but as a plain overlay with no anchor or tag, with
// labels the caller can set and with an action for cancel too. Both actions run before the close.
QCoro::Task<> DialogUtils::showSampleAlertDialog(QString message, std::optional<QString> cancelLabel,
                                                 DialogAction confirm, std::optional<QString> confirmLabel,
                                                 std::optional<QString> title, DialogAction negative)
{
    auto *actions = makeActions({
        {QStringLiteral("message"), message},
        {QStringLiteral("positive"), orDefault(confirmLabel, "determine")},
        {QStringLiteral("negative"), orDefault(cancelLabel, "cancel")},
        {QStringLiteral("title"), title.value_or(QString())},
        {QStringLiteral("minHeight"), 146},
    });
    actions->on(QStringLiteral("confirm"), [confirm](const DialogHandle &h) {
        confirm(h);
        h.close();
    });
    actions->on(QStringLiteral("cancel"), [negative](const DialogHandle &h) {
        negative(h);
        h.close();
    });
    OverlayOptions overlay;
    overlay.maskDismissible = false;
    const DialogHandle handle = openFacadeOverlay("SimpleAlertDialog", actions, std::move(overlay));
    co_await handle.result();
}

// ---- Special dialogs ----

QCoro::Task<std::optional<bool>> DialogUtils::showCancelScanPayAlertDialog(QString message)
{
    auto *actions = makeActions({{QStringLiteral("message"), message}});
    // The answer is to the question whether to cancel the payment: waiting gives false and
    // cancelling gives true. Callers must not read true as permission to go on waiting.
    actions->on(QStringLiteral("wait"), [](const DialogHandle &h) { h.close(false); }, true);
    actions->on(QStringLiteral("cancel"), [](const DialogHandle &h) { h.close(true); }, true);
    DialogRouteOptions route;
    route.barrierDismissible = false;
    const DialogHandle handle = openFacadeRoute("CancelScanPayAlertView", actions, route);
    co_return toBoolean(co_await handle.result(), QStringLiteral("showCancelScanPayAlertDialog"));
}

// Stores the list used when showDeleteOrderDialog gets no `ref`. The pointer is not owned, so pass
// null before the list is destroyed; a later confirm would otherwise reach a dead object.
void DialogUtils::setPayFirstHeldOrders(HeldOrderList *orders) { payFirstHeldOrders() = orders; }

// Deletes one held order after confirmation. With `ref`, the order is the one selected in that
// list when confirm is tapped and `index` is ignored; without it, `index` applies to the shared
// list. The lambda keeps the raw `ref`, so that list must live until the dialog ends.
QCoro::Task<> DialogUtils::showDeleteOrderDialog(int index, HeldOrderList *ref)
{
    auto *actions = makeActions({{QStringLiteral("title"), QStringLiteral("confirmDelete")}});
    actions->on(QStringLiteral("cancel"), [](const DialogHandle &h) { h.close(); });
    actions->on(QStringLiteral("confirm"), [index, ref](const DialogHandle &h) {
        // The card goes first, so that the held-order panel is the only overlay left to close.
        h.close();
        if (!ref) {
            HeldOrderList *orders = payFirstHeldOrders();
            if (!orders) {
                LogWork::writeLog(QStringLiteral("showDeleteOrderDialog: no held orders"), LogErrorType::exceptionError);
                return;
            }
            // The index was taken at opening and the list may have changed since, so its range is
            // checked again. With three orders and index 2, the last is deleted, the first becomes
            // selected and the panel stays; with one order and index 0, the list is empty and the
            // panel closes.
            if (orders->count() > 0 && index >= 0 && index < orders->count()) {
                orders->deleteAt(index);
                orders->setSelectedIndex(0);
            }
            // Tested outside the deletion, so a list that was already empty closes its panel too.
            // The `ref` branch below closes the panel only after it has deleted something.
            if (orders->count() == 0)
                orders->closePanel();
            return;
        }
        // Read at the tap, not at opening, so a selection changed in the meantime is respected. No
        // selection, as with -1, deletes nothing.
        const int selected = ref->selectedIndex();
        if (selected >= 0 && selected < ref->count()) {
            ref->deleteAt(selected);
            ref->setSelectedIndex(0);
            if (ref->count() == 0)
                ref->closePanel();
        }
    });
    OverlayOptions overlay;
    overlay.attached = true;
    overlay.alignment = Qt::AlignTop | Qt::AlignHCenter;
    overlay.target = QRectF(QPointF(screen().width() * 0.3, screen().height() * 0.5), QSizeF(0, 0));
    const DialogHandle handle = openFacadeOverlay("DeleteOrderAlertView", actions, std::move(overlay));
    co_await handle.result();
}

QCoro::Task<> DialogUtils::showSynchronousElemAlertDialog(QString message, QString title)
{
    auto *actions = makeActions({{QStringLiteral("message"), message}, {QStringLiteral("title"), title}});
    actions->on(QStringLiteral("close"), [](const DialogHandle &h) { h.close(); });
    DialogRouteOptions route;
    // This dialog asks for no decision, so a tap outside may close it as well as the button.
    route.barrierDismissible = true;
    const DialogHandle handle = openFacadeRoute("SynchronousElemAlertView", actions, route);
    co_await handle.result();
}

// ---- Shared kit rows ----

QCoro::Task<> DialogUtils::showIKnowAlertDialog(QString message, DialogAction action, QString buttonLabel)
{
    auto *actions = makeActions({{QStringLiteral("message"), message}, {QStringLiteral("button"), buttonLabel}});
    // Registered without a close of its own, unlike the close button, so `action` receives the
    // handle and decides about the dialog itself.
    actions->on(QStringLiteral("confirm"), action);
    actions->on(QStringLiteral("close"), [](const DialogHandle &h) { h.close(); });
    const DialogHandle handle = presentFacade(KitDialogs::iKnowAlert, actions);
    co_await handle.result();
}

QCoro::Task<> DialogUtils::showCustomAlertDialog(QString message, QString image, DialogAction confirm,
                                                 QString confirmLabel, QString title, CustomAlertOptions options)
{
    auto *actions = makeActions({
        {QStringLiteral("title"), title},
        {QStringLiteral("message"), message},
        {QStringLiteral("image"), image},
        {QStringLiteral("positive"), confirmLabel},
        {QStringLiteral("negative"), orDefault(options.negativeDes, "cancel")},
    });
    // As in showAlertDialog, confirm is passed on without a close, so that the caller's action can
    // keep the dialog open. Cancel runs its action and then closes; the close button runs none.
    actions->on(QStringLiteral("confirm"), confirm);
    actions->on(QStringLiteral("cancel"), [negative = options.negative](const DialogHandle &h) {
        negative(h);
        h.close();
    });
    actions->on(QStringLiteral("close"), [](const DialogHandle &h) { h.close(); });
    const DialogHandle handle = presentFacade(KitDialogs::customAlert, actions);
    co_await handle.result();
}

DialogHandle DialogUtils::showNewAlertControllerDialog(DialogAction confirm, QString message, NewAlertOptions options)
{
    // An unset option counts as two buttons. The cancel handler is registered in both cases; the
    // flag only tells the view.
    const bool single = options.singleButton.value_or(false);
    auto *actions = makeActions({
        {QStringLiteral("message"), message},
        {QStringLiteral("detail"), QString()},
        {QStringLiteral("positive"), orDefault(options.positiveDes, "determine")},
        {QStringLiteral("negative"), orDefault(options.negativeDes, "cancel")},
        {QStringLiteral("single"), single},
    });
    // Both buttons close the dialog before their action runs, so that a dialog the action opens
    // stands on the page, not on this alert.
    actions->on(QStringLiteral("confirm"), [confirm](const DialogHandle &h) {
        h.close();
        confirm(h);
    });
    actions->on(QStringLiteral("cancel"), [negative = options.negative](const DialogHandle &h) {
        h.close();
        negative(h);
    });
    return presentFacade(KitDialogs::newAlert, actions);
}

QCoro::Task<std::optional<QString>> DialogUtils::showCustomTextDialog(QString text)
{
    KitDialogs::CustomTextInputs inputs;
    inputs.initialText = std::move(text);
    // The kind is opened through its typed inputs, so the text comes back as an optional string,
    // with no actions object to build or release here.
    co_return co_await open(KitDialogs::customText, std::move(inputs));
}

QCoro::Task<> DialogUtils::showScanCodeFailDialog(QString message)
{
    KitDialogs::MessageInputs inputs;
    inputs.message = std::move(message);
    co_await open(KitDialogs::scanCodeFail, std::move(inputs));
}

DialogHandle DialogUtils::showSubmitOrderAbnormalTipDialog(QString message, bool refresh,
                                                           std::optional<bool> isFromQuickMeal)
{
    // The logic takes the place of the actions object and follows the same order: C++ ownership
    // before the view sees it, then the handle, then the release. The handle is returned without
    // waiting for the dialog to end.
    auto *logic = new SubmitOrderAbnormalTipLogic(message, refresh, isFromQuickMeal);
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    KitDialogs::SubmitOrderAbnormalTipInputs inputs;
    inputs.logic = logic;
    const DialogHandle handle = present(KitDialogs::submitOrderAbnormalTip, inputs);
    logic->setHandle(handle);
    releaseWith(handle, logic);
    return handle;
}

QCoro::Task<std::optional<SelectDateResult>> DialogUtils::showCustomDatePicker(int selectIndex, QString endTime,
                                                                               QString startTime, int dateType)
{
    // The picker's own field names; a null text is an absent one (the picker then takes today).
    KitDialogs::CustomDatePickerInputs inputs;
    inputs.dayIndex = selectIndex;
    inputs.dateType = dateType;
    // The test is for null, not for empty: QString() leaves the field absent, while an empty
    // literal is passed on as a given text.
    if (!endTime.isNull())
        inputs.endTimeStr = endTime;
    if (!startTime.isNull())
        inputs.starTimeStr = startTime;
    co_return co_await open(KitDialogs::customDatePicker, std::move(inputs));
}

QCoro::Task<std::optional<QString>> DialogUtils::showDateSelectDialog(QString date)
{
    KitDialogs::DateSelectInputs inputs;
    inputs.dateStr = std::move(date);
    co_return co_await open(KitDialogs::dateSelect, std::move(inputs));
}

// The task carries no choice and ends when the dialog does. The callback goes to the logic object,
// which is deleted with the dialog, so whatever the callback captures must stay valid until then.
QCoro::Task<> DialogUtils::showAlertPickerView(QString selectStr, std::function<void(QString)> onSelect)
{
    auto *logic = new AlertPickerLogic(selectStr, std::move(onSelect));
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    KitDialogs::AlertPickerInputs inputs;
    inputs.logic = logic;
    const DialogHandle handle = present(KitDialogs::alertPicker, inputs);
    logic->setHandle(handle);
    releaseWith(handle, logic);
    co_await handle.result();
}

// Reports for each setting whether it has been supplied at the time of the call. Pause and resume
// are listed apart because the code tests them apart, so one can be set without the other.
SeamEntries DialogUtils::seamEntries()
{
    return {{QStringLiteral("DialogUtils.blindScanHooks.pause"), bool(blindScan().pause)},
            {QStringLiteral("DialogUtils.blindScanHooks.resume"), bool(blindScan().resume)},
            {QStringLiteral("DialogUtils.payFirstHeldOrders"), payFirstHeldOrders() != nullptr}};
}
