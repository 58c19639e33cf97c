// The tag editor's controls on the main window, as the editor uses them:
// txtMP3Info(0) Title, (1) Artist, (2) Year, (3) Album, (4) Comment (never
// enabled), (6) Track, (7) Path; and the genre box cboGenre. The main window
// implements it.
#pragma once

namespace controls {
class ComboBox;
class TextBox;
}  // namespace controls

namespace songs {

class TagEditorPanel {
 public:
  virtual ~TagEditorPanel() = default;
  virtual controls::TextBox& txtMP3Info(int index) = 0;
  virtual controls::ComboBox& cboGenre() = 0;
};

}  // namespace songs
