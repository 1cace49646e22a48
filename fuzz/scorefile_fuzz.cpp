// Feeds arbitrary bytes to the score-file reader. Whatever it accepts must be
// valid records in the list of their game type that come back unchanged
// after writing and reading them again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ScoreFile.h"
#include "ScoreRecord.h"

namespace {
scores::ScoreListArray Decode(std::string_view bytes, std::size_t split) {
  scores::ScoreListArray lists;
  scores::ScoreFileDecoder decoder(lists);
  decoder.Feed(bytes.substr(0, split));
  decoder.Feed(bytes.substr(split));
  decoder.Finish();
  return lists;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const scores::ScoreListArray lists = Decode(bytes, size / 2);
  for (int type = 0; type < scores::GameTypeCount; ++type) {
    for (const std::string& record : lists[type]) {
      const scores::ScoreRecord r(record);
      if (record.size() < scores::RecordHeadSize || record.size() > scores::MaxRecordSize ||
          r.GameType() != type || r.Score() <= 0)
        std::abort();
    }
  }
  const std::string again = scores::EncodeScoreFile(lists);
  if (Decode(again, again.size() / 3) != lists) std::abort();
  return 0;
}
