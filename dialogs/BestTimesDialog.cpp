#include "dialogs/BestTimesDialog.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "dialogs/Feedback.h"
#include "dialogs/Twips.h"
#include "model/Game.h"
#include "records/format/SettingsFormat.h"

namespace vorlund {

namespace {

// Lets through only names the settings file stores so that they read back (the file's own
// rule: no double quote, nothing beyond ISO 8859-1, no control characters). Governs typing,
// pasting and dropping alike.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    for (QChar c : input)
      if (!NameCharStorable(c.unicode())) return Invalid;
    return Acceptable;
  }
};

QString TimeText(int16_t seconds) {
  if (seconds == NoRecord) return QString();
  //: A best time. English keeps "seconds" even for 1.
  return frmBestTimes::tr("%n seconds", nullptr, seconds);
}

}  // namespace

frmBestTimes::frmBestTimes(Game& game, Feedback& feedback, QWidget* parent)
    : FixedDialog(tr("Best Times"), 4980, 2550, feedback, parent), game_(game) {
  frame_ = new QGroupBox(tr("Best Vorlunds"), this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  frame_->setGeometry(TwipsRect(240, 120, 4695, 1695));
  frame_->setFocusPolicy(Qt::NoFocus);

  //: The row captions; in the dialog's font each fits 65 pixels, or widens its label up to the
  //: time beside it (96 pixels).
  const QString captions[3] = {tr("Beginner :"), tr("Intermediate :"), tr("Expert :")};
  static const int kRowTops[3] = {360, 720, 1200};
  static const int kBoxTops[3] = {480, 840, 1320};
  for (int i = 0; i < 3; ++i) {
    captions_[i] = new QLabel(captions[i], frame_);
    captions_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    captions_[i]->setGeometry(TwipsRect(240, kRowTops[i], 975, 255));
    captions_[i]->setFocusPolicy(Qt::NoFocus);

    scores_[i] = new QLabel(frame_);
    scores_[i]->setObjectName(QStringLiteral("lblScore%1").arg(i));
    scores_[i]->setProperty("index", i);
    scores_[i]->setGeometry(TwipsRect(1680, kRowTops[i], 975, 255));
    scores_[i]->setFocusPolicy(Qt::NoFocus);
    ShowTime(i, game_.BestTime[i]);
  }

  // The name boxes belong to the dialog and stand over the right part of the frame. A screen
  // reader, which comes to a box alone, hears whose name it holds.
  const QString holders[3] = {tr("Beginner record holder"), tr("Intermediate record holder"),
                              tr("Expert record holder")};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = new QLineEdit(this);
    names_[i] = box;
    box->setObjectName(QStringLiteral("txtHolder%1").arg(i));
    box->setProperty("index", i);
    box->setAccessibleName(holders[i]);
    box->setGeometry(TwipsRect(3360, kBoxTops[i], 1215, 285));
    box->setFocusPolicy(Qt::StrongFocus);
    // No longer than the settings file keeps, so every name typed reads back at the next start.
    box->setMaxLength(int{MaxNameLength});
    box->setValidator(new NameValidator(box));
    box->setText(QString::fromStdString(game_.BestName[i]));
    box->setCursorPosition(0);
    connect(box, &QLineEdit::inputRejected, this, [this] { feedback_.Beep(); });
    box->installEventFilter(this);
    box->raise();
    ShowLook(i);
  }

  reset_ = new QPushButton(tr("&Reset Scores"), this);
  reset_->setObjectName(QStringLiteral("cmdReset"));
  reset_->setGeometry(TwipsRect(1920, 2040, 1335, 375));
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setGeometry(TwipsRect(3480, 2040, 1335, 375));
  // Left of the reset button there is only the dialog's margin, as wide as the frame's.
  Widen(reset_, ButtonWidthFor(reset_), frame_->x(), reset_->geometry().right());
  for (QPushButton* button : {ok_, reset_}) {
    // No default button: Enter presses only the button that has the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
  connect(reset_, &QPushButton::clicked, this, [this] { ResetScores(); });

  // A caption may reach to its row's time, a time (the longest one it can show) to the name
  // box, which stands on the dialog over the frame.
  for (int i = 0; i < 3; ++i) {
    Widen(captions_[i], LabelWidthFor(captions_[i], {captions[i]}), captions_[i]->x(),
          scores_[i]->x() - 1);
    Widen(scores_[i], LabelWidthFor(scores_[i], {TimeText(NoRecord - 1)}), scores_[i]->x(),
          names_[i]->x() - frame_->x() - 1);
  }

  setTabOrder(ok_, reset_);
  setTabOrder(reset_, names_[0]);
  setTabOrder(names_[0], names_[1]);
  setTabOrder(names_[1], names_[2]);
  ok_->setFocus();
}

frmBestTimes::~frmBestTimes() {
  // The boxes lose the focus while they are destroyed; that must not reach a half-gone dialog.
  for (QLineEdit* box : names_) box->removeEventFilter(this);
}

void frmBestTimes::ShowLook(int row) {
  QLineEdit* box = names_[row];
  box->setFrame(false);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  box->setPalette(palette);
  box->setReadOnly(true);
}

void frmBestTimes::OpenLook(int row) {
  QLineEdit* box = names_[row];
  box->setFrame(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, this->palette().color(QPalette::Base));
  box->setPalette(palette);
  box->setReadOnly(false);
}

void frmBestTimes::ShowTime(int row, int16_t seconds) {
  scores_[row]->setText(TimeText(seconds));
  // An empty label would be read by the frame's title.
  //: What a screen reader says of a level without a best time.
  scores_[row]->setAccessibleName(seconds == NoRecord ? tr("no time") : scores_[row]->text());
}

void frmBestTimes::StoreName(int row) {
  game_.BestName[row] = names_[row]->text().toStdString();
}

int frmBestTimes::RowOf(QObject* object) const {
  for (int i = 0; i < 3; ++i)
    if (names_[i] == object) return i;
  return -1;
}

void frmBestTimes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // Only a standard level has a row; a stray Level must not index past the boxes.
  if (game_.RecordPending && game_.Level >= Beginner && game_.Level <= Expert) {
    const int row = game_.Level;
    OpenLook(row);
    names_[row]->setFocus(Qt::OtherFocusReason);
    names_[row]->selectAll();
  }
}

bool frmBestTimes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const int row = RowOf(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A context menu or another application taking over leaves the focus in the box.
    if (row >= 0 && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
      ShowLook(row);
      StoreName(row);
      names_[row]->setCursorPosition(0);
      ok_->setFocus(Qt::OtherFocusReason);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmBestTimes::ResetScores() {
  const bool yes = feedback_.AskYesNo(this, QStringLiteral("Vorlund"),
                                      tr("Are you sure you want to reset the Best Time Scores?"));
  if (yes) {
    for (int i = 0; i < 3; ++i) {
      game_.BestTime[i] = NoRecord;
      game_.BestName[i].clear();
      ShowTime(i, NoRecord);
      names_[i]->clear();
      ShowLook(i);
    }
  }
  accept();
}

void frmBestTimes::StoreOpenName() {
  for (int i = 0; i < 3; ++i)
    if (!names_[i]->isReadOnly()) StoreName(i);
}

void frmBestTimes::done(int result) {
  // A box still open for entry keeps its text however the dialog is closed.
  StoreOpenName();
  for (int i = 0; i < 3; ++i) ShowLook(i);
  QDialog::done(result);
}

}  // namespace vorlund
