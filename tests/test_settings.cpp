// The settings and records file: its exact bytes, reading back what was written, the errors of
// a damaged file, the out-of-range rule, names that cannot be stored, safe saving, and where the
// file lives.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <random>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "records/SettingsFile.h"
#include "records/format/SettingsFormat.h"

using vorlund::Settings;
using vorlund::SettingsError;
using vorlund::SettingsFile;

Q_DECLARE_METATYPE(Settings)

namespace {

const QByteArray ExampleLine =
    "0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n";

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

Settings Make(int32_t level, int16_t columns, int16_t rows, int16_t mines) {
  Settings s;
  s.Level = level;
  s.FieldWidth = columns;
  s.FieldHeight = rows;
  s.MineCount = mines;
  return s;
}

// A line of the given level, field and times, everything else as the example.
QByteArray Line(int level, int columns, int rows, int mines, int time0 = 999, int time1 = 999,
                int time2 = 999) {
  return QStringLiteral("%1,%2,%3,%4,#TRUE#,1200,900,%5,%6,%7,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
      .arg(level)
      .arg(columns)
      .arg(rows)
      .arg(mines)
      .arg(time0)
      .arg(time1)
      .arg(time2)
      .toLatin1();
}

}  // namespace

class TestSettings : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath("Vorlund.vld");
    QFile::remove(path_);
  }

  void writesTheExampleLineByteForByte() {
    Settings s;
    s.WindowLeft = 1200;
    s.WindowTop = 900;
    QVERIFY(SettingsFile(path_).Save(s));
    QCOMPARE(ReadBytes(path_), ExampleLine);
  }

  void writtenFilesReadBack_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QByteArray>("expectedBytes");

    QTest::newRow("defaults") << Settings{}
                              << QByteArray(
                                     "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\","
                                     "#FALSE#,#FALSE#\r\n");
    Settings commas = Make(2, 30, 16, 99);
    commas.BestTime = {7, 45, 120};
    commas.BestName = {"Smith, John", "a,b,,c", ","};
    QTest::newRow("names with commas")
        << commas
        << QByteArray(
               "2,30,16,99,#TRUE#,0,0,7,45,120,\"Smith, John\",\"a,b,,c\",\",\","
               "#FALSE#,#FALSE#\r\n");
    Settings latin1 = Make(1, 16, 16, 40);
    latin1.BestTime = {30, 200, 0};
    latin1.BestName = {"Ren\u00e9e", "Stra\u00dfe", "\u00c5\u00ff \u00a0x"};
    QTest::newRow("Latin-1 names") << latin1
                                   << QByteArray(
                                          "1,16,16,40,#TRUE#,0,0,30,200,0,\"Ren\xe9"
                                          "e\",\"Stra\xdf"
                                          "e\","
                                          "\"\xc5\xff \xa0x\",#FALSE#,#FALSE#\r\n");
    Settings offScreen;
    offScreen.WindowLeft = -300;
    offScreen.WindowTop = -32768;
    QTest::newRow("negative window position")
        << offScreen
        << QByteArray("0,8,8,10,#TRUE#,-300,-32768,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n");
    Settings options = Make(3, 20, 12, 50);
    options.Marks = false;
    options.DisplayAll = true;
    options.BigButtons = true;
    options.WindowLeft = 32767;
    QTest::newRow("Custom with every option flipped")
        << options
        << QByteArray("3,20,12,50,#FALSE#,32767,0,999,999,999,\"\",\"\",\"\",#TRUE#,#TRUE#\r\n");
  }
  void writtenFilesReadBack() {
    QFETCH(Settings, settings);
    QFETCH(QByteArray, expectedBytes);
    const SettingsFile file(path_);
    QVERIFY(file.Save(settings));
    QCOMPARE(ReadBytes(path_), expectedBytes);
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QVERIFY(loaded.settings == settings);
    QCOMPARE(ReadBytes(path_), expectedBytes);
  }

  void missingFileGivesDefaults() {
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    QVERIFY(loaded.settings == Settings{});
    QCOMPARE(loaded.settings.Level, 0);
    QCOMPARE(loaded.settings.BestTime, (std::array<int16_t, 3>{999, 999, 999}));
    QVERIFY(loaded.settings.Marks && !loaded.settings.DisplayAll && !loaded.settings.BigButtons);
    QVERIFY(!QFile::exists(path_));
  }

  void readsACustomField() {
    WriteBytes(path_, "3,20,12,50,#FALSE#,-15,30,12,87,999,\"Ann\",\"\",\"\",#TRUE#,#FALSE#\r\n");
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    Settings expected = Make(3, 20, 12, 50);
    expected.Marks = false;
    expected.WindowLeft = -15;
    expected.WindowTop = 30;
    expected.BestTime = {12, 87, 999};
    expected.BestName = {"Ann", "", ""};
    expected.DisplayAll = true;
    QVERIFY(loaded.settings == expected);
  }

  void damagedFileGivesItsError_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    const QString endsBefore = "The settings file ends before item %1.";
    const QString notNumber = "The settings file's item %1 is not a whole number.";
    const QString notBoolean = "The settings file's item %1 is not #TRUE# or #FALSE#.";
    const QString notText = "The settings file's item %1 is not a text in double quotes.";
    const QString tooLarge = "The number in the settings file's item %1 does not fit in %2 bits.";

    QTest::newRow("empty file") << QByteArray() << 2 << endsBefore.arg("1 (level)");
    QTest::newRow("only a line end") << QByteArray("\r\n") << 2 << endsBefore.arg("1 (level)");
    QTest::newRow("14 items")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#\r\n") << 2
        << endsBefore.arg("15 (Big Buttons option)");
    QTest::newRow("stops after a comma")
        << QByteArray("0,8,8,") << 2 << endsBefore.arg("4 (mines)");
    QTest::newRow("items split over two lines")
        << QByteArray("0,8,8,10,#TRUE#\r\n1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 2 << endsBefore.arg("6 (window left edge)");
    QTest::newRow("unterminated text")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"Ann,#FALSE#,#FALSE#\r\n")
        << 2
        << "The settings file ends inside the text of item 13 (Expert record holder): its "
           "closing quote is missing.";
    QTest::newRow("letters for the level")
        << QByteArray("abc,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 3 << notNumber.arg("1 (level)");
    QTest::newRow("digits then letters")
        << QByteArray("0,8,8,10x,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 3 << notNumber.arg("4 (mines)");
    QTest::newRow("empty number")
        << QByteArray("0,,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n") << 3
        << notNumber.arg("2 (columns)");
    QTest::newRow("plus sign")
        << QByteArray("0,+8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 3 << notNumber.arg("2 (columns)");
    QTest::newRow("TRUE for #TRUE#")
        << QByteArray("0,8,8,10,TRUE,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n") << 3
        << notBoolean.arg("5 (Marks option)");
    QTest::newRow("digit for a Boolean")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",-1,#FALSE#\r\n") << 3
        << notBoolean.arg("14 (Display all option)");
    QTest::newRow("number for a text")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,5,\"\",\"\",#FALSE#,#FALSE#\r\n") << 3
        << notText.arg("11 (Beginner record holder)");
    QTest::newRow("text followed by more")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"A\"B,\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 3 << notText.arg("11 (Beginner record holder)");
    QTest::newRow("a sixteenth item")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#,1\r\n")
        << 3 << "The settings file's line goes on after its last item (Big Buttons option).";
    QTest::newRow("16-bit item too large")
        << QByteArray("0,8,8,10,#TRUE#,32768,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 4 << tooLarge.arg("6 (window left edge)").arg(16);
    QTest::newRow("16-bit item too small")
        << QByteArray("0,8,8,10,#TRUE#,0,-32769,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 4 << tooLarge.arg("7 (window top edge)").arg(16);
    QTest::newRow("level beyond 32 bits")
        << QByteArray("2147483648,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 4 << tooLarge.arg("1 (level)").arg(32);
    QTest::newRow("a very long number")
        << QByteArray("0,8,8,10,#TRUE#,0,0,999,999,") + QByteArray(400, '9') +
               ",\"\",\"\",\"\",#FALSE#,#FALSE#\r\n"
        << 4 << tooLarge.arg("10 (Expert best time)").arg(16);
  }
  void damagedFileGivesItsError() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, description);
    WriteBytes(path_, bytes);
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(loaded.error.has_value());
    QCOMPARE(loaded.error->Number, number);
    QCOMPARE(QString::fromStdString(loaded.error->Description), description);
    QCOMPARE(ReadBytes(path_), bytes);
  }

  void unopenableFileGivesItsError() {
    QVERIFY(QDir(dir_.path()).mkdir("Vorlund.vld"));
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(QDir(path_).removeRecursively());
    QVERIFY(loaded.error.has_value());
    QCOMPARE(loaded.error->Number, int(vorlund::SettingsCannotOpen));
    QCOMPARE(QString::fromStdString(loaded.error->Description),
             QStringLiteral("The settings file cannot be opened: it is a folder."));
  }

  // Whatever stands in the file's place that is not a regular file gets the open error at once;
  // a named pipe or a device would otherwise hang the start or read without end.
  void otherKindsOfFileGiveTheOpenError_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("it is not a regular file");
    QTest::newRow("named pipe") << "pipe" << notRegular;
    QTest::newRow("device") << "device" << notRegular;
    QTest::newRow("socket") << "socket" << qt_error_string(ENXIO);
  }
  void otherKindsOfFileGiveTheOpenError() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray path = QFile::encodeName(path_);
    int socketFd = -1;
    if (kind == "pipe") {
      QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == "device") {
      QCOMPARE(::symlink("/dev/null", path.constData()), 0);
    } else {
      socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      QVERIFY(socketFd >= 0);
      sockaddr_un address = {};
      address.sun_family = AF_UNIX;
      QVERIFY(size_t(path.size()) < sizeof address.sun_path);
      std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
      QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    struct stat before = {};
    QCOMPARE(::lstat(path.constData(), &before), 0);

    auto loading = std::async(std::launch::async, [this] { return SettingsFile(path_).Load(); });
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // A writer lets a reader stuck on the pipe go, so the test ends instead of hanging.
      const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      loading.wait();
      QFile::remove(path_);
      QFAIL("reading the settings waited on the file");
    }
    const SettingsFile::LoadResult loaded = loading.get();
    struct stat after = {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    if (socketFd >= 0) ::close(socketFd);
    QVERIFY(QFile::remove(path_));
    QVERIFY(loaded.error.has_value());
    QCOMPARE(loaded.error->Number, int(vorlund::SettingsCannotOpen));
    QCOMPARE(QString::fromStdString(loaded.error->Description),
             QStringLiteral("The settings file cannot be opened: %1.").arg(reason));
    // Left as it was.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
  }

  // Forms the writer never produces but a hand-edited file may have.
  void toleratedForms_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no line end") << ExampleLine.chopped(2);
    QTest::newRow("LF only") << ExampleLine.chopped(2) + "\n";
    QTest::newRow("CR only") << ExampleLine.chopped(2) + "\r";
    QTest::newRow("further lines") << ExampleLine + "anything\r\nat all";
    QTest::newRow("spaces and tabs around items") << QByteArray(
        " 0 ,8,\t8,10 , #TRUE# ,1200,900,999,999,999, \"\" ,\"\",\"\",#FALSE#,"
        "#FALSE# \r\n");
    QTest::newRow("leading zeros") << QByteArray(
        "00,08,8,010,#TRUE#,01200,900,0999,999,999,\"\",\"\",\"\",#FALSE#,"
        "#FALSE#\r\n");
  }
  void toleratedForms() {
    QFETCH(QByteArray, bytes);
    WriteBytes(path_, bytes);
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    Settings expected;
    expected.WindowLeft = 1200;
    expected.WindowTop = 900;
    QVERIFY(loaded.settings == expected);
    QCOMPARE(ReadBytes(path_), bytes);
  }

  void outOfRangeRule_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Settings>("expected");

    const Settings beginner = Make(0, 8, 8, 10);
    QTest::newRow("mines beyond the cells") << Line(3, 8, 8, 65) << beginner;
    QTest::newRow("mines above 92%") << Line(3, 30, 24, 663) << beginner;
    QTest::newRow("mines at 92% kept") << Line(3, 30, 24, 662) << Make(3, 30, 24, 662);
    QTest::newRow("9 mines") << Line(3, 8, 8, 9) << beginner;
    QTest::newRow("negative mines") << Line(3, 8, 8, -5) << beginner;
    QTest::newRow("7 columns") << Line(3, 7, 12, 10) << beginner;
    QTest::newRow("31 columns") << Line(2, 31, 16, 99) << beginner;
    QTest::newRow("25 rows") << Line(1, 16, 25, 40) << beginner;
    QTest::newRow("7 rows") << Line(3, 20, 7, 10) << beginner;
    QTest::newRow("cells beyond 16 bits") << Line(3, 30000, 30000, 10) << beginner;
    QTest::newRow("level 9 with a valid field kept") << Line(9, 20, 12, 50) << Make(9, 20, 12, 50);
    QTest::newRow("level 9 with a bad field") << Line(9, 40, 12, 50) << Make(9, 8, 8, 10);
    QTest::newRow("negative level kept") << Line(-1, 8, 8, 10) << Make(-1, 8, 8, 10);
    QTest::newRow("level 1 with a field of its own kept")
        << Line(1, 20, 12, 50) << Make(1, 20, 12, 50);
    Settings times = beginner;
    times.BestTime = {999, 999, 0};
    QTest::newRow("negative time and time 1000") << Line(0, 8, 8, 10, -1, 1000, 0) << times;
    times.BestTime = {999, 1, 999};
    QTest::newRow("time 32767 and -32768") << Line(0, 8, 8, 10, 32767, 1, -32768) << times;
  }
  void outOfRangeRule() {
    QFETCH(QByteArray, bytes);
    QFETCH(Settings, expected);
    expected.WindowLeft = 1200;
    expected.WindowTop = 900;
    WriteBytes(path_, bytes);
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    QCOMPARE(loaded.settings.Level, expected.Level);
    QCOMPARE(loaded.settings.FieldWidth, expected.FieldWidth);
    QCOMPARE(loaded.settings.FieldHeight, expected.FieldHeight);
    QCOMPARE(loaded.settings.MineCount, expected.MineCount);
    QCOMPARE(loaded.settings.BestTime, expected.BestTime);
    QVERIFY(loaded.settings == expected);
    QVERIFY(vorlund::WithinLimits(loaded.settings) == loaded.settings);
  }

  void unstorableNameCharacters_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("storedLatin1");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("double quotes")
        << QByteArray("Al \"Ace\" B") << QByteArray("Al Ace B") << "Al Ace B";
    QTest::newRow("euro sign") << QByteArray("5\u20ac bet") << QByteArray("5 bet") << "5 bet";
    static const char controls[] =
        "a\tb\nc\rd\x01"
        "e\x7f"
        "f\x00g";
    QTest::newRow("control characters")
        << QByteArray(controls, sizeof controls - 1) << QByteArray("abcdefg") << "abcdefg";
    QTest::newRow("C1 control") << QByteArray("x\u0085y") << QByteArray("xy") << "xy";
    QTest::newRow("beyond the BMP") << QByteArray("K\U0001F600") << QByteArray("K") << "K";
    QTest::newRow("invalid UTF-8") << QByteArray(
                                          "\xff"
                                          "a\xc3\x28"
                                          "b\xe9"
                                          "c\xed\xa0\x80"
                                          "d\xc0\xaf"
                                          "e\xc3")
                                   << QByteArray("a(bcde") << "a(bcde";
    QTest::newRow("all storable") << QByteArray("\u00e9\u00df, !~\u00a0\u00ff")
                                  << QByteArray("\xe9\xdf, !~\xa0\xff")
                                  << QString::fromUtf8("\u00e9\u00df, !~\u00a0\u00ff");
  }
  void unstorableNameCharacters() {
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, storedLatin1);
    QFETCH(QString, readBack);
    Settings s;
    s.BestName = {utf8.toStdString(), "", utf8.toStdString()};
    const SettingsFile file(path_);
    QVERIFY(file.Save(s));
    QCOMPARE(ReadBytes(path_), "0,8,8,10,#TRUE#,0,0,999,999,999,\"" + storedLatin1 + "\",\"\",\"" +
                                   storedLatin1 + "\",#FALSE#,#FALSE#\r\n");
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[0]), readBack);
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[2]), readBack);
    QCOMPARE(QString::fromStdString(vorlund::StorableName(utf8.toStdString())), readBack);
  }

  // The writer's last guard: names longer than the reader keeps are cut, so that whatever is
  // written reads back, even three names of a mebibyte each.
  void longNamesAreCutSoTheFileReadsBack_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("at the limit") << int(vorlund::MaxNameLength);
    QTest::newRow("one over") << int(vorlund::MaxNameLength) + 1;
    QTest::newRow("a mebibyte") << (1 << 20);
  }
  void longNamesAreCutSoTheFileReadsBack() {
    QFETCH(int, length);
    Settings s;
    s.BestTime = {10, 20, 30};
    // Two-byte characters in memory, one byte each in the file.
    s.BestName = {std::string(size_t(length), 'a'), QString(length, QChar(0xe9)).toStdString(),
                  std::string(size_t(length), 'c')};
    const SettingsFile file(path_);
    QVERIFY(file.Save(s));
    QVERIFY(QFileInfo(path_).size() <= qint64(vorlund::MaxSettingsFileSize));
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY2(!loaded.error, loaded.error ? loaded.error->Description.c_str() : "");
    const int kept = std::min(length, int(vorlund::MaxNameLength));
    QCOMPARE(loaded.settings.BestName[0], std::string(size_t(kept), 'a'));
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[1]), QString(kept, QChar(0xe9)));
    QCOMPARE(loaded.settings.BestName[2], std::string(size_t(kept), 'c'));
    QCOMPARE(loaded.settings.BestTime, s.BestTime);
    // Read back, it is written again unchanged.
    const QByteArray bytes = ReadBytes(path_);
    QVERIFY(file.Save(loaded.settings));
    QCOMPARE(ReadBytes(path_), bytes);
  }

  void storableCharacters() {
    using vorlund::NameCharStorable;
    for (char32_t c : {U' ', U'A', U'z', U'~', U',', U'#', U'\u00a0', U'\u00e9', U'\u00ff'})
      QVERIFY2(NameCharStorable(c), qPrintable(QString::number(uint(c), 16)));
    for (char32_t c : {U'"', U'\0', U'\t', U'\x1f', U'\x7f', U'\u0080', U'\u009f', U'\u0100',
                       U'\u20ac', U'\U0001F600'})
      QVERIFY2(!NameCharStorable(c), qPrintable(QString::number(uint(c), 16)));
  }

  // Control characters in a hand-edited file do not survive the reading either.
  void readerDropsUnstorableBytes() {
    WriteBytes(path_, QByteArray("0,8,8,10,#TRUE#,0,0,5,999,999,\"a\tb\x01\x7f\x85"
                                 "c\",\"\",\"\","
                                 "#FALSE#,#FALSE#\r\n"));
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[0]), QStringLiteral("abc"));
  }

  void failedSaveKeepsTheOldFile() {
    const SettingsFile file(path_);
    Settings old = Make(2, 30, 16, 99);
    old.BestTime = {5, 60, 300};
    old.BestName = {"First", "Second", "Third"};
    QVERIFY(file.Save(old));
    const QByteArray oldBytes = ReadBytes(path_);

    // A disk that fills up part-way through the write: every write past 10 bytes fails.
    Settings next = old;
    next.BestName[0] = "Somebody else";
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved1 = bool(file.Save(next));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved1);
    QCOMPARE(ReadBytes(path_), oldBytes);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vorlund.vld"});
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QVERIFY(loaded.settings == old);
  }

  // Saves killed at random moments, a few hundred times: the records are whole after every kill,
  // and once the next save has run nothing else is left in the folder but files of the user's
  // own that merely look alike.
  void killedSavesLeaveNothingBehind() {
    const QDir folder(dir_.path());
    Settings a = Make(2, 30, 16, 99), b = Make(3, 20, 12, 50);
    a.BestName = {"Ann", "Bo", "Cy"};
    b.BestTime = {1, 2, 3};
    const SettingsFile file(path_);
    QVERIFY(file.Save(a));
    const QStringList lookAlikes{"Vorlund.vld.saving-1", "Vorlund.vld.saving-x",
                                 "Vorlund.vld.Ab12Cd", "Vorlund.vld.new-7-abc"};
    for (const QString& name : lookAlikes) WriteBytes(folder.filePath(name), ExampleLine);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> wait(0, 3000);  // microseconds
    int kills = 0, straysSeen = 0;
    for (int round = 0; round < 300; ++round) {
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        for (int i = 0;; ++i) (void)file.Save(i % 2 ? a : b);
      }
      ::usleep(useconds_t(wait(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      QCOMPARE(::waitpid(child, &status, 0), child);
      kills += WIFSIGNALED(status);
      const SettingsFile::LoadResult loaded = file.Load();
      QVERIFY2(!loaded.error, loaded.error ? loaded.error->Description.c_str() : "");
      QVERIFY(loaded.settings == a || loaded.settings == b);
      straysSeen += int(folder.entryList(QDir::Files | QDir::Hidden | QDir::System).size()) - 1 -
                    int(lookAlikes.size());
    }
    qInfo("%d saves killed; %d stray files seen right after a kill in all", kills, straysSeen);
    QCOMPARE(kills, 300);

    QVERIFY(file.Save(b));
    QStringList expected = lookAlikes;
    expected << "Vorlund.vld";
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    for (const QString& name : lookAlikes) {
      QCOMPARE(ReadBytes(folder.filePath(name)), ExampleLine);
      QVERIFY(QFile::remove(folder.filePath(name)));
    }
    QVERIFY(file.Load().settings == b);
  }

  // What a save killed just before its rename leaves: a file named after its own inode. The next
  // save takes it away, and nothing that only looks like it.
  void ownStrayOfAKilledSaveIsRemoved() {
    const QDir folder(dir_.path());
    const auto makeStray = [&](const QString& content) {
      const QString made = folder.filePath("making");
      WriteBytes(made, content.toLatin1());
      struct stat status = {};
      if (::stat(QFile::encodeName(made).constData(), &status) != 0) return QString();
      const QString name = "Vorlund.vld.saving-" + QString::number(qulonglong(status.st_ino));
      return QFile::rename(made, folder.filePath(name)) ? name : QString();
    };
    const QString stray = makeStray(QString::fromLatin1(ExampleLine));
    QVERIFY(!stray.isEmpty());
    // Named like one but for another inode, or with a second name that keeps it, or a folder.
    const QString otherInode = makeStray("mine");
    QVERIFY(!otherInode.isEmpty());
    const QString renamed = otherInode + "1";
    QVERIFY(QFile::rename(folder.filePath(otherInode), folder.filePath(renamed)));
    const QString linked = makeStray("linked");
    QVERIFY(!linked.isEmpty());
    QCOMPARE(::link(QFile::encodeName(folder.filePath(linked)).constData(),
                    QFile::encodeName(folder.filePath("second name")).constData()),
             0);
    QVERIFY(folder.mkdir("Vorlund.vld.saving-12"));

    QVERIFY(SettingsFile(path_).Save(Settings{}));
    QVERIFY(!QFile::exists(folder.filePath(stray)));
    QCOMPARE(ReadBytes(folder.filePath(renamed)), QByteArray("mine"));
    QCOMPARE(ReadBytes(folder.filePath(linked)), QByteArray("linked"));
    QVERIFY(QFileInfo(folder.filePath("Vorlund.vld.saving-12")).isDir());
    for (const QString& name : {renamed, linked, QString("second name")})
      QVERIFY(QFile::remove(folder.filePath(name)));
    QVERIFY(folder.rmdir("Vorlund.vld.saving-12"));
  }

  void saveFailsWithoutAPlaceToWrite() {
    // A folder where the file should be.
    QVERIFY(QDir(dir_.path()).mkdir("Vorlund.vld"));
    QVERIFY(!SettingsFile(path_).Save(Settings{}));
    QVERIFY(QFileInfo(path_).isDir());
    QVERIFY(QDir(path_).removeRecursively());
    // A file where the folder should be.
    const QString blocker = dir_.filePath("blocker");
    WriteBytes(blocker, "not a folder");
    QVERIFY(!SettingsFile(blocker + "/Vorlund.vld").Save(Settings{}));
    QCOMPARE(ReadBytes(blocker), QByteArray("not a folder"));
    QVERIFY(QFile::remove(blocker));
  }

  void saveCreatesTheFolder() {
    const QString path = dir_.filePath("new/deeper/Vorlund.vld");
    Settings s;
    s.WindowLeft = 1200;
    s.WindowTop = 900;
    QVERIFY(SettingsFile(path).Save(s));
    QCOMPARE(ReadBytes(path), ExampleLine);
    QVERIFY(QDir(dir_.filePath("new")).removeRecursively());
  }

  void portableCopyKeepsTheFileBesideTheProgram() {
    QTemporaryDir stick;
    QVERIFY(QDir(stick.path()).mkdir("bin"));
    const QString programDir = stick.filePath("bin");
    const SettingsFile::Location chosen = SettingsFile::ChooseLocation(programDir);
    QCOMPARE(chosen.read, QDir(programDir).filePath("Vorlund.vld"));
    QCOMPARE(chosen.write, chosen.read);
  }

  // A portable copy whose folder cannot be written (a CD, a locked stick): it reads the file of
  // its own in the user's folder once there is one, else the records it carries, and writes
  // the user's file.
  void readOnlyPortableCopy_data() {
    QTest::addColumn<bool>("userFileExists");
    QTest::newRow("first start") << false;
    QTest::newRow("after a first run") << true;
  }
  void readOnlyPortableCopy() {
    QFETCH(bool, userFileExists);
    QTemporaryDir stick;
    const QString programDir = stick.path();
    const QString carried = QDir(programDir).filePath("Vorlund.vld");
    WriteBytes(carried, Line(2, 30, 16, 99, 11, 22, 33));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir(config).removeRecursively();
    const QString perUser = QDir(config).filePath("Vorlund.vld");
    if (userFileExists) {
      QVERIFY(QDir().mkpath(config));
      WriteBytes(perUser, Line(1, 16, 16, 40, 44, 55, 66));
    }
    QStringList asked;
    const SettingsFile::Location chosen =
        SettingsFile::ChooseLocation(programDir, [&](const QString& folder) {
          asked << folder;
          return false;
        });
    QCOMPARE(asked, QStringList{programDir});
    QCOMPARE(chosen.read, userFileExists ? perUser : carried);
    QCOMPARE(chosen.write, perUser);

    const SettingsFile file(chosen);
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QCOMPARE(loaded.settings.BestTime, (userFileExists ? std::array<int16_t, 3>{44, 55, 66}
                                                       : std::array<int16_t, 3>{11, 22, 33}));
    QVERIFY(file.Save(loaded.settings));
    QCOMPARE(ReadBytes(carried), Line(2, 30, 16, 99, 11, 22, 33));
    QVERIFY(SettingsFile(perUser).Load().settings == loaded.settings);
    QVERIFY(QDir(config).removeRecursively());
  }

  // Writability is found by trying, which also holds for the superuser.
  void folderWritableIsTried() {
    const QDir folder(dir_.path());
    QVERIFY(SettingsFile::FolderWritable(dir_.path()));
    QVERIFY(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty());
    WriteBytes(folder.filePath("plain"), "x");
    QVERIFY(!SettingsFile::FolderWritable(folder.filePath("plain")));
    QVERIFY(!SettingsFile::FolderWritable(folder.filePath("missing")));
    QVERIFY(QFile::remove(folder.filePath("plain")));
    if (::geteuid() != 0) {
      QVERIFY(folder.mkdir("locked"));
      QVERIFY(QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
      QVERIFY(!SettingsFile::FolderWritable(folder.filePath("locked")));
      QVERIFY(folder.rmdir("locked"));
    }
  }

  void installedCopyKeepsTheFileInTheUserFolder() {
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    QVERIFY(QDir(prefix.path()).mkpath(VORLUND_DATA_SUBDIR));
    const QString programDir = prefix.filePath("bin");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(!config.isEmpty());
    const SettingsFile::Location location = SettingsFile::ChooseLocation(programDir);
    const QString chosen = location.write;
    QCOMPARE(chosen, QDir(config).filePath("Vorlund.vld"));
    QCOMPARE(location.read, chosen);
    QVERIFY(!chosen.startsWith(prefix.path()));

    // The user folder need not exist yet: the first save creates it.
    QDir(config).removeRecursively();
    const SettingsFile file(chosen);
    Settings s = Make(3, 20, 12, 50);
    QVERIFY(file.Save(s));
    QVERIFY(file.Load().settings == s);
    QVERIFY(QDir(config).removeRecursively());
  }

 private:
  QTemporaryDir dir_;
  QString path_;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
