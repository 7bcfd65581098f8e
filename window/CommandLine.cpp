// --help, --version and the refusal of anything else, declared in window/Startup.h.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "window/Startup.h"

namespace vorlund {

namespace {

// The status a bad command line ends with, as for the shell's own utilities.
constexpr int UsageStatus = 2;

// The toolkit's own options, as Qt documents them for every program (QGuiApplication,
// QApplication) and for the X11 platform; Qt takes them with one dash or two. They reach the
// toolkit, and the game's own reading passes over them, so that it can answer everything
// before any window system is needed.
const char* const ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet",
    // X11
    "display", "geometry", "title", "icon", "name", "visual", "fn", "font", "bg", "background",
    "fg", "foreground", "btn", "button", "ncols", "im", "inputstyle"};
const char* const ToolkitFlags[] = {"reverse", "widgetcount", "testability",
                                    // X11
                                    "nograb", "dograb", "sync", "cmap", "noxim"};
// Those given as -option=value.
const char* const ToolkitJoinedOptions[] = {"style", "stylesheet", "qmljsdebugger"};

template <size_t N>
bool Listed(const char* const (&names)[N], const QString& name) {
  return std::any_of(std::begin(names), std::end(names),
                     [&](const char* known) { return name == QLatin1String(known); });
}

// The arguments without the toolkit's options and their values, taken as Qt takes them: an
// option that wants a value has the next argument, whatever it is.
QStringList WithoutToolkitOptions(const QStringList& arguments) {
  QStringList own = arguments.mid(0, 1);
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QLatin1Char('-'))) {
      own << argument;
      continue;
    }
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (Listed(ToolkitOptionsWithValue, name)) {
      ++i;
      continue;
    }
    if (Listed(ToolkitFlags, name)) continue;
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals > 0 && Listed(ToolkitJoinedOptions, name.left(equals))) continue;
    own << argument;
  }
  return own;
}

struct Answer {
  std::optional<int> status;  // none: start the game
  QString output;             // for standard output
  QString error;              // one line for standard error
};

// The texts need an application object (any kind) when the answer ends the program.
Answer Read(const QStringList& arguments, const QString& version) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Vorlund, a mine-field puzzle game. Started without arguments, it opens the game window.\n"
      "The manual page vorlund(6) tells how to play and where the records are kept."));
  // Made here rather than by addHelpOption(), which adds --help-all: its list of Qt's own
  // options cannot be had through the public interface.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end."));
  const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and end."));
  parser.addOption(help);
  parser.addOption(versionOption);

  const QString tryHelp = QStringLiteral(" Try 'vorlund --help'.");
  if (!parser.parse(WithoutToolkitOptions(arguments)))
    return {UsageStatus, {}, "vorlund: " + parser.errorText() + tryHelp};
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return {UsageStatus,
            {},
            QStringLiteral("vorlund: unexpected argument '%1'.").arg(extra.first()) + tryHelp};
  }
  if (parser.isSet(versionOption)) return {0, "vorlund " + version + '\n', {}};
  if (parser.isSet(help)) return {0, parser.helpText(), {}};
  return {};
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], const QString& version) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!Read(arguments, version).status) return std::nullopt;
  // Only the core, which needs no window system, for the texts.
  const QCoreApplication texts(argc, argv);
  const Answer answer = Read(texts.arguments(), version);
  std::fputs(qUtf8Printable(answer.output), stdout);
  if (!answer.error.isEmpty()) std::fprintf(stderr, "%s\n", qUtf8Printable(answer.error));
  std::fflush(stdout);
  return answer.status;
}

}  // namespace vorlund
