// A control array: controls of one kind sharing a name and their event
// handlers, told apart by Index (picPLMenu(0..162), lblPlaylistInfo(n)).
// Indices may have gaps. Asking for an index that holds no control raises
// error 340 "Control array element 'n' doesn't exist".
//
//   ControlArray<PictureBox> picPLMenu{this};
//   picPLMenu.Load(146);
//   picPLMenu.Wire([this](int Index, PictureBox& box) {
//     box.MouseDown = [this, Index](int Button, int Shift, float X, float Y) {
//       picPLMenu_MouseDown(Index, Button, Shift, X, Y);
//     };
//   });
// Wire applies to the controls loaded already and to those loaded later, so
// every event carries the index of the control it came from.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/VbError.h"

namespace controls {

inline constexpr int kErrNoSuchControl = 340;

template <class T>
class ControlArray {
 public:
  // Controls are made as children of `container` (none: top-level).
  explicit ControlArray(QWidget* container = nullptr) : container_(container) {}
  ~ControlArray() {
    for (auto& [index, control] : controls_) delete control.data();
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Makes the control `index` (in `container`, else the array's container),
  // or returns it when it exists.
  T& Load(int index, QWidget* container = nullptr) {
    if (auto found = controls_.find(index); found != controls_.end() && found->second)
      return *found->second;
    T* control = new T(container ? container : container_.data());
    control->setIndex(index);
    controls_[index] = control;
    for (auto& wire : wiring_) wire(index, *control);
    return *control;
  }
  // Removes the control `index`; nothing when there is none.
  void Unload(int index) {
    if (auto found = controls_.find(index); found != controls_.end()) {
      delete found->second.data();
      controls_.erase(found);
    }
  }

  T& operator()(int index) const {
    auto found = controls_.find(index);
    if (found == controls_.end() || !found->second)
      throw platform::VbError(kErrNoSuchControl, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return *found->second;
  }
  bool Exists(int index) const {
    auto found = controls_.find(index);
    return found != controls_.end() && found->second;
  }
  // Controls that went with their container no longer count.
  int Count() const {
    int live = 0;
    Each([&live](int, T&) { ++live; });
    return live;
  }
  // The lowest and highest index; -1 when the array is empty.
  int LBound() const {
    for (auto& [index, control] : controls_)
      if (control) return index;
    return -1;
  }
  int UBound() const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
      if (it->second) return it->first;
    return -1;
  }

  // Runs `wire` on every control, now and when one is loaded later.
  void Wire(std::function<void(int Index, T& control)> wire) {
    for (auto& [index, control] : controls_)
      if (control) wire(index, *control);
    wiring_.push_back(std::move(wire));
  }

  // Runs `visit` on every control, by rising index.
  template <class Visit>
  void Each(Visit visit) const {
    for (auto& [index, control] : controls_)
      if (control) visit(index, *control);
  }

 private:
  QPointer<QWidget> container_;
  std::map<int, QPointer<T>> controls_;
  std::vector<std::function<void(int, T&)>> wiring_;
};

}  // namespace controls
