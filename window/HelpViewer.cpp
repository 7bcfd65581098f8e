#include "window/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#ifndef VORLUND_DATA_SUBDIR
#define VORLUND_DATA_SUBDIR "share/vorlund"
#endif

namespace vorlund {

namespace {

const char kHelpFileName[] = "fldguide.html";

}  // namespace

QStringList HelpFileCandidates(const QString& programDir, const QString& language) {
  const QString dir = programDir.isEmpty() ? QStringLiteral(".") : programDir;
  // An absolute data folder (a distribution's choice) is used as it stands.
  const QString dataDir = QStringLiteral(VORLUND_DATA_SUBDIR);
  const QString installedDir =
      QDir::isAbsolutePath(dataDir) ? dataDir : dir + QStringLiteral("/../") + dataDir;
  // Where the program's folder is reached through a link (a handle on a folder whose name has no
  // text form is one), only the system knows its parent: the ".." is left for it to follow.
  const bool keepParent = QFileInfo(QDir::cleanPath(dir)).isSymLink();
  const auto join = [&](const QString& folder, const QString& name) {
    if (keepParent && folder == installedDir && !QDir::isAbsolutePath(dataDir))
      return QDir::cleanPath(dir) + QStringLiteral("/../") +
             QDir::cleanPath(dataDir + QLatin1Char('/') + name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
  };
  QStringList names;
  // Only a plain language code names a page; anything else could reach outside the folder.
  static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
  if (code.match(language).hasMatch()) names << QStringLiteral("fldguide_%1.html").arg(language);
  names << QLatin1String(kHelpFileName);
  QStringList paths;
  for (const QString& name : names) {
    for (const QString& folder : {dir, installedDir}) {
      const QString path = join(folder, name);
      if (!paths.contains(path)) paths << path;
    }
  }
  return paths;
}

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent),
      browser_(new QTextBrowser(this)),
      back_(new QToolButton(this)),
      forward_(new QToolButton(this)),
      home_(new QToolButton(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("Vorlund Help"));
  setModal(false);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);

  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // Links are followed here, so that nothing outside the help is ever fetched.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);

  back_->setObjectName(QStringLiteral("helpBack"));
  back_->setText(tr("Back"));
  back_->setToolTip(tr("Back (Alt+Left)"));
  back_->setEnabled(false);
  forward_->setObjectName(QStringLiteral("helpForward"));
  forward_->setText(tr("Forward"));
  forward_->setToolTip(tr("Forward (Alt+Right)"));
  forward_->setEnabled(false);
  home_->setObjectName(QStringLiteral("helpContents"));
  home_->setText(tr("Contents"));
  home_->setEnabled(false);
  auto* close = new QPushButton(tr("Close"), this);
  close->setObjectName(QStringLiteral("helpClose"));
  close->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(home_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home_, &QToolButton::clicked, browser_, &QTextBrowser::home);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);

  QSize size(720, 640);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
}

bool HelpViewer::OpenFirst(const QStringList& candidates) {
  for (const QString& path : candidates) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) continue;
    // Made absolute without cleaning: a ".." after a linked folder is the system's to follow.
    shownFile_ = info.isAbsolute() ? path : QDir::currentPath() + QLatin1Char('/') + path;
    browser_->clearHistory();
    browser_->setSearchPaths({QFileInfo(shownFile_).path()});
    browser_->setSource(QUrl::fromLocalFile(shownFile_));
    home_->setEnabled(true);
    return true;
  }
  ShowMissing(candidates);
  return false;
}

void HelpViewer::ShowMissing(const QStringList& candidates) {
  shownFile_.clear();
  browser_->clearHistory();
  browser_->setSource(QUrl());
  home_->setEnabled(false);
  QString html = QStringLiteral("<h2>%1</h2><p>%2</p><ul>")
                     .arg(tr("The help file could not be found"),
                          tr("Vorlund looked for its help file, %1, in these places:")
                              .arg(QLatin1String(kHelpFileName)));
  for (const QString& path : candidates)
    html += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(path).toHtmlEscaped());
  html += QStringLiteral("</ul><p>%1</p>")
              .arg(tr("Put the file into one of them, or reinstall Vorlund, and choose Help "
                      "Topics (F1) again."));
  browser_->setHtml(html);
}

void HelpViewer::FollowLink(const QUrl& link) {
  // Only the help's own pages and topics; a web address opens nothing.
  if (shownFile_.isEmpty()) return;
  const QUrl target = browser_->source().resolved(link);
  if (!target.isLocalFile()) return;
  if (!QFileInfo(target.toLocalFile()).isFile()) return;
  browser_->setSource(target);
}

HelpViewer* ShowHelp(QWidget* parent, const QString& programDir, const QString& language) {
  // One viewer per parent, so F1 pressed twice raises the open window instead of adding one.
  static QPointer<HelpViewer> orphan;
  HelpViewer* viewer = parent
                           ? parent->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly)
                           : orphan.data();
  if (!viewer) {
    viewer = new HelpViewer(parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (!parent) orphan = viewer;
  }
  viewer->OpenFirst(HelpFileCandidates(programDir, language));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace vorlund
