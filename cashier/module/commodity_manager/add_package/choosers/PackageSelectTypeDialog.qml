import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The set-meal editor's list chooser: the goods editor's chooser with the set meal's two kinds,
// its classification (a tap chooses and closes) and its labels ("determine" hands them over).
SelectTypeChooser {
    objectName: "packageSelectTypeDialog"
    // The set-meal editor the choice goes to (its controller already holds it).
    required property AddCommodityPackageLogic editor
    required seclectType
    required logic
}
