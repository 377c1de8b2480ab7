#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// The registry of dialogs that must never pile up: a wrapped dialog that starts closes every
// earlier wrapped dialog still open, wherever it stands in the stack (dialogs above or between
// them stay). Keys are the dialogs' handles, in the order the dialogs started.
class DialogController : public QObject {
    Q_OBJECT
public:
    static DialogController &instance();

    // Opens `view` (with its properties) wrapped in a white card as a modal dialog route with a
    // dark barrier that a tap does not close. Completes when that route closes: with the value
    // the view closed it with, or none when it was removed.
    QCoro::Task<std::optional<QVariant>> show(QUrl view, QVariantMap properties = {});
    // The same, giving the handle at once.
    DialogHandle open(const QUrl &view, const QVariantMap &properties = {});

    // Start (true) and tear-down (false) reports of a wrapped dialog.
    void onListenDialogToggle(bool started, const DialogHandle &key);

    QList<DialogHandle> keys() const { return _keys; }

private:
    DialogController() = default;
    QList<DialogHandle> _keys;
};
