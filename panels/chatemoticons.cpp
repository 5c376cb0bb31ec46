/*
 * Turns a fixed table of shortcuts into pictures in chat HTML. The table is expanded once into a
 * flat list, and an index groups positions in that list by first character, so testing one place
 * in a text compares a few candidates and not the whole table. Match finds a shortcut, ImageTag
 * writes its picture, and IsEmoticonPath answers the reverse question for markup that already
 * names a picture. The tag and that check both build paths with ResourcePath, so they agree on the
 * exact spelling. The list, index and path set are built on first use and not changed afterwards.
 */
#include "panels/chatemoticons.h"

#include "panels/chatformatter.h"

#include <QHash>
#include <QSet>

namespace {

struct Row
{
    const char* shortcuts;
    const char* toolTip;
    const char* image;
};

// Shortcuts of a row are separated by single spaces.
constexpr Row kRows[ChatEmoticons::kRowCount] = {
    {":-) :)", "Smile", "regular_smile"},
    {":-D :d", "Open-mouthed", "teeth_smile"},
    {":-O :o", "Surprised", "omg_smile"},
    {":-P :p", "Tongue out", "tongue_smile"},
    {";-) ;)", "Wink", "wink_smile"},
    {":-( :(", "Sad", "sad_smile"},
    {":-S :s", "Confused", "confused_smile"},
    {":-| :|", "Disappointed", "what_smile"},
    {":'(", "Crying", "cry_smile"},
    {":-$ :$", "Embarrassed", "red_smile"},
    {"(H) (h)", "Hot", "shades_smile"},
    {":-@ :@", "Angry", "angry_smile"},
    {"(A) (a)", "Angel", "angel_smile"},
    {"(6)", "Devil", "devil_smile"},
    {":-#", "Don't tell anyone", "47_47"},
    {"8o|", "Baring, teeth", "48_48"},
    {"8-|", "Nerd", "49_49"},
    {"^o)", "Sarcastic", "50_50"},
    {":-*", "Secret telling", "51_51"},
    {"+o(", "Sick", "52_52"},
    {":^)", "I don't know", "71_71"},
    {"*-)", "Thinking", "72_72"},
    {"<:o)", "Party", "74_74"},
    {"8-)", "Eye-rolling", "75_75"},
    {"|-)", "Sleepy", "77_77"},
    {"(C) (c)", "Coffee cup", "coffee"},
    {"(Y) (y)", "Thumbs up", "thumbs_up"},
    {"(N) (n)", "Thumbs down", "thumbs_down"},
    {"(B) (b)", "Beer mug", "beer_mug"},
    {"(D) (d)", "Martini glass", "martini"},
    {"(X) (x)", "Girl", "girl"},
    {"(Z) (z)", "Boy", "guy"},
    {"({)", "Left hug", "guy_hug"},
    {"(})", "Right hug", "girl_hug"},
    {":-[ :[", "Vampire bat", "bat"},
    {"(^)", "Birthday cake", "cake"},
    {"(L) (l)", "Red heart", "heart"},
    {"(U) (u)", "Broken heart", "broken_heart"},
    {"(K) (k)", "Red lips", "kiss"},
    {"(G) (g)", "Gift with a bow", "present"},
    {"(F) (f)", "Red rose", "rose"},
    {"(W) (w)", "Wilted rose", "wilted_rose"},
    {"(P) (p)", "Camera", "camera"},
    {"(~)", "Filmstrip", "film"},
    {"(@)", "Cat face", "cat"},
    {"(&)", "Dog face", "dog"},
    {"(T) (t)", "Telephone receiver", "phone"},
    {"(I) (i)", "Light bulb", "lightbulb"},
    {"(8)", "Note", "note"},
    {"(S)", "Sleeping half-moon", "moon"},
    {"(*)", "Star", "star"},
    {"(E) (e)", "E-mail", "envelope"},
    {"(O) (o)", "Clock", "clock"},
    {"(sn)", "Snail", "53_53"},
    {"(bah)", "Black Sheep", "70_70"},
    {"(pl)", "Plate", "55_55"},
    {"(||)", "Bowl", "56_56"},
    {"(pi)", "Pizza", "57_57"},
    {"(so)", "Soccer ball", "58_58"},
    {"(au)", "Auto", "59_59"},
    {"(ap)", "Airplane", "60_60"},
    {"(um)", "Umbrella", "61_61"},
    {"(ip)", "Island with a palm tree", "62_62"},
    {"(co)", "Computer", "63_63"},
    {"(mp)", "Mobile Phone", "64_64"},
    {"(st)", "Stormy cloud", "66_66"},
    {"(li)", "Lightning", "73_73"},
    {"(mo)", "Money", "69_69"},
};

const QString kResourceFolder = QStringLiteral(":/Images/Resources/");

// Shortcuts by their first character, longest first.
const QHash<QChar, QVector<int>>& ByFirstCharacter()
{
    // Holds positions in All(), so the two must stay in step. Length order matters when one
    // shortcut is the start of another: the longer has to be tried first or it could never match.
    // The stable sort leaves equal lengths in table order.
    static const QHash<QChar, QVector<int>> index = [] {
        QHash<QChar, QVector<int>> map;
        const QVector<ChatEmoticons::Shortcut>& all = ChatEmoticons::All();
        for (int i = 0; i < all.size(); ++i)
            map[all.at(i).text.at(0)].append(i);
        for (QVector<int>& list : map)
            std::stable_sort(list.begin(), list.end(),
                             [&all](int a, int b) { return all.at(a).text.size() > all.at(b).text.size(); });
        return map;
    }();
    return index;
}

} // namespace

const QVector<ChatEmoticons::Shortcut>& ChatEmoticons::All()
{
    static const QVector<Shortcut> all = [] {
        QVector<Shortcut> list;
        for (int row = 0; row < kRowCount; ++row) {
            const Row& r = kRows[row];
            // ":-) :)" gives two entries that share image, tooltip and row 1; rows count from 1
            // here although the array starts at 0. Skipping empty parts keeps every text
            // non-empty, which ByFirstCharacter() needs for at(0) and a scanning caller needs to
            // move forward.
            for (const QString& text : QString::fromLatin1(r.shortcuts).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                list.append({text, QString::fromLatin1(r.image), QString::fromLatin1(r.toolTip), row + 1});
        }
        return list;
    }();
    return all;
}

const ChatEmoticons::Shortcut* ChatEmoticons::Match(const QString& text, int position)
{
    if (position < 0 || position >= text.size())
        return nullptr;
    const auto it = ByFirstCharacter().constFind(text.at(position));
    if (it == ByFirstCharacter().constEnd())
        return nullptr;
    for (int i : *it) {
        const Shortcut& s = All().at(i);
        // The compared piece is cut to what is left of the text, so a shortcut running past the
        // end fails on length: ":" as the last character gives a piece of 1, which can't equal
        // ":)". The returned pointer refers to the static list and stays valid after the call.
        if (QStringRef(&text, position, qMin(s.text.size(), text.size() - position)) == s.text)
            return &s;
    }
    return nullptr;
}

QString ChatEmoticons::ResourcePath(const QString& image)
{
    return kResourceFolder + image + QStringLiteral(".png");
}

QString ChatEmoticons::ImageTag(const Shortcut& shortcut)
{
    // All three values go in with one arg() call, so a "%" in one isn't taken for a marker. The
    // table's own texts need the escaping too: "<:o)" becomes "&lt;:o)" in alt.
    return QStringLiteral("<img src=\"%1\" alt=\"%2\" title=\"%3\" />")
        .arg(ChatFormatter::EscapeHtml(ResourcePath(shortcut.image)), ChatFormatter::EscapeHtml(shortcut.text),
             ChatFormatter::EscapeHtml(shortcut.toolTip));
}

bool ChatEmoticons::IsEmoticonPath(const QString& path)
{
    // Whole paths are compared, case included, so a path with anything added before or after is
    // not found.
    static const QSet<QString> paths = [] {
        QSet<QString> set;
        for (const Row& r : kRows)
            set.insert(ResourcePath(QString::fromLatin1(r.image)));
        return set;
    }();
    return paths.contains(path);
}
