/*
 * Takes a command from its arguments to an opened document and hands that to the callback. Each
 * step before it returns its own exit code on failure, so the callback runs only once the file is
 * open. Messages go to standard error, which keeps standard output for the command's result.
 */
#include "cli/DocCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/document/ProgramFiles.h"
#include "core/document/ZilvanDoc.h"

namespace {

// The document's window on the command line: messages on standard error,
// every question answered Cancel.
class CStderrHost : public CDocHost {
public:
    void ShowPageIndicator(const std::string&) override {}
    void UpdateAllViews() override {}
    void ShowMessage(const std::string& strText) override { std::fprintf(stderr, "%s\n", strText.c_str()); }
    bool AskOkCancel(const std::string& strText) override
    {
        // The question is still printed, so the user sees what was declined.
        ShowMessage(strText);
        return false;
    }
    bool AskYesNo(const std::string& strText) override { return AskOkCancel(strText); }
};

}  // namespace

int RunDocCommand(const COptions& options, const CDocArgs& docArgs, const CliArgs& args,
                  const std::function<int(CZilvanDoc& doc)>& run)
{
    if (int nExit = options.Parse(args)) return nExit;
    if (int nExit = CheckGivenProgramDir(docArgs.dataDir, EProgramDirUse::Tables)) return nExit;
    // Declared before the document, so it outlives the document that points to it.
    CStderrHost host;
    CZilvanDoc doc(ResolveProgramFiles(docArgs.dataDir));
    doc.SetHost(&host);
    if (!doc.OnOpenDocument(docArgs.files.front())) return 1;
    for (const std::string& line : doc.GetCarriedOutcome().NoticeLines()) std::fprintf(stderr, "%s\n", line.c_str());
    return run(doc);
}
