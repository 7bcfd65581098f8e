// --help, --version and the refusal of anything else, declared in window/Startup.h.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "window/Startup.h"

namespace vorlund {

namespace {

// The status a bad command line ends with, as for the shell's own utilities.
constexpr int UsageStatus = 2;

struct Answer {
  bool decided = true;
  std::optional<int> status;  // none: start the game
  QString output;             // for standard output
  QString error;              // one line for standard error
};

// The texts need an application object (any kind) when the answer ends the program.
Answer Read(const QStringList& arguments, const QString& version, bool qtOptionsTaken) {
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

  const bool parsed = parser.parse(arguments);
  const QStringList extra = parser.positionalArguments();
  if (!qtOptionsTaken && (!parsed || !extra.isEmpty())) return {false, {}, {}, {}};

  const QString tryHelp = QStringLiteral(" Try 'vorlund --help'.");
  if (!parsed) return {true, UsageStatus, {}, "vorlund: " + parser.errorText() + tryHelp};
  if (!extra.isEmpty()) {
    return {true,
            UsageStatus,
            {},
            QStringLiteral("vorlund: unexpected argument '%1'.").arg(extra.first()) + tryHelp};
  }
  if (parser.isSet(versionOption)) return {true, 0, "vorlund " + version + '\n', {}};
  if (parser.isSet(help)) return {true, 0, parser.helpText(), {}};
  return {};
}

std::optional<int> Give(const Answer& answer) {
  std::fputs(qUtf8Printable(answer.output), stdout);
  if (!answer.error.isEmpty()) std::fprintf(stderr, "%s\n", qUtf8Printable(answer.error));
  std::fflush(stdout);
  return answer.status;
}

}  // namespace

std::optional<int> AnswerCommandLineEarly(int argc, char* argv[], const QString& version) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const Answer answer = Read(arguments, version, false);
  if (!answer.decided || !answer.status) return std::nullopt;
  // Only the core, which needs no window system, for the texts.
  const QCoreApplication texts(argc, argv);
  return Give(Read(texts.arguments(), version, false));
}

std::optional<int> AnswerCommandLine(const QStringList& arguments, const QString& version) {
  return Give(Read(arguments, version, true));
}

}  // namespace vorlund
