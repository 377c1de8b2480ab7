import QtQuick
import Cashier.Kit

// The layout the goods page's confirmations share: title and close icon, the question, and
// "cancel" and "determine". Close and cancel only close; determine hands the work on and closes
// at once (the page reports the outcome).
FocusScope {
    id: frame
    property string title
    property string question
    signal determined()

    width: ScreenScale.w(440)
    height: content.height
    focus: true

    Keys.onEscapePressed: Dialogs.closeSelf(frame)

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            AppText {
                objectName: frame.objectName + "Title"
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: frame.title
                elide: Text.ElideRight
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                id: close
                objectName: frame.objectName + "Close"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                touchMargin: ScreenScale.w(10)
                onTapped: Dialogs.closeSelf(frame)
            }
        }

        AppText {
            objectName: frame.objectName + "Question"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            text: frame.question
            wrapMode: Text.Wrap
            size: 15
            color: Theme.textSecondary
        }

        Item { width: 1; height: ScreenScale.w(32) }

        Row {
            x: ScreenScale.w(24)
            spacing: ScreenScale.w(16)
            readonly property real buttonWidth: (frame.width - ScreenScale.w(48) - spacing) / 2
            Rectangle {
                objectName: frame.objectName + "Cancel"
                width: parent.buttonWidth
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.borderGrey
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: 15
                    color: Theme.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(frame) }
            }
            Rectangle {
                objectName: frame.objectName + "Determine"
                width: parent.buttonWidth
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("determine")
                    size: 15
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        frame.determined()
                        Dialogs.closeSelf(frame)
                    }
                }
            }
        }

        Item { width: 1; height: ScreenScale.w(24) }
    }
}
