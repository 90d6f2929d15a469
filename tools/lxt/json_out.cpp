/*
 * Builds one JSON document as text through chained calls, with a single needComma_ flag placing
 * the commas: each value sets it, and Key and opening brackets clear it. Print writes the text and
 * a line feed to standard output.
 */
#include "json_out.h"

#include <cmath>
#include <cstdio>

namespace lxt {

void JsonLine::Separate() {
  if (needComma_) text_ += ',';
  needComma_ = true;
}

JsonLine& JsonLine::Key(std::string_view name) {
  Separate();
  text_ += '"';
  text_ += name;
  text_ += "\":";
  // The value after a key takes no comma, so the flag that Separate just set is cleared.
  needComma_ = false;
  return *this;
}

JsonLine& JsonLine::Int(std::int64_t value) {
  Separate();
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  text_.append(buf, end);
  return *this;
}

JsonLine& JsonLine::Float(float value) {
  Separate();
  if (!std::isfinite(value)) {  // JSON has no infinities; never expected in a sane world
    text_ += "null";
    return *this;
  }
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  text_.append(buf, end);
  return *this;
}

JsonLine& JsonLine::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Null() {
  Separate();
  text_ += "null";
  return *this;
}

JsonLine& JsonLine::String(std::string_view value) {
  Separate();
  text_ += '"';
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      text_ += buf;
    } else {
      text_ += c;
    }
  }
  text_ += '"';
  return *this;
}

JsonLine& JsonLine::Open(char bracket) {
  Separate();
  text_ += bracket;
  needComma_ = false;
  return *this;
}

// No Separate here, since a closing bracket never takes a comma before it, but whatever follows it
// does.
JsonLine& JsonLine::Close(char bracket) {
  text_ += bracket;
  needComma_ = true;
  return *this;
}

void Print(const JsonLine& line) {
  std::fwrite(line.Text().data(), 1, line.Text().size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace lxt
