// Shows the wait cursor for as long as it lives and always puts the cursor
// back, however the scope is left (return, exception). Guards nest: the
// cursor returns to what it was when the outermost guard is gone.
//   { Hourglass busy; LoadPlaylist(...); }
#pragma once

namespace platform {

class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  bool shown_ = false;
};

}  // namespace platform
