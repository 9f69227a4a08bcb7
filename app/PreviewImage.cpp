/*
 * Converts a decoded preview bitmap into a QImage: indexed with its palette as colour table, or
 * 24-bit RGB, copying packed rows singly; an empty size or failed allocation gives a null image.
 */
#include "PreviewImage.h"

#include <cstring>

QImage ToQImage(const preview::Bitmap& bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return {};
    // Packed source row length; at 3 bytes per pixel, width 3 gives 9 bytes, which the QImage row
    // pads to 12.
    const int rowBytes = bitmap.width * bitmap.bytesPerPixel();
    QImage image(bitmap.width, bitmap.height, bitmap.indexed() ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (image.isNull())
        return {};
    if (bitmap.indexed()) {
        QList<QRgb> colours;
        colours.reserve(static_cast<qsizetype>(bitmap.palette.size()));
        for (const preview::Rgb& entry : bitmap.palette)
            colours.append(qRgb(entry.red, entry.green, entry.blue));
        image.setColorTable(colours);
    }
    // QImage rows are 32-bit aligned; the bitmap's are packed.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(image.scanLine(y), bitmap.pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    static_cast<std::size_t>(rowBytes));
    return image;
}
