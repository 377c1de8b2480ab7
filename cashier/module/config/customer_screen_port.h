#pragma once

#include "pub/entity/base/record_io.h"
#include "utils/seam_entry.h"

#include <QString>

#include <optional>

// The customer screen as the selling screens drive it: its banner, pay and order pages, the
// selected cart line and the order remark; the settings page opens and closes its window. The shell installs the program's senders (the customer
// window's channel) at start; with none installed nothing is shown and the unset-seam line is
// written once.
class CustomerScreenPort {
public:
    virtual ~CustomerScreenPort() = default;
    virtual void showSubBannerPage() = 0;
    virtual void showSubPayPage() = 0;
    // With a calculated cart: the order page and its goods; without one the customer's cart empties.
    virtual void showSubOrderPage(const std::optional<entity::Json> &detail) = 0;
    virtual void sendSelectedGoodsIndex(int index) = 0;
    virtual void sendOrderRemark(const QString &remark) = 0;
    // The settings page's switch: the customer window opens (with two or more displays) or closes.
    virtual void openSubScreen() = 0;
    virtual void closeSubScreen() = 0;

    static void install(CustomerScreenPort *port);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};

// The calls the selling screens make; each goes to the installed port.
namespace customer_screen {
void showSubBannerPage();
void showSubPayPage();
void showSubOrderPage(const std::optional<entity::Json> &detail = std::nullopt);
void sendSelectedGoodsIndex(int index);
void sendOrderRemark(const QString &remark);
void openSubScreen();
void closeSubScreen();
} // namespace customer_screen
