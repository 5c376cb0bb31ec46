#pragma once

#include "tests/support/boxanswerer.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/image.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"

#include <QInputDialog>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace KxTest {

// Answers the message boxes of one operation in turn, each with the next button, and keeps
// "title: text" of each.
inline void answerBoxes(QList<QMessageBox::StandardButton> buttons, QStringList* seen)
{
    auto queue = std::make_shared<QList<QMessageBox::StandardButton>>(std::move(buttons));
    auto last = std::make_shared<QPointer<QMessageBox>>();
    pollWhileTestRuns([queue, last, seen] {
        const auto entries = dialogParentEntries();
        auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data());
        if (!box || !box->isVisible() || box == last->data())
            return false;
        *last = box;
        if (seen)
            *seen << box->windowTitle() + QStringLiteral(": ") + box->text();
        box->button(queue->takeFirst())->click();
        return queue->isEmpty();
    });
}

// Types `text` into the next text prompt and accepts it.
inline void answerPrompt(const QString& text)
{
    pollWhileTestRuns([text] {
        const auto entries = dialogParentEntries();
        auto* prompt = entries.isEmpty() ? nullptr : qobject_cast<QInputDialog*>(entries.last().object.data());
        if (!prompt || !prompt->isVisible())
            return false;
        prompt->setTextValue(text);
        prompt->accept();
        return true;
    });
}

// The file dialogs of the window, answered from a queue; every request is kept.
struct FileDialogs
{
    QList<KX::SharedWhiteBoard::FileChoice> answers;
    QList<KX::SharedWhiteBoard::FileRequest> requests;

    FileDialogs()
    {
        KX::SharedWhiteBoard::fileDialogRunner() = [this](QWidget*, const KX::SharedWhiteBoard::FileRequest& request) {
            requests << request;
            return answers.isEmpty() ? KX::SharedWhiteBoard::FileChoice() : answers.takeFirst();
        };
    }
    ~FileDialogs() { KX::SharedWhiteBoard::fileDialogRunner() = nullptr; }
    void choose(const QString& path, const QString& filter = QStringLiteral("Kestrix files (*.kxd)"))
    {
        answers << KX::SharedWhiteBoard::FileChoice{path, filter};
    }
};

inline QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

inline KX::Ellipse* drawEllipse(KX::Document* slide, const QRectF& rect)
{
    KX::Ellipse* shape = slide->createEllipse(rect, QBrush(Qt::white), QPen(Qt::black, 2), 1.0);
    new KX::AddShapeCommand(slide, shape, true);
    return shape;
}

// What a slide shows and where its history stands.
inline QVariantMap describe(KX::GraphicsScene* slide)
{
    QVariantMap out;
    for (QGraphicsItem* g : slide->items())
        if (KX::Item* item = slide->toItem(g))
            out.insert(QString::number(item->itemId), item->toMap());
    out.insert(QStringLiteral("index"), slide->getUndoStack()->index());
    out.insert(QStringLiteral("count"), slide->getUndoStack()->count());
    out.insert(QStringLiteral("rect"), slide->sceneRect());
    return out;
}

inline QList<KX::Image*> images(KX::GraphicsScene* slide)
{
    QList<KX::Image*> found;
    for (QGraphicsItem* g : slide->items())
        if (KX::Item* item = slide->toItem(g); item && item->itemType() == KX::Item::ImageItem)
            found << static_cast<KX::Image*>(item);
    return found;
}

inline QStringList slideTitles(KX::Workbook* book)
{
    QStringList titles;
    for (int i = 0; i < book->count(); ++i)
        titles << book->tabText(i);
    return titles;
}

} // namespace KxTest
