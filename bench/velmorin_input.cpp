// SPDX-License-Identifier: GPL-3.0-or-later
// Velmorin as its main() starts it (application, Turkish translation, main window shown),
// then typing, Tabs and rest played by InputBench::Driver, for input_instructions.sh.
#include "Form1.h"
#include "TurkishTranslation.h"
#include "input_driver.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Velmorin::installTurkishTranslation(application);

    Velmorin::Form1 form1;
    form1.show();
    InputBench::Driver driver;
    return application.exec();
}
