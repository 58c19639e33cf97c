#include "player/stats/NewSongsReview.h"

#include <optional>

#include "frame/Trap.h"
#include "player/stats/RowTexts.h"
#include "player/stats/StatColumns.h"
#include "player/window/frmPlayer.h"

namespace player::stats {
namespace {

using namespace newsongs;

enum class Decision { Keep, Remove };

// The New Songs row (its position) that the review row stands for; 0 for none.
// Not simply the first row of the same file: a song can stand in New Songs
// twice, and then every review row of it would find the upper row, so Keep
// All would date the upper row twice and leave the lower one expired. The
// Last Play the review row was copied with tells the two apart; the first
// row of the file is taken only when none has that Last Play any more.
int MatchedRow(controls::ListView& songs, const controls::ListItem& reviewed) {
  const QString file = reviewed.SubItems(review::kFilename);
  const QString lastPlay = reviewed.SubItems(review::kLastPlay);
  int first = 0;
  for (int r = 1; r <= songs.ListItems.Count(); ++r) {
    const controls::ListItem row = songs.ListItems(r);
    if (row.SubItems(kFilename) != file) continue;
    if (row.SubItems(kLastPlay) == lastPlay) return r;
    if (first == 0) first = r;
  }
  return first;
}

// Carries out `decision` on the New Songs row the review row stands for;
// whether there was one.
bool Decide(frmPlayer& frm, const controls::ListItem& reviewed, Decision decision) {
  controls::ListView& songs = frm.lvwNewSongs(0);
  const int row = MatchedRow(songs, reviewed);
  if (row == 0) return false;
  if (decision == Decision::Keep) {
    songs.ListItems(row).setSubItems(kLastPlay, SessionLastPlay());
  } else {
    songs.ListItems.Remove(row);
    frm.Playlists().ReNumberList(songs);
  }
  return true;
}

void DecideSelected(frmPlayer& frm, Decision decision, const char* procedure) {
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  controls::ListView& review = frm.lvwNewSongs(1);
  const std::optional<controls::ListItem> selected = review.SelectedItem();
  if (!selected) return;
  bool decided = false;
  t.step([&] { decided = Decide(frm, *selected, decision); });
  if (!decided) return;
  t.step([&] {
    review.ListItems.Remove(selected->Index());
    frm.Playlists().ReNumberList(review);
  });
  if (review.ListItems.Count() < 1) CloseNewSongsReview(frm);
}

void DecideAll(frmPlayer& frm, Decision decision, const char* procedure) {
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  controls::ListView& review = frm.lvwNewSongs(1);
  for (int r = 1; r <= review.ListItems.Count(); ++r)
    if (!t.step([&] { Decide(frm, review.ListItems(r), decision); })) return;
  review.ListItems.Clear();
  CloseNewSongsReview(frm);
}

}  // namespace

void RemoveSelectedFromNewSongs(frmPlayer& frm) { DecideSelected(frm, Decision::Remove, "RemoveSelectedFromNewSongs"); }
void KeepSelectedFromNewSongs(frmPlayer& frm) { DecideSelected(frm, Decision::Keep, "KeepSelectedFromNewSongs"); }
void RemoveAllFromNewSongs(frmPlayer& frm) { DecideAll(frm, Decision::Remove, "RemoveAllFromNewSongs"); }
void KeepAllFromNewSongs(frmPlayer& frm) { DecideAll(frm, Decision::Keep, "KeepAllFromNewSongs"); }

void OpenNewSongsReview(frmPlayer& frm) {
  controls::PictureBox& panel = frm.picPLMenu()(129);
  panel.raise();
  panel.show();
  frm.lvwNewSongs(0).setVisible(false);
}

void CloseNewSongsReview(frmPlayer& frm) {
  frm.picPLMenu()(129).hide();
  // The list's own flag follows its page (see PageSwitch.h).
  frm.lvwNewSongs(0).setVisible(frm.picPlaylists(9).Visible());
}

}  // namespace player::stats
