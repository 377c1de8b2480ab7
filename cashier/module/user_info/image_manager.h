#pragma once

#include "pub/entity/device/new_create_ali_sts_token_entity.h"

#include <QCoro/QCoroTask>

#include <optional>

// Holds the object-storage upload token of the shop, fetched when the personal centre's header is
// tapped. Nothing else reads it yet.
class ImageManager {
public:
    static ImageManager &instance();

    // Fetches the token (no loading indicator, no error toast of the request) and keeps what came,
    // possibly none; none shows the centred toast "tips_get_img_fail".
    QCoro::Task<> init();

    const std::optional<NewCreateAliStsTokenEntity> &token() const { return _token; }

private:
    ImageManager() = default;
    static ImageManager *_instance;
    std::optional<NewCreateAliStsTokenEntity> _token;
};
