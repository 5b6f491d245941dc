#pragma once
// A list of lines for a message box that never grows past the screen: the
// first lines are kept and shown, the rest only counted ("ほか N 件").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CShortList {
public:
    // How many lines a box shows.
    static constexpr std::size_t kShown = 20;

    void Add(std::string line);
    bool IsEmpty() const { return m_lines.empty(); }

    // The heading, then one kept line a line, then "ほか N 件" for the rest.
    std::string Text(std::string_view heading) const;

private:
    std::vector<std::string> m_lines;
    std::size_t m_nMore = 0;
};
