import QtQuick
import QtQuick.Controls
import Cashier.CheckoutDialogs
import Cashier.Kit

// The scan-pay wait dialog: the request on its way (spinner), the payment pending (counter in a
// ring, cancel and check buttons; a payment whose reply was lost says that its result is being
// checked), the time-out of a pending payment (the same buttons) and the time-out without any
// answer (one button that closes it). Every rule is the state's. Texts wrap at word boundaries
// and the card grows to hold them.
Rectangle {
    id: dialog
    objectName: "waitPayDialog2"
    property ScanPayWaitDialogState dialogState: null
    readonly property string content: dialogState ? dialogState.content : "loading"
    readonly property real margin: ScreenScale.w(16)
    // The visible phase's column: the card grows with its texts (they wrap, never shrink or elide).
    readonly property Item phase: content === "waiting" ? waitingPhase
                                  : content === "timeout" ? timeoutPhase
                                  : content === "orphanTimeout" ? orphanPhase : loadingPhase

    implicitWidth: ScreenScale.w(338)
    implicitHeight: Math.max(ScreenScale.w(248), phase.needed + 2 * margin)
    radius: ScreenScale.w(6)
    color: Theme.white

    component ActionColumn: Column {
        id: action
        property string label: ""
        property string hint: ""
        property bool filled: false
        // The button's own name: a tap on it lands on its face, not on the hint below.
        property string buttonName: ""
        // The face's height: the row gives both buttons that of the taller label.
        property real faceHeight: ScreenScale.w(40)
        readonly property real labelHeight: actionLabel.implicitHeight
        signal tapped()
        width: ScreenScale.w(152)
        spacing: ScreenScale.w(6)
        Rectangle {
            objectName: action.buttonName
            width: ScreenScale.w(152)
            height: action.faceHeight
            radius: ScreenScale.w(4)
            color: action.filled ? Theme.accent : Theme.white
            border.width: action.filled ? 0 : 1
            border.color: Theme.accent
            AppText {
                id: actionLabel
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(8)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: action.label
                size: 13
                color: action.filled ? Theme.white : Theme.accent
            }
            MouseArea { anchors.fill: parent; onClicked: action.tapped() }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: action.hint
            wrapMode: Text.WordWrap
            font.pixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(10))
            color: Theme.textHint
        }
    }

    component Buttons: Row {
        id: buttons
        property QtObject target: null
        readonly property real faceHeight: Math.max(ScreenScale.w(40), Math.max(cancelAction.labelHeight, checkAction.labelHeight)
                                                                        + ScreenScale.w(12))
        spacing: ScreenScale.w(10)
        ActionColumn {
            id: cancelAction
            faceHeight: buttons.faceHeight
            buttonName: "waitPayCancelButton"
            label: qsTrId("scan_pay_cancel_cur")
            hint: qsTrId("scan_pay_tips3")
            onTapped: buttons.target.cancelTapped()
        }
        ActionColumn {
            id: checkAction
            faceHeight: buttons.faceHeight
            buttonName: "waitPayCheckButton"
            label: qsTrId("checkPaymentResult")
            hint: qsTrId("scan_pay_tips4")
            filled: true
            onTapped: buttons.target.checkPaymentResultTapped()
        }
    }

    component PhaseText: AppText {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        size: 13
        color: Theme.textPrimary
    }

    // Loading.
    Column {
        id: loadingPhase
        readonly property real needed: implicitHeight
        objectName: "waitPayLoading"
        visible: dialog.content === "loading"
        width: dialog.width - 2 * dialog.margin
        anchors.centerIn: parent
        spacing: ScreenScale.w(16)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(44)
            height: width
            running: parent.visible
        }
        PhaseText {
            objectName: "waitPayLoadingText"
            text: qsTrId("orderPayWait")
        }
    }

    // A phase over the card: its texts and ring from the top, its buttons at the foot.
    component Phase: Item {
        default property alias body: top.data
        property alias foot: footSlot.data
        readonly property real needed: top.implicitHeight + ScreenScale.w(16) + footSlot.childrenRect.height
        // The card's margin (the dialog's `margin`).
        anchors.fill: parent
        anchors.margins: ScreenScale.w(16)
        Column {
            id: top
            width: parent.width
            spacing: ScreenScale.w(8)
        }
        Item {
            id: footSlot
            anchors.bottom: parent.bottom
            width: parent.width
            height: childrenRect.height
        }
    }

    // A pending payment kept unresolved: closed after a warning, it stays asked about.
    DialogCloseMark {
        objectName: "waitPayCloseMark"
        z: 1
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
        size: 18
        visible: (dialog.content === "waiting" || dialog.content === "timeout") && dialog.dialogState !== null
                 && dialog.dialogState.closable
        onTapped: dialog.dialogState.closeTapped()
    }

    // Waiting: while the reply of the payment was lost, the title says that its result is being
    // checked.
    Phase {
        id: waitingPhase
        objectName: "waitPayWaiting"
        visible: dialog.content === "waiting"
        PhaseText {
            objectName: "waitPayWaitingTitle"
            text: dialog.dialogState && dialog.dialogState.checking ? qsTrId("scanPayChecking") : qsTrId("scan_pay_tips2")
            font.pixelSize: ScreenScale.w(14)
            // Clear of the close mark.
            leftPadding: ScreenScale.w(24)
            rightPadding: ScreenScale.w(24)
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(76)
            height: width
            BusyIndicator {
                anchors.fill: parent
                running: dialog.content === "waiting"
            }
            AppText {
                objectName: "waitPayCounter"
                anchors.centerIn: parent
                text: dialog.dialogState ? dialog.dialogState.counterText : ""
                size: AppText.Emphasis
                font.bold: true
                color: Theme.accent
            }
        }
        foot: Buttons {
            target: dialog.dialogState
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // Time-out of a pending payment.
    Phase {
        id: timeoutPhase
        objectName: "waitPayTimeout"
        visible: dialog.content === "timeout"
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "scan_pay_timeout.png"
            size: 64
        }
        PhaseText { text: qsTrId("scan_pay_tips5") }
        foot: Buttons {
            target: dialog.dialogState
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // Time-out without any answer.
    Phase {
        id: orphanPhase
        objectName: "waitPayOrphanTimeout"
        visible: dialog.content === "orphanTimeout"
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "scan_pay_timeout.png"
            size: 64
        }
        PhaseText { text: qsTrId("waitPayLoadingTimeout") }
        foot: Rectangle {
            objectName: "waitPayIKnowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(152)
            height: Math.max(ScreenScale.w(40), iKnowLabel.implicitHeight + ScreenScale.w(12))
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                id: iKnowLabel
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(8)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("dialog_iKnow")
                size: 13
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: dialog.dialogState.iKnowTapped() }
        }
    }
}
