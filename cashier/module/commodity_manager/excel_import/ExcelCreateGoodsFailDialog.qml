import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The goods of an import that the server did not create, each as the server wrote it.
FocusScope {
    id: dialog
    objectName: "excelCreateGoodsFailDialog"
    required property var errorGoodsList
    readonly property var rows: errorGoodsList ? errorGoodsList : []

    width: ScreenScale.w(560)
    height: content.height
    focus: true

    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            AppText {
                objectName: "excelFailTitle"
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: qsTrId("commodity_submitFailInfo")
                elide: Text.ElideRight
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                id: close
                objectName: "excelFailClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                touchMargin: ScreenScale.w(10)
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        AppText {
            objectName: "excelFailHeading"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            wrapMode: Text.Wrap
            text: qsTrId("commodity_thisSubmitFailProduct")
            size: 15
            color: Theme.textSecondary
        }
        Item { width: 1; height: ScreenScale.w(12) }
        ListView {
            id: list
            objectName: "excelFailList"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: Math.min(contentHeight, ScreenScale.w(360))
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.rows
            ScrollBar.vertical: ScrollBar {}
            delegate: AppText {
                required property int index
                required property var modelData
                objectName: "excelFailRow" + index
                width: list.width
                topPadding: ScreenScale.w(6)
                bottomPadding: ScreenScale.w(6)
                wrapMode: Text.Wrap
                text: modelData
                size: AppText.Body
                color: Theme.negative
            }
        }
        Item { width: 1; height: ScreenScale.w(24) }
    }
}
