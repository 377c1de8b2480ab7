/*
 * Checks the menu controls at two levels: the static functions of MenuButtonState by their return
 * values, and the QML controls by loading a small host scene into a QmlHarness, clicking items by
 * objectName and reading properties back. The actions in a host append to a list property on its
 * root, which is how the C++ side sees the callbacks and their order. Menus open over time, so a
 * case that picks a row first waits until the menu is open and its rows are in place. The message
 * locale is shared through Messages::instance(), so the cases that expect translated text set it
 * before they build anything.
 */
#include "intl/messages.h"
#include "pub/widget/menu_button_state.h"

#include "qml/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

TEST(MenuButtonState, EntriesSeparateItemsAndOptionallyLeadWithASeparator)
{
    // In the result -1 stands for a separator and any other number is an item's index. With the
    // flag set a separator precedes each item, without it they stand only between items, so one
    // item gives just 0. An empty list stays empty even with the flag set, so no separator is left
    // alone.
    EXPECT_EQ(MenuButtonState::entries(3, true), (QList<int>{-1, 0, -1, 1, -1, 2}));
    EXPECT_EQ(MenuButtonState::entries(3, false), (QList<int>{0, -1, 1, -1, 2}));
    EXPECT_EQ(MenuButtonState::entries(1, false), (QList<int>{0}));
    EXPECT_TRUE(MenuButtonState::entries(0, true).isEmpty());
}

TEST(MenuButtonState, ChoosersReportTheFirstIndexAndSkipTakenPorts)
{
    const QStringList ports = {QStringLiteral("COM1"), QStringLiteral("COM2(已被电子秤占用)")};
    // The chosen text matches row 1 exactly, yet the answer is -1, because the mark in brackets
    // says the port is in use. A caller has to treat -1 as no choice and not use it as an index.
    EXPECT_EQ(MenuButtonState::scrollMenuChoice(ports, ports[1]), -1);
    EXPECT_EQ(MenuButtonState::scrollMenuChoice(ports, QStringLiteral("COM1")), 0);
    EXPECT_TRUE(MenuButtonState::isTakenPort(QStringLiteral("COM3(已被数字客显占用)")));
    const QStringList twice = {QStringLiteral("all"), QStringLiteral("paid"), QStringLiteral("all")};
    // The lookup goes by text, so a repeated title cannot tell its rows apart: "all" stands at 0
    // and 2 and gives 0.
    EXPECT_EQ(MenuButtonState::selectedMenuChoice(twice, QStringLiteral("all")), 0);

    const QVariantList languages = {QVariantMap{{"name", "中文"}, {"value", "zh"}},
                                    QVariantMap{{"name", "English"}, {"value", "en"}}};
    EXPECT_EQ(MenuButtonState::languageTitle(languages, QStringLiteral("en"), "请选择"), QStringLiteral("English"));
    // An unknown value and an invalid QVariant both fall back to the first item's name. The hint
    // passed last is used only when the list is empty, as the last call shows.
    EXPECT_EQ(MenuButtonState::languageTitle(languages, QStringLiteral("xx"), "请选择"), QStringLiteral("中文"));
    EXPECT_EQ(MenuButtonState::languageTitle(languages, QVariant(), "请选择"), QStringLiteral("中文"));
    EXPECT_EQ(MenuButtonState::languageTitle({}, QStringLiteral("en"), "请选择"), QStringLiteral("请选择"));
}

TEST(MenuButtonState, PrintCopiesKeepTheLanguageTheyWereMadeIn)
{
    // The order matters here: the rows are made under Chinese and read after the switch to
    // English. The texts expected below are Chinese, so each row must hold finished text and not a
    // key that is looked up on reading.
    Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    const QVariantList rows = MenuButtonState::printCopies();
    Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    // Fatal on a wrong size, because the lines below index rows 0 to 3 directly.
    ASSERT_EQ(rows.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i].toMap().value("copies").toInt(), i);
    // Row 0 has wording of its own, "do not print", instead of a count of zero; row 3 carries its
    // number in the text.
    EXPECT_EQ(rows[0].toMap().value("text").toString(), QStringLiteral("不打印"));
    EXPECT_EQ(rows[3].toMap().value("text").toString(), QStringLiteral("打印3份"));
}

// Both buttons report into the same toggles list, and the "empty:" prefix tells them apart. Each
// action copies the list, appends and assigns it back, since pushing into a var property in place
// gives no change signal. The item delegate accepts an undefined modelData and shows empty text
// for it.
const char *menuHost = R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 600; height: 500
    property var chosen: []
    property var toggles: []
    property alias button: button
    property alias empty: empty
    MenuButton {
        id: button
        objectName: "button"
        x: 40; y: 60; width: 200; height: 40
        items: ["a", "b", "c"]
        separatorOnTop: true
        decorationColor: "#FFFFFF"
        borderColor: "#FF0000"
        borderWidth: 1
        cornerRadius: 4
        face: Component { Text { text: "face" } }
        openFace: Component { Text { text: "open" } }
        separator: Component { Rectangle { height: 1; color: "#DDDDDD" } }
        itemDelegate: Component { Text { property var modelData; height: 30; text: modelData === undefined ? "" : modelData } }
        selectionAction: function(v) { var l = chosen.slice(); l.push(v); chosen = l }
        toggleAction: function(open) { var l = toggles.slice(); l.push(open); toggles = l }
    }
    MenuButton {
        id: empty
        objectName: "empty"
        x: 300; y: 60; width: 100; height: 40
        items: []
        face: Component { Text { text: "none" } }
        toggleAction: function(open) { var l = toggles.slice(); l.push("empty:" + open); toggles = l }
    }
}
)qml";

TEST(MenuButton, TheOpenMenuCoversTheButtonAndReportsTheChosenItem)
{
    QmlHarness harness;
    harness.setWindowSize({600, 500});
    ASSERT_TRUE(harness.loadData(menuHost)) << harness.lastErrors().join('\n').toStdString();
    QObject *root = harness.rootObject();
    auto *button = root->property("button").value<QQuickItem *>();
    ASSERT_TRUE(harness.click(QStringLiteral("button")));
    QObject *popup = button->property("menu").value<QObject *>();
    ASSERT_NE(popup, nullptr);
    // The menu opens over time, so its state is polled; reading the property straight after the
    // click could be too early.
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("opened").toBool(); }));
    EXPECT_TRUE(button->property("isOpen").toBool());

    // Same left edge, top edge and width as the button.
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(content, nullptr);
    // The button and the menu's content need not share a parent, so both corners are mapped to the
    // scene before they are compared.
    const QPointF menuTopLeft = content->mapToScene(QPointF(0, 0));
    const QPointF buttonTopLeft = button->mapToScene(QPointF(0, 0));
    EXPECT_NEAR(menuTopLeft.x(), buttonTopLeft.x(), 0.5);
    EXPECT_NEAR(menuTopLeft.y(), buttonTopLeft.y(), 0.5);
    EXPECT_NEAR(content->width(), button->width(), 0.5);

    // Entries: separator, item, separator, item, separator, item, top to bottom.
    QList<QQuickItem *> entries;
    // The three separators share one objectName, so findAll is needed to collect them, while item
    // names carry their index. The list is grouped by name at this point, separators first, and
    // shows the real order only after the sort by scene y.
    for (const char *name : {"menuSeparator", "menuItem_0", "menuItem_1", "menuItem_2"}) {
        for (QQuickItem *item : harness.findAll(QString::fromLatin1(name)))
            entries.append(item);
    }
    std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    QStringList order;
    for (QQuickItem *e : entries)
        order << e->objectName();
    // The same order as entries(3, true) gives, -1, 0, -1, 1, -1, 2, because the host sets
    // separatorOnTop.
    EXPECT_EQ(order, (QStringList{"menuSeparator", "menuItem_0", "menuSeparator", "menuItem_1",
                                  "menuSeparator", "menuItem_2"}));

    // Being opened is not taken as enough: the click waits until unroll reaches 1, so that it
    // lands on a row of the fully unrolled menu.
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("unroll").toReal() >= 1.0; }));
    ASSERT_TRUE(harness.click(harness.find(QStringLiteral("menuItem_1"))));
    ASSERT_TRUE(harness.waitFor([&] { return !popup->property("visible").toBool(); }));
    EXPECT_EQ(root->property("chosen").toStringList(), QStringList{"b"});
    // One report for opening and one for closing; picking an item closes the menu and so adds the
    // false.
    EXPECT_EQ(root->property("toggles").toList(), (QVariantList{true, false}));
    EXPECT_FALSE(button->property("isOpen").toBool());

    // The open face closes without a value; the toggle action still hears of it.
    ASSERT_TRUE(harness.click(QStringLiteral("button")));
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("opened").toBool(); }));
    ASSERT_TRUE(harness.click(harness.find(QStringLiteral("menuOpenFace"))));
    ASSERT_TRUE(harness.waitFor([&] { return !popup->property("visible").toBool(); }));
    EXPECT_EQ(root->property("chosen").toStringList(), QStringList{"b"});
    // The lists are not cleared between the two rounds, so the second open and close add another
    // true and false, while chosen still holds only the "b" of the first round.
    EXPECT_EQ(root->property("toggles").toList(), (QVariantList{true, false, true, false}));
}

TEST(MenuButton, WithoutItemsNoMenuOpensAndTheFlagFlipsPerTap)
{
    QmlHarness harness;
    harness.setWindowSize({600, 500});
    ASSERT_TRUE(harness.loadData(menuHost));
    QObject *root = harness.rootObject();
    auto *empty = root->property("empty").value<QQuickItem *>();
    ASSERT_TRUE(harness.click(QStringLiteral("empty")));
    // With no items there is no popup to wait for: the flag changes with the tap itself, and each
    // tap sends one report with the new state.
    EXPECT_TRUE(empty->property("isOpen").toBool());
    ASSERT_TRUE(harness.click(QStringLiteral("empty")));
    EXPECT_FALSE(empty->property("isOpen").toBool());
    EXPECT_EQ(root->property("toggles").toList(), (QVariantList{"empty:true", "empty:false"}));
    // The popup object exists even for an empty button, so it can be asked for its visibility.
    EXPECT_FALSE(empty->property("menu").value<QObject *>()->property("visible").toBool());
}

TEST(MenuButton, TheDecorationOfTheFirstBuildStays)
{
    QmlHarness harness;
    harness.setWindowSize({600, 500});
    ASSERT_TRUE(harness.loadData(menuHost));
    auto *button = harness.rootObject()->property("button").value<QQuickItem *>();
    button->setProperty("borderColor", QColor(Qt::blue));
    button->setProperty("cornerRadius", 12);
    // The host's "#FF0000" equals Qt::red. The blue and the radius 12 set after loading change the
    // public properties, but the kept copies still hold red and 4.
    EXPECT_EQ(button->property("_keptBorderColor").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(button->property("_keptRadius").toReal(), 4.0);
}

TEST(SelectedMenu, ControllerSetsAndResetsTheShownTextAndChoicesReportTheFirstIndex)
{
    QmlHarness harness;
    harness.setWindowSize({600, 500});
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import QtQuick.Controls
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 600; height: 500
    property var indexes: []
    property alias controller: controller
    property alias menu: menu
    SelectedMenuController { id: controller }
    TextField { objectName: "input"; x: 300; width: 200; height: 40 }
    SelectedMenu {
        id: menu
        objectName: "menu"
        x: 20; y: 20; width: 160; height: 32
        initialText: "All"
        menuItems: ["Paid", "Refunded", "Paid"]
        controller: controller
        indexAction: function(i) { var l = indexes.slice(); l.push(i); indexes = l }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QObject *root = harness.rootObject();
    auto *controller = root->property("controller").value<QObject *>();
    auto *menu = root->property("menu").value<QQuickItem *>();
    // The calls below reach the menu only through this link, so the case stops here if it was not
    // made.
    ASSERT_TRUE(controller->property("attached").toBool());
    EXPECT_EQ(menu->property("shownText").toString(), QStringLiteral("All"));
    // "Other" is not among the menu items: the controller can show any text, and reset brings back
    // initialText. The method is found by name and argument type, so renaming it in QML fails here
    // at run time and not in the build.
    QMetaObject::invokeMethod(controller, "setSelectedText", Q_ARG(QString, QStringLiteral("Other")));
    EXPECT_EQ(menu->property("shownText").toString(), QStringLiteral("Other"));
    QMetaObject::invokeMethod(controller, "reset");
    EXPECT_EQ(menu->property("shownText").toString(), QStringLiteral("All"));

    // Opening takes the focus from the text field being edited.
    QQuickItem *input = harness.find(QStringLiteral("input"));
    input->forceActiveFocus();
    // Without this check the later one would prove nothing, as a field that never had the focus
    // also reports none.
    ASSERT_TRUE(input->hasActiveFocus());
    ASSERT_TRUE(harness.click(QStringLiteral("menu")));
    EXPECT_FALSE(input->hasActiveFocus());
    QObject *popup = menu->property("menu").value<QObject *>();
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("opened").toBool(); }));
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("unroll").toReal() >= 1.0; }));
    // The second "Paid" row reports the first index.
    ASSERT_TRUE(harness.click(harness.find(QStringLiteral("menuItem_2"))));
    ASSERT_TRUE(harness.waitFor([&] { return !popup->property("visible").toBool(); }));
    EXPECT_EQ(root->property("indexes").toList(), QVariantList{0});
    // The menu takes over the chosen text by itself; the host's indexAction only records the
    // index.
    EXPECT_EQ(menu->property("shownText").toString(), QStringLiteral("Paid"));
}

TEST(ScrollMenuButton, ATakenPortCannotBeChosen)
{
    QmlHarness harness;
    harness.setWindowSize({600, 500});
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 600; height: 500
    property var calls: []
    ScrollMenuButton {
        objectName: "ports"
        x: 20; y: 20; width: 200; height: 36
        label: "COM1"
        portItems: ["COM1", "COM2(已被电子秤占用)"]
        indexAction: function(i) { var l = calls.slice(); l.push("index:" + i); calls = l }
        textAction: function(t) { var l = calls.slice(); l.push("text:" + t); calls = l }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QObject *root = harness.rootObject();
    QObject *popup = harness.find(QStringLiteral("ports"))->property("menu").value<QObject *>();
    // ASSERT_TRUE returns only from this lambda, which therefore has to return void. A failed step
    // marks the case as failed, but the lines after the call still run.
    auto chooseRow = [&](const QString &row) {
        EXPECT_TRUE(harness.click(QStringLiteral("ports")));
        ASSERT_TRUE(harness.waitFor([&] { return popup->property("opened").toBool(); }));
        ASSERT_TRUE(harness.waitFor([&] { return popup->property("unroll").toReal() >= 1.0; }));
        ASSERT_TRUE(harness.click(harness.find(row)));
        ASSERT_TRUE(harness.waitFor([&] { return !popup->property("visible").toBool(); }));
    };
    // Tapping the taken row still closes the menu, which chooseRow waits for, but neither action
    // is called.
    chooseRow(QStringLiteral("menuItem_1"));
    EXPECT_TRUE(root->property("calls").toStringList().isEmpty());
    chooseRow(QStringLiteral("menuItem_0"));
    // One choice calls both actions, the index first and then the text; the shared list is what
    // makes that order visible.
    EXPECT_EQ(root->property("calls").toStringList(), (QStringList{"index:0", "text:COM1"}));
}

} // namespace

namespace {

TEST(PlatformMenus, CopiesLanguageAndDropFieldReportTheirRows)
{
    Messages::install();
    // Set before the scene is loaded, because the row texts expected below are the Chinese ones.
    Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    QmlHarness harness;
    harness.setWindowSize({800, 600});
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 800; height: 600
    property var reports: []
    function add(v) { var l = reports.slice(); l.push(v); reports = l }
    CustomPopupMenuButton {
        objectName: "copies"
        x: 20; y: 20
        currentText: "2 copies?"
        copiesAction: function(n) { add("copies:" + n) }
    }
    CustomLanguageDropdownBox {
        objectName: "language"
        x: 250; y: 20
        items: [{ name: "中文", value: "zh", displayText: "中文" }, { name: "English", value: "en", displayText: "English" }]
        currentValue: "fr"
        changeAction: function(v) { add("language:" + v) }
    }
    CustomLanguageDropdownBox { objectName: "noLanguages"; x: 450; y: 20; items: [] }
    AlertDropViewDialog {
        objectName: "drop"
        x: 20; y: 300
        currentText: "B"
        options: ["A", "B", "C"]
        selectionAction: function(i) { add("drop:" + i) }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QObject *root = harness.rootObject();
    // Reads the property anew on each call, since add() assigns a new list and a copy taken
    // earlier would miss later reports.
    auto reports = [&] { return root->property("reports").toStringList(); };

    // A current text that is none of the four rows shows until a row is chosen.
    QQuickItem *copiesText = harness.find(QStringLiteral("copiesText"));
    EXPECT_EQ(copiesText->property("text").toString(), QStringLiteral("2 copies?"));
    // A menu takes a row's tap only once it has opened and laid its rows out (until its first
    // frame every row stands at the top of an empty menu).
    const auto opened = [&](const char *name, const QString &firstRow, const QString &lastRow) {
        // Takes the control's objectName and its first and last row. The rows are looked up again
        // on each poll because they may not exist yet, and the last must stand strictly below the
        // first, which is false while they all share one place.
        QObject *menu = harness.find(QString::fromLatin1(name))->property("menu").value<QObject *>();
        return menu && harness.waitFor([&] {
            QQuickItem *first = harness.find(firstRow);
            QQuickItem *last = harness.find(lastRow);
            return menu->property("opened").toBool() && first && last
                && last->mapToScene(QPointF()).y() > first->mapToScene(QPointF()).y();
        });
    };
    ASSERT_TRUE(harness.click(QStringLiteral("copies")));
    ASSERT_TRUE(opened("copies", QStringLiteral("copiesRow_0"), QStringLiteral("copiesRow_3")));
    ASSERT_TRUE(harness.click(QStringLiteral("copiesRow_3")));
    EXPECT_EQ(reports(), QStringList{"copies:3"});
    // This field shows the chosen row's text from now on, although the host leaves currentText as
    // it was.
    EXPECT_EQ(copiesText->property("text").toString(), QStringLiteral("打印3份"));

    // A value no item has shows the first name; no items shows "请选择".
    EXPECT_EQ(harness.find(QStringLiteral("language"))->property("_title").toString(), QStringLiteral("中文"));
    EXPECT_EQ(harness.find(QStringLiteral("noLanguages"))->property("_title").toString(), QStringLiteral("请选择"));

    // The drop field checks the current text; a choice reports its index but the field keeps
    // the parent's text.
    ASSERT_TRUE(harness.click(QStringLiteral("drop")));
    ASSERT_TRUE(opened("drop", QStringLiteral("dropRow_0"), QStringLiteral("dropRow_2")));
    // The checked row is found by text: currentText "B" is options[1], so row 1 is checked and row
    // 0 is not.
    EXPECT_TRUE(harness.find(QStringLiteral("dropRow_1"))->property("checked").toBool());
    EXPECT_FALSE(harness.find(QStringLiteral("dropRow_0"))->property("checked").toBool());
    ASSERT_TRUE(harness.click(QStringLiteral("dropRow_2")));
    // No "language:" entry appears: falling back to the first name for the unknown value "fr" only
    // affects the title and does not count as a change.
    EXPECT_EQ(reports(), (QStringList{"copies:3", "drop:2"}));
    EXPECT_EQ(harness.find(QStringLiteral("dropText"))->property("text").toString(), QStringLiteral("B"));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MenuButtonState);
// Each MenuButton case loads its own harness and host, so the chosen and toggles lists start empty
// every time. A new case in this suite has to keep to that.
CASHIER_CASES_SHARE_A_PROCESS(MenuButton);
