/*
 * Opens a dialog kind in a running QML harness and hands back the view built for it.
 * kindSampleInputs starts from the kind's defaults and fills in blanks; openKind then makes the
 * objects that defaults cannot supply, presents the kind, gives each made object the dialog's
 * handle and waits for a loader to show the view. The table of kinds that stay open on Esc stands
 * apart from this path and is looked up by name.
 */
#include "dialog_kind_openings.h"

#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/kit_dialogs.h"
#include "pub/widget/navigation/routers.h"
#include "qml/qml_harness.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace {

// The view built for the dialog just opened: the loader of the dialog or overlay showing `url`.
QQuickItem *builtView(QmlHarness &harness, const QUrl &url)
{
    // Stays null if the wait ends without a match, and that null is the answer, so waitFor's own
    // result is not needed.
    QQuickItem *found = nullptr;
    harness.waitFor([&] {
        // A loader counts only when its source matches and its item exists, as the url can be set
        // before the view is built. With several matches the last one wins, overlays being
        // searched after dialogs.
        for (const char *loader : {"dialogContent", "overlayContent"})
            for (QQuickItem *item : harness.findAll(QString::fromLatin1(loader)))
                if (item->property("source").toUrl() == url && item->property("item").value<QQuickItem *>())
                    found = item->property("item").value<QQuickItem *>();
        return found != nullptr;
    });
    return found;
}

} // namespace

// The kinds whose dialog one Esc leaves open, and why.
const QHash<QString, const char *> kKindsStayingOnEsc{
    {QStringLiteral("showEarnestMoneyReceiveCashWaitPyDialog"),
     "a cash deposit on its way to the server: the wait ends by the answer (its cancel, shown once the payment"
     " is pending, revokes the payment)"},
    {QStringLiteral("showAdvanceWaitPaymentDialog"), "a payment being looked for: the wait ends only by its outcome"},
    {QStringLiteral("showAfterWaitPaymentDialog"), "a payment being looked for: the wait ends only by its outcome"},
    {QStringLiteral("showSynDataDialog"), "a progress cover: it closes itself once the catalogue is loaded"},
    {QStringLiteral("showWaitPaymentDialog"), "a payment being looked for: the wait ends only by its outcome"},
};

// The text is a string literal, so the pointer stays valid for the whole run.
const char *kindStaysOnEsc(const QString &kind) { return kKindsStayingOnEsc.value(kind, nullptr); }

QVariantMap kindSampleInputs(const DialogKindBase &kind)
{
    QVariantMap out = kind.defaultProperties();
    for (auto it = out.begin(); it != out.end(); ++it) {
        // Types are compared exactly and the replacement keeps the type: a qint64 0 becomes
        // qint64(1), not an int. A false boolean or a null object matches no branch and stays as
        // it is.
        const QMetaType type = it->metaType();
        if (type == QMetaType::fromType<QString>() && it->toString().isEmpty())
            *it = QStringLiteral("1");
        else if (type == QMetaType::fromType<int>() && it->toInt() == 0)
            *it = 1;
        else if (type == QMetaType::fromType<qint64>() && it->toLongLong() == 0)
            *it = qint64(1);
        else if (type == QMetaType::fromType<double>() && it->toDouble() == 0)
            *it = 1.0;
    }
    return out;
}

QQuickItem *openKind(QmlHarness &harness, const DialogKindBase &kind, const QVariantMap &inputs)
{
    // A kit dialog's object input always comes from its opener: the facade's buttons (here every
    // one closes the dialog), the order notice's and the hour picker's controllers.
    QVariantMap properties = inputs;
    // The made objects are collected because their handle exists only once presentKind has
    // returned.
    QList<DialogActions *> made;
    QList<AlertPickerLogic *> pickers;
    QList<SubmitOrderAbnormalTipLogic *> notices;
    const QMetaObject &meta = kind.inputsMeta();
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty input = meta.property(i);
        const QString name = QString::fromLatin1(input.name());
        // An object already in the inputs stays the caller's: it is not replaced, and gets no
        // handle here.
        if (properties.value(name).value<QObject *>())
            continue;
        if (input.metaType() == QMetaType::fromType<AlertPickerLogic *>()) {
            auto *picker = new AlertPickerLogic(QStringLiteral("10:00"), [](const QString &) {});
            // Explicit C++ ownership keeps the QML engine's garbage collector from deleting an
            // object that the dialog still uses.
            QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
            // Stored as a plain QObject pointer, the form in which DialogInputs::toProperties
            // passes objects too.
            properties.insert(name, QVariant::fromValue<QObject *>(picker));
            pickers << picker;
            continue;
        }
        if (input.metaType() == QMetaType::fromType<SubmitOrderAbnormalTipLogic *>()) {
            auto *notice = new SubmitOrderAbnormalTipLogic(QStringLiteral("1"), false, std::nullopt);
            QQmlEngine::setObjectOwnership(notice, QQmlEngine::CppOwnership);
            properties.insert(name, QVariant::fromValue<QObject *>(notice));
            notices << notice;
            continue;
        }
        if (input.metaType() != QMetaType::fromType<DialogActions *>())
            continue;
        auto *actions = new DialogActions();
        for (const char *button : {"close", "cancel", "confirm"})
            actions->on(QString::fromLatin1(button), [](const DialogHandle &h) { h.close(); });
        QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
        properties.insert(name, QVariant::fromValue<QObject *>(actions));
        made << actions;
    }
    const DialogHandle handle = DialogUtils::presentKind(kind, properties, kind.makeDefaultController(), DialogPlacement());
    // The button callbacks close whatever handle they are given, so each set of actions needs the
    // handle of this very dialog.
    for (DialogActions *actions : made) {
        actions->setHandle(handle);
        DialogUtils::releaseWith(handle, actions);
    }
    for (AlertPickerLogic *picker : pickers) {
        picker->setHandle(handle);
        DialogUtils::releaseWith(handle, picker);
    }
    for (SubmitOrderAbnormalTipLogic *notice : notices) {
        notice->setHandle(handle);
        DialogUtils::releaseWith(handle, notice);
    }
    // The view is found by its url, not by the handle, so no other dialog with the same view
    // should be open.
    return builtView(harness, Routers::viewUrl(kind.view()));
}
