#include "editor/document/file_text.h"

namespace editor {

std::string SafeFNameString(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    if (c == ':') c = ';';
    else if (c == '\\' || c == '/') c = '-';
  }
  return safe;
}

std::string BackupFileName(std::string_view date, std::string_view time) {
  std::string stamp(date);
  stamp += ' ';
  stamp += time;
  return "Backup " + SafeFNameString(stamp) + ".txt";
}

std::string_view FirstLine(std::string_view bytes) { return bytes.substr(0, bytes.find_first_of("\r\n")); }

}  // namespace editor
