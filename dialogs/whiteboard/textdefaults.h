#pragma once

#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QSpinBox;

// "Text Defaults": the font new whiteboard text starts with and the text editor's tab spacing. It
// shows the stored values whenever it opens and stores the new ones on OK.
class TextDefaults : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 312;
    static constexpr int kHeight = 322;
    static constexpr int kDefaultPointSize = 10;
    static constexpr int kDefaultTabSpacing = 8;
    static constexpr int kMinTabSpacing = 2;
    static constexpr int kMaxTabSpacing = 16;
    static const char* const kFontKey;
    static const char* const kTabSpacingKey;

    struct Form
    {
        QComboBox* cbFontFamily = nullptr;
        QComboBox* cbFontSize = nullptr;
        QCheckBox* chkBold = nullptr;
        QCheckBox* chkItalic = nullptr;
        QCheckBox* chkUnderline = nullptr;
        QCheckBox* chkStrikethrough = nullptr;
        QSpinBox* sbTabSpacing = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };

    explicit TextDefaults(QWidget* parent = nullptr);

    QFont selectedFont() const;
    int tabSpacing() const;
    const Form& form() const { return m_form; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void load();
    // Makes `text` the current item of `combo`, adding it where the list lacks it.
    static void choose(QComboBox* combo, const QString& text);

    Form m_form;
};
