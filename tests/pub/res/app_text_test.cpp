#include "pub/image/image_assets.h"
#include "pub/res/screen_scale.h"
#include "pub/res/theme.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

// Once per translation unit: a unity batch may hold several tests that import the program's module.
#ifndef CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
#define CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
Q_IMPORT_QML_PLUGIN(CashierPlugin)
#endif

namespace {

// The kit's text types, made as the views make them: the family and the size come from the type,
// a size role is the design size it names, and a text's own pixel size wins over its role.
TEST(AppText, TheKitsTextTypesCarryTheFamilyAndTheSizeRoles)
{
    ScreenScale &scale = ScreenScale::instance();
    const qreal width = scale.windowWidth();
    const auto restore = qScopeGuard([&] { scale.setWindowWidth(width); });
    scale.setWindowWidth(1920);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Cashier.Kit
Item {
    AppText { objectName: "plain" }
    AppText { objectName: "caption"; size: AppText.Caption }
    AppText { objectName: "emphasis"; size: AppText.Emphasis }
    AppText { objectName: "title"; size: AppText.Title }
    AppText { objectName: "amount"; size: AppText.Amount }
    AppText { objectName: "largeAmount"; size: AppText.LargeAmount }
    AppText { objectName: "units"; size: 13 }
    AppText { objectName: "own"; size: AppText.Title; font.pixelSize: 7 }
    AppText { objectName: "mono"; face: AppText.Mono }
    AppText { objectName: "design"; face: AppText.Design }
    AppText { objectName: "icon"; face: AppText.Icon }
    AppTextInput { objectName: "input"; size: 15 }
    AppTextEdit { objectName: "edit"; size: AppText.Caption }
    AppTextMetrics { objectName: "metrics"; size: 11 }
    AppFontMetrics { objectName: "fontMetrics" }
}
)",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    const auto px = [](qreal designUnits) { return int(ScreenScale::scaled(designUnits)); };
    const struct {
        const char *name;
        int pixelSize;
        QString family;
    } cases[] = {
        {"plain", px(14), Theme::fontFamily()},
        {"caption", px(12), Theme::fontFamily()},
        {"emphasis", px(16), Theme::fontFamily()},
        {"title", px(18), Theme::fontFamily()},
        {"amount", px(20), Theme::fontFamily()},
        {"largeAmount", px(24), Theme::fontFamily()},
        {"units", px(13), Theme::fontFamily()},
        {"own", 7, Theme::fontFamily()},
        {"mono", px(14), Theme::monoFontFamily()},
        {"design", px(14), Theme::designFontFamilies()},
        {"icon", px(14), ImageAssets::iconFontFamily()},
        {"input", px(15), Theme::fontFamily()},
        {"edit", px(12), Theme::fontFamily()},
        {"metrics", px(11), Theme::fontFamily()},
        {"fontMetrics", px(14), Theme::fontFamily()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QObject *text = root->findChild<QObject *>(QString::fromLatin1(c.name));
        ASSERT_NE(text, nullptr);
        const QFont font = text->property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.family(), c.family);
    }
}

} // namespace
