#pragma once

#include <functional>
#include <string>

namespace platform {

// The open and save dialogs of the class library: set the fields, Execute,
// and read FileName.
class TOpenDialog {
 public:
  virtual ~TOpenDialog() = default;

  std::string Title;
  std::string InitialDir;
  // Pairs of description and patterns: "Quorvana (*.odc)|*.odc|All files (*.*)|*.*".
  std::string Filter;
  int FilterIndex = 0;
  // Added to a typed name without an extension ("odc"; a leading "*." is ignored).
  std::string DefaultExt;
  std::string FileName;

  // True with FileName set when the player chose a file; false when cancelled.
  bool Execute();

  // A save dialog; it asks before it overwrites a file.
  virtual bool Saving() const { return false; }
};

class TSaveDialog : public TOpenDialog {
 public:
  bool Saving() const override { return true; }
};

// The filter in Qt's form: "Quorvana (*.odc);;All files (*.*)".
std::string QtFileFilter(const std::string& filter);

// Test seam: answers every Execute instead of a dialog (nullptr restores the
// dialog). It returns the chosen file name, or "" for a cancel.
void SetFileDialogHandler(std::function<std::string(const TOpenDialog& dialog)> handler);

}  // namespace platform
