// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace VelmorinFuzz {

// Stops the run with a message; libFuzzer then saves the input that got here.
[[noreturn]] inline void violated(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "property violated: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

// The fuzz input read as UTF-16 code units, two bytes each, little-endian; a last odd byte
// is dropped. Every unit value can appear: NUL, controls, lone surrogates and the rest.
inline QString unitsFromBytes(const uint8_t *data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (size_t i = 0; i + 1 < size; i += 2)
        out[i / 2] = char16_t(data[i] | (data[i + 1] << 8));
    return text;
}

} // namespace VelmorinFuzz

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::VelmorinFuzz::violated(what, __FILE__, __LINE__);                                    \
    } while (false)
