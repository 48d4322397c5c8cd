// SPDX-License-Identifier: GPL-2.0-or-later
// The rows of a file of any bytes are the same whether they are found through tiny blocks and a
// crowded, thinned index or in one plain pass, read downwards or upwards; every row holds at
// most 80 codes and none of the codes that end rows or the text, or a tab.
#include "platform/viewer/text_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/viewer/text_file.h"
#include "tests/fuzz/scratch_files.h"

namespace {

using platform::viewer::IndexShape;
using platform::viewer::TextFile;
using platform::viewer::TextRows;

std::vector<std::string> RowsDownwards(TextRows& rows, size_t pageRows) {
  std::vector<std::string> all, page(pageRows);
  while (const size_t shown = rows.Fetch(all.size(), page))
    all.insert(all.end(), page.begin(), page.begin() + static_cast<ptrdiff_t>(shown));
  return all;
}

void CheckRow(const std::string& row) {
  if (row.size() > platform::viewer::kScreenColumns) std::abort();
  if (row.find_first_of(std::string("\n\r\t\x1a", 4)) != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDirectory("vantor-fuzz-text-rows");
  if (size < 3) return 0;
  const IndexShape shape{size_t{data[0]} % 16 + 1, uint64_t{data[1]} % 64 + 1,
                         size_t{data[2]} % 6 + 2};
  fuzz::WriteBytes("TEXT.TXT", data + 3, size - 3);
  TextFile file("TEXT.TXT");
  if (file.OpenResult() != 0) std::abort();
  TextRows plain(file, {size + 1, std::numeric_limits<uint64_t>::max(), 2});
  const std::vector<std::string> expected = RowsDownwards(plain, 24);
  for (const std::string& row : expected) CheckRow(row);

  TextRows rows(file, shape);
  if (RowsDownwards(rows, data[0] % 5 + 1) != expected) std::abort();
  if (!rows.Complete() || rows.KnownRows() != expected.size()) std::abort();
  if (rows.CheckpointCount() > shape.maxCheckpoints) std::abort();
  std::vector<std::string> one(1);
  for (size_t row = expected.size(); row-- > 0;)
    if (rows.Fetch(row, one) != 1 || one[0] != expected[row]) std::abort();
  return 0;
}
