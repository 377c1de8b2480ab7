// What the root view draws on top, through the program's wiring: a toast never covers an open
// dialog's card where the dialogs leave room, and shows at once over the topmost dialog's title
// band where they leave none; and a dialog opened
// over an overlay (the ordering page's option panel) is drawn above it.
#include "global/module/more/more_flow_fixture.h"

#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "module/member/member_dialogs.h"
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "net/token_invalid_manager.h"
#include "pub/entity/order/place_order_result.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/widget/navigation/controller_registry.h"

#include "stand_in_browser.h"
#include "toast_cover.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace dialogs_on_top_flow_test {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The deepest item that paints at the scene point, children in the order they are drawn (by z,
// then by their order): what the user sees there.
QQuickItem *drawnAt(QQuickItem *item, QPointF point)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem *found = drawnAt(*it, point))
            return found;
    const bool paints = item->flags().testFlag(QQuickItem::ItemHasContents);
    const bool transparent = item->property("color").value<QColor>().alpha() == 0 && item->inherits("QQuickRectangle");
    if (paints && !transparent && item->contains(item->mapFromScene(point)))
        return item;
    return nullptr;
}

class DialogsOnTopFlowTest : public MoreFlowTest {
protected:
    void SetUp() override
    {
        MoreFlowTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        ToastOverlay::instance().dismiss();
        MoreFlowTest::TearDown();
    }
    // The root view with its own toasts drawn, not recorded.
    void loadWithToasts(const char *language = "zh", const char *country = "CN")
    {
        loadRoot(language, country);
        ToastOverlay::instance().install();
    }
    QQuickItem *toast() const { return harness->find(QStringLiteral("toast")); }
    bool toastShown() const
    {
        QQuickItem *t = toast();
        return t && t->isVisible() && t->opacity() == 1;
    }
    // The card of the topmost dialog route.
    QQuickItem *topDialogCard() const
    {
        const QList<QQuickItem *> frames = harness->findAll(QStringLiteral("dialogFrame"));
        QQuickItem *top = nullptr;
        for (QQuickItem *frame : frames) {
            QQuickItem *host = frame->parentItem();
            while (host && !host->objectName().startsWith(QStringLiteral("dialog:")))
                host = host->parentItem();
            if (host && (!top || host->z() >= top->z()))
                top = frame;
        }
        return top;
    }
    QQuickItem *hostOf(QQuickItem *item, const QString &prefix) const
    {
        while (item && !item->objectName().startsWith(prefix))
            item = item->parentItem();
        return item;
    }
    void openBackOfficeTip()
    {
        AppNavigator::instance().push(QStringLiteral("/moreView"));
        ASSERT_TRUE(showsNow("moreView"));
        ASSERT_TRUE(tapOnScreen("moreTile_tessaryBackground"));
        ASSERT_TRUE(showsNow("tipsDialog"));
    }
    void openForcedLogoutNotice()
    {
        AppNavigator::instance().push(QStringLiteral("/moreView"));
        ASSERT_TRUE(showsNow("moreView"));
        TokenInvalidManager::instance().tokenInvalid(QStringLiteral("JWT_TO"));
        ASSERT_TRUE(showsNow("alertDialog"));
    }
    void closeForcedLogoutNotice()
    {
        ASSERT_TRUE(tapOnScreen("alertConfirm"));
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/login"); }));
    }

    StandInBrowser browser;
};

// A dialog open and a centred toast fired (before the dialog came, or after): the toast shows,
// in full, and its rectangle does not meet the dialog's card.
TEST_F(DialogsOnTopFlowTest, aToastKeepsClearOfTheOpenDialogsCard)
{
    struct Case {
        const char *name;
        std::function<void()> open;
        const char *toastKey;
        bool toastFirst;
    };
    const Case cases[] = {
        {"the forced-logout notice", [this] { openForcedLogoutNotice(); }, "disconnected", false},
        {"the back-office tip", [this] { openBackOfficeTip(); }, "tips_loss_url", false},
        {"the back-office tip, the toast first", [this] { openBackOfficeTip(); }, "tips_loss_url", true},
    };
    loadWithToasts();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.toastFirst)
            AppToast::showToastCenter(Messages::text(c.toastKey));
        c.open();
        if (HasFatalFailure())
            return;
        if (!c.toastFirst)
            AppToast::showToastCenter(Messages::text(c.toastKey));
        ASSERT_TRUE(harness->waitFor([&] { return toastShown(); }));
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *card = topDialogCard();
        ASSERT_NE(card, nullptr);
        const QRectF toastRect = sceneRect(toast());
        EXPECT_FALSE(toastRect.intersects(sceneRect(card)))
            << "toast " << toastRect.y() << "+" << toastRect.height() << ", card " << sceneRect(card).y() << "+"
            << sceneRect(card).height();
        EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(toastRect));
        EXPECT_EQ(harness->find(QStringLiteral("toastText"))->property("text").toString(), Messages::text(c.toastKey));
        ToastOverlay::instance().dismiss();
        AppNavigator::instance().replaceAll(QStringLiteral("/login"));
        harness->processEvents();
    }
}

TEST_F(DialogsOnTopFlowTest, theDisconnectedToastOverTheForcedLogoutNoticeInPictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        loadWithToasts(language, country);
        openForcedLogoutNotice();
        AppToast::showToastCenter(Messages::text("disconnected"));
        ASSERT_TRUE(harness->waitFor([&] { return toastShown(); }));
        picture("forced_logout_notice_with_toast", language, country, "global/root_view");
        ToastOverlay::instance().dismiss();
        closeForcedLogoutNotice();
        harness.reset();
    }
}

// A toast never waits for a dialog to close: where no place above or below leaves the dialogs
// uncovered it shows at once in a free band beside them, and where there is none either at its
// own place over the dialog; its time runs from when it shows.
TEST_F(DialogsOnTopFlowTest, aToastWithNoRoomAboveOrBelowShowsBesideOrOverTheDialog)
{
    loadWithToasts();
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.card = false;
    const DialogHandle tall =
        DialogUtils::openRoute(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/WindowHighDialog.qml")), {}, options);
    ASSERT_TRUE(showsNow("windowHighDialog"));
    bool dismissed = false;
    AppToast::showToastCenter(Messages::text("disconnected"), 2000, [&] { dismissed = true; });
    ASSERT_TRUE(harness->waitFor([&] { return toastShown(); }));
    ASSERT_TRUE(harness->settleScene());
    const QRectF dialog = sceneRect(harness->find(QStringLiteral("windowHighDialog")));
    EXPECT_FALSE(sceneRect(toast()).intersects(dialog)) << "beside the dialog, which leaves a band on each side";
    EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(sceneRect(toast())));
    after(1999);
    EXPECT_FALSE(dismissed);
    after(1);
    EXPECT_TRUE(dismissed);
    tall.close();
    harness->processEvents();
}

// A dialog as wide and as high as the window leaves no free place at all: the toast shows at once
// over its title band (the top of its card, clear of its corners), and its time runs from then.
TEST_F(DialogsOnTopFlowTest, aToastWithNoRoomShowsAtOnceOverTheDialogsTitleBand)
{
    loadWithToasts();
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.card = false;
    const DialogHandle tall =
        DialogUtils::openRoute(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/WindowFilledDialog.qml")), {}, options);
    ASSERT_TRUE(showsNow("windowFilledDialog"));
    bool dismissed = false;
    AppToast::showToastCenter(Messages::text("disconnected"), 2000, [&] { dismissed = true; });
    harness->processEvents();
    ASSERT_TRUE(harness->settleScene());
    EXPECT_TRUE(toast_cover::seen(toast(), QSizeF(1920, 1080))) << "shown at once";
    const QRectF card = sceneRect(harness->find(QStringLiteral("windowFilledDialog")));
    const QRectF toastRect = sceneRect(toast());
    EXPECT_TRUE(card.contains(toastRect)) << "over the dialog";
    EXPECT_LE(toastRect.bottom(), card.top() + ScreenScale::scaled(56)) << "in its title band";
    EXPECT_GE(toastRect.left(), card.left() + ScreenScale::scaled(64)) << "clear of its corner";
    EXPECT_LE(toastRect.right(), card.right() - ScreenScale::scaled(64)) << "clear of its corner";
    after(1999);
    EXPECT_FALSE(dismissed);
    after(1);
    EXPECT_TRUE(dismissed) << "its time ran while the dialog stayed";
    tall.close();
}

// New member with its "more" rows open leaves no room above or below it: "determine" on a form
// without a phone number answers at once, beside the dialog, never over a field or button;
// after its time it is gone while the dialog stays, and nothing comes after "cancel".
TEST_F(DialogsOnTopFlowTest, newMembersMessageShowsBesideItAtOnce)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        loadWithToasts(language, country);
        AppNavigator::instance().push(QStringLiteral("/moreView"));
        ASSERT_TRUE(showsNow("moreView"));
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(DialogUtils::open(MemberDialogs::addMember, MemberDialogs::AddMemberInputs{}), outcome);
        ASSERT_TRUE(showsNow("addMemberDialog"));
        ASSERT_TRUE(tapOnScreen("addMemberMore"));
        ASSERT_TRUE(showsNow("addMemberAddress"));
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *dialog = harness->find(QStringLiteral("addMemberDialog"));

        ASSERT_TRUE(tapOnScreen("addMemberConfirm"));
        ASSERT_TRUE(harness->settleScene());
        ASSERT_TRUE(toast_cover::seen(toast(), QSizeF(1920, 1080))) << "shown at once";
        EXPECT_EQ(harness->find(QStringLiteral("toastText"))->property("text").toString(),
                  Messages::text("inputMaxPhoneNumToast", {QStringLiteral("11")}));
        EXPECT_TRUE(!sceneRect(dialog).intersects(sceneRect(toast())) || sceneRect(dialog).contains(sceneRect(toast())))
            << "in the free band beside it, or over it";
        EXPECT_EQ(toast_cover::underToast(dialog, toast(), {QStringLiteral("addMemberTitle")}).join(u' ').toStdString(), "");
        picture("add_member_more_with_toast", language, country, "global/root_view");

        after(ToastOverlay::defaultDurationMs);
        ASSERT_TRUE(harness->waitFor([&] { return !toast()->isVisible(); }));
        EXPECT_NE(onScreen(QStringLiteral("addMemberDialog")), nullptr);
        ASSERT_TRUE(tapOnScreen("addMemberCancel"));
        ASSERT_TRUE(closed(outcome));
        harness->processEvents();
        EXPECT_FALSE(ToastOverlay::instance().visible()) << "no stale message after the dialog";
        AppNavigator::instance().replaceAll(QStringLiteral("/login"));
        harness->processEvents();
        harness.reset();
    }
}

// The ordering page's option panel open (an overlay beside the operation panel, which lets the
// page be tapped), the goods-changed dialog of a refused order opens: it is drawn above the panel
// and its button takes the tap. An overlay opened over a dialog lies above that one in turn, and
// a page coming after the panel closes it.
TEST_F(DialogsOnTopFlowTest, aDialogOpenedOverTheOptionPanelIsDrawnOnTop)
{
    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/afterOrderMeal"));
    ASSERT_TRUE(showsNow("afterOrderMeal"));
    ASSERT_TRUE(tapOnScreen("remarkButton"));
    ASSERT_TRUE(harness->waitFor([] { return OverlayManager::instance().count() == 1; }));
    ASSERT_TRUE(harness->settleScene());
    QQuickItem *panel = harness->find(QStringLiteral("overlayFrame"));
    ASSERT_NE(panel, nullptr);

    auto outcome = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::ChangedGoodsInputs inputs;
    runVoidEntry(DialogUtils::open(CartDialogsDialogs::changedGoods, std::move(inputs)), outcome);
    ASSERT_TRUE(showsNow("goodsInfoChangeListDialog"));
    ASSERT_TRUE(harness->settleScene());
    QQuickItem *card = topDialogCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(sceneRect(panel).intersects(sceneRect(card))) << "the panel lies where the dialog opens";
    EXPECT_GT(hostOf(card, QStringLiteral("dialog:"))->z(), hostOf(panel, QStringLiteral("overlay:"))->z());
    const QRectF shared = sceneRect(panel).intersected(sceneRect(card));
    QQuickItem *seen = drawnAt(harness->window()->contentItem(), shared.center());
    EXPECT_TRUE(seen && card->isAncestorOf(seen)) << "drawn there: " << (seen ? seen->objectName().toStdString() : "nothing");
    picture("goods_changed_dialog_over_the_option_panel", "zh", "CN", "global/root_view");
    ASSERT_TRUE(tapOnScreen("goodsChangeIKnow"));
    EXPECT_TRUE(closed(outcome)) << "the dialog's button takes the tap";
    EXPECT_EQ(OverlayManager::instance().count(), 1) << "the panel stays";

    // An overlay opened over the dialog: above it.
    auto second = std::make_shared<EntryOutcome>();
    CartDialogsDialogs::ChangedGoodsInputs again;
    runVoidEntry(DialogUtils::open(CartDialogsDialogs::changedGoods, std::move(again)), second);
    ASSERT_TRUE(showsNow("goodsInfoChangeListDialog"));
    auto permission = std::make_shared<EntryOutcome>();
    runEntry(StaffPermissionDialogUtils::showStaffPermissionView(QStringLiteral("orderCreate"), QStringLiteral("授权")),
             permission);
    ASSERT_TRUE(showsNow("staffPermissionView"));
    QQuickItem *permissionHost = hostOf(harness->find(QStringLiteral("staffPermissionView")), QStringLiteral("overlay:"));
    ASSERT_NE(permissionHost, nullptr);
    EXPECT_GT(permissionHost->z(), hostOf(topDialogCard(), QStringLiteral("dialog:"))->z());
    OverlayManager::instance().closeAll();
    ASSERT_TRUE(closed(permission));
    AppNavigator::instance().pop();
    ASSERT_TRUE(closed(second));

    // A page that comes while the panel is open (the title bar's order records, tapped) closes it
    // first: the panel belongs to the ordering page, and its confirm would still edit that page's
    // cart.
    ASSERT_TRUE(tapOnScreen("remarkButton"));
    ASSERT_TRUE(harness->waitFor([] { return OverlayManager::instance().count() == 1; }));
    ASSERT_TRUE(tapOnScreen("titleBarButton_orders"));
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/orderDetailMain"); }));
    EXPECT_EQ(OverlayManager::instance().count(), 0);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(harness->find(QStringLiteral("overlayFrame")), nullptr) << "no panel drawn over the order records";
    OverlayManager::instance().closeAll();
}

} // namespace dialogs_on_top_flow_test

