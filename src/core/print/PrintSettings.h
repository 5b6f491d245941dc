#pragma once
// The print settings: what prints, how the sheets sit on the paper, the page
// numbers and the output unit system, kept in section "Print" of the settings.
// The default values below are those of an empty settings store.

#include <optional>
#include <string>
#include <string_view>

#include "core/platform/ProfileStore.h"
#include "core/print/PageFormat.h"

struct CPrintSettings {
    int m_bIsDescript = 1;                            // print the calculation policy
    int m_bIsWarning = 1;                             // print the errors and warnings
    int m_bIsPageNo = 1;                              // print page numbers
    int m_nOutputColm = 3;                            // sheets side by side on one paper
    int m_nOutputRow = 1;                             // sheets one below the other
    int m_nLineMax = 60;                              // lines per paper of text output
    int m_nTopWhite = 15;                             // top margin, mm
    int m_nLeftWhite = 15;                            // left margin, mm
    std::string m_strPageFormat{kDefaultPageFormat};  // page number text, %d the number
    int m_nPageNo = 1;                                // number of the first printed page
    int m_nPagePosX = 0;                              // horizontal position of the page number, mm
    int m_nPagePosY = 10;                             // vertical position of the page number, mm
    int m_nPageTB = 1;                                // page number at the top (0) or bottom (1)
    int m_nPageLCR = 1;                               // page number left (0), centre (1) or right (2)
    int m_nOutputUnits = 1;                           // unit system of printed output: 0 gravity, 1 SI
    int m_bIsHeader = 0;                              // the building name and the date above every paper's first line
    int m_bIsSummary = 0;                             // a table of every wall after the sheets
    int m_bIsDetail = 0;                              // the calculation's working values under every sheet

    bool operator==(const CPrintSettings&) const = default;

    // The section of the settings.
    static constexpr std::string_view kSection = "Print";
    static constexpr std::string_view kPageFormatKey = "PageFormat";

    // The ranges of the print page setup.
    static constexpr int kMinSheets = 1;  // across and down
    static constexpr int kMaxSheets = 10;
    static constexpr int kMinLines = 5;
    static constexpr int kMaxLines = 999;
    static constexpr int kMaxMillimetres = 999;  // margins and positions, either sign

    // Every field from its key; a missing key gives the default above. A
    // profile edited by hand is brought within the page setup's ranges:
    // flags and the top/bottom choice become 0 or 1, any output unit other
    // than 0 is SI, a horizontal place other than left or centre is right,
    // and a refused page format gives the default one.
    void ReadProfile(const CProfileStore& profile);
    // Every key, changed or not.
    void WriteProfile(CProfileStore& profile) const;

    // The kind of value a key of section "Print" holds; none for a key of
    // no setting.
    static std::optional<ProfileKind> KeyKind(std::string_view key);

private:
    void ClampToRanges();
};
