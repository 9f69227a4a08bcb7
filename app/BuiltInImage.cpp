/*
 * Wraps a built-in picture's pixels in a QImage without copying them, at four bytes per pixel,
 * with alpha only where flagged.
 */
#include "BuiltInImage.h"

#include "BuiltInPictures.h"

QImage BuiltInImage(const char* name)
{
    const BuiltInPicture* picture = name ? FindBuiltInPicture(name) : nullptr;
    if (!picture)
        return {};
    return QImage(reinterpret_cast<const uchar*>(picture->pixels), picture->width, picture->height,
                  picture->width * 4, picture->alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
