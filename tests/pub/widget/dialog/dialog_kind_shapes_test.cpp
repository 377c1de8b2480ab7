#include "dialog_test_support.h"

#include "program_wiring.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/kit_dialogs.h"

// Every dialog kind the features add opens with its mechanism and settings and gives back what its
// dialog closed with; a kind closed without a value gives none; a context dialog with nowhere to
// open opens nothing.
namespace dialog_kind_shapes {
namespace {

// A value of the kind's result type.
QVariant sampleValue(DialogResultKind kind)
{
    switch (kind) {
    case DialogResultKind::text: return QStringLiteral("text");
    case DialogResultKind::integer: return qint64(42);
    case DialogResultKind::boolean: return true;
    case DialogResultKind::record: return QVariantMap{};
    case DialogResultKind::none: break;
    }
    return QStringLiteral("ignored");
}

QList<const DialogKindBase *> programDialogs()
{
    addProgramFeatures();
    return DialogRegistry::all();
}

} // namespace

// Every kind opens with its mechanism and settings, completes at once when it does not wait, and
// gives back the value its dialog closed with when it does.
TEST_F(DialogFixture, everyKindOpensWithItsMechanismAndSettings)
{
    for (const DialogKindBase *kind : programDialogs()) {
        SCOPED_TRACE(kind->name().toStdString());
        const DialogOptions &o = kind->options();
        const int depthBefore = nav().depth();
        const int overlaysBefore = overlays().count();
        const DialogHandle handle =
            DialogUtils::presentKind(*kind, kind->defaultProperties(), kind->makeDefaultController(), DialogPlacement());
        ASSERT_TRUE(handle.isValid());
        Captured<std::optional<QVariant>> result;
        capture(DialogUtils::awaitKind(handle, o.waits, QString()), &result);

        const bool route = o.mechanism == DialogMechanism::modalRoute || o.mechanism == DialogMechanism::contextDialog
            || o.mechanism == DialogMechanism::bottomSheet;
        if (route) {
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
        EXPECT_EQ(result.done, !o.waits);

        const QVariant value = sampleValue(kind->resultKind());
        EXPECT_TRUE(handle.close(value));
        flush();
        ASSERT_TRUE(result.done);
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
    nav().closeDialog(top().id);
    flush();
    ASSERT_TRUE(text.done);
    EXPECT_EQ(*text.value, std::nullopt);
}

TEST(DialogKindContext, aContextDialogWithoutAnyViewContextOpensNothing)
{
    ASSERT_EQ(AppNavigator::instance().depth(), 0);
    const DialogKind<KitDialogs::CustomTextInputs, QString> context{
        QStringLiteral("showSampleContext"), QStringLiteral("CustomTextDialog"), {.mechanism = DialogMechanism::contextDialog}};
    Captured<std::optional<QString>> text;
    KitDialogs::CustomTextInputs inputs;
    capture(DialogUtils::open(context, std::move(inputs)), &text);
    EXPECT_TRUE(text.done);
    EXPECT_EQ(*text.value, std::nullopt);
    EXPECT_EQ(AppNavigator::instance().depth(), 0);
}

} // namespace dialog_kind_shapes
