// The start-up pictures, compiled into the program as the pixels Qt paints
// from (made at build time from the PNGs here), so that showing them needs no
// decoder and no image plugin.
#pragma once

#include <cstddef>
#include <cstdint>

struct BuiltInPicture {
    const char* name;
    int width, height;
    bool alpha;                    // ARGB words, not premultiplied; else 0xffRRGGBB
    const std::uint32_t* pixels;  // width * height words, row by row
};

// Written by picture-to-source.
extern const BuiltInPicture BuiltInPictures[];
extern const std::size_t BuiltInPictureCount;

// The picture of that name ("banner", "icon-16" ...); nullptr when none.
const BuiltInPicture* FindBuiltInPicture(const char* name);
