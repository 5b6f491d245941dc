#include "paint/PdfJoin.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

bool JoinPdfs(const std::vector<std::string>& parts, const std::vector<CPdfPages>& order, std::FILE* out)
{
    try {
        std::vector<std::unique_ptr<QPDF>> pdfs;
        std::vector<std::vector<QPDFPageObjectHelper>> pages;
        for (const std::string& part : parts) {
            auto pPdf = std::make_unique<QPDF>();
            pPdf->processFile(part.c_str());
            // A page copied alone takes along what it inherits from its tree.
            pPdf->pushInheritedAttributesToPage();
            pages.push_back(QPDFPageDocumentHelper(*pPdf).getAllPages());
            pdfs.push_back(std::move(pPdf));
        }
        QPDF joined;
        joined.emptyPDF();
        if (!pdfs.empty()) {
            QPDFObjectHandle info = pdfs.front()->getTrailer().getKey("/Info");
            if (info.isDictionary()) joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
        }
        QPDFPageDocumentHelper joinedPages(joined);
        for (const CPdfPages& range : order) {
            const std::vector<QPDFPageObjectHelper>& from = pages.at(range.nPart);
            for (int i = range.nFirst; i < range.nFirst + range.nCount; ++i)
                joinedPages.addPage(from.at(static_cast<std::size_t>(i)), false);
        }
        QPDFWriter writer(joined);
        writer.setOutputFile("PDF", out, false);
        // The parts' streams are compressed already: copied as they are.
        writer.setDecodeLevel(qpdf_dl_none);
        if (!pdfs.empty()) writer.setMinimumPDFVersion(pdfs.front()->getPDFVersion());
        writer.write();
        return std::fflush(out) == 0;
    } catch (const std::exception&) {
        // A part damaged or missing, or the disk full: the caller says so.
        return false;
    }
}
