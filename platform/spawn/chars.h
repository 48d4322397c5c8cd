// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The few C-string helpers the process core needs, free of the C library.

namespace chars {

constexpr unsigned Length(const char* s) {
  unsigned n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// When text starts with prefix, the rest of text; otherwise nullptr.
constexpr const char* AfterPrefix(const char* text, const char* prefix) {
  while (*prefix != '\0')
    if (*text++ != *prefix++) return nullptr;
  return text;
}

// Writes the decimal digits of value just before end and returns where they start. Out of line:
// the builder and the tag check share one copy of the division loop.
[[gnu::noinline]] constexpr char* DecimalBefore(char* end, unsigned long value) {
  do *--end = static_cast<char>('0' + value % 10);
  while ((value /= 10) != 0);
  return end;
}

// A bounded writer into a caller's buffer that always stays NUL-terminated; once something did
// not fit, Overflowed() tells so and the text is unusable.
class Builder {
 public:
  constexpr Builder(char* buffer, unsigned capacity) : buffer_(buffer), capacity_(capacity) {
    buffer_[0] = '\0';
  }
  constexpr Builder& Add(char ch) {
    if (length_ + 1 >= capacity_) {
      capacity_ = 0;  // overflowed: nothing fits any more
      return *this;
    }
    buffer_[length_++] = ch;
    buffer_[length_] = '\0';
    return *this;
  }
  constexpr Builder& Add(const char* s, unsigned count) {
    for (unsigned i = 0; i < count; ++i) Add(s[i]);
    return *this;
  }
  constexpr Builder& Add(const char* s) {
    while (*s != '\0') Add(*s++);
    return *this;
  }
  constexpr Builder& AddDecimal(unsigned long value) {
    char digits[21];
    digits[20] = '\0';
    return Add(DecimalBefore(digits + 20, value));
  }
  constexpr Builder& AddHexByte(unsigned byte) { return AddHexDigit(byte >> 4).AddHexDigit(byte); }
  constexpr unsigned size() const { return length_; }
  constexpr bool Overflowed() const { return capacity_ == 0; }
  constexpr const char* c_str() const { return buffer_; }

 private:
  // Worked out rather than looked up: a digit table is copied onto the stack at every call. One
  // copy out of line serves both digits of a byte.
  [[gnu::noinline]] constexpr Builder& AddHexDigit(unsigned value) {
    value &= 15;
    return Add(static_cast<char>(value < 10 ? '0' + value : 'a' - 10 + value));
  }

  char* buffer_;
  unsigned capacity_;
  unsigned length_ = 0;
};

// The value of a hex digit, or -1.
constexpr int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace chars
