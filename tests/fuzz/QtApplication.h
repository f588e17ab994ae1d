// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <sanitizer/lsan_interface.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace VelmorinFuzz {

// Widgets need an application: one, made before the first input (libFuzzer calls
// LLVMFuzzerInitialize below once), on the platform that draws nothing, with arguments of
// its own (the fuzzer's are not the toolkit's). It is never destroyed: at exit the
// toolkit's own globals may already be gone. Included by one source of each target.
inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmorin-fuzz";
    static char *argv[] = {name, nullptr};
    static const QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application);
}

} // namespace VelmorinFuzz

// The toolkit keeps what it sets up on first use for the life of the process: the font
// database (fontconfig's patterns), and with Qt 6.11 font engines and their caches that
// LeakSanitizer cannot reach at exit. Made here, with leak checking off, by the application
// and a few inputs of every script the fonts hold, they are never taken for a leak of the
// input that happened to come first.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    __lsan::ScopedDisabler toolkitsOwn;
    VelmorinFuzz::startApplication();
    static constexpr char scripts[] = "ana dağ şİıIâ 🌹क ก ༀ က אב ال \0\r\n\u2029 ΑΩ Ж ﬁ";
    for (size_t start = 0; start + 1 < sizeof scripts; start += 7)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(scripts + start),
                               sizeof scripts - 1 - start);
    return 0;
}
