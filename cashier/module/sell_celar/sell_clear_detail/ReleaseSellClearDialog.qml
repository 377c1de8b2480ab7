import QtQuick
import Cashier.Kit
import Cashier.SellClear

// Asks before the goods of the open stock dialog lose their limit and their sold-out state; the
// stock dialog's controller sends the release.
Item {
    id: dialog
    objectName: "releaseSellClearDialog"
    required property bool isProduct
    // The open stock dialog's controller, which sends the release.
    required property SellClearDetailLogic detailLogic

    implicitWidth: ScreenScale.w(380)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(40)
            AppText {
                objectName: "releaseSellClearTitle"
                anchors { left: parent.left; right: close.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                text: qsTrId("sellClear_secureSellClearTips")
                elide: Text.ElideRight
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                id: close
                objectName: "releaseSellClearClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        Row {
            width: parent.width
            spacing: ScreenScale.w(6)
            AppIcon { y: ScreenScale.w(2); name: "assets/images/tishi_icon.png"; size: 14 }
            AppText {
                objectName: "releaseSellClearDesc"
                width: parent.width - ScreenScale.w(20)
                text: LineBreaks.keepKanaWhole(qsTrId("sellClear_secureSellClearDesc"))
                wrapMode: Text.Wrap
                size: 13
                color: Theme.textSecondary
            }
        }
        Row {
            width: parent.width
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "releaseSellClearCancel"
                width: (parent.width - parent.spacing) / 2
                text: qsTrId("cancel")
                onClicked: Dialogs.closeSelf(dialog)
            }
            DialogButton {
                objectName: "releaseSellClearConfirm"
                width: (parent.width - parent.spacing) / 2
                filled: true
                text: qsTrId("sellClear_makeSure")
                onClicked: {
                    var logic = dialog.detailLogic
                    Dialogs.closeSelf(dialog)
                    if (logic)
                        logic.saveStock("2", dialog.isProduct)
                }
            }
        }
    }
}
