import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The input field of a discount dialog: the rate, the amount or the give quantity as its dialog's
// rules compose it, grey while it shows the hint.
Rectangle {
    id: field
    objectName: "discountsPreferential"

    property string display: ""
    property bool hint: false

    implicitHeight: ScreenScale.w(48)
    radius: ScreenScale.w(4)
    color: Theme.surfaceLight
    border.width: 1
    border.color: Theme.borderLight

    AppText {
        objectName: "discountsPreferentialText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: ScreenScale.w(14); rightMargin: ScreenScale.w(14) }
        text: field.display
        elide: Text.ElideRight
        color: field.hint ? Theme.textPlaceholder : Theme.textStrong
        font.pixelSize: ScreenScale.w(field.hint ? 15 : 20)
        font.bold: !field.hint
    }
}
