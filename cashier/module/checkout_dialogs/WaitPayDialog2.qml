import QtQuick
import QtQuick.Controls
import Cashier.CheckoutDialogs
import Cashier.Kit

// The scan-pay wait dialog: the request on its way (spinner), the payment pending (counter in a
// ring, cancel and check buttons), the time-out of a pending payment (the same buttons) and the
// time-out without any answer (one button that closes it). Every rule is the state's.
Rectangle {
    id: dialog
    objectName: "waitPayDialog2"
    property ScanPayWaitDialogState dialogState: null
    readonly property string content: dialogState ? dialogState.content : "loading"

    implicitWidth: ScreenScale.w(338)
    implicitHeight: ScreenScale.w(248)
    radius: ScreenScale.w(6)
    color: Theme.white

    component ActionColumn: Column {
        id: action
        property string label: ""
        property string hint: ""
        property bool filled: false
        signal tapped()
        width: ScreenScale.w(152)
        spacing: ScreenScale.w(6)
        Rectangle {
            width: ScreenScale.w(152)
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: action.filled ? Theme.brandBlue : Theme.white
            border.width: action.filled ? 0 : 1
            border.color: Theme.brandBlue
            Text {
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(8)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: action.label
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(13)
                color: action.filled ? Theme.white : Theme.brandBlue
            }
            MouseArea { anchors.fill: parent; onClicked: action.tapped() }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: action.hint
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(7))
            height: ScreenScale.w(24)
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(10)
            color: Theme.textHint
        }
    }

    component Buttons: Row {
        id: buttons
        property QtObject target: null
        spacing: ScreenScale.w(10)
        ActionColumn {
            objectName: "waitPayCancelButton"
            label: qsTrId("scan_pay_cancel_cur")
            hint: qsTrId("scan_pay_tips3")
            onTapped: buttons.target.cancelTapped()
        }
        ActionColumn {
            objectName: "waitPayCheckButton"
            label: qsTrId("checkPaymentResult")
            hint: qsTrId("scan_pay_tips4")
            filled: true
            onTapped: buttons.target.checkPaymentResultTapped()
        }
    }

    // Loading.
    Column {
        objectName: "waitPayLoading"
        visible: dialog.content === "loading"
        anchors.centerIn: parent
        spacing: ScreenScale.w(16)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(44)
            height: width
            running: parent.visible
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("orderPayWait")
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
        }
    }

    // Waiting.
    Item {
        objectName: "waitPayWaiting"
        visible: dialog.content === "waiting"
        anchors.fill: parent
        anchors.margins: ScreenScale.w(16)
        Text {
            id: waitingTitle
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("scan_pay_tips2")
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textPrimary
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: waitingTitle.height + ScreenScale.w(10)
            width: ScreenScale.w(76)
            height: width
            BusyIndicator {
                anchors.fill: parent
                running: dialog.content === "waiting"
            }
            Text {
                objectName: "waitPayCounter"
                anchors.centerIn: parent
                text: dialog.dialogState ? dialog.dialogState.counterText : ""
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.brandBlue
            }
        }
        Buttons {
            target: dialog.dialogState
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // Time-out of a pending payment.
    Item {
        objectName: "waitPayTimeout"
        visible: dialog.content === "timeout"
        anchors.fill: parent
        anchors.margins: ScreenScale.w(16)
        Column {
            width: parent.width
            spacing: ScreenScale.w(8)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "scan_pay_timeout.png"
                size: 64
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("scan_pay_tips5")
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textPrimary
            }
        }
        Buttons {
            target: dialog.dialogState
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // Time-out without any answer.
    Item {
        objectName: "waitPayOrphanTimeout"
        visible: dialog.content === "orphanTimeout"
        anchors.fill: parent
        anchors.margins: ScreenScale.w(16)
        Column {
            width: parent.width
            spacing: ScreenScale.w(8)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "scan_pay_timeout.png"
                size: 64
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("waitPayLoadingTimeout")
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textPrimary
            }
        }
        Rectangle {
            objectName: "waitPayIKnowButton"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(152)
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.brandBlue
            Text {
                anchors.centerIn: parent
                text: qsTrId("dialog_iKnow")
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(13)
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: dialog.dialogState.iKnowTapped() }
        }
    }
}
