#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

class QFrame;
class QPushButton;

// "Adding URL": the text a whiteboard link shows and the address it leads to. A warning shows while
// the address cannot be read as one; it never blocks Accept.
class DialogUrlText : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kEditMinWidth = 400;
    static constexpr int kWarningIconSize = 24;

    explicit DialogUrlText(QWidget* parent = nullptr);
    ~DialogUrlText() override;

    QString displayText() const { return m_textEdit.text(); }
    void setFields(const QString& text, const QString& url);
    // Titles the dialog for changing an existing link rather than adding one.
    void setEditing(bool editing);
    // The address as a full URL: a missing scheme becomes http ("example.com" → "http://example.com"),
    // a scheme in capitals is read as the same scheme. Empty when nothing was typed.
    QString url() const;
    // True while the address on screen shows the warning.
    bool isWarningShown() const { return !m_warningLabel.isHidden(); }

    QLineEdit* textEdit() { return &m_textEdit; }
    QLineEdit* urlEdit() { return &m_urlEdit; }
    QPushButton* acceptButton() const { return m_acceptButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // Whether `text` reads as an address a link can lead to: a web address with a host, or mail.
    static bool looksLikeUrl(const QString& text);

public slots:
    void slotUrlTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel m_textLabel;
    QLabel m_urlLabel;
    QLabel m_warningLabel;
    QLabel m_warningIcon;
    QLineEdit m_textEdit;
    QLineEdit m_urlEdit;
    QPushButton* m_acceptButton;
    QPushButton* m_cancelButton;
    QFrame* m_buttonFrame;
};
