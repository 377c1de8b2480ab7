import QtQuick
import Cashier.Kit

// The debug page's choice sheets (environment, channel): a white bottom sheet with one row per
// choice and a last row "cancel". A tap on a row hands its value to the page's controller, which
// closes the sheet when its change is done.
Rectangle {
    id: sheet
    objectName: "debugSelectSheet"
    property QtObject logic: null
    property var rows: []
    property string kind: ""
    property int sheetHeight: 322

    implicitHeight: ScreenScale.w(sheetHeight)
    color: Theme.white

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        Column {
            id: column
            width: parent.width
            Repeater {
                model: sheet.rows
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "debugSheetRow" + index
                    width: column.width
                    height: ScreenScale.w(44)
                    AppText {
                        anchors.centerIn: parent
                        text: modelData.label
                        size: AppText.Emphasis
                        color: Theme.textPrimary
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: Theme.divider
                    }
                    TapHandler {
                        onTapped: sheet.kind === "channel" ? sheet.logic.pickChannel(modelData.value)
                                                           : sheet.logic.pickBaseUrl(modelData.value)
                    }
                }
            }
            Item {
                objectName: "debugSheetCancel"
                width: column.width
                height: ScreenScale.w(44)
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: AppText.Emphasis
                    color: Theme.textSecondary
                }
                TapHandler { onTapped: sheet.logic.closeSheet() }
            }
        }
    }
}
