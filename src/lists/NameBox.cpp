// The handlers of the text-box array txtMP3Info: the save box's name box
// (index 5), whose every change decides whether Save is offered, and the
// tag editor's fields (0-4, 6, 7) with their typing limits.
#include "frame/Trap.h"
#include "lists/Playlists.h"
#include "lists/SavedPlaylistNames.h"

namespace lists {
namespace {

// Index of the save box's name box in txtMP3Info: only its changes judge the name, and Enter in it
// never starts the tag editor's Save.
constexpr int kNameBox = 5;
constexpr int kSaveButton = 118;
constexpr int kCaption = 14;
constexpr int kIPodOption = 4;
constexpr int kPathBox = 7;
// Key codes, compared with both KeyCode and KeyAscii: 13 is Enter and 8 is Backspace in each.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kTagEditorSave = 13;

// The most characters typing may reach in a tag editor field; 0 for none.
int TypingLimit(int index) {
  switch (index) {
    case 0: case 1: case 3: case 4: return 30;  // Title, Artist, Album, Comment
    case 2: return 4;                           // Year
    case 6: return 2;                           // Track
    // The name box (5) and the path box (7) get no limit here; KeyPress drops every key typed in
    // the path box before it asks.
    default: return 0;
  }
}

}  // namespace

void Playlists::txtMP3Info_Change(int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("txtMP3Info_Change")};
  t.step([&] {
    controls::TextBox& nameBox = frm_.txtMP3Info()(kNameBox);
    controls::PictureBox& save = frm_.picPLMenu()(kSaveButton);
    controls::CheckBox& overwrite = frm_.chkOverwrite();
    controls::Label& caption = frm_.lblPlaylistInfo()(kCaption);
    const QString name = nameBox.Text();
    const QString enterName = QStringLiteral("Please enter a playlist name");

    // With this option checked, a change in any box of the array offers Save for any non-empty
    // name and skips the name checks below.
    if (frm_.chkLogOptions()(kIPodOption).Value() == controls::vbChecked) {
      save.setVisible(!name.isEmpty());
      overwrite.hide();
      nameBox.show();
      caption.setCaption(enterName);
      return;
    }
    if (Index != kNameBox) return;
    controls::ListView* shown = GetVisibleList();
    if (!shown) throw platform::VbError(platform::vbErrObjectNotSet, QStringLiteral("No song list is shown"));
    // An empty list is checked first, so no name is judged when there is nothing to save.
    if (shown->ListItems.Count() == 0) {
      save.hide();
      overwrite.hide();
      nameBox.hide();
      caption.setCaption(QStringLiteral("No songs in current playlist"));
    } else if (!IsPlainPlaylistName(name)) {  // empty, or no plain file name
      save.hide();
      overwrite.hide();
      nameBox.show();
      caption.setCaption(enterName);
    } else if (!SavedPlaylistExists(SavedFolder(), name)) {
      save.show();
      overwrite.hide();
      nameBox.show();
      caption.setCaption(enterName);
    } else {
      save.hide();
      overwrite.show();
      caption.setCaption(QStringLiteral("This name is already taken"));
    }
    // Each of the four cases above reaches this, so any change to the name leaves overwrite
    // unticked.
    overwrite.setValue(controls::vbUnchecked);
  });
}

void Playlists::txtMP3Info_GotFocus(int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("txtMP3Info_GotFocus")};
  t.step([&] { frm_.txtMP3Info()(Index).selectAll(); });
  // Set outside the step, so it holds even when selecting the text fails; LostFocus clears it.
  frm_.bSearchFocus = true;
}

void Playlists::txtMP3Info_LostFocus(int) { frm_.bSearchFocus = false; }

void Playlists::txtMP3Info_KeyDown(int Index, int& KeyCode, int) {
  // Enter in a tag field saves the tags, but only while a song is selected.
  if (KeyCode != kEnter || Index == kNameBox) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("txtMP3Info_KeyDown")};
  t.step([&] {
    if (!frm_.GetSelectedFilename().isEmpty()) frm_.picPLMenu_Click(kTagEditorSave);
  });
}

void Playlists::txtMP3Info_KeyPress(int Index, int& KeyAscii) {
  // Enter is dropped in every box, so it never types into the text.
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    return;
  }
  if (Index == kPathBox) {
    KeyAscii = 0;
    return;
  }
  const int limit = TypingLimit(Index);
  if (limit == 0) return;
  const controls::TextBox& box = frm_.txtMP3Info()(Index);
  // Example: a Year box holding "2024" with nothing selected drops a fifth digit, but still takes
  // Backspace, and takes a digit that replaces a selection.
  if (box.Text().size() >= limit && box.SelLength() == 0 && KeyAscii != kBackspace) KeyAscii = 0;
}

}  // namespace lists
