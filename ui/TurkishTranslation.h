// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace Velmorin {

// Velmorin speaks Turkish whatever the machine's language: the toolkit's own texts too
// (standard buttons "Evet", "Hayır", "Tamam"; the text boxes' context menu).
void installTurkishTranslation(QCoreApplication &application);

} // namespace Velmorin
