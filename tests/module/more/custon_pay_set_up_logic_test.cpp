// The quick-pay selection: which of the shop's methods are offered (the built-in exact cash first
// when the shop has the system cash method), the limit of seven, the order of selection, a kept
// method the shop dropped, and the store on leaving.
#include "module/more/custon_pay_set_up_logic.h"

#include "event_wait.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace custon_pay_set_up_logic_test {

// Drives the selection logic through its whole course: load() takes the kept methods, the shop's
// methods and the exact cash, toggle() switches a candidate by its row, and leave() publishes and
// stores the result. Rows and candidates share their indexes, so a row number in a test is a
// position in candidates(). The helpers build methods and reduce lists to their ids, since order
// is what most checks compare.
PayTypeInfo method(const char *id, const char *type, const char *source, const char *name)
{
    PayTypeInfo m;
    m.id = QString::fromLatin1(id);
    m.paymentType = QString::fromLatin1(type);
    m.source = QString::fromLatin1(source);
    m.paymentName = QString::fromUtf8(name);
    m.cashierShow = QStringLiteral("1");
    return m;
}

// A method without an id adds an empty string, so the result keeps the length and positions of the
// list.
QStringList ids(const QList<PayTypeInfo> &list)
{
    QStringList out;
    for (const PayTypeInfo &m : list)
        out << m.id.value_or(QString());
    return out;
}

class CustonPaySetUpDetailTest : public ::testing::Test {
protected:
    // The fixture's members, `home` among them, are constructed before SetUp runs, so the settings
    // are opened after it.
    void SetUp() override { ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr); }
    // Of these eleven, the types 5, 6, 7 and 9 are not offered. The seven left and the exact cash
    // make eight candidates, one more than the limit. c1 and c2 are both of type "1"; the source
    // "3" marks c1 as the system cash.
    QList<PayTypeInfo> shop{method("c1", "1", "3", "现金"),     method("s1", "2", "3", "扫码"),
                            method("v5", "5", "3", "美团券"),   method("v6", "6", "3", "抖音券"),
                            method("v7", "7", "3", "口碑券"),   method("k9", "9", "3", "其他"),
                            method("m1", "3", "3", "会员"),     method("c2", "1", "1", "自定义现金"),
                            method("b1", "4", "1", "银行卡"),   method("w1", "10", "1", "外卖"),
                            method("x1", "11", "1", "支票")};
    PayTypeInfo exact = PayTypeInfo::exactCash(QStringLiteral("现金（整额）"));
    TempHome home;
    RecordingToastPresenter toasts;
};

TEST_F(CustonPaySetUpDetailTest, offersTheShopsMethodsWithoutVouchersAndTheExactCashFirst)
{
    CustonPaySetUpDetailLogic logic;
    logic.load({}, shop, exact);
    EXPECT_EQ(ids(logic.candidates()), (QStringList{"898989", "c1", "s1", "m1", "c2", "b1", "w1", "x1"}));
    const QVariantList rows = logic.rows();
    EXPECT_EQ(rows[0].toMap()["name"].toString(), Messages::text("hc_xian_jin_t__good"));
    // The entries match the rows 898989, c1, s1, m1 and c2. The last is cash too, yet has no tip,
    // because it is not the system method.
    const QStringList tips{"qianzhenghao_tips", "xianjin_tips", "", "", ""};
    for (int i = 0; i < tips.size(); ++i)
        EXPECT_EQ(rows[i].toMap()["tipKey"].toString(), tips[i]) << i;

    // Without the system cash method: no exact cash, and other cash methods carry no tip.
    QList<PayTypeInfo> noSystemCash = shop;
    // This removes c1, so it depends on c1 staying first in the shop list.
    noSystemCash.removeFirst();
    // Loading again on the same logic must replace the earlier candidates, not add to them.
    logic.load({}, noSystemCash, exact);
    EXPECT_EQ(ids(logic.candidates()), (QStringList{"s1", "m1", "c2", "b1", "w1", "x1"}));
    // Row 2 is now c2, as the exact cash and c1 no longer stand before it.
    EXPECT_EQ(logic.rows()[2].toMap()["tipKey"].toString(), QString());
}

TEST_F(CustonPaySetUpDetailTest, keepsSevenInTheirOrderAndASwitchedOnAgainMethodGoesLast)
{
    CustonPaySetUpDetailLogic logic;
    logic.load({}, shop, exact);
    // Rows 0 to 6 fill the seven places. Row 7, x1, is refused with the single toast and stays out
    // of the selection.
    for (int row = 0; row < 8; ++row)
        logic.toggle(row);
    EXPECT_EQ(ids(logic.selected()), (QStringList{"898989", "c1", "s1", "m1", "c2", "b1", "w1"}));
    ASSERT_EQ(toasts.toasts.size(), 1);
    EXPECT_EQ(toasts.toasts[0].message, Messages::text("open_max_7"));

    // The same row number works twice because switching a method off does not move its row; only
    // its place in the selection changes.
    logic.toggle(2); // s1 off
    logic.toggle(2); // and on again: last
    EXPECT_EQ(ids(logic.selected()), (QStringList{"898989", "c1", "m1", "c2", "b1", "w1", "s1"}));
    auto *preview = qobject_cast<CustomQuickPayState *>(logic.preview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(ids(preview->payTypeList()), ids(logic.selected())) << "the preview follows at once";
    EXPECT_TRUE(preview->showTips());
    EXPECT_EQ(preview->panelWidth(), 186);
    EXPECT_EQ(preview->itemHeight(), 39);
    EXPECT_FALSE(preview->enabled());
}

// A kept method the shop no longer offers counts toward the seven and gets a row at the end, so
// that its switch can free the slot.
TEST_F(CustonPaySetUpDetailTest, aKeptMethodTheShopDroppedCanBeSwitchedOff)
{
    CustonPaySetUpDetailLogic logic;
    // "gone" is missing from the shop list while s1 is in it, so only "gone" needs the extra row.
    logic.load({method("gone", "2", "1", "旧扫码"), method("s1", "2", "3", "扫码")}, shop, exact);
    EXPECT_EQ(ids(logic.candidates()).last(), QStringLiteral("gone"));
    EXPECT_TRUE(logic.rows().last().toMap()["selected"].toBool());
    // The last candidate is the dropped method, as checked above, so its row is the size less one.
    logic.toggle(int(logic.candidates().size()) - 1);
    EXPECT_EQ(ids(logic.selected()), QStringList{"s1"});
}

TEST_F(CustonPaySetUpDetailTest, leavingStoresTheSelectionInItsOrder)
{
    CustonPaySetUpDetailLogic logic;
    logic.load({}, shop, exact);
    // Row 2 is switched on before row 0, so the expected s1, 898989 shows that the order of
    // selection is kept, not that of the rows.
    logic.toggle(2);
    logic.toggle(0);
    logic.leave();
    // The notifier holds the new list as soon as leave() returns, while the stored copy is awaited
    // because it may be written later.
    EXPECT_EQ(ids(QuickPayQuickPaymentListNotifier::instance().state()), (QStringList{"s1", "898989"}));
    ASSERT_TRUE(waitForEvents([] { return SpManager::getStringList(QStringLiteral("QuickPaymentList")).has_value(); }));
    // The optional can be read directly, since the wait above ended only once it had a value.
    const QStringList stored = *SpManager::getStringList(QStringLiteral("QuickPaymentList"));
    ASSERT_EQ(stored.size(), 2);
    // Each stored entry is a text for one method. Looking for the quoted id checks the order
    // without fixing the rest of the format.
    EXPECT_TRUE(stored[0].contains(QStringLiteral("\"s1\"")));
    EXPECT_TRUE(stored[1].contains(QStringLiteral("\"898989\"")));
}

} // namespace custon_pay_set_up_logic_test
