// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The length-prefixed text of the DOS programs: one length byte and 255 character cells that
// always exist. Anything that would grow past 255 characters keeps its first 255 and drops the
// rest. Header-only and free of library calls, so the stub's freestanding build can use it too.
#include <cstdint>

class Text {
 public:
  static constexpr unsigned kCapacity = 255;

  constexpr Text() = default;
  constexpr Text(const char* s) {  // NOLINT: texts are written as literals throughout
    while (s != nullptr && *s != '\0') Append(static_cast<uint8_t>(*s++));
  }
  constexpr Text(const uint8_t* bytes, unsigned count) {
    for (unsigned i = 0; i < count; ++i) Append(bytes[i]);
  }
  static constexpr Text Repeat(uint8_t ch, unsigned count) {
    Text t;
    for (unsigned i = 0; i < count; ++i) t.Append(ch);
    return t;
  }
  static constexpr Text Char(uint8_t ch) { return Repeat(ch, 1); }

  constexpr unsigned size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  // 0-based access to a character cell; cells behind the length exist and may be read.
  constexpr uint8_t operator[](unsigned i) const { return cells_[i]; }
  constexpr uint8_t& operator[](unsigned i) { return cells_[i]; }
  constexpr const uint8_t* data() const { return cells_; }
  constexpr uint8_t* data() { return cells_; }
  // Sets the length without touching the cells (as assigning the length byte does).
  constexpr void SetLength(unsigned n) {
    length_ = static_cast<uint8_t>(n > kCapacity ? kCapacity : n);
  }

  constexpr Text& Append(uint8_t ch) {
    if (length_ < kCapacity) cells_[length_++] = ch;
    return *this;
  }
  constexpr Text& operator+=(const Text& other) {
    for (unsigned i = 0; i < other.length_; ++i) Append(other.cells_[i]);
    return *this;
  }
  friend constexpr Text operator+(Text a, const Text& b) { return a += b; }

  // Removes count characters from index on; the cells that fall free at the end become spaces.
  constexpr void Delete(unsigned index, unsigned count) {
    if (index >= length_) return;
    if (count > length_ - index) count = length_ - index;
    for (unsigned i = index; i + count < length_; ++i) cells_[i] = cells_[i + count];
    for (unsigned i = length_ - count; i < length_; ++i) cells_[i] = ' ';
    length_ = static_cast<uint8_t>(length_ - count);
  }
  // Inserts ch before index (at the end when index is the length); a full text takes nothing.
  constexpr void Insert(unsigned index, uint8_t ch) {
    if (length_ >= kCapacity || index > length_) return;
    for (unsigned i = length_; i > index; --i) cells_[i] = cells_[i - 1];
    cells_[index] = ch;
    ++length_;
  }
  // The characters from index on, at most count of them.
  constexpr Text Copy(unsigned index, unsigned count) const {
    Text t;
    for (unsigned i = index; i < length_ && i - index < count; ++i) t.Append(cells_[i]);
    return t;
  }
  // Index of the first occurrence of needle, or -1; an empty needle never occurs.
  constexpr int Find(const Text& needle) const {
    if (needle.length_ == 0 || needle.length_ > length_) return -1;
    for (unsigned i = 0; i + needle.length_ <= length_; ++i) {
      unsigned j = 0;
      while (j < needle.length_ && cells_[i + j] == needle.cells_[j]) ++j;
      if (j == needle.length_) return static_cast<int>(i);
    }
    return -1;
  }
  constexpr int FindChar(uint8_t ch) const {
    for (unsigned i = 0; i < length_; ++i)
      if (cells_[i] == ch) return static_cast<int>(i);
    return -1;
  }

  friend constexpr bool operator==(const Text& a, const Text& b) {
    if (a.length_ != b.length_) return false;
    for (unsigned i = 0; i < a.length_; ++i)
      if (a.cells_[i] != b.cells_[i]) return false;
    return true;
  }

 private:
  uint8_t length_ = 0;
  uint8_t cells_[kCapacity] = {};
};

// The text with every space taken out.
constexpr Text WithoutSpaces(Text text) {
  for (int at = text.FindChar(' '); at >= 0; at = text.FindChar(' '))
    text.Delete(static_cast<unsigned>(at), 1);
  return text;
}
