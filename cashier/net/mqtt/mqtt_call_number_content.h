#pragma once

#include "net/mqtt/mqtt_json_fields.h"

#include <QString>
#include <QStringList>
#include <expected>
#include <optional>
#include <vector>

// Records of the call-number pushes. Every key is written, in the order of its record, null
// values included; integer fields take any JSON number and keep its integer part.
namespace MqttCallNumber {

// One goods line of a call.
struct GoodsDetailVOList {
    std::optional<QString> addSupplies;
    std::optional<QString> dicountPrice;
    std::optional<QString> goodsId;
    std::optional<QString> incomeAmount;
    std::optional<QString> isFreeGoods;
    std::optional<MqttJson::Json> methodList;
    std::optional<QString> payPrice;
    std::optional<QString> produceMethod;
    std::optional<QString> propertyValue;
    std::optional<QString> refundAmount;
    std::optional<QString> salePrice;
    std::optional<qint64> skuNum;
    std::optional<QString> skuWeight;
    std::optional<QString> spuName;
    std::optional<QString> spuType;
    std::optional<MqttJson::Json> supplies;
    std::optional<MqttJson::Json> tagList;
    std::optional<QString> totalPrice;

    static GoodsDetailVOList fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

// The order behind a call.
struct CallDetail {
    std::optional<QString> busiOrderId;
    std::optional<QString> countryDialCode;
    std::optional<std::vector<GoodsDetailVOList>> goodsDetailVOList;
    std::optional<qint64> guestNum;
    std::optional<QString> no;
    std::optional<qint64> orderAmount;
    std::optional<qint64> orderDiscountAmount;
    std::optional<qint64> orderIncome;
    std::optional<QString> orderName;
    std::optional<QString> orderTime;
    std::optional<qint64> payAmount;
    std::optional<qint64> payDiscountAmount;
    std::optional<QString> paySource;
    std::optional<QString> payTime;
    std::optional<QString> payType;
    std::optional<QStringList> payTypeList;
    std::optional<QString> remark;
    std::optional<QString> serviceType;
    std::optional<QString> shopName;
    std::optional<QString> source;
    std::optional<QString> status;
    std::optional<QString> tableCode;
    std::optional<qint64> totalAmount;
    std::optional<QString> userMobile;

    static CallDetail fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

// The number just called.
struct NewCall {
    std::optional<QString> busiOrderId;
    std::optional<QString> callDetail;
    std::optional<QString> callNumber;
    std::optional<QString> callNumberId;
    std::optional<QString> callStatus;
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> merchId;
    std::optional<QString> orderSource;
    std::optional<qint64> orderTime;
    std::optional<QString> serviceType;
    std::optional<QString> shopId;
    std::optional<qint64> updateTime;
    std::optional<QString> updateUser;
    std::optional<CallDetail> callGoodsDetail;

    static NewCall fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

struct Data {
    std::optional<QStringList> allMakingNumber;
    std::optional<NewCall> newCall;

    static Data fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

} // namespace MqttCallNumber

// Call-number push "making": the numbers now in making and the one just called.
struct MqttCallNumberContent {
    std::optional<QString> code;
    std::optional<MqttCallNumber::Data> data;

    // Throws MqttRecordError for a value of the wrong JSON type.
    static MqttCallNumberContent read(const MqttJson::Json &j);
    static std::expected<MqttCallNumberContent, QString> fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

// Call-number push "systemPicked": `data` is the pick-up number the system marked as collected.
struct MqttCallNumberSystemPickedContent {
    std::optional<QString> code;
    std::optional<QString> data;

    static MqttCallNumberSystemPickedContent read(const MqttJson::Json &j);
    static std::expected<MqttCallNumberSystemPickedContent, QString> fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};
