#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <array>

// One edition of the service: its names, its web host and its feature switches (by position).
struct CSkinInfo
{
    enum Flag {
        hostButton = 0,
        guestJoin = 1,
        guestShortcuts = 2,
        textChat = 3,
        reserved4 = 4,
        reserved5 = 5,
        reserved6 = 6,
        reserved7 = 7,
        inviteOthers = 8,
        whiteboardAlways1 = 9,
        whiteboardAlways2 = 10,
        FlagCount = 11
    };

    QString product;
    QString displayName;
    QString webHost;
    std::array<bool, FlagCount> flags{};
};

// The edition table and the edition in force. One per process, created by start-up. Edition keys
// are compared in one form only, lower case without surrounding blanks (NormalizedKey): the
// stored keys are read in that form, so "WRF" written by anyone is the edition "wrf" everywhere.
class Skin : public QObject
{
    Q_OBJECT

public:
    // The editions' web hosts; deployment values.
    static const char* const kMakerWebHost;
    static const char* const kSchoolWebHost;
    static const char* const kPartnerWebHost;

    Skin();
    ~Skin() override;

    static Skin* Instance();

    void SelectSkin(const QString& key);
    // The key that ought to be in force: the signed-in account's, else the installation's.
    static QString CurrentSkinKey();
    static QString AccountSkinKey();
    static QString FileSkinKey();
    static QString NormalizedKey(const QString& key);
    // True when `key` names the edition `edition` (given in lower case).
    static bool IsEdition(const QString& key, const QString& edition);

    QString SkinDisplayName(const QString& key) const;
    static bool IsHost();
    static QString HostGuestLabel();
    static QString AccountHostGuestLabel();

    QString CurrentKey() const { return m_currentKey; }
    bool Flag(int position) const { return position >= 0 && position < CSkinInfo::FlagCount && m_info.flags[position]; }
    const CSkinInfo& Current() const { return m_info; }
    // Either whiteboard switch makes the shared whiteboard available.
    bool WhiteboardAlways() const { return Flag(CSkinInfo::whiteboardAlways1) || Flag(CSkinInfo::whiteboardAlways2); }

signals:
    void SignalNewSkin();

private:
    QMap<QString, CSkinInfo> m_table;
    CSkinInfo m_info;
    QString m_currentKey;
    bool m_selected = false;
};
