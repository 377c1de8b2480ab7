#pragma once

#include "utils/seam_entry.h"

#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_kind.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/select_date_result.h"

#include <QCoro/QCoroTask>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// Where a kind's dialog opens, besides its inputs: the view it is opened for (context dialogs, and
// the target of attached overlays), a point in place of that view's box, the side of the target,
// and where the handle of the opened dialog goes (an invalid one when nothing opened).
struct DialogPlacement {
    // Not an aggregate: g++ 12 destroys an aggregate temporary twice when it sits in a
    // full-expression with co_await (`co_await DialogUtils::open(kind, inputs, {})`).
    DialogPlacement() {}
    QPointer<QQuickItem> context;
    std::optional<QPointF> targetPoint;
    std::optional<Qt::Alignment> alignment;
    DialogHandle *handle = nullptr;
};

// What DialogUtils::open() gives for a kind's Result: a task of the value (none: closed without
// one, or a kind that does not wait), a plain task for a dialog without a result.
template <class Result> struct DialogOpenTask {
    using type = QCoro::Task<std::optional<Result>>;
};
template <> struct DialogOpenTask<void> {
    using type = QCoro::Task<>;
};

// How a dialog route is shown.
struct DialogRouteOptions {
    bool barrierDismissible = true;
    QString barrierColor; // empty: the default dark barrier
    QString name;         // a route name, logged like a page's
    bool card = true;     // the standard raised card
    bool sheet = false;   // slides in from the bottom
    QVariant routeArguments;
};

// Held orders of a selling screen, as the delete confirmation changes them.
class HeldOrderList {
public:
    virtual ~HeldOrderList() = default;
    virtual int count() const = 0;
    virtual int selectedIndex() const = 0;
    virtual void deleteAt(int index) = 0;
    virtual void setSelectedIndex(int index) = 0;
    // Closes the held-order panel.
    virtual void closePanel() = 0;
};

// Named options of the alert entries.
struct DialogAlertOptions {
    DialogAction negative;
    std::optional<QString> negativeDes;
    std::optional<QString> positiveDes;
    bool single = false;
    std::optional<QString> title;
};
struct DialogCustomAlertOptions {
    DialogAction negative;
    std::optional<QString> negativeDes;
};
struct DialogNewAlertOptions {
    DialogAction negative;
    std::optional<QString> negativeDes;
    std::optional<QString> positiveDes;
    std::optional<bool> singleButton;
};
struct DialogBlindScanHooks {
    std::function<void(const QString &reason)> pause;
    std::function<void(const QString &reason)> resume;
};

// The one place through which screens open dialogs and receive their results. Entries that wait
// are coroutines that complete once, when their dialog closes: with its value, or with none when it
// was closed without one (callers treat none as cancel).
class DialogUtils {
public:
    DialogUtils() = delete;

    // ---- Mechanisms ----
    static DialogHandle openRoute(const QUrl &view, const QVariantMap &properties, const DialogRouteOptions &options);
    static DialogHandle openOverlay(const QUrl &view, const QVariantMap &properties, OverlayOptions options);
    // The view <dialogClass>.qml of the UI module; a dialog that has not landed opens a minimal
    // dialog titled with its class (`missing` tells which).
    static QUrl viewUrl(const QString &dialogClass, bool *missing = nullptr);
    static QUrl pendingDialogUrl();
    // Whether the root view is up (a navigation context exists).
    static bool hasNavigationContext();
    // The root view's size (the design size until the root view reports its own).
    static QSizeF screenSize();
    static void setScreenSize(const QSizeF &size);
    // Deletes `object` when the dialog closes.
    static void releaseWith(const DialogHandle &handle, QObject *object);

    // ---- Dialog kinds ----
    // Opens the kind's dialog with these inputs and waits until it closes when the kind waits;
    // the closing value as the kind's Result. Build the inputs in a named local and move them in.
    template <class Inputs, class Result>
    static typename DialogOpenTask<Result>::type open(const DialogKind<Inputs, Result> &kind, Inputs inputs,
                                                      DialogPlacement placement = {})
    {
        // Everything of the kind is read before the first suspension: the task holds no
        // reference to it or to the caller's values.
        const bool pauses = pauseBlindScan(kind.options().pausesBlindScan);
        const DialogHandle handle = presentKind(kind, kind.properties(inputs), kind.makeController(inputs), placement);
        return finish<Result>(handle, kind.options().waits, pauses ? kind.options().pausesBlindScan : QString(),
                              kind.name());
    }
    // Opens the kind's dialog and returns at once with its handle (invalid when nothing opened).
    template <class Inputs, class Result>
    static DialogHandle present(const DialogKind<Inputs, Result> &kind, const Inputs &inputs,
                                const DialogPlacement &placement = {})
    {
        return presentKind(kind, kind.properties(inputs), kind.makeController(inputs), placement);
    }
    // The type-free step of both: `controller` (may be null) becomes the view's `logic` and is
    // deleted when the dialog closes, or at once when nothing opened.
    static DialogHandle presentKind(const DialogKindBase &kind, QVariantMap properties, QObject *controller,
                                    const DialogPlacement &placement);
    // Waits for the dialog of `handle` when `waits`, then resumes the blind scan paused for
    // `pausedFor` (empty: none was paused).
    static QCoro::Task<std::optional<QVariant>> awaitKind(DialogHandle handle, bool waits, QString pausedFor);

    // ---- General dialogs ----
    using AlertOptions = DialogAlertOptions;
    // The confirm action does not close the alert: it closes it itself (with true when the caller
    // awaits a yes). Cancel runs `negative`, then closes without a value.
    static QCoro::Task<std::optional<QVariant>> showAlertDialog(QString content, DialogAction confirm,
                                                                AlertOptions options = {});
    // True only when confirmed; a second tap closes nothing more.
    static QCoro::Task<bool> showCancelDialog(QString message, QString confirmLabel, QString title,
                                              std::optional<QString> negativeStr = std::nullopt);
    // True (confirm), false (cancel or close icon), none when closed by another close call.
    static QCoro::Task<std::optional<bool>> showCancelOverlayDialog(QString message, QString confirmLabel,
                                                                    QString title,
                                                                    std::optional<QString> negativeStr = std::nullopt);
    // A spinner with the text; the caller closes it through `handle` when its work is done.
    static QCoro::Task<std::optional<QVariant>> showLoadingDialog(QString text, bool barrierDismissible = true,
                                                                  DialogHandle *handle = nullptr);
    // Returns as soon as the dialog is open; the button closes it, then calls `result` with true.
    static DialogHandle showTipsDialog(QQuickItem *context, std::function<void(bool)> result, QString content,
                                       QString buttonLabel, std::optional<QString> title = std::nullopt);
    static QCoro::Task<> showOverlayAlertDialog(QString message, DialogAction confirm, QQuickItem *context);
    static QCoro::Task<> showSampleAlertDialog(QString message, std::optional<QString> cancelLabel,
                                               DialogAction confirm, std::optional<QString> confirmLabel,
                                               std::optional<QString> title, DialogAction negative = {});

    // ---- Special dialogs ----
    // True: cancel the pending payment; false: keep waiting; none: closed otherwise.
    static QCoro::Task<std::optional<bool>> showCancelScanPayAlertDialog(QString message);
    // Deletes the held order at `index` of the pay-first counter (no `ref`) or the selected one of
    // the fast-food screen (`ref`) once confirmed.
    static QCoro::Task<> showDeleteOrderDialog(int index, HeldOrderList *ref = nullptr);
    static void setPayFirstHeldOrders(HeldOrderList *orders);
    static QCoro::Task<> showSynchronousElemAlertDialog(QString message, QString title);

    // ---- The kit's own dialogs ----
    static QCoro::Task<> showIKnowAlertDialog(QString message, DialogAction action, QString buttonLabel);
    using CustomAlertOptions = DialogCustomAlertOptions;
    static QCoro::Task<> showCustomAlertDialog(QString message, QString image, DialogAction confirm,
                                               QString confirmLabel, QString title, CustomAlertOptions options = {});
    using NewAlertOptions = DialogNewAlertOptions;
    static DialogHandle showNewAlertControllerDialog(DialogAction confirm, QString message, NewAlertOptions options = {});
    static QCoro::Task<std::optional<QString>> showCustomTextDialog(QString text);
    static QCoro::Task<> showScanCodeFailDialog(QString message);
    static DialogHandle showSubmitOrderAbnormalTipDialog(QString message, bool refresh,
                                                         std::optional<bool> isFromQuickMeal = std::nullopt);
    // A null end or start: the picker takes today; `dateType` -1: the picker's own precision.
    static QCoro::Task<std::optional<SelectDateResult>> showCustomDatePicker(int selectIndex, QString endTime,
                                                                             QString startTime, int dateType = -1);
    static QCoro::Task<std::optional<QString>> showDateSelectDialog(QString date);
    // Waits until the sheet closes; the chosen hour goes to `onSelect`.
    static QCoro::Task<> showAlertPickerView(QString selectStr, std::function<void(QString)> onSelect);

    // What the voucher scan entries pause while their dialog is open (the blind scan of the
    // peripheral devices); the reason is "groupVerifyDialog".
    using BlindScanHooks = DialogBlindScanHooks;
    static void setBlindScanHooks(BlindScanHooks hooks);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // Converts a dialog's value to a result type; none when it does not fit (logged with `entry`).
    static std::optional<QString> toText(const std::optional<QVariant> &value, const QString &entry)
    {
        return DialogResults::toText(value, entry);
    }
    static std::optional<qint64> toInteger(const std::optional<QVariant> &value, const QString &entry)
    {
        return DialogResults::toInteger(value, entry);
    }
    static std::optional<bool> toBoolean(const std::optional<QVariant> &value, const QString &entry)
    {
        return DialogResults::toBoolean(value, entry);
    }

private:
    // Pauses the blind scan for `reason` (nothing for an empty one); whether it was paused.
    static bool pauseBlindScan(const QString &reason);
    template <class Result>
    static typename DialogOpenTask<Result>::type finish(DialogHandle handle, bool waits, QString pausedFor,
                                                        QString name)
    {
        std::optional<QVariant> value = co_await awaitKind(handle, waits, std::move(pausedFor));
        if constexpr (std::is_void_v<Result>) {
            (void)value;
            (void)name;
            co_return;
        } else {
            co_return DialogResults::to<Result>(value, name);
        }
    }
};
