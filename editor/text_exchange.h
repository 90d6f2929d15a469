// The text box txtMap and the buttons around it: level strings pasted in,
// imported, exported and copied to the clipboard.
#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace editor {

struct Document;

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

// Asks "Are you sure?" and on Yes loads the text. Text that does not decode
// changes nothing and says why; a level that cannot be saved says so.
// Returns whether it loaded.
bool Import(QWidget* owner, Document& doc, const QString& text);

void CopyToClipboard(const QString& text);

// Puts the document's level string into the box, or says why it cannot.
void ExportString(QWidget* owner, const Document& doc, QPlainTextEdit* box);

}  // namespace editor
