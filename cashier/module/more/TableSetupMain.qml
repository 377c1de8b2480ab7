import QtQuick
import Cashier.Kit
import Cashier.More

// The table section of the settings page: whether the tables show the amount left to pay, with a
// tips dialog behind the title and its help icon.
Item {
    id: section
    objectName: "tableSetupMain"

    TableSetupDialogUtils { id: tips }

    Rectangle {
        x: ScreenScale.w(24)
        y: ScreenScale.w(24)
        width: parent.width - 2 * x
        height: row.implicitHeight
        radius: ScreenScale.w(8)
        color: Theme.white
        border.color: Theme.borderLight
        Item {
            id: row
            anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
            implicitHeight: texts.implicitHeight + ScreenScale.w(36)
            Column {
                id: texts
                anchors { left: parent.left; right: toggle.left; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(6)
                Row {
                    objectName: "tableSetupTitle"
                    spacing: ScreenScale.w(6)
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("table_setup_title")
                        size: AppText.Emphasis
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/wenti_icon.png"
                    }
                    TapHandler { onTapped: tips.openTips() }
                }
                AppText {
                    width: parent.width
                    text: qsTrId("table_setup_desc")
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    size: 13
                    color: Theme.textHint
                }
            }
            CustomWithTextSwitchButton {
                id: toggle
                objectName: "tableRemainSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: TableRemainAmount.on
                onChanged: (value) => TableRemainAmount.setOn(value)
            }
        }
    }
}
