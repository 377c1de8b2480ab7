import QtQuick
import QtQuick.Layouts
import Cashier.Access
import Cashier.Kit

// The storable goods behind their load state: the group bar (one line or the chosen rows of chips)
// over the group pages (each kept alive), or, while a search text is set, one page of the results
// ("noData" when none).
Rectangle {
    id: body
    objectName: "accessCoreBodyView"
    property AccessListSpuLogic logic: null
    readonly property bool _searching: logic !== null && logic.searchText !== ""
    color: Theme.surfacePage

    NetStateView {
        objectName: "accessCoreBodyState"
        anchors.fill: parent
        tag: "AccessListSpuLogic"
        onRefresh: if (body.logic) body.logic.retry()

        Item {
            anchors.fill: parent
            // The group bar of the chosen rows, made again whenever the chips are rebuilt.
            Loader {
                id: chips
                objectName: "accessGroupBar"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
                height: item ? item.implicitHeight : 0
                visible: !body._searching
                readonly property bool single: body.logic === null || body.logic.labelLine === 1
                readonly property bool key: body.logic !== null && body.logic.rebuildToggle
                onKeyChanged: reload()
                onSingleChanged: reload()
                function reload() {
                    sourceComponent = undefined
                    sourceComponent = single ? singleBar : multiBar
                }
                Component.onCompleted: reload()
            }
            Component {
                id: singleBar
                AccessSingleLabel { catalogue: body.logic }
            }
            Component {
                id: multiBar
                AccessMultilineLabel { catalogue: body.logic }
            }
            StackLayout {
                id: pages
                anchors { left: parent.left; right: parent.right; top: chips.bottom; bottom: parent.bottom
                          topMargin: ScreenScale.w(8) }
                visible: !body._searching
                currentIndex: body.logic ? body.logic.currentIndex : 0
                Repeater {
                    model: body.logic ? body.logic.tabs.length : 0
                    delegate: AccessCoreSpuPage {
                        required property int index
                        logic: body.logic
                        pageIndex: index
                    }
                }
            }
            AccessCoreSpuPage {
                objectName: "accessSearchPage"
                anchors { fill: parent; topMargin: ScreenScale.w(12) }
                visible: body._searching
                logic: body.logic
                pageIndex: -1
            }
        }
    }
}
