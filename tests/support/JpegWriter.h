// Writes small JPEG fixtures with libjpeg, so that tests make their own files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// A picture of one colour: packed RGB rows.
std::vector<std::uint8_t> SolidRgb(int width, int height, std::uint32_t rgb);

// Encodes packed RGB rows as a baseline JPEG at quality 95; empty on failure.
std::vector<std::uint8_t> EncodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace fixture
