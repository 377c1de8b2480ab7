import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The goods' add-on groups, their rules and their add-ons.
GoodsOptionsTab {
    objectName: "selectAttachDialog"
    required property AddCommodityLogic editor
    required logic
    titleKey: "commodity_attach"
    groupNameKey: "commodity_AttachGroupName"
    firstSwitchKey: "commodity_attachMustSelect"
    secondSwitchKey: "commodity_attachCanDuplicateSelect"
    nameColumnKey: "commodity_attachName"
    alignments: [Text.AlignLeft, Text.AlignLeft, Text.AlignHCenter, Text.AlignRight, Text.AlignRight]
}
