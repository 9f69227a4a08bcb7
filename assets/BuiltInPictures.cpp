/*
 * Finds a built-in picture by linear search for an exact name match, or returns nullptr.
 */
#include "BuiltInPictures.h"

#include <cstring>

const BuiltInPicture* FindBuiltInPicture(const char* name)
{
    for (std::size_t i = 0; i < BuiltInPictureCount; ++i) {
        if (std::strcmp(BuiltInPictures[i].name, name) == 0)
            return &BuiltInPictures[i];
    }
    return nullptr;
}
