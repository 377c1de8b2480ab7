import QtQuick
import QtQuick.Layouts
import Cashier.Kit
import Cashier.OrderDetail

// The refund dialog of a paid order: the whole-refund and partial tabs (changed by the tab bar
// only), the reason chips and a custom reason, the two print choices when the order offers them,
// and cancel / confirm. The frame's rules are RefundDialogState's; the refund itself is its
// RefundDialogLogic's.
Rectangle {
    id: dialog
    objectName: "refundDialog"
    readonly property real u: ScreenScale.factor
    // The order, its delivery platform ("" for the shop's own) and what is left to refund (fen).
    required property string orderNo
    required property string deliveryType
    required property real refundableAmount
    // The order's payment rows; whether the print choices are offered and the order's default for
    // the refund goods ticket (both may be null).
    required property var paymentNameVoList
    required property var isShowPrintRefund
    required property var isSelectRefundGoods
    // This opening's refund controller.
    required property RefundDialogLogic logic
    readonly property alias refundState: refundState

    implicitWidth: Dialogs.screenWidth / 2
    implicitHeight: Dialogs.screenHeight * 0.8
    radius: 6 * u
    color: Theme.white
    clip: true

    RefundDialogState { id: refundState }
    Component.onCompleted: refundState.start(dialog, dialog.logic, dialog.paymentNameVoList)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---- the tab bar and the close mark ----
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56 * dialog.u
            Row {
                id: tabs
                anchors { left: parent.left; leftMargin: 12 * dialog.u; top: parent.top; bottom: parent.bottom }
                spacing: 8 * dialog.u
                Repeater {
                    model: refundState.logic ? refundState.logic.tabTitles : []
                    delegate: Item {
                        id: tab
                        required property int index
                        required property string modelData
                        readonly property bool chosen: refundState.currentIndex === index
                        objectName: "refundTab" + index
                        width: title.implicitWidth + 24 * dialog.u
                        height: tabs.height
                        AppText {
                            id: title
                            objectName: "refundTabTitle" + tab.index
                            anchors.centerIn: parent
                            text: tab.modelData
                            font.pixelSize: 17 * dialog.u
                            font.bold: tab.chosen
                            color: tab.chosen ? Theme.accent : Theme.textHint
                        }
                        Rectangle {
                            visible: tab.chosen
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                            width: title.implicitWidth
                            height: 3 * dialog.u
                            radius: height / 2
                            color: Theme.accent
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: refundState.tabTapped(tab.index)
                        }
                    }
                }
            }
            DialogCloseMark {
                objectName: "refundClose"
                anchors { right: parent.right; rightMargin: 16 * dialog.u; verticalCenter: parent.verticalCenter }
                size: 20
                u: dialog.u
                onTapped: refundState.closeTapped()
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
        }

        // ---- the two tab pages ----
        StackLayout {
            objectName: "refundPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 140 * dialog.u
            currentIndex: refundState.currentIndex
            AllRefundPage { logic: refundState.logic }
            PartRefundPage { logic: refundState.logic }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.divider
        }

        // ---- reason, print choices, buttons ----
        Column {
            id: lower
            Layout.fillWidth: true
            Layout.leftMargin: 20 * dialog.u
            Layout.rightMargin: 20 * dialog.u
            Layout.topMargin: 14 * dialog.u
            Layout.bottomMargin: 16 * dialog.u
            spacing: 12 * dialog.u

            Row {
                spacing: 2 * dialog.u
                AppText {
                    text: "*"
                    font.pixelSize: 15 * dialog.u
                    color: Theme.negativeBright
                }
                AppText {
                    objectName: "refundReasonLabel"
                    text: qsTrId("label_colon").arg(qsTrId("refundReason"))
                    font.pixelSize: 15 * dialog.u
                    color: Theme.textPrimary
                }
            }
            Flow {
                width: lower.width
                spacing: 17 * dialog.u
                Repeater {
                    model: refundState.logic ? refundState.logic.reasons : []
                    delegate: DiscountsReasonButton {
                        required property int index
                        required property var modelData
                        objectName: "refundReason" + index
                        text: modelData.title
                        selected: modelData.isSelect
                        onTapped: refundState.logic.changeSelectedRefundReason(modelData.title)
                    }
                }
            }
            Rectangle {
                width: lower.width
                height: 40 * dialog.u
                radius: 4 * dialog.u
                border.width: 1
                border.color: remark.activeFocus ? Theme.accent : Theme.borderLight
                AppTextInput {
                    id: remark
                    objectName: "refundRemark"
                    anchors { fill: parent; leftMargin: 10 * dialog.u; rightMargin: 10 * dialog.u }
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.pixelSize: 14 * dialog.u
                    color: Theme.textPrimary
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: remark.text.length === 0
                        text: qsTrId("customReason")
                        font.pixelSize: 14 * dialog.u
                        color: Theme.textPlaceholder
                    }
                }
                Loader {
                    active: refundState.logic !== null
                    sourceComponent: TextControllerLink { field: remark; controller: refundState.logic.remarkController }
                }
            }
            // The print choices, only when the order offers them; they start from the stored ones.
            Loader {
                objectName: "refundPrintOptions"
                active: refundState.logic !== null && dialog.isShowPrintRefund === true
                visible: active
                sourceComponent: Row {
                    spacing: 40 * dialog.u
                    CustomCheckBox {
                        objectName: "refundPrintGoods"
                        label: qsTrId("print_refund_goods")
                        labelBold: false
                        initialValue: refundState.logic.printRefundGoods
                        onChanged: value => refundState.logic.changePrintRefundGoods(value)
                    }
                    CustomCheckBox {
                        objectName: "refundPrintOrder"
                        label: qsTrId("print_refund_order")
                        labelBold: false
                        initialValue: refundState.logic.printRefundOrder
                        onChanged: value => refundState.logic.changePrintRefundOrder(value)
                    }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 16 * dialog.u
                DialogButton {
                    objectName: "refundCancel"
                    width: 120 * dialog.u
                    text: qsTrId("cancel")
                    onClicked: refundState.closeTapped()
                }
                DialogButton {
                    objectName: "refundConfirm"
                    width: 120 * dialog.u
                    filled: true
                    text: qsTrId("determine")
                    onClicked: refundState.confirmTapped()
                }
            }
        }
    }
}
