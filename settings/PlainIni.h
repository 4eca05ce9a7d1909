// The settings file's INI format, read and written by the store itself. The text on disk is the
// INI that QSettings' IniFormat reads and writes, but only texts and lists of texts are ever made of
// it: Qt's own reader hands values starting with "@" to a variant parser whose data streams trust
// the lengths written in the file, and a damaged file could ask it for gigabytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

namespace klotzfall::settings {

// Keys as QSettings names them ("Group/key", no group for [General]); values are QString, or
// QStringList where an unquoted comma makes a list. A damaged line is skipped, and a key whose value
// (or one of whose list elements) would be a serialized one, starting with "@" but not "@@", is
// left out. Linear in the size of the text; nothing is allocated by a number found in it.
QSettings::SettingsMap parsePlainIni(QByteArrayView text);

// What QSettings' IniFormat writes for texts and lists of texts: [General] first, then a section per
// group, each key on one line, escaped and quoted so that both readers give back the same value.
// A value of any other type is left out.
QByteArray plainIniText(const QSettings::SettingsMap& map);

}  // namespace klotzfall::settings
