import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The set-meal editor's list chooser: the goods editor's chooser with the set meal's two kinds,
// its classification (a tap chooses and closes) and its labels ("determine" hands them over).
CommoditySelectTypeDialog {
    objectName: "packageSelectTypeDialog"
    logic: Controllers.find("PackageSelectTypeLogic")
}
