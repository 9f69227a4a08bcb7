// The seam between the launcher's rules (Launcher) and the windows and system
// they run on. Each front-end gives one LauncherPlatform and makes its chooser
// window a ChooserView; tests give fakes of both.
#pragma once

#include "Handoff.h"
#include "PreviewDecoder.h"

#include <optional>
#include <string>
#include <vector>

namespace launch {

class LauncherPlatform {
public:
    virtual ~LauncherPlatform() = default;
    // The launcher's own folder, ending in its separator; empty when unknown.
    virtual std::string programFolder() = 0;
    // Starts the editor and returns at once; failures are the platform's to report.
    virtual void startEditor(const EditorStart& start) = 0;
    // Reads and decodes one preview file; std::nullopt on any failure.
    virtual std::optional<preview::Bitmap> readPreview(const std::string& file, const preview::DecodeOptions& options)
    {
        return preview::DecodePreviewFile(file, options);
    }
};

// ProgramFolder() and LaunchEditor(): the real system.
LauncherPlatform& SystemPlatform();

// What the chooser's rules ask of the chooser window.
class ChooserView {
public:
    virtual ~ChooserView() = default;
    // Fills the list with `labels` and selects `selected` without raising a
    // selection event: a selection made from code is not the user's.
    virtual void setEntries(const std::vector<std::string>& labels, int selected) = 0;
    // The selected position, -1 when none is.
    virtual int selectedPosition() const = 0;
    // Shows `picture` as the preview, and its words to screen readers on the
    // preview and on the entry at `position`. False when the window could not
    // make a picture of it; the one shown before then stays.
    virtual bool showPicture(const preview::Bitmap& picture, int position, const std::string& description) = 0;
};

}  // namespace launch
