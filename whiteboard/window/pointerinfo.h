#pragma once

#include <QPointF>
#include <QString>

namespace KX {

// One pointer of the window's pointer map, as the slides paint it and the presenter relays it.
struct PointerInfo
{
    PointerInfo() = default;
    PointerInfo(int number, const QString& idStr, const QPointF& at, const QString& owner, int workbook, int slide)
        : pointerNumber(number)
        , pointerIdStr(idStr)
        , workbookId(workbook)
        , slideId(slide)
        , position(at)
        , name(owner)
    {
    }

    // For a received pointer, its message's number byte read as signed.
    int pointerNumber = 0;
    QString pointerIdStr;
    int workbookId = 0;
    int slideId = 0;
    // Scene coordinates; (0, 0) is painted as no pointer.
    QPointF position;
    QPointF lastSentPosition;
    QString name;
    // lastSentPosition holds a real value.
    bool hasSent = false;
    // A refresh that keeps the presenter's pointers keeps this one.
    bool presenterPointer = false;
};

} // namespace KX
