import QtQuick
import Cashier.Kit
import Cashier.Debug

// The cached-data page: one line per stored value, read when the page is drawn.
DebugTestPage {
    id: page
    objectName: "cacheDataPage"
    title: "本地缓存数据页"

    CacheDataReader { id: reader }

    Column {
        spacing: ScreenScale.w(10)
        Repeater {
            model: reader.rows()
            delegate: AppText {
                required property var modelData
                required property int index
                objectName: "cacheDataLine" + index
                text: modelData.label + modelData.value
                size: AppText.Emphasis
                color: Theme.textPrimary
            }
        }
    }
}
