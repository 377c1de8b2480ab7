#pragma once

#include "net/mqtt/mqtt_json_fields.h"

#include <QString>
#include <QStringList>
#include <expected>
#include <optional>
#include <vector>

// Stock of one variant (SKU).
struct SkuStockList {
    std::optional<QString> skuId;
    // Integer or decimal, as the server wrote it.
    std::optional<MqttJson::Json> stockNum;

    static SkuStockList read(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

// Stock of one goods (SPU) and of its variants.
struct SpuStockList {
    std::optional<std::vector<SkuStockList>> skuStockList;
    std::optional<QString> spuId;
    std::optional<MqttJson::Json> stockNum;

    static SpuStockList read(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

// A goods or stock change push.
struct MqttGoodsContent {
    std::optional<QString> onlyModifyDetail;
    std::optional<QString> optDes;
    // Empty when the push names no goods.
    QStringList spuIdList;
    std::optional<std::vector<SpuStockList>> spuStockList;
    std::optional<QString> spuType;

    static MqttGoodsContent read(const MqttJson::Json &j);
    static std::expected<MqttGoodsContent, QString> fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};
