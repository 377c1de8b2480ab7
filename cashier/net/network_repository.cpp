/*
 * Provides the shared repository object and lets another one stand in for it.
 */
#include "net/network_repository.h"
#include "net/repository/repository_support.h"
#include "utils/json_guard.h"
#include "pub/entity/call_number/call_food_pick_up_config.h"
#include "pub/entity/goods/goods_catalogue.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "net/request_identity.h"
#include "net/token_manager.h"
#include "pub/entity/request/good_refund_request_entity.h"
#include "pub/entity/request/place_order_request_entity.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/crypt_utils.h"
#include "utils/db_utils.h"
#include "utils/device_info_util.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace netrepo;

namespace {

namespace op {
} // namespace op

// Not owned: the installer must keep the object alive until it installs another one or nullptr.
NetworkRepository *g_replacement = nullptr;

} // namespace

// ---- instance ------------------------------------------------------------------------------------

NetworkRepository &NetworkRepository::instance()
{
    // Checked at each call, so a replacement takes effect from the next call on. References
    // obtained earlier still point to the previous object.
    if (g_replacement)
        return *g_replacement;
    // Created only when first needed without a replacement, and not deleted, so its destructor
    // does not run while other statics are torn down at exit.
    static NetworkRepository *ins = new NetworkRepository(); // alive until the process ends
    return *ins;
}

void NetworkRepository::install(NetworkRepository *replacement) { g_replacement = replacement; }

NetworkRepository &networkRepository() { return NetworkRepository::instance(); }
