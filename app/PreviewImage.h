// Turns a decoded preview into the image the chooser paints.
#pragma once

#include "PreviewDecoder.h"

#include <QImage>

QImage ToQImage(const preview::Bitmap& bitmap);
