#pragma once

#include "module/config/customer_screen_port.h"

#include <QStringList>

// Stands in for the customer window: what was asked of it to open or close (the page calls are
// ignored).
class RecordingCustomerScreen final : public CustomerScreenPort {
public:
    QStringList calls;
    void showSubBannerPage() override {}
    void showSubPayPage() override {}
    void showSubOrderPage(const std::optional<entity::Json> &) override {}
    void sendSelectedGoodsIndex(int) override {}
    void sendOrderRemark(const QString &) override {}
    void openSubScreen() override { calls << QStringLiteral("open"); }
    void closeSubScreen() override { calls << QStringLiteral("close"); }
};
