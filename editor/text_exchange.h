// The text box txtMap and the buttons around it: level strings pasted in,
// imported, exported and copied to the clipboard.
#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace editor {

struct Document;

// The box's text without its line breaks: split at every line break, one
// carriage return dropped from the end of each piece, the pieces joined.
QString CleanMapText(const QString& text);

// Cleans the box in place after a change, keeping the cursor where it was in
// the text.
void CleanTextBox(QPlainTextEdit* box);

// Asks "Are you sure?" and on Yes loads the text. Text that does not decode
// changes nothing and says why. Returns whether it loaded.
bool Import(QWidget* owner, Document& doc, const QString& text);

void CopyToClipboard(const QString& text);

// Puts the document's level string into the box, or says why it cannot.
void ExportString(QWidget* owner, const Document& doc, QPlainTextEdit* box);

}  // namespace editor
