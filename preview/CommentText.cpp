#include "CommentText.h"

namespace preview {

namespace {

// Length of the valid UTF-8 sequence at bytes[0], 0 when it is not one.
// Overlong forms, surrogates and code points beyond U+10FFFF are not valid.
std::size_t SequenceLength(const unsigned char* bytes, std::size_t left)
{
    const unsigned char lead = bytes[0];
    std::size_t length;
    unsigned long codePoint;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
    }
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    // C1 control characters (U+0080..U+009F) are no more readable than C0 ones.
    if (codePoint <= 0x9F)
        return 0;
    return length;
}

}  // namespace

std::string CommentText(const unsigned char* bytes, std::size_t size)
{
    std::string text;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < size;) {
        const unsigned char byte = bytes[i];
        if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r') {
            pendingSpace = !text.empty();
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(bytes + i, size - i);
        if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F))) {
            ++i;  // dropped, and a word around it stays one word
            continue;
        }
        if (pendingSpace)
            text += ' ';
        pendingSpace = false;
        text.append(reinterpret_cast<const char*>(bytes + i), length);
        i += length;
    }
    return text;
}

}  // namespace preview
