import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The electronic invoice of an order: the payments it covers, the change deducted and the total;
// a notice with one button when nothing can be invoiced. The buttons run the opener's actions.
Rectangle {
    id: root
    objectName: "openVoiceDialog"
    required property QtObject actions
    required property var payRows
    // In fen.
    required property real remainMoney
    readonly property var texts: actions ? actions.texts : ({})
    // Esc and the back key: the cancel where it shows; a notice is acknowledged as its button does.
    readonly property bool closesOnBack: !voice.invoiceable

    implicitWidth: ScreenScale.w(363)
    implicitHeight: body.implicitHeight
    color: Theme.white
    radius: ScreenScale.w(10)

    OpenVoiceState { id: voice; payRows: root.payRows; remainMoney: root.remainMoney }

    Column {
        id: body
        width: parent.width
        Item {
            width: parent.width
            height: ScreenScale.w(45)
            Text {
                anchors.centerIn: parent
                text: qsTrId("open_invoice")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.divider }
        }
        Column {
            width: parent.width
            padding: ScreenScale.w(16)
            spacing: ScreenScale.w(10)
            Text {
                objectName: "openVoiceNote"
                width: parent.width - 2 * parent.padding
                text: voice.invoiceable ? qsTrId("open_invoice_desc") : qsTrId("current_order_not_support_invoice")
                wrapMode: Text.Wrap
                font.pixelSize: ScreenScale.w(12)
                color: Theme.textHint
            }
            Repeater {
                model: voice.invoiceRows
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "openVoiceRow" + index
                    width: body.width - 2 * ScreenScale.w(16)
                    height: ScreenScale.w(24)
                    Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; font.pixelSize: ScreenScale.w(14); color: Theme.textPrimary }
                    Text {
                        objectName: "openVoiceRowAmount" + index
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: modelData.amountText
                        font.pixelSize: ScreenScale.w(14)
                        color: Theme.textPrimary
                    }
                }
            }
            Item {
                visible: voice.showChange
                width: body.width - 2 * ScreenScale.w(16)
                height: ScreenScale.w(24)
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("zhaoling"); font.pixelSize: ScreenScale.w(14); color: Theme.textPrimary }
                Text {
                    objectName: "openVoiceChange"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: voice.changeText
                    font.pixelSize: ScreenScale.w(14)
                    color: Theme.textPrimary
                }
            }
            Item {
                visible: voice.invoiceable
                width: body.width - 2 * ScreenScale.w(16)
                height: ScreenScale.w(28)
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("invoice_total_amount"); font.pixelSize: ScreenScale.w(15); color: Theme.accent }
                Text {
                    objectName: "openVoiceTotal"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: voice.totalText
                    font.pixelSize: ScreenScale.w(16)
                    font.bold: true
                    color: Theme.accent
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            id: buttons
            width: parent.width
            height: ScreenScale.w(50)
            readonly property bool withCancel: voice.invoiceable && root.actions !== null && root.actions.has("negative")
                                               && root.texts.negativeDes !== undefined
            readonly property real gap: withCancel ? ScreenScale.w(8) : 0
            spacing: gap
            DialogButton {
                objectName: "openVoiceCancel"
                dialogCancel: true
                visible: buttons.withCancel
                width: (buttons.width - buttons.gap) / 2
                height: parent.height
                text: root.texts.negativeDes !== undefined ? root.texts.negativeDes : ""
                onClicked: if (root.actions) root.actions.trigger("negative")
            }
            DialogButton {
                objectName: voice.invoiceable ? "openVoiceConfirm" : "openVoiceIKnow"
                width: buttons.withCancel ? (buttons.width - buttons.gap) / 2 : buttons.width
                height: parent.height
                filled: true
                text: voice.invoiceable ? (root.texts.confirmText !== undefined ? root.texts.confirmText : "") : qsTrId("dialog_iKnow")
                onClicked: {
                    if (!voice.invoiceable)
                        Dialogs.closeSelf(root)
                    else if (root.actions)
                        root.actions.trigger("confirm")
                }
            }
        }
    }
}
