// The bill rows, pay-method tiles, discount and give panels, the held-order panel and the two
// halves every checkout's paying view shares (the bill detail and the pay-type column) drawn
// offscreen at 1920 x 1080, driven by taps; any QML warning fails a test. References in zh_CN and
// en_US under tests/data/module/checkout_rows/; the shared halves fit their texts in every language.

#include "checkout_rows_fixture.h"

#include "module/checkout_rows/bill_detail_state.h"
#include "module/checkout_rows/options_receipt_state.h"
#include "module/checkout_rows/pay_type_tiles.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/res/theme.h"
#include "net/local/sp_manager.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "temp_home.h"
#include "text_fit.h"

#include <QQuickItem>
#include <QTest>
#include "shared_process.h"

namespace checkout_rows_view_test {

// A checkout's bill as the bill detail reads it: the figures, the payments and the deposits it
// reports, and the taps it is handed (counted).
class StandInBill final : public BillDetailState {
    Q_OBJECT
    Q_PROPERTY(bool invoiceShown READ invoiceShown NOTIFY changed)
    Q_PROPERTY(bool invoiceChecked READ invoiceChecked NOTIFY changed)
    Q_PROPERTY(QVariantList payRows READ payRows NOTIFY changed)
    Q_PROPERTY(QVariantList depositRows READ depositRows NOTIFY changed)
public:
    // These are plain fields that notify nobody. A test fills them before the view is loaded, or
    // emits changed() afterwards so that the bindings read them again.
    Figures figures;
    QList<PayRowsInfo> payments;
    QList<TessaryDepositList> deposits;
    // A single counter for all handlers below: it tells that a tap arrived, not which one.
    int taps = 0;

    bool invoiceShown() const { return true; }
    bool invoiceChecked() const { return false; }
    // The pointer to member tells payRowsOf which field of a payment holds its status, on which
    // the choice between a paid and a pending row rests.
    QVariantList payRows() const { return payRowsOf(payments, &PayRowsInfo::payStatus); }
    QVariantList depositRows() const { return depositRowsOf(deposits); }
    Q_INVOKABLE QVariant payRowAt(int index) { return payRowPointer(payments, index); }
    Q_INVOKABLE void invoiceTapped() { ++taps; }
    Q_INVOKABLE void wipeTapped(QObject *, QPointF) { ++taps; }
    Q_INVOKABLE void revokePayment(int) { ++taps; }
    Q_INVOKABLE void queryPayment(int) { ++taps; }
    Q_INVOKABLE void revokeDeposit(int) { ++taps; }
    // Finishes without suspending, so a caller that awaits it is not held up. The co_return is
    // what makes the function a coroutine.
    QCoro::Task<> revokeDiscountTask(int) override
    {
        ++taps;
        co_return;
    }
    QCoro::Task<> settleTask() override
    {
        ++taps;
        co_return;
    }

protected:
    Figures billFigures() const override { return figures; }
    // The new state is stored first and then announced, so the bindings that changed() wakes
    // already read the new value.
    void setBillDiscountsOpen(bool open) override
    {
        figures.discountsOpen = open;
        Q_EMIT changed();
    }
    void setBillPrint(bool on) override { figures.printOn = on; }
};

// A checkout's pay-type column as the view reads it: a member, the whole-order entries with the
// rate discount chosen, four activities (folded to three) with one chosen, and the shop's methods.
// The texts are read again in the language in force (refresh()), as a checkout does on a change.
class StandInPayTypes final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasMember READ hasMember NOTIFY changed)
    Q_PROPERTY(QString memberLevelName READ memberLevelName NOTIFY changed)
    Q_PROPERTY(QString memberLineText READ memberLineText NOTIFY changed)
    Q_PROPERTY(QString memberBalanceText READ memberBalanceText NOTIFY changed)
    Q_PROPERTY(QString memberCouponText READ memberCouponText NOTIFY changed)
    Q_PROPERTY(QVariantList discountEntries READ discountEntries NOTIFY changed)
    Q_PROPERTY(QVariantList activityTiles READ activityTiles NOTIFY changed)
    Q_PROPERTY(QString activityToggleKey READ activityToggleKey NOTIFY changed)
    Q_PROPERTY(QVariantList payMethods MEMBER payMethods NOTIFY changed)
public:
    // Filled by the test before loading. The getters below compute their texts from these fields
    // on each read, so a later change shows only after refresh().
    MemberInfo member;
    OrderDiscount discount;
    QList<CashierActListEntityData> activities;
    QString chosenActivity;
    // Exposed through MEMBER, so QML reads the field directly. Assigning it from C++ does not emit
    // changed().
    QVariantList payMethods;
    // A log rather than a counter: each handler adds its name, some with the argument they got, so
    // one comparison checks which taps arrived and in what order.
    QStringList tapped;

    bool hasMember() const { return true; }
    QString memberLevelName() const { return pay_type_tiles::memberLevelName(&member); }
    QString memberLineText() const { return pay_type_tiles::memberLineText(&member); }
    QString memberBalanceText() const { return pay_type_tiles::memberBalanceText(&member); }
    QString memberCouponText() const { return pay_type_tiles::memberCouponText(&member, 3); }
    QVariantList discountEntries() const { return pay_type_tiles::discountEntries(&discount); }
    // The false says that the list is folded. activityToggleKey() passes the same value, so the
    // tiles and the caption of the toggle agree; with four activities three are shown and the
    // toggle offers more.
    QVariantList activityTiles() const { return pay_type_tiles::activityTiles(activities, false, chosenActivity); }
    QString activityToggleKey() const { return pay_type_tiles::activityToggleKey(activities, false); }
    // The properties share one signal, so a single emit makes the view read all of them again.
    void refresh() { Q_EMIT changed(); }

    Q_INVOKABLE void memberLogoutTapped() { tapped << QStringLiteral("logout"); }
    Q_INVOKABLE void memberButtonTapped() { tapped << QStringLiteral("member"); }
    Q_INVOKABLE void discountEntryTapped(const QString &type) { tapped << QStringLiteral("discount ") + type; }
    Q_INVOKABLE void activityTapped(const QString &id) { tapped << QStringLiteral("activity ") + id; }
    // Only logs the tap. The list stays folded, since both activity getters pass a fixed state.
    Q_INVOKABLE void toggleExpand() { tapped << QStringLiteral("toggle"); }
    Q_INVOKABLE void payMethodTapped(int index) { tapped << QStringLiteral("method %1").arg(index); }

Q_SIGNALS:
    void changed();
};

namespace {

// The page that loadHarness() loads when it is given no QML of its own; the panel tests open their
// overlays on it.
const QUrl rowsStageUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));

// A bill with every row kind beside the tiles of every pay type, as a checkout screen lays them.
const QByteArray billQml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.CheckoutRows
Item {
    id: root
    width: 1920
    height: 1080
    property var memberRow
    property var pointsRow
    property var methods: []
    property bool memberShown: true
    property var lastAt: undefined
    property int plainActions: 0
    Rectangle { anchors.fill: parent; color: "#F5F6F7" }
    Rectangle {
        x: 40; y: 40
        width: bill.width + 48
        height: bill.height + 48
        color: "#FFFFFF"
        radius: 8
        Column {
            id: bill
            x: 24; y: 24
            width: ScreenScale.w(352)
            spacing: ScreenScale.w(8)
            BillDetailItem { width: bill.width; title: qsTrId("originalPrice"); amountText: "￥128.00" }
            BillDetailFavourableItem { width: bill.width; title: "满100减10"; amountText: "-￥10.00"; actionText: qsTrId("cheXiao") }
            BillDetailFavourableItem { width: bill.width; title: "会员价"; amountText: "-￥6.00" }
            BillFeeDetailItem { width: bill.width; title: qsTrId("packingFee"); amountText: "￥2.00" }
            BillDetailItem {
                objectName: "receivableRow"
                width: bill.width
                title: qsTrId("receivable")
                amountText: "￥114.00"
                actionText: qsTrId("eraseZero")
                onActionAt: (context, position) => root.lastAt = position
                onAction: root.plainActions++
            }
            BillDetailItem {
                objectName: "cashRow"
                width: bill.width
                title: "现金 Cash"
                amountText: "￥50.00"
                actionText: qsTrId("cheXiao")
                onAction: root.plainActions++
            }
            Loader {
                width: bill.width
                active: root.memberShown
                sourceComponent: Component {
                    BillDetailItem {
                        objectName: "memberRow"
                        title: "储值卡 Stored card"
                        payType: "6"
                        payRow: root.memberRow
                        actualAmount: 1200
                        giftAmount: 300
                        amountText: "￥15.00"
                        actionText: qsTrId("cheXiao")
                    }
                }
            }
            BillDetailItem { objectName: "pointsRow"; width: bill.width; title: "积分"; payType: "s"; payRow: root.pointsRow; amountText: "￥4.50" }
            BillDetailNonFinalStateItem { width: bill.width; title: "微信支付 WeChat"; amountText: "44.50"; actionText: qsTrId("cheXiao") }
        }
    }
    Grid {
        x: 800; y: 40
        columns: 5
        spacing: ScreenScale.w(12)
        Repeater {
            model: root.methods
            delegate: PayTypeItem {
                required property var modelData
                required property int index
                objectName: "tile" + index
                payTypeInfo: modelData
            }
        }
    }
}
)";

// The name is read as UTF-8 because the tests give Chinese names, while type and source are plain
// Latin-1 codes. Colour and source stay unset unless given, since the tile looks at whether they
// are there.
PayTypeInfo tileMethod(const char *type, const char *name, std::optional<QString> color = std::nullopt,
                       const char *source = nullptr)
{
    PayTypeInfo info;
    info.paymentType = QString::fromLatin1(type);
    info.paymentName = QString::fromUtf8(name);
    info.color = color;
    if (source)
        info.source = QString::fromLatin1(source);
    return info;
}

// One half of the counter's paying view in its place on the screen: the right panel below the
// title bar, 362 wide as the counter halves its 724, the cart's side left to the page colour.
const QByteArray halvesQml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.CheckoutRows
Item {
    id: root
    width: 1920
    height: 1080
    property QtObject bill: null
    property QtObject checkout: null
    property bool billShown: true
    Rectangle { anchors.fill: parent; color: "#F5F6F7" }
    Rectangle {
        objectName: "checkoutHalf"
        x: root.width - width
        y: ScreenScale.w(56)
        width: ScreenScale.w(362)
        height: root.height - y
        color: Theme.white
        CheckoutBillDetail {
            visible: root.billShown
            anchors.fill: parent
            bill: root.bill
        }
        CheckoutPayType {
            visible: !root.billShown
            anchors.fill: parent
            checkout: root.checkout
        }
    }
}
)";

// The amount is in fen. The status decides the row the bill draws: in the bill below, "2" is the
// payment already taken and "1" the one still waiting.
PayRowsInfo payment(const char *name, const char *type, qint64 amount, const char *status)
{
    PayRowsInfo row;
    row.paymentName = QString::fromUtf8(name);
    row.payType = QString::fromLatin1(type);
    row.amount = amount;
    row.payStatus = QString::fromLatin1(status);
    return row;
}

// Adds a QML window to the shared fixture. A test loads a page first, then opens a panel or looks
// items up by object name, and acts through taps. Helpers that use ASSERT return void because
// gtest requires it.
class CheckoutRowsViewTest : public CheckoutRowsTest {
protected:
    void SetUp() override
    {
        CheckoutRowsTest::SetUp();
        // Getting the settings store is asynchronous; waitFor() blocks until it is there, so no
        // view starts without it.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The dialog kit and the scale are told the same size that loadHarness() gives the window.
        // openPanel() computes its target from these numbers too, so the four places have to
        // change together.
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        ScreenScale::instance().setWindowWidth(1920);
    }
    void TearDown() override
    {
        // The order matters. Overlays close while their engine still lives, the events let the
        // closing finish, and only then are the warnings read, so that a warning raised by closing
        // a view also fails the test.
        OverlayManager::instance().closeAll();
        // There is no harness when a test has already reset it, as the one for the shared halves
        // does, or when the setup stopped early.
        if (harness) {
            harness->processEvents();
            for (const QString &w : harness->warnings())
                ADD_FAILURE() << w.toStdString();
            harness->takeWarnings();
        }
        // Objects handed to deleteLater() are destroyed here, while the engine still exists,
        // instead of being left until after the harness is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
        CheckoutRowsTest::TearDown();
    }
    void loadHarness(const QByteArray *qml)
    {
        // Given QML bytes it loads them, given null the stage page. The engine is registered with
        // the messages before loading, so the first bindings already find their texts and later
        // language changes reach this engine.
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        // Data from memory has no location of its own, so it gets a URL that relative names and
        // error messages can refer to.
        const bool loaded = qml ? harness->loadData(*qml, QUrl(QStringLiteral("qrc:/Cashier/checkout_rows_test.qml")))
                                : harness->load(rowsStageUrl);
        ASSERT_TRUE(loaded) << harness->lastErrors().join('\n').toStdString();
        // The stage puts the real toast overlay in; the recorder takes the toasts back.
        AppToast::setPresenter(&toasts);
        harness->processEvents();
    }
    // Opens a panel the way the counter's operation panel does: attached to the right of it.
    void openPanel(const char *view, QVariantMap properties = {})
    {
        // The overlay options attach the view to a target rectangle with a fully transparent mask,
        // so the page behind it stays visible in the pictures. The tag is the view's name, which
        // tests use later to ask whether the panel is still open.
        OverlayOptions options;
        options.attached = true;
        options.alignment = Qt::AlignRight | Qt::AlignVCenter;
        options.tag = QString::fromLatin1(view);
        options.passThrough = true;
        options.onlyOne = true;
        options.maskColor = QStringLiteral("#00000000");
        // The counter's measures are scaled by 1920 / 1080, about 1.78. The title bar's 56 become
        // about 99.6 and the right panel's 724 about 1287, so the target is the area left of that
        // panel: about 633 wide and 980 high, starting 99.6 from the top.
        options.target = QRectF(0, 56 * 1920.0 / 1080, 1920 - 724 * 1920.0 / 1080, 1080 - 56 * 1920.0 / 1080);
        // The id is kept for watchPanelResult(), which has to be called after this.
        panelId = OverlayManager::instance().show(DialogUtils::viewUrl(QString::fromLatin1(view)), properties, options);
        // The view's object name is its file name with a small first letter.
        QByteArray name(view);
        // So "OptionsReceipt" is looked up as "optionsReceipt". A view whose object name breaks
        // this pattern would never be found and the wait below would fail.
        name[0] = char(QChar::toLower(name[0]));
        ASSERT_TRUE(harness->waitFor([&] { return visible(name.constData()) != nullptr; })) << view;
    }
    QQuickItem *visible(const char *name) const
    {
        // Several items may bear the same object name, for instance the delegates of a list or a
        // part that is hidden at the moment. The first one that is visible and has a width is
        // taken; null means there is none.
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    void tap(const char *name)
    {
        // The item is looked up anew on each tap, because an earlier tap may have rebuilt the view
        // and destroyed the item found before.
        QQuickItem *item = visible(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(harness->click(item)) << name;
        harness->processEvents();
    }
    QString textOf(const char *name) const
    {
        QQuickItem *item = visible(name);
        // A marker instead of an empty text, so that an item that is not there cannot pass for one
        // that shows nothing.
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    QString textIn(QQuickItem *scope, const char *name) const
    {
        // Limits the search to what lies inside the scope, since each bill row and each tile has
        // children of the same names. The scope itself does not count as its own descendant, and
        // it must not be null.
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && scope->isAncestorOf(item))
                return item->property("text").toString();
        return QStringLiteral("<missing>");
    }
    void shots(const char *name)
    {
        // Compares the current scene in both languages with its reference picture;
        // shots("bill_rows") reads bill_rows_zh_CN.png and bill_rows_en_US.png. Both are EXPECTs,
        // so a difference in Chinese does not hide one in English.
        for (const auto &[lang, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
            MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
            harness->processEvents();
            // Events are processed before and after a short pause, because a language change sets
            // off layout work that is not all done in one pass.
            QTest::qWait(30);
            harness->processEvents();
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/checkout_rows/%1_%2_%3.png")
                                                .arg(QString::fromLatin1(name), QString::fromLatin1(lang),
                                                     QString::fromLatin1(country)),
                                            0.02))
                << name << " " << lang;
        }
        // Back to Chinese, since the tests go on after the pictures and compare with tr() and with
        // the shown texts.
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        harness->processEvents();
    }
    // Waits in the background for the open panel's result (kept in `result`).
    void watchPanelResult()
    {
        // Call this after openPanel(), as the id is copied now, and before the tap that closes the
        // panel. The lambda has no captures because a coroutine outlives its temporary closure;
        // the pointers lead to members of the fixture. The separate flag is needed since a panel
        // may close without a value, which would leave `result` empty just as if it were still
        // open.
        [](int id, std::optional<QVariant> *out, bool *done) -> QCoro::Task<> {
            *out = co_await OverlayManager::instance().waitForResult(id);
            *done = true;
        }(panelId, &result, &resultDone);
    }

    // Held by pointer so that each test chooses its page and the teardown can destroy the window
    // at a fixed point, before the base fixture is taken down.
    std::unique_ptr<QmlHarness> harness;
    TempHome home;
    int panelId = 0;
    std::optional<QVariant> result;
    bool resultDone = false;
};

} // namespace
} // namespace checkout_rows_view_test

using namespace checkout_rows_view_test;

TEST_F(CheckoutRowsViewTest, aBillWithEveryRowKindAndTilesOfEveryPayType)
{
    PayRowsInfo member;
    member.payType = QStringLiteral("6");
    PayRowsInfo points;
    points.payType = QStringLiteral("s");
    points.score = 450;
    QVariantList methods;
    // The position in this list is the number in the tile's object name: tile8 is the deposit,
    // tile11 the bank card, tile12 the method with a source, tile13 the readable colour and tile14
    // the one with a hash sign. Inserting an entry shifts the tiles checked below, so new ones
    // belong at the end.
    for (const PayTypeInfo &info :
         {tileMethod("1", "现金"), tileMethod("2", "扫码支付"), tileMethod("3", "会员支付"), tileMethod("5", "美团券"),
          tileMethod("6", "抖音券"), tileMethod("7", "快手券"), tileMethod("8", "挂账"), tileMethod("10", "EMS"),
          tileMethod("12", "订金"), tileMethod("13", "淘宝券"), tileMethod("14", "支付宝券"), tileMethod("4", "银行卡"),
          tileMethod("1", "员工餐", std::nullopt, "1"), tileMethod("2", "饭卡", QStringLiteral("05CDAA")),
          tileMethod("2", "礼品卡", QStringLiteral("#05CDAA"))})
        methods << QVariant::fromValue(info);
    loadHarness(&billQml);
    QObject *root = harness->rootObject();
    // The rows get pointers to the two records, as from a checkout. That is how the tap further
    // down can be checked on `member` itself.
    root->setProperty("memberRow", QVariant::fromValue(&member));
    root->setProperty("pointsRow", QVariant::fromValue(&points));
    root->setProperty("methods", methods);
    harness->processEvents();

    QQuickItem *memberRow = visible("memberRow");
    ASSERT_NE(memberRow, nullptr);
    EXPECT_EQ(textIn(memberRow, "billDetailCaption"), tr("member_balance"));
    QQuickItem *pointsRow = visible("pointsRow");
    // The row names 积分 as its title, but the caption is built from the score of its payment
    // record.
    EXPECT_EQ(textIn(pointsRow, "billDetailCaption"), tr("member_scroe").replace(QStringLiteral("%s"), QStringLiteral("450")));

    // The cash line's invisible arrow keeps its amount column where the member line has it.
    QQuickItem *cashRow = visible("cashRow");
    // The right edge of a row's amount in scene coordinates, so that rows at different places can
    // be compared. A row without an amount gives -1, which no drawn row has.
    auto amountX = [&](QQuickItem *row) {
        for (QQuickItem *item : harness->findAll(QStringLiteral("billDetailAmount")))
            if (row->isAncestorOf(item))
                return item->mapToScene(QPointF(item->width(), 0)).x();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(amountX(cashRow), amountX(memberRow));
    for (QQuickItem *arrow : harness->findAll(QStringLiteral("billDetailArrow")))
        if (cashRow->isAncestorOf(arrow)) {
            // Hidden by opacity and not by visibility: an invisible item would give up its place
            // in the layout and the amounts would no longer line up.
            EXPECT_EQ(arrow->opacity(), 0.0);
        }

    // A tap on the caption unfolds the two balance parts; a rebuilt bill keeps them unfolded.
    QQuickItem *captionArea = nullptr;
    for (QQuickItem *item : harness->findAll(QStringLiteral("billDetailCaptionArea")))
        if (memberRow->isAncestorOf(item))
            captionArea = item;
    ASSERT_TRUE(harness->click(captionArea));
    harness->processEvents();
    EXPECT_EQ(member.showMemberPayDetail, true);
    // Switching the Loader off and on destroys the row and builds a new one over the same payment
    // record. Pointers into the old row are dead from here, so the row and its caption area are
    // looked up again.
    root->setProperty("memberShown", false);
    harness->processEvents();
    root->setProperty("memberShown", true);
    harness->processEvents();
    memberRow = visible("memberRow");
    ASSERT_NE(memberRow, nullptr);
    EXPECT_EQ(textIn(memberRow, "billDetailPartCaption"), tr("actual_balance_pay"));
    // The parts come from the row's actual and gift amounts, 1200 and 300 fen, in this order;
    // together they are the 15.00 of the row.
    QStringList parts;
    for (QQuickItem *item : harness->findAll(QStringLiteral("billDetailPartAmount")))
        if (memberRow->isAncestorOf(item))
            parts << item->property("text").toString();
    EXPECT_EQ(parts, (QStringList{QStringLiteral("￥ 12.00"), QStringLiteral("￥ 3.00")}));
    // Finds the caption area of the new row and taps it twice, once to fold and once to unfold.
    // The row thus ends unfolded, which is also how it is pictured below. The cast gives both
    // returns of the lambda the same type; a bare nullptr would have another.
    ASSERT_TRUE(harness->click(captionArea = [&] {
        for (QQuickItem *item : harness->findAll(QStringLiteral("billDetailCaptionArea")))
            if (memberRow->isAncestorOf(item))
                return item;
        return static_cast<QQuickItem *>(nullptr);
    }()));
    harness->processEvents();
    ASSERT_TRUE(harness->click(captionArea));
    harness->processEvents();
    EXPECT_EQ(member.showMemberPayDetail, true);

    // With onActionAt the receivable line reports where the finger went down; the cash line runs
    // its plain action.
    QQuickItem *receivable = visible("receivableRow");
    for (QQuickItem *action : harness->findAll(QStringLiteral("billDetailAction")))
        if (receivable->isAncestorOf(action)) {
            ASSERT_TRUE(harness->click(action));
            // The reported position is in global coordinates, so the centre of the action is
            // mapped the same way. One pixel of tolerance allows for the rounding of the click.
            const QPointF centre = action->mapToGlobal(QPointF(action->width() / 2, action->height() / 2));
            const QPointF at = root->property("lastAt").toPointF();
            EXPECT_NEAR(at.x(), centre.x(), 1.0);
            EXPECT_NEAR(at.y(), centre.y(), 1.0);
        }
    for (QQuickItem *action : harness->findAll(QStringLiteral("billDetailAction")))
        if (cashRow->isAncestorOf(action)) {
            ASSERT_TRUE(harness->click(action));
        }
    harness->processEvents();
    // The receivable row also has an onAction that counts. The sum of 1 is the cash row's tap
    // alone; 2 would mean that the receivable row ran both handlers.
    EXPECT_EQ(root->property("plainActions").toInt(), 1);

    // Tiles: the given colour, the fallback for a hash sign, white for a deposit, the custom icon.
    auto tileColor = [&](const char *name) { return visible(name)->property("color").value<QColor>().rgba(); };
    // rgba() includes the alpha, so these also check that the tiles are opaque.
    EXPECT_EQ(tileColor("tile8"), 0xFFFFFFFFu);
    EXPECT_EQ(tileColor("tile13"), 0xFF05CDAAu);
    EXPECT_EQ(tileColor("tile14"), 0xFFEE576Au);
    // The deposit tile is named once, under its picture: the picture draws its glyph alone.
    EXPECT_EQ(textIn(visible("tile8"), "appIconTileLabel"), QStringLiteral("<missing>")) << "no name drawn in the picture";
    EXPECT_EQ(textIn(visible("tile8"), "payTypeName"), QStringLiteral("订金"));
    EXPECT_EQ(textIn(visible("tile12"), "payTypeIconCaption"), tr("custom"));
    EXPECT_EQ(textIn(visible("tile11"), "payTypeIconCaption"), QStringLiteral("银行卡"));
    // The custom icon's caption lies under its picture, not over it.
    for (const char *name : {"tile11", "tile12"}) {
        // Compares the lower edge of the picture, the first child of the icon box, with the upper
        // edge of the caption strip. Both are taken in scene coordinates because they have
        // different parents; half a pixel is left for rounding.
        QQuickItem *box = QmlHarness::findIn(visible(name), QStringLiteral("payTypeIcon"));
        QQuickItem *strip = QmlHarness::findIn(visible(name), QStringLiteral("payTypeIconCaptionStrip"));
        ASSERT_TRUE(box && strip && !box->childItems().isEmpty()) << name;
        QQuickItem *picture = box->childItems().first();
        const qreal pictureBottom = picture->mapToScene(QPointF(0, picture->height())).y();
        EXPECT_LE(pictureBottom, strip->mapToScene(QPointF(0, 0)).y() + 0.5) << name;
    }

    shots("bill_rows");
}

// A line's action keeps its own size in every language: where its word is wider than the action
// column it takes a line of its own under the amount, at the right, and only the word takes the tap.
TEST_F(CheckoutRowsViewTest, anActionTooWideForItsColumnTakesALineOfItsOwnAndKeepsItsTap)
{
    // ownLine says whether the word for erasing the small change is too wide for the action column
    // in that language, which decides where the action is expected.
    struct Case {
        const char *language;
        const char *country;
        bool ownLine;
    };
    const Case cases[] = {{"zh", "CN", false}, {"en", "ES", true}, {"pt", "PT", true}, {"ja", "JP", true}};
    loadHarness(&billQml);
    QObject *root = harness->rootObject();
    root->setProperty("memberShown", false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        MessagesController::instance().applyLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        // The language changes the width of the word and with it the row's layout, so nothing may
        // be measured before the scene has settled.
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *row = visible("receivableRow");
        ASSERT_NE(row, nullptr);
        // Looked up within the row, since each bill line with an action has an item of this name.
        QQuickItem *action = QmlHarness::findIn(row, QStringLiteral("billDetailAction"));
        QQuickItem *amount = QmlHarness::findIn(row, QStringLiteral("billDetailAmount"));
        ASSERT_TRUE(action && amount);
        EXPECT_EQ(action->property("text").toString(), tr("eraseZero"));
        // Together with the next check this rules out the two other ways to make a long word fit:
        // cutting it off, or drawing it smaller than the font asks for.
        EXPECT_FALSE(action->property("truncated").toBool());
        EXPECT_EQ(text_fit_detail::fittedPixelSize(action), action->property("font").value<QFont>().pixelSize());
        // The word as it is painted, right-aligned in the action's box.
        const qreal wordWidth = action->property("contentWidth").toReal();
        const QRectF word = action->mapRectToScene(QRectF(action->width() - wordWidth, 0, wordWidth, action->height()));
        const QRectF amountBox = amount->mapRectToScene(QRectF(0, 0, amount->width(), amount->height()));
        const QRectF rowBox = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        EXPECT_NEAR(word.right(), rowBox.right(), 1.0) << "the action ends where the line ends";
        // On its own line the word begins below the amount. In the column it shares the amount's
        // middle and starts to the right of it.
        if (c.ownLine) {
            EXPECT_GE(word.top(), amountBox.bottom() - 0.5) << "under the amount";
        } else {
            EXPECT_NEAR(word.center().y(), amountBox.center().y(), 1.0) << "beside the amount";
            EXPECT_GE(word.left(), amountBox.right() - 0.5);
        }
        // The row has to grow with the second line; otherwise the word would reach into the next
        // row.
        EXPECT_LE(rowBox.top(), word.top());
        EXPECT_GE(rowBox.bottom(), word.bottom());

        // A tap on the word runs the action where the finger went down; one on the empty start of
        // the action's line does not.
        root->setProperty("lastAt", QVariant());
        // Rounded to a whole pixel first, and the expected global position is computed from that
        // rounded point, so the comparison is free of the rounding.
        const QPoint onWord = word.center().toPoint();
        // Sent to the window at a chosen pixel instead of through harness->click(), because this
        // test is about which pixels take the tap.
        QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, onWord);
        harness->processEvents();
        const QPointF at = root->property("lastAt").toPointF();
        EXPECT_NEAR(at.x(), harness->window()->mapToGlobal(onWord).x(), 1.0);
        EXPECT_NEAR(at.y(), harness->window()->mapToGlobal(onWord).y(), 1.0);
        if (c.ownLine) {
            root->setProperty("lastAt", QVariant());
            // Twenty pixels in from the row's left edge at the height of the word: inside the
            // action's line but far from the word. The property was cleared just before, so it
            // stays invalid unless the action ran.
            QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, QPointF(rowBox.left() + 20, word.center().y()).toPoint());
            harness->processEvents();
            EXPECT_FALSE(root->property("lastAt").isValid());
        }
    }
    // The cases share one process, so the language is put back for the next one.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    ASSERT_TRUE(harness->settleScene());
}

TEST_F(CheckoutRowsViewTest, theLineDiscountPanelComposesTheManualDiscount)
{
    loadHarness(nullptr);
    // Two pieces at 12.50, which sets the limit of the amount tab to 25.00.
    GoodsInfo line = checkoutRowsLine(QStringLiteral("牛肉面 Beef noodles"), 2, 1250);
    openPanel("OptionsDiscounts", {{QStringLiteral("goodsInfo"), QVariant::fromValue(line)}});
    // Started before any tap, so that the result of the confirm further down is caught.
    watchPanelResult();
    EXPECT_EQ(textOf("optionsTitle"), QStringLiteral("牛肉面 Beef noodles"));
    // With nothing typed, the text item shows the hint instead of a number.
    EXPECT_EQ(textOf("discountsPreferentialText"), tr("discountHint"));
    // The third key would make 855, so it is refused with the toast and 85% stays.
    tap("discountKey_8");
    tap("discountKey_5");
    tap("discountKey_5");
    EXPECT_EQ(textOf("discountsPreferentialText"), QStringLiteral("85%"));
    EXPECT_EQ(toasts.messages(), QStringList{tr("discountCannotExceedToast")});
    shots("discounts_rate");

    // The amount tab starts empty; typed amounts stop at the line amount of 25.00.
    tap("discountsTab_singleReduction");
    EXPECT_EQ(textOf("discountsPreferentialText"), tr("reductionHint"));
    // The last key would make 25.01, which is 2501 fen against the limit of 2500; it is refused
    // and 25.0 remains.
    for (const char *key : {"reductionKey_2", "reductionKey_5", "reductionKey_.", "reductionKey_0", "reductionKey_1"})
        tap(key);
    EXPECT_EQ(textOf("discountsPreferentialText"), QStringLiteral("25.0￥"));
    // Only the last message is compared, as the toast of the rate tab is still in the recorder.
    EXPECT_EQ(toasts.messages().last(), tr("reductionLimitToast"));
    shots("discounts_amount");
    tap("discountsConfirm");
    // The panel closes and the waiting coroutine resumes on the event loop, so the flag is waited
    // for before the result is read.
    ASSERT_TRUE(harness->waitFor([&] { return resultDone; }));
    ASSERT_TRUE(result && result->metaType() == QMetaType::fromType<GoodsInfo>());
    const GoodsInfo reduced = result->value<GoodsInfo>();
    EXPECT_EQ(reduced.cashierGoodsDiscount->discountType, QStringLiteral("7"));
    // The typed 25.0 is confirmed as 2500 fen, the whole line. The rate of 85 typed on the first
    // tab has left no trace, as the type is "7".
    EXPECT_EQ(reduced.cashierGoodsDiscount->goodsReduceAmt, 2500);
}

TEST_F(CheckoutRowsViewTest, theGivePanelAndItsReasons)
{
    // The code ending in 09 is the type of the give dialog, so its two reasons become the chips
    // and the first of them is chosen at the start.
    givenReasons({{"SRT2022030700000009", {"老顾客", "生日"}}});
    loadHarness(nullptr);
    openPanel("OptionsDiscountsGive",
              {{QStringLiteral("goodsInfo"), QVariant::fromValue(checkoutRowsLine(QStringLiteral("可乐 Cola"), 4, 500))}});
    EXPECT_EQ(textOf("giveOrdered"), tr("xItemsHaveBeenOrdered").replace(QStringLiteral("%s"), QStringLiteral("4")));
    // From the proposed 4 down to 1.
    for (int i = 0; i < 3; ++i)
        tap("give_minus");
    QQuickItem *give = visible("optionsDiscountsGive");
    // The view exposes its state object as a property. The test reads count and reason there and
    // sets the cashier's own reason on it directly, without typing into an input dialog.
    auto *state = give->property("giveState").value<QObject *>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(state->property("reason").toString(), QStringLiteral("老顾客"));
    shots("discounts_give");

    // A reason of the cashier's own selects no chip; deleting it after the confirmation goes back
    // to the first preset.
    QMetaObject::invokeMethod(state, "updateReason", Q_ARG(QString, QStringLiteral("熟客八折")));
    harness->processEvents();
    // Both presets are checked: with a reason that matches neither, no chip may stay selected.
    for (QQuickItem *chip : harness->findAll(QStringLiteral("discountsReasonChip0")) +
                                harness->findAll(QStringLiteral("discountsReasonChip1")))
        EXPECT_FALSE(chip->property("selected").toBool());
    // With a reason of the cashier's own in place, the tap on its chip asks whether to delete it.
    // The question is a second overlay, so it has index 1 above the panel at index 0.
    tap("discountsReasonCustom");
    ASSERT_TRUE(harness->waitFor([] { return OverlayManager::instance().count() == 2; }));
    const QModelIndex alert = OverlayManager::instance().index(1);
    auto *actions = qobject_cast<DialogActions *>(
        OverlayManager::instance().data(alert, OverlayManager::PropertiesRole).toMap().value("actions").value<QObject *>());
    ASSERT_NE(actions, nullptr);
    // Checks that this is the question about deleting before it is answered.
    EXPECT_EQ(actions->texts().value(QStringLiteral("message")).toString(), tr("confirmDelete"));
    actions->trigger(QStringLiteral("confirm"));
    harness->processEvents();
    // Deleting must not leave the gift without a reason: the first preset takes over, and its chip
    // is marked again.
    EXPECT_EQ(state->property("reason").toString(), QStringLiteral("老顾客"));
    QQuickItem *first = visible("discountsReasonChip0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->property("selected").toBool());
}

TEST_F(CheckoutRowsViewTest, theHeldOrderPanelRetrievesTheSelectedOrder)
{
    TakeOrderLogic *logic = TakeOrderLogic::to();
    // The clock is set before each deposit, so the two held orders have fixed and different times
    // and the reference pictures do not depend on when the test runs.
    clock.setNow(QDateTime(QDate(2026, 12, 16), QTime(11, 20, 5)));
    payFirst.cart = {checkoutRowsLine(QStringLiteral("牛肉面 Beef noodles"), 2, 1250, 2500),
                     checkoutRowsLine(QStringLiteral("可乐 Cola"), 1, 500, 500)};
    // Both orders are parked before the panel is opened, so it finds two cards at once.
    logic->depositReceipt();
    clock.setNow(QDateTime(QDate(2026, 12, 16), QTime(11, 32, 40)));
    payFirst.cart = {checkoutRowsLine(QStringLiteral("蛋炒饭 Fried rice"), 1, 1800, 1800)};
    logic->depositReceipt();
    // The held orders' totals come from the counter's last calculation.
    loadHarness(nullptr);
    openPanel("OptionsReceipt");
    EXPECT_EQ(textOf("optionsTitle"), tr("retrieveOrder"));
    ASSERT_TRUE(harness->waitFor([&] { return visible("receiptCard1") != nullptr; }));
    // textOf() gives the first visible line, here of the first order, which is selected on
    // opening. Its amount is the line sum of 2500 fen.
    EXPECT_EQ(textOf("receiptLineName"), QStringLiteral("牛肉面 Beef noodles"));
    EXPECT_EQ(textOf("receiptLineAmount"), QStringLiteral("￥25.00"));
    shots("held_orders");

    tap("receiptCard1");
    // The selection is kept in the logic and not just in the view, so the retrieval that follows
    // takes the order of the tapped card.
    EXPECT_EQ(logic->selectPos(), 1);
    EXPECT_EQ(textOf("receiptLineName"), QStringLiteral("蛋炒饭 Fried rice"));
    tap("receipt_confirmCancelThisOrder");
    EXPECT_EQ(payFirst.cart.first().skuName, QStringLiteral("蛋炒饭 Fried rice"));
    // One order leaves the list and none is parked in exchange, so 2 becomes 1.
    EXPECT_EQ(logic->count(), 1);
    EXPECT_FALSE(OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")));
}

// The two halves every checkout's paying view shares, with the rows they draw: the bill with a
// packing fee, a service fee, its discounts unfolded, a deposit, a cash payment taken and a scan
// payment still waiting; the pay-type column with a member, the rate discount chosen, four
// activities folded to three with one chosen, and the shop's methods. Pictured in zh_CN and en_US;
// every text fits in every language.
TEST_F(CheckoutRowsViewTest, theSharedBillDetailAndPayTypeHalves)
{
    // The figures are set by hand and not computed, but they agree: 12800 + 200 + 1280 - 1600 =
    // 12680 is receivable, where 1600 is the sum of the two discounts. Less the deposit of 2000
    // and the cash of 5000, 5680 remains; the waiting scan payment is not counted. Keep them in
    // step when changing one.
    StandInBill bill;
    bill.figures.goodsAmount = 12800;
    bill.figures.packingFee = 200;
    bill.figures.fees = {{QStringLiteral("服务费 Service fee 10%"), QString(), 1280}};
    bill.figures.discounts = {{QStringLiteral("会员价 Member price"), QStringLiteral("a11"), 600},
                              {QStringLiteral("满100减10 10 off 100"), QStringLiteral("h11"), 1000}};
    bill.figures.preferential = 1600;
    bill.figures.receivable = 12680;
    bill.figures.discountsOpen = true;
    bill.figures.printOn = true;
    bill.figures.remain = 5680;
    TessaryDepositList deposit;
    deposit.depositNo = QStringLiteral("DJ202612160012");
    deposit.deductedAmount = 2000;
    bill.deposits = {deposit};
    bill.payments = {payment("现金 Cash", "1", 5000, "2"), payment("微信支付", "2", 4450, "1")};

    StandInPayTypes payTypes;
    payTypes.member.levelName = QStringLiteral("黄金会员");
    payTypes.member.cardType = QString(MemberCardType::realName);
    payTypes.member.tel = QStringLiteral("13912345678");
    payTypes.member.balanceSum = 52800;
    // Type "8" is the rate discount, so the entry discountEntry8 must be marked below and
    // discountEntry9 must not.
    payTypes.discount.discountType = QStringLiteral("8");
    payTypes.discount.orderRate = 90;
    for (const auto &[id, name] : {std::pair{"A1", "午市套餐9折"}, std::pair{"A2", "第二杯半价 2nd cup half price"},
                                   std::pair{"A3", "满50减5"}, std::pair{"A4", "新客立减"}}) {
        CashierActListEntityData act;
        act.activityId = QString::fromLatin1(id);
        act.activityName = QString::fromUtf8(name);
        payTypes.activities << act;
    }
    // A2 is the second of the three activities shown while folded. A choice of A4 would be hidden
    // and no visible tile would carry the mark.
    payTypes.chosenActivity = QStringLiteral("A2");
    for (const PayTypeInfo &info : {tileMethod("1", "现金"), tileMethod("2", "扫码支付"), tileMethod("3", "会员支付"),
                                    tileMethod("4", "银行卡"), tileMethod("8", "挂账"),
                                    tileMethod("1", "员工餐", std::nullopt, "1")})
        payTypes.payMethods << QVariant::fromValue(info);

    // Built here and not with loadHarness(), because the bill and the checkout have to be set as
    // initial properties before loading. Otherwise the first bindings would run against null
    // objects, and their warnings fail a test.
    harness = std::make_unique<QmlHarness>();
    MessagesController::instance().addEngine(&harness->engine());
    harness->setWindowSize({1920, 1080});
    // Passed as plain QObject pointers, the type of the two properties on the page. The harness
    // does not own them; both live in this function.
    harness->setInitialProperties({{QStringLiteral("bill"), QVariant::fromValue<QObject *>(&bill)},
                                   {QStringLiteral("checkout"), QVariant::fromValue<QObject *>(&payTypes)}});
    ASSERT_TRUE(harness->loadData(halvesQml, QUrl(QStringLiteral("qrc:/Cashier/checkout_halves_test.qml"))))
        << harness->lastErrors().join('\n').toStdString();
    AppToast::setPresenter(&toasts);
    ASSERT_TRUE(harness->settleScene());
    QObject *root = harness->rootObject();

    // The rows the bill draws, from its figures.
    EXPECT_EQ(textOf("billSettleText"), tr("owe") + QStringLiteral("￥56.80"));
    // The rows exist because the discounts are set to unfolded.
    EXPECT_EQ(harness->findAll(QStringLiteral("billDiscountRow")).size(), 2);
    EXPECT_EQ(visible("billPaidRow") != nullptr && visible("billPendingRow") != nullptr, true);
    EXPECT_NE(visible("billDepositRow"), nullptr);
    EXPECT_NE(visible("billFeeRow"), nullptr);
    EXPECT_EQ(visible("billTax"), nullptr) << "no tax on this bill";
    // The pay-type column: the chosen entries are marked, the fourth activity waits behind "more".
    root->setProperty("billShown", false);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_TRUE(visible("discountEntry8")->property("marked").toBool());
    EXPECT_FALSE(visible("discountEntry9")->property("marked").toBool());
    // One entry for each visible tile, with its label if marked and a dash if not, so a single
    // comparison checks the number of tiles, their order and the mark.
    QStringList marked;
    for (QQuickItem *tile : harness->findAll(QStringLiteral("activityTile")))
        if (tile->isVisible())
            marked << (tile->property("marked").toBool() ? tile->property("label").toString() : QStringLiteral("-"));
    EXPECT_EQ(marked, (QStringList{QStringLiteral("-"), QStringLiteral("第二杯半价 2nd cup half price"), QStringLiteral("-")}));
    EXPECT_EQ(textOf("activityToggle"), tr("more") + QStringLiteral("﹀"));
    EXPECT_EQ(harness->findAll(QStringLiteral("payTypeItem")).size(), 6);
    tap("activityToggle");
    tap("memberCardButton");
    EXPECT_EQ(payTypes.tapped, (QStringList{QStringLiteral("toggle"), QStringLiteral("member")}));

    // Collects what does not fit over all languages and both halves. It is checked once at the
    // end, so one run lists every finding.
    TextFitCheck fit;
    for (const Messages::Language &language : Messages::languages()) {
        MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
        // These texts are computed in C++, and a change of language does not recompute them by
        // itself. Both objects have to announce a change, or the previous language would be
        // measured.
        payTypes.refresh();
        Q_EMIT bill.changed();
        for (const bool billShown : {true, false}) {
            root->setProperty("billShown", billShown);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            // The smallest size of the theme is handed to the check as the lower bound for texts.
            // Each finding is filed under the half and the language it was seen in.
            fit.look(billShown ? QStringLiteral("CheckoutBillDetail") : QStringLiteral("CheckoutPayType"), language.table,
                     harness->window()->contentItem(), Theme::smallestTextSize());
            // All languages are checked for fit, but reference pictures exist for these two only.
            const QString &locale = language.table;
            if (locale != QLatin1String("zh_CN") && locale != QLatin1String("en_US"))
                continue;
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/checkout_rows/%1_%2.png")
                                                .arg(billShown ? QStringLiteral("checkout_bill_detail")
                                                               : QStringLiteral("checkout_pay_type"),
                                                     locale),
                                            0.02))
                << locale.toStdString();
        }
    }
    EXPECT_TRUE(fit.findings().empty()) << "texts that do not fit:\n" << fit.findings();
    // Restores the language for the cases that run after this one in the same process.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    ASSERT_TRUE(harness->settleScene());
    // The views go before the bill and the column they read.
    for (const QString &w : harness->takeWarnings())
        ADD_FAILURE() << w.toStdString();
    // The bill and the column are locals and are destroyed when this function returns, which is
    // before TearDown(). The views bound to them must be gone by then. TearDown() finds no harness
    // afterwards and skips its own look at the warnings, so they are reported just above.
    harness.reset();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutRowsViewTest);

#include "checkout_rows_view_test.moc"
