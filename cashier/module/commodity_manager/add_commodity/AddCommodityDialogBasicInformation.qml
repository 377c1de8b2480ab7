import QtQuick
import Cashier.Kit

// The goods editor's basic information: name and classification, weighed switch and unit.
Column {
    id: basic
    property QtObject logic: null
    property string groupName: ""
    property string groupId: ""
    property string isGroup: ""

    width: parent ? parent.width : 0

    // A new goods opened from a classification starts in it.
    Component.onCompleted: {
        if (basic.logic && basic.isGroup === Flags.yes)
            basic.logic.setGroupId(basic.groupId, basic.groupName)
    }

    // nameAndGroup
    AddCommodityItem {
        leftChild: EditorCell {
            logic: basic.logic
            refreshKey: "name"
            labelKey: "commodity_commodityName"
            required: true
            EditorInput {
                objectName: "nameInput"
                anchors.fill: parent
                logic: basic.logic
                controller: basic.logic ? basic.logic.nameController : null
                focusNode: basic.logic ? basic.logic.nameFocusNode : null
                hintKey: "commodity_inputCommodityName"
                onEdited: (text) => basic.logic.setName(text)
            }
        }
        rightChild: EditorChooser {
            objectName: "groupChooser"
            logic: basic.logic
            refreshKey: "groupId"
            labelKey: "commodity_commodityClassification"
            required: true
            shown: { revision; const v = basic.logic ? basic.logic.field("groupName") : undefined; return v === undefined ? "" : v }
            onTapped: basic.logic.openChooser("groupType")
        }
    }
    // spuTypeAndUnit
    AddCommodityItem {
        leftChild: EditorSwitch {
            objectName: "weighedSwitch"
            logic: basic.logic
            refreshKey: "spuType"
            labelKey: "commodity_orWeightCommodity"
            field: "spuType"
            onCode: 2
            offCode: 0
            onChanged: (code) => basic.logic.setSpuType(code)
        }
        rightChild: EditorChooser {
            objectName: "unitChooser"
            logic: basic.logic
            refreshKey: "goodsUnitId"
            labelKey: "unitName"
            required: true
            shown: { revision; const v = basic.logic ? basic.logic.field("goodsUnitName") : undefined; return v === undefined ? "" : v }
            onTapped: basic.logic.openChooser("unitType")
        }
    }
}
