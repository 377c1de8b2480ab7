/*
 * Checks the picture table from two sides: that its entries are complete and can be drawn, and
 * that the AppIcon element shows them. The table tests call the lookup functions directly and hold
 * the entries against the source tree, the font's glyph list, the bundled resources and the
 * translations. The icon tests load small QML texts into a harness, find items by object name and
 * read their size, visibility or text, or compare a picture of the whole scene. The interface
 * language and the screen scale are shared by the process, so a test whose result depends on the
 * language sets it before it loads its scene.
 */
#include "pub/image/image_assets.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "log_capture.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {
// The macro is a string literal joined to the relative path at compile time; cleanPath then folds
// the dots, so a data folder /r/tests/data gives /r/cashier.
const QString kSourceRoot = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier"));
// The glyph list that comes with the icon font's Debian package.
const QString kGlyphList =
    QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss");

// Drops line comments, so that a picture named only in a comment does not count as used.
QString withoutComments(QString text)
{
    static const QRegularExpression comment(QStringLiteral(R"((^|\s)//[^\n]*)"));
    return text.replace(comment, QStringLiteral("\\1"));
}

// Wraps a QML body in the imports it needs. They take four lines, so a line number in a QML error
// is four higher than in the body.
QByteArray qmlOf(const QString &body)
{
    return QStringLiteral("import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.Intl\n%1\n").arg(body).toUtf8();
}
} // namespace

TEST(ImageAssetsTable, NamesIgnoreFoldersLanguageFoldersAndExtensions)
{
    // Pairs of a name as code may write it and the key it comes down to. The last row shows that
    // outer spaces go and the extension matches in any case, while the case of the name itself is
    // kept.
    const struct {
        const char *written;
        const char *key;
    } cases[] = {
        {"assets/images/return_icon.png", "return_icon"},
        {"return_icon.png", "return_icon"},
        {"return_icon", "return_icon"},
        {"assets/images/zh/has_paid_icon.png", "has_paid_icon"},
        {"zh/full_default_banner.jpg", "full_default_banner"},
        {"assets/images/large_screen_add_+_icon.png", "large_screen_add_+_icon"},
        // Only the last extension goes: this name ends in "_png" on purpose.
        {"sell_clear_switch_open_png.png", "sell_clear_switch_open_png"},
        {" assets/images/EMS_Payment.PNG ", "EMS_Payment"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ImageAssets::keyOf(QString::fromUtf8(c.written)), QString::fromUtf8(c.key)) << c.written;
        // The key must also exist in the table, so a new row here needs a picture that has an
        // entry.
        EXPECT_NE(ImageAssets::find(QString::fromUtf8(c.written)), nullptr) << c.written;
    }
    EXPECT_EQ(ImageAssets::find(QStringLiteral("assets/images/no_such_picture.png")), nullptr);
    // An empty name finds nothing and gives a null pointer, like an unknown one.
    EXPECT_EQ(ImageAssets::find(QString()), nullptr);
}

// A picture the code names by file ("...png", "...jpg", "...svg") must have its entry: otherwise the
// screen shows the placeholder. The table's own drawing files are not picture names.
TEST(ImageAssetsTable, EveryPictureNamedInTheSourcesIsInTheTable)
{
    // A wrong folder would give the walk no files and so no missing names; the check stops that
    // early and prints the path.
    ASSERT_TRUE(QFile::exists(kSourceRoot + "/main.cpp")) << kSourceRoot.toStdString();
    // Takes a quoted text on one line that ends in a picture extension and captures it without its
    // quotes. At least one character must stand before the dot, so a bare ".png" added to a name
    // at run time is not taken for a picture.
    static const QRegularExpression picture(QStringLiteral(R"re("([^"\\\n]+\.(?:png|jpe?g|svg|gif|webp))")re"),
                                            QRegularExpression::CaseInsensitiveOption);
    QSet<QString> missing;
    int seen = 0;
    QDirIterator it(kSourceRoot, {"*.qml", "*.cpp", "*.h", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("pub/image/image_assets_table.cpp")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = withoutComments(QString::fromUtf8(f.readAll()));
        for (auto m = picture.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            // Each use is counted, while the set keeps a missing name once per file.
            ++seen;
            if (!ImageAssets::find(name))
                missing.insert(QDir(kSourceRoot).relativeFilePath(path) + ": " + name);
        }
    }
    // The login form alone names a dozen pictures: a walk that finds none walked the wrong folder.
    EXPECT_GT(seen, 40);
    QStringList list(missing.begin(), missing.end());
    // A QSet has no fixed order; sorting keeps the failure text the same from run to run.
    list.sort();
    EXPECT_TRUE(list.isEmpty()) << list.join('\n').toStdString();
}

// Each glyph is the one the font's own list gives under the entry's glyph name, and the bundled font
// draws it; each drawing loads; each tile's name is translated in both complete tables.
TEST(ImageAssetsTable, EveryEntryCanBeDrawn)
{
    QFile list(kGlyphList);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << kGlyphList.toStdString();
    QHash<QString, uint> codePoints;
    // Matches lines of the form "some_name": e001, which gives the name some_name and, read in
    // base 16, the code point 0xE001.
    static const QRegularExpression line(QStringLiteral(R"re("([a-z0-9_]+)": ([0-9a-f]+))re"));
    for (auto m = line.globalMatch(QString::fromUtf8(list.readAll())); m.hasNext();) {
        const auto match = m.next();
        codePoints.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
    }
    // If the list's format changed, the pattern would match little or nothing; this says so before
    // each entry fails in turn.
    ASSERT_GT(codePoints.size(), 1000);

    QFile fontFile(QStringLiteral(":/Cashier/assets/fonts/MaterialIcons-Regular.ttf"));
    ASSERT_TRUE(fontFile.open(QIODevice::ReadOnly));
    // The font is read from the resource, not by family name, so an installed font can't stand in
    // for it.
    const QRawFont font(fontFile.readAll(), 24);
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(ImageAssets::iconFontFamily(), font.familyName());

    const Messages::Tables tables = Messages::loadTables(QStringLiteral(":/Cashier/intl"));
    Messages messages(tables);
    const Messages::Table *zh = messages.table(QStringLiteral("zh_CN"));
    const Messages::Table *en = messages.table(QStringLiteral("en_US"));
    ASSERT_TRUE(zh && en);

    QSet<QString> names;
    for (const ImageAssets::Entry &e : ImageAssets::entries()) {
        const QString name = QString::fromLatin1(e.name);
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(names.contains(name)) << "listed twice";
        // The set finds names listed twice, and its size is compared at the end with the number of
        // names the table gives to QML.
        names.insert(name);
        // keyOf must leave a table name unchanged. A name with a folder or extension would come
        // out of keyOf different from its own entry.
        EXPECT_EQ(ImageAssets::keyOf(name), name) << "a table name is a bare key";
        EXPECT_GT(e.size, 0);
        // An entry without a glyph has an empty string here. The check stands outside the switch
        // because a tile may have a glyph too.
        if (*e.glyph) {
            // value() below gives 0 for an unknown name, so the name is checked first to report
            // the real cause.
            ASSERT_TRUE(codePoints.contains(QString::fromLatin1(e.glyph))) << e.glyph;
            EXPECT_EQ(uint(e.codePoint), codePoints.value(QString::fromLatin1(e.glyph))) << e.glyph;
            EXPECT_TRUE(font.supportsCharacter(uint(e.codePoint))) << e.glyph;
        }
        switch (e.kind) {
        case ImageAssets::Kind::Glyph:
            EXPECT_TRUE(*e.glyph);
            // A fully transparent colour would leave the glyph unseen; the same holds for a fill
            // below.
            EXPECT_NE(qAlpha(e.color), 0);
            break;
        case ImageAssets::Kind::Drawing: {
            const QString file = QStringLiteral(":/Cashier/assets/images/") + QString::fromLatin1(e.drawing);
            // QImage is null both when the file is missing and when its format can't be read, so
            // one check covers both.
            const QImage image(file);
            EXPECT_FALSE(image.isNull()) << file.toStdString();
            break;
        }
        case ImageAssets::Kind::Tile:
            EXPECT_TRUE(*e.label || *e.glyph) << "a tile shows a name or a glyph";
            // The label is a message key, not the text shown, so it is looked up in both tables.
            // An empty one means the tile relies on its glyph, already checked above.
            if (*e.label) {
                EXPECT_TRUE(zh->contains(QString::fromLatin1(e.label))) << e.label;
                EXPECT_TRUE(en->contains(QString::fromLatin1(e.label))) << e.label;
            }
            break;
        case ImageAssets::Kind::Fill:
            EXPECT_NE(qAlpha(e.color), 0);
            break;
        }
    }
    EXPECT_EQ(names.size(), ImageAssets::instance().names().size());
}

// A name the table lacks shows the placeholder and is logged once however often it is drawn; a
// known name shows its glyph and no placeholder.
TEST(AppIcon, AMissingNameDrawsThePlaceholderAndIsLoggedOnce)
{
    // The capture starts before the scene is loaded, because the missing name is logged while the
    // icons are made.
    LogCapture log;
    QmlHarness harness;
    harness.setWindowSize({200, 100});
    // Four icons: two with the same unknown name, one known, and one with no name at all.
    ASSERT_TRUE(harness.loadData(qmlOf(QStringLiteral(R"(
Row {
    AppIcon { objectName: "missingA"; name: "assets/images/no_such_picture.png" }
    AppIcon { objectName: "missingB"; name: "assets/images/no_such_picture.png" }
    AppIcon { objectName: "known"; name: "assets/images/closed_icon.png"; size: 30; u: 1 }
    AppIcon { objectName: "unnamed" }
})"))))
        << harness.lastErrors().join('\n').toStdString();
    QQuickItem *missing = harness.find(QStringLiteral("missingA"));
    ASSERT_NE(missing, nullptr);
    // Looks only at the direct children of one icon. Each icon has parts with the same object
    // names, so a search of the whole scene could return another icon's part.
    const auto childNamed = [](QQuickItem *parent, const char *name) -> QQuickItem * {
        for (QQuickItem *child : parent->childItems())
            if (child->objectName() == QLatin1String(name))
                return child;
        return nullptr;
    };
    EXPECT_TRUE(childNamed(missing, "appIconPlaceholder")->isVisible());
    // The placeholder takes up room although no size was given; the unnamed icon below has no
    // width and shows no placeholder.
    EXPECT_GT(missing->width(), 0);
    QQuickItem *known = harness.find(QStringLiteral("known"));
    EXPECT_FALSE(childNamed(known, "appIconPlaceholder")->isVisible());
    EXPECT_TRUE(childNamed(known, "appIconGlyph")->isVisible());
    // Size 30 with a unit u of 1 gives a width of 30.
    EXPECT_DOUBLE_EQ(known->width(), 30);
    QQuickItem *unnamed = harness.find(QStringLiteral("unnamed"));
    EXPECT_FALSE(childNamed(unnamed, "appIconPlaceholder")->isVisible());
    EXPECT_EQ(unnamed->width(), 0);
    EXPECT_EQ(log.matching(QStringLiteral("no picture named \"assets/images/no_such_picture.png\"")).size(), 1);
    // Counting the message without its name shows that neither the known nor the unnamed icon was
    // logged as missing.
    EXPECT_EQ(log.matching(QStringLiteral("no picture named")).size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("closed_icon")).isEmpty());
}

// A payment tile shows the method's name in the interface language and follows a language change.
TEST(AppIcon, APaymentTileShowsTheTranslatedMethodName)
{
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    QmlHarness harness;
    // The harness's engine is made known to the controller before the second applyLocale, whose
    // change the label must follow.
    MessagesController::instance().addEngine(&harness.engine());
    harness.setWindowSize({200, 100});
    ASSERT_TRUE(harness.loadData(qmlOf(QStringLiteral(
        R"(AppIcon { objectName: "tile"; name: "assets/images/pay_type_meituan_icon.png"; u: 1 })"))))
        << harness.lastErrors().join('\n').toStdString();
    QQuickItem *label = harness.find(QStringLiteral("appIconTileLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(harness.find(QStringLiteral("appIconTile"))->isVisible());
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("美团"));
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    // Events are processed before the text is read again. The label is the same item as before, so
    // the new text comes from an update, not from a reload.
    harness.processEvents();
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Meituan"));
}

// Every entry of the table in one picture, its name under it, so that a reviewer sees them all.
TEST(AppIcon, SheetOfEveryEntry)
{
    // The language is set here again because the test before may have left English in the process,
    // and the tiles show translated names.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    const int count = int(ImageAssets::entries().size());
    const int columns = 12;
    // Division rounded up, so that a part-filled last row gets its space: 25 entries give (25 +
    // 11) / 12 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // The 12 columns and the cell of 160 by 112 are written again in the QML below; change both
    // together, or the cells no longer fit the window.
    const QSize size(columns * 160, rows * 112);
    QmlHarness harness;
    MessagesController::instance().addEngine(&harness.engine());
    harness.setWindowSize(size);
    // The scale is fixed at a width of 1080 although the sheet is 12 × 160 = 1920 wide, so the
    // result does not hang on what an earlier test set.
    ScreenScale::instance().setWindowWidth(1080);
    ASSERT_TRUE(harness.loadData(qmlOf(QStringLiteral(R"(
Rectangle {
    color: "#F4F5F7"
    Grid {
        columns: 12
        Repeater {
            model: ImageAssets.names()
            delegate: Item {
                required property string modelData
                width: 160
                height: 112
                // White pictures (keyboard keys, stamps on a dark veil) stand on grey.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    color: ImageAssets.describe(parent.modelData).color === "#ffffffff" && ImageAssets.describe(parent.modelData).kind === "glyph" ? "#8A919B" : "white"
                }
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    u: 1
                    // Large pictures are shown at 64 units, so that every entry fits its cell.
                    readonly property real tableSize: ImageAssets.describe(parent.modelData).size
                    size: Math.min(64, tableSize)
                    width: name.indexOf("bg") >= 0 || name.indexOf("bag") >= 0 || name.indexOf("banner") >= 0 ? 120 : implicitWidth
                    name: parent.modelData
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    text: parent.modelData
                    font.pixelSize: 11
                    color: "#333333"
                }
            }
        }
    }
})"))))
        << harness.lastErrors().join('\n').toStdString();
    // The scene must come to rest before it is grabbed, or the picture could catch it half drawn.
    ASSERT_TRUE(harness.settleScene());
    const QImage sheet = harness.grab();
    EXPECT_EQ(sheet.size(), size);
    // The sheet is built from the table's names, so an entry added, removed or redrawn changes it,
    // and the stored picture must then be renewed.
    EXPECT_TRUE(Screenshot::compare(sheet, QStringLiteral("image/image_assets_sheet.png"), 0.01));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ImageAssetsTable);
CASHIER_CASES_SHARE_A_PROCESS(AppIcon);
