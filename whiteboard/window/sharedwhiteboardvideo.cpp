// The window's side of video items: adding one, the presenter's video commands, and the contract
// the items send through.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/items/itemfactory.h"
#include "whiteboard/media/movie.h"

#include <QInputDialog>
#include <QUrl>

namespace KX {

namespace {
// Replayed and pasted video items come without their player toolbar; selecting one shows it.
Item* makeMovie(int itemId, ItemSlide* slide)
{
    auto* movie = new Movie(itemId, slide, QString());
    movie->setPanelVisible(false);
    return movie;
}
} // namespace

void SharedWhiteBoard::installMedia()
{
    Movie::setHost(this);
    ItemFactory::registerMaker(Item::MovieItem, &makeMovie);
}

void SharedWhiteBoard::uninstallMedia()
{
    if (Movie::host() == static_cast<MovieHost*>(this))
        Movie::setHost(nullptr);
}

std::function<bool(QWidget*, QString*)>& SharedWhiteBoard::movieUrlRunner()
{
    static std::function<bool(QWidget*, QString*)> runner = [](QWidget* parent, QString* url) {
        bool ok = false;
        *url = QInputDialog::getText(parent, tr("Enter Url"), tr("Enter Url:"), QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    return runner;
}

void SharedWhiteBoard::slotAddMovieShape()
{
    if (!currentDocument())
        return;
    QString url;
    if (!movieUrlRunner()(m_hostWidget, &url))
        return;
    m_enteredMovieUrl = url.trimmed();
    slotMovieInputDialogAccepted();
}

// The link the user entered becomes a video item on the current slide, sent to the session; an
// empty or malformed one adds nothing.
void SharedWhiteBoard::slotMovieInputDialogAccepted()
{
    const QString url = m_enteredMovieUrl;
    m_enteredMovieUrl.clear();
    Document* slide = currentDocument();
    if (!slide || url.isEmpty() || !QUrl(url, QUrl::StrictMode).isValid())
        return;
    auto* movie = new Movie(-1, slide, QString());
    // This user typed the link: it loads at once (a web link only).
    movie->allowLoading();
    movie->setUrl(url);
    new AddShapeCommand(slide, movie, true);
}

void SharedWhiteBoard::controlVideo(GraphicsScene* slide, int itemId, const QString& action, qint64 positionMs)
{
    auto* movie = slide ? dynamic_cast<Movie*>(slide->itemById(itemId)) : nullptr;
    if (!movie)
        return;
    if (action == QLatin1String("delete")) {
        // On the undo stack like any removal: undo, redo and saving still find the item.
        new RemoveShapeCommand(slide, movie, false);
        return;
    }
    if (action == QLatin1String("play"))
        movie->play();
    else if (action == QLatin1String("pause"))
        movie->pause();
    else if (action == QLatin1String("stop"))
        movie->stop();
    movie->seek(positionMs);
}

} // namespace KX
