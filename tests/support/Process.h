#pragma once
// Another program run by a test through the shell, and the PDF tools of
// poppler-utils that read back what the program printed.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

struct CProcessResult {
    int nExit = -1;   // -1: it did not end by itself
    std::string out;  // its standard output
};

// Runs the command line with the shell; its standard error goes where the
// command sends it.
inline CProcessResult RunProcess(const std::string& command)
{
    CProcessResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.out.append(buf, n);
    const int nStatus = ::pclose(pipe);
    result.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}

// The path quoted for the shell.
inline std::string ShellQuoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The text of the PDF file as pdftotext lays it out: every paper, or paper
// nPaper alone.
inline std::string PdfText(const std::filesystem::path& pdf, int nPaper = 0)
{
    const std::string papers = nPaper ? " -f " + std::to_string(nPaper) + " -l " + std::to_string(nPaper) : "";
    return RunProcess("pdftotext -layout" + papers + " " + ShellQuoted(pdf) + " -").out;
}

// What pdfinfo tells of the PDF file: its papers and their size, among others.
inline std::string PdfInfo(const std::filesystem::path& pdf) { return RunProcess("pdfinfo " + ShellQuoted(pdf)).out; }
