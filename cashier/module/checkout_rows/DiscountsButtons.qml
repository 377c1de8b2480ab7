import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The cancel and confirm buttons at the foot of the discount dialogs; both always active.
Row {
    id: buttons
    property string cancelName: "discountsCancel"
    property string confirmName: "discountsConfirm"
    signal cancelled()
    signal confirmed()

    spacing: ScreenScale.w(16)
    DialogButton {
        objectName: buttons.cancelName
        width: (buttons.width - buttons.spacing) / 2
        height: ScreenScale.w(44)
        text: qsTrId("cancel")
        onClicked: buttons.cancelled()
    }
    DialogButton {
        objectName: buttons.confirmName
        width: (buttons.width - buttons.spacing) / 2
        height: ScreenScale.w(44)
        filled: true
        text: qsTrId("determine")
        onClicked: buttons.confirmed()
    }
}
