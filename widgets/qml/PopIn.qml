import QtQuick

// Lets a result or a win spring up from a point each time that it is restarted. Use it on `scale`.
NumberAnimation {
    running: false
    from: 0.2
    to: 1
    duration: 400
    easing.type: Easing.OutBack
}
