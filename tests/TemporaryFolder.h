#pragma once
// A temporary folder that goes with everything in it. QTemporaryDir alone leaves behind every
// entry whose name is not UTF-8, which the tests of such names make on purpose.

#include <QTemporaryDir>

#include <filesystem>

class TemporaryFolder : public QTemporaryDir {
public:
    ~TemporaryFolder()
    {
        if (isValid()) {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(path().toStdString()), ignored);
        }
    }
};
