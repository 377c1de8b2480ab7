import QtQuick
import Cashier.Kit
import Cashier.SellClear

// The goods that have a stock limit: a header row over one row per goods item (its name and kind
// tag, its total for a total limit or "-", what remains); a tap opens its stock dialog. Shown the
// first time, it asks for the page's load unless the page's start has asked already.
Rectangle {
    id: view
    objectName: "sellClearLeftView"
    property SellClearLogic logic: null
    readonly property var _rows: logic ? logic.stockRows(logic.revision) : []

    color: Theme.white
    Component.onCompleted: if (logic) logic.loadOnce()

    // The number columns are as wide as their headings need (in some languages), up to a width
    // where a heading of several words takes two lines; the goods names give up the room.
    component HeadMetrics: AppTextMetrics {
        property string key: ""
        text: qsTrId(key)
        size: 13
    }
    HeadMetrics { id: totalHead; key: "sellClear_totalNum" }
    HeadMetrics { id: residueHead; key: "sellClear_todayResidue" }
    readonly property real _secondWidth: Math.max(ScreenScale.w(60), Math.min(Math.ceil(totalHead.advanceWidth) + ScreenScale.w(12), ScreenScale.w(100)))
    readonly property real _thirdWidth: Math.max(ScreenScale.w(80), Math.min(Math.ceil(residueHead.advanceWidth) + ScreenScale.w(12), ScreenScale.w(110)))

    component HeadText: AppText {
        property string key: ""
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: qsTrId(key)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        size: 13
        color: Theme.textSecondary
    }

    RecordFlexRowWidget {
        id: head
        objectName: "sellClearLeftHead"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        firstCellLeftPadding: ScreenScale.w(16)
        secondWidth: view._secondWidth
        thirdWidth: view._thirdWidth
        first: Component { HeadText { key: "sellClear_dishName"; horizontalAlignment: Text.AlignLeft } }
        second: Component { HeadText { key: "sellClear_totalNum" } }
        third: Component { HeadText { key: "sellClear_todayResidue" } }
    }
    Rectangle {
        id: headLine
        anchors { left: parent.left; right: parent.right; top: head.bottom }
        height: 1
        color: Theme.divider
    }
    ListView {
        objectName: "sellClearLeftList"
        anchors { left: parent.left; right: parent.right; top: headLine.bottom; bottom: parent.bottom }
        clip: true
        model: view._rows
        delegate: Item {
            id: entry
            required property var modelData
            required property int index
            objectName: "sellClearStockRow_" + index
            width: ListView.view.width
            height: line.height + 1
            RecordFlexRowWidget {
                id: line
                width: parent.width
                firstCellLeftPadding: ScreenScale.w(16)
                secondWidth: view._secondWidth
                thirdWidth: view._thirdWidth
                first: Component {
                    Item {
                        AppText {
                            id: name
                            objectName: "sellClearStockName"
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            width: Math.min(implicitWidth, parent.width - tag.width - ScreenScale.w(4))
                            text: entry.modelData.skuName
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            size: AppText.Body
                            color: Theme.textPrimary
                        }
                        SellClearKindTag {
                            id: tag
                            anchors { left: name.right; leftMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
                            kind: entry.modelData.kind
                            keepSpace: true
                        }
                    }
                }
                second: Component {
                    AppText {
                        objectName: "sellClearStockTotal"
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: entry.modelData.total
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                }
                third: Component {
                    AppText {
                        objectName: "sellClearStockResidue"
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: entry.modelData.residue
                        size: AppText.Body
                        color: Theme.negativeWarm
                    }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.dividerFaint
            }
            TapHandler { onTapped: view.logic.openStockRow(entry.index) }
        }
    }
}
