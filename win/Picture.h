// A picture as a Win32 control shows it: a device-independent bitmap, with a
// palette for 8-bit pictures so an 8-bit display shows their own colours.
#pragma once

#include "PreviewDecoder.h"

#include <windows.h>

#include <memory>

class Picture {
public:
    Picture() = default;
    // The bitmap resource `name` of this program; empty when there is none.
    static Picture FromResource(const wchar_t* name);
    // A decoded preview, RGB or indexed; empty on failure.
    static Picture FromBitmap(const preview::Bitmap& bitmap);

    bool empty() const { return !bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws at (x, y), `scale` screen pixels to a picture pixel (96-dpi
    // pictures on a scaled display), cut at the device context's clip.
    void draw(HDC dc, int x, int y, double scale) const;

private:
    struct Handles {
        HBITMAP bitmap = nullptr;
        HPALETTE palette = nullptr;
        ~Handles();
    };
    std::shared_ptr<Handles> handles_;
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
