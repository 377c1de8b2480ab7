/*
 * Checks how a refund reason is chosen and handed on, first on the state and action objects alone,
 * then through the QML dialogs bound to them. The two objects work as a pair: chips and typing
 * change the state, and triggering "determine" either passes the chosen reason to the callback or,
 * when there is none, raises a toast. The view tests lend the same objects to QML as context
 * properties, so clicks on the dialog can be checked on the C++ side. The last test compares
 * pictures of both dialogs in two languages.
 */
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/refund_reason_state.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QList<ShopRemarks> refundPresets(std::initializer_list<const char *> titles)
{
    QList<ShopRemarks> out;
    for (const char *t : titles) {
        ShopRemarks r;
        // A null title leaves remark untouched instead of assigning a null string, which gives the
        // tests a preset without text.
        if (t)
            r.remark = QString::fromUtf8(t);
        out << r;
    }
    return out;
}

// Which chips are selected, as "10" for the first of two.
QString selectedChips(const RefundReasonState &state)
{
    // One character per reason in list order, so the length checks the number of chips too: "00"
    // means two chips with neither selected.
    QString out;
    for (const DiscountsReason &r : state.reasons())
        out += r.isSelect ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

struct RefundParts {
    std::unique_ptr<DialogActions> actions;
    std::unique_ptr<RefundReasonState> state;
};

// Takes ownership of the raw pointers the factory returns. The callback keeps the confirmed
// pointer, so that list has to outlive the parts; the tests declare it first.
RefundParts makeRefundParts(QStringList *confirmed, const QList<ShopRemarks> &presets)
{
    // Appending makes the list count confirmations as well as hold their reasons: a second
    // accepted trigger would show as a second entry.
    auto parts = PayDialogUtils::makeRefundConfirmParts([confirmed](QString r) { *confirmed << r; }, QStringLiteral("1250"),
                                                        QStringLiteral("WeChat Pay"), presets);
    return {std::unique_ptr<DialogActions>(parts.actions), std::unique_ptr<RefundReasonState>(parts.reasonState)};
}

} // namespace

TEST(RefundReasonTest, theFirstPresetIsChosenTypingSelectsItsChipAndTappingItAgainClearsTheReason)
{
    RecordingToastPresenter toasts;
    QStringList confirmed;
    RefundParts parts = makeRefundParts(&confirmed, refundPresets({"Wrong dish", "Guest left"}));
    RefundReasonState &state = *parts.state;
    EXPECT_EQ(state.chosenReason(), "Wrong dish");
    EXPECT_EQ(selectedChips(state), "10");

    // The spaces are trimmed before the text is compared, so this equals the second preset and the
    // selection moves from chip 0 to chip 1.
    state.typeReason(QStringLiteral("  Guest left "));
    EXPECT_EQ(state.chosenReason(), "Guest left");
    EXPECT_EQ(selectedChips(state), "01");

    state.tapChip(1);
    EXPECT_EQ(state.chosenReason(), "");
    EXPECT_EQ(selectedChips(state), "00");
    // With an empty reason the callback is not run; the comparison below demands exactly one
    // toast.
    parts.actions->trigger(QStringLiteral("determine"));
    EXPECT_TRUE(confirmed.isEmpty());
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("scan_pay_refund_reason"))});

    // One letter more than a preset: no chip, the typed text is the reason.
    state.typeReason(QStringLiteral("Guest left!"));
    EXPECT_EQ(selectedChips(state), "00");
    state.tapChip(0);
    EXPECT_EQ(selectedChips(state), "10");
    EXPECT_EQ(state.chosenReason(), "Wrong dish");
    parts.actions->trigger(QStringLiteral("determine"));
    EXPECT_EQ(confirmed, QStringList{"Wrong dish"});
}

TEST(RefundReasonTest, anEmptyPresetReadsDashesAndWithoutPresetsTheCashierMustType)
{
    RecordingToastPresenter toasts;
    QStringList confirmed;
    // The preset without text becomes "--", and as the first one it is also preselected, so the
    // dashes count as a chosen reason.
    RefundParts dashed = makeRefundParts(&confirmed, refundPresets({nullptr, "B"}));
    EXPECT_EQ(dashed.state->reasons().first().title, "--");
    EXPECT_EQ(dashed.state->chosenReason(), "--");

    // Both sets of parts write to the same list; it is still empty here because the dashed one was
    // never triggered.
    RefundParts none = makeRefundParts(&confirmed, {});
    EXPECT_TRUE(none.state->reasons().isEmpty());
    none.actions->trigger(QStringLiteral("determine"));
    EXPECT_TRUE(confirmed.isEmpty());
    none.state->typeReason(QStringLiteral(" cold soup "));
    none.actions->trigger(QStringLiteral("determine"));
    EXPECT_EQ(confirmed, QStringList{"cold soup"});
}

TEST(RefundDialogViewTest, chipsAndButtonsOfTheViewDriveTheReason)
{
    RecordingToastPresenter toasts;
    QStringList confirmed;
    RefundParts parts = makeRefundParts(&confirmed, refundPresets({"Wrong dish", "Guest left"}));
    QmlHarness harness;
    // The harness only borrows these pointers. It is declared after the parts and so destroyed
    // before them, which keeps the objects alive as long as the QML bound to them.
    harness.setContextProperty(QStringLiteral("refundActions"), parts.actions.get());
    harness.setContextProperty(QStringLiteral("refundState"), parts.state.get());
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.SellingCore
Item {
    width: 1080; height: 608
    RefundDialog2 {
        anchors.centerIn: parent
        width: implicitWidth; height: implicitHeight
        actions: refundActions
        reasonState: refundState
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.click(QStringLiteral("refundReasonChip1")));
    EXPECT_EQ(parts.state->chosenReason(), "Guest left");
    // The second click on the same chip clears the reason, so the next click on the confirm button
    // is refused.
    ASSERT_TRUE(harness.click(QStringLiteral("refundReasonChip1")));
    ASSERT_TRUE(harness.click(QStringLiteral("refundDetermine")));
    EXPECT_TRUE(confirmed.isEmpty());
    EXPECT_TRUE(toasts.messages().contains(Messages::text(QStringLiteral("scan_pay_refund_reason"))));
    ASSERT_TRUE(harness.click(QStringLiteral("refundReasonChip0")));
    ASSERT_TRUE(harness.click(QStringLiteral("refundDetermine")));
    EXPECT_EQ(confirmed, QStringList{"Wrong dish"});
    // The currency symbol and the shop's money text of 1250 fen.
    const QString amount = harness.find(QStringLiteral("refundAmount"))->property("text").toString();
    EXPECT_EQ(amount, PayDialogUtils::amountText(QStringLiteral("1250")));
    // 1250 fen are 12.50 yuan; comparing only the start accepts both "12.5" and "12.50".
    EXPECT_TRUE(amount.startsWith(QStringLiteral("￥12.5"))) << amount.toStdString();
}

// Both refund dialogs on a 1920 x 1080 screen in zh_CN and en_US: pay/refund_<dialog>_<lang>.png.
TEST(RefundDialogViewTest, bothDialogsLookLikeTheirReferences)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // Applied before the actions and views are made, so that texts looked up from here on are
        // in this language.
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        QStringList confirmed;
        RefundParts parts = makeRefundParts(&confirmed, refundPresets({"上错菜 Wrong dish", "客人离开 Guest left", "重复支付"}));
        std::unique_ptr<DialogActions> result(
            PayDialogUtils::makeRefundResultActions(QStringLiteral("1250"), QStringLiteral("WeChat Pay")));
        for (const char *view : {"RefundDialog2", "RefundSuccessDialog"}) {
            // Each view gets its own engine, which is why the message controller has to be given
            // the engine again before the QML is loaded.
            QmlHarness harness;
            MessagesController::instance().addEngine(&harness.engine());
            harness.setWindowSize({1920, 1080});
            ScreenScale::instance().setWindowWidth(1920);
            harness.setContextProperty(QStringLiteral("refundActions"),
                                       QString::fromLatin1(view) == QLatin1String("RefundDialog2") ? parts.actions.get()
                                                                                                  : result.get());
            harness.setContextProperty(QStringLiteral("refundState"), parts.state.get());
            // %1 is the dialog type and %2 an extra property line. Only RefundDialog2 binds
            // reasonState; for the other dialog %2 becomes empty.
            const QString qml = QStringLiteral(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.SellingCore
Rectangle {
    color: "#A8000000"
    %1 {
        anchors.centerIn: parent
        width: implicitWidth; height: implicitHeight
        actions: refundActions
        %2
    }
}
)qml").arg(QString::fromLatin1(view),
           QString::fromLatin1(view) == QLatin1String("RefundDialog2") ? QStringLiteral("reasonState: refundState")
                                                                      : QString());
            ASSERT_TRUE(harness.loadData(qml.toUtf8())) << harness.lastErrors().join('\n').toStdString();
            ASSERT_TRUE(harness.settleScene());
            // For the first turn this gives pay/RefundDialog2_zh_CN.png.
            const QString name = QStringLiteral("pay/%1_%2_%3.png")
                                     .arg(QString::fromLatin1(view), QString::fromLatin1(language), QString::fromLatin1(country));
            // EXPECT rather than ASSERT, so one differing picture does not keep the remaining ones
            // from being compared.
            EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.005));
        }
    }
}
