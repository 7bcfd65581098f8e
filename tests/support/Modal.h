// Driving a modal dialog from a test: exec() blocks the test's own code, so the test arms an
// action that runs inside the dialog's event loop once the dialog is up and active.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace vorlund::test {

struct ModalOutcome {
  bool reached = false;   // the action ran on an active modal dialog
  bool leftOpen = false;  // the action returned with the dialog still open; it was closed then
  bool finished = false;  // the watch is over: the action ran, or no dialog came in time
};

namespace detail {

struct ModalDriver {
  std::function<void(QDialog*)> act;
  std::shared_ptr<ModalOutcome> outcome;
};

inline void PollModal(const std::shared_ptr<ModalDriver>& d, int left) {
  // The test has let go of its outcome, and with it the things the action refers to.
  if (d->outcome.use_count() == 1) return;
  QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog && dialog->isVisible() && QApplication::activeWindow() == dialog) {
    d->outcome->reached = true;
    d->act(dialog);
    if (dialog && dialog->isVisible()) {
      d->outcome->leftOpen = true;
      dialog->done(QDialog::Rejected);
    }
    d->outcome->finished = true;
    return;
  }
  if (left > 0) {
    QTimer::singleShot(10, qApp, [d, left] { PollModal(d, left - 1); });
  } else {
    if (dialog) dialog->done(QDialog::Rejected);
    d->outcome->finished = true;
  }
}

}  // namespace detail

// Runs act on the next modal dialog once it is shown and active. A QVERIFY inside act would only
// leave act, so act records what it sees and the test asserts after exec() has returned. A
// dialog that act leaves open is rejected, so a fault fails the test instead of hanging it.
// Watching stops once the test drops the outcome it was given.
inline std::shared_ptr<ModalOutcome> WhenModal(std::function<void(QDialog*)> act, int tries = 500) {
  auto d = std::make_shared<detail::ModalDriver>();
  d->act = std::move(act);
  d->outcome = std::make_shared<ModalOutcome>();
  QTimer::singleShot(0, qApp, [d, tries] { detail::PollModal(d, tries); });
  return d->outcome;
}

// A dialog of the game's own kind: modal, of one fixed size, with a title bar that holds no
// close, minimise, maximise or system menu button.
inline bool HasFixedModalFrame(const QDialog& dialog) {
  const Qt::WindowFlags flags = dialog.windowFlags();
  return dialog.isModal() && dialog.minimumSize() == dialog.maximumSize() &&
         (flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint) &&
         !(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
}

}  // namespace vorlund::test
