// trawlex-svc: the hidden watch-folder scanner the player starts.
#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return 0;
}
