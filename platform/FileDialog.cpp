/*
 * Runs the open and save dialogs through QFileDialog, or through a test handler when one is set.
 * Execute builds the dialog from the public fields and writes FileName back only when a file was
 * chosen.
 */
#include "FileDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {
namespace {

std::function<std::string(const TOpenDialog&)>& Handler() {
  static std::function<std::string(const TOpenDialog&)> handler;
  return handler;
}

// Strips leading '*' and '.' characters, so "*.odc", ".odc" and "odc" all give "odc".
QString Suffix(const std::string& defaultExt) {
  QString ext = QString::fromStdString(defaultExt);
  while (ext.startsWith('*') || ext.startsWith('.')) ext.remove(0, 1);
  return ext;
}

}  // namespace

// Reads description and pattern pairs; a trailing description without patterns is dropped.
// "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
std::string QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    // A description that already names its patterns is shown as it stands.
    filters << (parts[i].contains('(') ? parts[i] : QStringLiteral("%1 (%2)").arg(parts[i], patterns));
  }
  return filters.join(QStringLiteral(";;")).toStdString();
}

bool TOpenDialog::Execute() {
  std::string chosen;
  if (auto& handler = Handler()) {
    chosen = handler(*this);
  } else {
    QFileDialog dialog(nullptr, QString::fromStdString(Title), QString::fromStdString(InitialDir));
    dialog.setAcceptMode(Saving() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Saving() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QString::fromStdString(QtFileFilter(Filter)).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; 0 or out of range leaves Qt's choice.
    if (FilterIndex > 0 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
    dialog.setDefaultSuffix(Suffix(DefaultExt));
    if (!FileName.empty()) dialog.selectFile(QString::fromStdString(FileName));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first().toStdString();
  }
  // An empty answer, from a cancel or from the handler, leaves FileName unchanged and reports
  // false.
  if (chosen.empty()) return false;
  FileName = chosen;
  return true;
}

void SetFileDialogHandler(std::function<std::string(const TOpenDialog& dialog)> handler) {
  Handler() = std::move(handler);
}

}  // namespace platform
