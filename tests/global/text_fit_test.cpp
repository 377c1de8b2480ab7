// Every page of the route table, drawn by the program's root view at 1920 x 1080 for a signed-in
// cashier against the fake merchant server, fits its texts in each of the seventeen interface
// languages: nothing elided, wider than its box, broken inside a word or drawn below the smallest
// text size. Each page is opened once and switched through the languages by the program's own
// retranslation, so the check costs seconds, not a start per language.

#include "module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "pub/res/theme.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "pub/widget/navigation/routers.h"
#include "text_fit.h"

namespace {

// Pages the check leaves out: the splash leads on to the login by itself, the web page and the
// camera scan draw no texts of the program's tables.
const QStringList kNotChecked = {QStringLiteral("/"), QStringLiteral("/web"), QStringLiteral("/payQrScan"),
                                 QStringLiteral("/managerQrScan")};

// KNOWN FAULTS, STILL TO MEND: texts found cut, too wide, broken inside a word or running off the
// screen, as "<view> | <item> | <language>". They are listed so that the check guards every other
// text now; each is a fault to fix by layout (or a shorter wording) and then to take off the list.
// The check fails on a finding that is not listed here and on a listed one that no longer shows,
// so the list only shrinks.
const QStringList kKnownFaults = {
    QStringLiteral("/aaPayAccountView | appIconTileLabel | ja_JP"),
    QStringLiteral("/accessManagerMain | accessInfoPhone \"Bitte eingeben\" | de_DE"),
    QStringLiteral("/accessManagerMain | accessInfoPhone \"Introduza\" | pt_PT"),
    QStringLiteral("/accessManagerMain | accessInfoPhone \"Lütfen girin\" | tr_TR"),
    QStringLiteral("/afterAccountCashier | appIconTileLabel | ja_JP"),
    QStringLiteral("/afterAccountCashier | billDetailAction | id_ID"),
    QStringLiteral("/afterAccountCashier | markTileText | fr_FR"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"Contanti cambio turno\" | it_IT"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"Importo cambio turno\" | it_IT"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"Jumlah serah shift\" | id_ID"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"Modalità cambio turno\" | it_IT"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"نۆۋەت ئۆتكۈزۈش سوممىسى\" | ug_CN"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"نۆۋەت ئۆتكۈزۈش شەكلى\" | ug_CN"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"نۆۋەت ئۆتكۈزۈش نەق پۇلى\" | ug_CN"),
    QStringLiteral("/changeShiftListView | shiftListHeader \"نۆۋەت ئۆتكۈزۈش ۋاقتى\" | ug_CN"),
    QStringLiteral("/changeShiftMingDetail | accountCountView \"Carregamento de membro\" | pt_PT"),
    QStringLiteral("/changeShiftMingDetail | accountCountView \"قايتۇرۇشنى كۈتمەكتە\" | ug_CN"),
    QStringLiteral("/custonPaySetUpDetailView | appIconTileLabel | ja_JP"),
    QStringLiteral("/earnestMoneyMain | appIconTileLabel | ja_JP"),
    QStringLiteral("/home | appIconTileLabel | ja_JP"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_0 | fr_FR"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_0 | ug_CN"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_5 | en_ES"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_5 | fr_FR"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_5 | ms_MY"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_5 | pt_PT"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_5 | ug_CN"),
    QStringLiteral("/orderDetailMain | orderRecordCaption_6 | ug_CN"),
    QStringLiteral("/quickMealMain | appIconTileLabel | ja_JP"),
    QStringLiteral("/sellClearView | sellClearLeftHead \"Cantidad total\" | en_ES"),
    QStringLiteral("/sellClearView | sellClearLeftHead \"Gesamtmenge\" | de_DE"),
    QStringLiteral("/sellClearView | sellClearLeftHead \"Quantidade total\" | pt_PT"),
    QStringLiteral("/sellClearView | sellClearLeftHead \"Quantité totale\" | fr_FR"),
    QStringLiteral("/sellClearView | sellClearLeftHead \"Tổng số lượng\" | vi_VN"),
    QStringLiteral("/sellClearView | sellClearLeftHead \"ئومۇمىي سان\" | ug_CN"),
    QStringLiteral("/setUpMain | storeOperationCard_set_store_operation_dinner_title \"خېرىدار دۇكانغا كېلىپ ئولتۇرۇپ زاكاز قىل...\" | ug_CN"),
    QStringLiteral("/setUpMain | storeOperationCard_set_store_operation_snack_title \"ファストフードモード\" | ja_JP"),
    QStringLiteral("/setUpMain | storeOperationCard_set_store_operation_snack_title \"顧客先點餐付款後取餐，適合快餐、茶飲等\" | zh_HK"),
    QStringLiteral("/setUpMain | storeOperationCard_set_store_operation_snack_title \"顾客先点餐付款后取餐，适合快餐、茶饮等\" | zh_CN"),
    QStringLiteral("/splitGoodsView | splitCancelAllocation \"تەقسىملەشنى بىكار قىلىش\" | ug_CN"),
    QStringLiteral("/splitGoodsView | splitConfirmAllocation \"تەقسىملەشنى جەزملەش\" | ug_CN"),
    QStringLiteral("/vipManagerMain | vipMemberHead \"Gesamtguthaben\" | de_DE"),
};

struct TextFitPagesTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({});
        loadRoot();
    }
};

} // namespace

TEST_F(TextFitPagesTest, everyPageFitsItsTextsInEveryLanguage)
{
    TextFitCheck check(kKnownFaults);
    for (const RouteDef &route : Routers::getPages()) {
        if (kNotChecked.contains(route.name))
            continue;
        SCOPED_TRACE(route.name.toStdString());
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        AppNavigator::instance().replaceAll(route.name);
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(harness->settleScene());
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(route.name, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << route.name.toStdString() << ": " << w.toStdString();
    }
    if (const std::string found = check.unexpected(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
    if (const std::string stale = check.stale(); !stale.empty())
        ADD_FAILURE() << "known faults no longer found, take them off the list:\n" << stale;
}
