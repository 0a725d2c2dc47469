#pragma once
// A settings store of the test's own, in a temporary folder, so a test that
// switches a setting neither reads nor changes the user's. Make one in
// initTestCase, before anything reads a setting, and keep it to the end.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class PrivateSettings {
 public:
  PrivateSettings() {
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
  }

 private:
  QTemporaryDir m_dir;
};
