// The fixture of the real-window Esc walks (esc_on_*_test.cpp): the program on an X screen, logged
// in, and the walks that tap into a page, a dialog, a drawer or a menu and leave it by one Esc.
#pragma once

#include "window_stage.h"

#include "../module/account_manager/credit_bill_replies.h"
#include "../module/account_manager/credit_customer_replies.h"
#include "fake_deposit_records.h"
#include "fake_storage_replies.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "esc_walk_coverage.h"
#include "pub/widget/dialog/dialog_kind_openings.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QPointer>
#include <QSet>
#include <QQuickItem>

#include <functional>

namespace esc_on_the_window_test {

// What keeps Esc, and why. The dialog kinds' own table (dialog_kind_openings.cpp) names the kinds
// that keep it; these are the ones a cashier meets on the way walked here.
struct KeepsEsc {
    const char *what;
    const char *reason;
};
inline const QList<KeepsEsc> &keepsEsc()
{
    static const QList<KeepsEsc> rows{
        {"the data-sync cover after a login", kindStaysOnEsc(QStringLiteral("showSynDataDialog"))},
        {"a forced update", "the update the server forces offers no way past it: only its download"},
        {"a payment on its way", kindStaysOnEsc(QStringLiteral("showWaitPaymentDialog"))},
    };
    return rows;
}

class EscOnTheWindowTest : public WindowStageTest {
protected:
    void SetUp() override
    {
        WindowStageTest::SetUp();
        if (HasFatalFailure())
            return;
        startProgram();
        if (HasFatalFailure() || !logsInAtSetUp())
            return;
        logIn();
        if (HasFatalFailure() || !waitsForTheShiftCheck())
            return;
        // A moment after the login (on the program's clock, which the walks move on) the program
        // asks whether the cashier's shift is open, behind its request cover: that passes first,
        // as it does before a cashier's first taps. A cover coming up over a menu opened meanwhile
        // takes its keys and closes it, whichever walk's tap it happens to follow.
        const std::optional<ShopBusiConfigDto> &config = UserInfoManager::instance().shopBusiConfigDto();
        if (!config || config->handoverShiftFlag != Flag::yes)
            return;
        const QString check = QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus");
        ASSERT_TRUE(passTime([&] {
            return !server.requestsTo(check).isEmpty() && merchantRepliesPending() == 0 && !RequestLoading::isShown();
        }, 5000)) << "no shift check after the login";
        ASSERT_TRUE(atRest());
    }
    // Whether the case starts on the home page after a login (else on the login page).
    virtual bool logsInAtSetUp() const { return true; }
    // Whether the walks start once the login's shift check is over (else at once).
    virtual bool waitsForTheShiftCheck() const { return true; }

    // Taps each item once it is on screen; an item of a list below its visible rows is first
    // scrolled to ("list>item": the list pulled up until the item's centre shows).
    void tapInTurn(const QStringList &taps)
    {
        for (const QString &step : taps) {
            // As a cashier taps: once the screen is at rest (the replies a tap asked for are in).
            ASSERT_TRUE(atRest());
            const QString name = step.section(u'>', -1);
            if (step.contains(u'>')) {
                const QString list = step.section(u'>', 0, 0);
                ASSERT_TRUE(passTime([&] { return onScreen(list) != nullptr; }, 1000)) << "no " << list.toStdString();
                ASSERT_TRUE(scrollTo(onScreen(list), name.toLatin1().constData())) << "no " << name.toStdString() << " in " << list.toStdString();
            }
            ASSERT_TRUE(passTime([&] { return onScreen(name) != nullptr; }, 1000)) << "no " << name.toStdString();
            ASSERT_TRUE(tap(name.toLatin1().constData())) << name.toStdString();
        }
    }
    // The page reached by tapping `taps` one after another (each once it is on screen), over
    // `beneath`; one Esc, and `beneath` is back with the keys.
    void walk(const QString &beneath, const QStringList &taps, const QString &route)
    {
        SCOPED_TRACE(("to " + route + " by " + taps.join(u' ')).toStdString());
        ASSERT_TRUE(until([&] { return focusIn(beneath); }, 5000)) << focusName().toStdString();
        const QStringList below = routes();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return currentRoute() == route && !RequestLoading::isShown() && focusIn(route); }, 2000))
            << "on " << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(focusIn(route)) << focusName().toStdString();
        walked.insert(route);
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return routes() == below; }, 500)) << "after Esc: " << routes().join(u' ').toStdString();
        ASSERT_TRUE(until([&] { return focusIn(beneath); }, 5000)) << focusName().toStdString();
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        ASSERT_TRUE(settled());
        ++walks;
    }
    // The end drawer opened by a tap over `page`: one Esc closes it, the page stays with the keys.
    void drawerWalk(const QString &page, const char *button, const char *panel)
    {
        SCOPED_TRACE(button);
        ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(passTime([&] {
            QQuickItem *drawer = onScreen("endDrawerHost");
            return drawer && drawer->property("opened").toBool() && onScreen(panel) && !RequestLoading::isShown();
        }, 1000)) << "no " << panel;
        // The drawer has the keys once it is open, without a click into it.
        ASSERT_TRUE(until([&] {
            QQuickItem *drawer = onScreen("endDrawerHost");
            QQuickItem *focus = window->activeFocusItem();
            return drawer && focus && (focus == drawer || drawer->isAncestorOf(focus));
        }, 5000)) << "the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(keysInTheDrawer()()) << focusName().toStdString();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(until([&] {
            const QList<QQuickItem *> drawers = findAll(QStringLiteral("endDrawerHost"));
            for (QQuickItem *d : drawers)
                if (d->property("opened").toBool())
                    return false;
            return true;
        }, 5000)) << "the drawer stays open; the focus in " << focusName().toStdString();
        EXPECT_EQ(currentRoute(), page) << "the page stays";
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && focusIn(page); }, 500)) << focusName().toStdString();
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        ASSERT_TRUE(settled());
        ++walks;
    }

    // Whether the keyboard focus lies in an open dialog (its route host or its overlay).
    bool focusInADialog() const
    {
        for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem())
            if (item->objectName().startsWith(QLatin1String("dialog:")) || item->objectName().startsWith(QLatin1String("overlay:")))
                return true;
        return false;
    }
    // The dialog opened by tapping `taps` one after another: it has the keys without a click into
    // it; one Esc closes it, and nothing else happens: the same pages, no other dialog, no toast,
    // and `holderHasKeys` again (the page, or the drawer it was opened from). A dialog that gives its
    // place to the one it leads to is waited out by naming the latter (`shown`).
    void dialogWalk(const char *label, const QStringList &taps, const std::function<bool()> &holderHasKeys,
                    const char *shown = nullptr)
    {
        openedWalk(label, [&] { tapInTurn(taps); }, holderHasKeys, shown);
    }
    // The same walk of a dialog opened by `opener` (taps, typing, a scan, or time let pass until a
    // server's answer opens it).
    void openedWalk(const char *label, const std::function<void()> &opener, const std::function<bool()> &holderHasKeys,
                    const char *shown = nullptr)
    {
        SCOPED_TRACE(label);
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && holderHasKeys(); }, 500)) << focusName().toStdString();
        const QStringList pages = routes();
        const int dialogs = openDialogs();
        opener();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] {
            return !RequestLoading::isShown() && openDialogs() > dialogs && focusInADialog() && (!shown || onScreen(shown));
        }, 1000)) << "no " << (shown ? shown : "dialog") << " with the keys: " << openDialogs() << " open ("
                  << openNames().join(u' ').toStdString() << "), the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(focusInADialog()) << focusName().toStdString();
        const qsizetype toastsBefore = toastsSeen.size();
        const QString before = focusName();
        recordOpenDialogs();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(until([&] { return openDialogs() == dialogs; }, 5000))
            << "still open after one Esc: " << openNames().join(u' ').toStdString() << "; the focus was in " << before.toStdString();
        EXPECT_EQ(routes(), pages) << "the pages stay";
        ASSERT_TRUE(until([&] { return holderHasKeys(); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_EQ(openDialogs(), dialogs) << "nothing else opens";
        EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << "a toast after Esc: " << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
        ++walks;
    }
    // An inner view of a page (a tab's detail, not a route of its own) opened by tapping `taps`:
    // one Esc leads back to `back` on the same page, which keeps the keys; nothing else opens.
    void innerWalk(const char *label, const QStringList &taps, const char *shown, const char *back, const QString &page)
    {
        SCOPED_TRACE(label);
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && focusIn(page); }, 500)) << focusName().toStdString();
        const QStringList pages = routes();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen(shown) && !RequestLoading::isShown() && focusIn(page); }, 1000))
            << "no " << shown << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return onScreen(shown) == nullptr && onScreen(back) != nullptr; }, 500))
            << "after Esc: " << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        EXPECT_EQ(routes(), pages) << "the page stays";
        ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        ++walks;
    }
    // The keys lie in the open dialog `name`.
    std::function<bool()> keysInDialog(const char *name) const
    {
        const QString dialog = QString::fromLatin1(name);
        return [this, dialog] { return onScreen(dialog) != nullptr && focusInADialog(); };
    }
    // A pop-up or a panel opened by tapping `taps` over what has the keys (`holder`: a page, or an
    // open dialog): a list or a keypad beside its field, a wheel over the whole of a dialog. It
    // shows `shown`; one Esc puts it away, nothing else closes or opens, and `holder` has the keys.
    void panelWalk(const char *label, const QStringList &taps, const char *shown, const std::function<bool()> &holder)
    {
        SCOPED_TRACE(label);
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && holder(); }, 500)) << focusName().toStdString();
        const QStringList pages = routes();
        const int dialogs = openDialogs();
        const qsizetype toastsBefore = toastsSeen.size();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen(shown) != nullptr; }, 1000)) << "no " << shown;
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return onScreen(shown) == nullptr; }, 500)) << "still shown after one Esc";
        ASSERT_TRUE(settled());
        EXPECT_EQ(openDialogs(), dialogs) << "not only it closed: " << openNames().join(u' ').toStdString();
        EXPECT_EQ(routes(), pages) << "the pages stay";
        ASSERT_TRUE(until(holder, 5000)) << focusName().toStdString();
        EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << "a toast after Esc: " << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
        ++walks;
    }
    // The drop-down menus opened by a tap on `menus` one after another on `page` (the list is the
    // button's popup of that name): each closes by one Esc, the page stays with the keys and
    // nothing else opens.
    void menuWalk(const QString &page, const QStringList &menus, const QString &popupName = QStringLiteral("menuPopup"))
    {
        for (const QString &menu : menus) {
            SCOPED_TRACE(menu.toStdString());
            const QStringList pages = routes();
            QQuickItem *button = nullptr;
            ASSERT_TRUE(passTime([&] { return (button = onScreen(menu)) != nullptr; }, 1000)) << "no " << menu.toStdString();
            // The menu's list may be gone once it is closed.
            QPointer<QObject> popup = button->findChild<QObject *>(popupName);
            ASSERT_NE(popup, nullptr);
            tapInTurn({menu});
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(passTime([&] { return popup && popup->property("opened").toBool(); }, 1000)) << "the menu did not open";
            ASSERT_TRUE(atRest());
            ASSERT_TRUE(escape());
            ASSERT_TRUE(passTime([&] { return !popup || !popup->property("visible").toBool(); }, 500)) << "still open after one Esc";
            EXPECT_EQ(routes(), pages) << "the pages stay";
            ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
            ASSERT_TRUE(settled());
            EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
            ++walks;
        }
    }
    // The names of what lies open over the pages.
    QStringList openNames() const
    {
        QStringList out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e.name;
        for (QQuickItem *content : findAll(QStringLiteral("dialogContent")))
            for (QQuickItem *child : content->childItems())
                out << QStringLiteral("[") + child->objectName() + QStringLiteral("]");
        return out;
    }
    std::function<bool()> keysIn(const char *route) const
    {
        const QString name = QString::fromLatin1(route);
        return [this, name] { return focusIn(name); };
    }
    std::function<bool()> keysInTheDrawer() const
    {
        return [this] {
            QQuickItem *drawer = onScreen("endDrawerHost");
            QQuickItem *focus = window->activeFocusItem();
            return drawer && drawer->property("opened").toBool() && focus && (focus == drawer || drawer->isAncestorOf(focus));
        };
    }
    bool open(const char *button, const char *route)
    {
        return tap(button) && passTime([&] {
            return currentRoute() == QString::fromLatin1(route) && !RequestLoading::isShown() && focusIn(QString::fromLatin1(route));
        }, 2000);
    }

    // Names the pay method tiles shown, left to right (in the order of the shop's list), for the
    // walk to tap them.
    bool namePayMethods(const QStringList &names)
    {
        QList<QQuickItem *> tiles;
        for (QQuickItem *tile : findAll(QStringLiteral("payTypeItem")))
            if (drawn(tile))
                tiles << tile;
        std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x(); });
        if (tiles.size() != names.size())
            return false;
        for (int i = 0; i < tiles.size(); ++i)
            tiles[i]->setObjectName(names.at(i));
        return true;
    }
    // One Esc on the top page, and `route` is back on top with the keys.
    bool backTo(const char *route)
    {
        const QString name = QString::fromLatin1(route);
        return settled() && escape() && passTime([&] { return currentRoute() == name && focusIn(name); }, 500);
    }

    // A pay method of the shop's list, shown on the checkouts.
    static Json payMethod(const char *id, const char *type, const char *name)
    {
        return Json{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                    {"source", "3"}, {"status", "1"}, {"cashBoxOpen", "0"}};
    }
    // The views of the dialogs open now, as walked (see esc_walk_coverage.h).
    void recordOpenDialogs()
    {
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                walked.insert(e.source.toString());
        OverlayManager &overlays = OverlayManager::instance();
        for (int row = 0; row < overlays.rowCount(); ++row)
            walked.insert(overlays.data(overlays.index(row), OverlayManager::SourceRole).toUrl().toString());
    }
    // How many requests the fake server has had at `path`.
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    // Each entry the coverage table says this case walks was walked: its route left, or its
    // dialog's view closed, by one Esc.
    void TearDown() override
    {
        if (!HasFailure())
            expectWalkedAsListed(walked);
        WindowStageTest::TearDown();
    }

    int walks = 0;
    // The routes and dialog views the case's walks left by one Esc.
    QSet<QString> walked;
};

// The back office with records in it: deposits received, goods kept in storage, credit customers
// (credit is on), each as the server lists them.
class EscInTheBackOfficeTest : public EscOnTheWindowTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheWindowTest::shopConfig();
        config["creditStatus"] = "1";
        return config;
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        deposits.deposits = Json::array({FakeDepositRecords::row("0001", "1")});
        deposits.details[QStringLiteral("0001")] =
            FakeDepositRecords::detailOf("0001", "1", "2", Json::array({FakeDepositRecords::entry("1", 10000)}));
        storage.storeRows = Json::array({FakeStorageReplies::store("s1", "吧台")});
        storage.staffRows = Json::array({FakeStorageReplies::staff("w1", "小李")});
        storage.orderRows = Json::array({FakeStorageReplies::order("o1", "1")});
        storage.lineRows["o1"] = Json::array({FakeStorageReplies::line("a", "精酿啤酒", "4")});
        server.setReply(credit_replies::listPath, credit_replies::customerPage(0, 2, 2));
        server.setReply(credit_replies::billPath, credit_replies::billPage({{"B1", 1230}}, 1));
        server.setReply(credit_replies::customerInfoPath, credit_replies::firstCustomerInfo());
        // Each fake answers only its own paths (they read every body as JSON).
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            for (const char *path : {FakeDepositRecords::list, FakeDepositRecords::detail, FakeDepositRecords::refund,
                                     FakeDepositRecords::transfer, FakeDepositRecords::staff})
                if (r.path.endsWith(QLatin1String(path)))
                    return deposits.respond(r);
            for (const char *path : {FakeStorageReplies::orders, FakeStorageReplies::lines, FakeStorageReplies::records,
                                     FakeStorageReplies::stores, FakeStorageReplies::smsQuery, FakeStorageReplies::staffList,
                                     FakeStorageReplies::selection})
                if (r.path.endsWith(QLatin1String(path)))
                    return storage.respond(r);
            return std::nullopt;
        });
    }
    FakeDepositRecords deposits;
    FakeStorageReplies storage;
};

// The order records with one paid dine-in order of a shop that allows reverse settlement.
class EscOnTheOrderRecordsTest : public EscOnTheWindowTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheWindowTest::shopConfig();
        config["reverseFlag"] = "1";
        return config;
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json rows = Json::array({{{"goodOrderNo", "NO0"}, {"shortCode", "100"}, {"status", "3"},
                                        {"orderAmount", "45.00"}, {"orderTime", "2026-12-28 10:00:00"}}});
        server.setReply("shop/tessaryBusi/v1/listCashierOrder",
                        FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", {{"orderNum", 1}}}, {"total", 1}}));
        const Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "3"}, {"checkoutType", "2"},
                             {"serviceType", "1"}, {"electronicInvoice", "1"}, {"totalAmount", 4500}, {"tableCode", "A08"},
                             {"paymentNameVoList",
                              Json::array({{{"paymentName", "现金"}, {"paymentAmount", "45.00"}, {"payAmount", "45.00"}}})}};
        server.setReply("shop/tessaryBusi/v1/orderH5Detail", FakeReply::envelope("00", QString(), {{"detail", detail}}));
        server.setReply("shop/tessaryBusi/v1/goodDetailsH5",
                        FakeReply::envelope("00", QString(),
                                            {{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"}, {"skuNum", 3},
                                                                    {"payPrice", "1500"}}})}}));
        server.setReply("shop/busiConfig/v1/listPrintedFlow",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"ticketName", "结账单"}, {"ticketType", "5"}}})}}));
    }
};

// Fast food, a switch away on the title bar of the mixed shop, with its catalogue of one group.
class EscOnFastFoodTest : public EscOnTheWindowTest {
protected:
    // The catalogue's first dish takes part in two of the shop's campaigns: its card's tag lists them.
    void serveCampaignTaggedCatalogue()
    {
        const Json spus = Json::array({{{"spuId", "s1"}, {"spuName", "牛肉面"}, {"spuPinyinCode", "niuroumian"},
                                        {"marketingTags", Json::array({"满30减5", "第二份半价"})}},
                                       {{"spuId", "s2"}, {"spuName", "Tea"}, {"spuPinyinCode", "cha"}}});
        server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"groupId", "g1"}, {"groupName", "面食"}, {"groupType", "1"},
                                                                    {"spuList", spus}}})}}));
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json spus = Json::array({{{"spuId", "s1"}, {"spuName", "牛肉面"}, {"spuPinyinCode", "niuroumian"}},
                                       {{"spuId", "s2"}, {"spuName", "Tea"}, {"spuPinyinCode", "cha"}}});
        server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"groupId", "g1"}, {"groupName", "面食"}, {"groupType", "1"},
                                                                    {"spuList", spus}}})}}));
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付")})}}));
        server.setResponder(&fastFoodReply);
    }
    // A goods' detail, asked on its card's tap, and the cart's total, each line at ¥8.80.
    static std::optional<FakeReply> fastFoodReply(const CapturedRequest &r)
    {
            if (r.path.endsWith(QLatin1String("shop/goodsSearch/v1/queryGoodsSpu"))) {
                const std::string id = Json::parse(r.bodyText().toStdString()).value("spuId", std::string("s1"));
                return FakeReply::envelope("00", "ok",
                                           {{"detail", {{"spuId", id}, {"spuName", id == "s2" ? "Tea" : "牛肉面"}, {"spuType", "0"},
                                                        {"groupId", "g1"}, {"unitName", "份"},
                                                        {"skuList", Json::array({{{"skuId", id + "-1"}, {"salePrice", 880}}})}}}});
            }
            if (r.path.endsWith(QLatin1String("shop/tessaryBusi/v1/orderView"))) {
                const Json request = Json::parse(r.bodyText().toStdString());
                Json lines = Json::array();
                qint64 total = 0;
                qint64 count = 0;
                for (Json line : request.value("goodsInfo", Json::array())) {
                    const qint64 num = line.value("num", qint64(1));
                    line["price"] = 880;
                    line["uniqueId"] = "u-" + line.value("skuId", std::string());
                    line["statisticGoods"] = {{"allRealPriceSum", 880 * num}, {"allGoodsNum", num}};
                    lines.push_back(line);
                    total += 880 * num;
                    count += num;
                }
                return FakeReply::envelope("00", "ok",
                                           {{"detail", {{"seqId", request.value("seqId", Json())}, {"goodsList", lines},
                                                        {"orderRealAmt", total}, {"orderAmt", total},
                                                        {"allStatisticGoods", {{"allRealPriceSum", total}, {"allGoodsNum", count}}}}}});
            }
            return std::nullopt;
    }
    // Fast food on screen with one dish put on the cart by its card's tap.
    void oneDishOnTheCart()
    {
        ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
        ASSERT_TRUE(passTime([&] { return currentRoute() == QStringLiteral("/quickMealMain") && focusIn(QStringLiteral("/quickMealMain")); }, 2000))
            << routes().join(u' ').toStdString();
        tapInTurn({QStringLiteral("quickMealGoodsCell")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return QuickMealCartState::instance().inCartCounts().size() == 1 && !RequestLoading::isShown(); }, 2000))
            << "the dish is not on the cart";
        ASSERT_TRUE(atRest());
    }
    // The pay mode, reached by "去支付", with its pay methods shown.
    void toThePayMode()
    {
        tapInTurn({QStringLiteral("quickPayLast")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen("quickMealCheckoutPayMain") && onScreen("payTypeItem") && !RequestLoading::isShown(); }, 1000));
        ASSERT_TRUE(atRest());
    }
};

// The dine-in road: the opening dialog of a free table, and the ordering page it leads to.
class EscOnTheDineInRoadTest : public EscOnTheWindowTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json table = {{"areaId", "A1"}, {"codeDesc", "A01"}, {"tableId", "T1"}, {"tableStatus", "0"}, {"peopleNum", 4}};
        server.setReply("shop/tessaryBusi/v1/listCashierTable",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
                                                                    {"tableCodeList", Json::array({table})}}})}}));
        server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}}));
        server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", Json::object()}}));
    }
};

// The dine-in checkout of a table to settle: its discount entries and pay methods open their
// dialogs, and the page leaves by one Esc.
class EscOnTheDineInCheckoutTest : public EscOnTheWindowTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json table = {{"areaId", "A1"}, {"codeDesc", "C12"}, {"tableId", "T12"}, {"tableStatus", "2"},
                            {"busiOrderId", "B12"}, {"peopleNowNum", 2}};
        server.setReply("shop/tessaryBusi/v1/listCashierTable",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
                                                                    {"tableCodeList", Json::array({table})}}})}}));
        const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}}});
        server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                        FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 3800},
                                                         {"goodsAmount", 3800}, {"totalAmount", 3800}}));
        server.setReply("shop/tessaryBusi/v1/queryPayList", FakeReply::envelope("00", "ok", {{"payList", Json::array()}}));
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付")})}}));
        server.setReply("marketing/market/v1/cashierActList", FakeReply::envelope("00", "ok", {{"data", Json::array()}}));
    }
    // The checkout of table C12, opened by its tap, with its pay methods on screen.
    void openTheCheckout()
    {
        const QString checkout = QStringLiteral("/afterAccountCashier");
        ASSERT_TRUE(passTime([&] { return onScreen("tableCard_C12") != nullptr; }, 1000));
        ASSERT_TRUE(tap("tableCard_C12"));
        ASSERT_TRUE(passTime([&] { return currentRoute() == checkout && !RequestLoading::isShown() && focusIn(checkout); }, 2000))
            << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(passTime([&] { return onScreen("discountEntry8") && onScreen("payTypeItem"); }, 1000));
    }
    // Names the operation panel's button that reads `caption`.
    static QQuickItem *panelButtonIn(QQuickItem *item, const QString &caption)
    {
        if (item->property("operationPanelButton").toBool() && item->property("caption").toString() == caption && drawn(item))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = panelButtonIn(child, caption))
                return found;
        return nullptr;
    }
    bool namePanelButton(const QString &caption, const char *name)
    {
        QQuickItem *button = panelButtonIn(root(), caption);
        if (button)
            button->setObjectName(QString::fromLatin1(name));
        return button != nullptr;
    }
};

class EscKeptOnTheWindowTest : public EscOnTheWindowTest {
protected:
    bool logsInAtSetUp() const override { return false; }
};
} // namespace esc_on_the_window_test
