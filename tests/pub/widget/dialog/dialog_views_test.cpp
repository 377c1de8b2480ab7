#include "dialog_test_support.h"

#include "fake_clock.h"
#include "intl/messages_controller.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/dialog/request_loading.h"
#include "net/net_ui_hooks.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/app_toast.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const QUrl stageUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
const QUrl myApp(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"));

QString visibleText(QmlHarness &h, const char *name)
{
    QQuickItem *item = h.find(QString::fromLatin1(name));
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

bool isShown(QmlHarness &h, const char *name)
{
    QQuickItem *item = h.find(QString::fromLatin1(name));
    return item && item->isVisible();
}

// A tap on the barrier (or mask) named `name`, near the window's top-left corner: its centre lies
// under the centred card, which keeps taps from the barrier. False when the barrier is not shown.
bool tapOutside(QmlHarness &h, const char *name)
{
    QQuickItem *barrier = h.find(QString::fromLatin1(name));
    if (!barrier || !barrier->isVisible() || barrier->width() < 16 || barrier->height() < 16)
        return false;
    const QPointF corner = barrier->mapToScene(QPointF(8, 8));
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    h.processEvents();
    return true;
}

// The picture of one item of the window.
QImage crop(QmlHarness &h, QQuickItem *item)
{
    const QImage window = h.grab();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return window.copy(box.toAlignedRect());
}

// Each dialog picture is compared with its reference under tests/data/dialog; 1 % of the pixels
// may differ by default.
void expectLooksLike(const QImage &image, const QString &name, double tolerance = 0.01)
{
    EXPECT_TRUE(Screenshot::compare(image, QStringLiteral("dialog/") + name + QStringLiteral(".png"), tolerance));
}

class DialogViewTest : public DialogFixture {
protected:
    void load(QSize size = QSize(1080, 608))
    {
        harness.setWindowSize(size);
        ASSERT_TRUE(harness.load(stageUrl)) << harness.lastErrors().join('\n').toStdString();
        harness.processEvents();
    }
    QmlHarness harness;
};
} // namespace

// A tap on a dialog's card that only a tap handler watches reaches that card, not the page's tap
// handlers behind the barrier (an accepted press still passes them by otherwise).
TEST_F(DialogViewTest, aTapOnTheDialogNeverTapsThePageBehind)
{
    load();
    harness.rootObject()->setProperty(
        "pageSource", QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/TapCountingPage.qml")));
    harness.processEvents();
    QQuickItem *page = harness.find(QStringLiteral("tapCountingPage"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness.click(page));
    ASSERT_EQ(page->property("taps").toInt(), 1) << "the page's own tap is not seen";

    const int dialog = AppNavigator::instance().showDialog(
        QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/TapCardDialog.qml")));
    harness.processEvents();
    QQuickItem *card = harness.find(QStringLiteral("tapCard"));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(harness.click(card));
    EXPECT_EQ(card->property("taps").toInt(), 1);
    ASSERT_TRUE(tapOutside(harness, "dialogBarrier"));
    EXPECT_EQ(page->property("taps").toInt(), 1) << "a tap on the dialog tapped the page behind it";
    AppNavigator::instance().closeDialog(dialog);
    flush();
    harness.rootObject()->setProperty("pageSource", QUrl());
}

TEST_F(DialogViewTest, cancelDialogButtonsGiveTheirResultsThroughTheView)
{
    load();
    Captured<bool> result;
    capture(DialogUtils::showCancelDialog("确认取消?", "确定", "提示"), &result);
    harness.processEvents();
    EXPECT_EQ(visibleText(harness, "cancelDialogTitle"), QStringLiteral("提示"));
    EXPECT_EQ(harness.find("cancelDialogCancel")->property("text").toString(), QStringLiteral("取消"));
    // A tap on the barrier does not close it.
    ASSERT_TRUE(tapOutside(harness, "dialogBarrier"));
    EXPECT_FALSE(result.done);
    ASSERT_TRUE(harness.click("cancelDialogConfirm"));
    flush();
    harness.processEvents();
    ASSERT_TRUE(result.done);
    EXPECT_TRUE(*result.value);
    EXPECT_EQ(nav().depth(), 2);
    EXPECT_EQ(harness.find("cancelDialog"), nullptr);
}

TEST_F(DialogViewTest, alertShowsOneOrTwoButtonsAndItsTitleEmphasised)
{
    load();
    DialogUtils::AlertOptions options;
    options.title = QStringLiteral("标题");
    DialogUtils::showAlertDialog("内容", [](const DialogHandle &h) { h.close(true); }, options);
    harness.processEvents();
    QQuickItem *title = harness.find("alertTitle");
    QQuickItem *content = harness.find("alertContent");
    ASSERT_TRUE(title && content);
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->property("font").value<QFont>().bold());
    EXPECT_FALSE(content->property("font").value<QFont>().bold());
    EXPECT_TRUE(isShown(harness, "alertCancel"));
    ASSERT_TRUE(harness.click("alertCancel"));
    flush();
    harness.processEvents();
    EXPECT_EQ(harness.find("alertDialog"), nullptr);

    DialogUtils::AlertOptions single;
    single.single = true;
    DialogUtils::showAlertDialog("内容", [](const DialogHandle &h) { h.close(true); }, single);
    harness.processEvents();
    EXPECT_FALSE(isShown(harness, "alertCancel"));
    EXPECT_FALSE(isShown(harness, "alertTitle"));
    EXPECT_TRUE(harness.find("alertContent")->property("font").value<QFont>().bold());
}

TEST_F(DialogViewTest, customTextDialogCutsAt300AndConfirmsTheText)
{
    load();
    Captured<std::optional<QString>> result;
    capture(DialogUtils::showCustomTextDialog("hello world!"), &result);
    harness.processEvents();
    QQuickItem *field = harness.find("customTextField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("hello world!"));
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(visibleText(harness, "customTextCounter"), QStringLiteral("12/300"));
    field->setProperty("text", QString(350, QLatin1Char('x')));
    harness.processEvents();
    EXPECT_EQ(field->property("text").toString().size(), 300);
    field->setProperty("text", QStringLiteral("ticket"));
    harness.processEvents();
    // The two bottom halves follow the card's rounded corners.
    expectLooksLike(crop(harness, harness.find("dialogFrame")), "custom_text_1080");
    ASSERT_TRUE(harness.click("customTextConfirm"));
    harness.waitFor([&] { return result.done; });
    ASSERT_TRUE(result.done);
    EXPECT_EQ(*result.value, std::optional<QString>("ticket"));

    Captured<std::optional<QString>> cancelled;
    capture(DialogUtils::showCustomTextDialog("x"), &cancelled);
    harness.processEvents();
    ASSERT_TRUE(harness.click("customTextCancel"));
    harness.waitFor([&] { return cancelled.done; });
    EXPECT_EQ(*cancelled.value, std::nullopt);
}

TEST_F(DialogViewTest, scanFailureShowsTheReasonAfterAColonAndItsMaskCloses)
{
    load();
    bool done = false;
    captureVoid(DialogUtils::showScanCodeFailDialog("券码已使用"), &done);
    harness.processEvents();
    EXPECT_EQ(visibleText(harness, "scanCodeFailReason"), QStringLiteral("失败原因:券码已使用"));
    ASSERT_TRUE(harness.click("scanCodeFailButton"));
    flush();
    EXPECT_TRUE(done);

    bool second = false;
    captureVoid(DialogUtils::showScanCodeFailDialog("x"), &second);
    harness.processEvents();
    ASSERT_TRUE(tapOutside(harness, "overlayMask"));
    harness.waitFor([&] { return second; });
    EXPECT_TRUE(second);
}

TEST_F(DialogViewTest, thePickerSheetStandsAtTheGivenHourAndATapOutsideDoesNotCloseIt)
{
    load();
    QStringList picked;
    bool done = false;
    captureVoid(DialogUtils::showAlertPickerView("13:00:00", [&](QString h) { picked << h; }), &done);
    harness.processEvents();
    QQuickItem *wheel = harness.find("alertPickerWheel");
    ASSERT_NE(wheel, nullptr);
    // The sheet slides up until it stands on the bottom edge.
    QQuickItem *sheet = harness.find("dialogFrame");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(harness.waitFor([&] { return std::abs(sheet->y() + sheet->height() - 608) < 0.5; }));
    EXPECT_GT(sheet->height(), wheel->height());
    EXPECT_EQ(wheel->property("currentIndex").toInt(), 13);
    ASSERT_TRUE(tapOutside(harness, "dialogBarrier"));
    EXPECT_FALSE(done);
    ASSERT_TRUE(harness.click("alertPickerConfirm"));
    flush();
    EXPECT_TRUE(done);
    EXPECT_EQ(picked, QStringList{"13:00:00"});
}

TEST_F(DialogViewTest, aPendingEntryOpensAMinimalDialogWithItsTitle)
{
    load();
    bool done = false;
    // A waiting kind whose view is not in the program: every dialog has its view now, so this one
    // names a view that is not there.
    const DialogKind<NoDialogInputs, void> missing{QStringLiteral("showSampleMissing"), QStringLiteral("NotLandedDialog"),
                                                   {.mechanism = DialogMechanism::contextDialog, .tapOutsideCloses = true}};
    NoDialogInputs inputs;
    captureVoid(DialogUtils::open(missing, std::move(inputs)), &done);
    harness.processEvents();
    EXPECT_EQ(visibleText(harness, "pendingDialogTitle"), QStringLiteral("NotLandedDialog"));
    ASSERT_TRUE(harness.click("pendingDialogClose"));
    flush();
    EXPECT_TRUE(done);
}

TEST_F(DialogViewTest, toastsAreCentredAndFadeAway)
{
    FakeClock clock;
    load();
    AppToast::showToastCenter("已保存");
    QQuickItem *toast = harness.find("toast");
    ASSERT_NE(toast, nullptr);
    harness.waitFor([&] { return toast->isVisible(); });
    EXPECT_EQ(visibleText(harness, "toastText"), QStringLiteral("已保存"));
    const qreal centreY = toast->y() + toast->height() / 2;
    EXPECT_NEAR(centreY, 304, 1);
    clock.advance(2000);
    harness.waitFor([&] { return !toast->isVisible(); });
    EXPECT_FALSE(toast->isVisible());
}

TEST_F(DialogViewTest, theRootViewDrawsTheDialogsAndRunsTheSpinner)
{
    FakeClock clock;
    QmlHarness app;
    ASSERT_TRUE(app.load(myApp)) << app.lastErrors().join('\n').toStdString();
    clock.advance(800);
    app.processEvents();
    Captured<bool> result;
    capture(DialogUtils::showCancelDialog("m", "ok", "t"), &result);
    app.processEvents();
    ASSERT_TRUE(app.click("cancelDialogConfirm"));
    flush();
    ASSERT_TRUE(result.done);
    EXPECT_TRUE(*result.value);

    // The request pipeline's spinner draws through the root view once it is up.
    const int handle = NetUiHooks::instance().showLoading(true);
    EXPECT_GT(handle, 0);
    app.processEvents();
    EXPECT_TRUE(isShown(app, "requestLoadingSpinner"));
    NetUiHooks::instance().hideLoading(handle);
    flush();
    app.processEvents();
    EXPECT_EQ(app.find("requestLoadingSpinner"), nullptr);
}

// ---- Reference screenshots at 1080 and 1920 wide ----

class DialogScreenshotTest : public DialogViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(DialogScreenshotTest, alertTipAndLoadingLookLikeTheirReferences)
{
    const int width = GetParam();
    load(QSize(width, width * 608 / 1080));
    const QString suffix = QString::number(width);

    DialogUtils::AlertOptions options;
    options.title = QStringLiteral("温馨提示");
    DialogUtils::showAlertDialog("确定要退出登录吗？", [](const DialogHandle &h) { h.close(true); }, options);
    harness.processEvents();
    // Design units scale with the window: the alert is 420 units wide.
    EXPECT_NEAR(harness.find("dialogFrame")->width(), 420.0 * width / 1080, 1);
    expectLooksLike(crop(harness, harness.find("dialogFrame")), "alert_" + suffix);
    nav().pop();
    flush();
    harness.processEvents();

    DialogUtils::showTipsDialog(nullptr, [](bool) {}, "打印机未连接，请检查打印机", "我知道了", QStringLiteral("提示"));
    harness.processEvents();
    expectLooksLike(crop(harness, harness.find("dialogFrame")), "tip_" + suffix);
    nav().pop();
    flush();
    harness.processEvents();

    RequestLoading::showLoading();
    harness.processEvents();
    QQuickItem *spinner = harness.find("requestLoading");
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(int(spinner->width()), RequestLoading::widthFor(width));
    // The spinner turns: the whole window is compared, with room for its frame.
    expectLooksLike(harness.grab(), "loading_" + suffix, 0.02);
    RequestLoading::hideLoading();
}

INSTANTIATE_TEST_SUITE_P(Widths, DialogScreenshotTest, ::testing::Values(1080, 1920));

// The dialogs that carry pictures (status picture, banner, notice picture, close marks), on a
// 1920 x 1080 screen in each complete language: dialog/<dialog>_<language>.png.
class DialogPictureScreenshotTest : public DialogViewTest,
                                    public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(DialogPictureScreenshotTest, pictureDialogsLookLikeTheirReferences)
{
    const auto [language, country] = GetParam();
    MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
    MessagesController::instance().addEngine(&harness.engine());
    load(QSize(1920, 1080));
    const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(language), QString::fromLatin1(country));

    DialogUtils::showCustomAlertDialog(Messages::text("insufficientBalanceWouldYouLikeToRecharge"),
                                       "assets/images/balance_Insufficient_icon.png",
                                       [](const DialogHandle &h) { h.close(); }, Messages::text("determine"),
                                       Messages::text("synchronizeData"));
    harness.processEvents();
    EXPECT_TRUE(isShown(harness, "customAlertImage"));
    expectLooksLike(harness.grab(), "custom_alert" + suffix);
    nav().pop();
    flush();

    DialogUtils::NewAlertOptions single;
    single.singleButton = true;
    DialogUtils::showNewAlertControllerDialog([] {}, Messages::text("synchronizingServerData"), single);
    harness.processEvents();
    ASSERT_TRUE(harness.settleScene());
    expectLooksLike(harness.grab(), "new_alert" + suffix);
    nav().pop();
    flush();

    bool closed = false;
    captureVoid(DialogUtils::showSynchronousElemAlertDialog(Messages::text("synchronizingServerData"),
                                                            Messages::text("synchronizeData")),
                &closed);
    harness.processEvents();
    expectLooksLike(harness.grab(), "synchronous" + suffix);
    ASSERT_TRUE(harness.click("synchronousClose"));
    flush();
    EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogPictureScreenshotTest,
                         ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

// Every view of the facade draws without a warning and its buttons reach their actions.
TEST_F(DialogViewTest, everyFacadeViewDrawsAndItsButtonsWork)
{
    load();
    QStringList ran;
    DialogUtils::showIKnowAlertDialog("知道了吗", [&](const DialogHandle &h) { ran << "iknow"; h.close(); }, "我知道了");
    harness.processEvents();
    // Everything stands inside its card.
    const auto insideOf = [](QQuickItem *item, QQuickItem *card) {
        const QRectF box = item->mapRectToItem(card, QRectF(0, 0, item->width(), item->height()));
        return box.top() >= 0 && box.bottom() <= card->height() + 0.5;
    };
    EXPECT_TRUE(harness.waitFor(
        [&] { return insideOf(harness.find("alertControllerButton"), harness.find("alertControllerDialog")); }));
    ASSERT_TRUE(harness.click("alertControllerButton"));
    flush();

    DialogUtils::showCustomAlertDialog("余额不足", "assets/images/balance_Insufficient_icon.png",
                                       [&](const DialogHandle &h) { ran << "custom"; h.close(); }, "去充值", "提示");
    harness.processEvents();
    ASSERT_TRUE(harness.click("customAlertConfirm"));
    flush();

    DialogUtils::NewAlertOptions single;
    single.singleButton = true;
    DialogUtils::showNewAlertControllerDialog([&] { ran << "new"; }, "已更新", single);
    harness.processEvents();
    EXPECT_FALSE(isShown(harness, "newAlertCancel"));
    EXPECT_FALSE(isShown(harness, "newAlertDetail"));
    // Once laid out, the message fits its text area (it scrolls only when it is too long for the
    // screen).
    QQuickItem *textArea = harness.find("newAlertTextArea");
    QQuickItem *message = harness.find("newAlertMessage");
    EXPECT_TRUE(harness.waitFor([&] { return textArea->height() + 0.5 >= message->height(); }))
        << textArea->height() << " < " << message->height();
    ASSERT_TRUE(harness.click("newAlertConfirm"));
    flush();

    DialogUtils::showSampleAlertDialog("删除吗", std::nullopt, [&] { ran << "sample"; }, std::nullopt, QStringLiteral("标题"));
    harness.processEvents();
    ASSERT_TRUE(harness.click("simpleAlertConfirm"));
    flush();

    DialogUtils::showOverlayAlertDialog("确认?", [&] { ran << "overlay"; }, nullptr);
    harness.processEvents();
    ASSERT_TRUE(harness.click("simpleAlertConfirm"));
    flush();

    Captured<std::optional<bool>> scanPay;
    capture(DialogUtils::showCancelScanPayAlertDialog("scan_pay_tips1"), &scanPay);
    harness.processEvents();
    ASSERT_TRUE(harness.click("scanPayWait"));
    flush();
    EXPECT_EQ(*scanPay.value, std::optional<bool>(false));

    bool synced = false;
    captureVoid(DialogUtils::showSynchronousElemAlertDialog("tips_synchronized_data", "同步"), &synced);
    harness.processEvents();
    EXPECT_EQ(harness.find("synchronousDone")->property("text").toString(), QStringLiteral("关闭"));
    ASSERT_TRUE(harness.click("synchronousDone"));
    flush();
    EXPECT_TRUE(synced);
    // The notice is the one facade dialog that a tap outside closes.
    bool tappedAway = false;
    captureVoid(DialogUtils::showSynchronousElemAlertDialog("tips_last_data_synchronization", "同步"), &tappedAway);
    harness.processEvents();
    ASSERT_TRUE(tapOutside(harness, "dialogBarrier"));
    flush();
    EXPECT_TRUE(tappedAway);

    DialogUtils::showDeleteOrderDialog(0);
    harness.processEvents();
    ASSERT_TRUE(harness.click("deleteOrderCancel"));
    flush();

    DialogHandle notice = DialogUtils::showSubmitOrderAbnormalTipDialog("商品已变更", false);
    harness.processEvents();
    ASSERT_TRUE(harness.click("submitOrderAbnormalButton"));
    flush();
    EXPECT_FALSE(notice.isOpen());

    DialogHandle loading;
    DialogUtils::showLoadingDialog("加载中", false, &loading);
    harness.processEvents();
    EXPECT_EQ(visibleText(harness, "loadingDialogText"), QStringLiteral("加载中"));
    ASSERT_TRUE(tapOutside(harness, "dialogBarrier"));
    EXPECT_TRUE(loading.isOpen());
    loading.close();
    flush();

    EXPECT_EQ(ran, (QStringList{"iknow", "custom", "new", "sample", "overlay"}));
    EXPECT_EQ(nav().depth(), 2);
    EXPECT_EQ(overlays().count(), 0);
}

TEST(ClassicGeneralDialogWidgetQml, staysOpenAfterAButtonUnlessTheActionClosesIt)
{
    QmlHarness h;
    ASSERT_TRUE(h.loadData(R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    property int positives: 0
    property int negatives: 0
    ClassicGeneralDialogWidget {
        anchors.centerIn: parent
        title: "蓝牙未开启"
        content: "请打开蓝牙"
        negativeLabel: "取消"
        positiveLabel: "去开启"
        onPositive: parent.positives++
        onNegative: parent.negatives++
    }
})")) << h.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(h.click("generalDialogPositive"));
    ASSERT_TRUE(h.click("generalDialogNegative"));
    EXPECT_EQ(h.rootObject()->property("positives").toInt(), 1);
    EXPECT_EQ(h.rootObject()->property("negatives").toInt(), 1);
    EXPECT_TRUE(h.find("classicGeneralDialog")->isVisible());
}

