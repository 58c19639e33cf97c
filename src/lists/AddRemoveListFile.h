// The add-remove list playlists/add-remove.vlm: single changes to the
// Library that the library manager leaves for the player. The old quoted
// form, six values a record, each in double quotes, ending in CR LF:
//
//   "Title","Artist","Time","Genre","/full/path.mp3","ADD"
//   "","","","","/full/path.ogg","REMOVE"
//
// A double quote inside a value is written as the text CHR(34) and read
// back in every value (a path may hold one); TAB, CR and LF are written as
// spaces. An ADD record carries no BPM:
// the player takes the song's stored one.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace lists {

struct AddRemoveRecord {
  QString Title, Artist, Time, Genre, Filename;
  QString Operation;  // "ADD" or "REMOVE"; any other word is passed over
  bool operator==(const AddRemoveRecord&) const = default;
};

struct AddRemoveList {
  std::vector<AddRemoveRecord> records;
  // The text ended inside a record; `records` holds those before it.
  bool recordCutShort = false;
};

// The file of the profile now loaded.
QString AddRemoveListFile();

AddRemoveList ReadAddRemoveList(QStringView text);
QByteArray WriteAddRemoveList(const std::vector<AddRemoveRecord>& records);

}  // namespace lists
