/*
 * Fetches the upload token through the device API and keeps the latest result in one process-wide
 * object, made on first use.
 */
#include "module/user_info/image_manager.h"

#include "intl/messages.h"
#include "net/repository/device_api.h"
#include "utils/app_toast.h"

ImageManager *ImageManager::_instance = nullptr;

ImageManager &ImageManager::instance()
{
    if (!_instance)
        _instance = new ImageManager();
    return *_instance;
}

QCoro::Task<> ImageManager::init()
{
    // Overwrites the earlier token even when nothing came, so a failed refetch leaves none.
    _token = co_await DeviceApi::instance().newCreateAliStsToken();
    if (!_token)
        AppToast::showToastCenter(Messages::text(QStringLiteral("tips_get_img_fail")));
}
