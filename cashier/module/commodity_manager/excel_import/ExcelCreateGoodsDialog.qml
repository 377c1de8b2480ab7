import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Many goods at once from a spreadsheet: the template to fill in, the filled workbook, the import.
FocusScope {
    id: dialog
    objectName: "excelCreateGoodsDialog"

    width: ScreenScale.w(600)
    height: content.height
    focus: true

    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    ExcelCreateGoodsDialogState {
        id: state
        onFinished: Dialogs.closeSelf(dialog)
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            AppText {
                objectName: "excelImportTitle"
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: qsTrId("commodity_excelImport")
                elide: Text.ElideRight
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                id: close
                objectName: "excelImportClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                touchMargin: ScreenScale.w(10)
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Item {
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: tips.height
            Column {
                id: tips
                anchors { left: parent.left; right: ring.left; rightMargin: ScreenScale.w(12) }
                spacing: ScreenScale.w(8)
                Flow {
                    width: parent.width
                    spacing: ScreenScale.w(4)
                    AppText {
                        objectName: "excelImportTips1"
                        text: qsTrId("commodity_excelImportTips1")
                        size: AppText.Body
                        color: Theme.textSecondary
                    }
                    AppText {
                        objectName: "excelImportDownload"
                        text: qsTrId("commodity_downTemplate")
                        size: AppText.Body
                        font.underline: true
                        color: Theme.accent
                        MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(6); onClicked: state.downloadExample() }
                    }
                }
                AppText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: LineBreaks.keepKanaWhole(qsTrId("commodity_excelImportTips2"))
                    size: AppText.Body
                    color: Theme.textSecondary
                }
                AppText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("commodity_excelImportTips3")
                    size: AppText.Body
                    color: Theme.textSecondary
                }
            }
            ExcelImportProgressRing {
                id: ring
                objectName: "excelImportProgress"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: state.downloading
                progress: state.progress
            }
        }

        Item { width: 1; height: ScreenScale.w(20) }

        Row {
            x: ScreenScale.w(24)
            spacing: ScreenScale.w(12)
            Rectangle {
                width: dialog.width - ScreenScale.w(48) - selectButton.width - parent.spacing
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderInput
                color: Theme.white
                AppText {
                    objectName: "excelImportFileName"
                    anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideMiddle
                    text: state.fileName.length > 0 ? state.fileName : qsTrId("commodity_selectImportFile")
                    size: AppText.Body
                    color: state.fileName.length > 0 ? Theme.textPrimary : Theme.textHint
                }
            }
            Rectangle {
                id: selectButton
                objectName: "excelImportSelectFile"
                width: Math.max(ScreenScale.w(112), selectText.implicitWidth + ScreenScale.w(32))
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.accent
                color: Theme.white
                AppText {
                    id: selectText
                    anchors.centerIn: parent
                    text: qsTrId("commodity_selectFile")
                    size: AppText.Body
                    color: Theme.accent
                }
                MouseArea { anchors.fill: parent; onClicked: state.selectFile() }
            }
        }

        Item { width: 1; height: ScreenScale.w(28) }

        Row {
            x: ScreenScale.w(24)
            spacing: ScreenScale.w(16)
            readonly property real buttonWidth: (dialog.width - ScreenScale.w(48) - spacing) / 2
            Rectangle {
                objectName: "excelImportCancel"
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
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
            }
            Rectangle {
                objectName: "excelImportDetermine"
                width: parent.buttonWidth
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                color: Theme.accent
                opacity: state.importing ? 0.5 : 1
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("determine")
                    size: 15
                    color: Theme.white
                }
                MouseArea { anchors.fill: parent; enabled: !state.importing; onClicked: state.upload() }
            }
        }

        Item { width: 1; height: ScreenScale.w(24) }
    }
}
