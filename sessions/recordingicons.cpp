/*
 * Fetches pictures by path and stores a button's path beside its icon; a null button is ignored
 * when setting and reads back as an empty path.
 */
#include "sessions/recordingicons.h"

#include "core/desktop/pictures.h"

#include <QAbstractButton>

QIcon RecordingIcon(const QString& path)
{
    return KX::Picture(path);
}

void SetRecordingIcon(QAbstractButton* button, const QString& path)
{
    if (!button)
        return;
    button->setIcon(RecordingIcon(path));
    button->setProperty(kIconPathProperty, path);
}

QString RecordingIconPath(const QAbstractButton* button)
{
    return button ? button->property(kIconPathProperty).toString() : QString();
}
