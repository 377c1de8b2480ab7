/*
 * Drives the program's root window in tests: canned server replies go in, the QML view is loaded,
 * and items are found by name, tapped and read back. SetUp fills the fake server and loads the
 * payment list before a test replaces any reply. loadRoot creates the harness, which the finding,
 * tapping and settling helpers use without a null check, so it has to come before them. Two kinds
 * of time are in play: the fake clock that the helpers advance and the real time that the event
 * loop needs. Navigation, locale, rights, printers and toasts are process-wide singletons shared
 * with the view.
 */
#include "event_wait.h"
#include "table_root_view_fixture.h"

#include "pub/res/theme.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "text_fit.h"

void TableRootViewTest::plugPrinter()
{
    printer = std::make_unique<PrinterSink>();
    ASSERT_TRUE(printer->listenOnFreeLoopback());
    // The count comes first, then the fill: this is one zero byte, whereas a "\x00" literal would
    // convert to an empty array.
    printer->answerStatus(QByteArray(1, '\x00')); // answers the status request after a job
    printer->capture();
    PrinterManager::instance().resetPrinterList({sinkReceiptPrinter(*printer, QStringLiteral("d1"))});
}

void TableRootViewTest::grant(std::initializer_list<const char *> codes)
{
    QList<ResourceList> rights;
    for (const char *code : codes) {
        ResourceList right;
        right.resourceCode = QString::fromLatin1(code);
        rights << right;
    }
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
}

void TableRootViewTest::startSignedIn(std::initializer_list<const char *> rights)
{
    AppStart::installServices();
    MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    grant(rights);
    LoginResponseEntity login;
    login.shopId = QStringLiteral("S1");
    login.merchId = QStringLiteral("M1");
    UserInfoManager::instance().saveLoginInfo(login);
}

bool TableRootViewTest::pageSliding(const QString &page) const
{
    // The test is for exactly 0, so a visible page at scene x 1920 or 0.5 counts as sliding. False
    // also comes back when no visible page has that name.
    for (QQuickItem *item : harness->findAll(page))
        if (item->isVisible() && item->mapToScene(QPointF(0, 0)).x() != 0)
            return true;
    return false;
}

TableJson TableRootViewTest::shopPaymentRows()
{
    // Cash alone passes "1" for cashBox; the other three methods take the default "0".
    const auto method = [](const char *id, const char *type, const char *name, const char *cashBox = "0") {
        return TableJson{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                         {"source", "3"}, {"status", "1"}, {"cashBoxOpen", cashBox}};
    };
    return TableJson::array({method("c1", "1", "现金", "1"), method("s1", "2", "扫码支付"),
                             method("m1", "3", "会员支付"), method("k1", "8", "挂账")});
}

// groupId has to equal that of the group holding the row, which is why the drink in G2 passes it
// while the G1 dishes rely on the default.
TableJson TableRootViewTest::goodsRow(const char *spuId, const char *name, qint64 price, const char *groupId)
{
    return {{"spuId", spuId}, {"spuName", name}, {"spuType", "0"}, {"groupId", groupId},
            {"spuDefSalePrice", price}, {"spuDefSkuId", std::string("sku-") + spuId}, {"unitName", "份"}};
}

// Builds the detail from the list row so that both name the same SKU at the same price: the
// "chicken" row at 3800 gives "sku-chicken" at 3800. The row must hold each key read here.
TableJson TableRootViewTest::goodsDetail(const TableJson &row)
{
    const auto spuId = row["spuId"].get<std::string>();
    return {{"spuId", spuId}, {"spuName", row["spuName"]}, {"spuType", "0"}, {"groupId", row["groupId"]},
            {"unitName", row["unitName"]}, {"status", "1"},
            {"skuList", TableJson::array({{{"skuId", "sku-" + spuId}, {"spuId", spuId}, {"skuName", row["spuName"]},
                                           {"salePrice", row["spuDefSalePrice"]}, {"isDefault", "1"},
                                           {"status", "1"}, {"skuBarcode", "barcode-" + spuId}}})}};
}

TableJson TableRootViewTest::shopGoodsGroups()
{
    return TableJson::array(
        {{{"groupId", "G1"}, {"groupName", "热菜"}, {"groupType", "1"},
          {"spuList", TableJson::array({goodsRow("chicken", "宫保鸡丁 Kung pao chicken", 3800),
                                         goodsRow("tofu", "麻婆豆腐 Mapo tofu", 2600),
                                         goodsRow("rice", "米饭 Rice", 200)})}},
         {{"groupId", "G2"}, {"groupName", "饮品"}, {"groupType", "1"},
          {"spuList", TableJson::array({goodsRow("plum", "酸梅汤 Plum drink", 800, "G2")})}}});
}

// Not virtual: WaiterRoadTest has a serveGoods() without parameters that hides this one by name,
// yet SetUp here still calls this one. That later call then sets its own catalogue on the same
// endpoint.
void TableRootViewTest::serveGoods(const TableJson &groups)
{
    server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", {{"rows", groups}}));
}

void TableRootViewTest::queueGoodsDetails(const TableJson &rows)
{
    // The replies share one path and are not keyed by spuId, so the order of the rows alone pairs
    // a detail with a request.
    for (const TableJson &row : rows)
        server.enqueueReply("shop/goodsSearch/v1/queryGoodsSpu", FakeReply::envelope("00", "ok", {{"detail", goodsDetail(row)}}));
}

void TableRootViewTest::SetUp()
{
    TableScreenTest::SetUp();
    // What the login page and a login load besides the tables: the countries to sign in from,
    // the payment methods, and no cashier activity.
    server.setReply("shop/basedataManage/v1/listAvailableCountries",
                    FakeReply::envelope("00", "ok", {{"countryVoList", TableJson::array({{{"countryCode", "CN"},
                                                                                          {"countryName", "中国"},
                                                                                          {"countryDialCode", "86"}}})}}));
    server.setReply("shop/shopManage/v1/shopPaymentList", FakeReply::envelope("00", "ok", {{"rows", shopPaymentRows()}}));
    server.setReply("marketing/market/v1/cashierActList", FakeReply::envelope("00", "ok", {{"data", TableJson::array()}}));
    // The goods that the ordering page's browser shows.
    serveGoods(shopGoodsGroups());
    // The login's data load, before a test sets lists of its own: the checkouts offer the
    // methods it sorts out.
    QCoro::waitFor(ProgressDialogLogic::queryPaymentList());
    // Checked on its own first, because the next line dereferences it.
    ASSERT_TRUE(CommonDataManager::instance().shopPaymentList());
    ASSERT_FALSE(CommonDataManager::instance().shopPaymentList()->empty());
}

void TableRootViewTest::TearDown()
{
    // The view goes before the base fixture's teardown. WaiterRoadTest has already called
    // closeRoot by then, so a second call must do no harm.
    closeRoot();
    TableScreenTest::TearDown();
}

void TableRootViewTest::closeRoot()
{
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
    if (harness) {
        harness->processEvents();
        // Plain event processing may leave deleteLater() objects alive, so their deletion is
        // forced here while the engine still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
    }
    // Catches deletions posted while the harness was destroyed, or by the navigation when there
    // was no harness.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TableRootViewTest::language(const char *lang, const char *country)
{
    // Both codes are stored before the locale is applied, so the repository and the running view
    // agree.
    QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(lang)));
    QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
    MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
}

void TableRootViewTest::loadRoot()
{
    harness = std::make_unique<QmlHarness>();
    // The engine is registered and the scale set before the load, so the first evaluation of the
    // QML already has them.
    MessagesController::instance().addEngine(&harness->engine());
    harness->setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"))))
        << harness->lastErrors().join('\n').toStdString();
    // The program's window is transparent: whatever no page paints shows the desktop behind
    // it, here black, so that the pictures show an unpainted area.
    harness->window()->setColor(Qt::black);
    // The splash gives way to the login page first; a login then opens the tables.
    if (AppNavigator::instance().currentRoute() == QStringLiteral("/")) {
        // Polling does not move the fake clock, so each check advances it 100 ms to let the splash
        // run out.
        ASSERT_TRUE(until([&] {
            clock.advance(100);
            return AppNavigator::instance().currentRoute() == QStringLiteral("/login");
        }));
    }
}

void TableRootViewTest::settle()
{
    // First the fake timers fire and their events run; then 30 ms of real time lets frames and
    // real-time work proceed, and the last call handles what that posted.
    clock.advance(600);
    harness->processEvents();
    QTest::qWait(30);
    harness->processEvents();
}

QQuickItem *TableRootViewTest::onScreen(const QString &name) const
{
    for (QQuickItem *item : harness->findAll(name)) {
        if (!item->isVisible() || item->width() <= 0)
            continue;
        // The centre decides: an item 200 wide at x -50 has its centre at 50 and counts, while the
        // same item on a page waiting at x 1920 does not. The first match wins.
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (c.x() >= 0 && c.y() >= 0 && c.x() < 1920 && c.y() < 1080)
            return item;
    }
    return nullptr;
}

QString TableRootViewTest::shownText(const char *name) const
{
    QQuickItem *item = onScreen(QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("<not on screen>");
}

QString TableRootViewTest::toastAfter(const std::function<void()> &act)
{
    // A toast left from an earlier step would satisfy the wait at once and its old text would be
    // returned.
    ToastOverlay::instance().dismiss();
    act();
    if (!until([] { return ToastOverlay::instance().visible(); }))
        return QStringLiteral("<no toast>");
    return ToastOverlay::instance().text();
}

bool TableRootViewTest::tap(const QString &name)
{
    // The cashier taps once the loading overlay has gone. A tap while it stays (a second tap on a
    // button whose request is under way) lands on the overlay, as a real one does, and counts as
    // not reaching the button.
    const bool uncovered = waitForEvents([] { return !RequestLoading::isShown(); }, 10000);
    // Looked up only after the wait, since the reply may have changed what is on screen. If the
    // overlay outlasts the 10 seconds the click is still made, but the result is false.
    QQuickItem *item = onScreen(name);
    const bool clicked = item && harness->click(item);
    return uncovered && clicked;
}

// Reports nothing, so a missing item passes silently.
void TableRootViewTest::tapAtOnce(const QString &name)
{
    if (QQuickItem *item = onScreen(name))
        harness->click(item);
}

QString TableRootViewTest::textIn(const QString &card, const char *part) const
{
    QQuickItem *c = onScreen(card);
    if (!c)
        return QStringLiteral("<no card>");
    // Each card holds parts of the same names, so ancestry picks the right one. The first
    // descendant found decides: hidden gives an empty string, distinct from the two markers for a
    // missing card or part.
    for (QQuickItem *item : harness->findAll(QString::fromLatin1(part)))
        if (c->isAncestorOf(item))
            return item->isVisible() ? item->property("text").toString() : QString();
    return QStringLiteral("<no part>");
}

QList<NavEntry> TableRootViewTest::dialogs(const QString &view) const
{
    QList<NavEntry> out;
    // baseName() drops the folder and the suffix, so a source ending in "/Pay.qml" matches "Pay".
    // A view open twice yields two entries, in stack order.
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog && QFileInfo(e.source.path()).baseName() == view)
            out << e;
    return out;
}

QQuickItem *TableRootViewTest::payTile(const QString &name) const
{
    // Matches the displayed text, so the name must be as shown in the current language. The item
    // returned is the label itself.
    for (QQuickItem *item : harness->findAll(QStringLiteral("payTypeName")))
        if (item->isVisible() && item->property("text").toString() == name)
            return item;
    return nullptr;
}

void TableRootViewTest::noWarnings()
{
    // ADD_FAILURE does not stop the test, so one run reports all the warnings.
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

void TableRootViewTest::longestTranslationsFit(const QString &view, const std::function<void(const QString &)> &shot,
                                               const QStringList &tables)
{
    for (const QString &table : tables) {
        // "de_DE" splits into language "de" and country "DE"; an entry without the underscore
        // would have no second part to read.
        const QStringList codes = table.split(u'_');
        // Applied without being stored, unlike language(), so the saved codes stay as they were.
        MessagesController::instance().applyLocale(codes.at(0), codes.at(1));
        settle();
        ASSERT_TRUE(harness->settleScene());
        for (const QString &unfit : unlistedUnfitTexts(view, table, harness->window()->contentItem(), Theme::smallestTextSize()))
            ADD_FAILURE() << unfit.toStdString();
        // Taken even when texts did not fit, so the picture shows the failure.
        shot(table);
    }
    // Ends on en_US whatever the locale was on entry.
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    settle();
}
