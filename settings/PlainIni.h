// The settings file's INI format, read and written by the store itself. The text on disk is the
// INI that QSettings' IniFormat reads and writes, but only texts and lists of texts are ever made of
// it: Qt's own reader hands values starting with "@" to a variant parser whose data streams trust
// the lengths written in the file, and a damaged file could ask it for gigabytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSettings>
#include <QStringList>
#include <QStringView>
#include <utility>

namespace klotzfall::settings {

// Every key and value as Qt 6's IniFormat reads them from text, keys named as its reader stores
// them ("Group/key", no group for [General], empty parts kept, so "\Best" is not "Best"); values
// are QString, or QStringList where an unquoted comma makes a list. A key whose value Qt would make
// into anything but text (a serialized "@Variant(...)", "@ByteArray(...)", "@Point(1 2)" and the
// like, or a list holding one) is left out. Linear in the size of the text; nothing is allocated by
// a number found in it.
QSettings::SettingsMap parsePlainIni(QByteArrayView text);

// Every key the text has a line for, named as parsePlainIni names them, sorted: those it leaves out
// for a value that is no text too.
QStringList plainIniKeys(QByteArrayView text);

// What QSettings' IniFormat writes for texts and lists of texts: [General] first, then a section per
// group, each key on one line, escaped and quoted so that both readers give back the same value.
// A value of any other type is left out.
QByteArray plainIniText(const QSettings::SettingsMap& map);

// The file with group/key set to value, every other byte kept: the line Qt reads the key from gets
// the new value, or the key is added at the end of its group, or the group at the end of the file
// ([General] at its start, where Qt puts it). A file so damaged that no line can take the value
// (an unclosed quote running to its end) is written afresh from what parsePlainIni reads, with a
// warning. Any result reads back as the file did, but for the key; null when none would.
QByteArray withSetting(QByteArrayView file, QStringView group, QStringView key, QStringView value);

// The file with every line of each of removed taken out of group, whatever its value, and each of
// set set as withSetting sets it; every byte outside those lines kept. Null when no file would read
// back so.
QByteArray withGroup(QByteArrayView file, const QString& group, const QStringList& removed,
                     const QList<std::pair<QString, QString>>& set);

// The file without the lines Qt's reader makes nothing of: neither a key (a line with '='), nor a
// group's header, nor a comment (';', or '#' as people write them) or a blank. Every other byte stays, and the result reads as the
// file did; dropped counts the lines taken out (0 leaves the file as it is).
QByteArray withoutUnreadableLines(QByteArrayView file, qsizetype& dropped);

}  // namespace klotzfall::settings
