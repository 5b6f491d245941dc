#include "DocCommand.h"

#include <cstdio>
#include <memory>

#include "ProgramDir.h"
#include "document/ZilvanDoc.h"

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
        ShowMessage(strText);
        return false;
    }
};

}  // namespace

bool ParseDocCommandArgs(const CliArgs& args, CDocCommandArgs& out)
{
    bool bHaveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data-dir") {
            if (out.m_dataDir || i + 1 >= args.size()) return false;
            out.m_dataDir = args[++i];
        } else if (arg.starts_with("-") || bHaveFile || arg.empty()) {
            return false;
        } else {
            out.m_file = arg;
            bHaveFile = true;
        }
    }
    return bHaveFile;
}

int RunDocCommand(const CliArgs& args, const std::function<int(CZilvanDoc& doc)>& run)
{
    CDocCommandArgs parsed;
    if (!ParseDocCommandArgs(args, parsed)) return UsageError();
    CStderrHost host;
    CZilvanDoc doc(ResolveProgramDir(parsed.m_dataDir));
    doc.SetHost(&host);
    if (!doc.OnOpenDocument(parsed.m_file)) return 1;
    return run(doc);
}
