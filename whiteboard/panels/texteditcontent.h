#pragma once

#include <QMimeData>
#include <QTextEdit>

namespace KX {

// The text editor's typing area. Shift+Return and the keypad's Enter finish the edit; every other
// key ends highlighter mode once handled; pastes and drops go to the dialog, which cleans them.
class TextEditContent : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEditContent(QWidget* parent = nullptr);

    void loadHtml(const QString& html);
    // Every paste and drop ends here; the dialog cleans and inserts it.
    void insertFromMimeData(const QMimeData* data) override;

signals:
    void accepted();
    void highlighting(bool on);
    void SignalInsertFromMimeData(const QMimeData* data);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace KX
