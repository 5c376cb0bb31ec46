#pragma once

#include "wbtestsupport.h"

#include "core/services/dialoghelpers.h"
#include "whiteboard/document/slidemessagesink.h"
#include "whiteboard/panels/workbookhost.h"
#include "whiteboard/stream/wbnetworkimpl.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace KxTest {

// Records what workbooks and their image caches ask of the window.
class RecordingWorkbookHost : public KX::WorkbookHost
{
public:
    RecordingHost slides;
    QStringList calls;
    bool acceptImageData = true;
    // Tabs of the workbook that asked, when a remove went out.
    std::function<void()> onRemove;

    KX::WhiteboardHost* slideHost() override { return &slides; }
    QWidget* dialogParent() override { return nullptr; }
    void sendRemove(int wb, int slide) override
    {
        calls << QStringLiteral("remove %1 %2").arg(wb).arg(slide);
        if (onRemove)
            onRemove();
    }
    bool sendImageData(int wb, int imageId, const QString& format, const QByteArray&) override
    {
        calls << QStringLiteral("data %1 %2 %3").arg(wb).arg(imageId).arg(format);
        return acceptImageData;
    }
    void sendImageLink(int wb, int slide, int imageId, bool linked) override
    {
        calls << QStringLiteral("%1 %2 %3 %4").arg(linked ? "link" : "unlink").arg(wb).arg(slide).arg(imageId);
    }
    void duplicateSlide(int wb, int slide) override { calls << QStringLiteral("duplicate %1 %2").arg(wb).arg(slide); }
    void tabChanged(KX::Workbook*, KX::Document*) override {}
    void setWorkbookName() override {}
    bool saveSucceeds = true;
    QString folder;
    bool saveDocument(int wb) override
    {
        calls << QStringLiteral("save %1").arg(wb);
        return saveSucceeds;
    }
    void setWorkbookActionsEnabled(bool on) override { calls << QStringLiteral("actions %1").arg(on); }
    void uploadSlideImages(KX::Workbook*, KX::Document*) override { calls << QStringLiteral("upload"); }
    void sendCurrentSlide(int wb, int slide) override { calls << QStringLiteral("current %1 %2").arg(wb).arg(slide); }
    QString autosaveFolder() const override { return folder; }
    QString workbookTitle;
    QString currentWorkbookName() const override { return workbookTitle; }
};

// A sink that takes every message, or refuses the commands of one slide.
class CountingSink : public KX::SlideMessageSink
{
public:
    int refusedSlide = -2;
    int commands = 0;
    bool sendCommand(int, int slideId, int, int, const QVariantMap&) override
    {
        if (slideId == refusedSlide)
            return false;
        ++commands;
        return true;
    }
    bool sendImageLink(int, int, int, bool) override { return true; }
    bool sendUndoIndex(int, int, int, bool) override { return true; }
    bool sendParticipantMap(int, int, int, bool, const QVariantMap&) override { return true; }
    bool sendPointerMap(int, int, int, bool, const QVariantMap&) override { return true; }
};

// Keeps the description maps a workbook writes, as (workbook, slide, keys in written order).
class MapSink : public KX::WbNetworkImpl
{
public:
    struct Map
    {
        int workbookId, slideId;
        QVariantMap map;
    };
    QList<Map> maps;
    MapSink() : KX::WbNetworkImpl(nullptr) {}
    bool sendSlideMap(int wb, int slide, const QVariantMap& map) override
    {
        maps.append({wb, slide, map});
        return true;
    }
    bool send(const QByteArray&) override { return true; }
};

// Answers the next question the dialog helpers run; `answer` gets the dialog.
inline void answerNextDialog(std::function<void(QObject*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer]() {
        const auto entries = dialogParentEntries();
        if (entries.isEmpty() || !entries.last().object)
            return;
        timer->stop();
        timer->deleteLater();
        answer(entries.last().object.data());
    });
    timer->start();
}

inline void pressButton(QObject* dialog, QMessageBox::StandardButton button)
{
    qobject_cast<QMessageBox*>(dialog)->button(button)->click();
}

// Chooses the entry of the next popup menu that has this text; counts the menus it saw.
inline void chooseFromNextMenu(const QString& text, int* menusSeen = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text, menusSeen]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        if (menusSeen)
            ++*menusSeen;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    timer->start();
}

} // namespace KxTest
