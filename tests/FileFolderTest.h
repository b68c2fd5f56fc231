/*
 * Gives each test its own folder, made by mkdtemp under the system's temporary directory. The
 * helpers build paths inside it, store a file's bytes there and read a whole file back, so tests
 * can set up inputs and check outputs byte for byte.
 */
#pragma once
// A test that works on files in a folder of its own, made afresh for each test and removed after.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class FileFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string folder = (std::filesystem::temp_directory_path() / "FileFolderTest.XXXXXX").string();
        // mkdtemp swaps the six X's for a unique name in place, so folder holds the made path
        // afterwards; when it fails the test stops before m_folder is set.
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_folder = folder;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    [[nodiscard]] std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }
    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    static std::string Content(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string m_folder;
};
