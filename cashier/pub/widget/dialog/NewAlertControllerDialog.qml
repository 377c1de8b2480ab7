import QtQuick
import Cashier.Kit

// The banner alert: a picture banner over the top edge of the card, the message (when not empty),
// the detail (when not empty) and one or two buttons. Both buttons close the dialog first, then
// run their action. At most 80 % of the screen high; the text scrolls when it does not fit.
Item {
    id: root
    objectName: "newAlertControllerDialog"
    required property QtObject actions
    readonly property var texts: actions ? actions.texts : ({})
    readonly property real bannerHeight: ScreenScale.w(60)
    implicitWidth: ScreenScale.w(400)
    // The card starts half a banner down and its text area another half banner plus 12 lower; 20
    // between the text and the buttons and 20 below them.
    implicitHeight: Math.min(Dialogs.screenHeight * 0.8,
                             bannerHeight + textColumn.implicitHeight + buttons.height + ScreenScale.w(52))

    Rectangle {
        id: card
        anchors { fill: parent; topMargin: root.bannerHeight / 2 }
        radius: ScreenScale.w(8)
        color: Theme.white
        Flickable {
            id: textArea
            objectName: "newAlertTextArea"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: ScreenScale.w(20); topMargin: root.bannerHeight / 2 + ScreenScale.w(12) }
            contentHeight: textColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: textColumn
                width: textArea.width
                spacing: ScreenScale.w(8)
                Text {
                    objectName: "newAlertMessage"
                    visible: text !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.texts.message || ""
                    font.pixelSize: ScreenScale.w(17)
                    font.bold: true
                    color: Theme.textPrimary
                }
                Text {
                    objectName: "newAlertDetail"
                    visible: text !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.texts.detail || ""
                    font.pixelSize: ScreenScale.w(14)
                    color: Theme.textSecondary
                }
            }
        }
        Row {
            id: buttons
            anchors { bottom: parent.bottom; bottomMargin: ScreenScale.w(20); horizontalCenter: parent.horizontalCenter }
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "newAlertCancel"
                visible: root.texts.single !== true
                width: ScreenScale.w(150)
                text: root.texts.negative || ""
                onClicked: root.actions.trigger("cancel")
            }
            DialogButton {
                objectName: "newAlertConfirm"
                width: root.texts.single === true ? ScreenScale.w(316) : ScreenScale.w(150)
                filled: true
                text: root.texts.positive || ""
                onClicked: root.actions.trigger("confirm")
            }
        }
    }
    // The banner picture over the card's top edge.
    AppIcon {
        objectName: "newAlertBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.6
        height: root.bannerHeight
        name: "assets/images/alert_top_bag_icon.png"
        // Its bell, in white: the banner alone read as an empty blue block.
        AppIcon {
            objectName: "newAlertBannerBell"
            anchors.centerIn: parent
            name: "assets/images/message_center_icon.png"
            size: 32
            tint: Theme.white
        }
    }
}
