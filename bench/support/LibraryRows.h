// A Library of made-up songs for the benchmarks that time work over a large
// list: rows with a BPM, title, artist, time, genre and a path that does not
// exist, so no song file is ever read.
#pragma once
#include <QString>

#include "platform/listview/ListView.h"

namespace bench {

inline void FillLibrary(controls::ListView& list, int songs) {
  list.ListItems.Clear();
  list.ListItems.Reserve(songs);
  for (int i = 1; i <= songs; ++i) {
    controls::ListItem row = list.ListItems.Add(QString::number(i));
    row.setSubItems(1, QString::number(90 + i % 80) + ".0");
    row.setSubItems(2, "Song " + QString::number(i));
    row.setSubItems(3, "Artist " + QString::number(i % 997));
    row.setSubItems(4, "03:1" + QString::number(i % 10) + ".0");
    row.setSubItems(5, "House");
    row.setSubItems(6, "/home/dj/Music/missing/Song " + QString::number(i) + ".mp3");
  }
}

}  // namespace bench
