/*
 * Opens dialogs with sample values on a QML harness, either as a row of the entry table or as a
 * feature's kind, and returns the view once it is built. For a row, the types of the view's
 * properties are read from its QML source and its base types, and each type decides the sample
 * passed. For a kind, its inputs are completed with the controller objects an opener would
 * normally supply. Both paths start the dialog without awaiting its answer and end in builtView,
 * which waits for the matching loader.
 */
#include "dialog_entry_callers.h"

#include "pub/widget/dialog/dialog_entries.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/kit_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/routers.h"
#include "qml/qml_harness.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {

// Each entry a built screen opens, with the names of the values its callers hand over (every
// call together), and, for a dialog without a way back, why Esc leaves it open.
const OpenedEntry kOpened[] = {
    {"showSelectFixedCommodityDialog", {"seclectType", "selectedSkuList"}},
    {"showSelectOptionalCommodityDialog", {}},
    {"showAddPackageCommodityDialog", {"groupId", "groupName", "isGroup", "spuId"}},
};

// The text of a view of the program's QML module, by its URL.
QString entryViewText(const QUrl &url)
{
    // Turns a qrc URL into a resource path: `qrc:/a/B.qml` has the path `/a/B.qml` and is read as
    // `:/a/B.qml`. A file that does not open gives empty text, in which no declarations are found.
    QFile file(QLatin1Char(':') + url.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The properties the root object of a view declares (name → type), and the type it is built on.
struct ViewDeclarations {
    QHash<QString, QString> properties;
    QString rootType;
};
// Reads the source line by line and tells the root's own members from those of nested objects by
// brace depth alone.
ViewDeclarations entryViewDeclarations(const QString &source)
{
    ViewDeclarations out;
    // Captures the type first and the name second: `required property int groupId` gives `int` and
    // `groupId`.
    static const QRegularExpression property(
        QStringLiteral(R"(^\s*(?:(?:readonly|required|default)\s+)*property\s+([\w.<>]+)\s+(\w+))"));
    static const QRegularExpression rootType(QStringLiteral(R"(^\s*([A-Z][\w.]*)\s*\{)"));
    int depth = 0;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        // Drops line comments, so braces written in them do not shift the depth.
        const QString code = line.section(QStringLiteral("//"), 0, 0);
        if (depth == 0 && out.rootType.isEmpty())
            if (const auto m = rootType.match(code); m.hasMatch())
                out.rootType = m.captured(1);
        if (depth == 1)
            if (const auto m = property.match(code); m.hasMatch())
                out.properties.insert(m.captured(2), m.captured(1));
        // Counted after the checks, so they see the depth before the line: the root's opening line
        // is at 0, its direct members at 1, a child's members at 2. A child opened and closed on
        // one line adds 1 - 1 = 0.
        depth += int(code.count(QLatin1Char('{'))) - int(code.count(QLatin1Char('}')));
    }
    return out;
}

// The view built for the dialog just opened: the loader of the dialog or overlay showing `url`.
QQuickItem *builtView(QmlHarness &harness, const QUrl &url)
{
    QQuickItem *found = nullptr;
    harness.waitFor([&] {
        // Routes are shown by the first loader and overlays by the second; both are searched
        // because the caller does not say which it opened. A loader can already have its source
        // while its item is still missing, so both are required. If several loaders match, the
        // last one is returned.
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
    {QStringLiteral("showSubmitOrderAbnormalTipDialog"),
     "an order the server refused: the cashier acknowledges it with its one button, which refreshes the cart"},
    {QStringLiteral("showEarnestMoneyReceiveCashWaitPyDialog"),
     "a cash deposit on its way to the server: the wait ends by the answer (its cancel, shown once the payment"
     " is pending, revokes the payment)"},
    {QStringLiteral("showAdvanceWaitPaymentDialog"), "a payment being looked for: the wait ends only by its outcome"},
    {QStringLiteral("showAfterWaitPaymentDialog"), "a payment being looked for: the wait ends only by its outcome"},
    {QStringLiteral("showSynDataDialog"), "a progress cover: it closes itself once the catalogue is loaded"},
    {QStringLiteral("showWaitPaymentDialog"), "a payment being looked for: the wait ends only by its outcome"},
};

const char *kindStaysOnEsc(const QString &kind) { return kKindsStayingOnEsc.value(kind, nullptr); }

QVariantMap kindSampleInputs(const DialogKindBase &kind)
{
    QVariantMap out = kind.defaultProperties();
    // Types are matched exactly and the replacement has the same type, so an input never changes
    // type. An empty text becomes "1", while a default such as "deposit" stays, as do booleans,
    // lists and objects.
    for (auto it = out.begin(); it != out.end(); ++it) {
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
    // The objects are made before presenting, because they go in as inputs, but can get their
    // handle only afterwards, because presenting creates it. These lists carry them across.
    QList<DialogActions *> made;
    QList<AlertPickerLogic *> pickers;
    QList<SubmitOrderAbnormalTipLogic *> notices;
    const QMetaObject &meta = kind.inputsMeta();
    // Starts at the offset to visit only the properties this inputs type declares, not those
    // inherited from its base.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty input = meta.property(i);
        const QString name = QString::fromLatin1(input.name());
        // An object the caller or the defaults already supply is kept; a missing or null one goes
        // on to be made.
        if (properties.value(name).value<QObject *>())
            continue;
        if (input.metaType() == QMetaType::fromType<AlertPickerLogic *>()) {
            auto *picker = new AlertPickerLogic(QStringLiteral("10:00"), [](const QString &) {});
            // These objects have no parent, and without this the QML engine could take ownership
            // and collect one while the dialog still uses it.
            QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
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
        // Any other type of input stays as it was passed in.
        if (input.metaType() != QMetaType::fromType<DialogActions *>())
            continue;
        auto *actions = new DialogActions();
        // The handle is a parameter, not a capture, since it does not exist yet when the buttons
        // are wired.
        for (const char *button : {"close", "cancel", "confirm"})
            actions->on(QString::fromLatin1(button), [](const DialogHandle &h) { h.close(); });
        QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
        properties.insert(name, QVariant::fromValue<QObject *>(actions));
        made << actions;
    }
    const DialogHandle handle = DialogUtils::presentKind(kind, properties, kind.makeDefaultController(), DialogPlacement());
    for (DialogActions *actions : made) {
        actions->setHandle(handle);
        // Nothing else in this function frees the objects made above, so each is tied to its
        // dialog here.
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
    return builtView(harness, Routers::viewUrl(kind.view()));
}

std::vector<OpenedEntry> openedEntries()
{
    // A row whose entry a feature's dialog kind has taken over is looked over by the kinds' test.
    std::vector<OpenedEntry> out;
    // The registry is asked on every call, so the features have to be added first for the rows
    // they took over to drop out.
    for (const OpenedEntry &row : kOpened)
        if (!DialogRegistry::find(QString::fromLatin1(row.name)))
            out.push_back(row);
    return out;
}

QHash<QString, QString> entryViewProperties(QQmlEngine &engine, const QString &view)
{
    QHash<QString, QString> out;
    QString type = view;
    // Climbs from the view to the type its root is built on, and so on. It ends at the first type
    // that is no view of the module, and after eight steps at the latest, so types naming each
    // other cannot loop forever.
    for (int guard = 0; guard < 8; ++guard) {
        const QUrl url = Routers::viewUrl(type);
        if (url.isEmpty())
            break;
        const ViewDeclarations d = entryViewDeclarations(entryViewText(url));
        for (auto it = d.properties.cbegin(); it != d.properties.cend(); ++it)
            if (!out.contains(it.key()))
                out.insert(it.key(), it.value());
        type = d.rootType;
    }
    QQmlComponent component(&engine);
    // The type left over is created once from a one-line source, such as `Item {}`, to list its
    // properties by reflection. If it cannot be created, only the declared properties are
    // returned.
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\n%1 {}").arg(type).toUtf8(), QUrl());
    std::unique_ptr<QObject> base(component.create());
    if (base)
        for (int i = 0; i < base->metaObject()->propertyCount(); ++i)
            out.insert(QString::fromLatin1(base->metaObject()->property(i).name()), QStringLiteral("var"));
    return out;
}

QVariant entryValueSample(const QString &type)
{
    if (type == QLatin1String("int"))
        return 1;
    if (type == QLatin1String("real") || type == QLatin1String("double"))
        return 1.0;
    if (type == QLatin1String("bool"))
        return true;
    if (type == QLatin1String("string"))
        return QStringLiteral("1");
    // An invalid variant tells the caller to leave the value out instead of passing an empty one.
    return {};
}

QQuickItem *openWithCallersValues(QmlHarness &harness, const OpenedEntry &row)
{
    const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
    if (!entry)
        return nullptr;
    const QHash<QString, QString> properties = entryViewProperties(harness.engine(), entry->dialogClass);
    DialogArgs args;
    // A value the view does not declare looks up an empty type and is skipped, as is one declared
    // `var`; one declared `string` is passed as "1".
    for (const QString &value : row.values)
        if (const QVariant sample = entryValueSample(properties.value(value)); sample.isValid())
            args.values.insert(value, sample);
    // The name and arguments are parameters, which the coroutine frame keeps. Captures would live
    // in the lambda object, which is gone at the end of this statement while the coroutine still
    // waits for the dialog.
    [](QString name, DialogArgs a) -> QCoro::Task<> {
        co_await DialogUtils::openEntry(std::move(name), std::move(a));
    }(QString::fromLatin1(row.name), std::move(args));
    return builtView(harness, Routers::viewUrl(entry->dialogClass));
}
