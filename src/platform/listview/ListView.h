// The list view control in report form: rows of cells under column headers,
// as the player's song lists use it. The rows live here, not in a widget, so
// a list can be filled, sorted and searched without a window; View() shows
// it through a QTreeView that follows every change (see ListViewWidget.h).
//
//   controls::ListView lvwFull;
//   lvwFull.ColumnHeaders.Add("Num", 1455);   // ... "Filename", 0
//   auto item = lvwFull.ListItems.Add(QString::number(lvwFull.ListItems.Count() + 1));
//   item.setSubItems(1, bpm);                 // ... up to 6, the path
//   item.setForeColor(controls::vbGreen);
//
// Rows and columns are numbered from 1; a bad number raises 35600 "Index out
// of bounds", as the original control did. Colours are the stored numbers
// (0x00BBGGRR, or a system colour), turned into a QColor only when painted.
//
// Sorting follows the original control: by the text of one column (SortKey,
// 0 for the rows' own text), in one direction for the whole list (SortOrder),
// comparing without regard to letter case, rows with equal texts keeping
// their order. Setting Sorted to true sorts at once, as does changing
// SortKey or SortOrder while it is true; rows added later stay where they
// are added until the next sort (the lists switch Sorted off right away).
#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "platform/controls/KeyEvents.h"
#include "platform/controls/MouseEvents.h"
#include "platform/controls/VbColor.h"
#include "platform/listview/ColumnHeaders.h"
#include "platform/listview/ListItem.h"
#include "platform/listview/ListRows.h"

class QWidget;

namespace controls {

class ListViewWidget;

inline constexpr int kErrIndexOutOfBounds = 35600;
inline constexpr int kErrInvalidPropertyValue = 380;

enum ListSortOrder : int { lvwAscending = 0, lvwDescending = 1 };

class ListView : public KeyEvents, public MouseEvents {
 public:
  // The rows, from 1.
  class Items {
   public:
    explicit Items(ListView& owner) : owner_(owner) {}
    int Count() const { return owner_.rows_.Count(); }
    ListItem operator()(int i) const;
    // Appends a row with `text` as its own text.
    ListItem Add(const QString& text = {});
    ListItem Add(QStringView text);
    // Inserts a row at position `index` (1..Count() + 1).
    ListItem Add(int index, const QString& text);
    void Remove(int i);
    // Removes rows `rows` (positions, ascending) in one pass: the list ends
    // as Remove() of each, from the last to the first, would leave it.
    void Remove(std::span<const int> rows);
    void Clear();
    // Sub-item `j` of rows first, first + 1, ... (from 1) into `texts`, one
    // row for each of its elements, as SubItems reads them but without
    // copies, the rows checked before any is read: for code that reads a
    // whole column. The views stay valid as SubItemTexts's do.
    void SubItemColumn(int j, int first, std::span<QStringView> texts) const;
    // Room for `rows` rows, for a loader that knows how many are coming.
    void Reserve(int rows) { owner_.rows_.Reserve(rows); }

   private:
    ListView& owner_;
  };

  ListView();
  ~ListView();
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  Items ListItems{*this};
  controls::ColumnHeaders ColumnHeaders{*this};

  // The control's name ("lvwFull") and its index in a control array (-1:
  // none); drop targets tell the lists apart by them.
  const QString& Name() const { return name_; }
  void setName(const QString& name);
  int Index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // The selected row: the highlighted row the focus is on, else the first
  // highlighted row; none while no row is highlighted, so a command never
  // acts on a row the DJ cannot see chosen. The first row added to an empty
  // list takes the focus and the highlight, so a freshly filled list has a
  // selected row. The focus (the outlined row) follows its row through
  // inserts and sorts; when its row is removed it passes to the row that
  // takes its place, and so does the highlight of a single selection.
  // Setting SelectedItem selects the row, alone unless MultiSelect, and
  // makes it the focus row; setting it to none clears both the selection
  // and the focus, and the list then names no row until one is chosen.
  std::optional<ListItem> SelectedItem();
  void setSelectedItem(std::optional<ListItem> item);

  bool Sorted() const { return sorted_; }
  void setSorted(bool on);
  int SortKey() const { return sortKey_; }
  void setSortKey(int column);
  int SortOrder() const { return sortOrder_; }
  void setSortOrder(int order);
  // Sorts the rows once, in the list's direction, by a rank for each row
  // (ranks[0] for the first): what a sort by a column whose texts order as
  // the ranks do gives, for orders that are not the order of texts.
  void SortByRanks(std::span<const int> ranks);

  bool MultiSelect() const { return multiSelect_; }
  void setMultiSelect(bool on);
  bool HideSelection() const { return hideSelection_; }
  void setHideSelection(bool on) { hideSelection_ = on; }
  bool FullRowSelect() const { return fullRowSelect_; }
  void setFullRowSelect(bool on) { fullRowSelect_ = on; }
  bool GridLines() const { return gridLines_; }
  void setGridLines(bool on) { gridLines_ = on; }
  bool LabelEdit() const { return labelEdit_; }
  void setLabelEdit(bool on) { labelEdit_ = on; }

  long ForeColor() const { return foreColor_; }
  void setForeColor(long color);
  long BackColor() const { return backColor_; }
  void setBackColor(long color);

  bool Visible() const { return visible_; }
  void setVisible(bool on);
  void SetFocus();
  // Brings the view up to date with the rows now (it otherwise catches up
  // when control returns to the event loop) and repaints it.
  void Refresh();

  // Sizes column `index` (0-based) to its header and contents, the last
  // column to fill the rest of the view; a column of width 0 is sized and
  // shown as well. False for a column that does not exist.
  bool AutoSizeColumn(int index);

  // Starts dragging the list with the mouse (the list's MouseMove handler
  // calls it). The drop target receives the view as the source and reads
  // the list's selected row; the drag's data is the selected rows' numbers.
  // Returns whether a target took the drop.
  bool Drag();

  // Events beyond the keyboard and mouse ones of KeyEvents and MouseEvents.
  std::function<void(ColumnHeader& header)> ColumnClick;
  std::function<void(ListItem item)> ItemClick;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  // The widget that shows the list, made on first use (as a child of
  // `parent` then). It lives as long as this list or its parent.
  ListViewWidget* View(QWidget* parent = nullptr);
  bool HasView() const { return !view_.isNull(); }
  // The list a view shows, or nullptr for any other widget.
  static ListView* FromWidget(QWidget* widget);

 private:
  friend class ListItem;
  friend class ListSubItem;
  friend class ColumnHeader;
  friend class ColumnHeaders;
  friend class ListViewModel;
  friend class ListViewWidget;

  int checkedRow(int row) const;  // raises 35600 for a row that does not exist
  void sortNow();
  void putInOrder(const std::vector<int>& order);
  void setCurrent(int row);
  void selectRow(int row, bool on);
  void clearSelection();
  void rowChanged(int row);
  void columnsChanged();

  ListRows rows_;
  QString name_;
  int index_ = -1;
  int current_ = -1;  // the focus row (0-based); -1: none
  int selectedCount_ = 0;
  bool sorted_ = false;
  int sortKey_ = 0;
  int sortOrder_ = lvwAscending;
  bool multiSelect_ = false;
  bool hideSelection_ = true;
  bool fullRowSelect_ = false;
  bool gridLines_ = false;
  bool labelEdit_ = true;
  bool visible_ = true;
  long foreColor_ = SystemColor(8);  // window text
  long backColor_ = SystemColor(5);  // window background
  QPointer<ListViewWidget> view_;
};

}  // namespace controls
