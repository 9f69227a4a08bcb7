// A launcher platform for tests: a program folder of the test's choosing,
// every editor start recorded instead of made, every preview read counted.
#pragma once

#include "LauncherPlatform.h"

#include <string>
#include <vector>

class FakePlatform : public launch::LauncherPlatform {
public:
    explicit FakePlatform(std::string folder = {}) : folder(std::move(folder)) {}

    std::string programFolder() override { return folder; }
    void startEditor(const launch::EditorStart& start) override { starts.push_back(start); }
    std::optional<preview::Bitmap> readPreview(const std::string& file, const preview::DecodeOptions& options) override
    {
        ++previewReads;
        return LauncherPlatform::readPreview(file, options);
    }

    std::string folder;
    std::vector<launch::EditorStart> starts;
    int previewReads = 0;
};
