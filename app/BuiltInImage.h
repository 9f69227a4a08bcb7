#pragma once

#include <QImage>

// A built-in start-up picture ("banner", "icon-16" ...) as an image over the
// program's own read-only pixels: nothing decoded, nothing copied. A null
// image when there is no such picture.
QImage BuiltInImage(const char* name);
