// The rules behind the bill rows, the pay-method tiles, the line discount and give dialogs, the
// reason record and the held-order panel, without drawing them.

#include "checkout_rows_fixture.h"

#include "module/cart_dialogs/discounts_reason_state.h"
#include "module/checkout_rows/bill_rows.h"
#include "module/checkout_rows/options_discounts_state.h"
#include "module/checkout_rows/options_receipt_state.h"
#include "module/config/pay_type.h"
#include "pub/widget/customize_key/my_discount_keyboard_stat.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/discounts_reason.h"

#include <gtest/gtest.h>

namespace {

// Builds the event of one keypad key from its caption. isPoint is set for "." alone, and isPreset
// keeps its default, so a test that needs a preset key builds the event itself, as the rate tab
// test does with "90".
CustomizeKeyEvent discountKey(const char *key)
{
    CustomizeKeyEvent event;
    event.key = QString::fromLatin1(key);
    event.isPoint = event.key == QLatin1String(".");
    return event;
}

// Works with every state that has a keyDown() taking the event, so the rate, amount and give
// states share it. Each entry is one key press in list order: "del" and "commit" are single keys,
// not letters typed one after another.
template <class State>
void typeKeys(State &state, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        state.keyDown(discountKey(key));
}

// The line starts with a cashier discount of type "11", so a confirm that yields "6", "7" or "0"
// is seen to replace it. The price comes first here, while checkoutRowsLine takes the count first:
// discountLine(1250, 2) is two pieces at 12.50, a line of 2500 fen.
GoodsInfo discountLine(qint64 priceFen, qint64 num)
{
    GoodsInfo line = checkoutRowsLine(QStringLiteral("牛肉面"), num, priceFen);
    CashierGoodsDiscount given;
    given.discountType = QStringLiteral("11");
    line.cashierGoodsDiscount = given;
    return line;
}

// Colour and source stay unset unless given, because the tile treats an absent value differently
// from a present one: type "1" without a source has the cash icon, and with source "1" it has the
// custom icon.
PayTypeInfo payMethod(const char *type, std::optional<QString> color = std::nullopt, const char *source = nullptr)
{
    PayTypeInfo info;
    info.paymentType = QString::fromLatin1(type);
    info.paymentName = QStringLiteral("method ") + QString::fromLatin1(type);
    info.color = color;
    if (source)
        info.source = QString::fromLatin1(source);
    return info;
}

} // namespace

TEST(PayTypeTest, membersKeepTheirPositionsAndTextForm)
{
    // The positions are written out instead of being taken from the enum, so inserting or moving a
    // member fails here. Positions 1 to 4 and 12 are not covered by the table.
    const std::vector<std::tuple<PayType, int, const char *>> table = {
        {PayType::cash, 0, "PayType.cash"},         {PayType::member, 5, "PayType.member"},
        {PayType::voucher, 6, "PayType.voucher"},   {PayType::tiktok, 7, "PayType.tiktok"},
        {PayType::kWai, 8, "PayType.kWai"},         {PayType::taoBao, 9, "PayType.taoBao"},
        {PayType::onAccount, 10, "PayType.onAccount"}, {PayType::ems, 11, "PayType.ems"},
        {PayType::jifen, 13, "PayType.jifen"},      {PayType::zfb, 14, "PayType.zfb"},
    };
    for (const auto &[type, position, text] : table) {
        EXPECT_EQ(int(type), position) << text;
        EXPECT_EQ(payTypeText(type), QString::fromLatin1(text));
    }
}

TEST(DiscountsReasonRecordTest, textFormNamesTheTitleAndTheTick)
{
    // The title is printed without quotes and the tick as the word true or false. The second case
    // shows that a title of dashes is printed like any other text.
    EXPECT_EQ((DiscountsReason{QStringLiteral("上错菜"), true}).toString(),
              QStringLiteral("DiscountsReason{title: 上错菜, isSelect: true}"));
    EXPECT_EQ((DiscountsReason{QStringLiteral("--"), false}).toString(),
              QStringLiteral("DiscountsReason{title: --, isSelect: false}"));
}

TEST(DiscountsReasonChooserTest, aReasonIsTheCashiersOwnWhenNoPresetHasItsText)
{
    // The check compares texts: 员工 is among the presets and 熟客 is not. An empty reason counts as
    // no reason at all, so it is not custom although no preset matches it. With an empty preset
    // list, a reason that has text is custom.
    const QStringList presets{QStringLiteral("促销"), QStringLiteral("员工")};
    EXPECT_FALSE(DiscountsReasonState::isCustom(QStringLiteral("员工"), presets));
    EXPECT_TRUE(DiscountsReasonState::isCustom(QStringLiteral("熟客"), presets));
    EXPECT_FALSE(DiscountsReasonState::isCustom(QString(), presets));
    EXPECT_TRUE(DiscountsReasonState::isCustom(QStringLiteral("熟客"), {}));
}

TEST_F(CheckoutRowsTest, paymentCaptionsFollowThePayType)
{
    // Type "6" ignores the given name and shows the balance caption. Type "s" puts the points,
    // here 450, in place of %s, with or without a name. Type "1" keeps its name and ignores the 9.
    EXPECT_EQ(BillDetailItemBase::getPayName(QStringLiteral("6"), QStringLiteral("储值"), 0), tr("member_balance"));
    EXPECT_EQ(BillDetailItemBase::getPayName(QStringLiteral("s"), QStringLiteral("积分"), 450),
              tr("member_scroe").replace(QStringLiteral("%s"), QStringLiteral("450")));
    EXPECT_TRUE(BillDetailItemBase::getPayName(QStringLiteral("s"), {}, 450).contains(QStringLiteral("450")));
    EXPECT_EQ(BillDetailItemBase::getPayName(QStringLiteral("1"), QStringLiteral("现金"), 9), QStringLiteral("现金"));
    // Part amounts are given in fen and shown in yuan with two decimals, so 1200 becomes 12.00. An
    // absent amount gives an empty text, not 0.00.
    EXPECT_EQ(BillDetailItemBase::partAmountText(1200), QStringLiteral("￥ 12.00"));
    EXPECT_EQ(BillDetailItemBase::partAmountText(std::nullopt), QString());
}

TEST_F(CheckoutRowsTest, aMemberBalanceRowUnfoldsInItsPaymentRecordAndOtherRowsDoNot)
{
    // The row gets a pointer to this record inside the QVariant, and the unfolded state is written
    // to the record, not kept in the row. The record therefore has to outlive the rows, which is
    // why it is declared before them.
    PayRowsInfo payment;
    payment.payType = QStringLiteral("6");
    BillDetailItemBase row;
    row.setPayType(QStringLiteral("6"));
    row.setPayRow(QVariant::fromValue(&payment));
    EXPECT_FALSE(row.unfolded());
    row.tapCaption();
    EXPECT_TRUE(row.unfolded());
    EXPECT_EQ(payment.showMemberPayDetail, true);

    // A new row over the same record (a rebuilt bill) is still unfolded; a second tap folds it.
    BillDetailItemBase rebuilt;
    rebuilt.setPayType(QStringLiteral("6"));
    rebuilt.setPayRow(QVariant::fromValue(&payment));
    EXPECT_TRUE(rebuilt.unfolded());
    rebuilt.tapCaption();
    EXPECT_EQ(payment.showMemberPayDetail, false);

    // Points cannot be unfolded. The tap must leave the optional unset, which is more than false:
    // nothing was written to the record.
    PayRowsInfo points;
    BillDetailItemBase pointsRow;
    pointsRow.setPayType(QStringLiteral("s"));
    pointsRow.setPayRow(QVariant::fromValue(&points));
    pointsRow.tapCaption();
    EXPECT_FALSE(points.showMemberPayDetail.has_value());
    EXPECT_FALSE(pointsRow.foldable());
}

TEST_F(CheckoutRowsTest, theActionGoesToActionAtWithTheLastPressOrElseToAction)
{
    // The row chooses the signal by whether anything is connected to actionAt. Nothing is yet, so
    // the first tap raises the plain action.
    BillDetailItemBase row;
    int plain = 0;
    QList<QPointF> at;
    QObject::connect(&row, &BillDetailItemBase::action, [&plain] { ++plain; });
    row.tapAction();
    EXPECT_EQ(plain, 1);

    // Connecting this receiver is all that changes the routing; from here on the plain counter has
    // to stay at 1.
    QObject::connect(&row, &BillDetailItemBase::actionAt, [&at](QQuickItem *, QPointF p) { at << p; });
    row.tapAction();
    row.pressAction(QPointF(310, 42));
    row.tapAction();
    EXPECT_EQ(plain, 1) << "with actionAt given, action no longer runs";
    // The first tap had no press before it and reports (0, 0). The second reports the point stored
    // by pressAction().
    EXPECT_EQ(at, (QList<QPointF>{QPointF(0, 0), QPointF(310, 42)}));
}

TEST_F(CheckoutRowsTest, tileColoursAndIcons)
{
    // One tile and what it must show: the colour with its alpha, the icon path, and whether the
    // icon is the custom one that carries a caption.
    struct Case {
        PayTypeInfo info;
        QRgb color;
        const char *icon;
        bool custom;
    };
    // Without a given colour the type decides, and type "4" or a source of "1" leads to the custom
    // icon on 05CDAA, even for type "1", whose own colour is EF4F39. A given colour is read as
    // bare hex digits: "05CDAA" becomes 0xFF05CDAA, while "#05CDAA" and "green" cannot be read
    // that way and fall back to 0xFFEE576A. The icon does not depend on the given colour.
    const std::vector<Case> table = {
        {payMethod("1"), 0xFFEF4F39, "assets/images/pay_type_cash_icon.png", false},
        {payMethod("2"), 0xFF1990FF, "assets/images/pay_type_scan_icon.png", false},
        {payMethod("3"), 0xFF977BF2, "assets/images/pay_type_vip_icon.png", false},
        {payMethod("5"), 0xFFFFC12E, "assets/images/pay_type_meituan_icon.png", false},
        {payMethod("6"), 0xFF000000, "assets/images/pay_type_tiktok_icon.png", false},
        {payMethod("7"), 0xFFFF4906, "assets/images/pay_type_kuaishou_icon.png", false},
        {payMethod("8"), 0xFFFFC12E, "assets/images/pay_type_guazhang_icon.png", false},
        {payMethod("10"), 0xFF05CDAA, "assets/images/EMS_Payment.png", false},
        {payMethod("12"), 0xFFFFFFFF, "assets/images/more_earnest_money_icon.png", false},
        {payMethod("13"), 0xFF05CDAA, "assets/images/pay_type_taobao_icon.png", false},
        {payMethod("14"), 0xFFFFFFFF, "assets/images/pay_type_zfb_icon.png", false},
        {payMethod("4"), 0xFF05CDAA, PayTypeItemState::customIconPath, true},
        {payMethod("1", std::nullopt, "1"), 0xFF05CDAA, PayTypeItemState::customIconPath, true},
        {payMethod("2", QStringLiteral("05CDAA")), 0xFF05CDAA, "assets/images/pay_type_scan_icon.png", false},
        {payMethod("2", QStringLiteral("1990FF")), 0xFF1990FF, "assets/images/pay_type_scan_icon.png", false},
        {payMethod("2", QStringLiteral("#05CDAA")), 0xFFEE576A, "assets/images/pay_type_scan_icon.png", false},
        {payMethod("2", QStringLiteral("green")), 0xFFEE576A, "assets/images/pay_type_scan_icon.png", false},
    };
    for (const Case &c : table) {
        // Type, colour and source together name the failing row; the type alone would not, since
        // several rows use "2".
        const QString what = c.info.paymentType.value_or(QString()) + QLatin1Char('/') + c.info.color.value_or(QString()) +
                             QLatin1Char('/') + c.info.source.value_or(QString());
        EXPECT_EQ(PayTypeItemState::tileColorOf(c.info), c.color) << what.toStdString();
        EXPECT_EQ(PayTypeItemState::iconPathOf(c.info), QString::fromLatin1(c.icon)) << what.toStdString();
        PayTypeItemState tile;
        tile.setInfo(c.info);
        EXPECT_EQ(tile.customIcon(), c.custom) << what.toStdString();
        // Only a custom icon has a caption. With a source it is the translated word for custom,
        // otherwise the method's own name.
        EXPECT_EQ(tile.iconCaption(), c.custom ? (c.info.source ? tr("custom") : *c.info.paymentName) : QString())
            << what.toStdString();
    }
}

TEST_F(CheckoutRowsTest, rateTabPresetsAgreeWithConfirmInBothLanguages)
{
    // Chinese has to run first, since english() switches the language and the loop never switches
    // it back.
    for (const bool inEnglish : {false, true}) {
        if (inEnglish)
            english();
        OptionsDiscountsPreferentialState rate;
        rate.setLine(discountLine(2500, 1));
        // The pad is connected by its signal, so the preset reaches the state by the same
        // keyDown() path as a typed digit.
        MyDiscountKeyboardStat pad;
        QObject::connect(&pad, &CustomKeypadStat::keyDown, &rate, &DiscountDialogState::keyDown);
        // The key captioned 85% (15% in English): the guest pays 85 percent either way.
        pad.onPreset(2);
        // The shown number follows the language, but the stored rate is the percentage the guest
        // pays. In English the text is 15, the part taken off, and 100 - 15 = 85 is stored.
        // Storing the text as it stands would charge 15 percent.
        EXPECT_EQ(rate.text(), inEnglish ? QStringLiteral("15") : QStringLiteral("85"));
        const GoodsInfo line = rate.confirmedLine();
        // Must be an ASSERT, because the checks below dereference the optional.
        ASSERT_TRUE(line.cashierGoodsDiscount);
        EXPECT_EQ(line.cashierGoodsDiscount->discountType, QStringLiteral("6"));
        EXPECT_EQ(line.cashierGoodsDiscount->goodsRate, 85) << (inEnglish ? "en" : "zh");
        EXPECT_EQ(line.cashierGoodsDiscount->remark, rate.reason());
    }
}

TEST_F(CheckoutRowsTest, rateTabTakesOneOrTwoDigitsAndAnEmptyConfirmClearsTheDiscount)
{
    OptionsDiscountsPreferentialState rate;
    rate.setLine(discountLine(2500, 1));
    // The leading 0 does not count as one of the two digits, so 0, 7, 5 ends as 75 without a
    // toast. Another 5 would make 755: it is refused with the toast and the text stays 75.
    typeKeys(rate, {"0", "7", "5"});
    EXPECT_TRUE(toasts.messages().isEmpty());
    typeKeys(rate, {"5"});
    EXPECT_EQ(rate.text(), QStringLiteral("75"));
    EXPECT_EQ(toasts.messages(), QStringList{tr("discountCannotExceedToast")});
    // A preset is one event with a two-digit key and replaces the whole text: 75 becomes 90, not
    // 7590, and the two-digit limit does not stop it.
    CustomizeKeyEvent preset;
    preset.key = QStringLiteral("90");
    preset.isPreset = true;
    rate.keyDown(preset);
    EXPECT_EQ(rate.text(), QStringLiteral("90"));
    // One del more than there are digits: the last finds the text empty and leaves it so.
    typeKeys(rate, {"del", "del", "del"});
    EXPECT_EQ(rate.text(), QString());

    // Also on a line that was given before: the manual discount is dropped.
    const int result = standIn(OptionsDiscountsPreferentialState::tag);
    std::optional<QVariant> closed;
    // The waiting starts before confirm(), so that the result has a receiver. The lambda captures
    // nothing and takes its values as parameters, because the closure is a temporary that is gone
    // once the coroutine suspends, while parameters are kept in the coroutine's frame.
    [](int id, std::optional<QVariant> *out) -> QCoro::Task<> {
        *out = co_await OverlayManager::instance().waitForResult(id);
    }(result, &closed);
    EXPECT_TRUE(rate.confirm());
    // Lets the waiting coroutine run on the event loop before its result is read.
    QCoreApplication::processEvents();
    // The type is compared too, since value<GoodsInfo>() on another type would quietly give a
    // default line.
    ASSERT_TRUE(closed && closed->metaType() == QMetaType::fromType<GoodsInfo>());
    const GoodsInfo line = closed->value<GoodsInfo>();
    // An empty confirm still returns a whole line: its type goes from "11" to "0", no rate is set,
    // and the goods keep their name.
    EXPECT_EQ(line.cashierGoodsDiscount->discountType, QStringLiteral("0"));
    EXPECT_FALSE(line.cashierGoodsDiscount->goodsRate.has_value());
    EXPECT_EQ(line.skuName, QStringLiteral("牛肉面"));
}

TEST_F(CheckoutRowsTest, amountTabLimitsAndConfirmsInExactFen)
{
    struct Case {
        std::vector<const char *> keys;
        const char *text;
        bool toast;
        std::optional<qint64> fen; // none: discountType "0"
    };
    // A line of 25.00 yuan.
    const std::vector<Case> table = {
        {{"2", "5"}, "25", false, 2500},
        {{"2", "5", ".", "0", "1"}, "25.0", true, 2500},
        {{"2", "6"}, "2", true, 200},
        {{"1", "2", ".", "3"}, "12.3", false, 1230},
        {{"8", ".", "5", "5", "9"}, "8.55", false, 855},
        {{"8", "."}, "8.", false, 800},
        {{"."}, "0.", false, 0},
        {{"0", "7"}, "7", false, 700},
        {{".", ".", "5"}, "0.5", false, 50},
        {{"9", "commit"}, "", false, std::nullopt},
        {{"9", ".", "9", "del"}, "9.", false, 900},
        {{}, "", false, std::nullopt},
    };
    for (const Case &c : table) {
        // The recorder belongs to the fixture and gathers toasts over all cases, so it is emptied
        // before each one; the state is new each time.
        toasts.toasts.clear();
        OptionsDiscountsReductionState amount;
        amount.setLine(discountLine(1250, 2));
        // The expected refusals rest on this limit: 1250 × 2 = 2500 fen.
        ASSERT_EQ(amount.lineAmountFen(), 2500);
        for (const char *key : c.keys)
            amount.keyDown(discountKey(key));
        std::string what;
        for (const char *key : c.keys)
            what += std::string(key) + " ";
        EXPECT_EQ(amount.text(), QString::fromLatin1(c.text)) << what;
        EXPECT_EQ(toasts.messages(), c.toast ? QStringList{tr("reductionLimitToast")} : QStringList()) << what;
        const GoodsInfo line = amount.confirmedLine();
        EXPECT_EQ(line.cashierGoodsDiscount->discountType, c.fen ? QStringLiteral("7") : QStringLiteral("0")) << what;
        EXPECT_EQ(line.cashierGoodsDiscount->goodsReduceAmt, c.fen) << what;
    }

    // The calculated line's shown sum wins over price times count.
    OptionsDiscountsReductionState shown;
    // Price times count would again allow 2500 fen, but the shown sum of 1999 sets the limit, so
    // 19.99 can just be typed in full.
    GoodsInfo line = discountLine(1250, 2);
    StatisticGoods sums;
    sums.allShowPriceSum = 1999;
    line.statisticGoods = sums;
    shown.setLine(line);
    typeKeys(shown, {"1", "9", ".", "9", "9"});
    EXPECT_EQ(shown.text(), QStringLiteral("19.99"));
    typeKeys(shown, {"del", "del", "del", "2"});
    EXPECT_EQ(shown.text(), QStringLiteral("19")) << "20 is above 19.99";
}

TEST_F(CheckoutRowsTest, giveDialogStaysWithinTheLineCount)
{
    OptionsDiscountsGiveState give;
    // The dialog proposes the full count of the line, so plus() at 4 has no room. Three times
    // minus() then goes from 4 to 1.
    give.setLine(discountLine(1200, 4));
    EXPECT_EQ(give.text(), QStringLiteral("4"));
    EXPECT_EQ(give.lineNum(), 4);
    give.plus();
    EXPECT_EQ(give.text(), QStringLiteral("4"));
    give.minus();
    give.minus();
    give.minus();
    EXPECT_EQ(give.text(), QStringLiteral("1"));
    // "commit" clears the number to 0, and 6 is more than the 4 ordered, so it is refused with the
    // toast and 0 stays.
    typeKeys(give, {"commit", "6"});
    EXPECT_EQ(give.text(), QStringLiteral("0"));
    EXPECT_EQ(toasts.messages(), QStringList{tr("giftLimitToast")});

    const int result = standIn(OptionsDiscountsGiveState::tag);
    std::optional<QVariant> closed;
    [](int id, std::optional<QVariant> *out) -> QCoro::Task<> {
        *out = co_await OverlayManager::instance().waitForResult(id);
    }(result, &closed);
    // A count of 0 is a valid text but not a valid gift: confirm() returns false, shows its own
    // toast and leaves the dialog open, so the waiting coroutine has no result yet.
    EXPECT_FALSE(give.confirm());
    EXPECT_EQ(toasts.messages().last(), tr("giftNonZeroRestrictionToast"));
    EXPECT_TRUE(OverlayManager::instance().containsTag(QStringLiteral("OptionsDiscountsGive")));

    // A digit typed on 0 replaces it. minus() stops at 1, whereas del can go down to 0, and plus()
    // leads out of 0 again: 0, 1, 2.
    typeKeys(give, {"3"});
    EXPECT_EQ(give.text(), QStringLiteral("3"));
    give.minus();
    give.minus();
    EXPECT_EQ(give.text(), QStringLiteral("1"));
    give.minus();
    EXPECT_EQ(give.text(), QStringLiteral("1"));
    typeKeys(give, {"del"});
    EXPECT_EQ(give.text(), QStringLiteral("0"));
    give.plus();
    give.plus();
    EXPECT_TRUE(give.confirm());
    QCoreApplication::processEvents();
    ASSERT_TRUE(closed.has_value());
    // The result is the number of pieces to give, not a changed line as in the discount dialogs.
    EXPECT_EQ(closed->toLongLong(), 2);

    // Neither a line with a count of 0 nor a default GoodsInfo may leave the text empty; both give
    // "0".
    OptionsDiscountsGiveState none;
    none.setLine(checkoutRowsLine(QStringLiteral("x"), 0));
    none.setLine(GoodsInfo());
    EXPECT_EQ(none.text(), QStringLiteral("0"));
}

TEST_F(CheckoutRowsTest, switchingTabsDropsTheInputAndTheReason)
{
    OptionsDiscountsState dialog;
    dialog.setGoodsInfo(QVariant::fromValue(discountLine(1000, 1)));
    // Taken before anything is changed, as this is the reason the tab has to come back to.
    const QString first = dialog.reduction()->reasons().first();
    // Tab 1 is the amount tab. Its number and reason are set, then leaving for tab 0 and returning
    // must bring it back as it was when first opened.
    dialog.setTab(1);
    typeKeys(*dialog.reduction(), {"8"});
    dialog.reduction()->updateReason(QStringLiteral("熟客"));
    dialog.setTab(0);
    dialog.setTab(1);
    EXPECT_EQ(dialog.reduction()->text(), QString());
    EXPECT_EQ(dialog.reduction()->reason(), first);
}

TEST_F(CheckoutRowsTest, eachDialogOffersTheShopsReasonsOfItsTypeElseTheBuiltInOnes)
{
    // The code ending in 06 serves the rate dialog and the one ending in 11 the amount dialog. The
    // third belongs to none of the three states, so the give dialog finds nothing of its type and
    // takes the built-in reasons, never those of another type.
    givenReasons({{"SRT2022030700000006", {"会员折扣", "老顾客"}}, {"SRT2022030700000011", {"抹零"}},
                  {"SRT2022030700000004", {"少辣"}}});
    OptionsDiscountsPreferentialState rate;
    OptionsDiscountsReductionState amount;
    OptionsDiscountsGiveState give;
    // The list's type is written out because pointers to three different classes have no common
    // type to deduce. The reasons are given before setLine() is called.
    for (DiscountDialogState *state : std::initializer_list<DiscountDialogState *>{&rate, &amount, &give})
        state->setLine(discountLine(1000, 2));
    EXPECT_EQ(rate.reasons(), (QStringList{"会员折扣", "老顾客"}));
    EXPECT_EQ(rate.reason(), QStringLiteral("会员折扣"));
    EXPECT_EQ(amount.reasons(), QStringList{"抹零"});
    const QStringList builtIn{tr("order_cancel_reason0"), tr("order_cancel_reason1"), tr("order_cancel_reason2"),
                              tr("order_cancel_reason3")};
    EXPECT_EQ(give.reasons(), builtIn);
    EXPECT_EQ(give.reason(), builtIn.first());
}

TEST_F(CheckoutRowsTest, retrievingWithGoodsInTheCartSwapsThemAndKeepsTheCount)
{
    TakeOrderLogic *logic = TakeOrderLogic::to();
    ASSERT_NE(logic, nullptr);
    // Each round parks a cart of one line as a held order, so the list is 面, 饭, 汤 in that order.
    for (const char *name : {"面", "饭", "汤"}) {
        payFirst.cart = {checkoutRowsLine(QString::fromUtf8(name), 1, 800, 800)};
        logic->depositReceipt();
    }
    // This cart is not parked by the test: retrieving has to move it out of the way.
    payFirst.cart = {checkoutRowsLine(QStringLiteral("茶"), 2, 300, 600)};
    standIn(OptionsReceiptContainerState::tag);

    OptionsReceiptContainerState panel;
    ASSERT_EQ(panel.cards().size(), 3);
    // The card's total is the line sum of 800 fen in yuan, and its position counts from 1 while
    // selectCard() counts from 0.
    EXPECT_EQ(panel.cards().at(0).toMap().value("total").toString(), QStringLiteral("￥8.00"));
    EXPECT_EQ(panel.cards().at(0).toMap().value("position").toString(), QStringLiteral("1"));
    panel.selectCard(1);
    EXPECT_EQ(panel.selectedIndex(), 1);
    EXPECT_EQ(panel.lines().first().toMap().value("name").toString(), QStringLiteral("饭"));
    panel.selectCard(0);
    panel.retrieve();

    // 面 leaves the list for the cart and 茶 is parked at its end, so the list becomes 饭, 汤, 茶 and
    // the count stays 3 - 1 + 1 = 3. The selection is back on the first card and the panel has
    // closed.
    EXPECT_EQ(payFirst.restored, QList<QStringList>{QStringList{"面"}});
    EXPECT_EQ(logic->count(), 3);
    EXPECT_EQ(panel.cards().size(), 3);
    EXPECT_EQ(panel.selectedIndex(), 0);
    EXPECT_EQ(logic->takeOrderList().last().goodsList.first().skuName, QStringLiteral("茶"));
    EXPECT_EQ(payFirst.cart.first().skuName, QStringLiteral("面"));
    EXPECT_FALSE(OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")));
}

TEST_F(CheckoutRowsTest, deletingTheLastHeldOrderThroughTheProgramsWiringClosesThePanel)
{
    TakeOrderLogic *logic = TakeOrderLogic::to();
    for (const char *name : {"面", "饭"}) {
        payFirst.cart = {checkoutRowsLine(QString::fromUtf8(name), 1)};
        logic->depositReceipt();
    }
    standIn(OptionsReceiptContainerState::tag);
    OptionsReceiptContainerState panel;
    // Starting on the last card makes the first deletion remove the selected index itself, so the
    // selection has to move back to 0.
    panel.selectCard(1);
    for (int i = 0; i < 2; ++i) {
        panel.deleteOrder();
        // The confirmation card of the shared kit: its confirm button.
        const QModelIndex last = OverlayManager::instance().index(OverlayManager::instance().rowCount() - 1);
        // The card's buttons are reached through the DialogActions object in the overlay's
        // properties. The card is the overlay opened last, hence the last row of the model.
        auto *actions = qobject_cast<DialogActions *>(OverlayManager::instance()
                                                          .data(last, OverlayManager::PropertiesRole)
                                                          .toMap()
                                                          .value(QStringLiteral("actions"))
                                                          .value<QObject *>());
        ASSERT_NE(actions, nullptr);
        actions->trigger("confirm");
        // The deletion goes on after the card's answer, so it needs the event loop before the list
        // is checked.
        QCoreApplication::processEvents();
        // After the first round 面 is left and the panel must stay open; only the round that
        // empties the list may close it.
        if (i == 0) {
            EXPECT_EQ(logic->count(), 1);
            EXPECT_EQ(logic->takeOrderList().first().goodsList.first().skuName, QStringLiteral("面"));
            EXPECT_EQ(panel.selectedIndex(), 0);
            EXPECT_TRUE(OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")));
        }
    }
    EXPECT_EQ(logic->count(), 0);
    EXPECT_FALSE(panel.hasOrders());
    // One close for two deletions: the first must not ask for it.
    EXPECT_EQ(payFirst.optionCloses, 1);
    EXPECT_FALSE(OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")));
}

TEST_F(CheckoutRowsTest, cancelClosesEveryPanelAndTheIconOnlyThisOne)
{
    // With nothing held, the panel can still be built and simply has no cards.
    OptionsReceiptContainerState panel;
    EXPECT_FALSE(panel.hasOrders());
    EXPECT_TRUE(panel.cards().isEmpty());
    // close() is the icon and cancel() the button. Both counters end at 1, so each call asks for
    // its own kind of closing and not for both.
    panel.close();
    panel.cancel();
    EXPECT_EQ(payFirst.panelCloses, 1);
    EXPECT_EQ(payFirst.optionCloses, 1);
}
