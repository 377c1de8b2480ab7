#include "module/vouches_verify/vouches_verify_wiring.h"

#include "module/vouches_verify/camera_frame_source.h"
#include "module/vouches_verify/orientation_service.h"
#include "module/vouches_verify/vouches_verify_detail_logic.h"
#include "module/vouches_verify/vouches_verify_dialogs.h"
#include "module/vouches_verify/vouches_verify_logic.h"
#include "module/vouches_verify/vouches_verify_main_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/voucher_scan_hooks.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/routers.h"

void VouchesVerifyWiring::registerControllers()
{
    VouchesVerifyMainLogic::registerType();
    VouchesVerifyLogic::registerType();
    VouchesVerifyDetailLogic::registerType();
    VouchesVerifyDialogs::add();
    // The voucher code dialogs the checkouts and the ordering panel open (here with the dialogs:
    // a program wired with the controllers alone opens them too).
    VoucherScanHooks &scan = VoucherScanHooks::instance();
    scan.scanVoucherCode = []() -> QCoro::Task<std::optional<QString>> {
        NoDialogInputs inputs;
        co_return co_await DialogUtils::open(VouchesVerifyDialogs::voucherScan, std::move(inputs));
    };
    scan.scanCouponCode = []() -> QCoro::Task<std::optional<QString>> {
        NoDialogInputs inputs;
        co_return co_await DialogUtils::open(VouchesVerifyDialogs::couponScan, std::move(inputs));
    };
    // The camera scan page, opened for a payment code and from the back office.
    Routers::add(Routes::route("/payQrScan", "MobileScan"));
    Routers::add(Routes::route("/managerQrScan", "MobileScan"));
    Routers::add(Routes::route("/vouchesVerifyMain", "VouchesVerifyMain",
                               Routes::binding("VouchesVerifyMainBinding",
                                               {Routes::lazy<VouchesVerifyMainLogic>(), Routes::lazy<VouchesVerifyLogic>(),
                                                Routes::lazy<VouchesVerifyDetailLogic>(), Routes::c<DateSelectLogic>()})));
}

void VouchesVerifyWiring::install()
{
    registerControllers();
    // The camera scan page: the device's camera, and the orientation wish kept and logged.
    CameraFrameSource::install();
    OrientationService::setSetPreferred(&OrientationService::record);
    // While a verified voucher's goods are being added, a tap on the title bar only closes the
    // pop-ups attached to the screen (the flow's options panel among them).
    SellingShellHooks::current().closeAttachedPopups = [] { OverlayManager::instance().closeAllAttached(); };
}
