#pragma once
// Small files for UI tests: pages, stylesheets and stand-in tools written
// into temporary folders, and what a command wrote back.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
