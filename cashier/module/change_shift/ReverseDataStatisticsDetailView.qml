import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// Every reverse-settled order of a shift: the first settlement and the re-settlement side by
// side, twenty a page, pulled down to reload and loaded further at the end of the list. The close
// button and Esc empty the rows and close it.
Item {
    id: dialog
    objectName: "reverseDataStatisticsDetailView"
    property ReverseDataStatisticsDetailViewState viewState: null
    // The times and the kind get the room their full text needs; the others keep their order of size.
    readonly property var weights: [115, 190, 115, 185, 130, 120, 135, 185, 160, 115, 95]
    // The screen less 34 units across and 100 down.
    width: Window.width - ScreenScale.w(34)
    height: Window.height - ScreenScale.w(100)
    focus: true
    Keys.onEscapePressed: if (viewState) viewState.close()
    // After the first frame: the first page.
    Component.onCompleted: Qt.callLater(function() { if (dialog.viewState) dialog.viewState._fetchFirstPageData() })

    AppText {
        id: head
        objectName: "reverseDetailTitle"
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); top: parent.top; topMargin: ScreenScale.w(18) }
        text: qsTrId("reverse_statistics_detail_title")
        size: AppText.Title
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        id: table
        anchors { top: head.bottom; topMargin: ScreenScale.w(18); left: parent.left; right: parent.right; bottom: closeButton.top
                  leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16); bottomMargin: ScreenScale.w(16) }
        color: Theme.white
        border.color: Theme.borderLight
        border.width: 1
        ShiftRecordRow {
            id: columns
            x: 1
            y: 1
            width: parent.width - 2
            header: true
            color: Theme.accentTint
            weights: dialog.weights
            texts: [qsTrId("reverse_statistics_order_no"), qsTrId("reverse_statistics_reverse_type"),
                    qsTrId("reverse_statistics_checkout_person"), qsTrId("reverse_statistics_checkout_time"),
                    qsTrId("reverse_statistics_original_order_income"), qsTrId("reverse_statistics_original_shift"),
                    qsTrId("reverse_statistics_reverse_person"), qsTrId("reverse_statistics_reverse_checkout_time"),
                    qsTrId("reverse_statistics_reverse_order_checkout_income"), qsTrId("reverse_statistics_shortfall"),
                    qsTrId("reverse_statistics_reverse_reason")]
        }
        JRefresher {
            objectName: "reverseDetailRefresher"
            anchors { top: columns.bottom; bottom: parent.bottom; left: columns.left; right: columns.right; bottomMargin: 1 }
            controller: dialog.viewState ? dialog.viewState.controlHelp : idleHelp
            onRefreshRequested: if (dialog.viewState) dialog.viewState._fetchFirstPageData()
            onLoadRequested: if (dialog.viewState) dialog.viewState._fetchMorePageData()
            JRefresherControlHelp { id: idleHelp }
            ListView {
                objectName: "reverseDetailRows"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: dialog.viewState ? dialog.viewState.rows : []
                onAtYEndChanged: if (atYEnd && count > 0 && dialog.viewState) dialog.viewState.scrolledToEnd()
                delegate: ShiftRecordRow {
                    required property int index
                    required property var modelData
                    objectName: "reverseDetailRow_" + index
                    width: ListView.view.width
                    height: ScreenScale.w(56)
                    color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                    weights: dialog.weights
                    texts: modelData
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                }
            }
        }
    }
    ShiftCardButton {
        id: closeButton
        objectName: "reverseDetailClose"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: ScreenScale.w(24); bottomMargin: ScreenScale.w(20) }
        text: qsTrId("reverse_statistics_close_title")
        onTapped: if (dialog.viewState) dialog.viewState.close()
    }
}
