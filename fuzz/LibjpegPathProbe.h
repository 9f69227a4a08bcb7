// libjpeg itself is the system build, not instrumented, so libFuzzer sees
// coverage of our own code only. This probe decodes the input once more with
// plain libjpeg and turns what libjpeg reported (error and warning codes, the
// frame's colour space, coding and sampling) into edges of this instrumented
// file, so inputs reaching new paths inside libjpeg are kept in the corpus.
#pragma once

#include <cstddef>
#include <cstdint>

void ProbeLibjpegPaths(const std::uint8_t* data, std::size_t size);
