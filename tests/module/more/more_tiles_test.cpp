// The More page's tiles: which appear for each edition and shop, in which order, and what each
// one asks and opens.
#include "module/more/more_tiles.h"
#include "pub/image/image_assets.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>
#include <gtest/gtest.h>

namespace more_tiles_test {

// Flattens the built tiles to their title keys in build order, so one list comparison checks both
// which tiles appear and where they stand.
QStringList titles(const MoreTileConditions &c)
{
    QStringList out;
    for (const MoreTile &t : MoreTiles::build(c))
        out << t.titleKey;
    return out;
}

// The five flags are adjacent bools, so the compiler accepts them in a wrong order: read each call
// against this parameter list. For example, (true, false, false, true, false) is an Ombrix shop
// that is not mixed, with handover and without deposits.
MoreTileConditions conditions(bool ombrix, bool pelkan, bool mixed, bool handover, bool deposits)
{
    MoreTileConditions c;
    c.ombrix = ombrix;
    c.pelkan = pelkan;
    c.mixedShop = mixed;
    c.handoverShift = handover;
    c.earnestMoney = deposits;
    return c;
}

// The reference order. The other expectations are cut from this list, so a new tile has to be
// entered here at its exact place or every edition's case fails.
const QStringList everyTile{
    "orderForm", "more_table", "more_direct_order_food", "reportForms", "memberManage", "commodityManage",
    "gateManage", "aggregatedTakeout", "printerManage", "sellClear", "tessaryBackground", "access_product_access",
    "vouchers_verify", "change_shifts", "earnest_money_deposit_title", "call_food_pick_up_logo_title",
    "account_management", "set_setup"};

// Takes the list by value, so everyTile stays whole, and the remaining keys keep their relative
// order. A key that is not in the list removes nothing, so a misspelt one leaves its tile expected
// and the comparison fails.
QStringList without(QStringList list, const QStringList &gone)
{
    for (const QString &g : gone)
        list.removeAll(g);
    return list;
}

struct TileCase {
    const char *name;
    MoreTileConditions conditions;
    QStringList expected;
};

TEST(MoreTiles, showTheTilesOfTheEditionAndTheShopInTheirOrder)
{
    // After the full 18, the cases expect 14, 15, 13 and 12 tiles. The last one separates the two
    // edition flags: takeout and voucher checking are gone without ombrix, while the back office,
    // product access and the call-number tile remain, so in the Pelkan case it is the pelkan flag
    // that hides those three.
    const QList<TileCase> cases{
        {"a mixed Ombrix shop with handover and deposits: all 18", conditions(true, false, true, true, true), everyTile},
        {"a pay-first shop without handover and deposits", conditions(true, false, false, false, false),
         without(everyTile, {"more_table", "more_direct_order_food", "change_shifts", "earnest_money_deposit_title"})},
        {"handover only", conditions(true, false, false, true, false),
         without(everyTile, {"more_table", "more_direct_order_food", "earnest_money_deposit_title"})},
        {"the Pelkan edition", conditions(false, true, true, true, true),
         without(everyTile, {"aggregatedTakeout", "vouchers_verify", "tessaryBackground", "access_product_access",
                             "call_food_pick_up_logo_title"})},
        {"neither edition flag", conditions(false, false, false, false, false),
         without(everyTile, {"more_table", "more_direct_order_food", "aggregatedTakeout", "vouchers_verify",
                             "change_shifts", "earnest_money_deposit_title"})},
    };
    for (const TileCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titles(c.conditions), c.expected);
    }
    // 18 tiles fill rows of 7, 7 and 4.
    EXPECT_EQ(everyTile.size(), 18);
    // Rounds the division up: (18 + 7 - 1) / 7 = 24 / 7 = 3 rows, where a plain 18 / 7 would give
    // 2 and lose the last, partly filled row.
    EXPECT_EQ((everyTile.size() + MoreTiles::perRow - 1) / MoreTiles::perRow, 3);
}

// Every tile's gate and target, as one readable table.
TEST(MoreTiles, eachTileAsksItsGateAndOpensItsTarget)
{
    QStringList rows;
    for (const MoreTile &t : MoreTiles::build(conditions(true, false, true, true, true))) {
        // A row reads title key, icon, permission code, target. The gate is optional and
        // dereferenced only when set; a tile without one shows "-".
        QString row = t.titleKey + QLatin1Char(' ') + t.icon + QLatin1Char(' ')
                      + (t.gate ? StaffPermissionTypes::code(*t.gate) : QStringLiteral("-")) + QLatin1Char(' ');
        // There is no default branch: a tile whose action is not listed here ends after its gate,
        // which cannot match an expected row.
        switch (t.action) {
        case MoreTileAction::route:
            row += t.route;
            // The gate and printer tiles both open /configManager and differ only in this
            // argument, 1 against 0, so the route alone would not tell them apart.
            if (!t.arguments.isEmpty())
                row += QStringLiteral(" currentIndex=") + t.arguments.value(QStringLiteral("currentIndex")).toString();
            break;
        case MoreTileAction::tableHome:
            row += QStringLiteral("<table home>");
            break;
        case MoreTileAction::fastFoodHome:
            row += QStringLiteral("<fast-food home>");
            break;
        case MoreTileAction::backOffice:
            row += QStringLiteral("<back office> ") + t.logo;
            break;
        case MoreTileAction::callNumber:
            row += QStringLiteral("<call number> ") + t.route;
            break;
        }
        rows << row;
    }
    // Rows are compared by position, so this also fixes the order. The back office's row is two
    // adjacent literals without a comma between them, which the compiler joins into one string.
    const QStringList expected{
        "orderForm assets/images/more_order_management_icon.png orderOrderQuery /orderDetailMain",
        "more_table assets/images/more_dinnder.png - <table home>",
        "more_direct_order_food assets/images/more_fast_food.png - <fast-food home>",
        "reportForms assets/images/more_report_forms_icon.png reportQuery /managementMain",
        "memberManage assets/images/more_member_icon.png vipQuery /vipManagerMain",
        "commodityManage assets/images/more_commodity_management_icon.png goodsQuery /commodityManagerMainPage",
        "gateManage assets/images/more_stalls_icon.png stallQuery /configManager currentIndex=1",
        "aggregatedTakeout assets/images/more_takeaway_icon.png deliverySettingQuery /takeAwayPageMain",
        "printerManage assets/images/more_printer_icon.png printerQuery /configManager currentIndex=0",
        "sellClear assets/images/more_sell_clear.png - /sellClearView",
        "tessaryBackground assets/images/more_tessary_background_bg_icon.png webMng <back office> "
        "more_tessary_background_logo_icon.png",
        "access_product_access assets/images/more_access_icon.png - /accessManagerMain",
        "vouchers_verify assets/images/more_group_coupon_icon.png groupPurchaseCouponDestroy /vouchesVerifyMain",
        "change_shifts assets/images/change_shift_icon.png - /changeShiftView",
        "earnest_money_deposit_title assets/images/more_deposit_icon.png - /earnestMoneyMain",
        "call_food_pick_up_logo_title assets/images/call_food_pick_up_logo.png - <call number> /callFoodPickUpMain",
        "account_management assets/images/account_icon.png debtManageQuery /accountManagerView",
        "set_setup assets/images/more_setup_icon.png - /setUpMain"};
    EXPECT_EQ(rows, expected);
}

// Two tiles never share a picture: the glyphs of any two tiles, drawn at the same size and place,
// differ (two glyph names of the icon font can draw the same picture).
TEST(MoreTiles, eachTileDrawsAPictureOfItsOwn)
{
    QFile fontFile(QStringLiteral(":/Cashier/assets/fonts/MaterialIcons-Regular.ttf"));
    ASSERT_TRUE(fontFile.open(QIODevice::ReadOnly));
    // Loads the font from its bytes at a pixel size of 48, so the test does not depend on the
    // fonts installed on the machine.
    const QRawFont font(fontFile.readAll(), 48);
    ASSERT_TRUE(font.isValid());
    struct Drawn {
        QString title;
        QImage mask;
    };
    QList<Drawn> drawn;
    for (const MoreTile &tile : MoreTiles::build(conditions(true, false, true, true, true))) {
        const ImageAssets::Entry *entry = ImageAssets::find(tile.icon);
        ASSERT_NE(entry, nullptr) << tile.titleKey.toStdString();
        if (entry->kind != ImageAssets::Kind::Glyph)
            continue; // the back office's backdrop with its word logo
        const char32_t codePoint = entry->codePoint;
        // The length 1 is needed because codePoint is a single value without a terminator. Going
        // through UCS-4 also covers code points above U+FFFF, which take two QChars but must still
        // give one glyph.
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
        ASSERT_EQ(glyphs.size(), 1) << tile.titleKey.toStdString();
        // 56 is the glyph size of 48 plus a margin of 4 on each side. A new QImage holds undefined
        // pixels, hence the fill with black before drawing.
        QImage mask(56, 56, QImage::Format_Grayscale8);
        mask.fill(0);
        QPainter painter(&mask);
        // A glyph's path starts at its baseline, so the origin moves down by the ascent; without
        // that, most of the picture would lie above the image.
        painter.translate(4, 4 + font.ascent());
        painter.fillPath(font.pathForGlyph(glyphs.first()), Qt::white);
        // Ends painting before the mask goes into the list, so the stored image is finished and no
        // painter is still attached to it.
        painter.end();
        drawn.append({tile.titleKey, mask});
    }
    // Keeps the comparison below from passing on next to nothing: at least 11 glyphs must have
    // been drawn after the skipped entries.
    ASSERT_GT(drawn.size(), 10);
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            int both = 0;
            int either = 0;
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < 56; ++x) {
                    // Edge pixels are antialiased greys; the threshold turns each into plainly set
                    // or unset.
                    const bool a = qGray(drawn[i].mask.pixel(x, y)) > 127;
                    const bool b = qGray(drawn[j].mask.pixel(x, y)) > 127;
                    both += a && b ? 1 : 0;
                    either += a || b ? 1 : 0;
                }
            // Shared pixels divided by pixels set in either mask. With 100 set in either, 84
            // shared passes and 85 fails, so near copies are caught as well as identical ones.
            // std::max avoids dividing by zero when both masks are blank.
            EXPECT_LT(double(both) / std::max(either, 1), 0.85)
                << drawn[i].title.toStdString() << " and " << drawn[j].title.toStdString() << ": " << both << "/" << either;
        }
}

} // namespace more_tiles_test
