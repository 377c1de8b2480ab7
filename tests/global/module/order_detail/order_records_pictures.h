#pragma once

// What the order records' flows check on every screen: its reference picture and that QML said
// nothing.
#include "module/order_detail/order_detail_goods_logic.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/routers.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace order_records_pictures {

// The screen as `name` in that language, under tests/data/module/order_detail/.
inline void snapshot(QmlHarness &harness, const char *name, const char *language, const char *country)
{
    ASSERT_TRUE(harness.settleScene());
    EXPECT_TRUE(Screenshot::compare(harness.grab(),
                                    QStringLiteral("module/order_detail/%1_%2_%3.png")
                                        .arg(QString::fromLatin1(name), QString::fromLatin1(language),
                                             QString::fromLatin1(country)),
                                    0.01));
}

// The records page on the stage, as the title bar opens it, with its first order's detail loaded
// and its buttons shown.
inline bool openRecordsPage(QmlHarness &harness)
{
    AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
    harness.rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
    return harness.waitFor([&] { return harness.find(QStringLiteral("orderDetailMain")) != nullptr; })
           && harness.waitFor([] {
                  OrderDetailGoodsLogic *detail = OrderDetailGoodsLogic::to();
                  return detail && detail->hasOrder();
              })
           && harness.waitFor([&] { return harness.find(QStringLiteral("orderDetailLeft")) != nullptr; });
}

// A QML warning in a flow is a failure.
inline void noWarnings(const QmlHarness &harness)
{
    for (const QString &w : harness.warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace order_records_pictures
