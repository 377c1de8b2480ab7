#pragma once

// What a cashier sees of a selling page's end drawer: the personal-centre and message-centre
// buttons of the page's own title bar open their panel in the drawer of that page, over the page,
// 382 design units wide at the right edge, and a tap on the dimmed page closes it again.

#include "module/app_bar/end_drawer_notifier.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/request_loading.h"
#include "qml/qml_harness.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QString>

#include <functional>

void expectTitleBarOpensThePagesEndDrawer(QmlHarness &view, QQuickItem *page,
                                          const std::function<void(const QString &button)> &whileOpen = {});
