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

// The picture of that name ("banner", "icon-16" ...); nullptr when none.
const BuiltInPicture* FindBuiltInPicture(const char* name);

struct BuiltInWords {
    const std::uint32_t* words;
    std::size_t count;
};

// The pictures from `first` to `last` in the order they were built in, each
// as its width, its height and its words: the window system's icon property
// for a run of icon sizes. Empty when either is missing or they are reversed.
BuiltInWords BuiltInPictureRun(const char* first, const char* last);
