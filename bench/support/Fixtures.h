// The test fixtures a benchmark works on, read whole; a missing one ends the
// program, as no figure made without it would mean anything.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

namespace bench {

// The bytes of `name` under tests/fixtures ("songs/v11.mp3").
inline QByteArray FixtureBytes(const QString& name) {
  QFile file(QStringLiteral(VELMORA_FIXTURES "/") + name);
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
  return file.readAll();
}

}  // namespace bench
