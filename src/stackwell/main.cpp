// stackwell: a stand-in for the outside library manager the player starts and
// steers through the shared status file.
#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return 0;
}
