// Opening preview files on Windows: only a non-empty disk file opens; devices,
// folders and empty files are refused before anything is read.
#include "Check.h"
#include "Support.h"

#include "PreviewFile.h"

#include <windows.h>

#include <string>
#include <vector>

TEST(opensOnlyNonEmptyDiskFiles)
{
    support::TempFolder folder;
    CHECK(!folder.path().empty());
    const std::vector<unsigned char> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0};
    CHECK(support::WriteBytes(folder.path() + "1.jpg", jpegStart));
    CHECK(support::WriteBytes(folder.path() + "2.jpg", {}));
    CHECK(support::MakeFolder(folder.path() + "3.jpg"));
    const bool accented = GetACP() == 1252;
    if (accented)
        CHECK(support::WriteBytes(folder.path() + "\xe9t\xe9.jpg", jpegStart));

    struct Row {
        const char* tag;
        std::string path;
        bool opens;
    };
    std::vector<Row> rows = {
        {"regular file", folder.path() + "1.jpg", true},
        {"forward slashes", folder.path() + "./1.jpg", true},
        {"missing file", folder.path() + "4.jpg", false},
        {"empty file", folder.path() + "2.jpg", false},
        {"folder with a picture's name", folder.path() + "3.jpg", false},
        {"console device", "CON", false},
        {"console device with a picture's name", folder.path() + "CON.jpg", false},
        {"null device", "NUL", false},
    };
    if (accented)
        rows.push_back({"accented name", folder.path() + "\xe9t\xe9.jpg", true});
    for (const Row& row : rows) {
        ROW(row.tag);
        std::FILE* file = preview::OpenPreviewFile(row.path);
        CHECK_EQ(file != nullptr, row.opens);
        if (file) {
            CHECK_EQ(std::fgetc(file), 0xFF);
            std::fclose(file);
        }
    }
}
