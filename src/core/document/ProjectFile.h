#pragma once
// The document file as bytes in memory: the file tag, the project header,
// the input unit system, the reduction formula and the pages, then what the
// project carries beyond them in an extension block (see ProjectExtras). No
// document object and no disk: the document chooses the file and swaps the
// result in.

#include <string>
#include <string_view>

#include "core/document/ProjectExtras.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/Archive.h"
#include "core/platform/FormatResult.h"

// The signature and version this program writes; its last four characters
// are the newest version it reads.
inline constexpr char kFileTag[] = "Zilvan 1.03";

// The part of a file tag before its first blank; g_strFileVersion gets the
// part after it (the whole tag when there is no blank after the start).
std::string SplitFileTag(std::string_view strTag);

// A project as a document file holds it.
struct CProjectFile {
    bool m_bTagAccepted = false;  // the tag was read and accepted (the rest may still break)
    bool m_bHasHeader = false;    // files before 1.01 carry no header texts
    std::string m_strBuilding;
    std::string m_strDate;
    std::string m_strComment;
    int m_bSIUnit = 0;        // the unit of every stress and force of the pages
    CZilvanCnt m_cnt;         // the formula and the pages; no tables
    CProjectExtras m_extras;  // the extension block's records
    // Why the extension block could not be read (the pages read all the
    // same, and the extras hold nothing); empty when it was read or there is none.
    std::string m_strExtrasFailure;
};

// Reads a whole document file; sets g_strFileVersion from its tag. Refused
// ("Zilvanのデータではありません。", or too new) before anything else is
// read; broken ("予期しないﾌｧｲﾙ形式です。") when it ends early or holds what
// no file of the program holds. After the last page only an extension block
// is read; a damaged one never fails the read (see m_strExtrasFailure), and
// other bytes there are ignored.
// passed, if given, is told which bytes it has read past (see CArchive).
CFormatResult ReadProjectFile(std::string_view bytes, CProjectFile& project, CArchive::CPassed passed = nullptr);

// The bytes of a document file, always of the newest format; the extension
// block only when the extras hold anything, so that a project with nothing
// to carry is written exactly as the format has always been.
CFormatResult ProjectFileBytes(std::string_view strBuilding, std::string_view strDate, std::string_view strComment,
                               int bSIUnit, const CZilvanCnt& cnt, std::string& bytes,
                               const CProjectExtras& extras = {});
