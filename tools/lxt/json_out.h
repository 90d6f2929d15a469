// Hand-built JSON lines for lxt's output: one document per line, every float
// printed as the shortest text that reads back to the same float.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace lxt {

class JsonLine {
 public:
  JsonLine& Key(std::string_view name);  // "name": (with a comma when needed)
  JsonLine& Int(std::int64_t value);
  JsonLine& Float(float value);
  JsonLine& Bool(bool value);
  JsonLine& Null();
  JsonLine& String(std::string_view value);
  JsonLine& BeginObject() { return Open('{'); }
  JsonLine& EndObject() { return Close('}'); }
  JsonLine& BeginArray() { return Open('['); }
  JsonLine& EndArray() { return Close(']'); }
  const std::string& Text() const { return text_; }
  void Clear() { text_.clear(); needComma_ = false; }

 private:
  void Separate();
  JsonLine& Open(char bracket);
  JsonLine& Close(char bracket);
  std::string text_;
  bool needComma_ = false;
};

// Writes the line and a line feed to standard output.
void Print(const JsonLine& line);

}  // namespace lxt
