#include "Name.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <exception>

#include "BorderIcons.h"
#include "CodePage.h"
#include "DialogLook.h"
#include "Fonts.h"
#include "HeldKeys.h"
#include "IniFile.h"
#include "LogError.h"
#include "NameList.h"
#include "Zazoza.h"

namespace {
constexpr int DesignNameWidth = 274;
constexpr int DesignInfoWidth = 290;

// The box takes only a name that the score file keeps as it is shown. A typed
// letter the code page lacks is written as its base letter, so that it does
// not vanish; the box refuses only what has no such letter.
class RecordNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    const auto spelled = scores::SpelledInCodePage(input.toStdString());
    if (!spelled) return Invalid;
    // A typed letter stays one character: the cursor stays where it was.
    input = QString::fromStdString(*spelled);
    return scores::RecordKeepsWhole(input) ? Acceptable : Invalid;
  }
};

int WidestLine(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  int widest = 0;
  for (const QString& line : label.text().split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}
}  // namespace

TfmName::TfmName(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName("fmName");
  // A caption without buttons; a close that the window manager still offers answers No, as Esc.
  platform::SetBorderIcons(this, {});
  setFont(platform::MakeFont("MS Sans Serif", -11));
  scores::UseInfoBackground(this);
  setFixedSize(290, 136);

  cbName = new QComboBox(this);
  cbName->setObjectName("cbName");
  cbName->setEditable(true);
  // Enter answers Yes; it does not add the typed name to the list.
  cbName->setInsertPolicy(QComboBox::NoInsert);
  cbName->setEditText(QString::fromStdString(SharedTexts::DefaultPlayerName));
  cbName->setValidator(new RecordNameValidator(cbName));
  cbName->setGeometry(8, 70, DesignNameWidth, 21);
  btYes = new QPushButton("Yes", this);
  btYes->setObjectName("btYes");
  btYes->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
  btYes->setDefault(true);
  btYes->setGeometry(120, 98, 72, 25);
  btNo = new QPushButton("No", this);
  btNo->setObjectName("btNo");
  btNo->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
  btNo->setAutoDefault(false);
  btNo->setGeometry(207, 98, 72, 25);
  lbInfo = new QLabel("Info", this);
  lbInfo->setObjectName("lbInfo");
  lbInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbInfo->setWordWrap(true);
  lbInfo->setGeometry(0, 0, 290, 13);
  setTabOrder(cbName, btYes);
  setTabOrder(btYes, btNo);

  // The user's edits and choices only: clearing and filling the list by code
  // changes the box's text too.
  connect(cbName->lineEdit(), &QLineEdit::textEdited, this, [this] { NamesChanged = true; });
  connect(cbName, &QComboBox::activated, this, [this] { NamesChanged = true; });
  connect(btYes, &QPushButton::clicked, this, &QDialog::accept);
  connect(btNo, &QPushButton::clicked, this, &QDialog::reject);
  // A drop key held through the game's last landing would type blanks into the name or answer Yes.
  new platform::THeldKeys(this);
}

void TfmName::SetInfo(const std::string& text) { lbInfo->setText(QString::fromStdString(text)); }

std::string TfmName::PlayerName() const { return cbName->currentText().toStdString(); }

void TfmName::FormShow() {
  const QString shown = cbName->currentText();
  cbName->clear();
  cbName->setEditText(shown);
  QStringList keys;
  for (const std::string& key : TIniFile(scores::SettingsFile()).ReadSection(scores::NamesSection))
    keys.append(QString::fromStdString(key));
  const QStringList names = scores::OfferedNames(keys);
  cbName->addItems(names);
  if (!names.isEmpty()) cbName->setCurrentIndex(0);
  if (scores::TrimControl(cbName->currentText()).isEmpty())
    cbName->setEditText(QString::fromStdString(SharedTexts::DefaultPlayerName));
  // Whatever the box shows, typing replaces it.
  cbName->lineEdit()->selectAll();
  setWindowTitle(QString::fromStdString(SharedTexts::ProductTitle));

  constexpr int gap = 5;
  // Liberation Sans runs wider than the face this layout was drawn for: the
  // dialog widens, up to the text's design width and a gap on either side, so
  // that no line of the text that fits there wraps or touches an edge.
  const int clientWidth = std::max(DesignNameWidth + 15 - 2 * scores::DialogBorder,
                                   std::min(WidestLine(*lbInfo), DesignInfoWidth) + 2 * gap);
  cbName->resize(clientWidth - 15 + 2 * scores::DialogBorder, cbName->height());
  const int infoWidth = clientWidth - 2 * gap;
  lbInfo->setGeometry(gap, 0, infoWidth, lbInfo->heightForWidth(infoWidth));
  cbName->move(gap, lbInfo->y() + lbInfo->height() + gap);
  const int buttonTop = cbName->y() + cbName->height() + gap;
  btNo->move(cbName->x() + cbName->width() - btNo->width(), buttonTop);
  btYes->move(btNo->x() - gap - btYes->width(), buttonTop);
  // The outer height counts the caption and both borders beside the 20 pixels.
  setFixedSize(clientWidth,
               lbInfo->height() + cbName->height() + btYes->height() + 20 - 2 * scores::DialogBorder);
}

void TfmName::FormClose() {
  if (!NamesChanged) return;
  QStringList offered;
  for (int i = 0; i < cbName->count(); ++i) offered.append(cbName->itemText(i));
  std::vector<std::string> keys;
  for (const QString& name : scores::NamesToWrite(cbName->currentText(), offered))
    keys.push_back(name.toStdString());
  // The answer counts whatever becomes of the remembered names.
  try {
    TIniFile(scores::SettingsFile()).WriteSectionKeys(scores::NamesSection, keys);
  } catch (const std::exception& e) {
    LogError("TfmName::FormClose", e.what());
  }
}

void TfmName::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    FormShow();
    if (!PositionApplied) {
      scores::CentreAt(this, scores::CentreOf(parentWidget()));
      PositionApplied = true;
    }
  }
  QDialog::showEvent(event);
}

void TfmName::done(int result) {
  FormClose();
  QDialog::done(result);
}
