// The parts of the main window that the tag editor and the tag changes use,
// made of real controls: thirteen song lists, the deck titles and the editor
// panel's boxes.
#pragma once
#include <QWidget>
#include <memory>

#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/listview/ListView.h"
#include "songs/Genres.h"
#include "songs/SongLists.h"
#include "songs/TagEditorPanel.h"

namespace songs_test {

// Implements both SongLists and TagEditorPanel with real controls; tests fill rows with AddRow,
// set deck1 and deck2, then read cells, captions and geometry back through the public fields.
class FakePlayerWindow final : public songs::SongLists, public songs::TagEditorPanel {
 public:
  // Indexes 0 to 4 share one name, so a log keyed by name shows it once per search list;
  // TagUpdateLists hands the lists out in this order.
  static constexpr const char* kNames[13] = {"lvwSearch", "lvwSearch", "lvwSearch", "lvwSearch", "lvwSearch",
                                             "lvwFull", "lvwMostPlayed", "lvwDJPlaylist", "lvwAutoDJList",
                                             "lvwRequests", "lvwWatchFLDR", "lvwFavSecSongs", "lvwNewSongs"};

  FakePlayerWindow() {
    for (int i = 0; i < 13; ++i) {
      lists[i] = std::make_unique<controls::ListView>();
      lists[i]->setName(kNames[i]);
      // Filename always comes last: 7 columns, 9 for list 6 and 8 for list 12, so AddRow and the
      // code under test must find it by count rather than a fixed index.
      QStringList columns{"Num", "BPM", "Title", "Artist", "Time", "Genre"};
      if (i == 6) columns << "Plays" << "Last Play";
      if (i == 12) columns << "Last Play";
      for (const QString& c : columns + QStringList{"Filename"}) lists[i]->ColumnHeaders.Add(c);
    }
    // Each box starts at Left 999, a value tests check to prove a deck title box was not moved.
    for (int i = 0; i < 4; ++i) {
      boxes[i] = new controls::PictureBox(&form);
      labels[i] = new controls::Label(boxes[i]);
      labels[i]->setCaption("  Drag Song Here");
      boxes[i]->setLeft(999);
    }
    // Eight disabled text boxes and a disabled genre box filled from GenreNames stand in for the
    // editor panel.
    for (int i = 0; i < 8; ++i) {
      text[i] = new controls::TextBox(&form);
      text[i]->setEnabled(false);
    }
    genre = new controls::ComboBox(&form);
    genre->setEnabled(false);
    for (const QString& name : songs::GenreNames()) genre->AddItem(name);
  }

  // Appends a row for `path` with the given tags to list `i`.
  void AddRow(int i, const QString& path, const QString& title = "old title") {
    // The item text is the 1-based row number, Count() + 1 before the add.
    controls::ListItem item = lists[i]->ListItems.Add(QString::number(lists[i]->ListItems.Count() + 1));
    const QStringList cells{"120.0", title, "old artist", "03:00.0", "old genre"};
    for (int c = 0; c < cells.size(); ++c) item.setSubItems(c + 1, cells[c]);
    // Cells 1 to 5 get BPM, Title, Artist, Time and Genre; the path goes to the last column, e.g.
    // subitem 8 in list 6.
    item.setSubItems(lists[i]->ColumnHeaders.Count() - 1, path);
  }
  // Rows are addressed from 1, as the tests pass them.
  QString Cell(int i, int row, int cell) { return lists[i]->ListItems(row).SubItems(cell); }

  std::vector<controls::ListView*> TagUpdateLists() override {
    std::vector<controls::ListView*> all;
    for (auto& l : lists) all.push_back(l.get());
    return all;
  }
  // Empty until a test sets them, so no deck holds a song by default.
  QString sP1Filename() const override { return deck1; }
  QString sP2Filename() const override { return deck2; }
  controls::Label& lblPlayerTitle(int index) override { return *labels[index]; }
  controls::PictureBox& picTitleScroll(int index) override { return *boxes[index]; }
  controls::TextBox& txtMP3Info(int index) override { return *text[index]; }
  controls::ComboBox& cboGenre() override { return *genre; }

  QWidget form;
  std::unique_ptr<controls::ListView> lists[13];
  controls::Label* labels[4];
  controls::PictureBox* boxes[4];
  controls::TextBox* text[8];
  controls::ComboBox* genre;
  QString deck1, deck2;
};

}  // namespace songs_test
