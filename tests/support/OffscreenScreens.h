// Offscreen screens of chosen device pixel ratios, for a test to set up before its application
// exists. The offscreen config's own per-screen "dpr" reaches a window only on Qt before 6.6
// (later, a widget takes its window's ratio and an offscreen window's platform ratio stays 1),
// so each screen gets its ratio as Qt's scale factor for that screen instead, which every
// version applies to the screen, its windows and their backing stores alike.
#pragma once

#include <QFile>
#include <QList>
#include <QString>

namespace vorlund::test {

// Writes a config of one 1280 x 1024 screen per ratio, in a row from the left, named s0, s1, ...,
// to `path` and points the offscreen platform at it. False when the file cannot be written.
inline bool UseOffscreenScreens(const QString& path, const QList<double>& ratios) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray json = R"({"screens":[)";
  QByteArray factors;
  for (qsizetype i = 0; i < ratios.size(); ++i) {
    json += QStringLiteral(R"(%1{"name":"s%2","x":%3,"y":0,"width":1280,"height":1024,)"
                           R"("logicalDpi":96,"dpr":1})")
                .arg(i ? "," : "")
                .arg(i)
                .arg(i * 1280)
                .toLatin1();
    factors += (i ? ";s" : "s") + QByteArray::number(i) + '=' + QByteArray::number(ratios[i]);
  }
  json += "]}";
  if (file.write(json) != json.size() || !file.flush()) return false;
  qputenv("QT_SCREEN_SCALE_FACTORS", factors);
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
  return true;
}

}  // namespace vorlund::test
