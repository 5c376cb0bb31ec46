/*
 * Puts a chat dock together for tests without the main window's form, on top of the participant
 * list from RegistryBed. Enter and SetState change the participants, Choose and Type act as the
 * user would, and Entries, Shown and Transcript read the outcome back as plain text. SetMixes
 * writes the two chat mix preferences.
 */
#pragma once

#include "panelsfixture.h"

#include "panels/chatdockwidget.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"

#include "core/services/settingsstore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PanelsTest {

// The chat dock with the widgets the main window's form hands it, over a registry with a local
// user "Me" (who brings the two channels with him).
struct ChatBed
{
    // First on purpose: members are initialised in this order, and host below takes the address of
    // a part of it. It is also destroyed last, after the widgets that use it.
    RegistryBed registry;
    QWidget main;
    ChatDockWidget* dock = new ChatDockWidget(&main);
    // Has no parent until the constructor gives it to the dock. From then on it is deleted with
    // the dock, which belongs to main.
    QWidget* content = new QWidget;
    QComboBox* targets = new QComboBox(content);
    KxTextBrowser* view = new KxTextBrowser(content);
    QLabel* prompt = new QLabel(content);
    KxTextEdit* input = new KxTextEdit(content);
    QPushButton* send = new QPushButton(QStringLiteral("Send"), content);
    QPushButton* scroll = new QPushButton(QStringLiteral("Scroll"), content);

    // Borrowed, never deleted here. It points to the other main window when the constructor is
    // given one.
    RecordingHost* host = &registry.host;

    // `mainWindow`: another main window than the registry's recording one.
    explicit ChatBed(bool withLocal = true, RecordingHost* mainWindow = nullptr)
    {
        auto* layout = new QVBoxLayout(content);
        for (QWidget* w : std::initializer_list<QWidget*>{targets, view, prompt, input, send, scroll})
            layout->addWidget(w);
        dock->setWidget(content);
        // The replacement and the registry's dock must know each other before AttachWidgets
        // receives the pair.
        if (mainWindow) {
            host = mainWindow;
            host->dock = registry.dock.get();
            registry.dock->SetMainWindow(host);
        }
        host->mainWidget = &main;
        dock->AttachWidgets(host, registry.dock.get(), targets, view, input, prompt, send, scroll);
        // Added after the widgets are attached, so the chat dock is already connected when he and
        // his channels arrive.
        if (withLocal)
            registry.dock->AddLocalParticipant(Id("F0"), Id("E0"), QStringLiteral("Me"));
        // The result is dropped, as calls made during the setup are not part of what a test
        // checks.
        registry.host.Take();
    }

    ParticipantListDockWidget& Registry() { return *registry.dock; }
    CParticipant* Named(const QString& name) const { return registry.Named(name); }
    CParticipant* Me() const { return registry.dock->LocalParticipant(); }

    CParticipant* Enter(const QString& tag, const QString& name)
    {
        // The second id is "C" and the tag's last character: "A1" gives "C1". Tags ending in the
        // same character therefore share it.
        registry.dock->SlotParticipantEnter(Id(tag), Id("C" + tag.right(1)), TerminalType::Client, name);
        return Named(name);
    }
    void SetState(CParticipant* p, EParticipantState kind, bool on = true)
    {
        registry.dock->UpdateParticipantState(p, kind, on);
    }
    void Choose(const QString& entry)
    {
        const int index = targets->findText(entry);
        // A failure here leaves only this helper; the calling test runs on and has to notice by
        // itself.
        QVERIFY2(index >= 0, qPrintable(entry));
        targets->setCurrentIndex(index);
    }
    // The entries, an unread one marked with "*".
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < targets->count(); ++i)
            entries << targets->itemText(i) + (dock->IsMarkedUnread(i) ? QStringLiteral("*") : QString());
        return entries;
    }
    void Type(const QString& text)
    {
        // Replaces the whole input and calls the slot directly, so neither key handling nor the
        // Send button is exercised.
        input->setPlainText(text);
        dock->SlotEnterPressed();
    }
    // The plain text of a record's transcript, one line per entry.
    QStringList Transcript(const QString& name) const
    {
        CParticipant* p = Named(name);
        // The marker tells an unknown name from a known participant without history, who gives an
        // empty list.
        if (!p)
            return {QStringLiteral("<no record>")};
        QTextDocument document;
        document.setHtml(p->chatHistory);
        QString text = document.toPlainText();
        // Line breaks inside a paragraph and between paragraphs both end up as newlines, so either
        // one splits entries. Blank lines are dropped.
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList Shown() const
    {
        // Treated like Transcript, so the two lists can be compared directly.
        QString text = view->toPlainText();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

inline void SetMixes(bool privateMix, bool publicMix)
{
    // Only the settings are written, and the dock is not told. The values stay until they are set
    // again.
    settingsSetValue(QStringLiteral("pref_privChatMix"), privateMix);
    settingsSetValue(QStringLiteral("pref_pubChatMix"), publicMix);
}

} // namespace PanelsTest
