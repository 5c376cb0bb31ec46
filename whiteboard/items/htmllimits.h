#pragma once

#include <QString>

namespace KX {

// The work a text's html may cause. Qt lays out nested tables in time that grows exponentially
// with their depth, deep nesting in time that grows with its square, and one long run of
// characters without a break opportunity in time that grows with its square; an html of modest
// size can so freeze the window for minutes or overflow the stack. Html from peers and files is
// measured in one pass before any of it is parsed.
class HtmlLimits
{
public:
    static constexpr int kMaxElements = 10000;
    static constexpr int kMaxNesting = 32;
    static constexpr int kMaxTableNesting = 4;
    static constexpr int kMaxTableCells = 1000;
    static constexpr int kMaxTextChars = 100000;
    // Characters between two places where a line may break (a long link still fits).
    static constexpr int kMaxWordChars = 500;

    // True when laying out `html` stays within the limits above; otherwise `why` (when given)
    // says which limit it passes.
    static bool check(const QString& html, QString* why = nullptr);
};

} // namespace KX
