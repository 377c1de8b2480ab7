/*
 * Maps printer devices and their stalls to JSON and log text, and builds PrintInfo values in code.
 * make is the common last step for a record built in code: it clears isHold and fills two
 * settings, and copyWith merges two records and then passes through it. The field table repeats
 * the same "1" for those two settings when writing, so a record that did not come from make is
 * sent with the same values.
 */
#include "pub/entity/print/print_info.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(StallList)
{
    // The underscore belongs to the printed label only; the second text of each pair is the
    // field's key.
    static const entity::RecordMeta m = entity::RecordMeta("StallList", entity::Style::handWritten, {
        CASHIER_FIELD(stallId),
        CASHIER_FIELD(stallName),
    }).withTextForm({{"_stallId", "stallId"}, {"_stallName", "stallName"}});
    return m;
}

CASHIER_RECORD_IMPL(PrintInfo)
{
    // paperDirection, vertical and horizontal get their defaults when read, while contentType and
    // isMultiColumn get theirs when written. isHold is marked out of both directions and is
    // missing from the write order, yet it appears in the text form, so it is local state that
    // shows only in logs. The write order differs from the table by moving contentType and
    // isMultiColumn to the end; a new field that is to be sent needs a place there too.
    static const entity::RecordMeta m = entity::RecordMeta("PrintInfo", entity::Style::handWritten, {
        CASHIER_FIELD(brandType),
        CASHIER_FIELD(paperDirection).orDefault("0"),
        CASHIER_FIELD(vertical).orDefault(0),
        CASHIER_FIELD(horizontal).orDefault(0),
        CASHIER_FIELD(connectStatus),
        CASHIER_FIELD(connectType),
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(deviceIp),
        CASHIER_FIELD(deviceKey),
        CASHIER_FIELD(deviceModel),
        CASHIER_FIELD(deviceName),
        CASHIER_FIELD(deviceSn),
        CASHIER_FIELD(deviceType),
        CASHIER_FIELD(printType),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(paperWidth),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(vendorId),
        CASHIER_FIELD(productId),
        CASHIER_FIELD(contentType).writeEmptyAs("1"),
        CASHIER_FIELD(isMultiColumn).writeEmptyAs("1"),
        CASHIER_FIELD(windowsPrintId),
        CASHIER_FIELD(stallList),
        CASHIER_FIELD(cashierStallList),
        CASHIER_FIELD(kitchenStallList),
        CASHIER_FIELD(labelStallList),
        CASHIER_FIELD(status),
        CASHIER_FIELD(bindCashierId),
        CASHIER_FIELD(isHold).readOnly().writeOnly(),
    }).withWriteOrder({"brandType", "paperDirection", "vertical", "horizontal", "connectStatus", "connectType",
                       "deviceId", "deviceIp", "deviceKey", "deviceModel", "deviceName", "deviceSn", "deviceType",
                       "printType", "merchId", "paperWidth", "shopId", "vendorId", "productId", "windowsPrintId",
                       "stallList", "cashierStallList", "kitchenStallList", "labelStallList", "status",
                       "bindCashierId", "contentType", "isMultiColumn"})
      .withTextForm({{"_brandType", "brandType"}, {"paperDirection", "paperDirection"}, {"vertical", "vertical"},
                     {"horizontal", "horizontal"}, {"_connectStatus", "connectStatus"},
                     {"_connectType", "connectType"}, {"_deviceId", "deviceId"}, {"_deviceIp", "deviceIp"},
                     {"_deviceKey", "deviceKey"}, {"_deviceModel", "deviceModel"}, {"_deviceName", "deviceName"},
                     {"_deviceSn", "deviceSn"}, {"_deviceType", "deviceType"}, {"_printType", "printType"},
                     {"_merchId", "merchId"}, {"_paperWidth", "paperWidth"}, {"_shopId", "shopId"},
                     {"_vendorId", "vendorId"}, {"_productId", "productId"}, {"_windowsPrintId", "windowsPrintId"},
                     {"_stallList", "stallList"}, {"_cashierStallList", "cashierStallList"},
                     {"_kitchenStallList", "kitchenStallList"}, {"_labelStallList", "labelStallList"},
                     {"_status", "status"}, {"_bindCashierId", "bindCashierId"}, {"_isHold", "isHold"}});
    return m;
}

// Takes the record by value, so the caller's own object is not changed. The reading defaults are
// not applied here: a record made without paperDirection keeps it unset.
PrintInfo PrintInfo::make(PrintInfo fields)
{
    // A hold mark does not carry over, whatever the caller passed in, so a new record starts
    // without one.
    fields.isHold.reset();
    // Only an unset value is replaced; a contentType holding empty text is kept as it is.
    if (!fields.contentType)
        fields.contentType = QStringLiteral("1");
    if (!fields.isMultiColumn)
        fields.isMultiColumn = QStringLiteral("1");
    return fields;
}

// Merges field by field: a value set in changes wins, otherwise this record's value stays. An
// unset field in changes means "keep", so this method cannot clear a field. A field added to
// PrintInfo needs a line here, or copies lose it.
PrintInfo PrintInfo::copyWith(const PrintInfo &changes) const
{
    PrintInfo out;
    out.brandType = changes.brandType ? changes.brandType : brandType;
    out.paperDirection = changes.paperDirection ? changes.paperDirection : paperDirection;
    // The test asks whether a value is present, not whether it is nonzero: with vertical 5 here
    // and 0 in changes, the result is 0. In the same way an empty stall list in changes replaces a
    // filled one.
    out.vertical = changes.vertical ? changes.vertical : vertical;
    out.horizontal = changes.horizontal ? changes.horizontal : horizontal;
    out.connectStatus = changes.connectStatus ? changes.connectStatus : connectStatus;
    out.connectType = changes.connectType ? changes.connectType : connectType;
    out.deviceId = changes.deviceId ? changes.deviceId : deviceId;
    out.deviceIp = changes.deviceIp ? changes.deviceIp : deviceIp;
    out.deviceKey = changes.deviceKey ? changes.deviceKey : deviceKey;
    out.deviceModel = changes.deviceModel ? changes.deviceModel : deviceModel;
    out.deviceName = changes.deviceName ? changes.deviceName : deviceName;
    out.deviceSn = changes.deviceSn ? changes.deviceSn : deviceSn;
    out.deviceType = changes.deviceType ? changes.deviceType : deviceType;
    out.printType = changes.printType ? changes.printType : printType;
    out.merchId = changes.merchId ? changes.merchId : merchId;
    out.paperWidth = changes.paperWidth ? changes.paperWidth : paperWidth;
    out.shopId = changes.shopId ? changes.shopId : shopId;
    out.vendorId = changes.vendorId ? changes.vendorId : vendorId;
    out.productId = changes.productId ? changes.productId : productId;
    out.windowsPrintId = changes.windowsPrintId ? changes.windowsPrintId : windowsPrintId;
    out.stallList = changes.stallList ? changes.stallList : stallList;
    out.cashierStallList = changes.cashierStallList ? changes.cashierStallList : cashierStallList;
    out.kitchenStallList = changes.kitchenStallList ? changes.kitchenStallList : kitchenStallList;
    out.labelStallList = changes.labelStallList ? changes.labelStallList : labelStallList;
    out.status = changes.status ? changes.status : status;
    out.bindCashierId = changes.bindCashierId ? changes.bindCashierId : bindCashierId;
    out.contentType = changes.contentType ? changes.contentType : contentType;
    out.isMultiColumn = changes.isMultiColumn ? changes.isMultiColumn : isMultiColumn;
    // isHold is not merged above and make resets it, so a copy of a held printer is not held. make
    // also gives contentType and isMultiColumn their "1" when neither record has a value.
    return make(std::move(out));
}

CASHIER_RECORD_IMPL(ListPrintDevice)
{
    // Only the paged reply has a factory row; PrintInfo and StallList have tables but no row of
    // their own.
    static const entity::RecordMeta m =
        entity::RecordMeta("ListPrintDevice", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListPrintDevice);
