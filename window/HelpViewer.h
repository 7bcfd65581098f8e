// The help window: the game's HTML help file shown in a small browser of its own.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace vorlund {

// Where the help file may be, in the order tried: beside the program (a build or an unpacked
// copy), then the installed data folder next to the program's bin folder. With a language
// ("de", "pt_BR"), its page fldguide_<language>.html comes first in both places, then the
// English fldguide.html.
QStringList HelpFileCandidates(const QString& programDir, const QString& language = QString());

class HelpViewer : public QDialog {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Shows the first candidate that exists at its contents topic. When none exists, says so and
  // lists every path tried. Returns whether a file was found.
  bool OpenFirst(const QStringList& candidates);

  // The help file on show, or empty when none was found.
  QString shownFile() const { return shownFile_; }
  QTextBrowser* browser() const { return browser_; }

 private:
  void FollowLink(const QUrl& link);
  void ShowMissing(const QStringList& candidates);

  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* home_;
  QString shownFile_;
};

// Help Topics: opens the viewer on the first help file found, or raises the one already open
// for this parent and takes it back to the contents.
HelpViewer* ShowHelp(QWidget* parent, const QString& programDir,
                     const QString& language = QString());

}  // namespace vorlund
