/*
 * Column header storage. Every change to a header's text or width, and every Add or Clear, calls
 * the owning ListView's columnsChanged. Headers are held by unique_ptr, so a reference returned by
 * Add or operator() stays valid while more headers are appended.
 */
#include "platform/listview/ColumnHeaders.h"

#include "platform/VbError.h"
#include "platform/listview/ListView.h"

namespace controls {

void ColumnHeader::setText(const QString& text) {
  text_ = text;
  owner_->columnsChanged();
}

void ColumnHeader::setWidth(double twips) {
  // Negative widths are clamped to 0, the width that hides a column.
  width_ = twips < 0 ? 0 : twips;
  owner_->columnsChanged();
}

ColumnHeader& ColumnHeaders::operator()(int k) const {
  if (k < 1 || k > Count())
    throw platform::VbError(kErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
  return *headers_[static_cast<size_t>(k - 1)];
}

ColumnHeader& ColumnHeaders::Add(const QString& text, double widthTwips) {
  headers_.push_back(std::make_unique<ColumnHeader>(owner_, Count() + 1, text, widthTwips));
  owner_.columnsChanged();
  return *headers_.back();
}

void ColumnHeaders::Clear() {
  headers_.clear();
  owner_.columnsChanged();
}

int ColumnHeaders::Find(const QString& text) const {
  for (const auto& header : headers_)
    if (header->text_ == text) return header->index_;
  return 0;
}

}  // namespace controls
