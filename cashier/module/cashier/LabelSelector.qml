import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The bar of group tabs above the goods pages: a single scrolling line with back and on buttons,
// or 2 to 5 wrapped rows with "scroll up" and "scroll down", and the setting button of the rows.
Item {
    id: bar
    objectName: "labelSelector"
    property QtObject controller: null

    readonly property real u: ScreenScale.factor
    property int ownerId: 0
    property QtObject logic: null
    readonly property bool singleLine: logic ? logic.lineCount === 1 : true
    readonly property int tabCount: logic ? (logic.revision, logic.tabCount) : 0

    implicitHeight: singleLine ? 56 * u : (logic ? logic.totalHeight : 0) + 10 * u

    Component.onCompleted: {
        if (!controller)
            return
        ownerId = controller.putLabelSelector()
        logic = Controllers.find("LabelSelectorLogic", controller.labelSelectorTag)
        firstSync.start()
    }
    // After the first layout; a timer of the bar's own goes with the bar when a page closes at once
    // (a deferred function would still run on the destroyed bar).
    Timer {
        id: firstSync
        interval: 0
        onTriggered: {
            if (!bar.logic)
                return
            bar.logic.syncWithLocalConfig()
            bar.report()
            bar.logic.afterFrame()
        }
    }
    Component.onDestruction: if (controller) controller.releaseLabelSelector(ownerId)

    function report() {
        if (!logic)
            return
        logic.reportScroller(false, singleLineLoader.item !== null, line().contentX,
                             Math.max(0, line().contentWidth - line().width))
        logic.reportScroller(true, multiLineLoader.item !== null, rows().contentY,
                             Math.max(0, rows().contentHeight - rows().height))
    }
    function line() { return singleLineLoader.item ? singleLineLoader.item.flick : { contentX: 0, contentWidth: 0, width: 0 } }
    function rows() { return multiLineLoader.item ? multiLineLoader.item.flick : { contentY: 0, contentHeight: 0, height: 0 } }

    Connections {
        target: bar.logic
        function onScrollRequested(multi, target, durationMs, easeOut) {
            const item = multi ? multiLineLoader.item : singleLineLoader.item
            if (item)
                item.scrollTo(target, durationMs, easeOut)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }

    // A reload can bring as many tabs as before, so the chips stay: each one takes its record
    // again at every redraw of the logic (the old records go with the old tabs).
    Component {
        id: tabItem
        GoodsSortBar {
            onTapped: if (bar.controller) bar.controller.setIndex(modelIndex)
            property int modelIndex: 0
            tabInfo: bar.logic ? (bar.logic.revision, bar.logic.tabAt(modelIndex)) : null
        }
    }

    Component {
        id: settingButton
        Rectangle {
            objectName: "labelSettingButton"
            width: settingText.implicitWidth + 20 * bar.u
            height: 28 * bar.u
            y: 3 * bar.u
            radius: 4 * bar.u
            color: Theme.selectedFill
            onWidthChanged: if (bar.logic) bar.logic.settingButtonWidth = width
            Component.onCompleted: if (bar.logic) bar.logic.settingButtonWidth = width
            Text {
                id: settingText
                anchors.centerIn: parent
                text: qsTrId("setRule")
                color: Theme.accentBright
                font.pixelSize: 13 * bar.u
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (bar.logic) bar.logic.openRowCountDialog()
            }
        }
    }

    component NavButton: Item {
        id: nav
        property string glyph: ""
        property string label: ""
        property bool active: false
        signal tapped()
        width: Math.max(42 * bar.u, column.implicitWidth + 8 * bar.u)
        height: column.implicitHeight
        Column {
            id: column
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: nav.glyph
                color: nav.active ? Theme.textPrimary : Theme.textDisabled
                font.pixelSize: 18 * bar.u
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: nav.label !== ""
                text: nav.label
                color: nav.active ? Theme.textPrimary : Theme.textDisabled
                font.pixelSize: 10 * bar.u
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: nav.tapped()
        }
    }

    Loader {
        id: singleLineLoader
        anchors.fill: parent
        active: bar.singleLine
        sourceComponent: Item {
            property alias flick: lineFlick
            function scrollTo(target, durationMs, easeOut) {
                lineAnim.to = target
                lineAnim.duration = durationMs
                lineAnim.easing.type = easeOut ? Easing.OutQuad : Easing.InOutQuad
                lineAnim.restart()
            }
            NumberAnimation { id: lineAnim; target: lineFlick; property: "contentX" }
            Flickable {
                id: lineFlick
                objectName: "labelSingleLine"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.leftMargin: 8 * bar.u
                anchors.topMargin: 11 * bar.u
                width: parent.width - 2 * 42 * bar.u - 16 * bar.u
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: lineRow.width
                contentHeight: height
                onContentXChanged: bar.report()
                onContentWidthChanged: bar.report()
                onWidthChanged: bar.report()
                Row {
                    id: lineRow
                    Repeater {
                        model: bar.tabCount
                        delegate: Loader {
                            sourceComponent: tabItem
                            onLoaded: item.modelIndex = index
                        }
                    }
                    Loader { sourceComponent: settingButton }
                }
            }
            NavButton {
                objectName: "labelPrevious"
                anchors.right: nextButton.left
                anchors.verticalCenter: parent.verticalCenter
                glyph: "«"
                active: bar.logic ? bar.logic.canScrollPrevious : false
                onTapped: if (bar.logic) bar.logic.previous()
            }
            NavButton {
                id: nextButton
                objectName: "labelNext"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                glyph: "»"
                active: bar.logic ? bar.logic.canScrollNext : false
                onTapped: if (bar.logic) bar.logic.next()
            }
        }
    }

    Loader {
        id: multiLineLoader
        anchors.fill: parent
        active: !bar.singleLine
        sourceComponent: Item {
            property alias flick: rowsFlick
            function scrollTo(target, durationMs, easeOut) {
                rowsAnim.to = target
                rowsAnim.duration = durationMs
                rowsAnim.easing.type = easeOut ? Easing.OutQuad : Easing.InOutQuad
                rowsAnim.restart()
            }
            NumberAnimation { id: rowsAnim; target: rowsFlick; property: "contentY" }
            Flickable {
                id: rowsFlick
                objectName: "labelMultiLine"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 8 * bar.u
                anchors.topMargin: 5 * bar.u
                width: parent.width - navColumn.width - 16 * bar.u
                height: bar.logic ? bar.logic.totalHeight : 0
                clip: true
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: rowsFlow.height
                onContentYChanged: bar.report()
                onContentHeightChanged: bar.report()
                onHeightChanged: bar.report()
                Flow {
                    id: rowsFlow
                    width: parent.width
                    spacing: 5 * bar.u
                    Repeater {
                        model: bar.tabCount
                        delegate: Loader {
                            sourceComponent: tabItem
                            onLoaded: item.modelIndex = index
                        }
                    }
                    Loader { sourceComponent: settingButton }
                }
            }
            Item {
                id: navColumn
                anchors.right: parent.right
                anchors.top: rowsFlick.top
                width: Math.max(upButton.width, downButton.width)
                height: rowsFlick.height
                NavButton {
                    id: upButton
                    objectName: "labelGoUp"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    glyph: "︽"
                    label: qsTrId("goUp")
                    active: bar.logic ? bar.logic.canScrollPrevious : false
                    onTapped: if (bar.logic) bar.logic.previous()
                }
                NavButton {
                    id: downButton
                    objectName: "labelGoDown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    glyph: "︾"
                    label: qsTrId("goDown")
                    active: bar.logic ? bar.logic.canScrollNext : false
                    onTapped: if (bar.logic) bar.logic.next()
                }
            }
        }
    }
}
