// The scanner's side of the watch-folder handshake: key STATUS of section
// WATCHFLDR in the profile's refresh.ini.
//
//   "RUN"          the player: scans may run
//   "PAUSE"        the player: songs are being moved; no scan, no news
//   "NEW"          the scanner (and the player after "2MANY"): a new list waits
//   "THISIS2MANY"  the scanner's walk: this scan met the song limit
//   "2MANY"        the scanner: the list was written over the limit
//   "OFF"          the player: the scanner ends
#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace scanner {

QString ReadWatchStatus(const QString& defaultValue);
void WriteWatchStatus(const QString& value);
// Writes what `change` makes of the status as it stands, in one locked
// read-modify-write, so that a word the player writes meanwhile is never
// lost; returns the status as it was read.
QString ChangeWatchStatus(const QString& defaultValue,
                          const std::function<std::optional<QString>(const QString& status)>& change);

}  // namespace scanner
