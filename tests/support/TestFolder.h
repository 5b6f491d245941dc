#pragma once
// A folder of its own for the test running now: in the temporary folder,
// named after the test and the process (tests of one run may run side by
// side), made empty when the test begins and removed with all it holds,
// read-only folders too, when it ends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

class CTestFolder {
public:
    CTestFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        m_path = std::filesystem::temp_directory_path() / ("zilvan-test-" + name + "-" + std::to_string(::getpid()));
        Remove();
        std::filesystem::create_directories(m_path);
    }
    ~CTestFolder() { Remove(); }
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    // Every folder is opened for its owner first, each before it is entered.
    void Remove()
    {
        namespace fs = std::filesystem;
        std::error_code ec, ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(m_path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }

    std::filesystem::path m_path;
};
