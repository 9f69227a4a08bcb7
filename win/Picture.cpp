/*
 * Wraps GDI bitmaps for drawing. FromResource loads a bitmap resource, and FromBitmap builds a DIB
 * section from a decoded preview, with a logical palette when the pixels are indexed. Either one
 * leaves the picture empty when GDI fails. Both put their handles in a shared Handles block, so
 * copies of a Picture share one bitmap and palette. draw selects that palette and the bitmap and
 * either copies or stretches them onto the target.
 */
#include "Picture.h"

#include <cmath>
#include <cstring>
#include <vector>

// Runs once, when the last Picture sharing this block goes, and frees whichever handles were set.
Picture::Handles::~Handles()
{
    if (bitmap)
        DeleteObject(bitmap);
    if (palette)
        DeleteObject(palette);
}

Picture Picture::FromResource(const wchar_t* name)
{
    Picture picture;
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // A missing resource leaves every field at its default, so empty() is true.
    if (!bitmap)
        return picture;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    picture.handles_ = std::make_shared<Handles>();
    picture.handles_->bitmap = bitmap;
    picture.bitmap_ = bitmap;
    picture.width_ = info.bmWidth;
    picture.height_ = info.bmHeight;
    return picture;
}

Picture Picture::FromBitmap(const preview::Bitmap& source)
{
    Picture picture;
    if (source.width <= 0 || source.height <= 0)
        return picture;
    const bool indexed = source.indexed();

    // A header and room for a 256-entry colour table.
    std::vector<unsigned char> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = source.width;
    info->bmiHeader.biHeight = -source.height;  // top-down rows, as decoded
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = indexed ? 8 : 24;
    info->bmiHeader.biCompression = BI_RGB;
    if (indexed) {
        // biClrUsed tells GDI how many of the 256 table slots the palette fills.
        info->bmiHeader.biClrUsed = static_cast<DWORD>(source.palette.size());
        for (std::size_t i = 0; i < source.palette.size(); ++i)
            info->bmiColors[i] = RGBQUAD{source.palette[i].blue, source.palette[i].green, source.palette[i].red, 0};
    }

    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return picture;
    auto handles = std::make_shared<Handles>();
    handles->bitmap = bitmap;

    // DIB rows are padded to four bytes; colour rows hold blue, green, red.
    const int bytesPerPixel = source.bytesPerPixel();
    const std::size_t sourceRow = static_cast<std::size_t>(source.width) * bytesPerPixel;
    // Rounds up to a multiple of four: a 3-pixel RGB row of 9 bytes takes 12 bytes in the DIB.
    const std::size_t targetRow = (sourceRow + 3) & ~std::size_t(3);
    auto* target = static_cast<unsigned char*>(bits);
    for (int y = 0; y < source.height; ++y) {
        // Source rows are packed with no padding, so row y starts at y * sourceRow.
        const unsigned char* from = source.pixels.data() + y * sourceRow;
        unsigned char* to = target + y * targetRow;
        if (indexed) {
            // Indexed rows are one byte per pixel and are copied as they are; the colour table
            // maps them.
            std::memcpy(to, from, sourceRow);
            continue;
        }
        for (int x = 0; x < source.width; ++x) {
            // Swaps the first and third byte of each pixel, turning red, green, blue into the
            // DIB's blue, green, red.
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    GdiFlush();

    if (indexed) {
        std::vector<unsigned char> paletteData(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
        auto* logical = reinterpret_cast<LOGPALETTE*>(paletteData.data());
        logical->palVersion = 0x300;
        logical->palNumEntries = static_cast<WORD>(source.palette.size());
        for (std::size_t i = 0; i < source.palette.size(); ++i)
            logical->palPalEntry[i] = PALETTEENTRY{source.palette[i].red, source.palette[i].green,
                                                   source.palette[i].blue, 0};
        // If CreatePalette fails, the picture still draws, only without a palette of its own.
        handles->palette = CreatePalette(logical);
    }

    picture.handles_ = std::move(handles);
    picture.bitmap_ = bitmap;
    picture.width_ = source.width;
    picture.height_ = source.height;
    return picture;
}

void Picture::draw(HDC dc, int x, int y, double scale) const
{
    if (!bitmap_)
        return;
    HPALETTE oldPalette = nullptr;
    if (handles_->palette) {
        // Selected as a foreground palette and realized, so an 8-bit display maps the picture's
        // entries onto its own.
        oldPalette = SelectPalette(dc, handles_->palette, FALSE);
        RealizePalette(dc);
    }
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap_);
    // Only exactly 1.0 takes a plain copy; any other scale is stretched to the rounded size, e.g.
    // 100x50 at 1.25 becomes 125x63.
    if (scale == 1.0) {
        BitBlt(dc, x, y, width_, height_, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        // HALFTONE stretching needs the brush origin set again after the mode changes.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, static_cast<int>(std::lround(width_ * scale)),
                   static_cast<int>(std::lround(height_ * scale)), source, 0, 0, width_, height_, SRCCOPY);
    }
    // The bitmap is selected out before the memory DC is deleted, so it survives for the next
    // draw.
    SelectObject(source, old);
    DeleteDC(source);
    if (oldPalette)
        SelectPalette(dc, oldPalette, FALSE);
}
