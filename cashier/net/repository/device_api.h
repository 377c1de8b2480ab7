#pragma once

#include "net/repository/server_area.h"

struct AddDeviceEntity;
struct CreateGoodsEntity;
struct DevicesInfo;
struct ListAvailableCountriesEntity;
struct NewCreateAliStsTokenEntity;
struct UpdateVersionData;

struct RepositoryUpdateDeviceOptions {
    std::optional<QString> takeoutType;
    std::optional<QString> thirdShopType;
    bool showLoading = false;
};

// This device on the merchant server, the version, the base data, SMS codes and cloud files.
class DeviceApi : public ServerAreaOf<DeviceApi> {
public:
    virtual ~DeviceApi() = default;

    virtual QCoro::Task<NetResult<AddDeviceEntity>> addDevice();
    virtual QCoro::Task<NetResult<DevicesInfo>> queryDeviceInfo();
    using UpdateDeviceOptions = RepositoryUpdateDeviceOptions;
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateDevice(Text bindPrintType, UpdateDeviceOptions options = {});
    virtual QCoro::Task<std::optional<UpdateVersionData>> versionUpdate(bool showLoading);
    virtual QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries();
    virtual QCoro::Task<bool> sendSmsCode(Text mobile, Text countryDialCode);
    virtual QCoro::Task<std::optional<NewCreateAliStsTokenEntity>> newCreateAliStsToken();
    // Posts the file as the multipart part "file". The reply's "detail" is the file's cloud address.
    // None, before anything is posted, when the file cannot be read.
    virtual QCoro::Task<std::optional<CreateGoodsEntity>> upload(QString filePath);
};
