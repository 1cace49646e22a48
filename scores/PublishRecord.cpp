/*
 * Checks the index, builds the publishing address and hands it to the browser. Only when the
 * browser accepts it and the record is still unpublished is the record marked published, put back
 * into the list and the whole score file saved. The result names the step where this ended.
 */
#include "PublishRecord.h"

#include "ScoreFile.h"
#include "ScoreRecord.h"
#include "Shell.h"
#include "SubmissionPacket.h"

namespace scores {

PublishResult PublishRecord(ScoreList& list, int index, const std::string& publishUrl) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return PublishResult::NotOpened;
  ScoreRecord record(list[static_cast<std::size_t>(index)]);
  const std::string address = PublishAddress(record.Text(), publishUrl);
  if (address.empty()) return PublishResult::NotOpened;
  if (!platform::ShellOpen(address)) return PublishResult::Refused;
  if (record.Status() != rsNotPublished) return PublishResult::Reopened;
  record.SetStatus(rsPublished);
  list[static_cast<std::size_t>(index)] = record.Text();
  return SaveToFile() ? PublishResult::Published : PublishResult::NotSaved;
}

}  // namespace scores
