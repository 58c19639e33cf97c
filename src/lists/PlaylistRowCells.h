// A PlaylistRow in a list view: the row's own text is its number, sub-items
// 1 to 6 hold BPM, Title, Artist, Time, Genre and Filename (further columns
// of Most Played and New Songs stand before Filename, which lists find by
// its header). And the row colours the lists use.
#pragma once
#include <QString>

#include "lists/PlaylistFile.h"
#include "platform/listview/ListView.h"

namespace lists {

// A new song's row is green, a played song's red.
inline constexpr long kNewSongColor = controls::vbGreen;
inline constexpr long kPlayedColor = controls::vbRed;

// Appends `row` numbered with the list's row count + 1, its six fields as
// sub-items 1 to 6.
controls::ListItem AppendPlaylistRow(controls::ListView& list, const StoredRow& row);

// Sub-items 1 to 6 of `item`, seen in the list: valid until the row changes
// or a row is added after it.
StoredRowView StoredRowOf(const controls::ListItem& item);

// Sets `color` on the row's own text and on sub-items 1 to `subItems`.
void SetRowColor(controls::ListItem item, long color, int subItems);

// The sub-item index of the list's "Filename" column (its header position
// less one); raises an error when the list has none.
int FilenameSubItem(const controls::ListView& list);

// The sub-item index of the column headed `text`, or 0 when none is.
int SubItemOfHeader(const controls::ListView& list, const QString& text);

// The colour names rows carry while they are moved or mixed up: "vbBlue",
// "vbRed", "vbWhite", "vbGreen"; any other colour travels as "vbWhite", and
// any other name gives white.
QString ColorName(long color);
long ColorOfName(const QString& name);

}  // namespace lists
