// The layout check of the screens names each fault a person would see, with the view, the item,
// its text and the language: one small scene per fault, each drawn in an 800 x 600 window, and one
// scene with nothing wrong that it passes.

#include "qml/qml_harness.h"
#include "text_fit.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a scene holding a planted fault and the two parts of the finding it must
// give. The strings hold UTF-8, since some texts are Cyrillic, Thai or Japanese, so the test
// decodes item and fault with fromUtf8.
struct PlantedLayoutFault {
    // Goes only into the failure trace to tell which row failed; it takes no part in the
    // comparison.
    const char *rule;
    const char *scene;  // the items inside an 800 x 600 root
    const char *item;   // how the finding names the item
    const char *fault;  // the start of the fault it gives
};

// An item is written as its objectName and then its text in quotes, or the objectName alone when
// it has no text, as with reprint. The numbers put each scene just over one limit: reprint ends at
// 760 + 120 = 880 in a window 800 wide, moreLink ends at 260 + 80 = 340 in a card 300 wide, and
// low starts 10 pixels above the window's foot with a 20 pixel font. Keep that margin when editing
// a row, or the scene stops showing its fault.
const QList<PlantedLayoutFault> kPlantedLayoutFaults = {
    {"painted lines below its own box",
     R"(Text { objectName: "tall"; width: 200; height: 24; wrapMode: Text.WordWrap; font.pixelSize: 20
              text: "one two three four five six seven" })",
     "tall \"one two three four five six seven\"", "taller than its box"},
    {"painted lines cut by a clipping card",
     R"(Rectangle { objectName: "card"; y: 100; width: 300; height: 30; clip: true; color: "white"
          Text { objectName: "hint"; y: 16; width: 300; font.pixelSize: 20; text: "Half of it under the edge" } })",
     "hint \"Half of it under the edge\"", "cut by a clipping ancestor"},
    {"painted lines off the window",
     R"(Text { objectName: "low"; y: 590; font.pixelSize: 20; text: "Below the edge" })",
     "low \"Below the edge\"", "runs off the screen"},
    {"a card's text past the card's foot",
     R"(Rectangle { objectName: "card"; y: 100; width: 300; height: 40; color: "white"
          Text { objectName: "foot"; y: 30; font.pixelSize: 20; text: "Runs past the foot" } })",
     "foot \"Runs past the foot\"", "runs out of card"},
    {"two texts over each other",
     R"(Text { objectName: "first"; x: 100; y: 100; font.pixelSize: 20; text: "Summe nicht berechnet" }
        Text { objectName: "second"; x: 150; y: 105; font.pixelSize: 20; text: "Erneut" })",
     "first \"Summe nicht berechnet\"", "overlaps second \"Erneut\""},
    {"a hint under a switch that is not its own",
     R"(Row { y: 100; spacing: 0
          Text { objectName: "voiceHint"; width: 300; font.pixelSize: 20; text: "Annonce les nouvelles commandes" }
          Item { width: 10; height: 1 } }
        Rectangle { objectName: "voiceSwitch"; x: 280; y: 100; width: 44; height: 22; color: "green"
          MouseArea { anchors.fill: parent } })",
     "voiceHint \"Annonce les nouvelles commandes\"", "overlaps the control voiceSwitch"},
    {"a button past the window's edge",
     R"(Rectangle { objectName: "reprint"; x: 760; y: 100; width: 120; height: 40; color: "blue"
          MouseArea { anchors.fill: parent } })",
     "reprint", "control outside the window"},
    {"a link that leaves its card",
     R"(Rectangle { objectName: "card"; x: 100; y: 100; width: 300; height: 60; color: "white"
          Rectangle { objectName: "moreLink"; x: 260; width: 80; height: 30; color: "transparent"; border.width: 1
            Text { anchors.centerIn: parent; font.pixelSize: 16; text: "Plus" }
            MouseArea { anchors.fill: parent } } })",
     "moreLink \"Plus\"", "control leaves its panel card"},
    {"an elided text",
     R"(Text { objectName: "action"; width: 60; elide: Text.ElideRight; font.pixelSize: 20; text: "Désactiver" })",
     "action \"Désactiver\"", "cut short"},
    {"a heading fitted below 0.8 of its size",
     R"(Text { objectName: "heading"; width: 60; height: 30; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
              font.pixelSize: 30; text: "Kategorien" })",
     "heading \"Kategorien\"", "fitted down to"},
    {"a text below the smallest size",
     R"(Text { objectName: "tiny"; font.pixelSize: 8; text: "Tiny" })", "tiny \"Tiny\"", "font of 8 px"},
    {"a Latin word broken",
     R"(Text { objectName: "latin"; width: 70; wrapMode: Text.WrapAnywhere; font.pixelSize: 20; text: "Reimprimir" })",
     "latin \"Reimprimir\"", "breaks inside a word"},
    {"a Cyrillic word broken",
     R"(Text { objectName: "cyrillic"; width: 70; wrapMode: Text.WrapAnywhere; font.pixelSize: 20; text: "Распечатать" })",
     "cyrillic \"Распечатать\"", "breaks inside a word"},
    {"a Thai word broken",
     R"(Text { objectName: "thai"; width: 40; wrapMode: Text.WrapAnywhere; font.pixelSize: 20; text: "สวัสดี" })",
     "thai \"สวัสดี\"", "breaks inside a word"},
    {"a run of kana broken, however long",
     R"(Text { objectName: "kana"; width: 150; wrapMode: Text.Wrap; font.pixelSize: 20; text: "キャンセルキャンセルキャンセル" })",
     "kana \"キャンセルキャンセルキャンセル\"", "breaks inside a word"},
    {"a short run of ideographs broken",
     R"(Text { objectName: "han"; width: 45; wrapMode: Text.Wrap; font.pixelSize: 20; text: "再印刷" })",
     "han \"再印刷\"", "breaks inside a word"},
    {"the kanji of one Japanese word broken in a longer caption",
     R"(Text { objectName: "kanji"; width: 130; wrapMode: Text.Wrap; font.pixelSize: 20; text: "調理票を再印刷" })",
     "kanji \"調理票を再印刷\"", "breaks inside a word"},
    {"two labels of a title bar run together",
     R"(Row { y: 100
          Text { objectName: "update"; font.pixelSize: 20; text: "Mettre à jour" }
          Text { objectName: "direct"; font.pixelSize: 20; text: "Commande directe" } })",
     "update \"Mettre à jour\"", "touches direct \"Commande directe\""},
};

// Puts the items of a row inside a root of the window's own size, so an item that leaves the root
// also leaves the window. Only QtQuick is imported, so a scene can use plain items but no Controls
// or program types.
QByteArray plantedLayoutScene(const char *items)
{
    return QByteArrayLiteral("import QtQuick\nItem {\n    width: 800; height: 600\n") + items + "\n}\n";
}

} // namespace

// Each row is loaded, laid out, looked at and compared by itself. The comparison is an EXPECT, so
// a fault that is not named lets the later rows run, while a scene that does not load or settle
// ends the test.
TEST(LayoutCheckPlanted, eachFaultIsNamedWithViewItemTextAndLanguage)
{
    for (const PlantedLayoutFault &planted : kPlantedLayoutFaults) {
        SCOPED_TRACE(planted.rule);
        // A new harness for each row keeps the items of the previous scene out of the next one.
        QmlHarness harness;
        harness.setWindowSize(QSize(800, 600));
        ASSERT_TRUE(harness.loadData(plantedLayoutScene(planted.scene))) << harness.lastErrors().join('\n').toStdString();
        // Row positions, anchors, line breaks and elision are results of the layout, so the scene
        // has to settle before its geometry is read.
        ASSERT_TRUE(harness.settleScene());
        // A check gathers findings over its calls of look, so a new one is needed here for the
        // findings to belong to this row alone.
        TextFitCheck check;
        // The last argument is the smallest font size allowed, in pixels: the 8 of tiny falls
        // below it. The heading may shrink to 12, which meets that limit but is only 0.4 of its
        // 30, so it is named for the ratio (0.8 would be 24). The Thai, Cyrillic and Japanese rows
        // run under fr_FR too, so their broken words must be found whatever language is passed.
        check.look(QStringLiteral("PlantedView"), QStringLiteral("fr_FR"), harness.window()->contentItem(), 12);
        // The expected text is built by the shared line function, so the test does not repeat the
        // format. The fault comes last, which lets a row give just its beginning, such as "fitted
        // down to", and leave out the measured size.
        const QString expected = layout_inventory::line(QStringLiteral("PlantedView"), QString::fromUtf8(planted.item),
                                                        QStringLiteral("fr_FR"), QString::fromUtf8(planted.fault));
        const QString found = QString::fromStdString(check.findings());
        // Looks for the line among the findings instead of comparing them whole, so a scene may
        // give further findings without failing its row.
        EXPECT_TRUE(found.contains(expected)) << "expected " << expected.toStdString() << "\nfound:\n" << found.toStdString();
    }
}

// The same kinds of items laid out as they should be: wrapped between words, a gap between labels,
// a control inside its card and the window, a hint beside its switch. Nothing is named.
TEST(LayoutCheckPlanted, aSoundLayoutPasses)
{
    QmlHarness harness;
    harness.setWindowSize(QSize(800, 600));
    // The numbers leave room where the planted scenes have none. The switch spans 340 to 384 in a
    // card 400 wide and starts 30 after the 300 wide text, which ends at 310. The button ends at
    // 80 + 30 = 110 in a card 120 high. Five kana of 20 pixels take about 100 of the 110 allowed,
    // so the line breaks at the blank and not inside the word.
    ASSERT_TRUE(harness.loadData(plantedLayoutScene(R"(
        Row { y: 20; spacing: 16
          Text { font.pixelSize: 20; text: "Mettre à jour" }
          Text { font.pixelSize: 20; text: "Commande directe" } }
        Rectangle { objectName: "card"; x: 100; y: 100; width: 400; height: 120; color: "white"
          Text { x: 10; y: 10; width: 300; wrapMode: Text.WordWrap; font.pixelSize: 20
                 text: "Annonce les nouvelles commandes et les paiements reçus" }
          Rectangle { x: 340; y: 10; width: 44; height: 22; color: "green"; MouseArea { anchors.fill: parent } }
          Rectangle { x: 300; y: 80; width: 80; height: 30; border.width: 1
            Text { anchors.centerIn: parent; font.pixelSize: 16; text: "Plus" }
            MouseArea { anchors.fill: parent } } }
        Text { y: 300; width: 110; wrapMode: Text.Wrap; font.pixelSize: 20; text: "キャンセル キャンセル" }
        Text { y: 400; width: 200; wrapMode: Text.WordWrap; font.pixelSize: 20; text: "Распечатать чек снова" }
    )"))) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.settleScene());
    TextFitCheck check;
    check.look(QStringLiteral("SoundView"), QStringLiteral("fr_FR"), harness.window()->contentItem(), 12);
    // Compared whole, unlike the planted rows: a single finding fails the test, and the failure
    // prints it.
    EXPECT_EQ(check.findings(), "");
}
