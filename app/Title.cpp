/*
 * Builds the fixed-size start-up dialog and decides whether it is shown at all. The constructor
 * stacks the picture, link, description, key table, buttons and a hidden do-not-show checkbox in a
 * vertical layout, then fills in the link text through FormCreate. Execute first refuses displays
 * of 8 bits or less. SetupInfo then reads the DoNotShow flag from the settings file: when it is
 * set, it records 1 in ModalResult and the dialog is skipped; otherwise it reveals the checkbox
 * and the invitation text before exec. Each click on the checkbox writes the flag back.
 */
#include "Title.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppFolder.h"
#include "BorderIcons.h"
#include "BrowserFailure.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "Fonts.h"
#include "Screen.h"
#include "Zazoza.h"

namespace {

constexpr int FormWidth = 380;

QFont Arial(int pixels, bool bold = false, bool italic = false) {
  unsigned styles = 0;
  if (bold) styles |= platform::fsBold;
  if (italic) styles |= platform::fsItalic;
  // The parameter counts pixels and reaches MakeFont negated.
  return platform::MakeFont("Arial", -pixels, styles);
}

QLabel* FixedLabel(const QString& text, int height, const QFont& font, Qt::Alignment align, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setAlignment(align);
  label->setWordWrap(true);
  // A height of 0 leaves the height to the layout or to a later setGeometry, as the key table
  // does.
  if (height > 0) label->setFixedHeight(height);
  return label;
}

// A panel with the raised inner and lowered outer bevel of the window's boxes.
QFrame* BevelledPanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setMidLineWidth(0);
  return panel;
}

std::string SettingsPath() { return platform::DataFolder() + SharedTexts::IniFileName; }

// The control keys: operation on the left, keys on the right, at the rows' tops.
void AddKeyTable(QWidget* table) {
  static const char* const rows[][2] = {
      {"Operations", "Control keys"},   {"Move left/right", "Cursor LEFT/RIGHT"},
      {"Rotate block", "Cursor UP"},    {"Drop down", "SPACE"},
      {"Down", "Cursor DOWN"},          {"Pause", "END, PAUSE"},
      {"Boss alert", "F12, F9"},
  };
  // The y of each row within both panels, one entry per row of rows; the loop's 7 must match the
  // length of both arrays.
  static const int tops[] = {3, 27, 41, 55, 70, 84, 98};
  constexpr int leftWidth = 183;
  QFrame* left = BevelledPanel(table);
  left->setGeometry(0, 0, leftWidth, 120);
  QFrame* right = BevelledPanel(table);
  // The right panel takes the rest of the width: 380 - 8 - 183 = 189 pixels, the 8 being the
  // dialog's 4-pixel margin on each side.
  right->setGeometry(leftWidth, 0, FormWidth - 8 - leftWidth, 120);
  for (int i = 0; i < 7; ++i) {
    // Row 0 is the heading, bold italic at 13 pixels; the others are plain at 11.
    const QFont font = i == 0 ? Arial(13, true, true) : Arial(11);
    QLabel* op = FixedLabel(rows[i][0], 0, font, Qt::AlignRight | Qt::AlignTop, left);
    // Operation texts are right-aligned to end at x = 4 + 171 = 175, 8 pixels short of the panel's
    // 183-pixel width.
    op->setGeometry(4, tops[i], leftWidth - 12, 16);
    QLabel* key = FixedLabel(rows[i][1], 0, font, Qt::AlignLeft | Qt::AlignTop, right);
    key->setGeometry(8, tops[i], right->width() - 12, 16);
  }
}

}  // namespace

TfmTitle::TfmTitle(QWidget* parent) : QDialog(parent) {
  platform::SetBorderIcons(this, platform::biSystemMenu);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  setPalette(palette);
  const QFont font = platform::MakeFont("MS Sans Serif", -11);
  setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(0);
  // The dialog takes its layout's size and cannot be resized, so the fixed sizes of the children
  // below set the window's size.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Bee = new QLabel(this);
  Bee->setAlignment(Qt::AlignCenter);
  Bee->setFixedSize(372, 100);
  Bee->setPixmap(QPixmap(":/dropla/TitleBee.png"));
  layout->addWidget(Bee);
  layout->addSpacing(5);

  // Left empty here; only SetupInfo fills it, and only when the dialog is going to be shown.
  lbLinkInfo = FixedLabel({}, 32, Arial(13, true), Qt::AlignCenter, this);
  layout->addWidget(lbLinkInfo);
  const QFont linkFont = platform::MakeFont("Arial", -13, platform::fsUnderline);
  // FormCreate gives it an anchor whose href is "#", so a click only fires linkActivated and
  // lbLinkClick opens the page itself.
  lbLink = FixedLabel({}, 16, linkFont, Qt::AlignHCenter | Qt::AlignBottom, this);
  lbLink->setStyleSheet("color: navy");
  lbLink->setCursor(Qt::PointingHandCursor);
  lbLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  layout->addWidget(lbLink);
  layout->addSpacing(5);

  QFrame* panel6 = BevelledPanel(this);
  panel6->setFixedHeight(52);
  auto* panel6Layout = new QVBoxLayout(panel6);
  panel6Layout->setContentsMargins(2, 7, 2, 2);
  panel6Layout->addWidget(FixedLabel("Move and rotate falling blocks to fill lines at the bottom.", 0,
                                     platform::MakeFont("MS Sans Serif", -11, platform::fsBold),
                                     Qt::AlignHCenter | Qt::AlignTop, panel6));
  layout->addWidget(panel6);

  auto* panel1 = new QWidget(this);
  panel1->setFixedSize(FormWidth - 8, 120);
  AddKeyTable(panel1);
  layout->addWidget(panel1);

  layout->addWidget(FixedLabel("You can also use corresponding NumPad buttons", 16, Arial(13, true, true),
                               Qt::AlignCenter, this));

  auto* panel5 = new QWidget(this);
  panel5->setFixedSize(FormWidth - 8, 38);
  const QString buttonStyle = "color: red";
  btStart = new QPushButton("&Start", panel5);
  btStart->setGeometry(50, 3, 134, 32);
  btStart->setFont(Arial(15, true));
  btStart->setStyleSheet(buttonStyle);
  btStart->setDefault(true);
  btMoreGames = new QPushButton("&More games", panel5);
  btMoreGames->setGeometry(184, 3, 134, 32);
  btMoreGames->setFont(Arial(15, true));
  btMoreGames->setStyleSheet(buttonStyle);
  layout->addWidget(panel5);

  PanelDoNotShow = new QWidget(this);
  PanelDoNotShow->setFixedSize(FormWidth - 8, 17);
  cbDoNotShow = new QCheckBox("Do not show this form next time", PanelDoNotShow);
  cbDoNotShow->setGeometry(95, 0, 211, 17);
  cbDoNotShow->setFont(Arial(11));
  // SetupInfo shows this panel only when the DoNotShow flag is unset.
  PanelDoNotShow->hide();
  layout->addWidget(PanelDoNotShow);

  // Start ends exec with 1, which Execute passes on; any other end of exec, such as closing the
  // window, becomes 2.
  connect(btStart, &QPushButton::clicked, this, [this] { done(1); });
  connect(btMoreGames, &QPushButton::clicked, this, &TfmTitle::btMoreGamesClick);
  connect(cbDoNotShow, &QCheckBox::clicked, this, &TfmTitle::cbDoNotShowClick);
  connect(lbLink, &QLabel::linkActivated, this, &TfmTitle::lbLinkClick);
  FormCreate();
  btStart->setFocus();
}

void TfmTitle::FormCreate() {
  lbLink->setText(QString("<a href=\"#\" style=\"color: navy\">%1</a>").arg(SharedTexts::SiteUrl));
}

int TfmTitle::Execute() {
  // A palette display of 256 colours or fewer is refused.
  if (platform::ScreenColourDepth() <= 8) {
    platform::ShowMessage(SharedTexts::msgLowColour);
    return 2;
  }
  SetupInfo();
  // ModalResult is non-zero only when SetupInfo found DoNotShow set, so 1 is returned without the
  // dialog ever appearing.
  if (ModalResult != 0) return ModalResult;
  return exec() == 1 ? 1 : 2;
}

void TfmTitle::SetupInfo() {
  // When nothing is stored, the default false applies and the dialog is shown.
  if (TIniFile(SettingsPath()).ReadBool("StartUp", "DoNotShow", false)) {
    ModalResult = 1;
    return;
  }
  PanelDoNotShow->show();
  lbLinkInfo->setText(QString::fromStdString(SharedTexts::msgTakePart));
}

void TfmTitle::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject on Escape, and Execute would turn that into 2 and end the program.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TfmTitle::lbLinkClick() { platform::OpenWebPage(SharedTexts::SiteUrl); }

void TfmTitle::btMoreGamesClick() { platform::OpenWebPage(SharedTexts::MoreGamesUrl); }

void TfmTitle::cbDoNotShowClick() {
  // Only EIniFileException is caught and shown as a message; the checkbox keeps its new state
  // either way.
  try {
    TIniFile(SettingsPath()).WriteBool("StartUp", "DoNotShow", cbDoNotShow->isChecked());
  } catch (const EIniFileException& e) {
    platform::ShowMessage(e.what());
  }
}
