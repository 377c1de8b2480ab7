#include "pub/res/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>

#include <gtest/gtest.h>

#include <memory>

// Once per translation unit: a unity batch may hold several tests that import the program's module.
#ifndef CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
#define CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
Q_IMPORT_QML_PLUGIN(CashierPlugin)
#endif

namespace {

struct ThemeQmlEntry {
    const char *name;
    QVariant value;
};

std::vector<ThemeQmlEntry> themeQmlEntries()
{
    std::vector<ThemeQmlEntry> out;
#define CASHIER_THEME_TEST_ENTRY(name, ...) out.push_back({#name, QVariant::fromValue(Theme::name())});
    CASHIER_THEME_COLOURS(CASHIER_THEME_TEST_ENTRY)
    CASHIER_THEME_FRACTIONAL_COLOURS(CASHIER_THEME_TEST_ENTRY)
#undef CASHIER_THEME_TEST_ENTRY
    out.push_back({"fontFamily", Theme::fontFamily()});
    out.push_back({"monoFontFamily", Theme::monoFontFamily()});
    out.push_back({"designFontFamilies", Theme::designFontFamilies()});
    out.push_back({"smallestTextSize", Theme::smallestTextSize()});
    return out;
}

TEST(ThemeQml, HoldsEveryThemeValueAndNothingElse)
{
    ThemeQml theme;
    const std::vector<ThemeQmlEntry> entries = themeQmlEntries();
    EXPECT_EQ(theme.count(), int(entries.size()));
    for (const ThemeQmlEntry &e : entries) {
        const QString name = QString::fromLatin1(e.name);
        ASSERT_TRUE(theme.contains(name)) << e.name;
        EXPECT_EQ(theme.value(name), e.value) << e.name;
    }
}

TEST(ThemeQml, ViewsReadTheValuesAndCannotChangeThem)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Cashier.Kit
QtObject {
    property color before: Theme.accent
    property string family: Theme.fontFamily
    property int smallest: Theme.smallestTextSize
    property color after
    Component.onCompleted: { Theme.accent = "#123456"; after = Theme.accent }
}
)",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    const struct {
        const char *property;
        QVariant expected;
    } cases[] = {
        {"before", QVariant::fromValue(Theme::accent())},
        {"after", QVariant::fromValue(Theme::accent())},
        {"family", Theme::fontFamily()},
        {"smallest", Theme::smallestTextSize()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(object->property(c.property), c.expected) << c.property;
}

} // namespace
