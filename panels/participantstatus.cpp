// Status texts of peers and caller-id details of telephone callers.
#include "panels/participantlistdockwidget.h"

#include "panels/kxlistmodel.h"

#include "core/services/textutils.h"

using namespace KX;

namespace {

using K = EParticipantState;

// What a peer's status text may say about itself, in the order it is applied. Rights (presenter,
// moderator, control, host, support granted, the "can" kinds, recorder) come only from the
// engine's grants and the server's records, never from the peer's own word.
const K kSelfDescribed[] = {K::dataConnected, K::onVoice, K::muted, K::handRaised, K::handAccepted, K::support};

} // namespace

HRESULT ParticipantListDockWidget::SetParticipantStatus(const QString& callGuid, const QString& status)
{
    const BusyScope busy(this);
    CParticipant* p = nullptr;
    const HRESULT found = FindParticipantByCall(callGuid, &p);
    if (Failed(found))
        return found;
    for (K kind : kSelfDescribed) {
        const int position = int(kind);
        if (status.size() > position)
            UpdateParticipantState(p, kind, status.at(position) == QLatin1Char('1'));
    }
    return S_OK;
}

HRESULT ParticipantListDockWidget::SlotParticipantStatus(const QString& callGuid, const QString& status)
{
    return SetParticipantStatus(callGuid, status);
}

QString ParticipantListDockWidget::CallerIdText(const CFour11& d, const QString& separator, const QString& newline)
{
    struct Line
    {
        const char* label;
        const QString& value;
        bool quoted;
    };
    const Line lines[] = {
        {"caller-id", d.id, true},      {"caller-name", d.cnam, true},  {"number", d.number, true},
        {"company", d.company, true},   {"first name", d.firstName, true}, {"last name", d.lastName, true},
        {"type", d.type, true},         {"city", d.city, false},        {"state", d.state, false},
        {"zip", d.zip, false},          {"country", d.country, false},  {"show", d.show, true},
    };
    QStringList text;
    for (const Line& line : lines) {
        if (line.value.isEmpty())
            continue;
        const QString value = line.quoted ? QLatin1Char('\'') + line.value + QLatin1Char('\'') : line.value;
        text.append(QLatin1String(line.label) + separator + value);
    }
    return text.join(newline);
}

HRESULT ParticipantListDockWidget::SlotXpsFour11(bool success, const QString& key, const CFour11& details)
{
    const BusyScope busy(this);
    CParticipant* p = nullptr;
    const HRESULT found = FindParticipantByChannel(key, &p);
    if (Failed(found) || !success)
        return found;
    p->callerDetails = details;
    if (p->dataConnected && !p->displayName.isEmpty())
        return S_OK;

    QString name = details.cnam;
    if (name.isEmpty()) {
        name = details.firstName;
        if (!details.lastName.isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + details.lastName;
    }
    HRESULT result = S_OK;
    if (!name.isEmpty()) {
        if (!details.number.isEmpty())
            name += QStringLiteral(" (") + details.number + QLatin1Char(')');
        else if (!details.company.isEmpty())
            name += QLatin1Char(' ') + tr("at") + QLatin1Char(' ') + details.company;
        else if (!details.country.isEmpty())
            name += QLatin1Char(' ') + tr("in") + QLatin1Char(' ') + details.country;
        result = RenameParticipant(p, name);
    }
    QModelIndex index;
    const QString tip = CallerIdText(details, QStringLiteral(":"), QStringLiteral("\n"));
    if (!tip.isEmpty() && FindParticipantRow(p, ColumnName, &index))
        m_model->setData(index, plainToolTip(tip), Qt::ToolTipRole); // the directory's words, as written
    return result;
}
