#pragma once

#include <QTextDocument>

namespace KX {

// The document behind every whiteboard text. Its html comes from peers and files, so laying it out
// reads nothing from the disk, a device or the network: a resource the text did not register
// itself (the text style sheet) resolves to nothing, an image to an empty one. Qt would otherwise
// read an <img src> or a linked style sheet from any local path, draw it into the text's rendered
// image and send that on to every participant.
class TextDocument : public QTextDocument
{
public:
    explicit TextDocument(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    bool m_logged = false;
};

} // namespace KX
