import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The goods editor's list chooser: classification, unit or packing box (a tap chooses and
// closes), kitchen stalls or labels (taps mark, "determine" hands them over). A list that failed
// to arrive offers a retry.
SelectTypeChooser {
    objectName: "commoditySelectTypeDialog"
    // The goods editor the choice goes to (its controller already holds it).
    required property AddCommodityLogic editor
    required seclectType
    required spuType
    required logic
}
