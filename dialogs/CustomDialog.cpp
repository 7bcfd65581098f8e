#include "dialogs/CustomDialog.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

#include "dialogs/Feedback.h"
#include "dialogs/Twips.h"
#include "model/Game.h"

namespace vorlund {

namespace {

bool IsDigits(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < u'0' || c.unicode() > u'9') return false;
  return true;
}

// A number is a plain string of ASCII digits, nothing else: no sign, no spaces, no fraction.
std::optional<int> ParseCount(const QString& text) {
  if (text.isEmpty() || !IsDigits(text)) return std::nullopt;
  // Anything this long is beyond every range; capping keeps the sum inside an int.
  if (text.size() > 9) return std::numeric_limits<int>::max();
  int value = 0;
  for (QChar c : text) value = value * 10 + (c.unicode() - u'0');
  return value;
}

// Typed characters are filtered by key; this catches pastes, drops and input methods, which
// bring whole texts in at once.
class DigitsValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    return IsDigits(input) ? Acceptable : Invalid;
  }
};

// The letter a caption marks with "&", in upper case; none when it marks none.
QChar AccessLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    if (caption.at(i + 1) != QLatin1Char('&')) return caption.at(i + 1).toUpper();
    ++i;  // "&&" is a plain "&"
  }
  return QChar();
}

}  // namespace

frmCustom::frmCustom(Game& game, Feedback& feedback, QWidget* parent)
    : FixedDialog(tr("Custom Fields Entry"), 3555, 1770, feedback, parent), game_(game) {
  accepted_[Height] = game_.FieldHeight;
  accepted_[Width] = game_.FieldWidth;
  accepted_[Mines] = game_.MineCount;

  struct Row {
    QString label;
    const char* labelName;
    int labelWidth;
    const char* boxName;
    int top;
  };
  //: The access letters also work without Alt, so the three must differ.
  const Row kRows[3] = {{tr("&Height"), "lblHeight", 855, "txtHeight", 240},
                        {tr("&Width"), "lblWidth", 975, "txtWidth", 720},
                        {tr("&Mines"), "lblMines", 975, "txtMines", 1200}};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = new QLineEdit(this);
    boxes_[i] = box;
    box->setObjectName(QString::fromLatin1(kRows[i].boxName));
    box->setGeometry(TwipsRect(1080, kRows[i].top, 975, 315));
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new DigitsValidator(box));
    box->setText(QString::number(accepted_[i]));
    connect(box, &QLineEdit::inputRejected, this, [this] { feedback_.Beep(); });

    QLabel* label = new QLabel(kRows[i].label, this);
    accessLetters_[i] = AccessLetter(kRows[i].label);
    labels_[i] = label;
    label->setObjectName(QString::fromLatin1(kRows[i].labelName));
    label->setGeometry(TwipsRect(240, kRows[i].top, kRows[i].labelWidth, 255));
    label->setFocusPolicy(Qt::NoFocus);
    // The buddy underlines the access letter; its Alt shortcut is routed through the check.
    label->setBuddy(box);
    label->installEventFilter(this);
  }

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setGeometry(TwipsRect(2280, 240, 975, 375));
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cmdCancel"));
  cancel_->setGeometry(TwipsRect(2280, 720, 975, 375));
  // The two buttons stand in one column and keep one width, the wider caption's, between the
  // boxes and the dialog's edge.
  const int buttonWidth = std::max(ButtonWidthFor(ok_), ButtonWidthFor(cancel_));
  const int gap = PixelsFromTwips(120);
  for (QPushButton* button : {ok_, cancel_})
    Widen(button, buttonWidth, boxes_[Height]->geometry().right() + 1 + gap, width() - 1 - gap);
  for (QPushButton* button : {ok_, cancel_}) {
    // No default and no cancel button: Escape closes nothing, and Enter presses only the
    // button that has the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(ok_, &QPushButton::clicked, this, [this] { ClickOK(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

  // Tab focus only: a click must not move the focus before the box being left has been
  // checked, so the mouse presses below give the focus themselves.
  for (QWidget* control :
       std::initializer_list<QWidget*>{ok_, cancel_, boxes_[0], boxes_[1], boxes_[2]}) {
    control->setFocusPolicy(Qt::TabFocus);
    control->installEventFilter(this);
  }
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, boxes_[Height]);
  setTabOrder(boxes_[Height], boxes_[Width]);
  setTabOrder(boxes_[Width], boxes_[Mines]);
  ok_->setFocus();
}

frmCustom::~frmCustom() {
  for (QLineEdit* box : boxes_) box->removeEventFilter(this);
  for (QLabel* label : labels_) label->removeEventFilter(this);
  ok_->removeEventFilter(this);
  cancel_->removeEventFilter(this);
}

int frmCustom::BoxOf(const QObject* object) const {
  for (int i = 0; i < 3; ++i)
    if (boxes_[i] == object) return i;
  return -1;
}

bool frmCustom::IsControl(const QObject* object) const {
  return BoxOf(object) >= 0 || object == ok_ || object == cancel_;
}

int frmCustom::Lowest(int box) const {
  switch (box) {
    case Height:
      return MinRows;
    case Width:
      return MinColumns;
    default:
      return MinMines;
  }
}

int frmCustom::Highest(int box) const {
  switch (box) {
    case Height:
      return MaxRows;
    case Width:
      return MaxColumns;
    default:
      // Measured on the rows and columns held here, so the mine count always fits the field
      // that "OK" would store.
      return MaxMines(accepted_[Height], accepted_[Width]);
  }
}

void frmCustom::Refuse(int box) {
  boxes_[box]->selectAll();
  feedback_.Beep();
}

bool frmCustom::Validate(int box) {
  QLineEdit* edit = boxes_[box];
  const QString text = edit->text();
  if (text.isEmpty()) {
    edit->setText(QString::number(accepted_[box]));
    return true;
  }
  const std::optional<int> value = ParseCount(text);
  if (!value || *value < Lowest(box) || *value > Highest(box)) {
    Refuse(box);
    return false;
  }
  accepted_[box] = static_cast<int16_t>(*value);
  return true;
}

bool frmCustom::MayLeaveFocus() {
  const int box = BoxOf(focusWidget());
  return box < 0 || Validate(box);
}

void frmCustom::MoveFocusTo(QWidget* target, Qt::FocusReason reason) {
  if (focusWidget() == target) return;
  if (!MayLeaveFocus()) return;
  target->setFocus(reason);
}

bool frmCustom::focusNextPrevChild(bool next) {
  // Tab and Backtab from any control end up here.
  if (!MayLeaveFocus()) return true;
  return QDialog::focusNextPrevChild(next);
}

bool frmCustom::HandleKey(QKeyEvent* event, QObject* receiver) {
  const QString text = event->text();
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // The dialog sees the key first: the labels' access letters (H, W and M in English) act
  // without Alt.
  if (!command && text.size() == 1) {
    const QChar c = text.at(0).toUpper();
    for (int box : {Height, Width, Mines}) {
      if (!accessLetters_[box].isNull() && c == accessLetters_[box]) {
        MoveFocusTo(boxes_[box], Qt::ShortcutFocusReason);
        return true;
      }
    }
  }
  if (BoxOf(receiver) < 0) return false;
  // In a box only digits pass; every other character, the ones Backspace, Enter and Escape
  // type included, is swallowed with a beep. Keys that type nothing (Delete, arrows, Tab and
  // the Ctrl shortcuts) keep their usual effect.
  switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      feedback_.Beep();
      return true;
    default:
      break;
  }
  if (command || text.isEmpty()) return false;
  bool printable = false;
  for (QChar c : text) printable = printable || c.isPrint();
  if (!printable) return false;
  if (IsDigits(text)) return false;
  feedback_.Beep();
  return true;
}

bool frmCustom::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (IsControl(watched) && HandleKey(static_cast<QKeyEvent*>(event), watched)) return true;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (IsControl(watched)) {
        QWidget* target = static_cast<QWidget*>(watched);
        if (focusWidget() != target) {
          // A refused entry cancels the click: the press never reaches the control.
          if (!MayLeaveFocus()) return true;
          target->setFocus(Qt::MouseFocusReason);
        }
      }
      break;
    case QEvent::FocusIn:
      if (const int box = BoxOf(watched); box >= 0) boxes_[box]->selectAll();
      break;
    case QEvent::Shortcut:
      for (QLabel* label : labels_)
        if (label == watched) {
          MoveFocusTo(label->buddy(), Qt::ShortcutFocusReason);
          return true;
        }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmCustom::ClickOK() {
  // A value of 0 (or any other out-of-range one) can only come from the field in play.
  for (int box : {Height, Width, Mines})
    if (accepted_[box] == 0) {
      feedback_.Beep();
      boxes_[Height]->setFocus(Qt::OtherFocusReason);
      return;
    }
  for (int box : {Height, Width, Mines})
    if (accepted_[box] < Lowest(box) || accepted_[box] > Highest(box)) {
      // Mines accepted for a larger field than the one now held: laying it could never end.
      feedback_.Beep();
      boxes_[box]->setFocus(Qt::OtherFocusReason);
      boxes_[box]->selectAll();
      return;
    }
  game_.FieldHeight = accepted_[Height];
  game_.FieldWidth = accepted_[Width];
  game_.MineCount = accepted_[Mines];
  accept();
}

void frmCustom::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event, this)) return;
  FixedDialog::keyPressEvent(event);
}

}  // namespace vorlund
