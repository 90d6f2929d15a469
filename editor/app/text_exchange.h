// The level text box and the buttons around it: level strings pasted in,
// shown in lines and copied to the clipboard.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace editor {

// The box shows a level string in lines of this many characters, and line
// breaks are never part of the string: one line of megabytes would be laid
// out afresh at every click and every blink of the cursor.
inline constexpr int kBoxLineLength = 100;

// The box's text without its line breaks: split at every line break, one
// carriage return dropped from the end of each piece, the pieces joined.
QString CleanMapText(const QString& text);

// The level string the box holds.
QString BoxLevelString(const QPlainTextEdit* box);

// Shows a level string in the box, in lines of kBoxLineLength.
void ShowLevelString(QPlainTextEdit* box, const QString& levelString);

// Keeps the box in lines of kBoxLineLength after every change that brings a
// line break or a long line (typing, pasting), the cursor staying where it
// was in the string.
void KeepTextBoxFlowing(QPlainTextEdit* box);

// The box keeps no undo of its own; Undo and Redo typed in it go to the
// window's Edit menu, as anywhere else.
void LeaveUndoToTheWindow(QPlainTextEdit* box);

void CopyToClipboard(const QString& text);

}  // namespace editor
