#include "MainFormFixture.h"

#include "FileSizeLimit.h"

#include <filesystem>

namespace {

using SaveOntoFullDisk = MainFormTest;

// The commands that write a file the user names in a save dialog.
struct SaveCommand {
    const char* name;
    TMenuItem* TMainForm::*item;
};

std::vector<std::string> FolderNames(const TemporaryFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save that the disk cuts short shows the error and leaves the file it was to replace as it
// was, with nothing else left in its folder.
TEST_F(SaveOntoFullDisk, EachSaveCommandKeepsTheOldFileWhole)
{
    const SaveCommand commands[] = {
        {"Save As", &TMainForm::mSaveAs},
        {"text report", &TMainForm::mSaveTextFile},
        {"style group", &TMainForm::mStyleGroupSave},
    };
    Load(0, Pattern(40));
    const std::vector<uint8_t> old = Pattern(1000);
    const std::string path = WriteFile("old.fms", old);
    for (const SaveCommand& command : commands) {
        SCOPED_TRACE(command.name);
        recorder.Errors.clear();
        seam.FileAnswers = {path};
        {
            // Far below what each command writes, and below the old file's size.
            const FileSizeLimit limit(16);
            (form.get()->*command.item)->trigger();
        }
        ASSERT_EQ(recorder.Errors.size(), 1u);
        EXPECT_TRUE(recorder.Errors[0].ends_with(": " + path)) << recorder.Errors[0];
        EXPECT_TRUE(ReadFile(path) == old) << "the old file is kept byte for byte";
        EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"data.bin", "old.fms"}));
    }
}

} // namespace
