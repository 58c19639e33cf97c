// A row of a list view, and a sub-item of a row, as handles on the list's
// row store. A handle names its row by position: it stays valid while rows
// are only appended or changed, and names whatever row stands at that
// position after rows are inserted, removed or sorted (take a fresh one from
// ListItems or SelectedItem then). A handle whose position no longer exists
// raises 35600 "Index out of bounds" when used.
#pragma once
#include <QString>
#include <QStringView>
#include <span>

namespace controls {

class ListView;

class ListSubItem {
 public:
  ListSubItem(ListView& view, int row, int index) : view_(&view), row_(row), index_(index) {}

  // The sub-item's number, from 1.
  int Index() const { return index_; }
  QString Text() const;
  void setText(const QString& text);
  long ForeColor() const;
  void setForeColor(long color);
  QString Tag() const;
  void setTag(const QString& tag);

 private:
  ListView* view_;
  int row_;  // 0-based
  int index_;
};

class ListItem {
 public:
  ListItem(ListView& view, int row) : view_(&view), row_(row) {}

  // The row's position, from 1.
  int Index() const { return row_ + 1; }

  // The row's own text (the first column).
  QString Text() const;
  void setText(const QString& text);

  // Sub-item j (1 = the second column). Reading a sub-item beyond both the
  // row's cells and the list's columns raises 380 "Invalid property value";
  // one within the columns that was never set reads as empty. Setting one
  // beyond the row's cells adds the cells up to it.
  QString SubItems(int j) const;
  void setSubItems(int j, const QString& text);
  // Sub-items first, first + 1, ... into `texts`, one for each of its
  // elements, as SubItems reads them but without copies and with the row
  // checked once, for code that reads whole lists: the views stay valid
  // until the row changes or a row is added after it.
  void SubItemTexts(int first, std::span<QStringView> texts) const;
  // Sub-items first, first + 1, ... as one text, back to back with nothing
  // between them, and in `ends` where each of them ends in it, checked as
  // SubItemTexts checks them: for code that searches whole lists. Only the
  // first eight sub-items lie so (first + ends.size() <= 9).
  QStringView SubItemRun(int first, std::span<qsizetype> ends) const;
  // Sets sub-items first, first + 1, ... from `texts` as setSubItems does,
  // with the row rebuilt once: for code that fills whole lists.
  void setSubItemTexts(int first, std::span<const QStringView> texts);

  // The sub-items as objects, with their own colour and tag.
  ListSubItem ListSubItems(int j) const;
  // How many sub-items the row holds.
  int ListSubItemsCount() const;
  // Appends a sub-item after the last one the row holds; returns it.
  ListSubItem AddListSubItem(const QString& text);

  // The colour of the row's own text; the list's ForeColor until set.
  long ForeColor() const;
  void setForeColor(long color);

  QString Tag() const;
  void setTag(const QString& tag);

  bool Selected() const;
  void setSelected(bool on);

  // Scrolls the list's view just far enough to show the row.
  void EnsureVisible() const;

  ListView& Owner() const { return *view_; }
  bool operator==(const ListItem& other) const = default;

 private:
  int row() const;  // the position, checked
  ListView* view_;
  int row_;  // 0-based
};

}  // namespace controls
