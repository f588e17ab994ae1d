// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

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

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VelmorinFuzz::startApplication();
    return 0;
}
