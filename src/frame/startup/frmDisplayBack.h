// The backdrop: a borderless black window covering the screen, behind every
// other window of the run.
#pragma once
#include <QWidget>

namespace frame {

class frmDisplayBack : public QWidget {
 public:
  static frmDisplayBack& Instance();
  void show();

 private:
  frmDisplayBack();
};

}  // namespace frame
