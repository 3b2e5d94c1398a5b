pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// An open calendar: month list, year stepper, weekdays and six weeks of days.
Item {
    id: sheet

    required property CalendarModel calendar
    readonly property point gridAt: calendar.grid_at
    readonly property real pitch: calendar.cellW
    readonly property real labelsTop: gridAt.y - 15
    // Most presets leave the two pickers less than a finger's height above the weekdays.
    readonly property real pickerHeight: Math.min(Theme.touch, labelsTop - monthList.y - 1)
    readonly property real slack: 5
    property bool choosingMonth: false

    Placed {
        name: "backing"
        x: sheet.gridAt.x - Theme.margin
        y: monthList.y - Theme.margin
        width: stepper.x + stepper.width + Theme.margin - x
        height: sheet.gridAt.y + 6 * sheet.pitch + Theme.margin - y
        pressable: true

        Panel {
            anchors.fill: parent
            border.color: Theme.gold
        }
    }

    // The month list takes a finger that lands just beside it, as the year's arrows do.
    MouseArea {
        anchors.fill: monthList
        anchors.margins: -sheet.slack
        onPressed: {
            sheet.choosingMonth = !sheet.choosingMonth
            monthList.model.press()
        }
    }

    Placed {
        id: monthList

        name: "monthPickerCB"
        x: sheet.calendar.month_list_at.x
        y: sheet.calendar.month_list_at.y
        width: stepper.x - x - 4
        height: sheet.pickerHeight
        pressable: true
        onDownChanged: if (down) sheet.choosingMonth = !sheet.choosingMonth

        ButtonFace {
            anchors.fill: parent
            text: sheet.calendar.months[sheet.calendar.month]
            icon: monthList.width > 120 ? "icon_down" : ""
            down: sheet.choosingMonth
            fontSize: Theme.fontSmall + 1
        }
    }

    Placed {
        id: stepper

        name: "yearPickerNS"
        x: sheet.calendar.year_stepper_at.x
        y: sheet.calendar.year_stepper_at.y
        width: 116
        height: sheet.pickerHeight
        pressable: true

        Lettering {
            anchors.centerIn: parent
            text: sheet.calendar.year
            font.bold: true
        }

        Repeater {
            model: [-1, 1]

            ButtonFace {
                id: step

                required property int modelData
                readonly property int year: sheet.calendar.year + modelData

                x: modelData < 0 ? 0 : stepper.width - width
                width: 34
                height: stepper.height
                icon: modelData < 0 ? "icon_back" : "icon_forward"
                live: year >= sheet.calendar.first_year && year <= sheet.calendar.last_year
                down: stepArea.pressed

                MouseArea {
                    id: stepArea

                    anchors.fill: parent
                    anchors.margins: -sheet.slack
                    onPressed: {
                        sheet.calendar.year = step.year
                        stepper.model.press()
                    }
                }
            }
        }
    }

    Repeater {
        model: sheet.choosingMonth ? [] : sheet.calendar.weekDays

        Lettering {
            required property int index
            required property string modelData

            x: sheet.gridAt.x + index * sheet.pitch
            y: sheet.labelsTop
            width: sheet.pitch - sheet.calendar.cellP
            text: modelData
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
            font.pixelSize: 11
        }
    }

    Grid {
        x: sheet.gridAt.x
        y: sheet.gridAt.y
        visible: !sheet.choosingMonth
        columns: 7
        spacing: sheet.calendar.cellP

        Repeater {
            model: 42

            Placed {
                id: day

                required property int index

                name: `day_${index}`
                width: sheet.pitch - sheet.calendar.cellP
                height: width
                pressable: true
                opacity: armed ? 1 : 0.5

                Plate {
                    anchors.fill: parent
                    radius: 4
                    color: Theme.ivory
                }

                Lettering {
                    anchors.centerIn: parent
                    text: (day.model as TextModel)?.text ?? ""
                    color: "black"
                    font.family: Theme.serif
                    font.pixelSize: 13
                    font.bold: true
                }
            }
        }
    }

    Grid {
        x: sheet.gridAt.x
        y: sheet.labelsTop + 3
        columns: 3
        spacing: 4

        Repeater {
            model: sheet.choosingMonth ? sheet.calendar.months : []

            ButtonFace {
                id: month

                required property int index
                required property string modelData

                width: (stepper.x + stepper.width - sheet.gridAt.x - 8) / 3
                height: Theme.touch
                text: modelData
                tone: index === sheet.calendar.month ? Theme.gold : Theme.slate
                fontSize: Theme.fontCaption + 1

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        sheet.calendar.month = month.index
                        sheet.choosingMonth = false
                    }
                }
            }
        }
    }
}
