import QtQuick
import Cashier.Kit
import Cashier.MessageCenter

// The shop's notices page by page: the all-read strip, then the rows (a red dot while unread, the
// title in one line, the time in grey). Empty: the picture and the empty text, no all-read button.
Item {
    id: view
    objectName: "messageCenterNoticeView"
    property MessageCenterNoticeViewState notices: MessageCenterNoticeViewState {}

    // After the first frame, as the panel opens.
    Component.onCompleted: Qt.callLater(view.notices.start)

    Column {
        objectName: "messageCenterNoticeEmpty"
        anchors.centerIn: parent
        spacing: ScreenScale.w(12)
        visible: view.notices.count === 0
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/message_center_notice_empty_icon.png"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("message_center_notice_empty_tips")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textHint
        }
    }

    Item {
        id: strip
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(48)
        visible: view.notices.count > 0
        Text {
            objectName: "messageCenterAllRead"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("message_center_notice_all_read")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.accent
            MouseArea {
                anchors.fill: parent
                anchors.margins: -ScreenScale.w(8)
                onClicked: view.notices.markAllRead()
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.dividerNotice
        }
    }

    // Pulling down asks for the first page again, pulling up past the end for the next one.
    JRefresher {
        id: refresher
        objectName: "messageCenterNoticeRefresher"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom }
        visible: view.notices.count > 0
        controller: view.notices.refresher
        onRefreshRequested: view.notices.refresh()
        onLoadRequested: view.notices.loadMore()

        ListView {
            id: list
            objectName: "messageCenterNoticeList"
            anchors.fill: parent
            model: view.notices.rows
            boundsBehavior: Flickable.DragOverBounds
            // Scrolled to the end of the rows: the next page, when the server has more.
            readonly property bool rowsEndReached: count > 0 && contentHeight > height
                                                   && contentY + height >= originY + contentHeight
            onRowsEndReachedChanged: if (rowsEndReached) view.notices.reachedEnd()
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "messageCenterNoticeRow_" + index
                width: list.width
                height: ScreenScale.w(60)
                Rectangle {
                    id: dot
                    objectName: "messageCenterNoticeUnread_" + row.index
                    anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                    width: ScreenScale.w(8)
                    height: width
                    radius: width / 2
                    color: Theme.negativeDeep
                    visible: row.modelData.unread
                }
                Text {
                    objectName: "messageCenterNoticeTitle_" + row.index
                    anchors { left: dot.right; leftMargin: ScreenScale.w(10); right: time.left; rightMargin: ScreenScale.w(16)
                              verticalCenter: parent.verticalCenter }
                    text: row.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: ScreenScale.w(16)
                    color: Theme.textPrimary
                }
                Text {
                    id: time
                    anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                    text: row.modelData.time
                    textFormat: Text.PlainText
                    font.pixelSize: ScreenScale.w(14)
                    color: Theme.textHint
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: Theme.dividerNotice
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.notices.openRow(row.index)
                }
            }
        }
    }
}
