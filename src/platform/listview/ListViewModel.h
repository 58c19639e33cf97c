// The item model a ListViewWidget shows: a flat table over the list's row
// store, one model row per list row and one model column per column header.
// It keeps the row count the view last heard of, so that rows can be added
// to the store by the hundred thousand without a signal each: the widget
// tells the view of them in one go (ListViewWidget::Sync).
#pragma once
#include <QAbstractTableModel>

namespace controls {

class ListView;

class ListViewModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  ListViewModel(ListView& list, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The rows the view knows of.
  int Shown() const { return shown_; }
  // Tells the view of the rows appended since it last heard.
  void ShowAppended();
  // Tells the view of one row inserted at, or removed from, `row`, when it
  // knew of every other row.
  void ShowInserted(int row);
  void ShowRemoved(int row);
  // Tells the view that the texts or colours of rows first..last changed.
  void ShowChanged(int first, int last);
  // Tells the view to read everything afresh: rows, columns, headers.
  void ShowAll();

 private:
  ListView& list_;
  int shown_ = 0;
  int columns_ = 0;
};

}  // namespace controls
