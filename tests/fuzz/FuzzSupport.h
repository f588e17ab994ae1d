// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <algorithm>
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

// The fuzz input read as a sequence of bytes and chunks of text, for the targets that drive
// a sequence of steps. A chunk is a length byte, a repeat byte and that many UTF-16LE code
// units, cut short where the input ends; the units are repeated 1 to 256 times, so that a
// short input reaches texts of up to 65,280 units, past the 32,767 of a 16-bit count.
class ByteReader {
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }

    uint8_t takeByte() { return atEnd() ? 0 : m_data[m_pos++]; }

    QString takeChunk()
    {
        const size_t length = takeByte();
        const qsizetype repeats = qsizetype(takeByte()) + 1;
        const size_t bytes = std::min(2 * length, (m_size - m_pos) & ~size_t(1));
        const QString units = unitsFromBytes(m_data + m_pos, bytes);
        m_pos += bytes;
        return units.repeated(repeats);
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace VelmorinFuzz

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::VelmorinFuzz::violated(what, __FILE__, __LINE__);                                    \
    } while (false)
