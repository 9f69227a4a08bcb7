// Opening preview files on Windows: only a non-empty disk file opens; devices,
// folders and empty files are refused before anything is read. Paths are
// UTF-8: any script and any length opens.
#include "Check.h"
#include "Support.h"

#include "PreviewFile.h"

#include <string>
#include <vector>

// Builds each kind of path in one temporary folder, then expects OpenPreviewFile to return a
// stream only for the non-empty files, readable from their first byte.
TEST(opensOnlyNonEmptyDiskFiles)
{
    support::TempFolder folder;
    CHECK(!folder.path().empty());
    // The JPEG start-of-image marker followed by the start of an APP0 marker; only the first byte,
    // 0xFF, is read back.
    const std::vector<unsigned char> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0};
    CHECK(support::WriteBytes(folder.path() + "1.jpg", jpegStart));
    // An empty byte list writes a zero-length file.
    CHECK(support::WriteBytes(folder.path() + "2.jpg", {}));
    CHECK(support::MakeFolder(folder.path() + "3.jpg"));
    const std::string cyrillic = folder.path() + "\u041f\u0440\u0438\u0432\u0435\u0442.jpg";
    const std::string devanagari = folder.path() + "\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F600.jpg";
    std::string deep = folder.path();
    for (const char letter : {'a', 'b', 'c'}) {
        // Three 100-letter folder names plus separators put the final path past 300 characters,
        // beyond the 260 of MAX_PATH.
        deep += std::string(100, letter) + "\\";
        CHECK(support::MakeFolder(deep));
    }
    deep += "1.jpg";
    for (const std::string& path : {folder.path() + "\u00e9t\u00e9.jpg", cyrillic, devanagari, deep})
        CHECK(support::WriteBytes(path, jpegStart));

    struct Row {
        const char* tag;
        std::string path;
        bool opens;
    };
    const std::vector<Row> rows = {
        {"regular file", folder.path() + "1.jpg", true},
        {"forward slashes", folder.path() + "./1.jpg", true},
        {"missing file", folder.path() + "4.jpg", false},
        {"empty file", folder.path() + "2.jpg", false},
        {"folder with a picture's name", folder.path() + "3.jpg", false},
        {"console device", "CON", false},
        {"console device with a picture's name", folder.path() + "CON.jpg", false},
        {"null device", "NUL", false},
        {"accented name", folder.path() + "\u00e9t\u00e9.jpg", true},
        {"Cyrillic name", cyrillic, true},
        {"Devanagari name with an emoji", devanagari, true},
        {"path over 300 characters", deep, true},
    };
    for (const Row& row : rows) {
        ROW(row.tag);
        std::FILE* file = preview::OpenPreviewFile(row.path);
        CHECK_EQ(file != nullptr, row.opens);
        if (file) {
            // A stream that opens must read from the start of the file.
            CHECK_EQ(std::fgetc(file), 0xFF);
            std::fclose(file);
        }
    }
}
