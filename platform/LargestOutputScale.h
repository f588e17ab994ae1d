// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace Velmorin {

// The largest scale the compositor's outputs announce, from their scale events as they come:
// any number per output, the outputs in any order. An output that sends none is at 1, and so
// is a compositor without outputs. The scale is an integer: a compositor scaling by a fraction
// (1.25, 1.5) sends its ceiling (2) and enlarges or shrinks the picture itself; any value
// above 1 means a picture drawn at 1 would be enlarged.
class LargestOutputScale {
public:
    void scaleAnnounced(int factor) { m_largest = std::max(m_largest, factor); }
    int largest() const { return m_largest; }

private:
    int m_largest = 1;
};

} // namespace Velmorin
