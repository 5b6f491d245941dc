#pragma once
// The one document of a program run: the project container, the project
// header, the current page, the sheet shown for it, the message and policy
// lines, and the print font and settings. It is created at start-up and kept
// to the end; new and open only replace the project inside it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/MessageLines.h"
#include "core/document/CarriedMaterials.h"
#include "core/document/DocHost.h"
#include "core/document/ProgramFiles.h"
#include "core/document/ProjectFile.h"
#include "core/document/UndoHistory.h"
#include "core/document/WallImport.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/FileStamp.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"
#include "core/sheet/CellInput.h"
#include "core/sheet/Sheet.h"

class CProfileStore;

// The unit system of the policy lines: the screen's (the input unit system),
// or that of printing (the output unit system of the print settings).
enum EPolicyUnits { kScreen, kPrint };

// A table was changed by its editor and not yet written to its file.
extern int g_bConcModified;
extern int g_bBarRawModified;
extern int g_bBarModified;

class CZilvanDoc {
public:
    // Start-up: reads the default file, the tables of its unit system, the
    // bar shapes, the policy text and the print font and settings, from the
    // files beside the program (a program directory, or that and a user
    // folder for the files written). pProfile keeps the print font and
    // settings (read now, written at destruction); without one they live in
    // memory only. pFonts tells whether the print font can be made.
    explicit CZilvanDoc(CProgramFiles files, CProfileStore* pProfile = nullptr, const CFontSource* pFonts = nullptr);
    // Program end: writes the changed tables and bar shapes and the profile.
    ~CZilvanDoc();
    CZilvanDoc(const CZilvanDoc&) = delete;
    CZilvanDoc& operator=(const CZilvanDoc&) = delete;

    // The window the document reports to; none: nothing is shown and every
    // question is answered Cancel.
    void SetHost(CDocHost* pHost);

    // ---- the project and its file ----

    // A new project with one default page; the tables, the unit system and
    // the print settings stay.
    bool OnNewDocument();
    // Opens a document file. A file refused, not found or too large for the
    // memory, or a table of its unit system that cannot be read or a changed
    // table that cannot be written first, leaves the project, the unit
    // system and the tables as they were; a file that fails to read after
    // its tag was accepted leaves a new project as by OnNewDocument. The
    // user is told why in every case.
    bool OnOpenDocument(const std::filesystem::path& path);
    // The same from the bytes of a document file, which then carries the
    // path name given (none: a new, untitled project) and is modified
    // (bModified) or not.
    bool OpenDocumentBytes(std::string_view bytes, const std::filesystem::path& pathName, bool bModified);
    // Saves to path through a temporary file beside it, so a failed save
    // leaves the old file untouched; then writes the default file. A save
    // over the project's own file (under any name) when another program
    // changed or replaced it since this one read or saved it asks first
    // ("%s は他で変更されています。上書きしますか？"); いいえ writes nothing
    // and returns false, so that the user may save under another name.
    bool OnSaveDocument(const std::filesystem::path& path);
    // The document file of the project as it stands (no cell editing ended).
    CFormatResult DocumentBytes(std::string& bytes) const;

    // What the open of the project made of the material records its file
    // carries: the names it serves from them, those it refused, and those
    // whose table records differ. Empty for a new project.
    const CCarriedOutcome& GetCarriedOutcome() const { return m_carriedOutcome; }

    const std::filesystem::path& GetPathName() const { return m_strPathName; }
    // The file name of the document, or "無題" for a new one.
    std::string GetTitle() const;
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true)
    {
        m_bModified = bModified;
        ++m_nChanges;
    }
    // A count that grows whenever the project may have changed (every
    // setting of the modified flag, every new, open and save): a copy taken
    // at one count is the project for as long as the count stays.
    std::uint64_t GetChangeCount() const { return m_nChanges; }

    // ---- the files beside the program ----

    // A file beside the program, to read or to write (see CProgramFiles).
    std::filesystem::path ProgFileForReading(std::string_view name) const { return m_files.ForReading(name); }
    std::filesystem::path ProgFileForWriting(std::string_view name) const { return m_files.ForWriting(name); }
    // The default file: the unit system (and formula) of the last saved document.
    void ReadDefaults();
    void WriteDefaults();
    // The concrete and bar material tables of the unit system in force, as
    // the program starts: a missing file gives an empty list, a broken one
    // the records before the break.
    void LoadTables();
    // Reads the concrete and bar material tables of unit system nSI into the
    // lists given (emptied first; a missing file leaves its list empty). The
    // message naming the file that could not be read completely, or empty.
    std::string ReadUnitTables(int nSI, CConcreteList& concrete, CBarRawList& barRaw);
    // Writes the tables whose modified flag is set; a file that cannot be
    // written keeps its flag for the next try. A file that another program
    // changed since this one read it is written over only when the user says
    // so; otherwise it stays, and the edits live in this run only.
    void SaveTables();
    // The bar shapes: at start-up (the built-in D10 and D13 when the file is
    // missing), and at program end when changed.
    void LoadBarShapes();
    void SaveBarShapes();

    // ---- derived texts ----

    // The current page's sheet (none: an empty sheet); its output units are
    // those of the print settings.
    void BuildSheet(ESheetLabels eLabels, ESheetUnits eUnits);
    // The policy lines, for the screen or for printing.
    void LoadPolicyText(EPolicyUnits eUnits);
    // The policy lines in unit system nSI (0 gravity, 1 SI), for the
    // project's input unit system and reduction formula.
    std::vector<std::string> MakePolicyText(int nSI) const;
    // The message lines of every page.
    void UpdateMessageText();
    // Appends the page's message lines; true when it has any.
    bool AppendPageMessages(const CZilvan& page);

    // ---- pages ----

    // A new page after the current one (at the tail when there is none),
    // taking over the shared inputs of the current page; it becomes current.
    // Not a change of the history (new documents use it).
    void InsertPage();
    CZilvan* GetCurrentPage() const { return m_bCurrent ? m_pCnt->m_listPage.GetAtIndex(m_nCurrent) : nullptr; }
    // 0-based; -1 after the last page was deleted, 0 in an empty project.
    int GetCurrentIndex() const { return m_nCurrent; }
    int GetPageCount() const { return static_cast<int>(m_pCnt->m_listPage.GetCount()); }
    // "%d/%d": the current page (0 when there is none) over the page count.
    std::string PageIndicatorText() const;
    void ShowPageIndicator();
    // Rebuilds the sheet, shows the indicator and repaints the views.
    void ShowCurrentPage();
    // The index of the first page whose mark is mark, or -1.
    int FindPage(std::string_view mark) const;
    // Makes the page at nIndex current without showing it; false (and no
    // change) when there is no such page.
    bool SetCurrentPage(int nIndex);

    // The sheet's cells point into the current page, so no page may leave
    // the project while they exist: the two ways pages leave clear them
    // first. The sheet is built again when a page is shown.
    // The pages of the project become those of pages (which is left empty),
    // in order; the first is current (none when there are none).
    void ReplacePages(CPageList&& pages);
    // Takes the page at nIndex (which must exist) out of the project and
    // hands it over; the caller makes a page current afterwards.
    std::unique_ptr<CZilvan> DetachPage(int nIndex);

    // Enabling rules of the page commands.
    bool CanGoFirst() const;     // also previous
    bool CanGoLast() const;      // also next
    bool CanJump() const;        // also calculate all pages
    bool CanDeletePage() const;  // also calculate this page

    // The page commands; each shows the page that is current afterwards.
    void OnPageFirst();
    void OnPagePrev();
    void OnPageNext();
    void OnPageLast();
    // A page of the message window's jump: nothing when there is none.
    void OnJumpPage(int nIndex);
    void OnPageInsert();
    // A copy of the current page, inputs and results, after it; it becomes current.
    void OnPageCopy();
    // Asks first; true when the page was deleted.
    bool OnPageDelete();
    // Calculates the current page (every page); the message lines hold the
    // messages of the pages calculated. True when there are any: the view
    // then shows the message window, otherwise closes it.
    bool OnCalcPage();
    bool OnCalcAll();
    // Whether a page's inputs changed since this run last calculated it.
    bool HasUncalculatedPages() const;
    // Every page's results may be stale (a rule or a table they use changed).
    void MarkAllUncalculated();
    // A table changed: every page is uncalculated, and stays so when undo or
    // redo brings back a page or results of before the change.
    void OnTableChanged();
    // The jump dialog's arrows: the page at nIndex trades places with the
    // one before (nDelta -1) or after (+1) it and becomes current; the
    // document is modified. False (and no change) when there is no page on
    // that side. The view shows the current page when the dialog ends.
    bool MovePage(int nIndex, int nDelta);

    // ---- changes of the project: the undo history ----

    // Makes the change and keeps it in the history under the name the undo
    // and redo prompts show; sets the modified flag. False when it could not
    // be made: nothing changed, nothing is kept.
    bool Execute(std::unique_ptr<CEditCommand> pCommand, std::string strName = {});
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // Takes back the newest change (makes again the last one undone) and
    // shows the page that was current then. The document is modified unless
    // it is back where it was last saved. False when there was none.
    bool OnEditUndo();
    bool OnEditRedo();
    const CUndoHistory& GetHistory() const { return m_history; }
    // The name of the change the next undo takes back (redo makes again);
    // empty when there is none.
    std::string GetUndoName() const;
    std::string GetRedoName() const;

    // A value an editor read for a cell of the current page's sheet. A
    // value the cell holds already only sets the modified flag.
    void StoreCellValue(const CSheetCell& cell, const CCellInput& value);
    // The wall reinforcement dialog's OK: the four fields of the current
    // page, and the written form rebuilt. Equal values only set the flag.
    void StoreWallBar(const CWallBarInput& bars);
    // A list edit of a name cell: every name chosen on the way shows in the
    // page at once (ChooseCellName), and the end of the edit (EndCellChoice)
    // keeps one change from the name the list opened with to the last one
    // chosen (bKeep), or puts the name it opened with back and keeps nothing.
    void ChooseCellName(const CSheetCell& cell, const std::string& strName);
    void EndCellChoice(const CSheetCell& cell, const std::string& strOpened, bool bKeep);

    // The current page by its index, for changes that come back to it.
    CPagePlace GetCurrentPlace() const { return {m_nCurrent, m_bCurrent}; }
    void RestoreCurrentPlace(const CPagePlace& place);

    // ---- printing ----

    // While a print job or preview holds the current page and the sheet for
    // its own build. Nothing may save the document or act on its pages then.
    bool IsPrinting() const { return m_nPrintJobs > 0; }
    void BeginPrinting() { ++m_nPrintJobs; }
    void EndPrinting() { --m_nPrintJobs; }
    // The print font dialog's OK: the font of the printed papers and of the
    // policy text on screen, which the views show at once.
    void SetPrintFont(const CPrintFont& font);

    // ---- settings commands ----

    // The settings dialogs' OK. Texts or a formula equal to those in force
    // only set the modified flag (the formula also rebuilds the sheet).
    void ApplyBuildingName(std::string strBuilding, std::string strDate, std::string strComment);
    void ApplyRateFormula(int nRateFormula);
    // The input unit switches, as changes of the history, done whole or not
    // at all: false when a changed table could not be written first or a
    // table of the new system could not be read (the user is told which, and
    // "ｺﾏﾝﾄﾞの実行に失敗しました。"); the unit system and the tables then stay
    // as they were. After a switch every page's results and messages are
    // cleared (they were in the other units); the inputs stay.
    bool SwitchToSI();
    bool SwitchToGravity();
    // The switch itself, which the history's change calls.
    bool SwitchUnits(int nSI);
    // The unit conversion command after its dialog ended with OK; with
    // bSwitchToSI the switch to SI units follows, the two one change of the
    // history, made whole or not at all.
    void ApplyUnitConversion(double dFactor, bool bRename, bool bSwitchToSI = false);
    // The accepted rows of a CSV import read against this project (and not
    // changed since), as one change of the history; then shows the current
    // page. False when they change nothing: nothing is kept.
    bool ApplyWallImport(CWallImport&& import);

    // ---- fields ----

    std::string m_strBuilding;
    std::string m_strDate;
    std::string m_strComment;
    std::unique_ptr<CZilvanCnt> m_pCnt;
    std::vector<std::string> m_arrPolicyText;
    CMessageLines m_arrMessageText;
    CSheet m_sheet;         // the cells of the current page
    CProgramFiles m_files;  // the program directory, and the user's folder
    CPrintFont m_lfPrint;
    CPrintSettings m_printSettings;  // m_nOutputUnits among them

private:
    // The one place the current page changes: the page at nIndex, or none
    // (bPage false; the index stays all the same).
    void SetCurrent(bool bPage, int nIndex);
    // The first page current, none in an empty project.
    void ResetCurrentPage();
    void ResetToNew();
    // After an open: the carried materials in place, the pages whose
    // digests changed marked, the records of unknown types kept.
    void TakeExtras(CProjectExtras& extras, int bSIUnit);
    // Opens the project that read reads (see OnOpenDocument).
    // stamp is that of the file read, when there is one.
    bool OpenProject(const std::function<CFormatResult(CProjectFile&)>& read, const std::filesystem::path& pathName,
                     bool bModified, const CFileStamp& stamp);
    // Writes the changed tables, then puts the tables of unit system nSI in
    // place and makes it the one in force; "" or, when nothing changed, the
    // message naming the file that failed.
    std::string SwitchTables(int nSI);
    // Makes the page at nIndex current and shows it; nothing when there is none.
    void ShowPage(int nIndex);
    std::unique_ptr<CZilvan> MakeNewPage() const;
    bool SwitchUnitsStep(int nSI);
    // After undo or redo of the command: the page current then, the
    // modified flag, the view.
    void ShowStep(const CEditCommand& command, const CPagePlace& place);
    // A table file read or written, with its stamp remembered (see SaveTables);
    // reading gives what ReadTableFile gives.
    template <class T>
    std::optional<CFormatResult> ReadTable(std::string_view name, CObjList<T>& list);
    template <class T>
    void WriteTable(std::string_view name, const CObjList<T>& list, int& bModified);

    // Each table file as this program last read or wrote it, by name.
    struct CTableStamp {
        std::filesystem::path m_path;
        CFileStamp m_stamp;
    };
    std::map<std::string, CTableStamp, std::less<>> m_tableStamps;

    CDocHost* m_pHost;
    CProfileStore* m_pProfile;
    std::unique_ptr<CProfileStore> m_pOwnProfile;  // when none was given
    std::filesystem::path m_strPathName;
    CFileStamp m_fileStamp;  // of m_strPathName as this program read or wrote it
    bool m_bModified = false;
    std::uint64_t m_nChanges = 0;
    bool m_bCurrent = false;  // there is a current page: the one at m_nCurrent
    int m_nCurrent = 0;
    int m_nPrintJobs = 0;
    CUndoHistory m_history;
    int m_nTableChanges = 0;  // OnTableChanged so far, in this run
    CCarriedOutcome m_carriedOutcome;
    CExtRecords m_extOthers;  // the extension block's records of unknown types, written back
};
