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
#include <map>
#include <random>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "model/Game.h"
#include "records/ProgramFolder.h"
#include "records/SettingsFile.h"
#include "records/format/SettingsFormat.h"

using vorlund::Settings;
using vorlund::SettingsError;
using vorlund::SettingsFile;

// Registers Settings with Qt's metatype system, which lets addColumn<Settings> and QFETCH carry a
// whole record through a data table.
Q_DECLARE_METATYPE(Settings)

namespace {

// Apart from the window position 1200,900 each item has its default value, so tests reading this
// line build the expected record from Settings{} and set just those two. The last two bytes are
// the line end, which toleratedForms_data cuts off with chopped(2).
const QByteArray ExampleLine =
    "0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n";

// Opening for writing empties a file already there, and without the Text flag the bytes go out as
// given, "\r\n" included. The file is closed when the function returns, so a Load on the next line
// sees everything.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The path as the bytes the system calls and ChooseLocation take, in the encoding Qt uses for file
// names.
QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

// A file that cannot be opened gives a marker text instead of an empty array; otherwise it would
// pass for an empty file in a comparison.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

// Sets only level and field. Times, names, options and window position keep the defaults of
// Settings, so a comparison with the result checks those as well.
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
  // Each arg() fills the lowest marker left, so the calls must stay in the order of the items. The
  // parameters are plain ints so that a row can write values outside the allowed range: Line(0, 8,
  // 8, 10, -1, 1000, 0) puts "-1,1000,0" in the places of the three times.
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

// The tests share one temporary folder and one path in it. Several of them compare the folder's
// whole listing, so a test must take away everything it makes beside the settings file, or a later
// one fails. Slots ending in _data fill the rows for the test of the same name.
class TestSettings : public QObject {
  Q_OBJECT

 private slots:
  // Turns the standard locations into ones meant for tests. Without it the tests that remove the
  // configuration folder recursively would delete the user's real settings.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Runs before every test and every data row. It removes a file or a link at path_, but not a
  // folder, so tests that put a folder there remove it themselves. The result of the removal is
  // ignored, as often there is nothing to remove.
  void init() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath("Vorlund.vld");
    QFile::remove(path_);
  }

  // Only the window position is set, so this also pins the writer's defaults, the order of the
  // items, the quotes around empty names and the line end.
  void writesTheExampleLineByteForByte() {
    Settings s;
    s.WindowLeft = 1200;
    s.WindowTop = 900;
    QVERIFY(SettingsFile(path_).Save(s));
    QCOMPARE(ReadBytes(path_), ExampleLine);
  }

  // Each row gives the record and its exact bytes. Comparing both catches a writer and a reader
  // that are wrong in the same way, which a mere round trip would pass.
  void writtenFilesReadBack_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QByteArray>("expectedBytes");

    QTest::newRow("defaults") << Settings{}
                              << QByteArray(
                                     "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\","
                                     "#FALSE#,#FALSE#\r\n");
    Settings commas = Make(2, 30, 16, 99);
    commas.BestTime = {7, 45, 120};
    // A comma inside quotes belongs to the name. The three names cover one comma, two in a row and
    // a name that is nothing else, each of which would shift the later items if the reader split
    // the line at every comma.
    commas.BestName = {"Smith, John", "a,b,,c", ","};
    QTest::newRow("names with commas")
        << commas
        << QByteArray(
               "2,30,16,99,#TRUE#,0,0,7,45,120,\"Smith, John\",\"a,b,,c\",\",\","
               "#FALSE#,#FALSE#\r\n");
    Settings latin1 = Make(1, 16, 16, 40);
    // 0 is the lowest time the reader accepts, so it must come back as 0 and not as the 999 of a
    // record never set.
    latin1.BestTime = {30, 200, 0};
    // In memory names are UTF-8, in the file Latin-1: the first name takes six bytes here and five
    // there.
    latin1.BestName = {"Ren\u00e9e", "Stra\u00dfe", "\u00c5\u00ff \u00a0x"};
    // The byte strings are broken after \xe9 and \xdf because a hex escape takes in all hex digits
    // that follow; the "e" of the name would otherwise become part of the escape.
    QTest::newRow("Latin-1 names") << latin1
                                   << QByteArray(
                                          "1,16,16,40,#TRUE#,0,0,30,200,0,\"Ren\xe9"
                                          "e\",\"Stra\xdf"
                                          "e\","
                                          "\"\xc5\xff \xa0x\",#FALSE#,#FALSE#\r\n");
    // The window position is stored as it is, negative or not; -32768 is the lowest value 16 bits
    // hold.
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
    // The highest 16-bit value; together with -32768 in the row before it covers both ends of the
    // range.
    options.WindowLeft = 32767;
    QTest::newRow("Custom with every option flipped")
        << options
        << QByteArray("3,20,12,50,#FALSE#,32767,0,999,999,999,\"\",\"\",\"\",#TRUE#,#TRUE#\r\n");
  }
  void writtenFilesReadBack() {
    QFETCH(Settings, settings);
    QFETCH(QByteArray, expectedBytes);
    SettingsFile file(path_);
    QVERIFY(file.Save(settings));
    QCOMPARE(ReadBytes(path_), expectedBytes);
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QVERIFY(loaded.settings == settings);
    // Loading must not rewrite the file, not even with the same content in another form.
    QCOMPARE(ReadBytes(path_), expectedBytes);
  }

  void missingFileGivesDefaults() {
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    QVERIFY(loaded.settings == Settings{});
    QCOMPARE(loaded.settings.Level, 0);
    QCOMPARE(loaded.settings.BestTime, (std::array<int16_t, 3>{999, 999, 999}));
    QVERIFY(loaded.settings.Marks && !loaded.settings.DisplayAll && !loaded.settings.BigButtons);
    // A missing file is no error, and reading does not create one; the file comes into being with
    // the first save.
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
    // As the rows show, 2 is a line that ends too early, 3 an item of the wrong form or a line
    // that goes on too long, and 4 a number too large for its item.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    // Patterns for the messages. Items are counted from 1 and named in brackets, so "stops after a
    // comma" expects "ends before item 4 (mines)". The last pattern has a second marker for the
    // number of bits.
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
    // The end of the first line is the end of the settings. Five items stand before it, so item 6
    // is missing although its value follows on the next line.
    QTest::newRow("items split over two lines")
        << QByteArray("0,8,8,10,#TRUE#\r\n1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 2 << endsBefore.arg("6 (window left edge)");
    // Without its closing quote the name takes in the commas and both options after it. The error
    // therefore names item 13, where the text began, and not a missing item 14.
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
    // Nothing between two commas is an item of the wrong form, error 3. Nothing after the last
    // comma, as in "stops after a comma", is a missing item, error 2.
    QTest::newRow("empty number")
        << QByteArray("0,,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n") << 3
        << notNumber.arg("2 (columns)");
    // A leading minus is accepted, as the negative window positions show; a plus is not.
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
    // A further item on the same line is an error, while further lines are ignored, as
    // toleratedForms shows.
    QTest::newRow("a sixteenth item")
        << QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#,1\r\n")
        << 3 << "The settings file's line goes on after its last item (Big Buttons option).";
    // 32768 is one above the highest 16-bit value; the next row's -32769 is one below the lowest.
    // Such numbers are reported and never wrapped or clamped.
    QTest::newRow("16-bit item too large")
        << QByteArray("0,8,8,10,#TRUE#,32768,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 4 << tooLarge.arg("6 (window left edge)").arg(16);
    QTest::newRow("16-bit item too small")
        << QByteArray("0,8,8,10,#TRUE#,0,-32769,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 4 << tooLarge.arg("7 (window top edge)").arg(16);
    // The level is the item read with 32 bits, and 2147483648 is one more than those hold.
    QTest::newRow("level beyond 32 bits")
        << QByteArray("2147483648,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n")
        << 4 << tooLarge.arg("1 (level)").arg(32);
    // 400 digits overflow every built-in integer type, so the reader must notice the overflow
    // while it reads the digits and not after converting them.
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
    // A damaged file is left as found, so its owner can still repair it by hand.
    QCOMPARE(ReadBytes(path_), bytes);
  }

  void unopenableFileGivesItsError() {
    QVERIFY(QDir(dir_.path()).mkdir("Vorlund.vld"));
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    // Removed before the checks: a failed check leaves the test at once, and init() cannot remove
    // a folder, so the tests after it would fail too.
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
    // Opening a socket by its name fails in the system call itself with ENXIO, so the reason is
    // the system's own text. The pipe and the device can be opened and are turned down for their
    // type.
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
      // Making a device node needs the superuser, a link to an existing one does not. /dev/null
      // reads as empty, so without a check of the type the error would be that of an empty file,
      // number 2.
      QCOMPARE(::symlink("/dev/null", path.constData()), 0);
    } else {
      // bind() below creates the name in the folder. The descriptor stays open until the load is
      // over, and closing it does not remove the name.
      socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      QVERIFY(socketFd >= 0);
      sockaddr_un address = {};
      address.sun_family = AF_UNIX;
      // sun_path has a fixed size. The strict comparison leaves room for one more byte, and the
      // structure was zeroed, so the copied path ends in a zero.
      QVERIFY(size_t(path.size()) < sizeof address.sun_path);
      std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
      QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    // lstat looks at the name itself and does not follow a link, so for the device row it is the
    // link that must remain the same.
    struct stat before = {};
    QCOMPARE(::lstat(path.constData(), &before), 0);

    // The load runs on a thread of its own because opening a pipe for reading can block until a
    // writer comes. The test can then give up after five seconds.
    auto loading = std::async(std::launch::async, [this] { return SettingsFile(path_).Load(); });
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // A writer lets a reader stuck on the pipe go, so the test ends instead of hanging.
      const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
      // Closing the writer gives the reader its end of file, so the wait below returns. If nobody
      // is reading the pipe, the non-blocking open fails with -1 and there is nothing to close.
      if (writer >= 0) ::close(writer);
      loading.wait();
      QFile::remove(path_);
      QFAIL("reading the settings waited on the file");
    }
    const SettingsFile::LoadResult loaded = loading.get();
    struct stat after = {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    if (socketFd >= 0) ::close(socketFd);
    // Cleaned up before the checks on the result, so that a failing one leaves nothing behind.
    QVERIFY(QFile::remove(path_));
    QVERIFY(loaded.error.has_value());
    QCOMPARE(loaded.error->Number, int(vorlund::SettingsCannotOpen));
    QCOMPARE(QString::fromStdString(loaded.error->Description),
             QStringLiteral("The settings file cannot be opened: %1.").arg(reason));
    // Left as it was.
    QCOMPARE(after.st_mode, before.st_mode);
    // The same mode could also belong to a new file put in its place; the same inode shows that it
    // is the old one.
    QCOMPARE(after.st_ino, before.st_ino);
  }

  // Forms the writer never produces but a hand-edited file may have.
  void toleratedForms_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no line end") << ExampleLine.chopped(2);
    QTest::newRow("LF only") << ExampleLine.chopped(2) + "\n";
    QTest::newRow("CR only") << ExampleLine.chopped(2) + "\r";
    // Only the first line is read, whatever follows it.
    QTest::newRow("further lines") << ExampleLine + "anything\r\nat all";
    // Blanks and tabs count for nothing between an item and its commas, and that holds for texts
    // and Booleans as well as for numbers.
    QTest::newRow("spaces and tabs around items") << QByteArray(
        " 0 ,8,\t8,10 , #TRUE# ,1200,900,999,999,999, \"\" ,\"\",\"\",#FALSE#,"
        "#FALSE# \r\n");
    // Numbers are decimal even with leading zeros: 01200 is 1200 and not the octal 640.
    QTest::newRow("leading zeros") << QByteArray(
        "00,08,8,010,#TRUE#,01200,900,0999,999,999,\"\",\"\",\"\",#FALSE#,"
        "#FALSE#\r\n");
  }
  void toleratedForms() {
    QFETCH(QByteArray, bytes);
    WriteBytes(path_, bytes);
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    // All rows must give the same record as the example line, as they differ from it in form only.
    Settings expected;
    expected.WindowLeft = 1200;
    expected.WindowTop = 900;
    QVERIFY(loaded.settings == expected);
    QCOMPARE(ReadBytes(path_), bytes);
  }

  // The field is judged as a whole: one bad value among columns, rows and mines replaces all three
  // with 8, 8 and 10. In the rows here, levels 1 to 3 go back to 0 along with it, while level 9
  // stays 9. None of this is an error; the load succeeds.
  void outOfRangeRule_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Settings>("expected");

    const Settings beginner = Make(0, 8, 8, 10);
    QTest::newRow("mines beyond the cells") << Line(3, 8, 8, 65) << beginner;
    // 30 by 24 is 720 cells, and 92% of them is 662.4. So 662 mines are kept and 663 are not.
    QTest::newRow("mines above 92%") << Line(3, 30, 24, 663) << beginner;
    QTest::newRow("mines at 92% kept") << Line(3, 30, 24, 662) << Make(3, 30, 24, 662);
    // 10 is the lowest number of mines. The rows that follow step over the edges of the field: 8
    // to 30 columns and 8 to 24 rows.
    QTest::newRow("9 mines") << Line(3, 8, 8, 9) << beginner;
    QTest::newRow("negative mines") << Line(3, 8, 8, -5) << beginner;
    QTest::newRow("7 columns") << Line(3, 7, 12, 10) << beginner;
    QTest::newRow("31 columns") << Line(2, 31, 16, 99) << beginner;
    QTest::newRow("25 rows") << Line(1, 16, 25, 40) << beginner;
    QTest::newRow("7 rows") << Line(3, 20, 7, 10) << beginner;
    // Either number fits 16 bits, but their product, 900000000, does not. The row catches a check
    // of the mines made against a product that wrapped round.
    QTest::newRow("cells beyond 16 bits") << Line(3, 30000, 30000, 10) << beginner;
    QTest::newRow("level 9 with a valid field kept") << Line(9, 20, 12, 50) << Make(9, 20, 12, 50);
    QTest::newRow("level 9 with a bad field") << Line(9, 40, 12, 50) << Make(9, 8, 8, 10);
    QTest::newRow("negative level kept") << Line(-1, 8, 8, 10) << Make(-1, 8, 8, 10);
    // The level is not compared with the field, so level 1 may come with a field other than its
    // preset's 16 by 16.
    QTest::newRow("level 1 with a field of its own kept")
        << Line(1, 20, 12, 50) << Make(1, 20, 12, 50);
    Settings times = beginner;
    // Each time is judged by itself: -1 and 1000 lie outside 0 to 999 and become 999, the valid 0
    // beside them stays.
    times.BestTime = {999, 999, 0};
    QTest::newRow("negative time and time 1000") << Line(0, 8, 8, 10, -1, 1000, 0) << times;
    times.BestTime = {999, 1, 999};
    QTest::newRow("time 32767 and -32768") << Line(0, 8, 8, 10, 32767, 1, -32768) << times;
  }
  void outOfRangeRule() {
    QFETCH(QByteArray, bytes);
    QFETCH(Settings, expected);
    // Line() writes this window position in every row, while the expected records are built
    // without it.
    expected.WindowLeft = 1200;
    expected.WindowTop = 900;
    WriteBytes(path_, bytes);
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    // These comparisons print the two values when they differ. The comparison of whole records
    // further down covers the remaining items but could only say that something is different.
    QCOMPARE(loaded.settings.Level, expected.Level);
    QCOMPARE(loaded.settings.FieldWidth, expected.FieldWidth);
    QCOMPARE(loaded.settings.FieldHeight, expected.FieldHeight);
    QCOMPARE(loaded.settings.MineCount, expected.MineCount);
    QCOMPARE(loaded.settings.BestTime, expected.BestTime);
    QVERIFY(loaded.settings == expected);
    // Applying the rule again changes nothing, so a record that has been read can go through it
    // any number of times.
    QVERIFY(vorlund::WithinLimits(loaded.settings) == loaded.settings);
  }

  void unstorableNameCharacters_data() {
    // Plain bytes instead of a QString, as a QString could not carry the invalid UTF-8 of one row
    // to the test.
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("storedLatin1");
    QTest::addColumn<QString>("readBack");

    // Characters that cannot be stored are dropped, with nothing put in their place. A double
    // quote is among them because it would end the text in the file early.
    QTest::newRow("double quotes")
        << QByteArray("Al \"Ace\" B") << QByteArray("Al Ace B") << "Al Ace B";
    QTest::newRow("euro sign") << QByteArray("5\u20ac bet") << QByteArray("5 bet") << "5 bet";
    static const char controls[] =
        "a\tb\nc\rd\x01"
        "e\x7f"
        "f\x00g";
    // The length is given because the text holds a zero byte, where a constructor without it would
    // stop. The 1 taken off is the terminating zero, which is no part of the name.
    QTest::newRow("control characters")
        << QByteArray(controls, sizeof controls - 1) << QByteArray("abcdefg") << "abcdefg";
    // U+0085 would fit the single byte of Latin-1, but it is a control character and is dropped
    // all the same.
    QTest::newRow("C1 control") << QByteArray("x\u0085y") << QByteArray("xy") << "xy";
    QTest::newRow("beyond the BMP") << QByteArray("K\U0001F600") << QByteArray("K") << "K";
    // Only the broken bytes go, not the valid ones next to them: \xc3 announces a second byte, "("
    // is none, so "(" is kept. The others are a lone \xe9, an encoded surrogate, an overlong form
    // and a sequence cut off by the end.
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
    // The same name at both ends with an empty one between them: a character dropped wrongly from
    // the first would show in the items after it.
    s.BestName = {utf8.toStdString(), "", utf8.toStdString()};
    SettingsFile file(path_);
    QVERIFY(file.Save(s));
    QCOMPARE(ReadBytes(path_), "0,8,8,10,#TRUE#,0,0,999,999,999,\"" + storedLatin1 + "\",\"\",\"" +
                                   storedLatin1 + "\",#FALSE#,#FALSE#\r\n");
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[0]), readBack);
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[2]), readBack);
    // StorableName gives in memory what the way through the file gives.
    QCOMPARE(QString::fromStdString(vorlund::StorableName(utf8.toStdString())), readBack);
  }

  // The writer's last guard: names longer than the reader keeps are cut, so that whatever is
  // written reads back, even three names of a mebibyte each.
  void longNamesAreCutSoTheFileReadsBack_data() {
    // The limit itself must be kept whole and one more must lose exactly one character; the
    // mebibyte shows that the size of the file stays bounded.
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
    SettingsFile file(path_);
    QVERIFY(file.Save(s));
    // The bound on the file has to leave room for three names of full length, otherwise the writer
    // could make a file too large by its own limit.
    QVERIFY(QFileInfo(path_).size() <= qint64(vorlund::MaxSettingsFileSize));
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY2(!loaded.error, loaded.error ? loaded.error->Description.c_str() : "");
    const int kept = std::min(length, int(vorlund::MaxNameLength));
    QCOMPARE(loaded.settings.BestName[0], std::string(size_t(kept), 'a'));
    // Compared as a QString, so characters are counted. A cut made by the bytes of the UTF-8 form
    // would keep only about half of this name.
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[1]), QString(kept, QChar(0xe9)));
    QCOMPARE(loaded.settings.BestName[2], std::string(size_t(kept), 'c'));
    QCOMPARE(loaded.settings.BestTime, s.BestTime);
    // Read back, it is written again unchanged.
    const QByteArray bytes = ReadBytes(path_);
    // A cut name is within the limit, so saving it again must not shorten it further.
    QVERIFY(file.Save(loaded.settings));
    QCOMPARE(ReadBytes(path_), bytes);
  }

  void storableCharacters() {
    using vorlund::NameCharStorable;
    // Storable are the printable Latin-1 characters, from the space to "~" and from U+00A0 to
    // U+00FF; the ends of both ranges are here. Comma and "#" are allowed because the quotes
    // around the name protect them.
    for (char32_t c : {U' ', U'A', U'z', U'~', U',', U'#', U'\u00a0', U'\u00e9', U'\u00ff'})
      QVERIFY2(NameCharStorable(c), qPrintable(QString::number(uint(c), 16)));
    // The double quote, the nearest neighbours outside the two ranges (1F, 7F, 80, 9F and 100) and
    // characters further off.
    for (char32_t c : {U'"', U'\0', U'\t', U'\x1f', U'\x7f', U'\u0080', U'\u009f', U'\u0100',
                       U'\u20ac', U'\U0001F600'})
      QVERIFY2(!NameCharStorable(c), qPrintable(QString::number(uint(c), 16)));
  }

  // Control characters in a hand-edited file do not survive the reading either.
  void readerDropsUnstorableBytes() {
    // \x85 is here the Latin-1 byte itself, not its UTF-8 form. The string is broken after it
    // because "c" is a hex digit and would join the escape.
    WriteBytes(path_, QByteArray("0,8,8,10,#TRUE#,0,0,5,999,999,\"a\tb\x01\x7f\x85"
                                 "c\",\"\",\"\","
                                 "#FALSE#,#FALSE#\r\n"));
    const SettingsFile::LoadResult loaded = SettingsFile(path_).Load();
    QVERIFY(!loaded.error);
    QCOMPARE(QString::fromStdString(loaded.settings.BestName[0]), QStringLiteral("abc"));
  }

  // Two copies of the game on one file, A and B, both started on the same records; each save
  // step is a copy, what it changes, and its save. The file holds everything either changed:
  // a record another copy set, a reset, each copy's own setting.
  void copiesSharingTheFile_data() {
    // A step is a copy's letter followed by changes divided by spaces. In "B time0=30 Bea" copy B
    // sets a record of 30 seconds on level 0, and the last word is the holder. A letter alone
    // means that the copy saves without having changed anything.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("expected");
    // Builds an expected line for the rows in which only the records change; the items around them
    // are those of the starting file.
    const auto line = [](const char* times, const char* names, const char* rest = "") {
      return QByteArray("0,8,8,10,#TRUE#,0,0,") + times + ',' + names + ",#FALSE#,#FALSE#" + rest +
             "\r\n";
    };
    const char* const unchangedNames = R"("Ann","Bo","Cy")";
    QTest::newRow("nothing changed") << QStringList{"B", "A"} << line("40,200,300", unchangedNames);
    QTest::newRow("the other copy's record stays")
        << QStringList{"B time0=30 Bea", "A"} << line("30,200,300", R"("Bea","Bo","Cy")");
    QTest::newRow("the faster of two records, saved last")
        << QStringList{"B time0=30 Bea", "A time0=25 Al"}
        << line("25,200,300", R"("Al","Bo","Cy")");
    // The order of the saves does not decide between two records: A saves last with 25, but the 20
    // already in the file is faster and stays with its holder.
    QTest::newRow("the faster of two records, saved first")
        << QStringList{"B time0=20 Bea", "A time0=25 Al"}
        << line("20,200,300", R"("Bea","Bo","Cy")");
    QTest::newRow("a tie keeps the record saved first")
        << QStringList{"B time0=30 Bea", "A time0=30 Al"}
        << line("30,200,300", R"("Bea","Bo","Cy")");
    // A still holds 40, 200 and 300 when it saves after the reset. It has not changed them since
    // it read them, so they are not written back.
    QTest::newRow("old times do not undo a reset")
        << QStringList{"B reset", "A"} << line("999,999,999", R"("","","")");
    // A's reset clears the records A knew. The 150 came from B in the meantime, so level 1 keeps
    // it while the other two go to 999.
    QTest::newRow("a reset keeps a record set meanwhile")
        << QStringList{"B time1=150 Bea", "A reset"} << line("999,150,999", R"("","Bea","")");
    QTest::newRow("a reset saved first keeps a record saved after")
        << QStringList{"A reset", "B time1=150 Bea"} << line("999,150,999", R"("","Bea","")");
    QTest::newRow("a record outlives a reset")
        << QStringList{"B reset", "A time2=100 Al"} << line("999,999,100", R"("","","Al")");
    // A saves twice, and before its second save it still holds the old 40 on level 0. B's 30
    // stays, because only level 2 changed on A's side.
    QTest::newRow("a copy saving twice keeps what was saved between")
        << QStringList{"A", "B time0=30 Bea", "A time2=100 Al"}
        << line("30,200,100", R"("Bea","Bo","Al")");
    // A's own save becomes the state its next changes are measured against, so the reset is seen
    // as a change from 30 and clears it.
    QTest::newRow("a reset after a save of one's own")
        << QStringList{"A time0=30 Al", "A reset"} << line("999,999,999", R"("","","")");
    QTest::newRow("each copy's own setting")
        << QStringList{"B marks=0", "A all=1"}
        << QByteArray("0,8,8,10,#FALSE#,0,0,40,200,300,\"Ann\",\"Bo\",\"Cy\",#TRUE#,#FALSE#\r\n");
    // Level and field come from the copy that saved last, giving 1 with 16,16,40. The Big Buttons
    // option stays on, as A never touched it.
    QTest::newRow("one setting changed by both: the one saved last")
        << QStringList{"B level=2 big=1", "A level=1"}
        << QByteArray("1,16,16,40,#TRUE#,0,0,40,200,300,\"Ann\",\"Bo\",\"Cy\",#FALSE#,#TRUE#\r\n");
    QTest::newRow("the window position of the copy that moved")
        << QStringList{"B pos=300,150", "A"}
        << QByteArray(
               "0,8,8,10,#TRUE#,300,150,40,200,300,\"Ann\",\"Bo\",\"Cy\",#FALSE#,#FALSE#\r\n");
    QTest::newRow("both moved: the one closed last")
        << QStringList{"B pos=300,150", "A pos=15,-30"}
        << QByteArray(
               "0,8,8,10,#TRUE#,15,-30,40,200,300,\"Ann\",\"Bo\",\"Cy\",#FALSE#,#FALSE#\r\n");
  }
  void copiesSharingTheFile() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, expected);
    WriteBytes(path_, "0,8,8,10,#TRUE#,0,0,40,200,300,\"Ann\",\"Bo\",\"Cy\",#FALSE#,#FALSE#\r\n");
    // A copy keeps its SettingsFile for all its steps, because a save is merged by what that copy
    // read or wrote before. A new object for each step would have nothing to compare with.
    struct Copy {
      SettingsFile file;
      Settings held;
    };
    // Both copies read the file before the first step runs, so both start from the same records,
    // as the rows assume.
    std::map<QString, Copy> copies;
    for (const QString name : {"A", "B"}) {
      Copy copy{SettingsFile(path_), {}};
      const SettingsFile::LoadResult loaded = copy.file.Load();
      QVERIFY(!loaded.error);
      copy.held = loaded.settings;
      copies.emplace(name, std::move(copy));
    }
    for (const QString& step : steps) {
      Copy& copy = copies.at(step.section(' ', 0, 0));
      Settings& s = copy.held;
      // The name at the end of a step passes through this loop as well and matches none of the
      // branches. Since spaces divide the changes, neither a name nor a position may contain one.
      for (const QString& change : step.section(' ', 1).split(' ', Qt::SkipEmptyParts)) {
        const QString what = change.section('=', 0, 0), value = change.section('=', 1);
        if (what.startsWith("time")) {
          const auto level = size_t(what.mid(4).toInt());
          s.BestTime[level] = int16_t(value.toInt());
          // Always the last word of the step, so a step can set one record at most and its time
          // must stand just before the name.
          s.BestName[level] = step.section(' ', -1).toStdString();
        } else if (what == "reset") {
          s.BestTime = {999, 999, 999};
          s.BestName = {"", "", ""};
        } else if (what == "marks") {
          s.Marks = value == "1";
        } else if (what == "all") {
          s.DisplayAll = value == "1";
        } else if (what == "big") {
          s.BigButtons = value == "1";
        } else if (what == "level") {
          s.Level = value.toInt();
          // A level brings its whole preset along; otherwise the saved field would not be that of
          // the level. The value is used as an index, so it must be one that has a preset.
          const vorlund::LevelPreset& preset = vorlund::LevelPresets[size_t(s.Level)];
          s.FieldWidth = preset.FieldWidth;
          s.FieldHeight = preset.FieldHeight;
          s.MineCount = preset.MineCount;
        } else if (what == "pos") {
          s.WindowLeft = int16_t(value.section(',', 0, 0).toInt());
          s.WindowTop = int16_t(value.section(',', 1).toInt());
        }
      }
      QVERIFY2(copy.file.Save(s), qPrintable(step));
    }
    QCOMPARE(ReadBytes(path_), expected);
    // Neither a lock file nor a temporary file may remain after the last save.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vorlund.vld"});
  }

  // Copies saving over and over at the same time, each a new record of its level every time:
  // no save ever fails (a copy's file being written is never taken for a stray of another's),
  // the file reads whole after each, and no record is lost to a copy that read the file just
  // before another replaced it. The last record of each copy is its best, so the file must end
  // with the best of all on each level.
  void copiesSavingTogetherLoseNothing() {
    constexpr int Copies = 6, Saves = 100;
    // No two saves share a time, and each copy's times fall by 6 from save to save. They run from
    // 900 down to 900 - 594 - 5 = 301, all below the 999 of an unset record, so each is a new
    // record for its copy.
    const auto time = [](int copy, int save) { return int16_t(900 - Copies * save - copy); };
    QVERIFY(SettingsFile(path_).Save(Settings{}));
    std::vector<pid_t> children;
    for (int k = 0; k < Copies; ++k) {
      // Real processes and not threads, so that the copies compete through the file and its lock
      // alone.
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        SettingsFile copy(path_);
        Settings s = copy.Load().settings;
        // A child cannot use QVERIFY, which would return into the test run it inherited. It counts
        // its failures and hands them over as its exit status, which holds only eight bits, hence
        // the cap.
        int failures = 0;
        for (int i = 0; i < Saves; ++i) {
          // Six copies on three levels make two rivals for each: 0 and 3, 1 and 4, 2 and 5.
          s.BestTime[size_t(k % 3)] = time(k, i);
          s.BestName[size_t(k % 3)] = "copy " + std::to_string(k);
          const SettingsFile::SaveResult saved = copy.Save(s);
          if (!saved) std::fprintf(stderr, "copy %d, save %d: %s\n", k, i, qPrintable(saved.error));
          // Up to two failures for each save: the save itself, and a file that a fresh reader
          // finds damaged right after it.
          failures += !saved + SettingsFile(path_).Load().error.has_value();
        }
        ::_exit(std::min(failures, 100));
      }
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      QCOMPARE(::waitpid(child, &status, 0), child);
      QVERIFY(WIFEXITED(status));
      QCOMPARE(WEXITSTATUS(status), 0);
    }
    const SettingsFile::LoadResult end = SettingsFile(path_).Load();
    QVERIFY(!end.error);
    for (int level = 0; level < 3; ++level) {
      // Of two rivals the higher number has the lower times. For level 0 that is copy 3, whose
      // last time is 900 - 594 - 3 = 303.
      const int best = Copies - 3 + level;  // the copy of this level with the lowest times
      QCOMPARE(end.settings.BestTime[size_t(level)], time(best, Saves - 1));
      QCOMPARE(end.settings.BestName[size_t(level)], "copy " + std::to_string(best));
    }
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vorlund.vld"});
  }

  // Another copy holding the lock: a save waits for it, and says so when it is never let go;
  // the records stay as they were.
  void saveWaitsForTheLock_data() {
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<bool>("saved");
    QTest::newRow("held a moment") << 400 << true;
    // Longer than a save is willing to wait, so the save gives up while the lock is still held.
    QTest::newRow("held throughout") << 6000 << false;
  }
  void saveWaitsForTheLock() {
    QFETCH(int, heldMs);
    QFETCH(bool, saved);
    WriteBytes(path_, ExampleLine);
    // The child reports through this pipe once it has the lock. Without that the save could run
    // first and find nothing to wait for.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      // The lock's name must be the one SettingsFile uses, or the two would never meet.
      QLockFile other(path_ + ".lock");
      const char held = other.tryLock(0) ? 1 : 0;
      (void)::write(ready[1], &held, 1);
      ::usleep(useconds_t(heldMs) * 1000);
      // Still its own lock: the save waited rather than break it.
      qint64 pid = 0;
      QString host, application;
      const bool kept = other.getLockInfo(&pid, &host, &application) && pid == ::getpid();
      other.unlock();
      ::_exit(kept ? 0 : 1);
    }
    ::close(ready[1]);
    char held = 0;
    // Blocks until the child has tried for the lock. The parent closed its own writing end before,
    // so a child that dies early gives a read of 0 bytes here instead of an endless wait.
    QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(held, char(1));
    Settings s;
    s.BestTime[0] = 3;
    const SettingsFile::SaveResult result = SettingsFile(path_).Save(s);
    // The save has already given up, so the rest of the six seconds need not be waited out. The
    // kill comes before waitpid, which would otherwise sit through them.
    if (!saved) ::kill(child, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (saved) {
      QVERIFY2(result, qPrintable(result.error));
      QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      // This SettingsFile never loaded, so it has no earlier state to compare with: the default
      // position 0,0 replaces the 1200,900 of the file.
      QVERIFY(ReadBytes(path_).startsWith("0,8,8,10,#TRUE#,0,0,3,"));
    } else {
      QCOMPARE(result.error, "another copy of Vorlund keeps the file locked (" + path_ + ".lock)");
      QCOMPARE(ReadBytes(path_), ExampleLine);
      // The killed child could not unlock, so its lock file is still there and would disturb the
      // tests that follow.
      QFile::remove(path_ + ".lock");
    }
  }

  // A file damaged since the start cannot be read for the merge: it is replaced by what this
  // copy holds, whole.
  void fileDamagedSinceTheStartIsReplacedWhole() {
    WriteBytes(path_, ExampleLine);
    SettingsFile file(path_);
    Settings s = file.Load().settings;
    s.BestTime[1] = 77;
    // Ends after three items, so the merge meets a read error. The position 1200,900 in the
    // expected line can then only come from what this copy holds.
    WriteBytes(path_, "0,8,8");
    QVERIFY(file.Save(s));
    QCOMPARE(ReadBytes(path_),
             "0,8,8,10,#TRUE#,1200,900,999,77,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n");
  }

  void failedSaveKeepsTheOldFile() {
    SettingsFile file(path_);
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
    // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // leaves the write to fail with an error, much as on a full disk.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
    // without special rights.
    small.rlim_cur = 10;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept in a variable and checked later: a check failing here would leave the test with the
    // limit still on, and every later write would suffer from it.
    const bool saved1 = bool(file.Save(next));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved1);
    QCOMPARE(ReadBytes(path_), oldBytes);
    // The failed save must also take its half-written temporary file and its lock away.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vorlund.vld"});
    const SettingsFile::LoadResult loaded = file.Load();
    QVERIFY(!loaded.error);
    QVERIFY(loaded.settings == old);
  }

  // Saves killed at random moments, some hundred times, on a file system with unnamed files and
  // on one without: the records are whole after every kill, and once the next start has run
  // nothing else is left in the folder but files of the user's own that merely look alike.
  void killedSavesLeaveNothingAfterTheNextStart_data() {
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("unnamed files") << true;
    QTest::newRow("without unnamed files (vfat, exFAT)") << false;
  }
  void killedSavesLeaveNothingAfterTheNextStart() {
    QFETCH(bool, unnamedFiles);
    // A longer run: VORLUND_KILL_LOOP=kills,seconds (bench/kill-saves.sh).
    const QStringList bounds = qEnvironmentVariable("VORLUND_KILL_LOOP", "300,12").split(',');
    QCOMPARE(bounds.size(), 2);
    const int MaxKills = bounds[0].toInt();
    const auto MaxTime = std::chrono::seconds(bounds[1].toInt());
    const QDir folder(dir_.path());
    // The two records differ in level, field, times and names, so a file mixed from both would
    // equal neither.
    Settings a = Make(2, 30, 16, 99), b = Make(3, 20, 12, 50);
    a.BestName = {"Ann", "Bo", "Cy"};
    b.BestTime = {1, 2, 3};
    QVERIFY(SettingsFile(path_).Save(a));
    // Close to the names saves use for their own files, but each differs in form or has content.
    // The cleaning must leave all of them alone.
    const QStringList lookAlikes{"Vorlund.vld.saving-1", "Vorlund.vld.saving-x",
                                 "Vorlund.vld.Ab12Cd", "Vorlund.vld.new-7-abc",
                                 "Vorlund.vld.lock.x"};
    for (const QString& name : lookAlikes) WriteBytes(folder.filePath(name), ExampleLine);
    QStringList settled = lookAlikes;
    settled << "Vorlund.vld";
    settled.sort();

    // Set before the forks so that the children inherit it. It holds for the whole process, which
    // is why it is turned off again after the loop.
    SettingsFile::SimulateNoUnnamedFiles(!unnamedFiles);
    // A fixed seed gives the same waits in every run, though where a save stands when the kill
    // comes still depends on the machine.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> wait(0, 3000);  // microseconds
    int kills = 0;
    QMap<QString, int> straysSeen;  // by kind, before the next start
    const auto began = std::chrono::steady_clock::now();
    // Ends at whichever bound comes first, by default 300 kills or 12 seconds.
    while (kills < MaxKills && std::chrono::steady_clock::now() - began < MaxTime) {
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        SettingsFile copy(path_);
        // Has no end of its own; only the kill stops it. Alternating the records makes each save
        // replace the file with different content.
        for (int i = 0;; ++i) (void)copy.Save(i % 2 ? a : b);
      }
      ::usleep(useconds_t(wait(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      QCOMPARE(::waitpid(child, &status, 0), child);
      // The child must have died of a signal. An exit would mean that it left the loop by itself.
      QVERIFY(WIFSIGNALED(status));
      ++kills;
      for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == "Vorlund.vld" || lookAlikes.contains(name)) continue;
        // Counted under the part before the first "-", so that all files of one kind fall together
        // whatever numbers follow.
        ++straysSeen[name.section('-', 0, 0)];
      }
      // Plays the next start: its Load reads the records and clears the strays, so the listing is
      // compared only after it.
      SettingsFile next(path_);
      const SettingsFile::LoadResult loaded = next.Load();
      QVERIFY2(!loaded.error, loaded.error ? loaded.error->Description.c_str() : "");
      QVERIFY(loaded.settings == a || loaded.settings == b);
      QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), settled);
    }
    SettingsFile::SimulateNoUnnamedFiles(false);
    QString seen;
    for (auto kind = straysSeen.cbegin(); kind != straysSeen.cend(); ++kind)
      seen += QStringLiteral(" %1: %2;").arg(kind.key()).arg(kind.value());
    qInfo(
        "%d saves killed in %lld ms; strays left by the kills, each taken away by the next "
        "start:%s",
        kills,
        qlonglong(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - began)
                      .count()),
        qPrintable(seen.isEmpty() ? QStringLiteral(" none") : seen));
    // A slow machine may run out of time first. Fewer than 50 kills would show little, unless
    // fewer were asked for.
    QVERIFY(kills >= std::min(MaxKills, 50));
    for (const QString& name : lookAlikes) {
      QCOMPARE(ReadBytes(folder.filePath(name)), ExampleLine);
      QVERIFY(QFile::remove(folder.filePath(name)));
    }
  }

  // What a save killed just before its rename leaves: a file named after its own inode, or on a
  // file system without unnamed files an empty file under its first name. The next start or
  // the next save takes them away, and nothing that only looks like them; but nothing at all
  // while another copy holds the lock, as that copy may be writing them.
  void ownStraysOfAKilledSaveAreRemoved_data() {
    QTest::addColumn<QString>("by");
    QTest::newRow("the next start") << "start";
    QTest::newRow("the next save") << "save";
    QTest::newRow("a start while another copy saves") << "locked";
  }
  void ownStraysOfAKilledSaveAreRemoved() {
    QFETCH(QString, by);
    const QDir folder(dir_.path());
    // The inode is known only once the file exists, so the file is made under another name first.
    // Renaming keeps the inode, and the new name can then carry its number. An empty result means
    // that a step failed.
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
    const QString firstName = "Vorlund.vld.new-" + QString::number(::getpid()) + "-1x9z";
    WriteBytes(folder.filePath(firstName), QByteArray());
    // Named like one but for another inode, or with a second name that keeps it, or a folder,
    // or a first name with something in it.
    const QString otherInode = makeStray("mine");
    QVERIFY(!otherInode.isEmpty());
    // One more digit makes the number that of another inode: 123 becomes 1231. The content is no
    // longer proof of anything; the name does not match and the file stays.
    const QString renamed = otherInode + "1";
    QVERIFY(QFile::rename(folder.filePath(otherInode), folder.filePath(renamed)));
    const QString linked = makeStray("linked");
    QVERIFY(!linked.isEmpty());
    // The name does match the inode here, but a second hard link shows that somebody keeps the
    // file, so it must stay.
    QCOMPARE(::link(QFile::encodeName(folder.filePath(linked)).constData(),
                    QFile::encodeName(folder.filePath("second name")).constData()),
             0);
    QVERIFY(folder.mkdir("Vorlund.vld.saving-12"));
    const QString kept = "Vorlund.vld.new-7-abc";
    WriteBytes(folder.filePath(kept), "kept");

    if (by == "start") {
      QVERIFY(!SettingsFile(path_).Load().error);
    } else if (by == "save") {
      QVERIFY(SettingsFile(path_).Save(Settings{}));
    } else {
      // Held until the end of this block, so the lock file is gone again by the checks below. The
      // load must succeed all the same: reading does not need the lock, only the cleaning does.
      QLockFile other(path_ + ".lock");
      QVERIFY(other.tryLock(0));
      QVERIFY(!SettingsFile(path_).Load().error);
    }
    const bool removed = by != "locked";
    QCOMPARE(QFile::exists(folder.filePath(stray)), !removed);
    QCOMPARE(QFile::exists(folder.filePath(firstName)), !removed);
    QCOMPARE(ReadBytes(folder.filePath(renamed)), QByteArray("mine"));
    QCOMPARE(ReadBytes(folder.filePath(linked)), QByteArray("linked"));
    QCOMPARE(ReadBytes(folder.filePath(kept)), QByteArray("kept"));
    QVERIFY(QFileInfo(folder.filePath("Vorlund.vld.saving-12")).isDir());
    // Whichever way was taken, the lock file itself must not be left over.
    QVERIFY(!QFile::exists(path_ + ".lock"));
    for (const QString& name : {renamed, linked, QString("second name"), kept, stray, firstName})
      QFile::remove(folder.filePath(name));
    QVERIFY(folder.rmdir("Vorlund.vld.saving-12"));
  }

  // Records kept in a synced folder and linked in: a save replaces the file the link leads to,
  // with its temporary file beside that file (where the start looks for strays too), and the
  // link stays.
  void linkedFileIsSavedThroughTheLink_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("relative link") << "relative";
    QTest::newRow("absolute link") << "absolute";
    QTest::newRow("a link to a link") << "two links";
    QTest::newRow("a link to a file not made yet") << "dangling";
  }
  void linkedFileIsSavedThroughTheLink() {
    QFETCH(QString, link);
    const QDir folder(dir_.path());
    QVERIFY(folder.mkdir("sync"));
    QDir sync(folder.filePath("sync"));
    const QString target = sync.filePath("records.vld");
    if (link != "dangling") WriteBytes(target, ExampleLine);
    // A relative link counts from the folder it lies in and not from the working directory of the
    // program, so the save has to resolve it there.
    const QByteArray leadsTo = link == "absolute" ? Native(target) : QByteArray("sync/records.vld");
    if (link == "two links") {
      // The settings path leads to "hop", and that leads on to the target. Both links must outlive
      // the save.
      QCOMPARE(::symlink(leadsTo.constData(), Native(folder.filePath("hop")).constData()), 0);
      QCOMPARE(::symlink("hop", Native(path_).constData()), 0);
    } else {
      QCOMPARE(::symlink(leadsTo.constData(), Native(path_).constData()), 0);
    }
    const QByteArray linkText = QFile::encodeName(QFileInfo(path_).symLinkTarget());
    // What a save killed beside the target left.
    WriteBytes(sync.filePath("records.vld.new-1-a"), QByteArray());

    SettingsFile file(path_);
    Settings s = file.Load().settings;
    // The load alone has removed the stray beside the target, so the cleaning follows the link as
    // well.
    QVERIFY(!QFile::exists(sync.filePath("records.vld.new-1-a")));
    s.BestTime[0] = 5;
    s.BestName[0] = "Lin";
    QVERIFY(file.Save(s));

    QVERIFY(QFileInfo(path_).isSymLink());
    QCOMPARE(QFile::encodeName(QFileInfo(path_).symLinkTarget()), linkText);
    // With the dangling link there was nothing to read, so the window position is the default 0,0;
    // otherwise it comes from the example line.
    QCOMPARE(ReadBytes(target), "0,8,8,10,#TRUE#," +
                                    QByteArray(link == "dangling" ? "0,0" : "1200,900") +
                                    ",5,999,999,\"Lin\",\"\",\"\",#FALSE#,#FALSE#\r\n");
    QCOMPARE(sync.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"records.vld"});
    QStringList links{"Vorlund.vld"};
    if (link == "two links") links << "hop";
    // Nothing but the links may lie here. A temporary file made beside the link instead of the
    // target would show up.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), links);
    // Removes the links and not what they lead to; the target goes with its folder below.
    for (const QString& name : links) QVERIFY(QFile::remove(folder.filePath(name)));
    QVERIFY(sync.removeRecursively());
  }

  // Links that lead round in a circle: the save says so and nothing changes.
  void linksInACircleFailTheSave() {
    QCOMPARE(::symlink("other", Native(path_).constData()), 0);
    QCOMPARE(::symlink("Vorlund.vld", Native(dir_.filePath("other")).constData()), 0);
    SettingsFile file(path_);
    const SettingsFile::SaveResult saved = file.Save(Settings{});
    // The error is the system's own text for too many links, so following them must end by itself
    // and not go round forever.
    QCOMPARE(saved.error, qt_error_string(ELOOP));
    QCOMPARE(QFileInfo(path_).symLinkTarget(), dir_.filePath("other"));
    QCOMPARE(QDir(dir_.path())
                 .entryList(QDir::System | QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot,
                            QDir::Name),
             (QStringList{"Vorlund.vld", "other"}));
    QVERIFY(QFile::remove(path_));
    QVERIFY(QFile::remove(dir_.filePath("other")));
  }

  // A portable copy in a folder whose name is no valid text (an old stick, another character
  // set): the program copied there, started from elsewhere, reads and writes the file beside
  // itself and finds its help there.
  void programInAFolderNamedInOtherBytes() {
    // The byte \xe9 followed by "t" is not valid UTF-8, so a QString might not give this name back
    // unchanged. Everything in this folder is therefore done with byte paths and system calls.
    const QByteArray stick = Native(dir_.path()) + "/stick-\xe9t\xe9";
    QCOMPARE(::mkdir(stick.constData(), 0700), 0);
    const auto put = [](const QByteArray& path, const QByteArray& bytes, mode_t mode) {
      const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
      const bool written =
          fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
      // Closes before it looks at the outcome of the write, so the descriptor is never left open.
      // The copied program must be closed before it is started, as a file open for writing cannot
      // be executed.
      return fd >= 0 && ::close(fd) == 0 && written;
    };
    // The program copied is this test itself; the variable set in the child sends its main() into
    // the probe branch.
    QFile self(QCoreApplication::applicationFilePath());
    QVERIFY(self.open(QIODevice::ReadOnly));
    const QByteArray program = stick + "/test_settings";
    QVERIFY(put(program, self.readAll(), 0700));
    QVERIFY(put(stick + "/Vorlund.vld", Line(2, 30, 16, 99, 11, 22, 33), 0600));
    QVERIFY(put(stick + "/fldguide.html", "<html></html>", 0600));
    // Where it is started from, a file it must not take for its own.
    WriteBytes(path_, ExampleLine);

    int output[2];
    QCOMPARE(::pipe(output), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      ::dup2(output[1], STDOUT_FILENO);
      // 120 tells a failed change of folder and 121 a failed start apart from an exit status of
      // the probe itself.
      if (::chdir(Native(dir_.path()).constData()) != 0) ::_exit(120);
      ::setenv("VORLUND_FOLDER_PROBE", "1", 1);
      char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
      ::execv(program.constData(), argv);
      ::_exit(121);
    }
    ::close(output[1]);
    QByteArray said;
    char buffer[256];
    // Reads until the child's end of the pipe is closed. The parent's own copy of that end had to
    // be closed first, or this loop would never finish.
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(output[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, said.constData());
    QCOMPARE(said, QByteArray("read 11,22,33; saved; help found\n"));
    const int fd = ::open((stick + "/Vorlund.vld").constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    // The Expert time went from 33 to the 7 the probe sets, and everything else is as it was, so
    // the file beside the program was both read and written.
    QCOMPARE(QByteArray(buffer, int(std::max<ssize_t>(n, 0))), Line(2, 30, 16, 99, 11, 22, 7));
    QCOMPARE(ReadBytes(path_), ExampleLine);
    for (const char* name : {"/test_settings", "/Vorlund.vld", "/fldguide.html"})
      QCOMPARE(::unlink((stick + name).constData()), 0);
    QCOMPARE(::rmdir(stick.constData()), 0);
  }

  void saveFailsWithoutAPlaceToWrite() {
    // A folder where the file should be.
    QVERIFY(QDir(dir_.path()).mkdir("Vorlund.vld"));
    QVERIFY(!SettingsFile(path_).Save(Settings{}));
    QVERIFY(QFileInfo(path_).isDir());
    QVERIFY(QDir(path_).removeRecursively());
    // A file where the folder should be.
    const QString blocker = dir_.filePath("blocker");
    // A file in the middle of the path: the folder cannot be created, and the save must fail
    // without touching what stands in its way.
    WriteBytes(blocker, "not a folder");
    QVERIFY(!SettingsFile(blocker + "/Vorlund.vld").Save(Settings{}));
    QCOMPARE(ReadBytes(blocker), QByteArray("not a folder"));
    QVERIFY(QFile::remove(blocker));
  }

  void saveCreatesTheFolder() {
    // Two levels of folders are missing, so the save has to create the whole way down to the file.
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
    // The prefix has no data folder beside "bin", which is the difference from
    // installedCopyKeepsTheFileInTheUserFolder. With a writable program folder, reading and
    // writing then use one file there.
    const SettingsFile::Location chosen = SettingsFile::ChooseLocation(Native(programDir));
    QCOMPARE(chosen.read, Native(QDir(programDir).filePath("Vorlund.vld")));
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
    // A file left by an earlier run would turn the "first start" row into the other one.
    QDir(config).removeRecursively();
    const QString perUser = QDir(config).filePath("Vorlund.vld");
    if (userFileExists) {
      QVERIFY(QDir().mkpath(config));
      WriteBytes(perUser, Line(1, 16, 16, 40, 44, 55, 66));
    }
    QList<QByteArray> asked;
    // The function passed in replaces the real trial of the folder and says that it cannot be
    // written. The test thus needs no read-only medium and works for the superuser too. The list
    // shows that only the program's folder was asked about, and only once.
    const SettingsFile::Location chosen =
        SettingsFile::ChooseLocation(Native(programDir), [&](const QByteArray& folder) {
          asked << folder;
          return false;
        });
    QCOMPARE(asked, QList<QByteArray>{Native(programDir)});
    QCOMPARE(chosen.read, Native(userFileExists ? perUser : carried));
    QCOMPARE(chosen.write, Native(perUser));

    // Built from a location, the object reads one path and writes another. On a first start these
    // differ, and the save must create the user's folder.
    SettingsFile file(chosen);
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
    QVERIFY(SettingsFile::FolderWritable(Native(dir_.path())));
    // The trial must clear away whatever it made in the folder.
    QVERIFY(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty());
    WriteBytes(folder.filePath("plain"), "x");
    QVERIFY(!SettingsFile::FolderWritable(Native(folder.filePath("plain"))));
    QVERIFY(!SettingsFile::FolderWritable(Native(folder.filePath("missing"))));
    QVERIFY(QFile::remove(folder.filePath("plain")));
    // The superuser may write to a folder despite its permissions, so this case proves nothing
    // there.
    if (::geteuid() != 0) {
      QVERIFY(folder.mkdir("locked"));
      QVERIFY(QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
      QVERIFY(!SettingsFile::FolderWritable(Native(folder.filePath("locked"))));
      QVERIFY(folder.rmdir("locked"));
    }
  }

  void installedCopyKeepsTheFileInTheUserFolder() {
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    // The data folder under the same prefix as "bin" is what marks the copy as installed. The
    // program's folder is writable here, yet the user's folder is chosen.
    QVERIFY(QDir(prefix.path()).mkpath(VORLUND_DATA_SUBDIR));
    const QString programDir = prefix.filePath("bin");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(!config.isEmpty());
    const SettingsFile::Location location = SettingsFile::ChooseLocation(Native(programDir));
    const QString chosen = QFile::decodeName(location.write);
    QCOMPARE(chosen, QDir(config).filePath("Vorlund.vld"));
    QCOMPARE(location.read, location.write);
    QVERIFY(!chosen.startsWith(prefix.path()));

    // The user folder need not exist yet: the first save creates it.
    QDir(config).removeRecursively();
    SettingsFile file(chosen);
    Settings s = Make(3, 20, 12, 50);
    QVERIFY(file.Save(s));
    QVERIFY(file.Load().settings == s);
    QVERIFY(QDir(config).removeRecursively());
  }

 private:
  // Removed with all its content when the test object goes, at the end of main().
  QTemporaryDir dir_;
  QString path_;
};

// Run with VORLUND_FOLDER_PROBE set, the program does what the game does with its folder: it
// chooses the file there, reads it, saves a new Expert time and looks for the help page.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (qEnvironmentVariableIsSet("VORLUND_FOLDER_PROBE")) {
    // The probe branch never reaches initTestCase(), so it has to turn test mode on by itself
    // before a location is chosen.
    QStandardPaths::setTestModeEnabled(true);
    SettingsFile file(SettingsFile::ChooseLocation(vorlund::ProgramFolder()));
    const SettingsFile::LoadResult loaded = file.Load();
    Settings s = loaded.settings;
    // programInAFolderNamedInOtherBytes compares the whole output of this branch, so a change to
    // one of these texts must be made there too.
    std::printf("read %d,%d,%d; ", s.BestTime[0], s.BestTime[1], s.BestTime[2]);
    // The value the waiting test looks for in the file afterwards; it is faster than the 33
    // already there, so the merge keeps it.
    s.BestTime[2] = 7;
    std::printf("%s; ", file.Save(s) ? "saved" : qPrintable(file.Save(s).error));
    const bool help = QFileInfo(vorlund::ProgramFolderForQt() + "/fldguide.html").isFile();
    std::printf("help %s\n", help ? "found" : "not found");
    return 0;
  }
  TestSettings test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_settings.moc"
