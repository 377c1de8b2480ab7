/*
 * Checks the program's dialog kinds first as data, then in action. One test counts them by
 * mechanism, tap rule, wait and result type; another opens each with its default inputs, compares
 * the new route or overlay with the kind's options, closes it with a sample value and requires the
 * stack and overlays to be back where they were. Two smaller tests cover a close without a value
 * and a context dialog without a context. programDialogs fills the registry before reading it, so
 * it has to run before a lookup by name.
 */
#include "dialog_test_support.h"

#include "program_wiring.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/kit_dialogs.h"

#include <QSet>
#include <functional>

// The program's dialogs are of every mechanism, wait and result; every dialog kind the features add
// opens with its mechanism and settings and gives back what its dialog closed with; a kind closed
// without a value gives none; a context dialog with nowhere to open opens nothing.
namespace dialog_kind_shapes {
namespace {

// A value of the kind's result type.
QVariant sampleValue(DialogResultKind kind)
{
    // `none` leaves the switch for the return below; the other cases give a value of the matching
    // type.
    switch (kind) {
    case DialogResultKind::text: return QStringLiteral("text");
    case DialogResultKind::integer: return qint64(42);
    case DialogResultKind::boolean: return true;
    case DialogResultKind::record: return QVariantMap{};
    case DialogResultKind::none: break;
    }
    // Kinds without a result type are closed with a value too: a waiting one must still pass it
    // on, and one that does not wait must drop it.
    return QStringLiteral("ignored");
}

QList<const DialogKindBase *> programDialogs()
{
    // Runs again on each call, also through namesWhere, so adding the features has to be
    // repeatable. The registry accepts the same kind twice without listing it twice.
    addProgramFeatures();
    return DialogRegistry::all();
}

QStringList namesWhere(const std::function<bool(const DialogKindBase &)> &test)
{
    QStringList out;
    for (const DialogKindBase *k : programDialogs())
        if (test(*k))
            out << k->name();
    // Sorted so that comparisons do not depend on the order in which features add their kinds.
    out.sort();
    return out;
}

} // namespace

// The program's dialogs, as their features add them, of every mechanism, wait and result.
TEST(DialogKindShapes, theProgramsDialogsAreOfEveryMechanismWaitAndResult)
{
    const QList<const DialogKindBase *> kinds = programDialogs();
    EXPECT_EQ(kinds.size(), 134);
    QSet<QString> names;
    for (const DialogKindBase *k : kinds)
        names.insert(k->name());
    // The set drops repeats, so the same 134 here proves that no two kinds share a name.
    EXPECT_EQ(names.size(), 134);

    using M = DialogMechanism;
    const auto mechanism = [](const DialogKindBase &k) { return k.options().mechanism; };
    const auto tap = [](const DialogKindBase &k) { return k.options().tapOutsideCloses; };
    // The groups below hold 23 + 19 + 14 + 7 = 63 of the 134 kinds. Modal routes that ignore a tap
    // outside have no line of their own, so a new one shows in the total above.
    EXPECT_EQ(namesWhere([&](auto &k) { return mechanism(k) == M::modalRoute && tap(k); }).size(), 23);
    EXPECT_EQ(namesWhere([&](auto &k) { return mechanism(k) == M::contextDialog && !tap(k); }).size(), 19);
    EXPECT_EQ(namesWhere([&](auto &k) { return mechanism(k) == M::contextDialog && tap(k); }).size(), 14);
    // Compared by name rather than by count; the expected names must be in sorted order, as
    // namesWhere returns them.
    EXPECT_EQ(namesWhere([&](auto &k) {
                  return mechanism(k) == M::overlay || mechanism(k) == M::attachedOverlay || mechanism(k) == M::bottomSheet;
              }),
              (QStringList{"showAlertPickerView", "showChuCanSuccessDialog", "showCustomWholeRemarkDialog",
                           "showCustomWholeRemarkNewDialog", "showReturnDishesDialog", "showScanCodeFailDialog",
                           "showSubmitOrderAbnormalTipDialog"}));
    EXPECT_EQ(namesWhere([](auto &k) { return !k.options().waits; }).size(), 41);
    // Typed results add up to 12 + 7 + 14 + 12 = 45 kinds. With 134 - 41 = 93 kinds that wait, 48
    // wait for the close alone.
    EXPECT_EQ(namesWhere([](auto &k) { return k.resultKind() == DialogResultKind::text; }).size(), 12);
    EXPECT_EQ(namesWhere([](auto &k) { return k.resultKind() == DialogResultKind::integer; }).size(), 7);
    EXPECT_EQ(namesWhere([](auto &k) { return k.resultKind() == DialogResultKind::boolean; }).size(), 14);
    EXPECT_EQ(namesWhere([](auto &k) { return k.resultKind() == DialogResultKind::record; }).size(), 12);
    // No kind that returns at once has a value to give.
    EXPECT_TRUE(namesWhere([](auto &k) { return !k.options().waits && k.resultKind() != DialogResultKind::none; }).isEmpty());

    const auto kind = [](const char *name) { return DialogRegistry::find(QString::fromLatin1(name)); };
    // The ASSERT ends the test before a missing kind is dereferenced on the next line.
    ASSERT_NE(kind("showSelectAccessDayDialog"), nullptr);
    EXPECT_EQ(kind("showSelectAccessDayDialog")->defaultProperties().value("dayType").toString(), "deposit");
    ASSERT_NE(kind("showCustomWholeRemarkDialog"), nullptr);
    EXPECT_EQ(kind("showCustomWholeRemarkDialog")->options().alignment, Qt::AlignTop | Qt::AlignHCenter);
    ASSERT_NE(kind("showScanDialog"), nullptr);
    EXPECT_EQ(kind("showScanDialog")->defaultProperties().value("editPrice").toBool(), true);
    ASSERT_NE(kind("showPayOrderJFDialog"), nullptr);
    EXPECT_EQ(kind("showPayOrderJFDialog")->options().routeName, "showPayOrderJFDialog");
}

// Every kind opens with its mechanism and settings, completes at once when it does not wait, and
// gives back the value its dialog closed with when it does.
TEST_F(DialogFixture, everyKindOpensWithItsMechanismAndSettings)
{
    for (const DialogKindBase *kind : programDialogs()) {
        SCOPED_TRACE(kind->name().toStdString());
        const DialogOptions &o = kind->options();
        // Measured anew for each kind before it opens, so a dialog that leaves a route or overlay
        // behind fails under its own name in the trace.
        const int depthBefore = nav().depth();
        const int overlaysBefore = overlays().count();
        const DialogHandle handle =
            DialogUtils::presentKind(*kind, kind->defaultProperties(), kind->makeDefaultController(), DialogPlacement());
        ASSERT_TRUE(handle.isValid());
        Captured<std::optional<QVariant>> result;
        capture(DialogUtils::awaitKind(handle, o.waits, QString()), &result);

        // A bottom sheet sits on the navigator's stack like the two dialog routes and differs in
        // the "kind" it presents; the remaining mechanisms are rows of the overlay manager.
        const bool route = o.mechanism == DialogMechanism::modalRoute || o.mechanism == DialogMechanism::contextDialog
            || o.mechanism == DialogMechanism::bottomSheet;
        if (route) {
            // Asserted, not just expected: the checks below read the top entry, which is this
            // dialog only if the depth grew by one.
            ASSERT_EQ(nav().depth(), depthBefore + 1);
            ASSERT_EQ(overlays().count(), overlaysBefore);
            const NavEntry &e = top();
            EXPECT_TRUE(e.dialog);
            EXPECT_EQ(e.presentation.value("barrierDismissible").toBool(), o.tapOutsideCloses);
            EXPECT_EQ(e.presentation.value("kind").toString(), o.mechanism == DialogMechanism::bottomSheet ? "sheet" : "dialog");
            EXPECT_EQ(e.presentation.value("card").toBool(), o.card);
            EXPECT_EQ(e.name, o.routeName);
            EXPECT_EQ(handle, DialogHandle::route(e.id));
        } else {
            ASSERT_EQ(overlays().count(), overlaysBefore + 1);
            // The newest overlay is the last row.
            const QModelIndex last = overlays().index(overlays().rowCount() - 1);
            EXPECT_EQ(overlays().data(last, OverlayManager::AttachedRole).toBool(),
                      o.mechanism == DialogMechanism::attachedOverlay);
            EXPECT_EQ(overlays().data(last, OverlayManager::MaskDismissibleRole).toBool(), o.tapOutsideCloses);
            EXPECT_EQ(overlays().data(last, OverlayManager::TagRole).toString(), o.tag);
            EXPECT_EQ(overlays().data(last, OverlayManager::PassThroughRole).toBool(), o.passThrough);
            EXPECT_EQ(overlays().data(last, OverlayManager::AlignmentRole).toInt(), int(o.alignment));
            EXPECT_EQ(handle, DialogHandle::overlay(latestOverlayId()));
        }
        flush();
        // Read while the dialog is still open: a kind that does not wait is already done, a
        // waiting one is not.
        EXPECT_EQ(result.done, !o.waits);

        const QVariant value = sampleValue(kind->resultKind());
        EXPECT_TRUE(handle.close(value));
        flush();
        ASSERT_TRUE(result.done);
        // Only presence is checked, on the raw value before any conversion to the kind's type. A
        // kind that returned at once has none, although its dialog was closed with a value as
        // well.
        EXPECT_EQ(result.value->has_value(), o.waits);
        EXPECT_EQ(nav().depth(), depthBefore);
        EXPECT_EQ(overlays().count(), overlaysBefore);
    }
}

TEST_F(DialogFixture, closedWithoutAValueAKindGivesNone)
{
    Captured<std::optional<QString>> text;
    KitDialogs::CustomTextInputs inputs;
    capture(DialogUtils::open(KitDialogs::customText, std::move(inputs)), &text);
    // Closed through the navigator by route id, with no value. The opener must still be resumed,
    // and gets nullopt rather than an empty text, so a dismissal differs from a blank answer.
    nav().closeDialog(top().id);
    flush();
    ASSERT_TRUE(text.done);
    EXPECT_EQ(*text.value, std::nullopt);
}

TEST(DialogKindContext, aContextDialogWithoutAnyViewContextOpensNothing)
{
    // The navigator is one instance for the whole process, so a route left open by another test
    // would give this dialog a context; the depth is asserted first.
    ASSERT_EQ(AppNavigator::instance().depth(), 0);
    // Built here and never added to the registry: open works from the kind itself, and the count
    // of 134 is not touched.
    const DialogKind<KitDialogs::CustomTextInputs, QString> context{
        QStringLiteral("showSampleContext"), QStringLiteral("CustomTextDialog"), {.mechanism = DialogMechanism::contextDialog}};
    Captured<std::optional<QString>> text;
    KitDialogs::CustomTextInputs inputs;
    capture(DialogUtils::open(context, std::move(inputs)), &text);
    // Checked without a flush, so the opener has to be finished by the time the call returns
    // instead of waiting for a dialog that never opened.
    EXPECT_TRUE(text.done);
    EXPECT_EQ(*text.value, std::nullopt);
    EXPECT_EQ(AppNavigator::instance().depth(), 0);
}

} // namespace dialog_kind_shapes
