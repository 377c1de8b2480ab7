#pragma once

// What the order records' flows check on every screen: its reference picture and that QML said
// nothing.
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

// A QML warning in a flow is a failure.
inline void noWarnings(const QmlHarness &harness)
{
    for (const QString &w : harness.warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace order_records_pictures
