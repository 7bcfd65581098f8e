// The toolkit's floor for start-up time and memory: the least a Qt Widgets program needs to show
// the game's window — the same menu bar, a fixed frame and a back-buffered surface of the Expert
// field's size, kept in device pixels as the game keeps it — and nothing of the game. It quits once
// its first frame is painted; with --stay it waits to be ended, so that it can be watched from
// outside exactly like the game.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The Expert field (30 x 16) with the normal pictures.
constexpr int SurfaceWidth = 476, SurfaceHeight = 311;

class Surface : public QWidget {
 public:
  Surface(bool quitAfterFirstFrame, QWidget* parent) : QWidget(parent), quit_(quitAfterFirstFrame) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(SurfaceWidth, SurfaceHeight);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    const qreal ratio = devicePixelRatioF();
    if (buffer_.isNull() || buffer_.devicePixelRatio() != ratio) {
      buffer_ = QImage(QSize(SurfaceWidth, SurfaceHeight) * ratio, QImage::Format_RGB32);
      buffer_.setDevicePixelRatio(ratio);
      buffer_.fill(0xFFC0C0C0);
      // One frame line, so the painted surface cannot be mistaken for an empty one.
      QPainter p(&buffer_);
      p.setPen(QColor(0xFF808080));
      p.drawRect(12, 12, SurfaceWidth - 25, SurfaceHeight - 25);
    }
    QPainter painter(this);
    painter.drawImage(
        event->rect(), buffer_,
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
    // The frame reaches the screen when this returns; quit on the next turn of the event loop.
    if (quit_ && !painted_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    painted_ = true;
  }

 private:
  QImage buffer_;
  bool quit_;
  bool painted_ = false;
};

void BuildMenu(QMainWindow& w) {
  auto item = [](QMenu* menu, const QString& caption, QKeySequence key = {}) {
    QAction* action = menu->addAction(caption);
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
  };
  auto checkable = [](QAction* action, bool checked) {
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
  };
  QMenu* game = w.menuBar()->addMenu(QStringLiteral("&Game"));
  item(game, QStringLiteral("&New"), Qt::Key_F2);
  item(game, QStringLiteral("&Start over"), Qt::Key_F3);
  item(game, QStringLiteral("&Undo"), Qt::Key_F4);
  game->addSeparator();
  auto* levels = new QActionGroup(&w);
  levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  levels->addAction(checkable(item(game, QStringLiteral("&Beginner")), false));
  levels->addAction(checkable(item(game, QStringLiteral("&Intermediate")), false));
  levels->addAction(checkable(item(game, QStringLiteral("&Expert")), true));
  levels->addAction(checkable(item(game, QStringLiteral("&Custom")), false));
  game->addSeparator();
  checkable(item(game, QStringLiteral("Big Buttons")), false);
  checkable(item(game, QStringLiteral("Display all")), false);
  checkable(item(game, QStringLiteral("&Marks(?)")), true);
  checkable(item(game, QStringLiteral("&Color")), true)->setEnabled(false);
  game->addSeparator();
  item(game, QStringLiteral("Best Times"));
  game->addSeparator();
  QObject::connect(item(game, QStringLiteral("E&xit"), Qt::Key_F12), &QAction::triggered, &w,
                   &QWidget::close);

  QMenu* help = w.menuBar()->addMenu(QStringLiteral("&Help"));
  item(help, QStringLiteral("&Help Topics"), Qt::Key_F1);
  item(help, QStringLiteral("&About Vorlund"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool stay = QCoreApplication::arguments().contains(QStringLiteral("--stay"));

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Vorlund floor"));
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setCentralWidget(new Surface(!stay, &window));
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  BuildMenu(window);
  window.move(0, 0);  // where the game's settings put it
  window.show();
  return app.exec();
}
