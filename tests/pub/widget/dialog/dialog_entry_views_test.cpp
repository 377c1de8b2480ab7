// The dialogs the program's screens open through the entry table: each has its own view, the view
// declares every value its callers hand over and opens with them without a QML warning; the
// entries whose views are still to come open the pending stand-in titled with their view's name.

#include "dialog_entry_callers.h"
#include "dialog_stage_fixture.h"

#include "intl/messages.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/routers.h"
#include "text_fit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace {

const QString kEntryViewSources = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier"));

// Entries a built screen opens whose views are still to come: they show the pending stand-in.
const std::vector<const char *> kStillPending{};

QStringList featureEntryNamesInTable()
{
    QStringList names;
#define CASHIER_DIALOG_NAME(name, cls, mech, tap, wait, res) names << QStringLiteral(#name);
    CASHIER_FEATURE_DIALOG_ENTRIES(CASHIER_DIALOG_NAME)
#undef CASHIER_DIALOG_NAME
    return names;
}

// The feature entries the program's sources open (outside the dialog framework itself).
QSet<QString> entriesTheProgramOpens()
{
    const QStringList names = featureEntryNamesInTable();
    QSet<QString> out;
    QDirIterator it(kEntryViewSources, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("pub/widget/dialog/dialog_utils"))
            || path.contains(QLatin1String("pub/widget/dialog/dialog_entries")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &name : names)
            if (text.contains(QRegularExpression(QStringLiteral("DialogUtils::%1\\s*\\(").arg(name)))
                || text.contains(QLatin1Char('"') + name + QLatin1Char('"')))
                out.insert(name);
    }
    return out;
}

class DialogEntryViewsTest : public DialogStageTest {
protected:
    QQuickItem *openWithCallersValues(const OpenedEntry &row) { return ::openWithCallersValues(*harness, row); }
    void closeEverything()
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST(DialogEntryViews, everyEntryTheScreensOpenHasItsViewDeclaringItsCallersValues)
{
    Messages::install();
    QSet<QString> listed;
    for (const OpenedEntry &row : openedEntries())
        listed.insert(QString::fromLatin1(row.name));
    for (const char *name : kStillPending)
        listed.insert(QString::fromLatin1(name));
    const QSet<QString> opened = entriesTheProgramOpens();
    const auto names = [](QSet<QString> set) {
        QStringList out(set.cbegin(), set.cend());
        out.sort();
        return out.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names(QSet<QString>(opened).subtract(listed)), "") << "opened by a screen but not listed here";
    EXPECT_EQ(names(QSet<QString>(listed).subtract(opened)), "") << "listed here but opened by no screen";

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(Routers::viewUrl(entry->dialogClass).isEmpty()) << entry->dialogClass.toStdString();
        const QHash<QString, QString> properties = entryViewProperties(engine, entry->dialogClass);
        for (const QString &value : row.values)
            EXPECT_TRUE(properties.contains(value)) << entry->dialogClass.toStdString() << " lacks " << value.toStdString();
    }
    for (const char *name : kStillPending) {
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(Routers::viewUrl(entry->dialogClass).isEmpty()) << name << ": its view has landed, list it above";
    }
}

TEST_F(DialogEntryViewsTest, everyEntryOpensItsViewWithItsCallersValuesWithoutAWarning)
{
    load();
    harness->takeWarnings();
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        const QUrl url = Routers::viewUrl(entry->dialogClass);
        QQuickItem *view = openWithCallersValues(row);
        EXPECT_NE(view, nullptr) << "no view built from " << url.toString().toStdString();
        EXPECT_EQ(harness->find(QStringLiteral("pendingDialog")), nullptr);
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << " (closing): " << w.toStdString();
    }
    for (const char *name : kStillPending) {
        SCOPED_TRACE(name);
        [](QString entry) -> QCoro::Task<> { co_await DialogUtils::openEntry(std::move(entry), {}); }(QString::fromLatin1(name));
        ASSERT_TRUE(shown("pendingDialogTitle"));
        EXPECT_EQ(textOf("pendingDialogTitle"), DialogEntries::find(QString::fromLatin1(name))->dialogClass);
        closeEverything();
    }
}

namespace {

// The shown, enabled close marks inside `view` (DialogCloseMark, or a box saying `dialogCloseMark`).
QList<QQuickItem *> shownCloseMarks(QQuickItem *view)
{
    QList<QQuickItem *> out;
    QList<QQuickItem *> todo{view};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeLast();
        if (!item->isVisible())
            continue;
        if (item->property("dialogCloseMark").toBool()) {
            if (item->isEnabled())
                out << item;
            continue;
        }
        todo << item->childItems();
    }
    return out;
}

} // namespace

// Esc does in a dialog what a tap on its close mark does: every dialog route the screens open that
// shows a close mark is gone after one Esc, with no click into it first.
TEST_F(DialogEntryViewsTest, everyDialogWithAShownCloseMarkClosesOnEsc)
{
    load();
    harness->window()->requestActivate();
    harness->takeWarnings();
    int withMark = 0;
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(DialogEntries::find(QString::fromLatin1(row.name)), nullptr);
        QQuickItem *view = openWithCallersValues(row);
        ASSERT_NE(view, nullptr);
        const bool isRoute = harness->findAll(QStringLiteral("dialogContent")).size() == 1
                             && harness->findAll(QStringLiteral("dialogContent")).first()->property("item").value<QQuickItem *>() == view;
        if (isRoute && !shownCloseMarks(view).isEmpty()) {
            ++withMark;
            // The stage has no pages to hand the focus on (the program's root view gives it to the
            // top route's loader); the view gets it as it would there.
            view->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
            EXPECT_TRUE(harness->waitFor([&] { return harness->findAll(QStringLiteral("dialogContent")).isEmpty(); }))
                << "still open after Esc";
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
    }
    EXPECT_GT(withMark, 20) << "the table no longer reaches the dialogs with a close mark";
}

namespace {

// KNOWN FAULTS, STILL TO MEND: texts of the dialogs found cut, too wide, broken inside a word or
// running off the screen, as "<dialog view> | <item> | <language>". They are listed so that the
// check guards every other text now; each is a fault to fix by layout (or a shorter wording) and
// then to take off the list. The check below fails on a finding that is not listed here and on a
// listed one that no longer shows, so the list only shrinks.
const QStringList kKnownUnfitTexts = {
    QStringLiteral("AddBluetoothPrinterPage | bluetoothPrinterScanPage \"プリンタの電源とレジのBluetoothをオンにしてください。近くのBlueto...\" | ja_JP"),
    QStringLiteral("AddCommodityDialog | barcodeInput \"Introduza o código de barras\" | pt_PT"),
    QStringLiteral("AddCommodityDialog | barcodeInput \"Introduzca el código de barras\" | en_ES"),
    QStringLiteral("AddCommodityDialog | barcodeInput \"バーコードを入力してください\" | ja_JP"),
    QStringLiteral("AddCommodityDialog | pinyinInput \"ピンインコードを入力してください\" | ja_JP"),
    QStringLiteral("AddCommodityPackageDialog | packageBarcodeInput \"Introduzca el código de barras\" | en_ES"),
    QStringLiteral("AddMemberDialog | addMemberCardNo \"カードを読み取るかカード番号を入力してください\" | ja_JP"),
    QStringLiteral("AddMemberDialog | realNameView \"Hạng thành viên：\" | vi_VN"),
    QStringLiteral("AddMethodDialog | addMethodDialogNewGroup \"Cara masak baharu\" | ms_MY"),
    QStringLiteral("AddMethodDialog | addMethodDialogNewGroup \"Neue Zubereitung\" | de_DE"),
    QStringLiteral("AddMethodDialog | addMethodDialogNewGroup \"Nouvelle préparation\" | fr_FR"),
    QStringLiteral("AddMethodDialog | addMethodDialogNewGroup \"Nueva preparación\" | en_ES"),
    QStringLiteral("AddMethodDialog | addMethodDialogNewGroup \"Nuova preparazione\" | it_IT"),
    QStringLiteral("CouponRulesDialog | couponRulesCard \"Ürün karşılığı kullan\" | tr_TR"),
    QStringLiteral("CouponRulesDialog | couponRulesCard \"بەلگىلەنگەن مەھسۇلاتقا ئالماشتۇرۇش\" | ug_CN"),
    QStringLiteral("CouponRulesDialog | couponRulesCard \"兑换指定商品\" | zh_CN"),
    QStringLiteral("CouponRulesDialog | couponRulesCard \"兑換指定商品\" | zh_HK"),
    QStringLiteral("EarnestMoneyDetailDateView | earnestMoneyDetailDateType_3 \"30 derniers jours\" | fr_FR"),
    QStringLiteral("EarnestMoneyDetailForwardAlertView | earnestMoneyDetailForwardConfirm \"كىرىمگە ئايلاندۇرۇشنى جەزملەش\" | ug_CN"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundAmountRow \"<font color=\"#f53f3f\">*</font>پۇل قايتۇر...\" | ug_CN"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"<font color=\"#f53f3f\">*</font>پۇل قايتۇر...\" | ug_CN"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Cara bayaran balik\" | ms_MY"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Forma de reembolso\" | en_ES"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Forma de reembolso\" | pt_PT"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Jenis bayaran balik\" | ms_MY"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Modalità di rimborso\" | it_IT"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Mode de remboursement\" | fr_FR"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Tipo de reembolso\" | en_ES"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Tipo de reembolso\" | pt_PT"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"Type de remboursement\" | fr_FR"),
    QStringLiteral("EarnestMoneyDetailRefundAlertView | earnestMoneyDetailRefundBody \"پۇل قايتۇرۇش ئۇسۇلى\" | ug_CN"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | de_DE"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | fr_FR"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | it_IT"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | pt_PT"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | th_TH"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | ug_CN"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel1 | vi_VN"),
    QStringLiteral("MemberCancelDialog | memberCancelLabel2 | pt_PT"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Bayar dengan kad ahli：\" | ms_MY"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Bayar dengan kartu anggota：\" | id_ID"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Dùng quyền lợi thành viên：\" | vi_VN"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Mit Mitgliedskarte zahlen：\" | de_DE"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Paga con tessera socio：\" | it_IT"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Pagar com cartão de membro：\" | pt_PT"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Pagar con tarjeta de socio：\" | en_ES"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Pay by member card：\" | en_US"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Payer par carte membre：\" | fr_FR"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"Üye kartıyla öde：\" | tr_TR"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"ئەزا ھوقۇق-مەنپەئىتىنى ئىشلىتىش：\" | ug_CN"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"الدفع ببطاقة العضو：\" | ar_SA"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"ใช้สิทธิประโยชน์สมาชิก：\" | th_TH"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"会員カードで支払：\" | ja_JP"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"使用会员卡消费：\" | zh_CN"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"使用會員卡消費：\" | zh_HK"),
    QStringLiteral("MemberDetailPayDialog | memberPayView \"회원 카드로 결제：\" | ko_KR"),
    QStringLiteral("MemberDetailsDialog | memberDetailsCancelMembership \"Anular adesão de membro\" | pt_PT"),
    QStringLiteral("MemberDetailsDialog | memberDetailsCancelMembership \"ئەزالىقنى ئەمەلدىن قالدۇرۇش\" | ug_CN"),
    QStringLiteral("MemberDetailsDialog | memberDetailsRecharge \"Carregamento de membro\" | pt_PT"),
    QStringLiteral("OrderSelectDateDialog | form_30day \"30 derniers jours\" | fr_FR"),
    QStringLiteral("PayOrderCrashDialog | payOrderCrashClear \"Kosongkan\" | ms_MY"),
    QStringLiteral("PayOrderDiscount | orderDiscountDisplay | en_ES"),
    QStringLiteral("PayOrderJifenDialog | payOrderJifenDialog \"Masukkan mata untuk digunakan\" | ms_MY"),
    QStringLiteral("PayOrderReduction | reductionKey_clear \"Kosongkan\" | ms_MY"),
    QStringLiteral("PayQueryTimeoutDialog | payQueryTimeoutCancelPay \"تۆلەمنى ئەمەلدىن قالدۇرۇش\" | ug_CN"),
    QStringLiteral("PayQueryTimeoutDialog | payQueryTimeoutContinue \"Continuar a consultar\" | pt_PT"),
    QStringLiteral("PayQueryTimeoutDialog | payQueryTimeoutContinue \"Interroger à nouveau\" | fr_FR"),
    QStringLiteral("PersonCenterMainCashierDialog | mainCashierTip:mainCashierDialog_tips4 | ja_JP"),
    QStringLiteral("ProgressDialog | progressDialogTitle | ug_CN"),
    QStringLiteral("SearchOnAccountDialog | searchOnAccountClear \"Kosongkan\" | ms_MY"),
    QStringLiteral("SearchOnAccountDialog | searchOnAccountInput | fr_FR"),
    QStringLiteral("SearchOnAccountDialog | searchOnAccountInput | ms_MY"),
    QStringLiteral("SearchOnAccountDialog | searchOnAccountInput | pt_PT"),
    QStringLiteral("SearchOnAccountDialog | searchOnAccountInput | ug_CN"),
    QStringLiteral("SellClearDetailDialog | sellClearDetailDialog \"Remise en vente programmée\" | fr_FR"),
    QStringLiteral("SellClearDetailDialog | sellClearDetailDialog \"Ripristino programmato\" | it_IT"),
    QStringLiteral("SellClearDetailDialog | sellClearDetailDialog \"ۋاقىت بەلگىلەپ بىكار قىلىش\" | ug_CN"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"0으로 초기화\" | ko_KR"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"Kosongkan\" | ms_MY"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"Poner a cero\" | en_ES"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"Pôr a zero\" | pt_PT"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"Remettre à zéro\" | fr_FR"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"ล้างเป็นศูนย์\" | th_TH"),
    QStringLiteral("SellClearDetailDialog | sellClearTotalClearZero \"ゼロにする\" | ja_JP"),
    QStringLiteral("TakeAwayDialog | takeAwayDialogConfirm \"Accepter le remboursement\" | fr_FR"),
};

} // namespace

// Every dialog the screens open fits its texts in each of the seventeen interface languages:
// nothing elided, wider than its box, broken inside a word or drawn below the smallest text size.
// Each dialog opens once, with its callers' values, and is switched through the languages by the
// program's own retranslation.
TEST_F(DialogEntryViewsTest, everyDialogFitsItsTextsInEveryLanguage)
{
    load();
    harness->takeWarnings();
    TextFitCheck check(kKnownUnfitTexts);
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_NE(openWithCallersValues(row), nullptr);
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(entry->dialogClass, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
    }
    if (const std::string found = check.unexpected(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
    if (const std::string stale = check.stale(); !stale.empty())
        ADD_FAILURE() << "known faults no longer found, take them off the list:\n" << stale;
}
