import QtQuick
import Cashier.Kit

// One figure: the icon and label, the value in large bold type and, when given, a grey sub-text.
Item {
    id: item
    property string icon: ""
    property string label: ""
    property string value: ""
    property string subText: ""
    property bool hasSubText: false
    implicitHeight: column.height + ScreenScale.w(32)
    Column {
        id: column
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
        width: parent.width - ScreenScale.w(32)
        spacing: ScreenScale.w(8)
        Row {
            spacing: ScreenScale.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: item.icon
                size: 20
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: item.label
                size: AppText.Body
                color: Theme.textSecondary
            }
        }
        AppText {
            objectName: "dataItemValue"
            text: item.value
            size: AppText.LargeAmount
            font.bold: true
            color: Theme.textPrimary
        }
        AppText {
            objectName: "dataItemSubText"
            visible: item.hasSubText
            text: item.subText
            size: AppText.Caption
            color: Theme.textHint
        }
    }
}
