/*
 * Checks the quick payment panel from its state up to the drawn view. A list of methods becomes
 * rows of cells ending in one last button, and taps pass a goods check before they reach the host
 * of the road in use, which here only writes down its calls. Lists come in either directly or from
 * the shared notifier, which a panel may follow. The hosts, the notifier and the locale are shared
 * by the whole process, so what a test installs or saves there can be seen outside it.
 */
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"

#include "intl/messages_controller.h"
#include "pub/manager/common_data_manager.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QCoro/QCoroTask>
#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Makes n methods with the ids "pay0", "pay1" and so on. Kind and name are taken with the same
// index, so they stay a pair; an eighth method would start again with the first kind under the id
// "pay7".
QList<PayTypeInfo> quickMethods(int n)
{
    static const char *kinds[] = {"1", "2", "3", "5", "6", "7", "8"};
    static const char *names[] = {"现金", "扫码支付", "会员支付", "美团券", "抖音券", "快手券", "挂账"};
    QList<PayTypeInfo> out;
    for (int i = 0; i < n; ++i) {
        PayTypeInfo m;
        m.id = QStringLiteral("pay%1").arg(i);
        m.paymentType = QString::fromLatin1(kinds[i % 7]);
        m.paymentName = QString::fromUtf8(names[i % 7]);
        m.source = QStringLiteral("2");
        out << m;
    }
    return out;
}

// The rows as cell counts and the last button's label: "3|2+more".
QString qpShape(const CustomQuickPayState &state)
{
    // The cell flagged "last" is kept out of the count and shown by its label, which is a message
    // key here and not translated text. Five methods give a row of three cells and a row of two
    // plus the button: "3|2+more".
    QStringList rows;
    for (const QVariant &row : state.rows()) {
        const QVariantList cells = row.toList();
        int methods = 0;
        QString last;
        for (const QVariant &c : cells) {
            const QVariantMap cell = c.toMap();
            if (cell.value("last").toBool())
                last = cell.value("label").toString();
            else
                ++methods;
        }
        // A row with no last button is written as the bare count, so the result also shows which
        // row holds the button.
        rows << (last.isEmpty() ? QString::number(methods) : QStringLiteral("%1+%2").arg(methods).arg(last));
    }
    return rows.join('|');
}

// Both roads' hosts, recording into one list: a tap must reach the host of the road whose panel
// it is.
class RecordingQuickPayHost : public QuickPayGoodsCheck {
public:
    RecordingQuickPayHost()
    {
        // The hosts and the check are installed process-wide as plain pointers to this object. The
        // destructor has to put null back, or a later tap would reach a destroyed object.
        QuickPayHost::installPayFirst(&payFirst);
        QuickPayHost::installFastFood(&fastFood);
        QuickPayGoodsCheck::install(this);
    }
    ~RecordingQuickPayHost() override
    {
        QuickPayHost::installPayFirst(nullptr);
        QuickPayHost::installFastFood(nullptr);
        QuickPayGoodsCheck::install(nullptr);
    }
    // The call is written down before the answer is given, so a refused check still shows in the
    // list.
    bool check(bool isQuickMeal) override
    {
        calls << QStringLiteral("check %1").arg(isQuickMeal ? "fast" : "first");
        return goodsOk;
    }

    // Stands before the two roads, which keep a reference to it, so it is built before them and
    // destroyed after them.
    QStringList calls;
    bool goodsOk = true;

private:
    // Serves as host for either road; the flag only changes what is written down.
    class Road : public QuickPayHost {
    public:
        Road(QStringList &calls, bool fast)
            : _calls(calls)
            , _fast(fast)
        {
        }
        // Nothing is awaited, so the coroutine has finished when the call returns, and the entry
        // for the payment can follow at once.
        QCoro::Task<> selectCommission() override
        {
            _calls << QStringLiteral("commission");
            co_return;
        }
        void addCouponPay() override
        {
            // Only the fast food road leaves an entry; a call on the other road is not recorded.
            if (_fast)
                _calls << QStringLiteral("coupons");
        }
        void toPay(PayTypeInfo method) override
        {
            // Both fields are optional: a missing id is written as an empty text and a missing
            // flag as false, so an unmarked method reads "auto=false".
            _calls << QStringLiteral("pay %1 auto=%2")
                          .arg(method.id.value_or(QString()),
                               method.autoFinishOrder.value_or(false) ? QStringLiteral("true") : QStringLiteral("false"));
        }
        void showCheckout() override { _calls << QStringLiteral("checkout %1").arg(_fast ? "fast" : "first"); }

    private:
        QStringList &_calls;
        bool _fast;
    };
    Road payFirst{calls, false};
    Road fastFood{calls, true};
};

} // namespace

TEST(CustomQuickPayTest, layoutByNumberOfMethods)
{
    CustomQuickPayState state;
    // Up to three methods share one row with the button. From four on, the first row is full and
    // the button ends the second; seven widen the first row to four. With no method at all the
    // button's label changes too.
    const std::pair<int, const char *> rows[] = {
        {0, "0+goToPay"}, {3, "3+more"}, {4, "3|1+more"}, {5, "3|2+more"}, {6, "3|3+more"}, {7, "4|3+more"},
    };
    for (const auto &[n, shape] : rows) {
        SCOPED_TRACE(n);
        // The same state is used for each count, so setting a list has to replace the rows of the
        // one before.
        state.setPayTypeList(quickMethods(n));
        EXPECT_EQ(qpShape(state), QString::fromLatin1(shape));
    }
}

TEST(CustomQuickPayTest, buttonLabelsIconsAndColours)
{
    PayTypeInfo custom;
    custom.source = QStringLiteral("1");
    custom.paymentType = QStringLiteral("2");
    // Source "1" outweighs the kind: this method has the scan kind "2" but gets the custom icon.
    // The next one has the same kind and no source, and gets the scan icon.
    EXPECT_EQ(QuickPayItemRules::getLocalImager(custom), "assets/images/pay_type_custom_icon.png");
    PayTypeInfo scan;
    scan.paymentType = QStringLiteral("2");
    EXPECT_EQ(QuickPayItemRules::getLocalImager(scan), "assets/images/pay_type_scan_icon.png");
    PayTypeInfo unknown;
    unknown.paymentType = QStringLiteral("4");
    // Kind "4" has no icon of its own and falls back to the custom one; the colour falls back in
    // the same way.
    EXPECT_EQ(QuickPayItemRules::getLocalImager(unknown), "assets/images/pay_type_custom_icon.png");
    EXPECT_EQ(QuickPayItemRules::getLocalColor(custom), QuickPayItemRules::getLocalColor(unknown));
    EXPECT_NE(QuickPayItemRules::getLocalColor(scan), QuickPayItemRules::getLocalColor(custom));

    // The built-in exact cash reads in the interface language, no Chinese left in English.
    for (const auto &[language, country, text] : {std::tuple{"zh", "CN", "现金(钱正好)"}, {"en", "US", "Cash (exact)"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        EXPECT_EQ(QuickPayItemRules::label(CommonDataManager::instance().state().cashPayType), QString::fromUtf8(text));
    }
}

TEST(CustomQuickPayTest, aTapPaysACopyMarkedToFinishTheOrder)
{
    RecordingQuickPayHost host;
    CustomQuickPayState state;
    state.setPayTypeList(quickMethods(3));
    // setEnabled has not been called yet, so the panel starts disabled. Both taps end before the
    // goods check, which would have left an entry.
    state.tapMethod(1);
    state.tapLast();
    EXPECT_TRUE(host.calls.isEmpty()); // disabled: nothing

    state.setEnabled(true);
    state.tapMethod(1);
    EXPECT_EQ(host.calls, (QStringList{"check first", "commission", "pay pay1 auto=true"}));
    // The flag is set on the copy given to toPay; the method in the panel's own list stays as it
    // was.
    EXPECT_FALSE(state.payTypeList().at(1).autoFinishOrder.value_or(false));

    host.calls.clear();
    state.setIsQuickMeal(true);
    state.tapMethod(0);
    // The last button passes the goods check as well, but then opens the checkout without the
    // coupon and commission steps.
    state.tapLast();
    EXPECT_EQ(host.calls, (QStringList{"check fast", "coupons", "commission", "pay pay0 auto=true", "check fast",
                                       "checkout fast"}));

    host.calls.clear();
    host.goodsOk = false;
    state.tapMethod(0);
    state.tapLast();
    // One check for each tap and nothing after it: a failed check ends both the payment and the
    // way to the checkout.
    EXPECT_EQ(host.calls, (QStringList{"check fast", "check fast"}));
}

TEST(CustomQuickPayTest, savingTheSameListTwiceNotifiesTwiceAndFillsTheSharedList)
{
    auto &notifier = quickPayQuickPaymentLisProvider();
    QList<int> sizes;
    QObject::connect(&notifier, &QuickPayQuickPaymentListNotifier::stateChanged,
                     [&] { sizes << int(notifier.state().size()); });
    const QList<PayTypeInfo> list = quickMethods(2);
    // Before this test's first save the shown list is either empty or the shared one. The shared
    // list is only read when the first condition fails.
    EXPECT_TRUE(QuickPayQuickPaymentListNotifier::shownList().isEmpty() ||
                QuickPayQuickPaymentListNotifier::shownList().size() == CommonDataManager::instance().quickPaymentList()->size());
    notifier.saveQuickPaymentList(list);
    notifier.saveQuickPaymentList(list);
    // Each save goes through an empty list before the new one, giving 0 and then 2. That is why an
    // identical list still notifies its listeners.
    EXPECT_EQ(sizes, (QList<int>{0, 2, 0, 2}));
    // Has to be an ASSERT, since the next check reads index 1.
    ASSERT_EQ(CommonDataManager::instance().quickPaymentList()->size(), 2);
    EXPECT_EQ(CommonDataManager::instance().quickPaymentList()->at(1)->id, "pay1");
    EXPECT_EQ(QuickPayQuickPaymentListNotifier::shownList().size(), 2);
}

// The carts' panels: the shared list of the login's data sync until the first save, then every
// save as it happens; the settings preview keeps the list it was given.
TEST(CustomQuickPayTest, aCartsPanelShowsTheSharedListUntilASaveAndFollowsEverySave)
{
    CommonDataManager::instance().updateQuickPaymentList(CommonDataManager::share(quickMethods(2)));
    CustomQuickPayState cartPanel;
    // Turning this on fills the panel at once from the shared list, with no save needed.
    cartPanel.setFollowsQuickPaymentList(true);
    CustomQuickPayState preview;
    preview.setPayTypeList(quickMethods(3));
    EXPECT_EQ(qpShape(cartPanel), QStringLiteral("2+more"));

    // One save reaches the following panel only; the preview, which was given its list directly,
    // stays at three methods.
    quickPayQuickPaymentLisProvider().saveQuickPaymentList(quickMethods(7));
    EXPECT_EQ(qpShape(cartPanel), QStringLiteral("4|3+more"));
    EXPECT_EQ(qpShape(preview), QStringLiteral("3+more"));

    cartPanel.setFollowsQuickPaymentList(false);
    quickPayQuickPaymentLisProvider().saveQuickPaymentList(quickMethods(1));
    EXPECT_EQ(qpShape(cartPanel), QStringLiteral("4|3+more")) << "a panel that stopped following keeps its list";
}

TEST(CustomQuickPayViewTest, theViewShowsTheRowsAndADisabledPanelIgnoresTaps)
{
    RecordingQuickPayHost host;
    // Declared before the harness, so the QML engine that refers to this state is gone before the
    // state is.
    CustomQuickPayState state;
    QmlHarness harness;
    // Must come before the load, because the scene looks up quickPayState by name while its
    // bindings are set up.
    harness.setContextProperty(QStringLiteral("quickPayState"), &state);
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    CustomQuickPayView { quickPay: quickPayState }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    // Counts the items named with the prefix and a number from 0 to 7, so it can report eight at
    // most.
    const auto count = [&](const char *prefix) {
        int n = 0;
        for (int i = 0; i < 8; ++i)
            n += harness.find(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i)) ? 1 : 0;
        return n;
    };
    // An empty list still draws one row, which holds nothing but the last button.
    EXPECT_TRUE(harness.waitFor([&] { return count("quickPayRow") == 1 && count("quickPayItem") == 0; }));
    ASSERT_NE(harness.find(QStringLiteral("quickPayLast")), nullptr);
    EXPECT_EQ(harness.find(QStringLiteral("quickPayLast"))->findChild<QObject *>(QStringLiteral("quickPayLabel"))
                  ->property("text").toString(),
              qtTrId("goToPay"));

    state.setPayTypeList(quickMethods(5));
    EXPECT_TRUE(harness.waitFor([&] { return count("quickPayRow") == 2 && count("quickPayItem") == 5; }));
    state.setPayTypeList(quickMethods(7));
    EXPECT_TRUE(harness.waitFor([&] { return count("quickPayItem") == 7; }));

    // The clicks must succeed even on a disabled panel, since they only show that the items were
    // there to be hit; the empty call list is what proves that nothing followed.
    ASSERT_TRUE(harness.click(QStringLiteral("quickPayItem2")));
    ASSERT_TRUE(harness.click(QStringLiteral("quickPayLast")));
    EXPECT_TRUE(host.calls.isEmpty());
    state.setEnabled(true);
    harness.processEvents();
    ASSERT_TRUE(harness.click(QStringLiteral("quickPayItem2")));
    // Only the last entry is compared, because the goods check and the commission step are written
    // down before the payment.
    EXPECT_EQ(host.calls.last(), "pay pay2 auto=true");
}

// A cart's page declares its panel in QML: it shows the saved quick methods as they are saved.
TEST(CustomQuickPayViewTest, aPanelDeclaredByACartsPageFollowsTheSavedMethods)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    CustomQuickPayView { quickPay: CustomQuickPayState { followsQuickPaymentList: true; enabled: true } }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    const auto items = [&] {
        int n = 0;
        for (int i = 0; i < 8; ++i)
            n += harness.find(QStringLiteral("quickPayItem%1").arg(i)) ? 1 : 0;
        return n;
    };
    // No items at first means that nothing has been saved yet: a case that runs earlier in the
    // same process must not leave methods in the shared list.
    EXPECT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("quickPayLast")) != nullptr && items() == 0; }));
    quickPayQuickPaymentLisProvider().saveQuickPaymentList(quickMethods(5));
    EXPECT_TRUE(harness.waitFor([&] { return items() == 5; }));
}

// The panel with 3 and with 7 methods on a 1920 x 1080 screen: quick_pay/quick_pay_<n>_<lang>.png.
TEST(CustomQuickPayViewTest, panelsLookLikeTheirReferences)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        // The two counts cover both layouts: three methods in one row with the button, and seven
        // in two rows, where each kind appears once.
        for (int n : {3, 7}) {
            CustomQuickPayState state;
            QList<PayTypeInfo> list = quickMethods(n);
            // The built-in cash method takes the first place, because its label follows the
            // language set above.
            list[0] = CommonDataManager::instance().state().cashPayType;
            state.setPayTypeList(list);
            state.setEnabled(true);
            state.setShowTips(n == 3);
            QmlHarness harness;
            MessagesController::instance().addEngine(&harness.engine());
            harness.setWindowSize({1920, 1080});
            // The scale has to work from the same width as the window, 1920 in both places, for
            // the sizes to match the references.
            ScreenScale::instance().setWindowWidth(1920);
            harness.setContextProperty(QStringLiteral("quickPayState"), &state);
            ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    color: "#F4F5F7"
    CustomQuickPayView { anchors.centerIn: parent; quickPay: quickPayState }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
            ASSERT_TRUE(harness.settleScene());
            // Every name is whole at its own size, on one line or two.
            for (QQuickItem *label : harness.findAll(QStringLiteral("quickPayLabel"))) {
                const QString text = label->property("text").toString();
                SCOPED_TRACE(text.toStdString());
                const QFontMetricsF metrics(label->property("font").value<QFont>());
                const int lines = label->property("lineCount").toInt();
                EXPECT_FALSE(label->property("truncated").toBool());
                EXPECT_LE(lines, 2);
                // The text laid out on one line must fit into the width of the lines it was given,
                // with half a pixel for rounding. A label 100 wide on two lines may hold a text of
                // up to 200.5.
                EXPECT_LE(metrics.horizontalAdvance(text), label->width() * lines + 0.5);
            }
            // The country is part of the name as well: three methods in Chinese give
            // quick_pay/quick_pay_3_zh_CN.png.
            const QString name = QStringLiteral("quick_pay/quick_pay_%1_%2_%3.png")
                                     .arg(n)
                                     .arg(QString::fromLatin1(language), QString::fromLatin1(country));
            EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.005));
        }
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CustomQuickPayViewTest);
