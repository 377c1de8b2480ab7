import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The goods' practice groups, their rules and their practices.
GoodsOptionsTab {
    objectName: "selectMethodDialog"
    required property AddCommodityLogic editor
    required logic
    titleKey: "commodity_method"
    groupNameKey: "commodity_methodGroupName"
    firstSwitchKey: "commodity_methodMust"
    secondSwitchKey: "commodity_methodCanMoreSelect"
    nameColumnKey: "commodity_methodName"
    alignments: [Text.AlignLeft, Text.AlignLeft, Text.AlignHCenter, Text.AlignHCenter, Text.AlignRight]
}
