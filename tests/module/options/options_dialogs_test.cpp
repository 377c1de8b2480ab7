// The rules of the option dialogs on the goods details of tests/data/module/options: the frame's
// close refusals and voucher question, the SKU, practice and add-on taps with their
// hand-over to the cart of the business mode, the set-meal counts and the remark texts.

#include "options_fixture.h"

#include "intl/messages_controller.h"
#include "module/options/options_package_state.h"
#include "module/options/options_remark_state.h"
#include "module/options/options_specification_practice_body_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/get_logic/local_remark_logic.h"
#include "shared_process.h"

namespace {

// A task without a result, as one that answers true when it ended.
QCoro::Task<bool> optionsDone(QCoro::Task<> task)
{
    // The task is a by-value parameter, so this coroutine's frame owns it until the await ends,
    // even when the caller keeps only the returned task and goes on with other work.
    co_await std::move(task);
    co_return true;
}

// Stands in for the staff permission check: it notes which permission was asked for and replies
// with `answer`. The coroutine has nothing to wait for, so a query ends within the call that
// started it.
class RemarkGate final : public StaffPermissionGate {
public:
    bool answer = true;
    // In order of asking, refused queries included, so a test can compare the whole sequence at
    // its end.
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return answer;
    }
};

// The id fills both text arguments, so a test can pick out the practice by its id without setting
// up a name.
MethodInfo optionsMethod(const char *id) { return MethodInfo(QString::fromLatin1(id), QString::fromLatin1(id), 0); }
AttachInfo optionsAttach(const char *skuId) { return AttachInfo(QString::fromLatin1(skuId), 0, QString::fromLatin1(skuId), {}); }

} // namespace

// ---- the frame --------------------------------------------------------------------------------------

TEST_F(OptionsTest, closingIsRefusedWhileARequiredChoiceIsMissing)
{
    // Opened without lines, the cart holds nothing that matches the lines below; the refusals are
    // judged on the session's line.
    openCart();
    // The noodle goods require a practice and an add-on, and the rows cover the four combinations.
    // `toast` is both the expected message key and the expected outcome: a text means refused, an
    // empty string means closed.
    struct Case {
        const char *name;
        bool method;
        bool attach;
        const char *toast; // empty: the dialog closes
    } cases[] = {
        {"nothing chosen", false, false, "select_method_or_attach"},
        {"only a practice", true, false, "select_attach"},
        {"only an add-on", false, true, "select_method"},
        {"both chosen", true, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives as long as the test, and the check below compares its whole list, so
        // an earlier case's toast would fail this one.
        toasts.toasts.clear();
        GoodsInfo line = optionsFixtureLine("noodle", "n-s");
        // Without a choice the list stays unset rather than empty, as on a line whose options were
        // not opened yet; the session has to count that as nothing chosen.
        if (c.method)
            line.methodList = QList<MethodInfo>{optionsMethod("m-mild")};
        if (c.attach)
            line.attachList = QList<AttachInfo>{optionsAttach("a-egg")};
        OptionsLineSession session(line);
        const int dialog = showStandIn(OptionsLineSession::mainTag);
        const bool closed = QCoro::waitFor(session.close());
        // `*c.toast` is the first character of the key. For "select_attach" that is 's', so the
        // close must be refused; for "" it is the terminating 0, so it must succeed.
        EXPECT_EQ(closed, *c.toast == 0);
        EXPECT_EQ(OverlayManager::instance().contains(dialog), *c.toast != 0);
        EXPECT_EQ(toasts.messages(), *c.toast ? QStringList{tr(c.toast)} : QStringList());
        OverlayManager::instance().closeAll();
    }

    // A set-meal item lacking its required practice keeps the dialog open though the line lacks
    // nothing; an index past the items toasts the look-up's message and closes.
    GoodsInfo meal = optionsFixtureLine("combo", "combo-1", "3");
    // The item names its goods but carries no practice. That one is required comes from the
    // details cached under "rice", which SetUp loads.
    SubGoodsInfo rice;
    rice.skuId = QStringLiteral("f-rice");
    rice.spuId = QStringLiteral("rice");
    meal.fixedSkuList = QList<SubGoodsInfo>{rice};
    toasts.toasts.clear();
    // The index makes the session judge that item instead of the line. Items count from 0, so 0 is
    // the rice and, with one item in the meal, 5 lies outside.
    OptionsLineSession item(meal, 0);
    EXPECT_FALSE(QCoro::waitFor(item.close()));
    EXPECT_EQ(toasts.messages(), QStringList{tr("select_method")});
    toasts.toasts.clear();
    OptionsLineSession outside(meal, 5);
    EXPECT_TRUE(QCoro::waitFor(outside.close()));
    EXPECT_EQ(toasts.messages(), QStringList{tr("tips_sub_goods_exception")});
}

// The goods kind and the presence of an item index choose the body together. A set meal without an
// index shows its package; with one, it shows the ordinary body for that item. Weighed goods get
// their own body even though an index is given.
TEST_F(OptionsTest, theBodyFollowsTheGoodsKindAndTheTitleTheLine)
{
    GoodsInfo meal = optionsFixtureLine("combo", "combo-1", "3");
    // The fixture line has the `skuName` "combo", so the expected title shows that the language
    // name wins over it. The fish line sets no language name and falls back to `skuName`.
    meal.languageSkuName = QStringLiteral("午市套餐");
    GoodsInfo weighed = optionsFixtureLine("fish", "fish-1", "2");
    struct Case {
        GoodsInfo line;
        // Unset means that the dialog is about the line itself, a number that it is about an item
        // of a set meal.
        std::optional<int> index;
        const char *view;
        QString title;
    } cases[] = {
        {weighed, 0, "OptionsSpecificationPracticeWeigh", QStringLiteral("fish")},
        {meal, std::nullopt, "OptionsSpecificationPracticePackage", QStringLiteral("午市套餐")},
        {meal, 1, "OptionsSpecificationPracticeOrdinary", QStringLiteral("午市套餐")},
        {optionsFixtureLine("noodle", "n-s"), std::nullopt, "OptionsSpecificationPracticeOrdinary", tr("selectFeatures")},
    };
    for (const Case &c : cases) {
        OptionsLineSession session(c.line, c.index);
        // The weighed body is a view of its own; until it is built the pending dialog stands in.
        const bool weighed = c.line.spuType == QLatin1String("2");
        // Compared in both directions: weighed goods must get this body, and the other kinds must
        // not.
        EXPECT_EQ(session.body() == OptionsLineSession::Body::weigh, weighed);
        if (!weighed) {
            EXPECT_TRUE(session.bodyUrl().toString().endsWith(QString::fromLatin1(c.view) + ".qml"))
                << session.bodyUrl().toString().toStdString();
        }
        EXPECT_EQ(session.title(), c.title);
    }
}


// Closing takes two consents in turn, first the user's answer, then the cart's revocation. If
// either fails, the dialog stays open and closing can be tried again.
TEST_F(OptionsTest, aVoucherLineAsksAndRevokesItsVoucherThroughTheDineInCartBeforeClosing)
{
    // The list is newest first, so the voucher line gets position 0 and is the selected one, with
    // the plain noodle line behind it.
    TestDineInCart &cart = openCart({voucherLine(), optionsFixtureLine("noodle", "n-l")});
    QStringList asked;
    bool answer = false;
    // The question is answered at once from `answer`, captured by reference, so the loop can
    // change the reply before each close. The three texts are joined with "|" to be compared as
    // one string.
    setOptionsConfirmForTest([&](QString title, QString message, QString confirm) -> QCoro::Task<bool> {
        asked << title + "|" + message + "|" + confirm;
        co_return answer;
    });
    // The two counters are running totals, because the recorders are not emptied between cases. In
    // the first row the cart would agree to revoke, which shows that the user's refusal alone
    // keeps the cart from being asked.
    struct Case {
        const char *name;
        bool confirmed;
        bool revokes;
        bool closed;
        int asks;     // questions so far
        int revokeCalls; // revocations asked of the cart so far
    } cases[] = {
        {"the question declined", false, true, false, 1, 0},
        {"the revocation refused", true, false, false, 2, 1},
        {"revoked", true, true, true, 3, 2},
    };
    const int dialog = showStandIn(OptionsLineSession::mainTag);
    // One session serves the three attempts, so a refusal must not leave it in a state that blocks
    // the next one.
    OptionsLineSession session(voucherLine());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.confirmed;
        cart.revokeAnswer = c.revokes;
        EXPECT_EQ(QCoro::waitFor(session.close()), c.closed);
        // Asserted rather than expected, because `last()` on an empty list is invalid. The
        // revocation count below is asserted before `last()` for the same reason.
        ASSERT_EQ(asked.size(), c.asks);
        EXPECT_EQ(asked.last(), tr("coupon_delete_cancel_title_tips") + "|"
                                    + Messages::text("coupon_delete_cancel_content_tips", {"牛肉面 Beef noodles"}) + "|"
                                    + tr("coupon_delete_cancel_tips"));
        ASSERT_EQ(cart.revoked.size(), c.revokeCalls);
        EXPECT_EQ(OverlayManager::instance().contains(dialog), !c.closed);
    }
    EXPECT_EQ(cart.revoked.last().verificationRecordId, QStringLiteral("VR-1"));
    // The revocation took the voucher line out of the cart, and the noodle line moved up to
    // position 0.
    ASSERT_EQ(cart.goodsList.size(), 1);
    EXPECT_EQ(cart.goodsList[0].skuId, QStringLiteral("n-l"));
}

// ---- variants, practices, add-ons ---------------------------------------------------------------

TEST_F(OptionsTest, aSpecificationWritesItsSkuPricesAndNamesAndAVoucherLineKeepsItsOwn)
{
    TestDineInCart &cart = openCart({optionsFixtureLine("noodle", "n-s")});
    OptionsLineSession session(cart.goodsList[0]);
    OptionsSpecificationPracticeBodyState body;
    body.setSession(&session);
    // The boxes are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(body.skuBoxes().size(), 2);
    EXPECT_TRUE(body.skuBoxes()[0].toMap().value("selected").toBool());
    // A limited stock marks the box but does not block it: the large size is limited and the tap
    // on it below still succeeds.
    EXPECT_FALSE(body.skuBoxes()[0].toMap().value("stockLimited").toBool());
    EXPECT_TRUE(body.skuBoxes()[1].toMap().value("stockLimited").toBool());
    // The tag belongs to the chosen variant, not to the goods; it disappears once the large size
    // is picked.
    EXPECT_EQ(body.marketingTagText(), QStringLiteral("Hot seller"));

    // The large size has no member price: its sale price stands in.
    body.tapSku(1);
    EXPECT_EQ(session.line.skuId, QStringLiteral("n-l"));
    EXPECT_EQ(session.line.price, 1600);
    EXPECT_EQ(session.line.vipPrice, 1600);
    EXPECT_EQ(session.line.languageSkuName, QStringLiteral("大份 Large"));
    EXPECT_EQ(body.marketingTagText(), QString());
    // The tap reaches the selected cart line at once, without a confirm step.
    EXPECT_EQ(cart.goodsList[0].skuId, QStringLiteral("n-l"));
    // Going back must bring the small size's own member price of 1100; the 1600 that stood in for
    // the missing one may not stick.
    body.tapSku(0);
    EXPECT_EQ(session.line.vipPrice, 1100);

    // Sold out: refused with its toast.
    GoodsSpuEntityDetail soldOut = *CacheService::instance().queryGoodsDetailByMap(QStringLiteral("noodle"));
    (*soldOut.skuList)[1].latestStockNum = qint64(0);
    // Replaces the cached noodle details for the rest of this test; SetUp loads the fixture's
    // again for the next one. The body state below is created afterwards, so it works from the
    // sold-out details.
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("noodle"), soldOut);
    OptionsSpecificationPracticeBodyState again;
    again.setSession(&session);
    again.tapSku(1);
    // The refused tap leaves the line on the small size chosen before it.
    EXPECT_EQ(session.line.skuId, QStringLiteral("n-s"));
    EXPECT_EQ(toasts.messages().last(), tr("featureSoldOutToast"));

    // A voucher line's variant is locked; its practices still change.
    OptionsLineSession voucher(voucherLine());
    OptionsSpecificationPracticeBodyState locked;
    locked.setSession(&voucher);
    EXPECT_FALSE(locked.skuBoxes()[1].toMap().value("tappable").toBool());
    // Tapping the variant already chosen must be as harmless as tapping the other one.
    locked.tapSku(0);
    locked.tapSku(1);
    EXPECT_EQ(voucher.line.skuId, QStringLiteral("n-s"));
    locked.tapMethod(0, 1);
    // Guards the dereference of the optional list on the next line. `last()` is compared because a
    // new practice is appended, whatever the voucher line held before.
    ASSERT_TRUE(voucher.line.methodList.has_value());
    EXPECT_EQ(voucher.line.methodList->last().methodId, QStringLiteral("m-hot"));
}

// The taps are given as group and option. Group 0 is required and takes one practice, group 1 is
// optional and takes several, so the same tap on a chosen practice is refused in the first and
// clears it in the second.
TEST_F(OptionsTest, practicesKeepTheLastChoiceOfARequiredGroupAndMoveASingleChoice)
{
    openCart({optionsFixtureLine("noodle", "n-s")});
    OptionsLineSession session(optionsFixtureLine("noodle", "n-s"));
    OptionsSpecificationPracticeBodyState body;
    body.setSession(&session);
    // Ids in the order in which the line holds them. An unset list reads as empty.
    auto ids = [&] {
        QStringList out;
        for (const MethodInfo &m : session.line.methodList.value_or(QList<MethodInfo>()))
            out << m.methodId.value_or(QString());
        return out;
    };
    body.tapMethod(0, 0);           // mild
    body.tapMethod(1, 0);           // no onion
    body.tapMethod(1, 1);           // vinegar: multiple choice adds
    EXPECT_EQ(ids(), (QStringList{"m-mild", "m-onion", "m-vinegar"}));
    body.tapMethod(0, 1);           // hot replaces mild in the single-choice group
    // The order matters: the old choice is removed from the front and the new one appended, so
    // {mild, onion, vinegar} becomes {onion, vinegar, hot} rather than getting hot in mild's
    // place.
    EXPECT_EQ(ids(), (QStringList{"m-onion", "m-vinegar", "m-hot"}));
    EXPECT_EQ(session.line.methodList->last().price, 100);
    EXPECT_FALSE(session.line.methodList->first().price.has_value()); // an empty price is no price
    body.tapMethod(0, 1);           // the last of a required group stays
    EXPECT_EQ(ids(), (QStringList{"m-onion", "m-vinegar", "m-hot"}));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("「辣度 Spice」") + tr("chooseAtLeastOneApproach"));
    body.tapMethod(1, 0);           // a group that is not required lets its choices go
    body.tapMethod(1, 1);
    EXPECT_EQ(ids(), QStringList{"m-hot"});
}

// Group 0 is required and repeatable, group 1 is neither. Whether a minus is refused depends on
// what is left in the whole group, not on the count of the tapped add-on alone.
TEST_F(OptionsTest, addOnsCountUpOnlyInRepeatableGroupsAndARequiredGroupKeepsItsLast)
{
    openCart({optionsFixtureLine("noodle", "n-s")});
    OptionsLineSession session(optionsFixtureLine("noodle", "n-s"));
    OptionsSpecificationPracticeBodyState body;
    body.setSession(&session);
    // Writes an add-on as id, "x" and count, such as "a-eggx2", so one comparison covers choice,
    // order and number.
    auto counts = [&] {
        QStringList out;
        for (const AttachInfo &a : session.line.attachList.value_or(QList<AttachInfo>()))
            out << a.skuId.value_or(QString()) + "x" + QString::number(a.num.value_or(0));
        return out;
    };
    body.attachPlus(0, 0);
    body.attachPlus(0, 0);
    body.attachPlus(1, 0);
    EXPECT_EQ(counts(), (QStringList{"a-eggx2", "a-chilix1"}));
    body.attachPlus(1, 0); // not repeatable
    EXPECT_EQ(counts(), (QStringList{"a-eggx2", "a-chilix1"}));
    EXPECT_EQ(toasts.messages().last(), tr("selectAtMostOne") + QStringLiteral("「辣椒油 Chili oil」"));
    // The egg goes from 2 to 1 here. The next minus would leave the required group empty, so it is
    // refused and the count stays at 1.
    body.attachMinus(0, 0);
    body.attachMinus(0, 0); // the only add-on of the required group
    EXPECT_EQ(counts(), (QStringList{"a-eggx1", "a-chilix1"}));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("「浇头 Toppings」") + tr("selectAtLeastOneFeedingOption"));
    // With the beef added, the minus on the egg may now go from 1 to 0.
    body.attachPlus(0, 1);
    body.attachMinus(0, 0); // another add-on of the group is left
    body.attachMinus(1, 0);
    body.attachMinus(1, 0); // not chosen: nothing
    // An add-on that reaches 0 leaves the list instead of staying in it with a count of 0.
    EXPECT_EQ(counts(), QStringList{"a-beefx1"});
    // Prices are in hundredths of the currency unit: 800 is shown as ￥8.00 on the card below.
    EXPECT_EQ(session.line.attachList->first().price, 800);
    const QVariantMap card = body.attachGroups()[0].toMap().value("options").toList()[1].toMap();
    EXPECT_EQ(card.value("count").toLongLong(), 1);
    EXPECT_EQ(card.value("priceText").toString(), QStringLiteral("￥8.00"));
}

// Item indexes run through the fixed items first and then the optional ones: with one of each, 0
// is the rice and 1 the fries. A choice must land in the item's own lists, while the set meal's
// lists stay unset.
TEST_F(OptionsTest, inItemModeTheChoicesGoToTheSetMealItem)
{
    GoodsInfo meal = optionsFixtureLine("combo", "combo-1", "3");
    SubGoodsInfo rice;
    rice.skuId = QStringLiteral("f-rice");
    rice.spuId = QStringLiteral("rice");
    SubGoodsInfo fries;
    // The fries carry no `spuId`, so they are known by their SKU and their group in the set meal.
    fries.skuId = QStringLiteral("s-fries");
    fries.packageSetId = QStringLiteral("g-sides");
    fries.skuName = QStringLiteral("薯条 Fries");
    meal.fixedSkuList = QList<SubGoodsInfo>{rice};
    meal.optionalSkuList = QList<SubGoodsInfo>{fries};
    TestDineInCart &cart = openCart({meal});

    OptionsLineSession fixedItem(meal, 0);
    OptionsSpecificationPracticeBodyState body;
    body.setSession(&fixedItem);
    // Within a set meal the variant is given, so there is nothing to choose from.
    EXPECT_TRUE(body.skuBoxes().isEmpty());
    ASSERT_EQ(body.methodGroups().size(), 1);
    body.tapMethod(0, 1);
    ASSERT_TRUE(fixedItem.line.fixedSkuList->at(0).methodList.has_value());
    EXPECT_EQ(fixedItem.line.fixedSkuList->at(0).methodList->at(0).methodId, QStringLiteral("m-fried"));
    EXPECT_FALSE(fixedItem.line.methodList.has_value());
    // The cart holds the set meal, not the item, so the choice has to arrive nested inside the
    // meal's line.
    EXPECT_EQ(cart.goodsList[0].fixedSkuList->at(0).methodList->size(), 1);

    // The optional item at index 1 (after the one fixed item) gets the set meal's add-ons for it.
    OptionsLineSession optionalItem(meal, 1);
    OptionsSpecificationPracticeBodyState addOns;
    // Limits the body to add-ons, so the practice groups come back empty below.
    addOns.setAttachOnly(true);
    addOns.setSession(&optionalItem);
    EXPECT_EQ(addOns.name(), QStringLiteral("薯条 Fries"));
    ASSERT_EQ(addOns.attachGroups().size(), 1);
    EXPECT_TRUE(addOns.methodGroups().isEmpty());
    addOns.attachPlus(0, 0);
    EXPECT_EQ(optionalItem.line.optionalSkuList->at(0).attachList->at(0).skuId, QStringLiteral("a-ketchup"));
    EXPECT_FALSE(optionalItem.line.attachList.has_value());
}

// The business mode decides before the quick-meal flag: at dinner the dine-in cart gets the change
// although the flag is set. The flag chooses between the other two carts in fast-food mode.
TEST_F(OptionsTest, everyChangeGoesToTheCartOfTheBusinessMode)
{
    TestDineInCart &cart = openCart({optionsFixtureLine("noodle", "n-s"), optionsFixtureLine("noodle", "n-s")});
    cart.setSelectPos(1);
    struct Case {
        ShopBusinessModeType mode;
        bool fromQuickMeal;
        int dineIn, payFirst, fastFood;
    } cases[] = {
        {ShopBusinessModeType::dinner, true, 1, 0, 0},
        {ShopBusinessModeType::fastFood, false, 0, 1, 0},
        {ShopBusinessModeType::fastFood, true, 0, 0, 1},
    };
    for (const Case &c : cases) {
        ShopManager::instance()._shopBusinessModeType = c.mode;
        payFirst.lines.clear();
        fastFood.lines.clear();
        // The first case writes to this line. Left there, the practice would count as a dine-in
        // change in the two cases after it.
        cart.goodsList[1].methodList.reset();
        OptionsLineSession session(optionsFixtureLine("noodle", "n-s"), std::nullopt, c.fromQuickMeal);
        OptionsSpecificationPracticeBodyState body;
        body.setSession(&session);
        // One tap must give one hand-over; the recording carts would show a second one as a second
        // line.
        body.tapMethod(0, 0);
        EXPECT_EQ(cart.goodsList[1].methodList.has_value() ? 1 : 0, c.dineIn);
        EXPECT_FALSE(cart.goodsList[0].methodList.has_value());
        EXPECT_EQ(payFirst.lines.size(), c.payFirst);
        EXPECT_EQ(fastFood.lines.size(), c.fastFood);
    }
}


TEST_F(OptionsTest, theAddOnDialogChecksTheLinesRequiredAddOnsOnly)
{
    OptionsLineSession session(optionsFixtureLine("noodle", "n-s"));
    const int dialog = showStandIn(OptionsLineSession::reinforcedTag);
    EXPECT_FALSE(session.closeAttachDialog());
    EXPECT_EQ(toasts.messages(), QStringList{tr("select_attach")});
    // Written straight into the line, without a tap, so this test needs no cart.
    session.line.attachList = QList<AttachInfo>{optionsAttach("a-beef")};
    EXPECT_TRUE(session.closeAttachDialog()); // the missing practice does not matter here
    EXPECT_FALSE(OverlayManager::instance().contains(dialog));
}

// ---- set meal -------------------------------------------------------------------------------------------

// A set meal group's caption separates its rules the way the language separates clauses: the
// Chinese comma in Chinese, the language's own elsewhere, never a Chinese comma between German or
// French words.
TEST_F(OptionsTest, aSetMealGroupCaptionSeparatesItsRulesAsItsLanguageDoes)
{
    GoodsInfo meal = optionsFixtureLine("combo", "combo-1", "3");
    // The session can serve the three languages, because the captions are put together by the
    // package state made anew in the loop.
    OptionsLineSession session(meal);
    struct Case {
        const char *language;
        const char *country;
        const char *caption;
    } const cases[] = {
        {"zh", "CN", "Sides(必选1~3单位，可重复选，已选0单位)"},
        {"de", "DE", "Sides(Pflicht1~3Einheit, Mehrfach wählbar, Gewählt0Einheit)"},
        {"ja", "JP", "Sides(必須1~3単位、重複選択可、選択済み0単位)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is switched before the package state is created, so its texts come from the
        // new one. The group name "Sides" is goods data and stays as it is.
        MessagesController::instance().applyLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        OptionsPackageState pkg;
        pkg.setSession(&session);
        EXPECT_EQ(pkg.groups()[0].toMap().value("caption").toString(), QString::fromUtf8(c.caption));
    }
    // The locale belongs to a process-wide controller, so it is put back for the tests that
    // follow. The checks above are not assertions, so a failed caption does not skip this.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

TEST_F(OptionsTest, setMealGroupsCountWithinTheirRulesAndConfirmWritesTheItems)
{
    GoodsInfo meal = optionsFixtureLine("combo", "combo-1", "3");
    OptionsLineSession session(meal);
    OptionsPackageState pkg;
    pkg.setSession(&session);
    // Asks for the groups anew on each call, so the status reflects the taps made so far.
    auto status = [&](int g) { return pkg.groups()[g].toMap().value("status").toString(); };
    const QString unit = tr("sellClear_unit_name");
    // Nothing is chosen and the group needs at least one piece, so one is owed.
    EXPECT_EQ(status(0), tr("owe") + "1" + unit);
    EXPECT_TRUE(pkg.groups()[0].toMap().value("statusShort").toBool());
    EXPECT_EQ(pkg.fixedItems().size(), 2);
    EXPECT_TRUE(pkg.fixedItems()[1].toMap().value("notSupplied").toBool());

    const int dialog = showStandIn(OptionsLineSession::mainTag);
    EXPECT_FALSE(pkg.confirm());
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("“Sides") + tr("no_selected_full"));

    // Sides: one to three pieces, repeatable.
    pkg.tapItem(0, 0);
    // One piece of three is taken, so two are left to choose.
    EXPECT_EQ(status(0), tr("available_select") + "2" + unit);
    pkg.tapItem(0, 0); // one piece of a repeatable item: the card does nothing
    pkg.plus(0, 0);
    pkg.tapItem(0, 1);
    // The first tap gave {1,0,0}, the second changed nothing, the plus gave {2,0,0} and the tap on
    // the second item {2,1,0}. That makes three pieces, the most the group takes.
    EXPECT_EQ(pkg.selectGoodsNumList()[0], (QList<qint64>{2, 1, 0}));
    EXPECT_EQ(status(0), tr("has_selected_full"));
    toasts.toasts.clear();
    // In a full group both ways of adding are refused, each with its own toast, and the counts
    // stay as they were.
    pkg.tapItem(0, 2);
    pkg.plus(0, 2);
    EXPECT_EQ(toasts.messages(), (QStringList{tr("current_group_full_toast"), tr("current_group_full_toast")}));
    EXPECT_EQ(pkg.selectGoodsNumList()[0], (QList<qint64>{2, 1, 0}));

    // Drinks: pick one, the tap moves the choice; a second piece is refused.
    pkg.tapItem(1, 0);
    pkg.tapItem(1, 1);
    EXPECT_EQ(pkg.selectGoodsNumList()[1], (QList<qint64>{0, 1}));
    pkg.plus(1, 1);
    EXPECT_EQ(toasts.messages().last(), tr("current_group_no_repeat_select"));
    // Tapping the chosen drink again gives it up, so the group falls back to no choice.
    pkg.tapItem(1, 1);
    EXPECT_EQ(pkg.selectGoodsNumList()[1], (QList<qint64>{0, 0}));
    pkg.tapItem(1, 0);

    // Minus may fall below the minimum; confirm names the group.
    pkg.minus(0, 0);
    pkg.minus(0, 0);
    pkg.minus(0, 1);
    // The second item is already at 0 here; one more minus must not take it below.
    pkg.minus(0, 1);
    EXPECT_EQ(pkg.selectGoodsNumList()[0], (QList<qint64>{0, 0, 0}));
    EXPECT_FALSE(pkg.confirm());
    // Plus also works from 0, so a piece can be added without tapping the card first.
    pkg.plus(0, 0);
    pkg.plus(0, 0);
    pkg.plus(0, 0);
    EXPECT_TRUE(pkg.confirm());
    EXPECT_FALSE(OverlayManager::instance().contains(dialog));
    ASSERT_TRUE(session.line.optionalSkuList.has_value());
    // An item gives one entry however many pieces it has, and unchosen items give none: three
    // fries and one cola make two entries, with the 3 in `num`.
    ASSERT_EQ(session.line.optionalSkuList->size(), 2);
    const SubGoodsInfo &fries = session.line.optionalSkuList->at(0);
    EXPECT_EQ(fries.skuId, QStringLiteral("s-fries"));
    EXPECT_EQ(fries.num, 3);
    EXPECT_EQ(fries.packageSetId, QStringLiteral("g-sides"));
    // Neither was tapped in this test; the practice and add-on come along with the item when
    // confirm writes it.
    ASSERT_TRUE(fries.methodList && fries.attachList);
    EXPECT_EQ(fries.methodList->at(0).methodId, QStringLiteral("m-salt"));
    EXPECT_EQ(fries.attachList->at(0).skuId, QStringLiteral("a-ketchup"));
    EXPECT_EQ(session.line.optionalSkuList->at(1).skuId, QStringLiteral("d-cola"));

    // Reopened, the line keeps its counts.
    OptionsPackageState reopened;
    // A new state takes over no counts from the old one, so what it shows has to be read back from
    // the confirmed line.
    reopened.setSession(&session);
    EXPECT_EQ(reopened.selectGoodsNumList()[0], (QList<qint64>{3, 0, 0}));
    EXPECT_EQ(reopened.selectGoodsNumList()[1], (QList<qint64>{1, 0}));
}

// Stock and sale status are looked up by SKU id: the records below are cached under goods of their
// own, while the set meal's details stay as loaded.
TEST_F(OptionsTest, setMealItemsOutOfStockOrOffSaleCannotBePicked)
{
    goods_spu::SkuList salad;
    salad.skuId = QStringLiteral("s-salad");
    salad.latestStockNum = qint64(1);
    goods_spu::SkuList wings;
    wings.skuId = QStringLiteral("s-wings");
    wings.status = QStringLiteral("2");
    GoodsSpuEntityDetail stock;
    stock.spuId = QStringLiteral("stock");
    stock.skuList = QList<goods_spu::SkuList>{salad, wings};
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("stock"), stock);

    OptionsLineSession session(optionsFixtureLine("combo", "combo-1", "3"));
    OptionsPackageState pkg;
    pkg.setSession(&session);
    pkg.tapItem(0, 1);
    // The group would still take two more pieces, so it is the item's stock that stops this one.
    pkg.plus(0, 1); // the stock of one is reached
    pkg.plus(0, 2); // taken off sale by the goods cache
    EXPECT_EQ(pkg.selectGoodsNumList()[0], (QList<qint64>{0, 1, 0}));
    EXPECT_TRUE(pkg.groups()[0].toMap().value("items").toList()[2].toMap().value("grey").toBool());
    EXPECT_EQ(pkg.groups()[0].toMap().value("items").toList()[1].toMap().value("addPriceText").toString(),
              QStringLiteral("+￥3.00"));
    // An item without a surcharge shows no text at all, rather than a zero amount.
    EXPECT_EQ(pkg.groups()[0].toMap().value("items").toList()[0].toMap().value("addPriceText").toString(), QString());
}

// ---- remarks ---------------------------------------------------------------------------------------------

TEST_F(OptionsTest, presetsTickInAndOutAsCommaEndedPartsAndTheTextStopsAtFifty)
{
    // The steps build on one another. A first preset goes in without a comma; the second closes it
    // with one and ends in its own, giving "No ice,Less salt,". Tapping "No ice" again takes it
    // out together with its comma.
    struct Step {
        const char *preset;
        const char *text;
    } steps[] = {{"No ice", "No ice"}, {"Less salt", "No ice,Less salt,"}, {"No ice", "Less salt,"}};
    QString text;
    for (const Step &s : steps) {
        text = OptionsRemarkState::toggled(text, QString::fromLatin1(s.preset));
        EXPECT_EQ(text, QString::fromLatin1(s.text));
    }
    const QString long40(40, QLatin1Char('x'));
    // 40 characters and a preset of 18 exceed the limit of 50 even before a comma is counted. The
    // preset is cut to fit rather than refused.
    EXPECT_EQ(OptionsRemarkState::toggled(long40, QStringLiteral("Extra spicy please")).size(), 50);

    OptionsRemarkState remark;
    remark.setText(QString(60, QLatin1Char('y')));
    EXPECT_EQ(remark.text().size(), 50);
    EXPECT_EQ(remark.counterText(), QStringLiteral("50/50"));
}

TEST_F(OptionsTest, remarkTabsStartFromTheirOwnRemarkAndConfirmPassesTheTabsPermission)
{
    RemarkGate gate;
    // The helper keeps a pointer to this local object, so it has to be unset before the test
    // returns.
    StaffPermissionHelper::setGate(&gate);
    OptionsRemarkState remark;
    remark.setLineRemark(QStringLiteral("少盐"));
    remark.setWholeOrderRemark(QStringLiteral("快点"));
    EXPECT_EQ(remark.tabIndex(), 0);
    EXPECT_EQ(remark.text(), QStringLiteral("少盐"));
    // Text typed but not confirmed does not survive a change of tab: coming back to tab 0 shows
    // the line's remark again, not "changed".
    remark.setText(QStringLiteral("changed"));
    remark.setTabIndex(1);
    EXPECT_EQ(remark.text(), QStringLiteral("快点"));
    remark.setTabIndex(0);
    EXPECT_EQ(remark.text(), QStringLiteral("少盐"));

    std::optional<QVariant> result;
    const int dialog = showStandIn(OptionsRemarkState::tag);
    // Taken before confirming, because the result is delivered when the dialog closes.
    auto waiter = OverlayManager::instance().waitForResult(dialog);
    gate.answer = false;
    EXPECT_FALSE(QCoro::waitFor(remark.confirmTask()));
    // A refused permission keeps the dialog open, so the text can still be confirmed later.
    EXPECT_TRUE(OverlayManager::instance().contains(dialog));
    gate.answer = true;
    remark.setTabIndex(1);
    EXPECT_TRUE(QCoro::waitFor(remark.confirmTask()));
    result = QCoro::waitFor(std::move(waiter));
    ASSERT_TRUE(result.has_value());
    // The index tells the receiver which remark the text belongs to, here 1 for the whole order.
    EXPECT_EQ(result->toMap(), (QVariantMap{{"remark", QStringLiteral("快点")}, {"index", 1}}));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::orderGoodsRemark, StaffPermissionType::orderRemark}));

    OptionsRemarkState whole;
    // With the line's remark out of reach, the tab is held at 1 and a switch to 0 has no effect.
    whole.setWholeOnly(true);
    whole.setTabIndex(0);
    EXPECT_EQ(whole.tabIndex(), 1);
    StaffPermissionHelper::setGate(nullptr);
}

TEST_F(OptionsTest, aNewPresetIsAddedOnTheServerAndTheListReloaded)
{
    // Both replies are in place before the task starts, since it adds the preset and then loads
    // the list.
    server.setReply("shop/shopManage/v1/shopRemarkAdd", FakeReply::envelope("00", "", {{"data", nlohmann::ordered_json::object()}}));
    nlohmann::ordered_json row = {{"remarkTypeId", "SRT2022030700000004"},
                                  {"shopRemarks", nlohmann::ordered_json::array({{{"remark", "No ice"}, {"remarkTypeId", "SRT2022030700000004"}}})}};
    server.setReply("shop/shopManage/v1/shopRemarkList",
                    FakeReply::envelope("00", "ok", {{"rows", nlohmann::ordered_json::array({row})}}));
    OptionsRemarkState remark;
    // This text has to survive both the dialog and the reload, which is checked at the end.
    remark.setText(QStringLiteral("keep"));
    // The task runs up to the text dialog and is suspended there. Waiting for it at this point
    // would not return, because its answer is given further down.
    auto task = optionsDone(remark.addPresetTask());
    settle();
    ASSERT_EQ(OverlayManager::instance().count(), 1); // the text dialog
    // It gets only values its view has: the title and the presets' length limit.
    const QVariantMap shown = OverlayManager::instance()
                                  .data(OverlayManager::instance().index(0), OverlayManager::PropertiesRole)
                                  .toMap();
    EXPECT_EQ(shown.value(QStringLiteral("textLenth")).toInt(), 50);
    EXPECT_EQ(shown.value(QStringLiteral("hint")).toString(), QStringLiteral("please_input_common_remark"));
    EXPECT_FALSE(shown.contains(QStringLiteral("maxLength")));
    // Closing the dialog with a value plays the part of the user entering the text; the task
    // resumes with it.
    OverlayManager::instance().closeLatest(QStringLiteral("No ice"));
    EXPECT_TRUE(QCoro::waitFor(std::move(task)));
    const auto adds = server.requestsTo("shop/shopManage/v1/shopRemarkAdd");
    ASSERT_EQ(adds.size(), 1);
    // Compared as raw text, so the order of the keys and the absence of spaces count as well.
    EXPECT_EQ(adds[0].bodyText(), QStringLiteral(R"({"remarkTypeId":"SRT2022030700000004","remark":"No ice","source":"1"})"));
    EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopRemarkList").size(), 1);
    ASSERT_EQ(remark.presets().size(), 1);
    // The new preset is offered but not ticked, as the remark text does not contain it.
    EXPECT_TRUE(remark.presets()[0].toMap().value("chosen").toBool() == false);
    EXPECT_EQ(remark.presets()[0].toMap().value("text").toString(), QStringLiteral("No ice"));
    EXPECT_EQ(remark.text(), QStringLiteral("keep"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OptionsTest);
