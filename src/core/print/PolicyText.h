#pragma once
// The calculation policy text: the lines of the policy file of one unit
// system, then an empty line and two lines stating the project's input unit
// system and reduction-rate formula. Shown beside the sheet and printed first.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The policy file of unit system nSI (0 gravity, 1 SI), in the program directory.
std::filesystem::path PolicyFilePath(const std::filesystem::path& progDir, int nSI);

// The shown lines of a policy file's text (cp932 bytes as read): lines of at
// most 255 bytes, a longer line giving several; a line beginning with ";" is
// a comment and left out; a line that ended in a newline ends in a blank.
std::vector<std::string> PolicyFileLines(std::string_view bytes);

// The whole text: the lines of the policy file of unit system nFileSI (none
// when the file cannot be read), an empty line, "・入力単位　　" with the input
// unit system nInputSI, and "・耐力低減率　" with the formula of nRateFormula
// (0 r = min(r1, r2, r3), any other r = min(r1, r2)).
std::vector<std::string> ReadPolicyText(const std::filesystem::path& progDir, int nFileSI, int nInputSI,
                                        int nRateFormula);
