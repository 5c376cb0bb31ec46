/*
 * Adopts the host's chat recipient label, registered and shown at once.
 */
#include "qml/kxchattolabel.h"

namespace KX {

KxChatToLabel::KxChatToLabel(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::ChatToLabel, Register | NoBackground | Show);
}

} // namespace KX
