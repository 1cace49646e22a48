#pragma once

#include <string>

#include "ScoreLists.h"

namespace scores {

enum class PublishResult {
  NotOpened,  // no entry at index, or a score of 0
  Refused,    // the browser could not be opened for the address; nothing changed
  Reopened,   // opened again; the record was already marked published
  Published,  // opened, marked published and the score file written
  NotSaved,   // opened and marked published, but the score file could not be written
};

// Opens the publishing address (publishUrl and the coded result) of entry
// index of list in the browser. An unpublished tournament result becomes
// published only once the browser has accepted the address; the file is then
// written again.
PublishResult PublishRecord(ScoreList& list, int index, const std::string& publishUrl);

}  // namespace scores
