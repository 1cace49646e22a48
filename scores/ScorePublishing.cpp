// Publishing from the score window: "Publish best" and the double click on a
// tournament record.
#include <algorithm>

#include "BrowserFailure.h"
#include "MessageBox.h"
#include "PublishRecord.h"
#include "ScoreRecord.h"
#include "ScoreWindow.h"
#include "SubmissionPacket.h"
#include "Zazoza.h"

// Published and NotSaved refresh the grid because the record's status changed, and NotSaved also
// reports the failed write. Refused shows the browser failure with the address. NotOpened and
// Reopened show nothing.
void TfmScore::PublishRecord(int index) {
  scores::ScoreList* list = CurrentList();
  if (!list) return;
  switch (scores::PublishRecord(*list, index, SharedTexts::PublishUrl)) {
    case scores::PublishResult::Published: RefreshGrid(); break;
    case scores::PublishResult::NotSaved:
      ReportIfNotSaved(false);
      RefreshGrid();
      break;
    case scores::PublishResult::Refused:
      // The address is built again from the entry, which Refused leaves unchanged; Refused comes
      // only after the index passed the bounds check.
      platform::ShowBrowserFailure(scores::PublishAddress((*list)[static_cast<std::size_t>(index)],
                                                          SharedTexts::PublishUrl));
      break;
    case scores::PublishResult::NotOpened:
    case scores::PublishResult::Reopened: break;
  }
}

void TfmScore::btInternetClick() {
  scores::ScoreList* list = CurrentList();
  if (!list) return;
  if (list->empty()) {
    platform::ShowMessage(SharedTexts::msgScoreTableEmpty);
    return;
  }
  // Only the sort order setting is restored afterwards; the list itself stays in the order the
  // sort gave it.
  const std::vector<scores::TSortMode> kept = scores::SortOrder;
  // The best unpublished result: status first, then the highest score, then the newest.
  scores::SortOrder = {3, 5, 7};
  std::sort(list->begin(), list->end(), scores::CompareRecords);
  // Only the first record after sorting decides the action, by its status.
  switch (scores::ScoreRecord(list->front()).Status()) {
    case scores::rsNotPublished: PublishRecord(0); break;
    case scores::rsTraining:
      platform::ShowMessage(SharedTexts::msgTrainingNotPublishable);
      platform::OpenWebPage(SharedTexts::TournamentPageUrl);
      break;
    case scores::rsPublished:
      platform::ShowMessage(SharedTexts::msgAllPublished);
      platform::OpenWebPage(SharedTexts::TournamentPageUrl);
      break;
    default: break;
  }
  scores::SortOrder = kept;
  RefreshGrid();
}

void TfmScore::LBDblClick() {
  const scores::ScoreList* list = CurrentList();
  const int row = LB->Row();
  // Grid row r shows list entry r - 1, so row 0 and rows past the list are ignored.
  if (!list || row < 1 || row > static_cast<int>(list->size())) return;
  const std::string* question = nullptr;
  switch (scores::ScoreRecord((*list)[static_cast<std::size_t>(row - 1)]).Status()) {
    case scores::rsPublished: question = &SharedTexts::msgAlreadyPublished; break;
    case scores::rsNotPublished: question = &SharedTexts::msgConfirmPublish; break;
    // Training records are not offered for publishing, so a double click on one does nothing.
    default: return;
  }
  if (platform::ConfirmYesNo(*question) == platform::TConfirmAnswer::Yes) PublishRecord(row - 1);
}
