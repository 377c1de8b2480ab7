import QtQuick
import Cashier.Kit
import Cashier.Member

// The cancellation of a member account: the member's account data in seven rows, the
// cancellation instructions, and "vip_confirmCancellation", which cancels the account and closes
// the dialog once the server accepts it.
Item {
    id: dialog
    objectName: "memberCancelDialog"

    required property string memberId
    readonly property QtObject cancelState: cancelling

    width: ScreenScale.w(703)
    height: column.height + 2 * ScreenScale.w(17)

    MemberCancelState {
        id: cancelling
        memberId: dialog.memberId
        onCloseRequested: Dialogs.closeSelf(dialog)
    }
    Component.onCompleted: cancelling.load()

    // One cell of a row: a label, right-aligned on light grey, or a value, left-aligned after one blank.
    // A label too long for one line takes more, broken between words; the row grows to hold it.
    component Cell: Rectangle {
        id: cell
        property string text: ""
        property bool label: false
        property string textName: ""
        // The height the cell's text needs, with the row's margins above and below it.
        readonly property real neededHeight: cellText.implicitHeight + 2 * ScreenScale.w(8)
        width: parent ? parent.width / 4 : 0
        height: parent ? parent.height : 0
        color: label ? Theme.surfaceGrey : Theme.white
        AppText {
            id: cellText
            objectName: cell.textName
            anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: cell.label ? Text.AlignRight : Text.AlignLeft
            text: cell.label ? cell.text : " " + cell.text
            size: AppText.Body
            color: cell.label ? Theme.textSecondary : Theme.textPrimary
            wrapMode: cell.label ? Text.WordWrap : Text.NoWrap
            elide: cell.label ? Text.ElideNone : Text.ElideRight
        }
    }
    // Four cells of equal width: a label, its value, a second label and its value.
    component RowItem: Row {
        id: rowItem
        property string label1: ""
        property string value1: ""
        property string label2: ""
        property string value2: ""
        width: parent ? parent.width : 0
        height: Math.max(ScreenScale.w(44), firstLabel.neededHeight, secondLabel.neededHeight)
        Cell { id: firstLabel; label: true; text: rowItem.label1; textName: "memberCancelLabel1" }
        Cell { text: rowItem.value1; textName: "memberCancelValue1" }
        Cell { id: secondLabel; label: true; text: rowItem.label2; textName: "memberCancelLabel2" }
        Cell { text: rowItem.value2; textName: "memberCancelValue2" }
    }

    Column {
        id: column
        x: ScreenScale.w(17)
        y: ScreenScale.w(17)
        width: parent.width - 2 * ScreenScale.w(17)
        spacing: ScreenScale.w(17)

        Item {
            width: parent.width
            height: ScreenScale.w(32)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("vip_MemberDetails")
                size: 17
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "memberCancelClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Flickable {
            id: flick
            width: parent.width
            // Scrolls rather than pushing the buttons or the card's edge off the screen, where
            // the rows have grown for long labels.
            height: Math.min(contentHeight, ScreenScale.w(620),
                             (Dialogs.screenHeight > 0 ? Dialogs.screenHeight : ScreenScale.w(1080))
                             - ScreenScale.w(32 + 44 + 4 * 17 + 24))
            contentWidth: width
            contentHeight: scrolled.height
            clip: true
            Column {
                id: scrolled
                width: flick.width
                spacing: ScreenScale.w(17)
                Rectangle {
                    // Whole pixels inside the clip, so the right border is drawn.
                    width: Math.floor(parent.width) - 1
                    height: rows.height + 2
                    Column {
                        id: rows
                        x: 1
                        y: 1
                        width: parent.width - 2
                        Repeater {
                            model: cancelling.rows
                            delegate: Column {
                                required property int index
                                required property var modelData
                                width: rows.width
                                Rectangle {
                                    visible: index > 0
                                    width: parent.width
                                    height: 1
                                    color: Theme.borderLight
                                }
                                RowItem {
                                    objectName: "memberCancelRow" + index
                                    label1: modelData.label1
                                    value1: modelData.value1
                                    label2: modelData.label2
                                    value2: modelData.value2
                                }
                            }
                        }
                    }
                    // The frame over the cells, so that the grey label cells do not hide it.
                    Rectangle {
                        anchors.fill: parent
                        color: Theme.transparent
                        border.width: 1
                        border.color: Theme.borderLight
                    }
                }
                Rectangle {
                    width: parent.width
                    height: instructions.height + 2 * ScreenScale.w(14)
                    radius: ScreenScale.w(6)
                    color: Theme.selectedFillLight
                    Column {
                        id: instructions
                        x: ScreenScale.w(16)
                        y: ScreenScale.w(14)
                        width: parent.width - 2 * ScreenScale.w(16)
                        spacing: ScreenScale.w(6)
                        AppText {
                            text: qsTrId("label_colon").arg(qsTrId("vip_cancellationInstructions"))
                            size: AppText.Body
                            font.bold: true
                            color: Theme.textPrimary
                        }
                        AppText {
                            objectName: "memberCancelInstructions"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: qsTrId("vip_cancellationInstructions01") + "\n" + qsTrId("vip_cancellationInstructions02")
                            size: 13
                            lineHeight: 1.3
                            color: Theme.textHint
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: ScreenScale.w(17)
            Rectangle {
                objectName: "memberCancelCancel"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: 15
                    color: Theme.accent
                }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
            }
            Rectangle {
                objectName: "memberCancelConfirm"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("vip_confirmCancellation")
                    size: 15
                    color: Theme.white
                }
                MouseArea { anchors.fill: parent; enabled: !cancelling.busy; onClicked: cancelling.confirm() }
            }
        }
    }
}
