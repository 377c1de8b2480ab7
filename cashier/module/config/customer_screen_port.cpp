/*
 * Forwards the selling screens' calls to one installed port, held as a single pointer for the
 * whole program. Each free function fetches that pointer anew, so a port installed later takes
 * effect from the next call. With no port the call ends after the unset-seam log, and nothing is
 * queued for later.
 */
#include "module/config/customer_screen_port.h"

#include "pub/log/unset_seam_log.h"

namespace {
// Returns a reference to the pointer itself, so that install() can assign through it.
CustomerScreenPort *&installedCustomerScreen()
{
    static CustomerScreenPort *port = nullptr;
    return port;
}

CustomerScreenPort *customerScreen()
{
    if (!installedCustomerScreen())
        UnsetSeamLog::once(QStringLiteral("CustomerScreenPort"));
    return installedCustomerScreen();
}
} // namespace

// Keeps the bare pointer without owning it: the port must outlive its use here, and passing null
// uninstalls it.
void CustomerScreenPort::install(CustomerScreenPort *port) { installedCustomerScreen() = port; }

SeamEntries CustomerScreenPort::seamEntries()
{
    return {{QStringLiteral("CustomerScreenPort"), installedCustomerScreen() != nullptr}};
}

namespace customer_screen {

void showSubBannerPage()
{
    if (CustomerScreenPort *p = customerScreen())
        p->showSubBannerPage();
}

void showSubPayPage()
{
    if (CustomerScreenPort *p = customerScreen())
        p->showSubPayPage();
}

void showSubOrderPage(const std::optional<entity::Json> &detail)
{
    if (CustomerScreenPort *p = customerScreen())
        p->showSubOrderPage(detail);
}

void sendSelectedGoodsIndex(int index)
{
    if (CustomerScreenPort *p = customerScreen())
        p->sendSelectedGoodsIndex(index);
}

void sendOrderRemark(const QString &remark)
{
    if (CustomerScreenPort *p = customerScreen())
        p->sendOrderRemark(remark);
}

void openSubScreen()
{
    if (CustomerScreenPort *p = customerScreen())
        p->openSubScreen();
}

void closeSubScreen()
{
    if (CustomerScreenPort *p = customerScreen())
        p->closeSubScreen();
}

} // namespace customer_screen
