import QtQuick
import Cashier.Kit
import Cashier.MessageCenter

// One notice: the title in bold with the close mark, the body and, when given, its time at the
// right in grey; one "dialog_iKnow" button. Close mark and button do the same. Notice texts are
// shown as plain text.
Rectangle {
    id: root
    objectName: "messageCenterNoticeAlertView"
    property QtObject logic: null
    implicitWidth: ScreenScale.w(360)
    implicitHeight: header.height + body.implicitHeight + footer.height + ScreenScale.w(40)
    radius: ScreenScale.w(8)
    color: Theme.white

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(60)
        Text {
            objectName: "messageCenterNoticeAlertTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12)
                      verticalCenter: parent.verticalCenter }
            text: root.logic ? root.logic.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: ScreenScale.w(18)
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            id: close
            objectName: "messageCenterNoticeAlertClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            size: 18
            onTapped: root.logic.acknowledge()
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.dividerNotice
        }
    }
    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(24) }
        spacing: ScreenScale.w(12)
        Text {
            objectName: "messageCenterNoticeAlertContent"
            width: parent.width
            text: root.logic ? root.logic.content : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(16)
            lineHeight: 1.3
            color: Theme.textPrimary
        }
        Text {
            objectName: "messageCenterNoticeAlertTime"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            visible: text !== ""
            text: root.logic ? root.logic.time : ""
            textFormat: Text.PlainText
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textHint
        }
    }
    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(72)
        DialogButton {
            objectName: "messageCenterNoticeAlertButton"
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId("dialog_iKnow")
            filled: true
            onClicked: root.logic.acknowledge()
        }
    }
}
