// SPDX-License-Identifier: GPL-3.0-or-later
// The line box that keeps one line, driven through every way text comes into it: set,
// inserted at the caret or over a selection, typed as keys, committed by an input method,
// pasted, deleted, undone and redone, and its validator called on its own. After every step
// the box holds no line break (the list written out in Oracles.h), its caret stands inside
// the text, and where the outcome is plain (set, insert,
// the validator) it is exactly the text written with each break one space, the caret after what was
// written.
//
// Input layout (see ByteReader in FuzzSupport.h): a sequence of steps, each an operation
// byte followed by what it needs; "a place" is a byte scaled to the text's length.
//   0  a chunk is set as the whole text
//   1  a chunk is inserted at a place
//   2  a chunk replaces the selection between two places
//   3  a chunk is typed as the text of one key press
//   4  a chunk is committed by an input method
//   5  a chunk is pasted from the clipboard with Ctrl+V
//   6  Backspace, Delete, undo or redo, chosen by the next byte
//   7  the validator alone validates a chunk with the caret at a place

#include "FuzzSupport.h"
#include "OneLineEdit.h"
#include "OneLineValidator.h"
#include "Oracles.h"
#include "QtApplication.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

using VelmorinFuzz::oneLine;

// Texts longer than this start again from an empty box: each edit lays the whole line out.
constexpr qsizetype LongestText = 1 << 17;

int place(VelmorinFuzz::ByteReader &input, qsizetype size)
{
    return int(size * input.takeByte() / 255);
}

void press(QWidget *box, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box, &event);
}

void checkValidator(const Velmorin::OneLineValidator &validator, const QString &chunk, int position)
{
    QString input = chunk;
    int cursor = position;
    FUZZ_CHECK(validator.validate(input, cursor) == QValidator::Acceptable,
               "the validator refused a text");
    FUZZ_CHECK(input == oneLine(chunk), "the validator did not put the text on one line");
    FUZZ_CHECK(cursor == oneLine(QStringView(chunk).left(position)).size(),
               "the validator's caret is not after what stood before it");
}

void insertAt(Velmorin::OneLineEdit &box, int start, int end, const QString &chunk)
{
    const QString before = box.text();
    box.setSelection(start, end - start);
    box.insert(chunk);
    const QString written = oneLine(chunk);
    FUZZ_CHECK(box.text() == before.left(start) + written + before.mid(end),
               "an insert is not the text written on one line, in its place");
    FUZZ_CHECK(box.cursorPosition() == start + written.size(), "the caret is not after an insert");
}

void step(Velmorin::OneLineEdit &box, VelmorinFuzz::ByteReader &input)
{
    const qsizetype size = box.text().size();
    switch (input.takeByte() % 8) {
    case 0: {
        const QString chunk = input.takeChunk();
        box.setText(chunk);
        FUZZ_CHECK(box.text() == oneLine(chunk), "a set text is not the text on one line");
        break;
    }
    case 1: {
        const int at = place(input, size);
        insertAt(box, at, at, input.takeChunk());
        break;
    }
    case 2: {
        const int first = place(input, size);
        const int second = place(input, size);
        insertAt(box, std::min(first, second), std::max(first, second), input.takeChunk());
        break;
    }
    case 3:
        press(&box, Qt::Key_A, Qt::NoModifier, input.takeChunk());
        break;
    case 4: {
        QInputMethodEvent event;
        event.setCommitString(input.takeChunk());
        QCoreApplication::sendEvent(&box, &event);
        break;
    }
    case 5:
        QGuiApplication::clipboard()->setText(input.takeChunk());
        press(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case 6: {
        constexpr int Keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Z, Qt::Key_Y};
        const int key = Keys[input.takeByte() % 4];
        const bool history = key == Qt::Key_Z || key == Qt::Key_Y;
        press(&box, key, history ? Qt::ControlModifier : Qt::NoModifier);
        break;
    }
    default: {
        const QString chunk = input.takeChunk();
        checkValidator(*qobject_cast<const Velmorin::OneLineValidator *>(box.validator()), chunk,
                       place(input, chunk.size()));
        break;
    }
    }
    FUZZ_CHECK(!VelmorinFuzz::holdsBreak(box.text()), "the box holds a line break");
    FUZZ_CHECK(0 <= box.cursorPosition() && box.cursorPosition() <= box.text().size(),
               "the caret left the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VelmorinFuzz::ByteReader input(data, size);
    Velmorin::OneLineEdit box(nullptr);
    while (!input.atEnd()) {
        if (box.text().size() > LongestText)
            box.clear();
        step(box, input);
    }
    return 0;
}
