import QtQuick
import Cashier.Kit

// The metrics of the screens' text font, in the theme's family; `size` as AppText's (a role or
// design units).
FontMetrics {
    property int size: AppText.Body

    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(size)
}
