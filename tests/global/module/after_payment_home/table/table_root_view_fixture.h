#pragma once

// The program's root view at 1920 x 1080 over the table screen's fixture: the shop's payment
// methods loaded first as a login loads them, loading the view past the splash, switching the
// language, letting the fake clock and the frames settle, and finding and tapping the items that
// lie on screen (the pages beside the current one hold items of the same names).

#include "module/after_payment_home/table/table_test_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "global/app_service_hooks.h"
#include "global/app_start.h"
#include "intl/messages_controller.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/request_loading.h"
#include "qml/qml_harness.h"
#include "counter_devices.h"

#include <QFileInfo>
#include <QTest>

#include <functional>

struct TableRootViewTest : TableScreenTest {
    std::unique_ptr<QmlHarness> harness;
    std::unique_ptr<PrinterSink> printer;

    // The shop's one receipt printer: network printer "d1" on 80 mm paper, its bytes caught by
    // `printer`.
    void plugPrinter();

    // The staff member holds exactly these rights.
    static void grant(std::initializer_list<const char *> codes);
    // The program's own start-up services, amounts typed in yuan, and a cashier of shop S1 signed in
    // with these rights.
    static void startSignedIn(std::initializer_list<const char *> rights);

    // A visible page of that objectName not yet at x 0 is still sliding in.
    bool pageSliding(const QString &page) const;

    // The shop's payment methods as the server lists them.
    static TableJson shopPaymentRows();

    // --- The shop's goods: the ordering page's browser lists them, a tap fetches one's detail. ---
    // A simple goods of the list reply, with its one SKU "sku-<spuId>" at that price.
    static TableJson goodsRow(const char *spuId, const char *name, qint64 price, const char *groupId = "G1");
    // Its detail as "shop/goodsSearch/v1/queryGoodsSpu" answers it; the SKU's barcode is
    // "barcode-<spuId>".
    static TableJson goodsDetail(const TableJson &row);
    static TableJson shopGoodsGroups();
    // The list of `groups`, as the ordering page's browser asks for it.
    void serveGoods(const TableJson &groups);
    // The details of these goods, answered in this order: a test hands in the goods whose details
    // the program will ask for (a tap on a goods not yet cached, a must-order item), in the order
    // it will ask.
    void queueGoodsDetails(const TableJson &rows);
    void SetUp() override;
    void TearDown() override;
    // The root view stands on the whole program's wiring.
    void installWiring() override { AppServiceHooks::install(); }
    // The pages leave before the root view goes (to a route without a splash that would wait).
    void closeRoot();
    void language(const char *lang, const char *country);
    void loadRoot();
    void settle();
    // The item of that name that lies on screen.
    QQuickItem *onScreen(const QString &name) const;
    // The text of the item of that name on screen; "<not on screen>" when none is.
    QString shownText(const char *name) const;
    // The toast the root view shows after `act`; "<no toast>" when none comes.
    QString toastAfter(const std::function<void()> &act);
    // A tap under the loading overlay of a request reaches only the overlay: as a cashier does, the
    // tap waits for the overlay to go (on a loaded machine a reply comes later than the next tap).
    bool tap(const QString &name);
    // Taps the item now, while a request's loading overlay may still cover it: such a tap lands on
    // the overlay, as a real one does (a second tap on a button whose request is under way).
    void tapAtOnce(const QString &name);
    // The text of the part of that name in the container on screen (a table card: its status,
    // guests, time, amount); empty when the part is hidden.
    QString textIn(const QString &card, const char *part) const;
    // The open dialogs drawn by that view (its QML file's base name).
    QList<NavEntry> dialogs(const QString &view) const;
    // The pay tile on screen with that method name.
    QQuickItem *payTile(const QString &name) const;
    // Every QML warning of the view so far fails the case.
    void noWarnings();
    // The view switched to German and Spanish, the languages of the longest texts, by the
    // program's own retranslation: every text on the window fits (nothing cut, too wide, broken
    // inside a word or too small), and `shot` takes the picture of each (given "de_DE", "en_ES");
    // then back to English. `tables` may name other languages instead (the right-to-left ones,
    // whose views the root view mirrors).
    void longestTranslationsFit(const QString &view, const std::function<void(const QString &)> &shot,
                                const QStringList &tables = {QStringLiteral("de_DE"), QStringLiteral("en_ES")});
};
