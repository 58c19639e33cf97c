// convert: turns the entry edition's Most Played list into the main edition's file.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
