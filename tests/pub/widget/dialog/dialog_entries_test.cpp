/*
 * Checks the dialog entry table together with the kinds features register: first the numbers by
 * mechanism, wait and result, then real opening and closing of table rows, then the moment a
 * dialog's controller can be found. The counts work on a flat list built from both sources, in
 * which a name present in both appears once, as its kind. The opening test goes through a map from
 * row name to a type-erased invoker, whose outcome is filled in by a coroutine when the dialog
 * completes. Closing uses a handle rebuilt from the navigation or overlay stack, so it also works
 * for entries that hand none back.
 */
#include "dialog_test_support.h"

#include "program_wiring.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QSet>
#include <functional>

namespace {
// A dialog of the program as the shape tests see it: a row of the entry table or a kind a
// feature added.
struct DialogShape {
    QString name;
    DialogMechanism mechanism;
    bool tapOutsideCloses;
    // True when the caller gets its answer only after the dialog closes; false when the call
    // returns at once with a handle.
    bool waits;
    DialogResultKind result;
};

QList<DialogShape> programDialogs()
{
    // Runs again on each call, and so once per namesWhere; the counts hold only while adding the
    // features repeatedly still leaves one kind per name.
    addProgramFeatures();
    QList<DialogShape> out;
    // A row whose name a feature's kind has taken over is that kind.
    for (const DialogEntry &e : DialogEntries::all())
        if (!DialogRegistry::find(e.name))
            out << DialogShape{e.name, e.mechanism, e.tapOutsideCloses, e.waits, e.result};
    // Adds every kind, including those with no row of the same name, so the list can be longer
    // than the entry table.
    for (const DialogKindBase *k : DialogRegistry::all())
        out << DialogShape{k->name(), k->options().mechanism, k->options().tapOutsideCloses, k->options().waits,
                           k->resultKind()};
    return out;
}

QStringList namesWhere(const std::function<bool(const DialogShape &)> &test)
{
    QStringList out;
    for (const DialogShape &e : programDialogs())
        if (test(e))
            out << e.name;
    // Sorted so that a comparison with a literal list of names does not depend on table or
    // registration order.
    out.sort();
    return out;
}

// A value of the entry's result type, and how it comes back from the typed entry.
QVariant sampleValue(DialogResultKind kind)
{
    switch (kind) {
    case DialogResultKind::text: return QStringLiteral("text");
    case DialogResultKind::integer: return qint64(42);
    case DialogResultKind::boolean: return true;
    case DialogResultKind::record: return QVariantMap{{"refundGoods", QVariantList{}}, {"remark", "r"}};
    case DialogResultKind::none: break;
    }
    // A row without a result is still closed with a value, so the opening test can see its typed
    // entry give none back.
    return QStringLiteral("ignored");
}

// What a typed entry completed with, as a variant (or the handle for entries that do not wait).
struct Outcome {
    bool done = false;
    // Stays empty both when the entry has no result type and when the dialog closed without an
    // answer.
    std::optional<QVariant> value;
    DialogHandle handle;
};

// Runs on after the invoker drops the returned task, since a QCoro coroutine starts at once and
// outlives its Task object. It writes through `out` when the dialog completes, so the Outcome has
// to live until then; the opening test closes each dialog before its Outcome goes out of scope.
template <class T> QCoro::Task<> keep(QCoro::Task<std::optional<T>> task, Outcome *out)
{
    const std::optional<T> v = co_await std::move(task);
    if (v)
        out->value = QVariant::fromValue(*v);
    // Set last, so whoever sees `done` also sees the value.
    out->done = true;
}
QCoro::Task<> keep(QCoro::Task<> task, Outcome *out)
{
    co_await std::move(task);
    out->done = true;
}
// For rows that do not wait (none of the rows left today).
[[maybe_unused]] void keep(DialogHandle handle, Outcome *out)
{
    out->handle = handle;
    out->done = true;
}

using Invoker = std::function<void(DialogArgs, Outcome *)>;
QHash<QString, Invoker> typedEntries()
{
    QHash<QString, Invoker> map;
// The row's name serves as both map key and DialogUtils function, so a row without such a function
// does not compile. The function's return type picks the `keep` overload: a task with a value, a
// task without one, or a handle.
#define CASHIER_DIALOG_INVOKER(name, cls, mech, tap, wait, res)                                               \
    map.insert(QStringLiteral(#name), [](DialogArgs args, Outcome *out) { keep(DialogUtils::name(std::move(args)), out); });
    CASHIER_FEATURE_DIALOG_ENTRIES(CASHIER_DIALOG_INVOKER)
#undef CASHIER_DIALOG_INVOKER
    return map;
}
} // namespace

// The program's dialogs, in the entry table or added by their features, of every mechanism, wait
// and result.
TEST(DialogEntryTable, holdsTheRowsOfEveryMechanismWaitAndResult)
{
    const QList<DialogShape> rows = programDialogs();
    EXPECT_EQ(rows.size(), 133);
    QSet<QString> names;
    for (const DialogShape &e : rows)
        names.insert(e.name);
    // The same number as the rows: a name listed twice would make the set smaller than the list.
    EXPECT_EQ(names.size(), 133);

    using M = DialogMechanism;
    EXPECT_EQ(namesWhere([](auto &e) { return e.mechanism == M::modalRoute && e.tapOutsideCloses; }).size(), 23);
    EXPECT_EQ(namesWhere([](auto &e) { return e.mechanism == M::contextDialog && !e.tapOutsideCloses; }).size(), 19);
    EXPECT_EQ(namesWhere([](auto &e) { return e.mechanism == M::contextDialog && e.tapOutsideCloses; }).size(), 14);
    // The rarer mechanisms are compared by name, not only by number. These four checks cover 23 +
    // 19 + 14 + 7 = 63 of the 133 dialogs; the other 70 fall in none of the groups.
    EXPECT_EQ(namesWhere([](auto &e) {
                  return e.mechanism == M::overlay || e.mechanism == M::attachedOverlay || e.mechanism == M::bottomSheet;
              }),
              (QStringList{"showAlertPickerView", "showChuCanSuccessDialog", "showCustomWholeRemarkDialog",
                           "showCustomWholeRemarkNewDialog", "showReturnDishesDialog", "showScanCodeFailDialog",
                           "showSubmitOrderAbnormalTipDialog"}));
    EXPECT_EQ(namesWhere([](auto &e) { return !e.waits; }).size(), 41);
    EXPECT_EQ(namesWhere([](auto &e) { return e.result == DialogResultKind::text; }).size(), 12);
    EXPECT_EQ(namesWhere([](auto &e) { return e.result == DialogResultKind::integer; }).size(), 7);
    EXPECT_EQ(namesWhere([](auto &e) { return e.result == DialogResultKind::boolean; }).size(), 13);
    // The four result counts add up to 12 + 7 + 13 + 12 = 44. With 41 dialogs that do not wait,
    // and none of those giving a value, 133 - 41 - 44 = 48 wait but have none of these results.
    EXPECT_EQ(namesWhere([](auto &e) { return e.result == DialogResultKind::record; }).size(), 12);
    // No entry that returns at once has a value to give.
    EXPECT_TRUE(namesWhere([](auto &e) { return !e.waits && e.result != DialogResultKind::none; }).isEmpty());

    const auto kind = [](const char *name) { return DialogRegistry::find(QString::fromLatin1(name)); };
    // An ASSERT, because the next line dereferences the kind; a missing one ends the test instead
    // of crashing it.
    ASSERT_NE(kind("showSelectAccessDayDialog"), nullptr);
    EXPECT_EQ(kind("showSelectAccessDayDialog")->defaultProperties().value("dayType").toString(), "deposit");
    ASSERT_NE(kind("showCustomWholeRemarkDialog"), nullptr);
    EXPECT_EQ(kind("showCustomWholeRemarkDialog")->options().alignment, Qt::AlignTop | Qt::AlignHCenter);
    ASSERT_NE(kind("showScanDialog"), nullptr);
    EXPECT_EQ(kind("showScanDialog")->defaultProperties().value("editPrice").toBool(), true);
    ASSERT_NE(kind("showPayOrderJFDialog"), nullptr);
    EXPECT_EQ(kind("showPayOrderJFDialog")->options().routeName, "showPayOrderJFDialog");
}

// Every row opens with its mechanism and settings and gives back its result type.
TEST_F(DialogFixture, everyEntryOpensWithItsMechanismAndReturnsItsResultType)
{
    const QHash<QString, Invoker> typed = typedEntries();
    EXPECT_EQ(typed.size(), DialogEntries::all().size());
    for (const DialogEntry &row : DialogEntries::all()) {
        SCOPED_TRACE(row.name.toStdString());
        if (DialogRegistry::find(row.name))
            continue; // taken over by a feature's dialog kind
        // Each row is measured against the state just before it opened, and the end of the loop
        // checks that closing brought both numbers back.
        const int depthBefore = nav().depth();
        const int overlaysBefore = overlays().count();
        Outcome out;
        Captured<std::optional<QVariant>> generic;
        if (typed.contains(row.name))
            typed[row.name](DialogArgs{}, &out);
        else
            capture(DialogUtils::openEntry(row.name, DialogArgs{}), &generic);

        // These three mechanisms put an entry on the navigation stack; the others add to the
        // overlay manager. Exactly one of the two may grow by one.
        const bool route = row.mechanism == DialogMechanism::modalRoute || row.mechanism == DialogMechanism::contextDialog
            || row.mechanism == DialogMechanism::bottomSheet;
        DialogHandle handle;
        if (route) {
            ASSERT_EQ(nav().depth(), depthBefore + 1);
            ASSERT_EQ(overlays().count(), overlaysBefore);
            const NavEntry &e = top();
            EXPECT_TRUE(e.dialog);
            EXPECT_EQ(e.presentation.value("barrierDismissible").toBool(), row.tapOutsideCloses);
            EXPECT_EQ(e.presentation.value("kind").toString(),
                      row.mechanism == DialogMechanism::bottomSheet ? "sheet" : "dialog");
            EXPECT_EQ(e.name, row.routeName);
            // A dialog whose view has not landed shows its class as its title.
            if (e.source == DialogUtils::pendingDialogUrl()) {
                EXPECT_EQ(e.arguments.value("dialogTitle").toString(), row.dialogClass);
            }
            // Built from the id on the stack, not from what the entry returned: a waiting entry
            // returns no handle, and for the others this gives something independent to compare
            // with.
            handle = DialogHandle::route(e.id);
        } else {
            ASSERT_EQ(overlays().count(), overlaysBefore + 1);
            const QModelIndex last = overlays().index(overlays().rowCount() - 1);
            EXPECT_EQ(overlays().data(last, OverlayManager::AttachedRole).toBool(),
                      row.mechanism == DialogMechanism::attachedOverlay);
            EXPECT_EQ(overlays().data(last, OverlayManager::MaskDismissibleRole).toBool(), row.tapOutsideCloses);
            EXPECT_EQ(overlays().data(last, OverlayManager::TagRole).toString(), row.tag);
            EXPECT_EQ(overlays().data(last, OverlayManager::PassThroughRole).toBool(), row.passThrough);
            EXPECT_EQ(overlays().data(last, OverlayManager::AlignmentRole).toInt(), int(row.alignment));
            handle = DialogHandle::overlay(latestOverlayId());
        }

        flush();
        const bool doneAtOnce = typed.contains(row.name) ? out.done : generic.done;
        // Before the close, only an entry that does not wait may have completed.
        EXPECT_EQ(doneAtOnce, !row.waits);
        if (!row.waits && typed.contains(row.name)) {
            EXPECT_EQ(out.handle, handle);
        }

        const QVariant value = sampleValue(row.result);
        EXPECT_TRUE(handle.close(value));
        // Lets the coroutine waiting on the dialog resume before its outcome is read.
        flush();
        if (typed.contains(row.name)) {
            ASSERT_TRUE(out.done);
            if (row.waits && row.result != DialogResultKind::none) {
                ASSERT_TRUE(out.value.has_value());
                // The type is checked apart from the text below, since a string "42" and a qint64
                // 42 have the same toString.
                switch (row.result) {
                case DialogResultKind::text: EXPECT_EQ(out.value->metaType(), QMetaType::fromType<QString>()); break;
                case DialogResultKind::integer: EXPECT_EQ(out.value->metaType(), QMetaType::fromType<qint64>()); break;
                case DialogResultKind::boolean: EXPECT_EQ(out.value->metaType(), QMetaType::fromType<bool>()); break;
                default: break;
                }
                EXPECT_EQ(out.value->toString(), value.toString());
            } else {
                // Reached by rows that do not wait and by waiting rows with no result; the sample
                // passed to close must not come through.
                EXPECT_FALSE(out.value.has_value());
            }
        } else {
            ASSERT_TRUE(generic.done);
            // The call by name has no result type to filter by, so whether a value arrives depends
            // on waiting alone.
            EXPECT_EQ(generic.value->has_value(), row.waits);
        }
        EXPECT_EQ(nav().depth(), depthBefore);
        EXPECT_EQ(overlays().count(), overlaysBefore);
    }
}

// An entry that creates its dialog's controller registers it before the dialog's view is on the
// stack, so a view that looks it up while it opens finds it; the controller then lives as long as
// that dialog.
TEST_F(DialogFixture, aDialogsOwnControllerIsRegisteredBeforeItsViewOpens)
{
    ControllerRegistry::registerFactory(QStringLiteral("AddCommodityPackageLogic"), [] { return new QObject(); });
    ControllerRegistry &registry = ControllerRegistry::instance();
    // Empty means no dialog was seen on the stack at all, which the final comparison tells apart
    // from a dialog seen without its controller.
    std::optional<bool> registeredWhenShown;
    const QMetaObject::Connection watch = QObject::connect(&nav(), &AppNavigator::stackChanged, &registry, [&] {
        // `!registeredWhenShown` asks whether the optional is unset, not whether it holds false,
        // so only the first sight of the dialog counts. Looking after presentEntry returned could
        // not tell an early registration from a late one.
        if (!registeredWhenShown && !nav().stack().isEmpty() && nav().stack().last().dialog)
            registeredWhenShown = registry.find(QStringLiteral("AddCommodityPackageLogic")) != nullptr;
    });
    DialogArgs args;
    DialogHandle handle;
    args.handle = &handle;
    args.values.insert(QStringLiteral("groupName"), QStringLiteral("Lunch sets"));
    DialogUtils::presentEntry(*DialogEntries::find("showAddPackageCommodityDialog"), args);
    // The lambda refers to locals of this test, while its context object, the registry, outlives
    // them; the connection has to end here.
    QObject::disconnect(watch);
    ASSERT_TRUE(handle.isValid());
    EXPECT_EQ(registeredWhenShown, std::optional<bool>(true));

    handle.close();
    flush();
    EXPECT_FALSE(registry.contains(QStringLiteral("AddCommodityPackageLogic")));
}
