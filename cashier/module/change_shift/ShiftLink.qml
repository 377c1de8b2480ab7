import QtQuick
import Cashier.Kit

// A blue link of the shift history's last column.
Text {
    id: link
    signal tapped()
    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(12)
    color: Theme.brandBlue
    TapHandler { onTapped: link.tapped() }
}
