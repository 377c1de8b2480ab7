// The amount section of the order detail: only a deduction keeps the "-" in front of the currency
// symbol, in its lines too; a payment row never shows one. Rows fold and unfold, a present empty
// list leaves a row inert, and a member-balance payment shows and hides its two balance parts.
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

const QByteArray kImports = "import QtQuick\nimport Cashier.Kit\nimport Cashier.OrderDetail\n";

QString symbol() { return CurrencySymbol::instance().symbol(); }

// Loads one amount section into a harness and reaches its rows by object name. The lookups give
// live items owned by the loaded scene, so load() has to succeed first and the pointers last no
// longer than this object.
struct AmountSection {
    QmlHarness harness;
    bool load(const QByteArray &detail)
    {
        harness.setWindowSize({400, 900});
        return harness.loadData(kImports + "Item { width: 400; height: 900\n AmountInfoView { width: 400; detail: (" + detail +
                                ") } }\n");
    }
    QQuickItem *row(const char *name) const { return harness.find(QString::fromLatin1(name)); }
    // Ordinary rows and the payment row name their value text differently, so the second name is
    // tried when the first is not found. A missing row or text gives "<missing>" and fails the
    // comparison.
    QString value(const char *rowName) const
    {
        QQuickItem *r = row(rowName);
        QQuickItem *text = r ? QmlHarness::findIn(r, QStringLiteral("orderDetailAmountValue")) : nullptr;
        if (!text && r)
            text = QmlHarness::findIn(r, QStringLiteral("orderDetailPayValue"));
        return text ? text->property("text").toString() : QStringLiteral("<missing>");
    }
    // Looks for the part inside its row, because the same part names occur in several rows. True
    // means that the click was delivered, not that the row reacted: an inert row returns true as
    // well.
    bool tap(const char *rowName, const char *part)
    {
        QQuickItem *r = row(rowName);
        QQuickItem *area = r ? QmlHarness::findIn(r, QString::fromLatin1(part)) : nullptr;
        const bool ok = area && harness.click(area);
        harness.processEvents();
        return ok;
    }
    // The row has to exist, as the pointer is used directly; call this once a tap on the same row
    // has succeeded.
    bool expanded(const char *rowName) const { return row(rowName)->property("expanded").toBool(); }
};

TEST(OrderDetailAmounts, SignsFoldingAndTheMemberBalance)
{
    AmountSection s;
    // The data covers three kinds of list: the one behind the order amount is absent, those for
    // the payable amount and the refund are present but empty, and the discounts have two lines,
    // one without a name. The payments mix cash, a member balance (type "6") and one without a
    // name.
    ASSERT_TRUE(s.load(R"({
        orderAmount: 12800, orderDiscountAmount: 800, totalAmount: 12000, payDiscountAmount: 100,
        refundAmount: 0, orderIncome: 11900,
        discountList: [{ name: "Member price", amt: 500 }, { name: "", amt: 300 }],
        totalAmountList: [],
        refundList: [],
        paymentNameVoList: [
            { paymentName: "Cash", paymentAmount: "20.00", payType: "1" },
            { paymentName: "Balance", paymentAmount: "100.00", payType: "6", payAmount: "80", payDiscountAmount: "20" },
            { paymentName: "", paymentAmount: "1.00", payType: "2" }
        ]
    })")) << s.harness.lastErrors().join('\n').toStdString();
    s.harness.processEvents();

    const auto money = [](qint64 minor) { return IntFormating::currencyFormatWithDef(minor); };
    struct Case {
        const char *row;
        qint64 amount;
        bool minus;
    };
    // A deduction keeps its minus even at 0, as the refund shows. The paid row shows the total of
    // 12000, not the 12100 that the three payments add up to.
    const Case cases[] = {
        {"orderDetailAmount_orderAmount", 12800, false}, {"orderDetailAmount_discount", 800, true},
        {"orderDetailAmount_payable", 12000, false},     {"orderDetailAmount_paid", 12000, false},
        {"orderDetailAmount_payDiscount", 100, true},    {"orderDetailAmount_refund", 0, true},
        {"orderDetailAmount_income", 11900, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s.value(c.row), (c.minus ? QStringLiteral("-") : QString()) + symbol() + QStringLiteral(" ") + money(c.amount))
            << c.row;

    // A missing list unfolds an empty box; a present empty one is inert with an invisible arrow.
    EXPECT_TRUE(s.tap("orderDetailAmount_orderAmount", "orderDetailAmountTap"));
    EXPECT_TRUE(s.expanded("orderDetailAmount_orderAmount"));
    // Half a turn points the arrow the other way; folding the row must bring it back to 0.
    EXPECT_EQ(s.row("orderDetailAmount_orderAmount")->property("turns").toReal(), 0.5);
    EXPECT_TRUE(s.tap("orderDetailAmount_orderAmount", "orderDetailAmountTap"));
    EXPECT_FALSE(s.expanded("orderDetailAmount_orderAmount"));
    EXPECT_EQ(s.row("orderDetailAmount_orderAmount")->property("turns").toReal(), 0.0);
    // The tap itself lands, yet the row stays folded because its list is present and empty.
    EXPECT_TRUE(s.tap("orderDetailAmount_payable", "orderDetailAmountTap"));
    EXPECT_FALSE(s.expanded("orderDetailAmount_payable"));
    EXPECT_EQ(QmlHarness::findIn(s.row("orderDetailAmount_payable"), QStringLiteral("orderDetailAmountArrow"))->opacity(), 0.0);

    // A deduction's lines carry the sign too, without a blank after the symbol; a nameless line reads "--".
    EXPECT_TRUE(s.tap("orderDetailAmount_discount", "orderDetailAmountTap"));
    QQuickItem *discount = s.row("orderDetailAmount_discount");
    const QList<QQuickItem *> lineValues = [&] {
        QList<QQuickItem *> out;
        for (int i = 0; i < 2; ++i)
            out << QmlHarness::findIn(QmlHarness::findIn(discount, QStringLiteral("orderDetailAmountLine_%1").arg(i)),
                                      QStringLiteral("orderDetailAmountLineValue"));
        return out;
    }();
    // Both pointers are used right below, so a line that is not found ends the test here.
    ASSERT_TRUE(lineValues.at(0) && lineValues.at(1));
    EXPECT_EQ(lineValues.at(0)->property("text").toString(), QStringLiteral("-") + symbol() + money(500));
    EXPECT_EQ(lineValues.at(1)->property("text").toString(), QStringLiteral("-") + symbol() + money(300));

    // The payments: the nameless one left out; cash does nothing; the balance shows and hides its parts.
    EXPECT_TRUE(s.tap("orderDetailAmount_paid", "orderDetailPayTap"));
    QQuickItem *paid = s.row("orderDetailAmount_paid");
    // `shown` holds the payments that are displayed: two of the three, since the nameless one is
    // filtered out. The numbers in the item names below count within this list, so 1 is the member
    // balance.
    EXPECT_EQ(paid->property("shown").toList().size(), 2);
    QQuickItem *member = QmlHarness::findIn(paid, QStringLiteral("memberPayItem_1"));
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(member->isVisible());
    EXPECT_TRUE(s.tap("orderDetailAmount_paid", "orderDetailPayment_0"));
    // Tapping the cash payment must not open the parts of another payment.
    EXPECT_FALSE(member->isVisible());
    EXPECT_FALSE(QmlHarness::findIn(paid, QStringLiteral("memberPayItem_0"))->isVisible()) << "cash has no parts";
    EXPECT_TRUE(s.tap("orderDetailAmount_paid", "orderDetailPayment_1"));
    // The change may take more than one event loop turn to show, so it is waited for, both here
    // and when the parts are hidden again.
    ASSERT_TRUE(s.harness.waitFor([&] { return member->isVisible(); }));
    EXPECT_TRUE(s.tap("orderDetailAmount_paid", "orderDetailPayment_1"));
    ASSERT_TRUE(s.harness.waitFor([&] { return !member->isVisible(); }));
    EXPECT_TRUE(s.harness.warnings().isEmpty()) << s.harness.warnings().join('\n').toStdString();
}

// Only a nameless payment: its arrow does not show, yet the row still unfolds (into an empty box).
TEST(OrderDetailAmounts, ANamelessPaymentUnfoldsAnEmptyBox)
{
    AmountSection s;
    ASSERT_TRUE(s.load(R"({ totalAmount: 500, paymentNameVoList: [{ paymentName: "", paymentAmount: "5.00", payType: "1" }] })"))
        << s.harness.lastErrors().join('\n').toStdString();
    s.harness.processEvents();
    QQuickItem *paid = s.row("orderDetailAmount_paid");
    EXPECT_EQ(QmlHarness::findIn(paid, QStringLiteral("orderDetailPayArrow"))->opacity(), 0.0);
    EXPECT_TRUE(s.tap("orderDetailAmount_paid", "orderDetailPayTap"));
    EXPECT_TRUE(s.expanded("orderDetailAmount_paid"));
    // The nameless payment is filtered out before display, so the unfolded row has nothing to list
    // even though the data holds one payment.
    EXPECT_EQ(paid->property("shown").toList().size(), 0);
    EXPECT_TRUE(s.harness.warnings().isEmpty()) << s.harness.warnings().join('\n').toStdString();
}

// The amounts unfolded, with a member balance opened, as a shop manager sees the detail's column.
TEST(OrderDetailAmounts, TheUnfoldedAmountsInBothLanguages)
{
    Messages::install();
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        // The locale is set and the engine registered before the scene is loaded, so that the
        // texts are in the right language from the start.
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        QmlHarness harness;
        MessagesController::instance().addEngine(&harness.engine());
        harness.setWindowSize({1920, 1080});
        // ScreenScale sizes items by the window width, so it is given the same 1920 as the harness
        // window; otherwise the picture would depend on whatever width was set before.
        ScreenScale::instance().setWindowWidth(1920);
        // The member balance arrives with showMemberPayDetail already true, so its parts have to
        // show as soon as the payments are unfolded, with no tap on the payment itself. The fee
        // and discount lists are filled, so that both of their rows have lines to unfold.
        ASSERT_TRUE(harness.loadData(kImports + R"(
Rectangle {
    width: 1920; height: 1080; color: Theme.surfacePage
    Rectangle {
        x: 1380; width: 540; height: 1080; color: Theme.white
        AmountInfoView {
            objectName: "amounts"
            x: ScreenScale.w(16); y: ScreenScale.w(16); width: parent.width - 2 * x
            detail: ({ orderAmount: 12800, orderDiscountAmount: 800, totalAmount: 12000, payDiscountAmount: 100,
                       refundAmount: 0, orderIncome: 11900,
                       feeList: [{ name: "Goods", amt: 12000 }, { name: "Service fee", amt: 800 }],
                       discountList: [{ name: "Member price", amt: 500 }, { name: "Coupon", amt: 300 }],
                       totalAmountList: [], refundList: [],
                       paymentNameVoList: [
                           { paymentName: "Cash", paymentAmount: "20.00", payType: "1" },
                           { paymentName: "Member balance", paymentAmount: "100.00", payType: "6",
                             payAmount: "80", payDiscountAmount: "20", showMemberPayDetail: true } ] })
        }
    }
}
)")) << harness.lastErrors().join('\n').toStdString();
        harness.processEvents();
        // Only rows that have lines are tapped; the payable and refund lists are empty and would
        // not unfold.
        for (const char *row : {"orderDetailAmount_orderAmount", "orderDetailAmount_discount"})
            ASSERT_TRUE(harness.click(QmlHarness::findIn(harness.find(QString::fromLatin1(row)), QStringLiteral("orderDetailAmountTap"))));
        ASSERT_TRUE(harness.click(QmlHarness::findIn(harness.find(QStringLiteral("orderDetailAmount_paid")), QStringLiteral("orderDetailPayTap"))));
        ASSERT_TRUE(harness.waitFor([&] {
            QQuickItem *member = harness.find(QStringLiteral("memberPayItem_1"));
            return member && member->isVisible();
        })) << "sent unfolded, shown unfolded";
        // The scene has to come to rest before the grab, or a picture taken in the middle of a
        // change would differ from run to run.
        ASSERT_TRUE(harness.settleScene());
        // Each locale has a reference picture of its own, picked by language and country in the
        // file name.
        EXPECT_TRUE(Screenshot::compare(harness.grab(),
                                        QStringLiteral("module/order_detail/order_detail_amounts_%1_%2.png")
                                            .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderDetailAmounts);
