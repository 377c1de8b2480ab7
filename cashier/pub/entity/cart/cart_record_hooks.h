#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/login/login_response_entity.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the cart and payment records ask of the services above them: the login record for the shop
// and merchant ids their requests carry, and the goods cache for the missing-choice questions. The
// program sets both at start (AppServiceHooks); a member that is not set answers "nothing there"
// (no login, goods not cached) and says so once in the log.
struct CartRecordHooks {
    // The logged-in user's record (UserInfoManager::loginResponse); none while nobody is logged in.
    std::function<std::optional<LoginResponseEntity>()> loginResponse;
    // The cached detail of goods by SPU id (CacheService::queryGoodsDetailByMap); null when not cached.
    std::function<std::shared_ptr<GoodsSpuEntityDetail>(const std::optional<QString> &spuId)> goodsDetail;

    // The hooks in use. Tests replace members and call reset() when done.
    static CartRecordHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
    static void reset();

    // The answers through the hooks.
    static std::optional<LoginResponseEntity> currentLogin();
    static std::shared_ptr<GoodsSpuEntityDetail> cachedDetail(const std::optional<QString> &spuId);
};
