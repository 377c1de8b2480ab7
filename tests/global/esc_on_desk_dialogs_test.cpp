// Esc on the program's real window over three dialogs met at the desk: the question of how the
// rest of a deposit goes back when a bill it covers is finished, the ticket designer's custom
// text, and the goods a spreadsheet import could not create. Each is opened by the taps a cashier
// makes (the workbook chosen in Qt's own file dialog) and closed by one Esc; the first sends no
// money request on that Esc, the second leaves the template as it was. On the same bill, the
// deposit taken off it is released once however often its link is tapped before the answer, and
// its pay tiles name their methods once.
#include "esc_walk_fixture.h"

#include "intl/messages.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace esc_on_desk_dialogs_test {

using esc_on_the_window_test::EscOnTheDineInCheckoutTest;

const char *const finishPath = "shop/tessaryBusi/v1/finishPostOrder";
const char *const unbindPath = "shop/tessaryBusi/v1/orderUnBindDeposit";
const char *const refundPath = "shop/tessaryBusi/v1/refundDeposit";

// Table C12's bill of ¥38 is covered by a deposit of ¥50, so finishing it asks how the ¥12 left
// goes back; the print settings' ticket templates are those of the templates' flow test.
class EscOnDeskDialogsTest : public EscOnTheDineInCheckoutTest {
protected:
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}}});
        const Json deposit = {{"depositId", "D2"}, {"depositNo", "DJ-D2"}, {"customerName", "王芳"},
                              {"customerPhoneNo", "13912345678"}, {"totalAmount", 5000}, {"remainAmount", 5000},
                              {"depositPayType", "2"}, {"depositPaymentName", "微信"}};
        server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                        FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 3800},
                                                         {"goodsAmount", 3800}, {"totalAmount", 3800},
                                                         {"tessaryDepositList", Json::array({deposit})}}));
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(QLatin1String("shop/busiConfig/v1/ticketMapV2")))
                return FakeReply::envelope("00", "ok", templates("kinds.json"));
            if (r.path.endsWith(QLatin1String("shop/busiConfig/v1/ticketTemplateMap")))
                return FakeReply::envelope("00", "ok", withCustomTextShown(templates("goods_template.json")));
            if (r.path.endsWith(QLatin1String("shop/busiConfig/v1/templatePreview")))
                return FakeReply::envelope("00", "ok", withCustomTextRow(templates("goods_preview.json")));
            return std::nullopt;
        });
    }
    static Json templates(const char *name)
    {
        QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/ticket_template/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return Json::parse(file.readAll().toStdString());
    }
    // The template prints its custom text: a tap on its element selects it for editing.
    static Json withCustomTextShown(Json tpl)
    {
        for (Json &group : tpl["detail"])
            for (Json &element : group["configList"])
                if (element.value("columnName", std::string()) == "customText")
                    element["status"] = "1";
        return tpl;
    }
    // The preview prints it too, on a row of its own, its text still to be written.
    static Json withCustomTextRow(Json preview)
    {
        preview["detail"].push_back(Json::array({{{"columnName", "customText"}, {"elementName", ""}, {"elementType", "5"}}}));
        return preview;
    }
    // The words painted in `item` (not its icons' glyphs), in the order they lie in the tree.
    static QStringList paintedTexts(QQuickItem *item)
    {
        QStringList out;
        if (!item || !item->isVisible() || item->opacity() <= 0)
            return out;
        const bool glyph = item->objectName() == u"appIconGlyph" || item->objectName() == u"appIconTileGlyph";
        if (!glyph && item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            out << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            out << paintedTexts(child);
        return out;
    }
    // The first drawn item in or under `item`, in tree order, that `is` takes.
    static QQuickItem *firstDrawn(QQuickItem *item, const std::function<bool(QQuickItem *)> &is)
    {
        if (!item || !item->isVisible() || item->opacity() <= 0)
            return nullptr;
        if (is(item))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = firstDrawn(child, is))
                return found;
        return nullptr;
    }
    // The drawn text that reads `text`, if one is.
    static QQuickItem *paintedText(QQuickItem *item, const QString &text)
    {
        return firstDrawn(item, [&](QQuickItem *it) { return it->inherits("QQuickText") && it->property("text").toString() == text; });
    }
    // The drawn button that reads `text`, if one is.
    static QQuickItem *button(QQuickItem *item, const QString &text)
    {
        return firstDrawn(item, [&](QQuickItem *it) {
            return it->inherits("QQuickAbstractButton") && it->property("text").toString() == text && it->isEnabled();
        });
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnDeskDialogsTest);

TEST_F(EscOnDeskDialogsTest, theDepositsRestTheCustomTextAndTheImportsRefusalsCloseByOneEscAndChangeNothing)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    // The pay tiles name their method once, under the picture: the picture adds no name of its own.
    ASSERT_TRUE(atRest());
    for (const QString &name : {QStringLiteral("扫码支付"), QStringLiteral("现金")}) {
        QQuickItem *tile = nullptr;
        for (QQuickItem *item : findAll(QStringLiteral("payTypeItem")))
            if (drawn(item) && paintedText(item, name))
                tile = item;
        ASSERT_NE(tile, nullptr) << name.toStdString();
        EXPECT_EQ(paintedTexts(tile), QStringList{name});
    }
    // The deposit covers the whole bill: the settle button finishes it, after asking how the
    // deposit's rest goes back. Esc answers nothing: the bill is not finished, no money moves.
    ASSERT_TRUE(passTime([&] { return onScreen("depositCheckoutInfo") && onScreen("billSettleButton"); }, 1000)) << "no deposit on the bill";
    dialogWalk("the deposit's rest to refund", {QStringLiteral("billSettleButton")}, keysIn("/afterAccountCashier"),
               "earnestMoneyConsumptionRefund");
    if (HasFatalFailure())
        return;
    for (const char *path : {finishPath, unbindPath, refundPath})
        EXPECT_EQ(requests(path), 0) << "sent on an Esc: " << path;
    EXPECT_NE(onScreen("depositCheckoutInfo"), nullptr) << "the deposit stays on the bill";

    // Taking the deposit off the bill moves money back onto it: a second tap on its "撤销" while
    // the server has not answered the first sends nothing more.
    server.setReply(unbindPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    const qsizetype previews = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).size();
    ASSERT_TRUE(tap("depositCheckoutRevoke"));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }, 10000)) << "no release sent";
    ASSERT_TRUE(tap("depositCheckoutRevoke"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(requests(unbindPath), 1) << "released twice";
    server.releaseHeld();
    ASSERT_TRUE(until([&] {
        return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).size() > previews;
    }, 10000)) << "the bill is not read again after the release";
    ASSERT_TRUE(atRest());
    EXPECT_EQ(requests(unbindPath), 1);
    EXPECT_EQ(Json::parse(server.requestsTo(QString::fromLatin1(unbindPath)).first().bodyText().toStdString()),
              (Json{{"busiOrderId", "B12"}, {"depositId", "D2"}}));
    EXPECT_TRUE(toastsSeen.contains(Messages::text("earnest_money_consumption_cancel_deposit_order_success")));
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();

    // The ticket designer, from the More page's print settings: the custom text element selected
    // by a tap, then its text tapped.
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_printerManage", "/configManager"));
    tapInTurn({QStringLiteral("configManagerTab_2"), QStringLiteral("ticketContentList>ticketChip_customText")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("ticketEditCustomText") != nullptr; }, 1000)) << "the custom text is not selected";
    const int templatesSaved = requests("shop/busiConfig/v1/updateTicketTemplate");
    dialogWalk("the custom text", {QStringLiteral("ticketEditCustomText")}, keysIn("/configManager"));
    EXPECT_EQ(requests("shop/busiConfig/v1/updateTicketTemplate"), templatesSaved) << "nothing is saved by an Esc";
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    // The goods management's spreadsheet import, its workbook chosen in Qt's own file dialog by a
    // tap on its name and on the dialog's open button; the server creates one dish of three and
    // lists the two it refused. That list closes by one Esc and nothing else happens.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile workbook(QDir(folder).filePath(QStringLiteral("goods.xlsx")));
    ASSERT_TRUE(workbook.open(QIODevice::WriteOnly));
    workbook.write("PK");
    workbook.close();
    server.setReply("shop/cloudFile/v1/upload", FakeReply::envelope("00", "ok", {{"detail", "https://files.example/goods.xlsx"}}));
    server.setReply("shop/goodsManage/v1/excelCreateGoodsV2",
                    FakeReply::envelope("00", "ok",
                                        {{"detail", {{"errorGoodsList", Json::array({"第3行：价格为空", "第5行：名称重复"})},
                                                     {"successNum", 1}}}}));
    ASSERT_TRUE(open("moreTile_commodityManage", "/commodityManagerMainPage"));
    tapInTurn({QStringLiteral("addGoods"), QStringLiteral("createGoodTypeExcel"), QStringLiteral("excelImportSelectFile")});
    if (HasFatalFailure())
        return;
    QQuickItem *file = nullptr;
    ASSERT_TRUE(passTime([&] { return (file = paintedText(root(), QStringLiteral("goods.xlsx"))) != nullptr; }, 2000))
        << "the file dialog does not list the workbook";
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tapAt(file->mapToGlobal(QPointF(file->width() / 2, file->height() / 2)).toPoint()));
    QQuickItem *openButton = nullptr;
    ASSERT_TRUE(passTime([&] { return (openButton = button(root(), Messages::text("file_dialog_open"))) != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tap(openButton));
    ASSERT_TRUE(passTime([&] {
        QQuickItem *name = onScreen("excelImportFileName");
        return name && name->property("text").toString() == u"goods.xlsx";
    }, 1000)) << "the workbook is not chosen";
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(tap("excelImportDetermine"));
    ASSERT_TRUE(passTime([&] {
        return onScreen("excelCreateGoodsFailDialog") && !onScreen("excelCreateGoodsDialog") && focusInADialog();
    }, 2000)) << "no list of the refused goods with the keys: " << openNames().join(u' ').toStdString();
    ASSERT_TRUE(atRest());
    const qsizetype toastsBefore = toastsSeen.size();
    recordOpenDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0; }, 5000)) << "still open after one Esc: " << openNames().join(u' ').toStdString();
    EXPECT_EQ(routes().last(), QStringLiteral("/commodityManagerMainPage"));
    ASSERT_TRUE(until(keysIn("/commodityManagerMainPage"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
    EXPECT_EQ(requests("shop/goodsManage/v1/excelCreateGoodsV2"), 1) << "imported once";
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_desk_dialogs_test
